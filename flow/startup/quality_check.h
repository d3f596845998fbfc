#pragma once

#include "engine/engine.h"

/// Drops to quality level 0, once and for the run, when the frame rate stays too low.
class QualityCheck : public Component {
public:
    /// Frames a second, and for how many seconds the rate may stay below that.
    float m_MinTreshold = 24;
    float m_TresholdTime = 4;
    /// Nothing is measured for this long at first, while pictures are still being made.
    float m_SilentTime = 3;
    bool m_Silent = true;

    static int getSDKInt();

private:
    void Start() override;
    void Update() override;

    double m_CurrentTime = 0;
    float m_AvgFramerate = 0;
    bool m_CountingTime = false;
};
