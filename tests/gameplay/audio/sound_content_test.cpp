/*
 * Checks the shipped sound banks against the names the code asks for, the files on disk and the
 * levels that need music. Shipped loads a bank or throws, so a missing bank fails the test by
 * name. One test looks names up in their banks, one gathers the sounds of all the banks listed
 * here and matches them with files in both directions, and one walks the levels for their loops.
 */
#include "framework/sound/audio_manager.h"
#include "gameplay/audio/mood_sound_data.h"
#include "gameplay/content/level_id.h"
#include "tests/support/source_root.h"
#include "tests/support/stage_test.h"

#include <fstream>
#include <regex>
#include <set>

using testing::IsEmpty;

namespace {

using SoundContentTest = StageTest;

template <class Bank = SoundData>
Bank& Shipped(std::string_view path) {
    Bank* bank = Resources::Load<Bank>(path);
    // Throws rather than returning null, so callers can use the reference without a check of their
    // own.
    return bank ? *bank : throw std::runtime_error(fmt::format("{0} is missing", path));
}

std::vector<Sound> EveryShippedSound() {
    // Node sounds have a bank type of their own, so they start the list, and the plain banks, the
    // dialogues and the themes are added after them. Nothing is filtered out, so a sound found in
    // two places is in the list twice.
    std::vector<Sound> all = Shipped<NodeSoundData>(SoundBanks::NODES).Sounds;
    const auto add = [&](const std::vector<Sound>& sounds) { all.insert(all.end(), sounds.begin(), sounds.end()); };
    for (const std::string_view bank :
         {SoundBanks::MUSIC, SoundBanks::SFX, SoundBanks::AMBIENCE, SoundBanks::LINE, SoundBanks::LIVE_EVENT}) {
        add(Shipped(bank).Sounds);
    }
    for (const Sound::Dialogue& voice : Shipped<DialogueSoundData>(SoundBanks::DIALOGUE).Dialogues) {
        add(voice.Sound);
    }
    for (const Audio::Story& story : Shipped<MoodSoundData>(MoodSoundData::PATH).Stories) {
        for (const Audio::Theme& theme : story.Themes) {
            add({theme.Music, theme.Ambience});
        }
    }
    return all;
}

/// Read from the header, so that a name added there is checked without being listed again.
std::set<std::string> NamesInAudioConsts() {
    std::ifstream header(SourceRoot() / "framework/sound/audio_consts.h");
    const std::string source(std::istreambuf_iterator<char>(header), {});
    // Matches a quoted word that starts with a capital and has at least one more word character. A
    // string with a space or a slash in it is passed over.
    const std::regex name("\"([A-Z]\\w+)\"");
    // The 1 picks the bracketed group, which leaves the quotes out of the names.
    return {std::sregex_token_iterator(source.begin(), source.end(), name, 1), std::sregex_token_iterator()};
}

TEST_F(SoundContentTest, EveryNameIsInTheBankThatItIsAskedOf) {
    std::set<std::string> effects = NamesInAudioConsts();
    // Should the pattern stop matching the header, the set would be empty and the loop over it
    // would check nothing.
    ASSERT_GT(effects.size(), 50);
    const auto askOf = [&](const auto& bank, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            bank.GetSound(name);
            // Names found in another bank leave the set, so what remains at the end is what has to
            // be in the effects bank.
            effects.erase(name);
        }
    };
    askOf(Shipped(SoundBanks::MUSIC), {"Menu_Music"});
    askOf(Shipped(SoundBanks::AMBIENCE), {"Menu_Ambience"});
    askOf(Shipped(SoundBanks::LINE), {"Line_Flow"});
    askOf(Shipped(SoundBanks::LIVE_EVENT),
          {"Whisper_1", "Whisper_2", "Whisper_3", "Excerpts_Reveal", "Message_Complete", "Event_Get_Reward"});
    askOf(Shipped<NodeSoundData>(SoundBanks::NODES),
          {"Rotate", "Click_Source", "Hit_Receiver", "Teleport_In", "Teleport_Out", "Light_Up", "HTC_Click", "HTC_Drop",
           "Firefly_Pickup", "Powerup_Firefly"});

    // Whisper_1 was just taken out with the live event names. It goes back in because it is asked
    // of the effects bank as well.
    effects.insert("Whisper_1");
    // This constant is the stem of a name and no sound itself: the sounds carry the suffixes _0 to
    // _3, so those four are looked up in its place.
    effects.erase(std::string(AudioConsts::COLLECTIBLES_BAR_ADD_FIREFLY));
    for (int index = 0; index <= 3; ++index) {
        effects.insert(fmt::format("{0}_{1}", AudioConsts::COLLECTIBLES_BAR_ADD_FIREFLY, index));
    }
    for (const std::string& name : effects) {
        AudioManager::Instance()->GetSound(name, SoundType::SFX);
    }
    for (const char* character : {"Mira", "Tace", "Odile"}) {
        EXPECT_TRUE(Shipped<DialogueSoundData>(SoundBanks::DIALOGUE).GetDialogueForCharacter(character));
    }
    // The results of GetSound are not looked at above. A lookup that fails is expected to log a
    // warning, so this line judges them all at once.
    EXPECT_THAT(Logged.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(SoundContentTest, EverySoundHasAFileOfItsOwnAndEveryFileIsUsed) {
    std::map<std::string, std::string> meanings;
    for (const Sound& sound : EveryShippedSound()) {
        EXPECT_GT(sound.Clip.Length(), 0) << sound.Name;
        // The first sound to use a file fixes its name, and a later one may share the file only
        // under that same name. Whisper_1, which two banks hold, passes; two different names on
        // one file do not.
        EXPECT_EQ(meanings.try_emplace(sound.Clip.Path(), sound.Name).first->second, sound.Name);
    }
    const std::filesystem::path folder = Application::ContentRoot() / "sounds";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        // Brings the file into the form of a clip's path: harbour in the music folder, whatever
        // its extension, becomes music/harbour.
        const std::string path = file.path().lexically_relative(folder).replace_extension();
        EXPECT_TRUE(file.is_directory() || meanings.contains(path)) << path;
    }
}

TEST_F(SoundContentTest, EveryLevelAndTheMenuHaveLongLoopsOfMusicAndAmbience) {
    // The null check comes first, so a level without a theme fails the expectation instead of
    // crashing the test.
    const auto isLongLoop = [](const Sound* sound) { return sound && sound->Loop && sound->Clip.Length() >= 60; };
    const MoodSoundData& moods = Shipped<MoodSoundData>(MoodSoundData::PATH);
    // Each LevelID here stands for a pack and the number of its last level, not for a single
    // level. With levels counted from 1, that makes 114 levels and 228 sounds to look up.
    for (const auto& [pack, levels] : {LevelID{"t", 4}, {"0", 10}, {"1", 30}, {"2", 30}, {"Infinite", 40}}) {
        for (int level = 1; level <= levels; ++level) {
            for (const Sound* sound : {moods.GetMusic(pack, level), moods.GetAmbience(pack, level)}) {
                EXPECT_TRUE(isLongLoop(sound)) << pack << ", " << level;
            }
        }
    }
    EXPECT_TRUE(isLongLoop(Shipped(SoundBanks::MUSIC).GetSound(AudioConsts::MENU_MUSIC)));
    EXPECT_TRUE(isLongLoop(Shipped(SoundBanks::AMBIENCE).GetSound(AudioConsts::MENU_AMBIENCE)));
}

} // namespace
