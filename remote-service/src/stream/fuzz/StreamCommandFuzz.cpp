// libFuzzer target: every input is one line as a client sends it on the
// streaming ports, run through both kinds of server (the binary table of
// 51310/51311 and the text table of 51312/51313) as the server runs a
// received line: command by command, each through its handler down to the
// request for the stream core, each failure built into an error package.
// The servers' threads never run and no client connects; the stream core is
// a receiver that checks every request it gets, and PavoCore (behind the
// configuration sockets) answers a load by name at once. A sanitizer
// report, a crash or a broken request stops the run with its input.

#include "CParams.h"
#include "FuzzRoot.h"
#include "KoltThreadIds.h"
#include "Payloads/RemoteStreaming.h"
#include "RuntimeEnv.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "api/tests/ControlApiTestSupport.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "stream/StreamParser.h"
#include "stream/StreamSocketServer.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBase.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace
{
using namespace Qor_Engine;

[[noreturn]] void broken(const char* pszWhat, uint64_t u64Value)
{
    std::fprintf(stderr, "stream request broken: %s (%llu)\n", pszWhat, static_cast<unsigned long long>(u64Value));
    std::abort();
}

bool hasBands(uint32_t u32Signal)
{
    switch (CDataStreamSignal::m_eSignalTypeTable[u32Signal])
    {
        case CDataStreamSignalType::SPECTRUM_BIN:
        case CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN:
        case CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL: return true;
        default: return false;
    }
}

// The stream core: what every request must hold, whatever line made it.
class CCheckingStreamCore final : public CThreadCommBase
{
public:
    CCheckingStreamCore() : CThreadCommBase(STREAMCORE, 0, POLICY_OTHER) {}

    // Socket id and packaging mode of the server whose line runs.
    uint32_t u32SocketId = 0;
    uint32_t u32PackagingMode = 0;

    int send(CStdMsg& msg) override
    {
        if (msg.id() == CParams::STREAMING_QUERY_DATA)
            checkRequest(msg);
        else if (msg.id() == CParams::STREAMING_STOP_CHANNEL)
        {
            if (msg.hasPayload() || msg.getUInt64() >= CStreamingChannelId::ENUM_N)
                broken("stop of no channel", msg.getUInt64());
        }
        else
            broken("message id", msg.id());
        msg.freePayload();
        return 0;
    }

protected:
    void _run() override {}

private:
    void checkRequest(const CStdMsg& msg) const
    {
        if (!msg.hasPayload() || msg.hheapobj().getAllocatedSize() < sizeof(CDataStreamingQueryData::SData))
            broken("request without its 816 bytes", msg.hasPayload() ? msg.hheapobj().getAllocatedSize() : 0);
        CDataStreamingQueryData::SData request;
        std::memcpy(&request, msg.hheapobj().dataptr(), sizeof(request));
        const CStreamingQueryHeader::SData& h = request.Header;
        if (h.SocketId != u32SocketId || h.ConnectionId != 0)
            broken("socket or connection id", h.SocketId);
        if (h.ChannelId >= CStreamingChannelId::ENUM_N)
            broken("channel", h.ChannelId);
        if (h.PackagingMode != u32PackagingMode)
            broken("packaging mode of another port", h.PackagingMode);
        if (h.StreamMode > 1 || (h.StreamMode == 1) != (h.StartTime == CStreamingQueryHeader::LIVE_START_TIME))
            broken("stream mode and start time", h.StreamMode);
        const bool bAudio = h.ChannelId == CStreamingChannelId::AUDIO;
        if (bAudio ? h.AudioDurationMs < 1000 || h.AudioDurationMs > 3600000 : h.AudioDurationMs != 0)
            broken("audio duration", h.AudioDurationMs);
        const auto i32Blocks = static_cast<int32_t>(h.MaxDataBlocks);
        const bool bBlocks = h.StreamMode == 0 && !bAudio && h.ChannelId != CStreamingChannelId::SOH;
        if (bBlocks ? i32Blocks != -1 && (i32Blocks < 10 || i32Blocks > 1000) : i32Blocks != 0)
            broken("block limit", h.MaxDataBlocks);
        const CDataStreamSignalSelect::SData& s = request.SignalSelect;
        const bool bSignals = h.ChannelId == CStreamingChannelId::SPLLOG || h.ChannelId == CStreamingChannelId::SPLREP;
        if (s.NumOfSignals > CDataStreamSignalSelect::MAX_SIGNALS || (!bSignals && s.NumOfSignals != 0))
            broken("number of signals", s.NumOfSignals);
        for (uint32_t i = 0; i < s.NumOfSignals; ++i)
        {
            const uint32_t u32Signal = s.Signals[i].Signal;
            if (u32Signal == 0 || u32Signal >= CDataStreamSignal::ENUM_N)
                broken("signal", u32Signal);
            const int32_t i32Band = s.Signals[i].Insertion;
            if (hasBands(u32Signal) ? i32Band < 1 || i32Band > 132 : i32Band != 0)
                broken("band", static_cast<uint64_t>(static_cast<int64_t>(i32Band)));
        }
        for (uint32_t i = s.NumOfSignals; i < CDataStreamSignalSelect::MAX_SIGNALS; ++i)
        {
            if (s.Signals[i].Signal != 0 || s.Signals[i].Insertion != 0)
                broken("signal after the last", i);
        }
    }
};

// PavoCore behind the set-up socket: every load by name succeeds at once and
// the mirror follows; nothing else is expected of the stream commands.
class CLoadingPavoCore final : public CConfigSocketsItf
{
public:
    int sendSetupMsgToPavoCore(CStdMsg& msg) override
    {
        if (msg.id() != CParams::REMOTE_LOAD_CONFIG_FROM_FILE || !msg.hasPayload())
            broken("set-up message", msg.id());
        msg.freePayload();
        configLoadFromFileFinishedSync.set(0);
        measFuncLoadMirrorUpdatedSync.set(0);
        return 0;
    }
    int sendCtrlMsgToMfCore(CStdMsg& msg) override { broken("message to ZelNonTA", msg.id()); }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { broken("message to PavoCore", msg.id()); }
    std::string getMfCoreCfgCtrlResponse() const override { return {}; }
    float getMfCoreCfgCtrlFloat32Response() const override { return 0.0f; }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return 0; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return 0; }
    bool responseIsDefaultValue() const override { return false; }
};

std::filesystem::path configurationFolder()
{
    return RuntimeEnv::path("/media/Configurations");
}

struct SServers
{
    CCheckingStreamCore core;
    CLoadingPavoCore pavo;
    // Port 0: bound where the system chooses, never listened on.
    CBinaryStreamSocketServer binary{BSTREAM1, 0, CStreamingSocketId::SOCKET_A};
    CTextStreamSocketServer text{TSTREAM1, 0, CStreamingSocketId::SOCKET_C};
    zeltest::CKoltTestObjectsScope scope{[this] {
        zeltest::SKoltTestObjects o;
        o.pStreamCore = &core;
        o.pConfigSockets = &pavo;
        o.apStreamServers[0] = &binary;
        o.apStreamServers[2] = &text;
        return o;
    }()};
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zeltest::useFuzzRoot();
    std::filesystem::create_directories(configurationFolder());
    zeltest::resetControlApiState();
    zeltest::fillMirror(remoteMirrorData, CMeasFunction::SLM);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    static SServers servers;
    // The server hands a handler at most this much of a line, unterminated.
    uSize = uSize < CStreamSocketSvrBase::MAX_LINE ? uSize : CStreamSocketSvrBase::MAX_LINE;
    const std::vector<char> line(pData, pData + uSize);
    for (CStreamSocketServer* p : {static_cast<CStreamSocketServer*>(&servers.binary),
                                   static_cast<CStreamSocketServer*>(&servers.text)})
    {
        servers.core.u32SocketId = p->getSocketId();
        servers.core.u32PackagingMode = p->getPackagingMode();
        p->handleCommand(line.data(), line.size());
    }
    // Every payload buffer a command took is given back.
    if (zeltest::payloadBuffersInUse() != 0)
        broken("payload buffers left in use", zeltest::payloadBuffersInUse());
    // Stored configurations do not pile up over a run.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(configurationFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    return 0;
}
