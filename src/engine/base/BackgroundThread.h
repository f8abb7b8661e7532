#pragma once

#include <atomic>
#include <functional>
#include <thread>

/// Runs one piece of work off the main thread. What escapes the work is logged as a failure.
///
/// The driver waits for all of these between frames, which keeps a replay exact. So the work must end by itself, and
/// must never wait for a later frame.
class BackgroundThread {
public:
    BackgroundThread() = default;
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;
    ~BackgroundThread() { Stop(); }

    /// Stops the earlier work first, if there is any.
    void Start(std::function<void()> work);
    bool IsRunning() const { return isRunning; }
    /// For the work to ask now and then.
    bool IsStopRequested() const { return isStopRequested; }
    /// Waits for the work to end.
    void Join();
    /// Asks the work to end early, and waits for it.
    void Stop();

    static void WaitForAll();

private:
    std::thread thread;
    std::atomic<bool> isRunning = false;
    std::atomic<bool> isStopRequested = false;
};
