// The count of refused datagrams and its lines: a flood costs one line per
// interval, and no refusal goes untold.

#include "SocketDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace refused_datagrams_test
{
namespace
{
using namespace std::chrono_literals;
using Clock = CRefusedDatagrams::Clock;

TEST(RefusedDatagramsTest, AFloodIsSummedUpOncePerIntervalAndNothingIsLeftUntold)
{
    CRefusedDatagrams refusals(10s);
    const Clock::time_point t0 = Clock::now();
    struct SStep
    {
        const char* pszWhat;
        Clock::duration at;
        int iRefusals;  // 0: a report only
        std::string strLines;
    };
    const std::vector<SStep> aSteps = {
        {"the first is told as it is", 0s, 1, "Received invalid Pid: -7\n"},
        {"a flood within the interval: nothing", 1s, 100000, ""},
        {"a report before its end: nothing", 9s, 0, ""},
        {"the interval is over: one line for all", 10s, 0,
         "100000 datagrams refused since the last report (last: Received invalid Pid: -7)\n"},
        {"the next ones wait for the next interval", 12s, 3, ""},
        {"and come with the next refusal after it", 21s, 1,
         "4 datagrams refused since the last report (last: Received invalid Pid: -7)\n"},
        {"quiet: nothing to tell", 40s, 0, ""},
        {"after a quiet interval the first is told at once", 41s, 1, "Received invalid Pid: -7\n"},
    };
    uint32_t u32Refused = 0;
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.pszWhat);
        testing::internal::CaptureStdout();
        for (int i = 0; i < step.iRefusals; ++i)
            refusals.note("Received invalid Pid: -7\n", t0 + step.at);
        refusals.report(t0 + step.at);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), step.strLines);
        u32Refused += static_cast<uint32_t>(step.iRefusals);
        EXPECT_EQ(refusals.refused(), u32Refused);
    }

    // At the link's end whatever is left is told.
    testing::internal::CaptureStdout();
    refusals.note("ERROR: Invalid data size ! Size: 4\n", t0 + 42s);
    refusals.note("ERROR: Invalid data size ! Size: 9\n", t0 + 42s);
    refusals.flush();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "2 datagrams refused since the last report (last: ERROR: Invalid data size ! Size: 9)\n");
}

// A datagram being applied is refused once, for its first reason, however
// many of its fields fail; outside of that, as for a direct call of the
// wire-form code, the reason is written as before.
TEST(RefusedDatagramsTest, ADatagramIsRefusedOnceForItsFirstReason)
{
    CRefusedDatagrams& refusals = SocketDriver_refusals();
    refusals.flush();
    const uint32_t u32Before = refusals.refused();
    testing::internal::CaptureStdout();
    {
        const CApplyingDatagram applying;
        SocketDriver_refuse("ERROR: Invalid data size ! Size: %d\n", 4);
        SocketDriver_refuse("ERROR: Invalid data size ! Size: %d\n", 8);
    }
    {
        const CApplyingDatagram applying;  // a good one
    }
    const std::string strApplied = testing::internal::GetCapturedStdout();
    EXPECT_EQ(refusals.refused() - u32Before, 1u);
    EXPECT_TRUE(strApplied.empty() || strApplied == "ERROR: Invalid data size ! Size: 4\n") << strApplied;

    testing::internal::CaptureStdout();
    SocketDriver_refuse("ERROR: Invalid data size ! Size: %d\n", 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Invalid data size ! Size: 2\n");
    EXPECT_EQ(refusals.refused() - u32Before, 1u);
}
}  // namespace
}  // namespace refused_datagrams_test
