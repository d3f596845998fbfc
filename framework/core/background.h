#pragma once
// Work too slow for a frame, done on a thread of its own while a routine waits for its answer:
//
//     std::future<std::string> png = Background::Run([picture = std::move(picture)] { return picture.EncodePng(); });
//     co_await Background::Done(png);
//     Store(png.get());
//
// The work owns everything it reads, and touches nothing of the main thread's: no scene, no service, and no log but
// through a Log::Holding, whose lines the frame that takes the answer in writes. Dropping the future does not wait for
// it. It runs to its end and its answer is thrown away, so whoever started it, the
// routine that waits with it among them, may go meanwhile without holding up the frame. The run's end waits for
// whatever work is still under way, so that none outlives the program.

#include "engine/core/host.h"
#include "engine/engine.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

namespace Background {

namespace Detail {

/// The threads of the run's work. Those that have ended are joined as new ones start, and the rest when the run ends.
class Threads {
public:
    Threads() = default;
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
    ~Threads() {
        for (Worker& worker : m_Workers) {
            worker.Thread.join();
        }
    }

    template <class Work>
    void Start(Work work) {
        std::erase_if(m_Workers, [](Worker& worker) {
            if (!worker.Ended->load()) {
                return false;
            }
            worker.Thread.join();
            return true;
        });
        auto ended = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([work = std::move(work), ended]() mutable {
            Engine::GiveWayToFrames();
            work();
            ended->store(true);
        });
        m_Workers.push_back({std::move(thread), std::move(ended)});
    }

private:
    struct Worker {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Ended;
    };
    std::vector<Worker> m_Workers;
};

inline PerRun<Threads> s_Threads;

} // namespace Detail

/// From the main thread.
template <class Work>
    requires std::is_invocable_v<Work&>
std::future<std::invoke_result_t<Work&>> Run(Work work) {
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    std::future<std::invoke_result_t<Work&>> answer = task.get_future();
    Detail::s_Threads->Start(std::move(task));
    return answer;
}

/// Whether the answer, or what the work threw, is there to get. Where frames are not paced by real time, it waits for
/// it, so that the frame that takes it in is the same in every run.
template <class T>
bool IsReady(const std::future<T>& answer) {
    if (!Host::Current().Options.Paced) {
        answer.wait();
        return true;
    }
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Holds once IsReady does.
template <class T>
Until Done(const std::future<T>& answer) {
    return Until([&answer] { return IsReady(answer); });
}

} // namespace Background
