/*
 * Checks the audio manager, its players and the sound banks, mostly by listening to the mixed
 * output rather than by reading their state. A test starts sounds on a channel, lets time pass,
 * and measures level, frequency or the clips still sounding. The tones have a known level and
 * pitch, so a volume or pitch setting shows up as a simple factor. The bank tests need no output
 * and look at which sound is handed out.
 */
#include "framework/sound/audio_manager.h"
#include "tests/engine/audio/tone_stage.h"

#include <set>

using testing::ElementsAre;

namespace {

class SoundTest : public ToneStage {
protected:
    // The tunes loop and Beep sounds once. The tunes use different clips so that SoundingClips can
    // tell them apart, and this one plays at half volume.
    const Sound Tune{"Tune", LONG, 0.5f, true};
    const Sound OtherTune{"OtherTune", SHORT, 1, true};
    const Sound Beep{"Beep", SHORT};
    AudioManager& Audio = *AudioManager::Instance();
};

TEST_F(SoundTest, OnlyTheChannelThatIsSwitchedOffIsSilent) {
    const SoundType channels[] = {SoundType::Ambience, SoundType::Music, SoundType::SFX};
    for (const SoundType off : channels) {
        Hooks->IsChannelEnabled = [off](SoundType type) { return type != off; };
        for (const SoundType channel : channels) {
            Audio.Play(&Beep, channel);
            const float level = Ears.Hear(0.4).Level();
            // The channel that is off must give exactly 0, with no tolerance, while the others may
            // differ from the full level by 0.02.
            EXPECT_NEAR(level, channel == off ? 0 : LEVEL, channel == off ? 0 : 0.02);
            // Lets the beep end, or its rest would be heard in the next channel's measurement.
            Wait(0.2);
        }
    }
}

TEST_F(SoundTest, APoolOutsideTheManagerObeysTheEffectsSwitchFromItsFirstSound) {
    Hooks->IsChannelEnabled = [](SoundType type) { return type != SoundType::SFX; };
    // The switch belongs to the effects channel, yet it must also silence a player that the
    // manager did not make and that uses another mixer group.
    AddPlayer(Scenes::Active().Child("Bubble"), SoundMixer::DIALOGUE).Play(&Beep);
    EXPECT_EQ(Ears.Hear(0.3).Level(), 0);
}

TEST_F(SoundTest, SetVolumeReachesWhatIsPlaying) {
    Audio.Play(&OtherTune, SoundType::Music);
    // The tune keeps playing through all three settings, and 2 is cut to 1, so it sounds no louder
    // than at full volume.
    for (const auto& [volume, share] : {std::pair{0.5f, 0.5f}, {2.0f, 1.0f}, {0.0f, 0.0f}}) {
        Audio.SetVolume(SoundType::Music, volume);
        Step(2);
        EXPECT_NEAR(Ears.Hear(0.2).Level(), share * LEVEL, 0.01);
    }
}

TEST_F(SoundTest, AFadeFadesAndDoesNotCountAsPlaying) {
    const float full = Tune.Volume * LEVEL;
    Audio.Play(&Tune, SoundType::Music, true, 2);
    EXPECT_LT(Ears.Hear(0.2).Level(), 0.2 * full);
    // A sound that is still fading in does not count as playing; once the two seconds are over, it
    // does.
    EXPECT_FALSE(Audio.IsPlaying(SoundType::Music, &Tune));
    Wait(2);
    EXPECT_NEAR(Ears.Hear(0.2).Level(), full, 0.01);
    EXPECT_TRUE(Audio.IsPlaying(SoundType::Music, &Tune));

    Audio.Stop(&Tune, SoundType::Music, true, 2);
    Wait(0.5);
    EXPECT_NEAR(Ears.Hear(0.2).Level(), 0.5 * full, 0.2 * full);
    Wait(1.5);
    EXPECT_THAT(SoundingClips(), ElementsAre());
}

TEST_F(SoundTest, ALoopThatIsAskedForWhileItFadesOutComesBackWithoutRestarting) {
    Audio.Play(&Tune, SoundType::Music);
    Audio.Play(&OtherTune, SoundType::Music);
    Audio.StopCurrent(SoundType::Music, true, 1);
    Wait(0.3);
    Audio.Play(&Tune, SoundType::Music, true, 1);
    // Clips are listed in the order they started, so LONG in first place means that the fading
    // source was taken up again.
    EXPECT_THAT(SoundingClips(), ElementsAre(LONG.Path(), OtherTune.Clip.Path())) << "a restart would come last";
    Wait(1.5);
    EXPECT_NEAR(Ears.Hear(0.2).Level(), Tune.Volume * LEVEL, 0.01);
    EXPECT_THAT(SoundingClips(), ElementsAre(LONG.Path()));
}

TEST_F(SoundTest, PitchChangesOnlyTheOneShotThatAskedForIt) {
    Player& player = *Audio.GetPlayer(SoundType::SFX);
    player.Play(&Beep, false, 1, 150);
    const Sound mute{"Mute", SHORT, 0};
    // A silent sound with the usual pitch follows on the same player: if pitch were shared, the
    // beep would drop from 1.5 times its frequency back to its own.
    player.Play(&mute);
    EXPECT_NEAR(Ears.Hear(0.3).Frequency(), 1.5 * HERTZ, 8);
    Wait(0.3);

    player.Play(&mute, false, 1, 50);
    player.Play(&Tune);
    EXPECT_NEAR(Ears.Hear(0.5).Frequency(), HERTZ, 5);
}

TEST_F(SoundTest, AFadeOutLeavesNothingSilentForGood) {
    Audio.Play(&Beep, SoundType::SFX);
    Audio.StopCurrent(SoundType::SFX, true, 0.2f);
    Wait(0.3);
    Audio.Play(&Beep, SoundType::SFX);
    // A fade-out ends at volume 0, which must not stick to the next sound on the channel, nor to
    // the resumed tune below.
    EXPECT_NEAR(Ears.Hear(0.4).Level(), LEVEL, 0.02);

    Audio.Play(&OtherTune, SoundType::Music);
    Audio.Pause(&OtherTune, SoundType::Music, true, 0.2f);
    Wait(0.3);
    EXPECT_EQ(Ears.Hear(0.2).Level(), 0);
    Audio.Resume(&OtherTune, SoundType::Music);
    EXPECT_NEAR(Ears.Hear(0.4).Level(), LEVEL, 0.02);
}

TEST_F(SoundTest, MistakesAreOnlyLogged) {
    Audio.Play("Unheard", SoundType::SFX);
    Audio.Play(&Beep, static_cast<SoundType>(7));
    Audio.Stop(&Tune, SoundType::Music);
    Audio.Resume(&OtherTune, SoundType::Music);
    // The severity depends on the mistake: an unknown name is a warning, stopping what does not
    // play is information, and resuming it is an error.
    EXPECT_THAT(Logged.Lines(LogLevel::Warning), testing::Contains("No Sound to play. Sound is Null"));
    EXPECT_THAT(Logged.Lines(LogLevel::Info), testing::Contains("No source playing sound: Tune"));
    EXPECT_THAT(Logged.Errors(), ElementsAre("No source playing sound: OtherTune"));
    EXPECT_THAT(SoundingClips(), ElementsAre());
}

TEST_F(SoundTest, BanksDrawAmongTheVariantsThatMatch) {
    const std::vector<Sound> sounds{{"Click"}, {"Click"}, {"HTC_Click"}, {"Rotate"}};
    const auto drawn = [](const auto& bank) {
        std::set<std::ptrdiff_t> positions;
        // With even draws among three variants, the chance of missing one in 50 is about 3 *
        // (2/3)^50, or five in a billion.
        for (int draw = 0; draw < 50; ++draw) {
            positions.insert(bank.GetSound("Click") - bank.Sounds.data());
        }
        return positions;
    };
    EXPECT_THAT(drawn(SoundData{sounds}), ElementsAre(0, 1));
    EXPECT_THAT(drawn(NodeSoundData{sounds}), ElementsAre(0, 1, 2));
    // Part of a name is not enough for SoundData, even though Rotate contains it; NodeSoundData
    // above also accepts the prefixed HTC_Click.
    EXPECT_EQ(SoundData{sounds}.GetSound("Rot"), nullptr);
    EXPECT_TRUE(Logged.Has("No Sound with name containing: Rot"));
}

TEST_F(SoundTest, EachNameKeepsItsOwnTurnInTheMurmurs) {
    DialogueSoundData voices{.Dialogues = {{.CharacterName = "Old Odile", .Sound = {{"a"}, {"b"}, {"c"}}}, {"Mute"}}};
    std::string said;
    for (const char* name : {"Odile", "Odile", "Old", "Odile", "Odile", "Old"}) {
        said += voices.GetDialogueForCharacter(name)->Name;
    }
    // Both names match the same character, but turns are kept by the name asked for: Odile hears
    // a, b, c, a while Old hears a, b.
    EXPECT_EQ(said, "abacab");
    // This character exists but has no sounds, so the answer is null without a warning.
    EXPECT_EQ(voices.GetDialogueForCharacter("Mute"), nullptr);
    EXPECT_EQ(voices.GetDialogueForCharacter("Tace"), nullptr);
    EXPECT_THAT(Logged.Lines(LogLevel::Warning), ElementsAre("No dialogue with character name containing: Tace"));
}

} // namespace
