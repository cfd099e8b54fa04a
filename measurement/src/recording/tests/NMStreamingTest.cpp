// Streaming of the noise-monitoring stream files: live and stored, the
// window of unacknowledged messages, the search of the noise-monitoring
// tree, the report channel's virtual live stream, the error records, and
// the socket pair to the remote service.

#include "RemoteStreamController/RemoteStreamController.h"
#include "recording/NMStreamingRecordingFile.h"
#include "recording/RecordingStreamServices.h"
#include "recording/tests/NMStreamTestSupport.h"
#include "threads/MsgPayloadHeap.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace zeltest
{
namespace nm_streaming_test
{
namespace
{
namespace fs = std::filesystem;
using T = CSlmLevelType;
using DS = CDataStreamSignal;
using C = CStreamingContentId;

// The level follows the time, so a streamed value can be traced to its block: 1801000 ms leaves
// 1000 after the remainder and gives 41.0. The pattern repeats every 100 s and keeps the level
// below 140. The other levels stay 0.
CRecordingSlmWbData::SData levelRow(uint32_t u32ElapsedMs)
{
    CRecordingSlmWbData::SData d{};
    d.ElapsedMs = u32ElapsedMs;
    d.Levels[0] = 40.0f + static_cast<float>(u32ElapsedMs % 100000) / 1000.0f;
    return d;
}

// A STREAMING_QUERY_DATA as the remote service sends it.
CStdMsg query(CStreamingChannelId::Enum eChannel, bool bText, long long ts, std::vector<uint32_t> signals,
              int32_t i32Limit = -1, uint32_t u32Ccid = 7)
{
    // The payload lives on the message heap and travels with the message. Whoever uses the query
    // has to release it; in the fixture, handle() does so.
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CDataStreamingQueryData::SData));
    auto* p = static_cast<CDataStreamingQueryData::SData*>(h.dataptr());
    // The payload has to be zeroed before use, because NumOfSignals serves as the write position
    // in the loop below.
    std::memset(p, 0, sizeof(*p));
    p->Header.ConnectionId = u32Ccid;
    p->Header.ChannelId = eChannel;
    p->Header.PackagingMode = bText ? CStreamPackagingMode::ASCII_TEXT : CStreamPackagingMode::BINARY;
    // A negative time asks for a live stream, which carries start time 0. A time of 0 or later
    // asks for stored data from that moment.
    p->Header.StreamMode = ts < 0 ? 1 : 0;
    // The default limit -1 becomes 0xFFFFFFFF here, and with it the tests stream far more than a
    // thousand blocks without being cut off.
    p->Header.MaxDataBlocks = static_cast<uint32_t>(i32Limit);
    p->Header.StartTime = ts < 0 ? 0 : ts;
    for (uint32_t u : signals)
        p->SignalSelect.Signals[p->SignalSelect.NumOfSignals++] = {u, 0};
    return CStdMsg(CParams::STREAMING_QUERY_DATA, REMSTREAM, h);
}

// Channel and block id are two 32-bit numbers that fit into the message's 64-bit value, so an
// acknowledgement needs no heap payload.
CStdMsg ack(CStreamingChannelId::Enum eChannel, uint32_t u32Id)
{
    const CStreamingAcknowledge::SData a{static_cast<uint32_t>(eChannel), u32Id};
    CStdMsg msg(CParams::STREAMING_DATA_ACK, REMSTREAM);
    msg.setValue64ByRef(&a);
    return msg;
}

// Reads the leading time of a text record, since stoll stops at the first semicolon:
// "1717416003000;55.0" gives 1717416003000. It is of use for text streams only, as a binary record
// starts with raw bytes.
long long timeOf(const CStreamCapture::SMessage& m)
{
    return std::stoll(m.text());
}

// Sets up the two stream files, the services that route requests to them and a capture of what is
// sent out. m_Services refers to both files and has to be declared after them. Its callbacks read
// the fixture's fields at the time of the call, so a test can change the recording state between
// requests.
class CNMStreamingTest : public testing::Test
{
protected:
    CNMStreamingTest() : m_Services(m_Log, m_Report)
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        m_Services.setupRootPath(std::string(kStreamMount) + CRecordingPath::getRootFolder());
        m_Services.setRecordingState({[this] { return m_bMeasurement; },
                                      [this]() -> const CRecordingSlmSetup::SData* { return m_pReportSetup; }});
        // No test here moves this clock, so cached rows do not go out by age, and how much is on
        // disk depends on the number of bytes written.
        m_Log.setMonotonicClock([this] { return m_u64Now; });
    }
    ~CNMStreamingTest() override
    {
        // Closing here, before any member is destroyed, means that the services, the capture and
        // the callbacks still exist if closing a file ends a stream.
        m_Log.closeFile();
        m_Report.closeFile();
    }

    // Calls the services the way requests reach them, by method name, and expects the name to be
    // known. Any parameter other than query, acknowledge and stop is taken as a closed channel.
    void handle(CStdMsg msg)
    {
        unsigned result = 0;
        const CParams::Enum e = msg.getParam();
        const char* pszName = e == CParams::STREAMING_QUERY_DATA      ? "onStreamingQueryData"
                              : e == CParams::STREAMING_DATA_ACK      ? "onStreamingDataAcknowledge"
                              : e == CParams::STREAMING_STOP_CHANNEL  ? "onStreamingChannelStop"
                                                                      : "onStreamingChannelClosed";
        EXPECT_TRUE(m_Services.handle(pszName, msg, result));
        // The payload is released here after the services have returned, so a test must not use
        // the message it passed in again.
        msg.freePayload();
    }

    // A log of n blocks 1 s apart from the setup's start.
    void recordLog(CRecordingSlmSetup::SData& setup, unsigned n, unsigned from = 1)
    {
        // Opens the log on first use. Later calls add to the same file, and the caller continues
        // the seconds through from: n = 20 and from = 4 writes the blocks at 4 to 23 s.
        if (!m_Log.isOpen())
        {
            ASSERT_TRUE(m_Log.openFile(setup, true, CFileCtrlBase::FLAG_NO_PUSH));
        }
        for (unsigned i = from; i < from + n; ++i)
            ASSERT_TRUE(m_Log.writeDatarow(setup.NumOfSignals, levelRow(1000 * i), setup));
    }

    // Acknowledges every data message as it comes, until nothing new comes.
    void acknowledgeAll(CStreamingChannelId::Enum eChannel)
    {
        // Handling an acknowledgement can send more messages, so the list grows during the loop
        // and its size is read anew each time. The scan starts at the front on each call and may
        // acknowledge an id twice, which frees nothing the second time.
        for (std::size_t done = 0; done < m_Capture.messages().size(); ++done)
        {
            // Copied, because new messages can move the list's storage while this one is in use.
            const CStreamCapture::SMessage m = m_Capture.messages()[done];
            if (m.eParam == CParams::STREAMING_DATA && m.data.BlockId != 0)
                handle(ack(eChannel, m.data.BlockId));
        }
    }

    CTempRoot m_Root;
    CLogCapture m_LogLines;
    CStreamCapture m_Capture;
    CNMStreamingSlmLogFile m_Log;
    CNMStreamingSlmReportFile m_Report;
    CRecordingStreamServices m_Services;
    uint64_t m_u64Now = 100;
    bool m_bMeasurement = false;
    // Points to a setup that the test owns, which must live as long as requests may read it.
    const CRecordingSlmSetup::SData* m_pReportSetup = nullptr;
};

// The manager hands out ids for messages that wait for an acknowledgement. A window of 40 is cut
// to 32, and the low mark to one less than the window.
TEST(CStreamDataBlockMgrTest, IdsCountUpSkipZeroAndFreeOnce)
{
    CStreamDataBlockMgr mgr(40, 40);
    EXPECT_EQ(mgr.max(), 32u);
    EXPECT_EQ(mgr.lowMark(), 31u);
    CStreamDataBlockMgr window(3, 1);
    EXPECT_EQ(window.getNewDataBlockId(), 1u);
    EXPECT_EQ(window.getNewDataBlockId(), 2u);
    EXPECT_EQ(window.getNewDataBlockId(), 3u);
    EXPECT_EQ(window.getNewDataBlockId(), 0u) << "the window is full";
    // Removing returns true when the ids still open are down to the low mark, which tells the
    // sender to go on. Here 2 remain with a mark of 1, hence false; after id 3 is removed 1
    // remains, hence true.
    EXPECT_FALSE(window.removeDataBlockId(2));
    EXPECT_FALSE(window.removeDataBlockId(2)) << "twice frees nothing";
    EXPECT_EQ(window.inUse(), 2u);
    EXPECT_TRUE(window.removeDataBlockId(3));
    EXPECT_EQ(window.inUse(), 1u);

    CStreamDataBlockMgr wrap(2, 1);
    // Puts the counter just before its overflow. The next id is the largest 32-bit number, and the
    // one after it skips 0, because 0 is the answer for a full window.
    wrap.setLastBlockId(0xFFFFFFFEu);
    EXPECT_EQ(wrap.getNewDataBlockId(), 0xFFFFFFFFu);
    EXPECT_EQ(wrap.getNewDataBlockId(), 1u) << "0 is never an id";
    EXPECT_FALSE(wrap.removeDataBlockId(0)) << "0 frees nothing";
    EXPECT_TRUE(wrap.removeDataBlockId(0xFFFFFFFFu));
    EXPECT_TRUE(wrap.removeDataBlockId(1));
    EXPECT_EQ(wrap.inUse(), 0u);
}

// Nothing is acknowledged in the first part, so the window of 12 fills up. The begin header uses
// id 1 and the blocks at 4 to 14 s use ids 2 to 12. The block at 15 s finds no free id, which ends
// the stream, while recording goes on.
TEST_F(CNMStreamingTest, ALiveQueryStreamsEachNewBlockUntilTwelveAreOpen)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ, T::LAFMAX});
    recordLog(*pSetup, 3);
    handle(query(CStreamingChannelId::SPLLOG, true, -1, {DS::LAEQ}));
    auto begin = m_Capture.of(C::BEGIN_OF_STREAM);
    ASSERT_EQ(begin.size(), 1u);
    EXPECT_EQ(begin[0].data.ConnectionId, 7u);
    EXPECT_EQ(begin[0].data.BlockId, 1u);
    // The begin header carries the time of the last block already written, 3 s after the start,
    // then the interval of 1000 ms, the number of values and the names.
    EXPECT_EQ(begin[0].text(), std::to_string(kJune3rd2024Noon + 3000) + ";1000;1;LAEQ");
    EXPECT_TRUE(m_Capture.of(C::DATA).empty()) << "a live stream starts with the next block";

    recordLog(*pSetup, 20, 4);
    const auto data = m_Capture.of(C::DATA);
    ASSERT_EQ(data.size(), 11u) << "the begin header and 11 blocks fill the window of 12";
    for (unsigned i = 0; i < data.size(); ++i)
    {
        EXPECT_EQ(data[i].data.BlockId, i + 2);
        EXPECT_EQ(timeOf(data[i]), kJune3rd2024Noon + 1000 * (4 + i));
    }
    EXPECT_EQ(m_Capture.closes(), 1u);
    EXPECT_EQ(m_LogLines.count(ERROR, "Life data streaming (Log): Internal buffer limit exceeded - streaming stopped!"),
              1u);
    EXPECT_FALSE(m_Log.isChannelActive());

    // Acknowledged, a live stream goes on as long as blocks come.
    m_Capture.take();
    handle(query(CStreamingChannelId::SPLLOG, false, -1, {DS::LAEQ, DS::LAFMAX}));
    // 40 blocks are more than three windows, so the stream survives only because ids are freed in
    // between. Emptying the capture each time leaves just the new messages for acknowledgeAll.
    for (unsigned i = 0; i < 40; ++i)
    {
        recordLog(*pSetup, 1, 30 + i);
        acknowledgeAll(CStreamingChannelId::SPLLOG);
        m_Capture.messages().erase(m_Capture.messages().begin(), m_Capture.messages().end());
    }
    EXPECT_TRUE(m_Log.isChannelActive());
    EXPECT_TRUE(m_Log.isLiveStreaming());
}

// A stored stream runs with a smaller window than a live one, 8 messages instead of 12, and reads
// on when the open ones are down to 4. It passes from the file to the cache and then to new
// blocks, and the check at the end proves that no second is lost or sent twice.
TEST_F(CNMStreamingTest, AStoredTimeStreamsTheFileTheCacheAndThenLive)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ});
    // A block with one level takes 22 bytes, so 3600 blocks make 79200 bytes. Four pieces of 16384
    // are on disk and 13664 bytes remain in the cache, which is why a stream from the middle has
    // to read both.
    recordLog(*pSetup, 3600);
    ASSERT_GT(m_Log.cacheFill(), 0u) << "some blocks are still in the cache";
    const long long ts = kJune3rd2024Noon + 1800 * 1000;
    handle(query(CStreamingChannelId::SPLLOG, true, ts, {DS::LAEQ}));
    ASSERT_EQ(m_Capture.of(C::BEGIN_OF_STREAM).size(), 1u);
    EXPECT_EQ(m_Capture.of(C::DATA).size(), 7u) << "the begin header and 7 blocks: 8 unacknowledged";

    // Acknowledgements read on once no more than 4 remain open.
    for (uint32_t id = 1; id <= 3; ++id)
        handle(ack(CStreamingChannelId::SPLLOG, id));
    EXPECT_EQ(m_Capture.of(C::DATA).size(), 7u);
    handle(ack(CStreamingChannelId::SPLLOG, 4));
    EXPECT_EQ(m_Capture.of(C::DATA).size(), 11u);

    acknowledgeAll(CStreamingChannelId::SPLLOG);
    EXPECT_TRUE(m_Log.isLiveStreaming()) << "the stream went live at the file's end";
    recordLog(*pSetup, 5, 3601);
    acknowledgeAll(CStreamingChannelId::SPLLOG);
    const auto data = m_Capture.of(C::DATA);
    ASSERT_EQ(data.size(), 1800u + 5u);
    // The first block sent is the one at 1801 s: a block stamped exactly with the requested time
    // is not part of the stream. The 1800 stored blocks up to 3600 s are followed by the 5 live
    // ones.
    for (unsigned i = 0; i < data.size(); ++i)
        ASSERT_EQ(timeOf(data[i]), kJune3rd2024Noon + 1000LL * (1801 + i)) << i;
    // The stored value of the block at 1801 s: 40 + 1.0.
    EXPECT_EQ(data[0].text(), std::to_string(kJune3rd2024Noon + 1801000) + ";41.0");
    EXPECT_EQ(m_Capture.closes(), 0u);
}

// The limit counts data blocks and not the begin header, so 5 blocks follow the header before the
// channel closes.
TEST_F(CNMStreamingTest, ALimitEndsTheStreamAfterItsLastMessage)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ});
    recordLog(*pSetup, 100);
    handle(query(CStreamingChannelId::SPLLOG, true, kJune3rd2024Noon, {DS::LAEQ}, 5));
    acknowledgeAll(CStreamingChannelId::SPLLOG);
    EXPECT_EQ(m_Capture.of(C::DATA).size(), 5u);
    ASSERT_EQ(m_Capture.closes(), 1u);
    EXPECT_EQ(m_Capture.messages().back().eParam, CParams::STREAMING_CLOSE_CHANNEL);
    // The close message holds its struct in the 64-bit value, as an acknowledgement does. Copying
    // the bytes reads it without casting the pointer.
    const CStreamingCloseChannelData::SData close = [&] {
        CStreamingCloseChannelData::SData c{};
        std::memcpy(&c, &m_Capture.messages().back().u64Value, sizeof(c));
        return c;
    }();
    EXPECT_EQ(close.ChannelId, 0u);
    EXPECT_EQ(close.ConnectionId, 7u);
}

TEST_F(CNMStreamingTest, TheSearchFindsTheNextMonthAndAnswersWhatItCannotFind)
{
    // A closed file in July; nothing in June.
    const int64_t i64July = 1719835200000LL;  // 2024-07-01 12:00 UTC
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ}, i64July);
    // An empty recording folder in June makes the search pass through a month that exists but has
    // no file, instead of merely skipping a missing one.
    fs::create_directories(m_Root / (std::string(kStreamMount) + CRecordingPath::getRootFolder() +
                                     "/NoiseMonitoring/2024/06/2024-06-10_SLM_0001"));
    recordLog(*pSetup, 30);
    m_Log.closeFile();

    handle(query(CStreamingChannelId::SPLLOG, true, kJune3rd2024Noon, {DS::LAEQ}));
    acknowledgeAll(CStreamingChannelId::SPLLOG);
    const auto data = m_Capture.of(C::DATA);
    ASSERT_EQ(data.size(), 30u);
    EXPECT_EQ(timeOf(data[0]), i64July + 1000);
    EXPECT_EQ(m_Capture.closes(), 1u) << "a closed file ends the stream";

    struct SCase
    {
        const char* pszName;
        long long ts;
        const char* pszError;
    };
    // The last block lies at 30 s, so a start at 31 s finds nothing and gives error 1. A live
    // request without an open recording gives error 2. Both answers are followed by a close.
    const SCase cases[] = {
        {"after the last block", i64July + 31000, "10000;NO DATA FOUND ERROR 1"},
        {"live without a recording", -1, "10000;NO DATA FOUND ERROR 2"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        m_Capture.take();
        handle(query(CStreamingChannelId::SPLLOG, true, c.ts, {DS::LAEQ}));
        const auto errors = m_Capture.of(C::ERROR);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text(), c.pszError);
        // Error records carry id 0: they take no place in the window and wait for no
        // acknowledgement.
        EXPECT_EQ(errors[0].data.BlockId, 0u);
        EXPECT_EQ(m_Capture.closes(), 1u);
    }
}

TEST_F(CNMStreamingTest, ABrokenFileStreamsItsWholeBlocksThenAReadError)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ, T::LCEQ});
    recordLog(*pSetup, 12);
    m_Log.closeFile();
    const fs::path path = m_Root / m_Log.finalPathname();
    // Two levels make a block of 20 + 2 * 2 = 24 bytes. The file is cut after ten and a half
    // blocks, while its header still speaks of 12.
    const unsigned bs = 24;
    fs::resize_file(path, 4096 + 10 * bs + bs / 2);

    handle(query(CStreamingChannelId::SPLLOG, true, kJune3rd2024Noon, {DS::LAEQ}));
    acknowledgeAll(CStreamingChannelId::SPLLOG);
    EXPECT_EQ(m_LogLines.count(ERROR, "Spllog streaming: checking broken recording: data blocks: 12, complete 10 "
                                      "blocks: limiting to complete blocks"),
              1u);
    // The 10 whole blocks are sent first. The read of block index 10 then gets 12 of 24 bytes and
    // ends the stream with an error.
    EXPECT_EQ(m_Capture.of(C::DATA).size(), 10u);
    const auto errors = m_Capture.of(C::ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text(), "10010;FILE ERROR 0");
    EXPECT_EQ(m_LogLines.count(ERROR, "History Streaming File (Log) Read Error: attempt to read 24 bytes - read 12, "
                                      "block index: 10, total: 12"),
              1u);
    EXPECT_EQ(m_Capture.closes(), 1u);
}

// Report blocks come rarely, so a live request may arrive before the report file exists. During a
// measurement it is answered from the report setup alone and stays pending; opening the file turns
// it into a real live stream, without a second request.
TEST_F(CNMStreamingTest, TheReportChannelStreamsVirtuallyUntilItsFileOpens)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ});
    m_bMeasurement = true;
    m_pReportSetup = pSetup.get();
    handle(query(CStreamingChannelId::SPLREP, true, -1, {DS::LAEQ}));
    auto begin = m_Capture.of(C::BEGIN_OF_STREAM);
    ASSERT_EQ(begin.size(), 1u);
    // With no block to refer to, the header shows the start time of the setup and an interval of
    // 0.
    EXPECT_EQ(begin[0].text(), std::to_string(kJune3rd2024Noon) + ";0;1;LAEQ");
    EXPECT_TRUE(m_Report.isVirtualStreamPending());

    ASSERT_TRUE(m_Report.openReportFile(*pSetup, CFileCtrlBase::FLAG_NO_PUSH));
    EXPECT_FALSE(m_Report.isVirtualStreamPending());
    EXPECT_TRUE(m_Report.isLiveStreaming());
    auto pResult = std::make_unique<CSlmResult::SData>();
    pResult->Setup = *pSetup;
    pResult->Setup.GeneralSetup.StartTime = kJune3rd2024Noon + 60000;
    pResult->WbData.ElapsedMs = 60000;
    pResult->WbData.Levels[T::LAEQ] = 63.2f;
    ASSERT_TRUE(m_Report.writeDatarow(*pResult));
    const auto data = m_Capture.of(C::DATA);
    ASSERT_EQ(data.size(), 1u);
    // A report record has the duration between time and values, which a log record does not. Its
    // time is the start of the period, not the end.
    EXPECT_EQ(data[0].text(), std::to_string(kJune3rd2024Noon + 60000) + ";60000;63.2");

    // A report file that cannot be opened ends the virtual stream.
    m_Report.closeFile();
    m_Capture.take();
    handle(query(CStreamingChannelId::SPLREP, false, -1, {DS::LAEQ}));
    ASSERT_TRUE(m_Report.isVirtualStreamPending());
    // A copy is changed, because m_pReportSetup still points to the good setup. The empty drive
    // path makes opening the file fail.
    auto pBad = std::make_unique<CRecordingSlmSetup::SData>(*pSetup);
    setText(pBad->PathSetup.DrivePath, "");
    EXPECT_FALSE(m_Report.openReportFile(*pBad, CFileCtrlBase::FLAG_NO_PUSH));
    const auto errors = m_Capture.of(C::ERROR);
    ASSERT_EQ(errors.size(), 1u);
    const std::string strError = errors[0].bytes();
    uint32_t u32Code = 0;
    // This stream is binary, so the error starts with a 4-byte code and the text follows directly.
    std::memcpy(&u32Code, strError.data(), 4);
    EXPECT_EQ(u32Code, 10019u);
    EXPECT_STREQ(strError.c_str() + 4, "Stream closed due to log file error.");
    EXPECT_EQ(m_Capture.closes(), 1u);

    // Without a measurement, no virtual stream.
    m_bMeasurement = false;
    m_Capture.take();
    handle(query(CStreamingChannelId::SPLREP, true, -1, {DS::LAEQ}));
    ASSERT_EQ(m_Capture.of(C::ERROR).size(), 1u);
    EXPECT_EQ(m_Capture.of(C::ERROR)[0].text(), "10000;NO DATA FOUND ERROR 2");
}

TEST_F(CNMStreamingTest, StopAndCloseEndAStreamAndAreLogged)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ});
    recordLog(*pSetup, 100);
    handle(query(CStreamingChannelId::SPLLOG, true, kJune3rd2024Noon, {DS::LAEQ}));
    // The value 0 is the number of the SPLLOG channel. A stop request is answered with a close
    // message, and the file goes back to idle, ready for the next query.
    CStdMsg stop(CParams::STREAMING_STOP_CHANNEL, REMSTREAM, 0u);
    handle(stop);
    EXPECT_EQ(m_LogLines.count(INFO, "Stopping SPLLOG channel stream"), 1u);
    EXPECT_EQ(m_Capture.closes(), 1u);
    EXPECT_EQ(m_Log.streamingRunData().m_eState, CNMStreamRunDataBase::idle);

    handle(query(CStreamingChannelId::SPLLOG, true, kJune3rd2024Noon, {DS::LAEQ}));
    CStdMsg closed(CParams::STREAMING_CHANNEL_CLOSED, REMSTREAM, 0u);
    handle(closed);
    EXPECT_EQ(m_LogLines.count(INFO, "Closing SPLLOG channel"), 1u);
    // The capture is not emptied in between, so the count of 1 is still the close message from the
    // stop above.
    EXPECT_EQ(m_Capture.closes(), 1u) << "a channel the remote service closed is not closed again";
    EXPECT_FALSE(m_Log.isChannelActive());
}

TEST_F(CNMStreamingTest, ErrorsAndDataAreCutToWhatAMessageHolds)
{
    // Drives a channel controller directly, without a file. Opening it again changes the packaging
    // and restarts the message count, so the binary error sent first is missing from the count of
    // 3.
    CDataStreamingCtrl ctrl(REC, CStreamingChannelId::WEATHER);
    ctrl.openStreamChannel({CStreamPackagingMode::BINARY, 9});
    ctrl.streamError(10002, "Too many signals");
    ctrl.openStreamChannel({CStreamPackagingMode::ASCII_TEXT, 9});
    ctrl.streamError(10002, "Too many signals");
    ctrl.streamError(10009, nullptr);
    const std::string strBig(3000, 'x');
    ctrl.streamData(strBig.data(), 3000, 5, C::DATA);
    const auto errors = m_Capture.of(C::ERROR);
    ASSERT_EQ(errors.size(), 3u);
    const std::string strBinary = errors[0].bytes();
    // In binary the text follows the 4-byte code without a terminating zero: 4 + 16 bytes.
    ASSERT_EQ(strBinary.size(), 4u + 16u);
    uint32_t u32Code = 0;
    std::memcpy(&u32Code, strBinary.data(), 4);
    EXPECT_EQ(u32Code, 10002u);
    EXPECT_EQ(strBinary.substr(4), "Too many signals");
    EXPECT_EQ(errors[1].text(), "10002;Too many signals");
    EXPECT_EQ(errors[2].text(), "10009;UNKNOWN ERROR");
    const auto data = m_Capture.of(C::DATA);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].data.NumOfBytes, 2048u);
    EXPECT_EQ(data[0].data.ChannelId, 2u);
    EXPECT_EQ(data[0].data.ConnectionId, 9u);
    EXPECT_EQ(ctrl.messagesSent(), 3u) << "counted since the channel opened again";
    EXPECT_EQ(m_LogLines.count(INFO, "Streaming open channel Stream Weather Channel: ccid = 9 - pkg = ascii_text"), 1u);
}

TEST(CRemoteStreamSocketPairTest, BindsItsPathForTheServiceUserAndDropsWhatTheQueueCannotTake)
{
    CTempRoot root;
    CLogCapture log;
    // A recording thread whose queue is full.
    class CFullQueue final : public CThreadCommBase
    {
    public:
        CFullQueue() : CThreadCommBase(REC, 0, POLICY_OTHER) {}
        // Fails for every message, which stands for a full queue. The other overrides do nothing,
        // as the test needs no running thread.
        int send(CStdMsg&) override { return -1; }
        int createThread() override { return 0; }
        void start() override {}
        int terminate() override { return 0; }

    protected:
        void _run() override {}
    } full;
    // Declared after the thread object it points to, so it is destroyed first.
    CRemoteStreamSocketPair pair(&full);
    {
        struct stat st{};
        ASSERT_EQ(::stat(pair.rxPath().c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(pair.rxPath(), (root / "/sockets_unpriv/FromRemStreamToRecording").string());
        // Giving a socket to another user takes root rights, so the owner is checked only then.
        // For other users one warning about it is accepted.
        if (::geteuid() == 0)
            EXPECT_EQ(st.st_uid, 165536u);
        else
            EXPECT_LE(log.count(WARNING, "FromRemStreamToRecording"), 1u);
    }
    // The message is dropped and its payload goes back to the heap.
    uint32_t au32Before[3];
    // Counted before the query allocates its payload, so equal numbers afterwards show that the
    // failed send has released it. The test does not free the message itself.
    hheapobj_t::thePayloadHeap().debugGetBufferCounts(au32Before[0], au32Before[1], au32Before[2]);
    CStdMsg msg = query(CStreamingChannelId::SPLLOG, true, -1, {DS::LAEQ});
    pair.sendToRecording(msg);
    uint32_t au32After[3];
    hheapobj_t::thePayloadHeap().debugGetBufferCounts(au32After[0], au32After[1], au32After[2]);
    EXPECT_EQ(au32After[1], au32Before[1]);
    EXPECT_EQ(log.count(ERROR, "PavoCoreCtrlSocketPair: Failed to send message to Core"), 1u);
}
}  // namespace
}  // namespace nm_streaming_test
}  // namespace zeltest
