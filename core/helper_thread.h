// A second thread for a job that runs beside the caller's own work: the caller starts it,
// goes on, and waits for it at the end. Long reports use it to write their markup while the
// engine converts it; the thread lives as long as the object, so that a job costs no thread
// start.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace pendrix {

class HelperThread {
public:
    HelperThread();
    // Waits for a job still running, then ends the thread.
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

    // Whether the machine has a processor core to spare for a helper.
    static bool Worthwhile();

    // Starts job on the helper thread; the one before must have been waited for.
    void Start(std::function<void()> job);
    // Waits until the job has ended and passes on what it threw.
    void Wait();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr error_;
    std::thread thread_;  // last: it starts once everything it reads is made
};

}  // namespace pendrix
