#pragma once
// The recording thread's answers to the remote stream link: a query starts
// live or stored streaming of one of the five channels, an acknowledgement
// lets a channel go on, a stop or close ends it. Each channel's search runs
// over the noise-monitoring tree of the current storage medium. Recording
// thread only.

#include "Payloads/RemoteStreaming.h"
#include "recording/NMStreamingHistory.h"
#include "recording/NMStreamingRecordingFile.h"
#include "threads/StdMsg.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Qor_Engine
{
// A channel that the stream handlers drive.
class IStreamChannel
{
public:
    virtual ~IStreamChannel() = default;
    virtual void doStreamingQueryData(const CDataStreamingQueryData::SData& query) = 0;
    virtual void continueStreamData(uint32_t blockId) = 0;
    virtual void stopStream() = 0;
    virtual void onChannelClosed() = 0;
    virtual void setupRootPath(const std::string& strRootPath) = 0;
};

// Answers a query without a source: open, error 10000 with the search
// result, close.
void streamNoDataFound(CDataStreamingCtrl& ctrl, const CDataStreamOpenData& open, unsigned u32Result);
CDataStreamOpenData openDataOf(const CDataStreamingQueryData::SData& query);

class CRecordingStreamServices
{
public:
    static constexpr unsigned CHANNELS_N = 5;

    // What the stream handlers ask of the recording thread: whether a
    // level-meter measurement records, and the setup of its reports.
    struct SRecordingState
    {
        std::function<bool()> fnMeasurementActive;
        std::function<const CRecordingSlmSetup::SData*()> fnReportSetup;
    };

    CRecordingStreamServices(CNMStreamingSlmLogFile& log, CNMStreamingSlmReportFile& report);
    ~CRecordingStreamServices();

    // A channel whose source is built elsewhere (audio, weather, state of
    // health); the channel id's slot.
    void setChannel(CStreamingChannelId::Enum eChannel, IStreamChannel* pChannel);
    void setRecordingState(SRecordingState state) { m_State = std::move(state); }
    void setupRootPath(const std::string& strRootPath);

    unsigned onStreamingQueryData(const CStdMsg& msg);
    unsigned onStreamingDataAcknowledge(const CStdMsg& msg);
    unsigned onStreamingChannelClosed(const CStdMsg& msg);
    unsigned onStreamingChannelStop(const CStdMsg& msg);
    // Whether the handler is one of these four, and its result.
    bool handle(const char* pszHandler, const CStdMsg& msg, unsigned& result);

    CNMStreamingLogHistory& logHistory();
    CNMStreamingReportHistory& reportHistory();

private:
    class CLogChannel;
    class CReportChannel;

    IStreamChannel* m_apChannels[CHANNELS_N] = {};
    CLogChannel* m_pLog;
    CReportChannel* m_pReport;
    SRecordingState m_State;
};
}  // namespace Qor_Engine
