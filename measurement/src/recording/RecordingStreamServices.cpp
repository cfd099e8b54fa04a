/*
 * Hands remote streaming messages to one handler per channel, found in a table by channel id. The
 * log and report handlers are created and owned here; the other slots stay empty until setChannel
 * fills them with objects that remain the caller's. A query runs the channel's history search,
 * whose result decides between streaming from the recording file object and a short error
 * exchange. Acknowledgements then draw further blocks until a stop or close ends the stream.
 * Messages for an unknown or empty channel have no effect beyond a log line, and the four handlers
 * return 0 in every case.
 */
#include "recording/RecordingStreamServices.h"

#include "ZelLog.h"
#include "recording/RecordingFileBaseSlm.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// Indexed by the channel number, so the order has to follow CStreamingChannelId.
constexpr const char* kaChannelShort[CRecordingStreamServices::CHANNELS_N] = {"SPLLOG", "AUDIO", "WEATHER", "SOH",
                                                                               "SPLREP"};

// Builds the path of a recording that is still open, whose file name carries a leading dot: folder
// "/a/b" and name "x.bin" give "/a/b/.x.bin".
std::string livePathOf(const CFileCtrlBase& file)
{
    return file.folderPath() + "/." + file.fileName();
}
}  // namespace

CDataStreamOpenData openDataOf(const CDataStreamingQueryData::SData& query)
{
    CDataStreamOpenData open;
    // Any packaging value other than ASCII_TEXT becomes BINARY, so an unknown number in a query is
    // not passed on.
    open.packagingMode = query.Header.PackagingMode == CStreamPackagingMode::ASCII_TEXT ? CStreamPackagingMode::ASCII_TEXT
                                                                                       : CStreamPackagingMode::BINARY;
    open.clientChannelId = query.Header.ConnectionId;
    return open;
}

// The channel is opened only to carry the error under the client's connection id, which is why
// opening comes before the message and closing directly after it.
void streamNoDataFound(CDataStreamingCtrl& ctrl, const CDataStreamOpenData& open, unsigned u32Result)
{
    ctrl.openStreamChannel(open);
    ctrl.streamErrorF(10000, "NO DATA FOUND ERROR %u", u32Result);
    ctrl.closeStreamChannel();
}

// Joins the log file to its own history search. The file is held by reference and has to outlive
// the channel.
class CRecordingStreamServices::CLogChannel final : public IStreamChannel
{
public:
    explicit CLogChannel(CNMStreamingSlmLogFile& file) : m_File(file) {}
    void doStreamingQueryData(const CDataStreamingQueryData::SData& q) override
    {
        // Empty strings tell the search that no recording is open; otherwise it gets the final
        // name and the present dotted path of the file.
        const bool bActive = m_File.isOpen();
        const unsigned u32Result =
            m_History.findNextDataFile(q.Header.StartTime, bActive ? m_File.fileName() : std::string(),
                                       bActive ? livePathOf(m_File) : std::string(), q.SignalSelect,
                                       q.Header.MaxDataBlocks);
        if (u32Result == NMStreamingHistoryBase::FOUND)
            m_File.streamHistoryData(m_History, openDataOf(q));
        else
            streamNoDataFound(m_File, openDataOf(q), u32Result);
    }
    void continueStreamData(uint32_t blockId) override { m_File.continueStreamHistoryData(blockId); }
    void stopStream() override { m_File.stopStreamChannel(); }
    void onChannelClosed() override { m_File.onStreamChannelClosed(); }
    void setupRootPath(const std::string& strRootPath) override
    {
        m_History.setupRootPath(strRootPath.c_str(), static_cast<unsigned>(strRootPath.size()));
    }
    CNMStreamingLogHistory m_History;

private:
    CNMStreamingSlmLogFile& m_File;
};

// Differs from the log channel in that a running measurement can be streamed without a stored
// file. It refers to the state inside the services object, so a state set after construction is
// seen at the next query.
class CRecordingStreamServices::CReportChannel final : public IStreamChannel
{
public:
    CReportChannel(CNMStreamingSlmReportFile& file, const SRecordingState& state) : m_File(file), m_State(state) {}
    void doStreamingQueryData(const CDataStreamingQueryData::SData& q) override
    {
        const bool bActive = m_File.isOpen();
        // Calling an empty std::function throws, so a missing callback counts as no measurement.
        const bool bMeasurement = m_State.fnMeasurementActive && m_State.fnMeasurementActive();
        const CRecordingSlmSetup::SData* pSetup = m_State.fnReportSetup ? m_State.fnReportSetup() : nullptr;
        if (bMeasurement && pSetup == nullptr)
            ZEL_ASSERT(false, "CRecordingFileBaseSlm::isSetupValid()");
        // The search gets start time 0 unless a measurement runs and its setup is known.
        const long long start = bMeasurement && pSetup != nullptr ? pSetup->GeneralSetup.StartTime : 0;
        unsigned u32Result = m_History.findNextDataFile(
            q.Header.StartTime, bActive ? m_File.fileName() : std::string(), bActive ? livePathOf(m_File) : std::string(),
            q.SignalSelect, bMeasurement, start, q.Header.MaxDataBlocks);
        if (u32Result == NMStreamingHistoryBase::FOUND)
        {
            m_File.streamHistoryData(m_History, openDataOf(q));
            return;
        }
        // This result names no stored file; the stream is begun from the running measurement's
        // setup. Without a measurement it falls through and is answered as no data, with the same
        // result code.
        if (u32Result == NMStreamingHistoryBase::VIRTUAL_LIVE)
        {
            if (bMeasurement)
            {
                m_File.beginVirtualStreaming(m_History, openDataOf(q), pSetup);
                return;
            }
            ZEL_ASSERT(false, "bMeasurementActive");
        }
        streamNoDataFound(m_File, openDataOf(q), u32Result);
    }
    void continueStreamData(uint32_t blockId) override { m_File.continueStreamHistoryData(blockId); }
    void stopStream() override { m_File.stopStreamChannel(); }
    void onChannelClosed() override { m_File.onStreamChannelClosed(); }
    void setupRootPath(const std::string& strRootPath) override
    {
        m_History.setupRootPath(strRootPath.c_str(), static_cast<unsigned>(strRootPath.size()));
    }
    CNMStreamingReportHistory m_History;

private:
    CNMStreamingSlmReportFile& m_File;
    const SRecordingState& m_State;
};

// m_State is declared after m_pReport and so is not yet constructed here; this works because the
// report channel's constructor only binds the reference and does not read it.
CRecordingStreamServices::CRecordingStreamServices(CNMStreamingSlmLogFile& log, CNMStreamingSlmReportFile& report)
    : m_pLog(new CLogChannel(log)),
      m_pReport(new CReportChannel(report, m_State))
{
    m_apChannels[CStreamingChannelId::SPLLOG] = m_pLog;
    m_apChannels[CStreamingChannelId::SPLREP] = m_pReport;
}

// Deletes through the two typed pointers, not the table, so channels given to setChannel are left
// to their owner and a replaced log or report slot still gets freed.
CRecordingStreamServices::~CRecordingStreamServices()
{
    delete m_pLog;
    delete m_pReport;
}

CNMStreamingLogHistory& CRecordingStreamServices::logHistory()
{
    return m_pLog->m_History;
}

CNMStreamingReportHistory& CRecordingStreamServices::reportHistory()
{
    return m_pReport->m_History;
}

void CRecordingStreamServices::setChannel(CStreamingChannelId::Enum eChannel, IStreamChannel* pChannel)
{
    // An id out of range is ignored. Null empties the slot, which the users of the table test for.
    if (eChannel < CHANNELS_N)
        m_apChannels[eChannel] = pChannel;
}

// Reaches only the channels registered at this moment; one added later does not get the path from
// here.
void CRecordingStreamServices::setupRootPath(const std::string& strRootPath)
{
    for (IStreamChannel* pChannel : m_apChannels)
        if (pChannel != nullptr)
            pChannel->setupRootPath(strRootPath);
}

unsigned CRecordingStreamServices::onStreamingQueryData(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return 0;
    CDataStreamingQueryData::SData query{};
    std::memcpy(&query, msg.getpValue(), sizeof(query));
    // In this mode the start time sent by the client is overwritten, so the search sees LIVE_TIME
    // whatever the query contained.
    if (query.Header.StreamMode == CStreamMode::MODE_1)
        query.Header.StartTime = NMStreamingHistoryBase::LIVE_TIME;
    const uint32_t u32Channel = query.Header.ChannelId;
    ZEL_LOG(INFO, "Streaming query for %s received (for ts=%lli)", StreamingChannelId.getReportText(u32Channel),
            static_cast<long long>(query.Header.StartTime));
    if (u32Channel < CHANNELS_N && m_apChannels[u32Channel] != nullptr)
        m_apChannels[u32Channel]->doStreamingQueryData(query);
    return 0;
}

unsigned CRecordingStreamServices::onStreamingDataAcknowledge(const CStdMsg& msg)
{
    CStreamingAcknowledge::SData ack{};
    msg.getValue64(&ack);
    // An acknowledgement that confirms no block must not move a stream on, so it ends here.
    if (!CStreamingAcknowledge::acknowledgesBlock(ack))
        return 0;
    if (ack.ChannelId < CHANNELS_N && m_apChannels[ack.ChannelId] != nullptr)
        m_apChannels[ack.ChannelId]->continueStreamData(ack.BlockId);
    return 0;
}

unsigned CRecordingStreamServices::onStreamingChannelClosed(const CStdMsg& msg)
{
    const uint32_t u32Channel = msg.getUInt();
    // The range test has to precede the log line, which indexes the name table.
    if (u32Channel >= CHANNELS_N)
        return 0;
    ZEL_LOG(INFO, "Closing %s channel", kaChannelShort[u32Channel]);
    if (m_apChannels[u32Channel] != nullptr)
        m_apChannels[u32Channel]->onChannelClosed();
    return 0;
}

unsigned CRecordingStreamServices::onStreamingChannelStop(const CStdMsg& msg)
{
    const uint32_t u32Channel = msg.getUInt();
    if (u32Channel >= CHANNELS_N)
        return 0;
    ZEL_LOG(INFO, "Stopping %s channel stream", kaChannelShort[u32Channel]);
    if (m_apChannels[u32Channel] != nullptr)
        m_apChannels[u32Channel]->stopStream();
    return 0;
}

// Looks the name up in a fixed table and calls the matching member. Without a match, result is
// left untouched, so the caller has to test the return value first; pszHandler must not be null.
bool CRecordingStreamServices::handle(const char* pszHandler, const CStdMsg& msg, unsigned& result)
{
    struct SRow
    {
        const char* pszName;
        unsigned (CRecordingStreamServices::*pfn)(const CStdMsg&);
    };
    static constexpr SRow kaRows[] = {
        {"onStreamingQueryData", &CRecordingStreamServices::onStreamingQueryData},
        {"onStreamingDataAcknowledge", &CRecordingStreamServices::onStreamingDataAcknowledge},
        {"onStreamingChannelClosed", &CRecordingStreamServices::onStreamingChannelClosed},
        {"onStreamingChannelStop", &CRecordingStreamServices::onStreamingChannelStop},
    };
    for (const SRow& row : kaRows)
        if (std::strcmp(row.pszName, pszHandler) == 0)
        {
            result = (this->*row.pfn)(msg);
            return true;
        }
    return false;
}
}  // namespace Qor_Engine
