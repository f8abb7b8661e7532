/*
 * Runs work on a thread of its own and counts the running ones across all instances, so that
 * WaitForAll can sleep until the count is 0.
 */
#include "engine/base/BackgroundThread.h"

#include "engine/base/Log.h"

#include <exception>
#include <utility>

namespace {

std::atomic<int> runningCount = 0;

}  // namespace

void BackgroundThread::Start(std::function<void()> work) {
    // Assigning to a thread that has not been joined would end the program.
    Stop();
    isStopRequested = false;
    // Set before the thread exists, so that a caller sees the work as running straight after
    // Start.
    isRunning = true;
    ++runningCount;
    thread = std::thread([this, work = std::move(work)]() mutable {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Failure("Background work failed: {}", error.what());
        }
        // What the work holds is let go while it still counts as running.
        work = nullptr;
        isRunning = false;
        --runningCount;
        runningCount.notify_all();
    });
}

void BackgroundThread::Join() {
    if (thread.joinable()) {
        thread.join();
    }
}

void BackgroundThread::Stop() {
    isStopRequested = true;
    Join();
}

void BackgroundThread::WaitForAll() {
    while (const int count = runningCount) {
        runningCount.wait(count);
    }
}
