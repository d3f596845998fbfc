#include "platform/frame_queue.h"

namespace Platform {

FrameQueue::FrameQueue() {
    Application::OnFrame.Add(this, &FrameQueue::RunWaiting);
}

void FrameQueue::Post(Action work) {
    m_Waiting.push_back(std::move(work));
}

void FrameQueue::Drain() {
    while (!m_Waiting.empty()) {
        RunWaiting();
    }
}

void FrameQueue::RunWaiting() {
    // One at a time, because the work may post more or drain the rest.
    for (std::size_t due = m_Waiting.size(); due > 0 && !m_Waiting.empty(); --due) {
        const Action work = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        Guarded("a service's answer", work);
    }
}

} // namespace Platform
