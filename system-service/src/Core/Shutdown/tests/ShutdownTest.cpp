// Powering down: who may ask, what the measurement program and the root
// service are told, and when.

#include "Core/Shutdown/ShutdownHandlers.h"
#include "Core/StartupSync/StartupHandshake.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"

namespace shutdown_test
{
namespace
{
using namespace Qor_Engine;

constexpr uint32_t LOCAL = 0x10000;

class CShutdownTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, 0u);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        clearAll();
    }
    // The shutdown requests that reached the measurement program, and the
    // shutdown bit it was asked to set with each.
    std::size_t shutdownRequests()
    {
        const auto all = m_MfCore.taken();
        const auto requests = of(all, CParams::CORE_SYSTEM_SHUTDOWN_REQUEST);
        const auto bits = of(all, CParams::SET_CLEAR_GLOBAL_STATE_B);
        EXPECT_EQ(bits.size(), requests.size());
        for (const zeltest::SSeenMsg& m : bits)
            EXPECT_EQ(m.u64Value, static_cast<uint64_t>(CGlobalStateSetB::SYSTEM_SHUTDOWN));
        return requests.size();
    }
};

TEST_F(CShutdownTest, WhoMayAskAndWhenAsATable)
{
    struct SRow
    {
        const char* pszCase;
        uint32_t u32Source;
        uint32_t u32WordA;
        uint32_t u32WordB;
        std::size_t expectedRequests;
    };
    const SRow aRows[] = {
        {"display, nothing runs", LOCALUI, 0, 0, 1},
        {"display while measuring", LOCALUI, 0, CGlobalStateSetB::MEAS_RUNNING, 0},
        {"remote display during a series", REMOTEUI, CGlobalStateSetA::MEAS_SERIES_ACTIVE, 0, 0},
        {"battery while measuring", BATTSTAT, CGlobalStateSetA::MEAS_SERIES_ACTIVE, CGlobalStateSetB::MEAS_RUNNING, 1},
        {"measurement program while measuring", MFCORECTL, 0, CGlobalStateSetB::MEAS_RUNNING, 1},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pszCase);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, row.u32WordA);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, row.u32WordB);
        dispatch(CParams::SYSTEM_SHUT_DOWN, row.u32Source, CShutDownAction::BATTERY_SHUT_DOWN, LOCAL);
        EXPECT_EQ(shutdownRequests(), row.expectedRequests);
        clearAll();
    }
}

TEST_F(CShutdownTest, TheFinishGoesToTheRootServiceOnceItIsUpWithTheLastSavedAction)
{
    // Without any request the saved action is a reboot; here the battery's
    // request is saved first, then a display's replaces it.
    dispatch(CParams::SYSTEM_SHUT_DOWN, BATTSTAT, CShutDownAction::BATTERY_SHUT_DOWN);
    dispatch(CParams::SYSTEM_SHUT_DOWN, LOCALUI, CShutDownAction::SHUT_DOWN, LOCAL);
    if (!HostServiceStartedHandler.isRootServiceUp())
    {
        dispatch(CParams::CORE_SYSTEM_SHUTDOWN_FINISHED, MFCORECTL, 0);
        EXPECT_TRUE(toRoot(CParams::RSVC_SYSTEM_SHUTDOWN).empty());
        // The root service's first announcement lets the held shutdown go.
        dispatch(CParams::HOST_SERVICE_IS_STARTED, ROOTSVC, 1);
        dispatch(CParams::HOST_SERVICE_IS_STARTED, ROOTSVC, 1);
    }
    else
    {
        dispatch(CParams::CORE_SYSTEM_SHUTDOWN_FINISHED, MFCORECTL, 0);
    }
    const auto sent = toRoot(CParams::RSVC_SYSTEM_SHUTDOWN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u32(), static_cast<uint32_t>(CShutDownAction::SHUT_DOWN));

    // With the root service up, a finish is sent at once.
    dispatch(CParams::CORE_SYSTEM_SHUTDOWN_FINISHED, MFCORECTL, 0);
    EXPECT_EQ(toRoot(CParams::RSVC_SYSTEM_SHUTDOWN).size(), 2u);
}

TEST_F(CShutdownTest, TheRootServicesRequestTakesTheInputAndReachesEveryDisplay)
{
    ParamData.setValue(CParams::INPUT_CONTROL_STATUS, 0u);
    dispatch(CParams::SYSTEM_SHUT_DOWN_REQUEST, ROOTSVC, 1);
    const auto sent = toDisplays(CParams::SYSTEM_SHUT_DOWN_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u32Client, 0u);
    EXPECT_EQ(ParamData.getUint32Value(CParams::INPUT_CONTROL_STATUS), 1u);
    // The wake-up settings pass to the root service unchanged.
    dispatch(CParams::RTC_LOCAL_WAKE_UP_TIME, LOCALUI, 1234, LOCAL);
    dispatch(CParams::RTC_DISABLE_WAKE_UP, MFCORECTL, 1);
    EXPECT_EQ(toRoot(CParams::RTC_LOCAL_WAKE_UP_TIME).at(0).u32(), 1234u);
    EXPECT_EQ(toRoot(CParams::RTC_DISABLE_WAKE_UP).size(), 1u);
}
}  // namespace
}  // namespace shutdown_test
