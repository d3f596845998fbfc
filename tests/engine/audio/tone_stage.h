#pragma once

#include "tests/support/listener.h"
#include "tests/support/source_root.h"
#include "tests/support/stage_test.h"

/// A stage whose only sounds are 440 Hz tones at half of full scale: a short one, and one long enough to be streamed.
class ToneStage : public StageTest {
public:
    static constexpr float HERTZ = 440;
    static constexpr float LEVEL = 0.354f;
    static inline const AudioClip SHORT{"short_440"};
    static inline const AudioClip LONG{"long_440"};

    ToneStage() : StageTest(WithTones()) {}

    Listener Ears{*this};

    static HostOptions WithTones() {
        HostOptions options = DefaultOptions();
        options.ContentRoot = SourceRoot() / "tests/engine/audio/content";
        return options;
    }
};
