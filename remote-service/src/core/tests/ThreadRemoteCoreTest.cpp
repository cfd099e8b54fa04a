// The remote core thread: its start-up announcement, its answer to
// CORE_IS_STARTED and the routing of the weather messages; and the remote-core
// socket to a fake ZelNonTA on the real paths.

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "QueueBudget.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "core/RemCoreSocket.h"
#include "core/ThreadRemoteCore.h"
#include "links/AnswerSyncs.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "threads/ThreadBaseData.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace thread_remote_core_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The tests' peer listens on the first path and sends to the second, the mirror image of the
// socket pair under test.
constexpr const char* kToMf = SocketPath::FromRemCoreToMfCore;
constexpr const char* kToKolt = SocketPath::FromMfCoreToRemCore;

// Runs the real remote core thread between two recording receivers that stand in for the MF core
// socket and the weather thread. Tests post to the thread's queue and look at what each receiver
// got.
class CRemoteCore : public ::testing::Test
{
protected:
    // The thread is stopped first, because it may still be sending to the receivers. The
    // registered objects go next, as they hold a pointer to the thread, and only then the thread
    // itself. With no thread started it does nothing but the heap check, which expects each
    // payload buffer to have been freed.
    void TearDown() override
    {
        if (m_pThread)
            m_pThread->terminate();
        m_pObjects.reset();
        m_pThread.reset();
        EXPECT_EQ(payloadBuffersInUse(), 0u);
    }

    // iMfResult: what a send to ZelNonTA answers (negative: ZelNonTA absent).
    void startThread(int iMfResult = 0)
    {
        m_pMfCore = std::make_unique<CRecordingReceiver>(REMCORSOCK, iMfResult);
        m_pThread = std::make_unique<CThreadRemoteCore>();
        CThreadCommBase::QUEUE_INFO info{};
        // Checked before the thread is created, so a queue that could not be set up at its full
        // depth gives a message saying so and not a timeout later.
        ASSERT_EQ(m_pThread->getQueueInfo(&info), 0)
            << queueMissing(CThreadBaseData::getQueueName(REMOTECORE), CThreadRemoteCore::QUEUE_DEPTH);
        SKoltTestObjects objects;
        objects.pMfCore = m_pMfCore.get();
        objects.pWeather = &m_Weather;
        objects.pRemCore = m_pThread.get();
        // The receivers must be registered before the start: the thread's first act is to send to
        // the MF core.
        m_pObjects = std::make_unique<CKoltTestObjectsScope>(objects);
        ASSERT_EQ(m_pThread->createThread(), 0);
        // After this wait the announcement is message 0 of m_pMfCore, so what a test causes there
        // begins at index 1.
        m_pThread->start();
        // The start-up announcement.
        ASSERT_TRUE(m_pMfCore->waitFor(0).has_value());
    }

    // A message as the remote-core socket posts it.
    void post(CParams::Enum eId, uint64_t u64Value)
    {
        // The sender is REMCORSOCK, so a REMOTECORE seen at the receiver proves that the thread
        // replaced it.
        CStdMsg msg(eId, REMCORSOCK, u64Value);
        ASSERT_EQ(m_pThread->send(msg), 0);
    }

    // Declared first and therefore destroyed last, after the log capture, the receivers and the
    // thread.
    CTempRoot m_Root;
    CLogCapture m_Log;
    CRecordingReceiver m_Weather{WEATHER};
    std::unique_ptr<CRecordingReceiver> m_pMfCore;
    std::unique_ptr<CThreadRemoteCore> m_pThread;
    std::unique_ptr<CKoltTestObjectsScope> m_pObjects;
};

TEST_F(CRemoteCore, AnnouncesItsStartToTheMeasurementProgramWithoutInsisting)
{
    struct SCase
    {
        int iMfResult;
        const char* pszLog;
    };
    const SCase aCases[] = {
        {0, "Successfully sent REMOTE_HAS_STARTED to MF core"},
        {-1, "Failed to send REMOTE_HAS_STARTED to MF core"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszLog);
        // Ends the previous case's thread before a new one is made; in the first case there is
        // none yet. The log is cleared afterwards, so lines written during the stop do not count.
        TearDown();
        m_Log.clear();
        startThread(c.iMfResult);
        const SRecordedMsg announcement = m_pMfCore->messages().at(0);
        EXPECT_EQ(announcement.u32Id, CParams::REMOTE_HAS_STARTED);
        EXPECT_EQ(announcement.u32Source, static_cast<uint32_t>(REMOTECORE));
        EXPECT_NE(announcement.u32Ctrl & CTRL_FLAG_SILENT_SEND, 0u);
        EXPECT_EQ(m_Log.count(INFO, "Attempt to send REMOTE_HAS_STARTED to MF core"), 1u);
        // Polled, because the thread logs the result only after the send has returned, when the
        // receiver may already have woken this test. The "Attempt" line precedes the send and can
        // be checked directly.
        EXPECT_TRUE(pollUntil([&] { return m_Log.count(INFO, c.pszLog) == 1; }));
    }
}

TEST_F(CRemoteCore, AnswersEveryCoreIsStartedAndForgetsAnswersOwedBeforeIt)
{
    startThread();
    // An expected answer whose wait runs out stays on the books as overdue. That is the debt
    // CORE_IS_STARTED must wipe out.
    koltsync.expectAnswer();
    ASSERT_FALSE(koltsync.wait(10));
    ASSERT_EQ(koltsync.overdueAnswerCount(), 1u);

    // Index 0 is the announcement, so the two answers are messages 1 and 2. The second round
    // stands for a ZelNonTA that starts again.
    for (std::size_t n = 1; n <= 2; ++n)
    {
        SCOPED_TRACE(n);
        post(CParams::CORE_IS_STARTED, 0);
        const std::optional<SRecordedMsg> answer = m_pMfCore->waitFor(n);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->u32Id, CParams::REMOTE_HAS_STARTED);
        EXPECT_EQ(answer->u32Source, static_cast<uint32_t>(REMOTECORE));
        // An answer does not ask for silence, which tells it from the announcement with the same
        // id.
        EXPECT_EQ(answer->u32Ctrl & CTRL_FLAG_SILENT_SEND, 0u);
    }
    EXPECT_EQ(m_Log.count(INFO, "CORE_IS_STARTED received from MF core (REMCORSOCK) - respond now with "
                                "REMOTE_HAS_STARTED"),
              2u);
    EXPECT_TRUE(pollUntil([&] { return m_Log.count(INFO, "Responce: Successfully sent REMOTE_HAS_STARTED") == 2; }));
    // No polling needed: the handler forgets overdue answers before it sends, and both answers
    // have arrived.
    EXPECT_EQ(koltsync.overdueAnswerCount(), 0u);
}

TEST_F(CRemoteCore, RoutesWeatherMessagesByParameter)
{
    startThread();
    struct SRoute
    {
        CParams::Enum eId;
        bool bToWeather;  // else to ZelNonTA
    };
    // The order matters: the start response stands between the start request and the data request
    // and clears the pending flag. Without it the data request would arrive with byte 6 changed,
    // and the comparison of values below would fail.
    const SRoute aRoutes[] = {
        {CParams::SLM_KOLT_REC_WEATHER_START_REQ, true},
        {CParams::SLM_KOLT_REC_WEATHER_START_RESP, false},
        {CParams::SLM_KOLT_REC_WEATHER_DATA_REQ, true},
        {CParams::SLM_KOLT_REC_WEATHER_LOOP_CMD, true},
        {CParams::KOLT_WEATHER_SENSOR_CONN_STATUS_REQ, true},
        {CParams::KOLT_WEATHER_SENSOR_INITIAL_SCAN_REQ, true},
        {CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_REQ, true},
        {CParams::KOLT_WEATHER_ACCESSORY_POST_INITIAL_SCAN_DREQ, true},
        {CParams::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_REQ, true},
        {CParams::WEATHER_DEBUG_CMD, true},
        {CParams::SLM_KOLT_REC_WEATHER_DATA_RESP, false},
        {CParams::SLM_KOLT_REC_WEATHER_LOOP_RESP, false},
        {CParams::KOLT_WEATHER_SENSOR_CONN_STATUS_RESP, false},
        {CParams::KOLT_WEATHER_SENSOR_INITIAL_SCAN_RESP, false},
        {CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_RESP, false},
        {CParams::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_RESP, false},
    };
    // The next index expected at each receiver. The start request is message 0 at the weather
    // thread, and the start response that follows is message 1 at the MF core.
    std::size_t nWeather = 0;
    std::size_t nMf = 1;  // after the announcement
    // Both halves are non-zero, so a value cut to 32 bits would be noticed, and it grows by one
    // for each route, so no message can pass for another.
    uint64_t u64Value = 0x0000000100000001ULL;
    for (const SRoute& r : aRoutes)
    {
        SCOPED_TRACE(CThreadBaseData::getParamName(r.eId));
        post(r.eId, u64Value);
        CRecordingReceiver& target = r.bToWeather ? m_Weather : *m_pMfCore;
        const std::optional<SRecordedMsg> got = target.waitFor(r.bToWeather ? nWeather++ : nMf++);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->u32Id, r.eId);
        EXPECT_EQ(got->u64Value, u64Value);
        EXPECT_EQ(got->u32Source, static_cast<uint32_t>(REMOTECORE));
        ++u64Value;
    }
    // Nine messages at the weather thread and eight at the MF core, announcement included. The
    // totals show that none went to both.
    EXPECT_EQ(m_Weather.messages().size(), nWeather);
    EXPECT_EQ(m_pMfCore->messages().size(), nMf);
}

TEST_F(CRemoteCore, AWeatherDataRequestIsMarkedWhileARecordingStartIsPending)
{
    startThread();
    // CKoltWeatherLoopSyncData: transaction id, sync id, then the mark at byte 6.
    const Bytes request = cat({le32(0x01020304), {0x02, 0x00}, {0x00, 0x00}});
    // The eight bytes 04 03 02 01 02 00 00 00 are copied as they lie in memory, so the structure
    // the thread reads has the same layout as the array above.
    uint64_t u64Request = 0;
    std::memcpy(&u64Request, request.data(), sizeof(u64Request));

    struct SStep
    {
        CParams::Enum eBefore;  // UNDEF: nothing before the data request
        uint8_t u8Mark;
    };
    // The steps build on one another in a single thread: the third posts no start request and
    // still expects the mark, because only the response in the fourth ends it.
    const SStep aSteps[] = {
        {CParams::UNDEF, 0},
        {CParams::SLM_KOLT_REC_WEATHER_START_REQ, 1},
        {CParams::UNDEF, 1},  // still pending
        {CParams::SLM_KOLT_REC_WEATHER_START_RESP, 0},
    };
    for (const SStep& s : aSteps)
    {
        SCOPED_TRACE(CThreadBaseData::getParamName(s.eBefore));
        // Index of the next message at the weather thread, taken before anything is posted. In the
        // second step one message has arrived, so the start request becomes 1 and the data request
        // 2. A start response goes to the MF core and moves nothing here.
        std::size_t nAt = m_Weather.messages().size();
        if (s.eBefore != CParams::UNDEF)
            post(s.eBefore, 0);
        if (s.eBefore == CParams::SLM_KOLT_REC_WEATHER_START_REQ)
            ++nAt;  // the start request goes to the weather thread too
        post(CParams::SLM_KOLT_REC_WEATHER_DATA_REQ, u64Request);
        const std::optional<SRecordedMsg> got = m_Weather.waitFor(nAt);
        ASSERT_TRUE(got.has_value());
        ASSERT_EQ(got->u32Id, CParams::SLM_KOLT_REC_WEATHER_DATA_REQ);
        Bytes expected = request;
        // Only byte 6 may differ. With the mark the result is 04 03 02 01 02 00 01 00, so a change
        // to either id would fail too.
        expected[6] = s.u8Mark;
        Bytes sent(8);
        std::memcpy(sent.data(), &got->u64Value, sent.size());
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(CRemoteCore, AForwardedMessageKeepsItsPayload)
{
    startThread();
    const hheapobj_t hPayload = hheapobj_t::alloc(40);
    ASSERT_NE(hPayload, INVALID_PAYLOAD_HEAPOBJECT);
    auto* p = static_cast<uint8_t*>(hPayload.dataptr());
    // The bytes run from 0xA0 to 0xC7, all different, so a shifted or partly copied payload is
    // noticed.
    for (uint8_t i = 0; i < 40; ++i)
        p[i] = static_cast<uint8_t>(0xA0 + i);
    CStdMsg msg(CParams::KOLT_WEATHER_SENSOR_CONN_STATUS_RESP, WEATHER, hPayload);
    // The posted message owns the buffer, and the test does not free it after a successful send.
    ASSERT_EQ(m_pThread->send(msg), 0);

    const std::optional<SRecordedMsg> got = m_pMfCore->waitFor(1);
    ASSERT_TRUE(got.has_value());
    // The received payload may be longer than the 40 bytes asked for; only those 40 are compared.
    ASSERT_GE(got->payload.size(), 40u);
    for (uint8_t i = 0; i < 40; ++i)
        EXPECT_EQ(got->payload[i], 0xA0 + i);
    // The thread's own buffer is freed after dispatch, the copy by the
    // receiver: TearDown finds the heap empty.
    EXPECT_TRUE(pollUntil([] { return payloadBuffersInUse() == 0; }));
}

TEST_F(CRemoteCore, AnyOtherParameterGoesNowhere)
{
    startThread();
    post(CParams::MEAS_FUNCTION, 1);
    // The error line proves that the message has been dispatched. Without this wait the empty
    // weather receiver below would prove nothing.
    EXPECT_TRUE(pollUntil([&] { return m_Log.count(ERROR, "no handler was registered") == 1; }));
    EXPECT_EQ(m_Weather.messages().size(), 0u);
    // The one message is the start-up announcement.
    EXPECT_EQ(m_pMfCore->messages().size(), 1u);
}

// Runs the real socket thread on socket files, with a recording receiver in place of the remote
// core thread's queue. Tests play the other program with a raw peer.
class CRemCoreLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pCtrl = std::make_unique<CRemCoreSocketCtrl>();
        SKoltTestObjects objects;
        objects.pRemCore = &m_RemCore;
        // Registered before the socket thread starts, because a datagram may arrive at once and is
        // posted to this receiver.
        m_pObjects = std::make_unique<CKoltTestObjectsScope>(objects);
        ASSERT_EQ(m_pCtrl->createThread(), 0);
        m_pCtrl->start();
    }
    void TearDown() override
    {
        // The socket thread stops first, so it cannot post to a receiver that is no longer
        // registered.
        m_pCtrl->terminate();
        m_pObjects.reset();
        m_pCtrl.reset();
        EXPECT_EQ(payloadBuffersInUse(), 0u);
    }
    std::string real(const char* pszPath) const { return RuntimeEnv::path(pszPath); }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CRecordingReceiver m_RemCore{REMOTECORE};
    std::unique_ptr<CRemCoreSocketCtrl> m_pCtrl;
    std::unique_ptr<CKoltTestObjectsScope> m_pObjects;
};

TEST_F(CRemCoreLink, WhatArrivesGoesToTheRemoteCoreQueue)
{
    CRawPeer peer(real(kToMf));
    // Six bytes do not make a message. The socket thread must log them, post nothing and go on to
    // receive the valid datagram that follows.
    ASSERT_TRUE(peer.sendTo(real(kToKolt), Bytes(6, 0)));  // no message
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(ERROR, "Remote Core socket (REMCORSOCK) receive error: ") == 1; }));
    // The last argument is the client id, which must reach the queue as 7.
    ASSERT_TRUE(peer.sendTo(real(kToKolt), datagram(WIRE_CORE_IS_STARTED, le32(0), 7)));
    const std::optional<SRecordedMsg> got = m_RemCore.waitFor(0);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->u32Id, CParams::CORE_IS_STARTED);
    EXPECT_EQ(got->u32Source, static_cast<uint32_t>(REMCORSOCK));
    EXPECT_EQ(got->u32Client, 7u);  // taken over unchanged
    // Exactly one message: the six bytes left nothing in the queue.
    EXPECT_EQ(m_RemCore.messages().size(), 1u);
}

TEST_F(CRemCoreLink, SendsToTheMeasurementProgramsPath)
{
    // The peer has to exist before the send, since a datagram to a path nobody has bound fails.
    CRawPeer peer(real(kToMf));
    CStdMsg msg(CParams::REMOTE_HAS_STARTED, REMOTECORE, 0u);
    ASSERT_EQ(m_pCtrl->sendMsgToApp(msg), 0);
    const std::optional<Bytes> sent = peer.receive();
    ASSERT_TRUE(sent.has_value());
    // A message without a payload is a datagram of 16 bytes, with its id as a little-endian number
    // at offset 8.
    ASSERT_EQ(sent->size(), 16u);
    EXPECT_EQ(readLe32(*sent, 8), WIRE_REMOTE_HAS_STARTED);
}

TEST_F(CRemCoreLink, AnAbsentMeasurementProgramIsNoErrorForASilentMessage)
{
    struct SCase
    {
        bool bSilent;
        std::size_t nInfo;   // the silent failure
        std::size_t nCrit;   // the first loss
        std::size_t nError;  // every loss
    };
    // No peer is bound here, so both sends fail. The silent case runs first and must not use up
    // the CRIT line of the first loss, which the second case still expects beside its ERROR line.
    for (const SCase c : {SCase{true, 1, 0, 0}, SCase{false, 0, 1, 1}})
    {
        SCOPED_TRACE(c.bSilent ? "silent" : "not silent");
        m_Log.clear();
        CStdMsg msg(CParams::REMOTE_HAS_STARTED, REMOTECORE, 0u);
        if (c.bSilent)
            msg.setSilentSendFailure();
        // Silence changes only the logging; the caller still gets a negative result.
        EXPECT_LT(m_pCtrl->sendMsgToApp(msg), 0);
        EXPECT_EQ(m_Log.count(INFO, "Silently failed to send datagram in REMCORSOCK"), c.nInfo);
        EXPECT_EQ(m_Log.count(CRIT, "REMCORSOCK"), c.nCrit);
        EXPECT_EQ(m_Log.count(ERROR, "REMCORSOCK"), c.nError);
    }
}

TEST_F(CRemCoreLink, TheBoundSocketFileIsGivenToTheServiceUser)
{
    struct stat st{};
    ASSERT_EQ(::stat(real(kToKolt).c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Giving a file to another user takes root's rights, so the owner is compared only when the
    // test runs as root. The check that a socket file exists holds for any user.
    if (::geteuid() == 0)
    {
        EXPECT_EQ(st.st_uid, 165536u);
        EXPECT_EQ(st.st_gid, 165536u);
    }
}
}  // namespace
}  // namespace thread_remote_core_test
