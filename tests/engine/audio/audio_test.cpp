/*
 * Plays test tones through audio sources and measures what comes out: level, pitch, and jumps
 * between samples. Ears.Hear lets the given time pass while it listens, so the order and lengths
 * of the Hear and Wait calls decide which part of a sound is measured. Cases that must hold for
 * both kinds of clip run over SHORT and LONG, since the long one is streamed.
 */
#include "tests/engine/audio/tone_stage.h"

namespace {

class AudioTest : public ToneStage {
protected:
    AudioSource& AddSource(const AudioClip& clip = {}, bool loop = false) {
        AudioSource& source = Scenes::Active().Child("Source").Add<AudioSource>();
        source.Clip = clip;
        source.Loop = loop;
        return source;
    }
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    Clock::SetScale(0);
    for (const AudioClip& clip : {SHORT, LONG}) {
        SCOPED_TRACE(clip.Path());
        AudioSource& source = AddSource(clip);
        source.Pitch = 2;
        source.Play();
        // At pitch 2 the clip lasts half its length. Listening stops 0.05 s before that end, and
        // the wait of 0.1 s below crosses it, although the scaled clock stands still.
        const Heard heard = Ears.Hear(clip.Length() / 2 - 0.05);
        EXPECT_NEAR(heard.Frequency(), 2 * HERTZ, 10);
        EXPECT_NEAR(heard.Level(), LEVEL, 0.02);
        EXPECT_TRUE(source.IsPlaying());
        Wait(0.1);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Ears.Hear(0.1).Level(), 0);
    }
}

TEST_F(AudioTest, LoopsComeRoundWithoutAGapOrAClick) {
    for (const AudioClip& clip : {SHORT, LONG}) {
        SCOPED_TRACE(clip.Path());
        AudioSource& source = AddSource(clip, true);
        source.Play();
        const Heard heard = Ears.Hear(7);
        EXPECT_NEAR(heard.Level(), LEVEL, 0.01);
        EXPECT_NEAR(heard.Frequency(), HERTZ, 0.5);
        // A 440 Hz sine with a peak of 0.5 changes by about 0.03 a sample at 48 kHz, so a larger
        // step than 0.06 is a click at the seam.
        EXPECT_LT(heard.LargestJump(), 0.06);
        source.Stop();
    }
}

TEST_F(AudioTest, AStreamRecoversFromAStallThatEmptiesIt) {
    AddSource(LONG, true).Play();
    Wait(0.5);
    Host.Step(5);
    // The stream gets a frame to fill up and start again before anyone listens.
    Step();
    EXPECT_NEAR(Ears.Hear(0.5).Level(), LEVEL, 0.02);
}

TEST_F(AudioTest, PausingTheSourceOrTheApplicationHoldsASoundWhereItIs) {
    AudioSource& source = AddSource(LONG);
    // Both ways take the same flag, true to hold and false to go on, so one loop tests them alike.
    const std::function<void(bool)> ways[] = {[&](bool hold) { hold ? source.Pause() : source.Resume(); },
                                              Application::SetPaused};
    for (const auto& hold : ways) {
        source.Play();
        Wait(1);
        hold(true);
        Step();
        // Four silent seconds are longer than the rest of the clip: a sound that ran on unheard
        // would be over by now and fail the level check after the release.
        EXPECT_EQ(Ears.Hear(4).Level(), 0);
        hold(false);
        EXPECT_NEAR(Ears.Hear(1.9).Level(), LEVEL, 0.02);
        Wait(0.2);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirObject) {
    AudioSource& source = AddSource();
    source.PlayOneShot(SHORT, 0.5f);
    source.PlayOneShot(SHORT, 0.25f);
    // Both shots begin in the same frame with the same tone, so their waves add up in step: 0.5 +
    // 0.25 of the level.
    EXPECT_NEAR(Ears.Hear(0.1).Level(), 0.75 * LEVEL, 0.02);

    // Deactivating the owner cuts off the shots still sounding, and one asked for while it is
    // inactive stays silent.
    source.Owner().SetActive(false);
    source.PlayOneShot(SHORT);
    AudioSource& doomed = AddSource(LONG, true);
    doomed.Play();
    doomed.Owner().DestroyNow();
    Step();
    EXPECT_EQ(Ears.Hear(0.1).Level(), 0);
}

TEST_F(AudioTest, BusesMultiplyAndSnapshotsLeaveHandSetParametersAlone) {
    AudioMixer& mixer = Scenes::Active().Child("Mixer").Add<AudioMixer>();
    MixerGroup& master = mixer.AddGroup({.Name = "Master", .VolumeParameter = "All"});
    AudioSource& source = AddSource(SHORT, true);
    source.Output = mixer.AddGroup({.Name = "Tones", .VolumeParameter = "Tones", .Parent = master});
    source.Play();

    EXPECT_TRUE(mixer.SetFloat("All", -6));
    EXPECT_FALSE(mixer.SetFloat("Nothing", 0));
    mixer.TransitionTo({{{"All", 0}, {"Tones", -12}}}, 1);
    Wait(0.5);
    // Halfway through its second, the transition has taken Tones from 0 to -6 dB.
    EXPECT_NEAR(mixer.GetFloat("Tones"), -6, 0.3);
    Wait(0.6);
    // All keeps the -6 dB set by hand although the snapshot says 0; with Tones at -12 dB that
    // makes -18 dB, about an eighth.
    EXPECT_NEAR(Ears.Hear(0.2).Level(), LEVEL / 8, 0.003);
}

TEST_F(AudioTest, AFileThatCannotBePlayedIsLoggedOnceAndIsSilent) {
    for (const char* path : {"missing", "damaged"}) {
        AudioSource& source = AddSource(AudioClip(path), true);
        source.Play();
        // The second attempt on the same file must not add another line to the log.
        source.PlayOneShot(source.Clip);
        Step();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Logged.Count(fmt::format("Cannot play the sound {0}:", path)), 1);
    }
}

TEST(AudioDeviceDeathTest, WithoutAnOutputSoundStillRunsItsCourse) {
    // The library chooses its driver once in a process, so this needs a new one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        // Set before the stage is made, so that the library finds no driver when it first looks
        // for one.
        setenv("ALSOFT_DRIVERS", "none", 1);
        Stage stage(ToneStage::WithTones());
        const bool silent = !AudioDevice::Open() && stage.Logged.Has("No audio device");
        AudioSource& source = Scenes::Active().Child("Source").Add<AudioSource>();
        source.PlayOneShot(ToneStage::SHORT);
        stage.Wait(0.4);
        return silent && source.IsPlaying() && stage.WaitUntil([&] { return !source.IsPlaying(); }, 0.2);
    };
    // run returns before the exit, so its stage is destroyed properly; std::exit would not unwind
    // it. The empty pattern also demands that the child writes nothing to stderr.
    EXPECT_EXIT(std::exit(run() ? 0 : 1), testing::ExitedWithCode(0), "^$");
}

} // namespace
