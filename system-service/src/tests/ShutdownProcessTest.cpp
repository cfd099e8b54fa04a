// The shutdown sequence of a freshly started PavoCore, with the measurement
// program and the root service played on their sockets.

#include "tests/PavoCoreProcess.h"

#include <fstream>

namespace shutdown_process_test
{
namespace
{
using namespace zeltest::pavo;

TEST_F(CPavoCoreProcessTest, AFinishBeforeTheRootServiceIsUpRebootsOnceItAnnouncesItself)
{
    startAndAwaitCore();
    ASSERT_TRUE(awaitWire(m_RootSvc, WIRE_PARAM_REQUEST));  // is the root service up?
    // No request was made: the saved action is the reboot.
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_CORE_SYSTEM_SHUTDOWN_FINISHED, 0));
    EXPECT_TRUE(drainOnly(m_RootSvc, {WIRE_RSVC_SYSTEM_SHUTDOWN}).empty());

    ASSERT_TRUE(m_RootSvc.sendU32(WIRE_HOST_SERVICE_IS_STARTED, 0));
    const auto sent = drainOnly(m_RootSvc, {WIRE_RSVC_SYSTEM_SHUTDOWN});
    ASSERT_EQ(sent.size(), 1u) << log();
    EXPECT_EQ(sent[0].u32(), 1u);  // "Reboot"
}

TEST_F(CPavoCoreProcessTest, AShutdownTriggerOnTheCardAsksTheMeasurementProgramAtStart)
{
    std::filesystem::create_directories(m_Root / "/media/SdCard1");
    std::ofstream(m_Root / "/media/SdCard1/ShutdownTrigger").put('\n');
    startProgram();
    // Before the core's start-up announcement: the request comes while the
    // handlers register.
    std::vector<uint32_t> order;
    const auto end = Clock::now() + 10s;
    while (order.size() < 3 && Clock::now() < end)
        if (auto d = m_MfCore.receive(1s))
            if (d->u32Wire == WIRE_SET_CLEAR_GLOBAL_STATE_B || d->u32Wire == WIRE_CORE_SYSTEM_SHUTDOWN_REQUEST ||
                d->u32Wire == WIRE_CORE_IS_STARTED)
                order.push_back(d->u32Wire);
    EXPECT_EQ(order, (std::vector<uint32_t>{WIRE_SET_CLEAR_GLOBAL_STATE_B, WIRE_CORE_SYSTEM_SHUTDOWN_REQUEST,
                                             WIRE_CORE_IS_STARTED}))
        << log();

    ASSERT_TRUE(m_RootSvc.sendU32(WIRE_HOST_SERVICE_IS_STARTED, 1));
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_CORE_SYSTEM_SHUTDOWN_FINISHED, 0));
    const auto sent = awaitWire(m_RootSvc, WIRE_RSVC_SYSTEM_SHUTDOWN, 3s);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->u32(), 0u);  // "Shutdown"
}
}  // namespace
}  // namespace shutdown_process_test
