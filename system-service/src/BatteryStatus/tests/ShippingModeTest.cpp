// Shipping mode: the machine stepped on a clock of the test's own, 47 ms per
// step as the thread does, against a link that plays the root service and
// the battery status; then the thread itself with the battery thread
// reading a status file under a temporary root.

#include "BatteryStatus/ShippingMode.h"
#include "BatteryStatus/ThrdBattStatus.h"
#include "LogCapture.h"
#include "Payloads/HealthBattery.h"
#include "PollUntil.h"
#include "RuntimeEnv.h"
#include "ValueSets/ScreenSelections.h"
#include "tests/SystemServiceTestProgram.h"
#include "tests/TestRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace shipping_mode_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;

constexpr uint64_t STEP_US = 47000;

// A driver record: the valid word (byte 24) and the extra control status
// (low word at byte 16 of the status, which starts at byte 80).
std::vector<char> statusRecord(uint32_t u32Valid, uint16_t u16ExtraCtrl)
{
    std::vector<char> bytes(CThrdBattStatus::RECORD_SIZE, 0);
    std::memcpy(bytes.data() + 8, "\x60\0\0\0", 4);  // status length 96
    std::memcpy(bytes.data() + 24, &u32Valid, 4);
    std::memcpy(bytes.data() + 80 + 16, &u16ExtraCtrl, 2);
    bytes[80 + 14] = 1;  // battery attached
    return bytes;
}

class CFakeShippingLink final : public IShippingModeLink
{
public:
    bool isReady() override { return bReady; }
    int sendCommand(CStdMsg& msg) override
    {
        SSent sent{u64NowUs, msg.source(), msg.hasPayload(), {}};
        if (msg.hasPayload())
            std::memcpy(&sent.command, msg.hheapobj().dataptr(), sizeof(sent.command));
        msg.freePayload();
        aSent.push_back(sent);
        return iSendResult;
    }
    int fetchStatus(char* pBuffer) override
    {
        aFetchUs.push_back(u64NowUs);
        if (!status.empty())
            std::memcpy(pBuffer, status.data(), status.size());
        return static_cast<int>(status.size());
    }
    void requestFailurePopup() override { ++iPopups; }
    uint64_t nowUs() override { return u64NowUs; }

    struct SSent
    {
        uint64_t u64AtUs;
        uint32_t u32Source;
        bool bPayload;
        CBatteryManagerCommand::SData command;
    };
    bool bReady = false;
    int iSendResult = 0;
    std::vector<char> status = statusRecord(1, 0);
    uint64_t u64NowUs = 5'000'000;
    std::vector<SSent> aSent;
    std::vector<uint64_t> aFetchUs;
    int iPopups = 0;
};

class CShippingModeFsmTest : public ::testing::Test
{
protected:
    // Steps the machine as the thread would; the states it passed through,
    // each once, in order.
    std::vector<EShippingModeState> run(CShippingModeFSM& fsm, int iSteps)
    {
        std::vector<EShippingModeState> aPath{fsm.currentState()};
        for (int i = 0; i < iSteps; ++i)
        {
            fsm.Exec();
            m_Link.u64NowUs += STEP_US;
            if (fsm.currentState() != aPath.back())
                aPath.push_back(fsm.currentState());
        }
        return aPath;
    }

    CFakeShippingLink m_Link;
    zeltest::CLogCapture m_Log;
};

TEST_F(CShippingModeFsmTest, ARootServiceThatIsDownKeepsTheMachineWaitingAndSilent)
{
    CShippingModeFSM fsm(m_Link);
    EXPECT_EQ(run(fsm, 200), std::vector<EShippingModeState>{SM_INIT});
    EXPECT_TRUE(m_Link.aSent.empty());
    EXPECT_TRUE(m_Link.aFetchUs.empty());
    EXPECT_EQ(m_Log.count("transitioning to state"), 0u);
}

TEST_F(CShippingModeFsmTest, AConfirmationAtTheFirstCheckEndsTheMachineAfterOneCommand)
{
    CShippingModeFSM fsm(m_Link);
    run(fsm, 10);
    m_Link.bReady = true;
    m_Link.status = statusRecord(1, MspBatteryStatus::EXTRA_CTRL_SHIPPING_MODE);
    const uint64_t u64ReadyUs = m_Link.u64NowUs;

    const std::vector<EShippingModeState> aExpected = {SM_INIT, SM_INITIAL_DELAY, SM_SEND_COMMAND,
                                                       SM_DELAY, SM_CHECK_RESPONSE, SM_DONE};
    EXPECT_EQ(run(fsm, 100), aExpected);
    ASSERT_EQ(m_Link.aSent.size(), 1u);
    const CFakeShippingLink::SSent& sent = m_Link.aSent[0];
    EXPECT_TRUE(sent.bPayload);
    EXPECT_EQ(sent.u32Source, static_cast<uint32_t>(BATTSTAT));
    EXPECT_EQ(sent.command.Command, 3u);
    EXPECT_EQ(sent.command.Reserved, 0u);
    EXPECT_EQ(sent.command.Argument1, 1u);
    EXPECT_EQ(sent.command.Argument2, 0u);
    // A second after the conditions hold, at the earliest; the check at
    // least 355 ms after the send.
    EXPECT_GE(sent.u64AtUs - u64ReadyUs, 1'000'000u);
    ASSERT_EQ(m_Link.aFetchUs.size(), 1u);
    EXPECT_GE(m_Link.aFetchUs[0] - sent.u64AtUs, 355'000u);
    EXPECT_EQ(m_Link.iPopups, 0);
    for (const char* pszState : {"SM_INITIAL_DELAY", "SM_SEND_COMMAND", "SM_DELAY", "SM_CHECK_RESPONSE", "SM_DONE"})
        EXPECT_EQ(m_Log.count(INFO, std::string("Exec: transitioning to state ") + pszState), 1u) << pszState;
    EXPECT_EQ(m_Log.count(INFO, "Exec: shipping mode set successfully"), 1u);
}

TEST_F(CShippingModeFsmTest, AStatusThatNeverConfirmsIsCheckedThirtyTimesThenThePopupShowsOnce)
{
    struct SCase
    {
        const char* pszCase;
        std::vector<char> status;
    };
    const SCase aCases[] = {
        {"shipping bit clear", statusRecord(1, 0)},
        {"bit set in a record without a status", statusRecord(0, MspBatteryStatus::EXTRA_CTRL_SHIPPING_MODE)},
        {"an empty read", {}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        m_Link = CFakeShippingLink{};
        m_Log.clear();
        m_Link.bReady = true;
        m_Link.status = c.status;
        CShippingModeFSM fsm(m_Link);
        run(fsm, 2000);
        EXPECT_EQ(fsm.currentState(), SM_DONE);
        EXPECT_EQ(m_Link.aSent.size(), 1u);
        ASSERT_EQ(m_Link.aFetchUs.size(), 30u);
        for (std::size_t i = 1; i < m_Link.aFetchUs.size(); ++i)
            EXPECT_GE(m_Link.aFetchUs[i] - m_Link.aFetchUs[i - 1], 355'000u);
        EXPECT_EQ(m_Link.iPopups, 1);
        EXPECT_EQ(m_Log.count(ERROR, "Exec: Too many retries"), 1u);
        EXPECT_EQ(m_Log.count("transitioning to state SM_DONE"), 0u);
    }
}

TEST_F(CShippingModeFsmTest, ACommandThatCannotBeSentIsTriedThirtyTimesASecondApart)
{
    m_Link.bReady = true;
    m_Link.iSendResult = -1;
    CShippingModeFSM fsm(m_Link);
    run(fsm, 2000);
    EXPECT_EQ(fsm.currentState(), SM_DONE);
    ASSERT_EQ(m_Link.aSent.size(), 30u);
    for (std::size_t i = 1; i < m_Link.aSent.size(); ++i)
        EXPECT_GE(m_Link.aSent[i].u64AtUs - m_Link.aSent[i - 1].u64AtUs, 1'000'000u);
    EXPECT_TRUE(m_Link.aFetchUs.empty());
    EXPECT_EQ(m_Link.iPopups, 1);
    EXPECT_EQ(m_Log.count(ERROR, "Exec: Too many retries sending command"), 1u);
}

// The service's link with the root service taken as up; the rest is real.
class CRootUpLink final : public CShippingModeServiceLink
{
protected:
    bool isRootServiceUp() override { return true; }
};

TEST(ShippingModeThread, TheThreadSendsTheCommandAndReadsTheConfirmationThroughTheBatteryThread)
{
    zeltest::CTestRoot root;
    zeltest::CLogCapture log;
    zeltest::CRecordingReceiver rootService{ROOTSVC};
    zeltest::CRecordingReceiver core{OSCORE};
    CThrdBattStatus battery;
    zeltest::CTestObjectsScope scope{
        zeltest::SSystemServiceTestObjects{.pCore = &core, .pRootService = &rootService, .pBatteryStatus = &battery}};

    // The driver: an event FIFO that stays quiet, a status file that
    // reports shipping mode set.
    const std::string strFifo = RuntimeEnv::pathForCreate(CThrdBattStatus::m_pszEventFileName);
    ASSERT_EQ(::mkfifo(strFifo.c_str(), 0600), 0);
    const int iWriter = ::open(strFifo.c_str(), O_RDWR);
    ASSERT_GE(iWriter, 0);
    const auto status = statusRecord(1, MspBatteryStatus::EXTRA_CTRL_SHIPPING_MODE);
    std::ofstream(RuntimeEnv::pathForCreate(CThrdBattStatus::m_pszStatusFileName), std::ios::binary)
        .write(status.data(), static_cast<std::streamsize>(status.size()));

    CRootUpLink link;
    CThrdShippingMode shipping(link);
    shipping.createThread();
    shipping.start();
    // Until the battery thread has read the status once, nothing goes out.
    ASSERT_TRUE(zeltest::pollUntil([&] { return shipping.isRunning(); }, 5s));
    // Nothing to wait for: a few of its 47 ms steps pass, and the machine
    // stays at its start instead of going on to the command.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(shipping.machine().currentState(), SM_INIT);
    EXPECT_TRUE(rootService.taken().empty());

    battery.createThread();
    battery.start();
    ASSERT_TRUE(zeltest::pollUntil([&] { return shipping.machine().currentState() == SM_DONE; }, 10s));
    EXPECT_EQ(shipping.terminate(), 0);
    EXPECT_FALSE(shipping.isRunning());
    battery.terminate();
    ::close(iWriter);

    const auto sent = rootService.taken();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::BATT_MGR_SEND_COMMAND));
    EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(BATTSTAT));
    ASSERT_GE(sent[0].payload.size(), 6u);
    EXPECT_EQ(std::vector<uint8_t>(sent[0].payload.begin(), sent[0].payload.begin() + 6),
              (std::vector<uint8_t>{3, 0, 1, 0, 0, 0}));
    EXPECT_EQ(log.count(INFO, "shipping mode set successfully"), 1u);
}

TEST(ShippingModeThread, TheFailurePopupIsAskedOfTheCoreThread)
{
    zeltest::CRecordingReceiver core{OSCORE};
    zeltest::CTestObjectsScope scope{zeltest::SSystemServiceTestObjects{.pCore = &core}};
    CShippingModeServiceLink link;
    link.requestFailurePopup();
    const auto sent = core.taken();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::POPUP_OPEN));
    EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(BATTSTAT));
    EXPECT_EQ(sent[0].u32(), static_cast<uint32_t>(CPopupWindow::BATTERY_SHIPPING_MODE_FAILED));
}
}  // namespace
}  // namespace shipping_mode_test
