/*
 * Watches the frame rate after a silent start and, once it has stayed too low for m_TresholdTime
 * seconds, lowers the quality level and switches its own object off.
 */
#include "flow/startup/quality_check.h"

#include "platform/device/system_info.h"

int QualityCheck::getSDKInt() {
    return Platform::SystemInfo::Current().ApiLevel;
}

void QualityCheck::Start() {
    Application::QualityLevel = 1;
    m_CurrentTime = Clock::Time();
}

void QualityCheck::Update() {
    const double now = Clock::Time();
    if (m_Silent) {
        if (now - m_CurrentTime > m_SilentTime) {
            m_CurrentTime = now;
            m_Silent = false;
        }
        return;
    }
    m_AvgFramerate = Clock::Delta() > 0 ? std::floor(1 / Clock::Delta()) : 0;
    const bool tooSlow = m_AvgFramerate < m_MinTreshold;
    // The clock starts only on the change from fast to slow, and one frame at the threshold or
    // above stops the count. A delta of 0.05 gives 20, below the default 24.
    if (!std::exchange(m_CountingTime, tooSlow) && tooSlow) {
        m_CurrentTime = now;
    }
    if (m_CountingTime && now - m_CurrentTime >= m_TresholdTime) {
        m_CountingTime = false;
        m_CurrentTime = now;
        Application::QualityLevel = 0;
        Owner().SetActive(false);
    }
}
