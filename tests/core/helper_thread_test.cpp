/*
 * Checks a helper that runs one job at a time on a second thread. Start hands a job over, Wait
 * blocks until that job ends and throws again what the job threw, and the helper's end waits for a
 * running job. The same helper takes a new job after each Wait, also after a job that threw.
 */
#include "core/helper_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace pendrix {
namespace {

TEST(HelperThread, RunsEachJobOnItsOwnThreadUntilWaitedFor)
{
    HelperThread helper;
    for (int round = 0; round < 3; ++round) {
        std::thread::id ran;
        int result = 0;
        helper.Start([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ran = std::this_thread::get_id();
            result = round + 1;
        });
        helper.Wait();
        EXPECT_NE(ran, std::this_thread::get_id());
        EXPECT_EQ(result, round + 1);
    }
}

TEST(HelperThread, PassesOnWhatTheJobThrewAndGoesOn)
{
    HelperThread helper;
    helper.Start([] { throw std::runtime_error("kaputt"); });
    EXPECT_THROW(helper.Wait(), std::runtime_error);
    bool ran = false;
    helper.Start([&ran] { ran = true; });
    EXPECT_NO_THROW(helper.Wait());
    EXPECT_TRUE(ran);
}

TEST(HelperThread, EndsOnlyAfterTheJobItHas)
{
    std::atomic<bool> done = false;
    {
        HelperThread helper;
        helper.Start([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
    }
    // done is atomic because the job writes it on the helper thread; the check holds only if
    // ending the helper's scope waited for that job.
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace pendrix
