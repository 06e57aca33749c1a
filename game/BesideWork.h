#ifndef GRIDMOOR_BESIDEWORK_H
#define GRIDMOOR_BESIDEWORK_H

// Work that may run on another thread while the caller goes on.

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

// Whether work may have a thread of its own. Tests refuse one to see the
// work done where its result is asked for, as where the system has none to
// give.
enum class Threads { allowed, refused };

// Starts work on a thread of its own where one can be started; otherwise it
// runs, on the asking thread, when its result is first asked for. Either way
// the future's get() gives the result or rethrows what the work threw.
template <class Work>
std::future<std::invoke_result_t<Work>> startBeside(Work work, Threads threads = Threads::allowed)
{
    if (threads == Threads::allowed) {
        try {
            return std::async(std::launch::async, work);
        } catch (const std::system_error&) {
            // No thread to be had: done later, where it is asked for.
        }
    }
    return std::async(std::launch::deferred, std::move(work));
}

#endif
