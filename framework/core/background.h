#pragma once
// Work too slow for a frame, done on a thread of its own while a routine waits for its answer:
//
//     std::future<std::string> png = Background::Run([picture = std::move(picture)] { return picture.EncodePng(); });
//     co_await Background::Done(png);
//     Store(png.get());
//
// The work owns everything it reads, and touches nothing of the main thread's: no scene, no log, no service. Dropping
// the future does not wait for it. It runs to its end and its answer is thrown away, so whoever started it, the
// routine that waits with it among them, may go meanwhile without holding up the frame.

#include "engine/engine.h"

#include <chrono>
#include <future>
#include <thread>
#include <type_traits>

namespace Background {

template <class Work>
    requires std::is_invocable_v<Work&>
std::future<std::invoke_result_t<Work&>> Run(Work work) {
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    std::future<std::invoke_result_t<Work&>> answer = task.get_future();
    std::thread(std::move(task)).detach();
    return answer;
}

/// Holds once the answer, or what the work threw, is there to get.
template <class T>
Until Done(const std::future<T>& answer) {
    return Until([&answer] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

} // namespace Background
