// The remote-core link under this test's root, with the remote service's
// core played by a raw datagram peer on the real paths: the start-up
// announcement and its acknowledgement, the hold queue before the remote
// service has started, and the weather transactions matched by their ids.

#include "AsciiRemoteCtrl/KoltCoreSocket.h"
#include "AsciiRemoteCtrl/tests/RemoteWire.h"
#include "Core/tests/CoreTestSupport.h"
#include "testing/PollUntil.h"
#include "threads/ThreadCommItf.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

namespace kolt_core_link_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
using P = CParams;
using S = CKoltWeatherSyncId;
using SSync = CKoltWeatherLoopSyncData::SData;

// The fixture plays both neighbours of the socket: m_Peer stands for the remote side on the real
// path, and m_Core reads what the socket puts into the core's queue. The tests drive the socket
// through send() and the peer's datagrams, then judge it by what the peer receives, by the kept
// core messages and by the log.
class CKoltCoreLinkTest : public CCoreTest
{
protected:
    CKoltCoreLinkTest()
    {
        ThreadCommItf::getThreadCommBaseByXId(MFCORE);
        watchQueue(m_Core);
    }
    // The socket goes before the heap is checked: its open transactions keep
    // the payloads they were given.
    void TearDown() override
    {
        m_pSocket.reset();
        CCoreTest::TearDown();
    }

    void start()
    {
        // The peer has to be bound before the socket's thread runs, because the announcement goes
        // out as soon as it starts and a datagram to a path without a receiver is lost.
        ASSERT_TRUE(m_Peer.isBound());
        m_pSocket = std::make_unique<CKoltCoreSocket>(REMCORSOCK);
        ASSERT_EQ(m_pSocket->createThread(), 0);
        m_pSocket->start();
        // The announcement comes first.
        const std::optional<SRemoteMsg> first = next();
        ASSERT_TRUE(first.has_value());
        // Reading the announcement here takes it off the peer's socket, so the first next() in a
        // test body returns whatever follows it. A failed ASSERT in this helper leaves the helper
        // alone; the calling test goes on.
        ASSERT_EQ(first->eId, P::CORE_IS_STARTED);
    }

    // The next datagram the program sent, decoded.
    std::optional<SRemoteMsg> next(std::chrono::milliseconds timeout = 2s)
    {
        const std::optional<Bytes> d = m_Peer.receive(timeout);
        // Empty on a time-out and also for a datagram that decodeRemote() cannot read.
        return d.has_value() ? decodeRemote(*d) : std::nullopt;
    }
    void toProgram(const Bytes& d) { ASSERT_TRUE(m_Peer.sendTo(m_pSocket->rxPath(), d)); }
    // REMOTE_HAS_STARTED, and the core's acknowledgement once it has arrived.
    void announceRemote(bool bAcknowledge = true)
    {
        toProgram(remoteDatagram(P::REMOTE_HAS_STARTED, uint32_t{0}));
        // Earlier core messages stay in m_aCore, so this waits on the first announcement of a
        // test; in a later call the list is already filled and the wait ends at once.
        ASSERT_TRUE(pollUntil([&] { return !coreMessages().empty(); }));
        if (bAcknowledge)
        {
            // The acknowledgement takes the same send() as the weather messages, but is meant for
            // the socket itself: 0 here means consumed, and no datagram is expected from it.
            CStdMsg ack(P::REMOTE_HAS_STARTED_MFCORE_RESP, MFCORE, 0u);
            EXPECT_EQ(m_pSocket->send(ack), 0);
        }
    }
    // The core queue's messages so far (kept for later calls).
    const std::vector<SSent>& coreMessages()
    {
        // takeAll() empties the reader, so what it gives is moved into m_aCore. Counts taken by
        // the tests are therefore totals since the start of the test, not since the last look.
        for (SSent& s : m_Core.takeAll())
            m_aCore.push_back(std::move(s));
        return m_aCore;
    }
    std::vector<SSent> coreMessagesOf(P::Enum eId)
    {
        std::vector<SSent> out;
        for (const SSent& s : coreMessages())
            if (s.u32Id == eId)
                out.push_back(s);
        return out;
    }
    int sendValue(P::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, REC, u32Value);
        return m_pSocket->send(msg);
    }
    int sendPayload(P::Enum eId, const void* pData, std::size_t size)
    {
        const hheapobj_t h = hheapobj_t::alloc(static_cast<unsigned>(size));
        std::memcpy(h.dataptr(), pData, size);
        CStdMsg msg(eId, REC, h);
        return m_pSocket->send(msg);
    }
    // Weather requests and answers carry the sync record at the front of their payload. It is
    // copied out because the payload is a plain byte buffer with no promise of alignment.
    static SSync syncOf(const SRemoteMsg& m)
    {
        SSync sync{};
        std::memcpy(&sync, m.payload.data(), sizeof(sync));
        return sync;
    }
    // The answer to a request whose payload is the sync record alone.
    void answerLoop(P::Enum eAnswer, const SSync& sync) { toProgram(remoteDatagram(eAnswer, sync)); }
    void answerStatus(P::Enum eAnswer, const SSync& sync, uint32_t u32Status, uint32_t u32Count)
    {
        CWeatherConnectionStatus::SData status{sync, {u32Status, u32Count}};
        toProgram(remoteDatagram(eAnswer, status));
    }

    // The comma expression runs ICommQSCore() first and then yields the name, so the core's queue
    // is asked for before the reader opens it by that name.
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CRawPeer m_Peer{RuntimeEnv::path(SocketPath::FromMfCoreToRemCore)};
    std::unique_ptr<CKoltCoreSocket> m_pSocket;
    std::vector<SSent> m_aCore;
};

TEST_F(CKoltCoreLinkTest, EachRemoteStartIsAcknowledgedByTheCoreWithinASecond)
{
    start();
    EXPECT_TRUE(pollUntil([&] {
        return m_Log.count(INFO, "KOLT core socket startup notification to KOLT core successfully sent") == 1;
    }));
    EXPECT_FALSE(next(300ms).has_value()) << "announced once";

    announceRemote(true);
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(INFO, "startup sync finished successfully") == 1; }));
    EXPECT_EQ(m_Log.count(INFO, "Kolt Core socket got a remote has started notification with 0 enqueued messages"), 1u);
    const std::vector<SSent> core = coreMessagesOf(P::REMOTE_HAS_STARTED);
    ASSERT_EQ(core.size(), 1u);
    EXPECT_EQ(core[0].u32Source, static_cast<uint32_t>(REMCORSOCK));
    EXPECT_TRUE(m_pSocket->hasRemoteStarted());

    // Without the core's answer the socket goes on after a second.
    const auto tp = std::chrono::steady_clock::now();
    // No acknowledgement this time: the socket has to end its wait by itself. The clock was read
    // before the announcement, so the measured time covers the whole wait; 900 ms leaves 100 ms of
    // slack below CORE_ACK_WAIT_MS.
    announceRemote(false);
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(INFO, "forced finish of startup sync") == 1; }, 3s));
    EXPECT_GE(std::chrono::steady_clock::now() - tp, 900ms);
    // The forced finish does not keep the announcement from the core: one message came from each
    // of the two announcements.
    EXPECT_EQ(coreMessagesOf(P::REMOTE_HAS_STARTED).size(), 2u);
}

TEST_F(CKoltCoreLinkTest, WithoutItsPeerTheAnnouncementFailsSilently)
{
    // start() cannot be used here, since it insists on receiving the announcement. The file is
    // removed between construction and thread start, so the path is already gone when the socket
    // first sends.
    m_pSocket = std::make_unique<CKoltCoreSocket>(REMCORSOCK);
    ::unlink(m_pSocket->txPath().c_str());
    ASSERT_EQ(m_pSocket->createThread(), 0);
    m_pSocket->start();
    EXPECT_TRUE(pollUntil([&] { return m_Log.count(INFO, "startup notification to KOLT core silently failed") == 1; }));
    EXPECT_EQ(m_Log.count(CRIT, ""), 0u);
}

TEST_F(CKoltCoreLinkTest, WeatherMessagesOfARecordingWaitForTheRemoteServiceInOrder)
{
    start();
    CRecordingWeatherStartData::SData startData{};
    startData.LogInterval = 3;
    startData.Pin2 = 1;
    ASSERT_EQ(sendPayload(P::SLM_RECORDING_WEATHER_START, &startData, sizeof(startData)), 0);
    // One start and 127 splits make exactly HOLD_QUEUE_MAX messages. The start has to come first:
    // without it the queue is closed and the splits would be dropped instead of held.
    for (int i = 0; i < 127; ++i)
        ASSERT_EQ(sendValue(P::SLM_RECORDING_WEATHER_SPLIT, 0), 0) << i;
    EXPECT_EQ(m_pSocket->heldMessages(), 128u);
    // The 129th finds the queue full.
    EXPECT_EQ(sendValue(P::SLM_RECORDING_WEATHER_SPLIT, 0), -1);
    EXPECT_EQ(m_Log.count(ERROR, "Too many messages to KOLT CORE pushed"), 1u);
    // The refused message leaves no transaction behind; the count stays at the 128 held ones.
    EXPECT_EQ(m_pSocket->filter().transactionsInUse(), 128u);
    EXPECT_FALSE(next(200ms).has_value()) << "held until the remote service has started";

    // The remote service reads as its socket thread does, while the burst
    // comes.
    std::vector<SRemoteMsg> received;
    // The peer must read while the burst is sent, or the datagram queue between the two would fill
    // up. The thread ends after 128 messages or 3 s of silence, and the vector is looked at after
    // join(), so it needs no lock.
    std::thread reader([&] {
        while (received.size() < 128)
        {
            const std::optional<SRemoteMsg> m = next(3s);
            if (!m.has_value())
                break;
            received.push_back(*m);
        }
    });
    announceRemote(true);
    reader.join();
    ASSERT_EQ(received.size(), 128u);
    EXPECT_EQ(received[0].eId, P::SLM_KOLT_REC_WEATHER_START_REQ);
    EXPECT_EQ(syncOf(received[0]).TransactionId, 1u);
    EXPECT_EQ(syncOf(received[0]).SyncId, S::RECORDING_START);
    EXPECT_EQ(received[0].word(2), startData.LogInterval);
    EXPECT_EQ(received[0].word(3), 1u);  // scan attributes: pin 2 used
    // Ids are given out in sending order from 1, so the message with id u sits at index u - 1: the
    // first split is received[1] with id 2, the last is received[127] with id 128.
    for (uint32_t u = 2; u <= 128; ++u)
    {
        const SRemoteMsg& m = received[u - 1];
        EXPECT_EQ(m.eId, P::SLM_KOLT_REC_WEATHER_LOOP_CMD);
        EXPECT_EQ(syncOf(m).TransactionId, u);
        EXPECT_EQ(syncOf(m).SyncId, S::RECORDING_SPLIT);
    }
    EXPECT_EQ(m_Log.count(ERROR, "Send to Kolt Core socket failed"), 0u);
    EXPECT_EQ(m_pSocket->heldMessages(), 0u);
    EXPECT_EQ(m_Log.count(INFO, "with 128 enqueued messages"), 1u);
}

TEST_F(CKoltCoreLinkTest, ClosingTheWeatherFileReleasesWhatWasHeld)
{
    start();
    CRecordingWeatherStartData::SData startData{};
    ASSERT_EQ(sendPayload(P::SLM_RECORDING_WEATHER_START, &startData, sizeof(startData)), 0);
    ASSERT_EQ(sendValue(P::SLM_RECORDING_WEATHER_SPLIT, 0), 0);
    ASSERT_EQ(m_pSocket->heldMessages(), 2u);
    // The close message is not sent either, hence -1, yet it does its work: both held messages go
    // and their transactions are released with them.
    EXPECT_EQ(sendValue(P::RECORDING_WEATHER_CLOSE_FILE, 0), -1);
    EXPECT_EQ(m_pSocket->heldMessages(), 0u);
    EXPECT_EQ(m_pSocket->filter().transactionsInUse(), 0u);
    EXPECT_EQ(m_Log.count(INFO, "now clearing all enqueued messages"), 1u);

    // Weather data without a start: dropped without a word, released.
    m_Log.clear();
    CRecordingWeatherData::SData data{};
    EXPECT_EQ(sendPayload(P::SLM_RECORDING_WEATHER_DATA, &data, sizeof(data)), -1);
    EXPECT_EQ(m_pSocket->filter().transactionsInUse(), 0u);
    EXPECT_EQ(m_Log.count(INFO, "KOLT CORE"), 0u);
    EXPECT_EQ(m_Log.count(ERROR, ""), 0u);

    // The announcement now finds an empty queue, so nothing of the closed recording may reach the
    // peer.
    announceRemote(true);
    EXPECT_FALSE(next(300ms).has_value());
}

TEST_F(CKoltCoreLinkTest, MessagesSentDuringTheFirstAnnouncementAreNeitherLostNorSentTwice)
{
    start();
    CRecordingWeatherStartData::SData startData{};
    ASSERT_EQ(sendPayload(P::SLM_RECORDING_WEATHER_START, &startData, sizeof(startData)), 0);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(sendValue(P::SLM_RECORDING_WEATHER_SPLIT, 0), 0);
    // A recording thread goes on sending while the announcement arrives; the
    // remote service reads all the while.
    std::atomic<bool> bStop{false};
    // Starts at 21 for the one start and 20 splits already held. The sender stops at 120, below
    // the 128 places of the hold queue and of the open transactions, so no message is refused for
    // room and none is evicted.
    std::atomic<int> nSent{21};
    std::set<uint32_t> ids;
    std::atomic<bool> bTwice{false};
    std::atomic<int> nRead{0};
    std::thread reader([&] {
        // Goes on until the sender has been told to stop and as many different ids as messages
        // sent have arrived; a second of silence also ends it, so a lost message shows as a wrong
        // count below and not as a hang.
        while (!bStop || ids.size() < static_cast<std::size_t>(nSent.load()))
        {
            const std::optional<SRemoteMsg> m = next(1s);
            if (!m.has_value())
                break;
            // insert() reports false for an id already in the set, which is how a message sent
            // both from the queue and directly would show.
            bTwice = bTwice || !ids.insert(syncOf(*m).TransactionId).second;
            ++nRead;
        }
    });
    std::thread sender([&] {
        while (!bStop && nSent < 120)
        {
            // Once the remote service reads, a few ahead of it at most: what
            // is checked is the announcement's hand-over, not a socket that a
            // slow reader lets fill up. Until then the link holds them.
            if (nRead > 0 && nSent - nRead > 4)
            {
                std::this_thread::sleep_for(100us);
                continue;
            }
            if (sendValue(P::SLM_RECORDING_WEATHER_SPLIT, 0) == 0)
                ++nSent;
            std::this_thread::sleep_for(200us);
        }
    });
    announceRemote(true);
    std::this_thread::sleep_for(50ms);
    // Both threads are joined before ids is read: the set has no lock of its own and belongs to
    // the reader until then.
    bStop = true;
    sender.join();
    reader.join();

    EXPECT_FALSE(bTwice) << "a transaction sent twice";
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(nSent.load()));
    // With the count checked above, this shows there is no gap: if 80 messages were sent, 80
    // different ids starting at 1 with 80 as the largest can only be 1 to 80.
    EXPECT_EQ(*ids.rbegin(), static_cast<uint32_t>(nSent.load()));
    EXPECT_EQ(m_Log.count(ERROR, "Send to Kolt Core socket failed"), 0u);
}

TEST_F(CKoltCoreLinkTest, AnswersAreMatchedToTheirTransactions)
{
    start();
    announceRemote(true);
    // Waits for the end of the start-up sync, so that the messages below are sent directly and do
    // not pass through the hold queue.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(INFO, "startup sync finished successfully") == 1; }));

    // A weather start: its answer brings back the very record, then one
    // status request.
    CRecordingWeatherStartData::SData startData{};
    // A byte pattern that differs from place to place, so a shifted or partly copied record fails
    // the comparison: byte 1 holds 7, and a byte 40 would hold 280 - 256 = 24.
    for (std::size_t u = 0; u < sizeof(startData.SlmSetup); ++u)
        reinterpret_cast<uint8_t*>(&startData.SlmSetup)[u] = static_cast<uint8_t>(u * 7);
    startData.LogInterval = 2;
    ASSERT_EQ(sendPayload(P::SLM_RECORDING_WEATHER_START, &startData, sizeof(startData)), 0);
    const std::optional<SRemoteMsg> request = next();
    ASSERT_TRUE(request.has_value());
    // The answer carries the sync record alone. The record the core gets back must therefore come
    // from what the socket kept for this transaction.
    answerLoop(P::SLM_KOLT_REC_WEATHER_START_RESP, syncOf(*request));
    ASSERT_TRUE(pollUntil([&] { return !coreMessagesOf(P::SLM_RECORDING_WEATHER_START).empty(); }));
    const SSent started = coreMessagesOf(P::SLM_RECORDING_WEATHER_START)[0];
    EXPECT_EQ(started.u32Source, static_cast<uint32_t>(REMCORSOCK));
    ASSERT_GE(started.au8Payload.size(), sizeof(startData));
    EXPECT_EQ(std::memcmp(started.au8Payload.data(), &startData, sizeof(startData)), 0);
    const std::optional<SRemoteMsg> status = next();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->eId, P::KOLT_WEATHER_SENSOR_CONN_STATUS_REQ);
    EXPECT_FALSE(next(200ms).has_value()) << "exactly one status request";

    // The same status twice: one change in the log, two station counts.
    answerStatus(P::KOLT_WEATHER_SENSOR_CONN_STATUS_RESP, syncOf(*status), CWeatherSensorConnectionStatus::CONNECTED,
                 2);
    // This message from the core makes the socket ask for the status again, which gives the
    // second, equal answer its own open transaction.
    CStdMsg again(P::WEATHER_SENSOR_CONNECTION_STATUS, MFCORE, 0u);
    ASSERT_EQ(m_pSocket->send(again), 0);
    const std::optional<SRemoteMsg> status2 = next();
    ASSERT_TRUE(status2.has_value());
    answerStatus(P::KOLT_WEATHER_SENSOR_CONN_STATUS_RESP, syncOf(*status2), CWeatherSensorConnectionStatus::CONNECTED,
                 2);
    ASSERT_TRUE(pollUntil([&] { return coreMessagesOf(P::SOH_WEATHER_STATION_COUNT).size() == 2; }));
    for (const SSent& s : coreMessagesOf(P::SOH_WEATHER_STATION_COUNT))
        EXPECT_EQ(s.low(), 2u);
    ASSERT_EQ(coreMessagesOf(P::WEATHER_SENSOR_CONNECTION_STATUS).size(), 2u);
    EXPECT_EQ(coreMessagesOf(P::WEATHER_SENSOR_CONNECTION_STATUS)[0].low(),
              static_cast<uint32_t>(CWeatherSensorConnectionStatus::CONNECTED));
    // The core is told of both answers, but the log line stands for a change, and the second
    // answer changed nothing.
    EXPECT_EQ(m_Log.count(INFO, "Weather sensor connection status changed to Connected (sensors: 2)"), 1u);

    // A close-file answer gives the core nothing and ends its transaction.
    ASSERT_EQ(sendValue(P::RECORDING_WEATHER_CLOSE_FILE, 0), 0);
    const std::optional<SRemoteMsg> close = next();
    ASSERT_TRUE(close.has_value());
    EXPECT_EQ(syncOf(*close).SyncId, S::RECORDING_CLOSE_FILE);
    const std::size_t nCore = coreMessages().size();
    answerLoop(P::SLM_KOLT_REC_WEATHER_LOOP_RESP, syncOf(*close));
    // The end of the transaction shows that the answer has been handled; the 100 ms after it give
    // a message to the core time to appear before the count is compared.
    ASSERT_TRUE(pollUntil([&] { return m_pSocket->filter().transactionsInUse() == 0; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(coreMessages().size(), nCore);
}

TEST_F(CKoltCoreLinkTest, TheOldestOf128OpenTransactionsMakesRoomAndItsLateAnswerIsDropped)
{
    start();
    announceRemote(true);
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(INFO, "startup sync finished successfully") == 1; }));
    std::vector<SSync> syncs;
    // Each message is read before the next is sent, so the socket's queue stays short and the
    // limit reached is that of the open transactions. The 129th takes id 129 and pushes out id 1,
    // which leaves 128.
    for (int i = 0; i < 129; ++i)
    {
        ASSERT_EQ(sendValue(P::SLM_RECORDING_WEATHER_SPLIT, 0), 0);
        const std::optional<SRemoteMsg> m = next();
        ASSERT_TRUE(m.has_value()) << i;
        syncs.push_back(syncOf(*m));
    }
    EXPECT_EQ(syncs.front().TransactionId, 1u);
    EXPECT_EQ(syncs.back().TransactionId, 129u);
    EXPECT_EQ(m_pSocket->filter().transactionsInUse(), 128u);

    // The first was evicted: its answer finds nothing; the second's still has
    // its transaction.
    answerLoop(P::SLM_KOLT_REC_WEATHER_LOOP_RESP, syncs[0]);
    answerLoop(P::SLM_KOLT_REC_WEATHER_LOOP_RESP, syncs[1]);
    ASSERT_TRUE(pollUntil([&] { return !coreMessagesOf(P::SLM_RECORDING_WEATHER_SPLIT).empty(); }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(coreMessagesOf(P::SLM_RECORDING_WEATHER_SPLIT).size(), 1u);
    // 128 - 1: the answer to the second message ended its transaction, while the late answer to
    // the evicted first one took nothing away.
    EXPECT_EQ(m_pSocket->filter().transactionsInUse(), 127u);
    // An answer whose sync id does not fit its transaction ends it too, and
    // gives the core nothing.
    SSync wrong = syncs[2];
    // The transaction was opened with RECORDING_SPLIT. The answer finds it by its id, so the count
    // drops from 127 to 126, but the differing sync id keeps the split from the core.
    wrong.SyncId = S::RECORDING_RESUME;
    answerLoop(P::SLM_KOLT_REC_WEATHER_LOOP_RESP, wrong);
    ASSERT_TRUE(pollUntil([&] { return m_pSocket->filter().transactionsInUse() == 126u; }));
    EXPECT_EQ(coreMessagesOf(P::SLM_RECORDING_WEATHER_SPLIT).size(), 1u);
}
}  // namespace
}  // namespace kolt_core_link_test
