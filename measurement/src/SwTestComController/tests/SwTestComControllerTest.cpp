// The software-test pair under a private root: debug ids, routing by
// parameter, and only the senders its setting allows.

#include "Core/tests/CoreTestSupport.h"
#include "Identity/TaManager.h"
#include "RawPeer.h"
#include "sensor/SensorAdjustmentLock.h"
#include "SwTestComController/SwTestComController.h"
#include "testing/PollUntil.h"
#include "threads/ParamDispatchTable.h"
#include "threads/ThreadCommItf.h"
#include "threads/sockets/CtrlDatagramHeader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace sw_test_com_controller_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// Builds a header with client id 7 and the debug id, followed by the value as four bytes, lowest
// first: 0x01020304 is stored as 04 03 02 01.
std::vector<uint8_t> datagram(uint32_t u32DebugId, uint32_t u32Value)
{
    std::vector<uint8_t> data(CtrlDatagramHeader::SIZE + 4);
    CtrlDatagramHeader{7, 0, u32DebugId}.store(data.data());
    for (int i = 0; i < 4; ++i)
        data[CtrlDatagramHeader::SIZE + i] = static_cast<uint8_t>(u32Value >> (8 * i));
    return data;
}

class CSwTestPairTest : public CCoreTest
{
protected:
    CSwTestPairTest()
    {
        // The program's objects, its own software-test pair among them, are
        // built under the process's root, where they cannot take this test's
        // socket path.
        setenv("ZEL_ROOT", processRoot(), 1);
        RuntimeEnv::reload();
        // The result is not needed: the lookup is made for its side effect, so that the program's
        // objects are built before the root changes below.
        ThreadCommItf::getThreadCommBaseByXId(MFCORE);
        setenv("ZEL_ROOT", m_Root.path().c_str(), 1);
        RuntimeEnv::reload();
        watchQueue(m_Core);
        watchQueue(m_Timers);
        watchQueue(m_Sensor);
    }
    ~CSwTestPairTest() override
    {
        // The pointer is still null if a test ends before startPair().
        if (m_pPair)
            m_pPair->cancel(true);
    }

    // The pair of this test's root, taking the users of the setting.
    void startPair(const std::vector<uint32_t>& au32Allowed)
    {
        // An empty list writes no file, which leaves the pair with its default of root alone. The
        // file must be written before the pair is built, because the constructor reads it.
        if (!au32Allowed.empty())
        {
            std::filesystem::create_directories((m_Root / "/etc/zel").string());
            std::ofstream out(m_Root / SwTestComCtrlSocketPair::m_pszAllowedUidsFile);
            for (uint32_t u : au32Allowed)
                out << u << "\n";
        }
        m_pPair = std::make_unique<SwTestComCtrlSocketPair>();
        m_pPair->createThread();
        m_pPair->start();
    }
    void send(uint32_t u32DebugId, uint32_t u32Value)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(m_Peer.sendTo(m_pPair->rxPath(), datagram(u32DebugId, u32Value)));
    }

    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CQueueReader m_Timers{(ICommQSPeriodicEvent(), "qorQueuePeriodicEvent")};
    CQueueReader m_Sensor{(ICommQSSensorData(), "qorQueueSensorData")};
    CRawPeer m_Peer;
    std::unique_ptr<SwTestComCtrlSocketPair> m_pPair;
};
}  // namespace

TEST_F(CSwTestPairTest, MessagesGoToTheThreadTheirParameterNames)
{
    startPair({static_cast<uint32_t>(::geteuid())});
    struct SCase
    {
        uint32_t u32DebugId;
        CParams::Enum eParam;
        CQueueReader* pQueue;
    };
    // One case for each queue the fixture watches; the core case uses a parameter that the routing
    // switch does not list.
    const SCase kaCases[] = {
        {1, CParams::RETRIGGER_TIMER, &m_Timers},
        {10, CParams::PHANTOM_POWER_ENABLE, &m_Sensor},
        {32, CParams::PROGRAM_LOST, &m_Core},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.u32DebugId);
        send(c.u32DebugId, 1);
        std::vector<SSent> got;
        // The message crosses threads, so the queue is polled; got lies outside the lambda to keep
        // what an earlier poll took.
        ASSERT_TRUE(pollUntil([&] {
            for (SSent& s : c.pQueue->takeAll())
                got.push_back(std::move(s));
            return !got.empty();
        }));
        EXPECT_EQ(got[0].u32Id, static_cast<uint32_t>(c.eParam));
        EXPECT_EQ(got[0].low(), 1u);
        EXPECT_EQ(got[0].u32Client, 7u) << "the client id passes unchanged";
    }
}

TEST_F(CSwTestPairTest, DebugIdsFrom50OnAreRejected)
{
    startPair({static_cast<uint32_t>(::geteuid())});
    // 50 is the first id beyond the valid range 0 to 49.
    send(50, 1);
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(ERROR, "DatatypeEx in receive() : CParams: Id >= 50") == 1; }));
    // A valid message after the rejected one shows that the receiving thread survived the
    // exception.
    send(32, 1);
    ASSERT_TRUE(pollUntil([&] { return !m_Core.takeAll().empty(); }));
}

TEST_F(CSwTestPairTest, ASenderOutsideTheSettingIsDroppedWithOneWarning)
{
    const uint32_t u32Me = static_cast<uint32_t>(::geteuid());
    // The only uid allowed is one above the test's own, so the test itself is the stranger.
    startPair({u32Me + 1});
    for (int i = 0; i < 3; ++i)
        send(32, 1);
    const std::string strWarning = "datagram from uid " + std::to_string(u32Me) + " dropped: not an allowed peer";
    // Waiting for all three log entries first makes the next two checks final: no datagram is
    // still under way that could add a warning or reach the core.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(strWarning) == 3; }));
    EXPECT_EQ(m_Log.count(WARNING, strWarning), 1u) << "repeats at a lower level";
    EXPECT_TRUE(m_Core.takeAll().empty());
}

TEST_F(CSwTestPairTest, WithoutASettingOnlyRootMayTalk)
{
    // No setting has been written under this root yet, so this reads the default list.
    EXPECT_EQ(SwTestComCtrlSocketPair::readAllowedUids(), std::vector<uint32_t>{0});
    startPair({});
    send(32, 1);
    // The outcome depends on who runs the test: uid 0 is on the default list and gets through,
    // while another user is refused with a warning.
    if (::geteuid() == 0)
        EXPECT_TRUE(pollUntil([&] { return !m_Core.takeAll().empty(); }));
    else
        EXPECT_TRUE(pollUntil([&] { return m_Log.count(WARNING, "not an allowed peer") == 1; }));
}

// Switching the type-approval simulation off deletes the legal-metrology
// lock: only a peer the setting allows gets that far.
TEST_F(CSwTestPairTest, OnlyAnAllowedPeerSwitchesTypeApprovalOffAndRemovesTheLock)
{
    constexpr uint32_t kSimulateTaDebugId = 37;
    const uint32_t u32Me = static_cast<uint32_t>(::geteuid());
    // Without this registration handleParam() below would have no handler to pass the message to.
    SimulateTaHandler.registerObjectToDispatcher();
    struct SCase
    {
        uint32_t u32Allowed;
        bool bLockRemoved;
    };
    // The refused case runs first, while the log holds no warning yet and the count of exactly 1
    // below can hold. Each round sets the mode and creates the lock again, so the second does not
    // depend on what the first left.
    for (const SCase& c : {SCase{u32Me + 1, false}, SCase{u32Me, true}})
    {
        SCOPED_TRACE(c.u32Allowed);
        TaManagerObj.setTaMode(true);
        ASSERT_TRUE(CemRestrictionsHandler.createLockFile());
        if (m_pPair)
            m_pPair->cancel(true);
        // startPair() builds the new pair before its assignment would destroy the old one. Without
        // this reset both would exist at once on the same socket path.
        m_pPair.reset();
        // The setting file is overwritten, not extended, so in the second round only the test's
        // own uid is allowed.
        startPair({c.u32Allowed});
        send(kSimulateTaDebugId, 0);
        if (c.bLockRemoved)
        {
            // What reaches the core is handled as the core thread would.
            ASSERT_TRUE(pollUntil([&] {
                // No core thread empties the queue in this test, so the message is taken and
                // dispatched on the test's thread, and its payload is freed here as well.
                CStdMsg msg;
                if (!m_Core.next(msg))
                    return false;
                EXPECT_EQ(msg.getParam(), CParams::SIMULATE_TA);
                ParamDispatchTabObj.handleParam(msg, "test");
                msg.freePayload();
                return true;
            }));
        }
        else
        {
            ASSERT_TRUE(pollUntil([&] { return m_Log.count(WARNING, "not an allowed peer") == 1; }));
            EXPECT_TRUE(m_Core.takeAll().empty());
        }
        // Lock and mode must change together: after the refused round both are still true, after
        // the allowed round both are false.
        EXPECT_EQ(CCemRestrictionsHandler::isFileExisting(), !c.bLockRemoved);
        EXPECT_EQ(TaManagerObj.isTaMode(), !c.bLockRemoved);
    }
    // These objects are shared by the whole process, so their state is put back for the tests that
    // follow.
    TaManagerObj.setTaMode(false);
    CemRestrictionsHandler.resetLock();
}
}  // namespace sw_test_com_controller_test
