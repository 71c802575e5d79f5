/*
 * Runs one job at a time on a thread that waits on changed_. Start hands over job_ and sets busy_;
 * Run runs the job outside the lock, keeps any exception and clears busy_; Wait blocks until busy_
 * clears, then rethrows.
 */
#include "core/helper_thread.h"

#include <utility>

namespace pendrix {

HelperThread::HelperThread() : thread_([this] { Run(); }) {}

HelperThread::~HelperThread()
{
    {
        std::unique_lock lock(mutex_);
        // Waiting for the job before setting stopping_ lets a started job finish; Run ends only
        // when no job is pending.
        changed_.wait(lock, [this] { return !busy_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool HelperThread::Worthwhile()
{
    static const bool worthwhile = std::thread::hardware_concurrency() > 1;
    return worthwhile;
}

void HelperThread::Start(std::function<void()> job)
{
    {
        const std::lock_guard lock(mutex_);
        job_ = std::move(job);
        busy_ = true;
        error_ = nullptr;
    }
    changed_.notify_all();
}

void HelperThread::Wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    // The exchange clears the error, so a second Wait does not throw it again.
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void HelperThread::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || job_; });
        if (!job_) return;
        const std::function<void()> job = std::exchange(job_, nullptr);
        lock.unlock();
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        error_ = error;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace pendrix
