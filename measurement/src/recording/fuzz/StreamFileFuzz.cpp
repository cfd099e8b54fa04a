// libFuzzer target: every input is a stored noise-monitoring file that the
// remote stream channels read back from a card and position in: a level log
// (".sld"), a report (".srd"), a weather log (".wdf") or a piece of audio
// (".wav"). A query from a stored time goes through the recording thread's
// stream services, as the remote service's does, and every block sent is
// acknowledged until the stream ends.
//
// Input: byte 0 the channel (bits 0-1: log, report, weather, audio), the
// packaging (bit 2: text) and whether the query has a limit of 5 blocks
// (bit 3); bytes 1-4 the requested time in ms after 2024-06-03 12:00 UTC
// (signed); byte 5 a second signal of the query; the rest is the file. The
// 2048-byte info chunk of the three stream-file forms (text that no reader
// takes) is left out of the input and put back at byte 32, so that a whole
// header and some blocks fit into an input. The file lies in memory; its
// name in the measurement folder of that day links to it.

#include "RuntimeEnv.h"
#include "recording/NMStreamFile.h"
#include "recording/RecordingPath.h"
#include "recording/RecordingStreamServices.h"
#include "recording/RecordingWriters.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ThreadCommItf.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Qor_Engine;

constexpr long long kJune3rd2024Noon = 1717416000000LL;
constexpr const char* kMount = "/media/SdCard1";
// Enough acknowledgements to read on past the window and to the end of a
// file of ordinary blocks; a header of one-byte blocks would otherwise
// spend each run on thousands of reads that all take the same path.
constexpr unsigned kMaxAcknowledged = 128;

// The remote stream link: keeps the ids of the blocks that want an
// acknowledgement.
class CStreamLink final : public CThreadCommBase
{
public:
    CStreamLink() : CThreadCommBase(REMSTREAM, 0, POLICY_OTHER) {}
    int createThread() override { return 0; }
    void start() override {}
    int terminate() override { return 0; }
    int send(CStdMsg& msg) override
    {
        if (msg.getParam() == CParams::STREAMING_DATA && msg.hasPayload())
        {
            CStreamingData::SData data{};
            std::memcpy(&data, msg.getpValue(), sizeof(data));
            if (data.BlockId != 0)
                m_au32Pending.push_back(data.BlockId);
        }
        msg.freePayload();
        return 0;
    }
    std::vector<uint32_t> take()
    {
        std::vector<uint32_t> v;
        v.swap(m_au32Pending);
        return v;
    }

protected:
    void _run() override {}

private:
    std::vector<uint32_t> m_au32Pending;
};

struct SChannel
{
    CStreamingChannelId::Enum eId;
    const char* pszFile;
    bool bInfoChunk;
};
const SChannel kaChannels[4] = {
    {CStreamingChannelId::SPLLOG, "2024-06-03_SLM_0001_StreamLog.sld", true},
    {CStreamingChannelId::SPLREP, "2024-06-03_SLM_0001_StreamReport.srd", true},
    {CStreamingChannelId::WEATHER, "2024-06-03_SLM_0001_StreamWeather.wdf", true},
    {CStreamingChannelId::AUDIO, "2024-06-03_SLM_0001_FS151.0dB(PK).wav", false},
};

int g_iFd = -1;
std::string g_strRoot;
CStreamLink* g_pLink = nullptr;

CStdMsg queryOf(const SChannel& channel, bool bText, bool bLimit, long long ts, uint32_t u32Signal)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CDataStreamingQueryData::SData));
    auto* p = static_cast<CDataStreamingQueryData::SData*>(h.dataptr());
    std::memset(p, 0, sizeof(*p));
    p->Header.ConnectionId = 7;
    p->Header.ChannelId = channel.eId;
    p->Header.PackagingMode = bText ? CStreamPackagingMode::ASCII_TEXT : CStreamPackagingMode::BINARY;
    p->Header.StreamMode = 0;
    p->Header.AudioDurationMs = 100;
    p->Header.MaxDataBlocks = bLimit ? 5 : 0xFFFFFFFF;
    p->Header.StartTime = ts;
    p->SignalSelect.Signals[p->SignalSelect.NumOfSignals++] = {CDataStreamSignal::LAEQ, 0};
    p->SignalSelect.Signals[p->SignalSelect.NumOfSignals++] = {u32Signal, 0};
    return CStdMsg(CParams::STREAMING_QUERY_DATA, REMSTREAM, h);
}

CStdMsg acknowledgementOf(const SChannel& channel, uint32_t u32Block)
{
    const CStreamingAcknowledge::SData a{static_cast<uint32_t>(channel.eId), u32Block};
    CStdMsg msg(CParams::STREAMING_DATA_ACK, REMSTREAM);
    msg.setValue64ByRef(&a);
    return msg;
}

CStdMsg channelMsg(CParams::Enum eParam, const SChannel& channel)
{
    CStdMsg msg(eParam, REMSTREAM);
    msg.setValue(eParam, static_cast<unsigned>(channel.eId));
    return msg;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_iFd = ::memfd_create("StreamFileFuzz", MFD_CLOEXEC);
    if (g_iFd < 0)
        std::abort();
    CRecordingPath::initializeRootFolder();
    g_strRoot = std::string(kMount) + CRecordingPath::getRootFolder();
    const std::string strFolder = g_strRoot + "/NoiseMonitoring/2024/06/2024-06-03_SLM_0001/";
    const std::string strTarget = "/proc/self/fd/" + std::to_string(g_iFd);
    for (const SChannel& channel : kaChannels)
    {
        const std::string strPath = RuntimeEnv::pathForCreate(strFolder + channel.pszFile);
        (void)::unlink(strPath.c_str());
        if (::symlink(strTarget.c_str(), strPath.c_str()) != 0)
            std::abort();
    }
    g_pLink = new CStreamLink;
    CDataStreamingCtrl::setStreamLink(g_pLink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    constexpr std::size_t CONTROL = 6;
    if (uSize < CONTROL)
        return 0;
    const SChannel& channel = kaChannels[pData[0] & 3];
    const bool bText = (pData[0] & 4) != 0;
    const bool bLimit = (pData[0] & 8) != 0;
    int32_t i32Offset = 0;
    std::memcpy(&i32Offset, pData + 1, sizeof(i32Offset));
    const uint32_t u32Signal = pData[5];
    pData += CONTROL;
    uSize -= CONTROL;

    std::vector<uint8_t> file(pData, pData + uSize);
    if (channel.bInfoChunk && file.size() >= offsetof(NMRecFileTypes::RIFF_NMSD_HEADER, info))
    {
        NMRecFileTypes::INFO_CHUNK info{};
        info.id = NMRecFileTypes::fourcc("info");
        info.size = NMRecFileTypes::infoTextSize;
        const auto* pInfo = reinterpret_cast<const uint8_t*>(&info);
        file.insert(file.begin() + offsetof(NMRecFileTypes::RIFF_NMSD_HEADER, info), pInfo, pInfo + sizeof(info));
    }
    if (::ftruncate(g_iFd, 0) != 0 ||
        ::pwrite(g_iFd, file.data(), file.size(), 0) != static_cast<ssize_t>(file.size()))
        std::abort();

    // The recording thread's channels, without a recording running.
    CNMStreamingSlmLogFile log;
    CNMStreamingSlmReportFile report;
    CWeatherFilesWriter weather;
    CWaveFileWriter wave;
    CRecordingStreamServices services(log, report);
    services.setChannel(CStreamingChannelId::WEATHER, &weather);
    services.setChannel(CStreamingChannelId::AUDIO, &wave);
    services.setRecordingState({[] { return false; }, []() -> const CRecordingSlmSetup::SData* { return nullptr; }});
    services.setupRootPath(g_strRoot);

    (void)g_pLink->take();
    CStdMsg query = queryOf(channel, bText, bLimit, kJune3rd2024Noon + i32Offset, u32Signal);
    (void)services.onStreamingQueryData(query);
    query.freePayload();
    unsigned acknowledged = 0;
    for (std::vector<uint32_t> blocks = g_pLink->take(); !blocks.empty() && acknowledged < kMaxAcknowledged;
         blocks = g_pLink->take())
        for (uint32_t u32Block : blocks)
        {
            (void)services.onStreamingDataAcknowledge(acknowledgementOf(channel, u32Block));
            ++acknowledged;
        }
    (void)services.onStreamingChannelStop(channelMsg(CParams::STREAMING_STOP_CHANNEL, channel));
    (void)services.onStreamingChannelClosed(channelMsg(CParams::STREAMING_CHANNEL_CLOSED, channel));
    (void)g_pLink->take();
    return 0;
}
