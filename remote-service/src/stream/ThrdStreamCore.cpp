#include "stream/ThrdStreamCore.h"

#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ZelLog.h"
#include "api/CmdParserErrNo.h"
#include "stream/StreamPackage.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
const char* channelName(uint32_t u32Channel)
{
    return u32Channel < CStreamingChannelId::ENUM_N ? CStreamingChannelId::m_pi8ReportTextTable[u32Channel]
                                                    : "unknown channel";
}
const char* socketName(uint32_t u32SocketId)
{
    return u32SocketId < CStreamingSocketId::ENUM_N ? CStreamingSocketId::m_pi8ReportTextTable[u32SocketId]
                                                    : "unknown socket";
}

// The dispatch loop frees the payload of the message it dispatched: what is
// forwarded travels as a copy with a payload of its own.
bool forwardableCopy(const CStdMsg& msg, CStdMsg& copy)
{
    if (copy.copy(msg))
        return true;
    ZEL_LOG(ERROR, "(STREAMCORE): no payload buffer to forward message %u; message lost", msg.id());
    return false;
}
}  // namespace

CThrdStreamCore::CThrdStreamCore() : CThreadQueueDispatch(STREAMCORE, QUEUE_DEPTH, PRIORITY)
{
    registerMessageHandlers();
}

CThrdStreamCore::~CThrdStreamCore()
{
    terminate();
}

void CThrdStreamCore::registerMessageHandlers()
{
    registerFn(CParams::STREAMING_QUERY_DATA, &CThrdStreamCore::onMsgStreamingQueryData);
    registerFn(CParams::STREAMING_DATA, &CThrdStreamCore::onMsgStreamingData);
    registerFn(CParams::STREAMING_CLOSE_CHANNEL, &CThrdStreamCore::onMsgStreamingCloseChannel);
    registerFn(CParams::STREAMING_STOP_CHANNEL, &CThrdStreamCore::onMsgStreamingStopChannel);
    registerFn(CParams::STREAMING_CONNECTION_CLOSED, &CThrdStreamCore::onMsgStreamingConnectionClosed);
    registerFn(CParams::PROGRAM_LOST, &CThrdStreamCore::onMsgProgramLostNotify);
}

void CThrdStreamCore::_run()
{
    dispatchUntilTerminated();
}

CStreamClientItf* CThrdStreamCore::getSockObj(uint32_t u32SocketId)
{
    CStreamClientItf* pStream = nullptr;
    switch (u32SocketId)
    {
        case CStreamingSocketId::SOCKET_A: pStream = ICommQSRemDataStream(); break;
        case CStreamingSocketId::SOCKET_B: pStream = ICommQSRemAudioStream(); break;
        case CStreamingSocketId::SOCKET_C: pStream = ICommQSRemTextStream(); break;
        case CStreamingSocketId::SOCKET_D: pStream = ICommQSRem2ndTextStream(); break;
        default: break;
    }
    if (pStream == nullptr)
        ZEL_LOG(CRIT, "Assertion failed: pStream != nullptr (socket id %u)", u32SocketId);
    return pStream;
}

CStreamClientItf* CThrdStreamCore::getStreamSocketByChannelId(uint32_t u32Channel) const
{
    return u32Channel < NUM_CHANNELS ? m_apServer[u32Channel] : nullptr;
}

int CThrdStreamCore::streamToClient(CStreamClientItf* pServer, uint32_t u32Channel, uint32_t u32Content,
                                    const void* pData, std::size_t length)
{
    if (pServer == nullptr)
        return -1;
    CStreamPackage package(pServer->getPackagingMode());
    package.createPackage(u32Channel, u32Content, pData, pData != nullptr ? length : 0);
    if (pServer->streamToClient(package.dataptr(), package.datalen()) == 0)
        return 0;
    pServer->closeConnection();
    return -1;
}

int CThrdStreamCore::sendToRecording(CStdMsg& msg)
{
    msg.setSource(STREAMCORE);
    return ICommQSRecording()->send(msg);
}

void CThrdStreamCore::acknowledgeStreamDataBlock(uint32_t u32Channel, uint32_t u32BlockId)
{
    const CStreamingAcknowledge::SData ack{u32Channel, u32BlockId};
    CStdMsg msg(CParams::STREAMING_DATA_ACK, STREAMCORE);
    msg.setValue64ByRef(&ack);
    sendToRecording(msg);
}

uint32_t CThrdStreamCore::getNewChannelConnectionId()
{
    // 0 marks a closed channel and a request not yet opened.
    if (++m_u32ConnectionIdCounter == 0)
        ++m_u32ConnectionIdCounter;
    return m_u32ConnectionIdCounter;
}

void CThrdStreamCore::clearChannel(uint32_t u32Channel)
{
    m_apServer[u32Channel] = nullptr;
    m_aeState[u32Channel] = CLOSED;
    m_au32ConnectionId[u32Channel] = 0;
}

unsigned CThrdStreamCore::onMsgStreamingQueryData(const CStdMsg& msg)
{
    const hheapobj_t h = msg.hasPayload() ? msg.hheapobj() : hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT);
    if (h == INVALID_PAYLOAD_HEAPOBJECT || h.dataptr() == nullptr ||
        h.getAllocatedSize() < sizeof(CDataStreamingQueryData::SData))
    {
        ZEL_LOG(ERROR, "onMsgStreamingQueryData: getting message payload buffer failed");
        return 0;
    }
    CDataStreamingQueryData::SData request{};
    std::memcpy(&request, h.dataptr(), sizeof(request));
    const uint32_t u32Channel = request.Header.ChannelId;
    if (u32Channel >= NUM_CHANNELS)
    {
        ZEL_LOG(ERROR, "onMsgStreamingQueryData: channel id out of range (%u)", u32Channel);
        return 0;
    }
    CStreamClientItf* pRequester = getSockObj(request.Header.SocketId);
    if (m_apServer[u32Channel] != nullptr)
    {
        // The channel belongs to whoever opened it first; its stream goes on.
        ZEL_LOG(INFO, "onMsgStreamingQueryData: Attempt to use an already opened channel: %s",
                channelName(u32Channel));
        if (pRequester != nullptr)
        {
            char szText[128];
            std::snprintf(szText, sizeof(szText), "Attempt to use an already opened channel: %s",
                          channelName(u32Channel));
            pRequester->streamError(u32Channel, ERR_CHANNEL_IN_USE, szText);
        }
        return 0;
    }
    if (pRequester == nullptr)
        return 0;
    CStdMsg forward;
    if (!forwardableCopy(msg, forward))
        return 0;
    m_apServer[u32Channel] = pRequester;
    m_aeState[u32Channel] = OPENED;
    m_au32ConnectionId[u32Channel] = getNewChannelConnectionId();
    auto* pForward = static_cast<CDataStreamingQueryData::SData*>(forward.hheapobj().dataptr());
    pForward->Header.ConnectionId = m_au32ConnectionId[u32Channel];
    ZEL_LOG(INFO, "Opening Channel: %s (ccid %u)", channelName(u32Channel), m_au32ConnectionId[u32Channel]);
    sendToRecording(forward);
    return 0;
}

unsigned CThrdStreamCore::onMsgStreamingData(const CStdMsg& msg)
{
    const hheapobj_t h = msg.hasPayload() ? msg.hheapobj() : hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT);
    if (h == INVALID_PAYLOAD_HEAPOBJECT || h.dataptr() == nullptr ||
        h.getAllocatedSize() < sizeof(CStreamingData::SData))
        return 0;
    const auto* pData = static_cast<const CStreamingData::SData*>(h.dataptr());
    const uint32_t u32Channel = pData->ChannelId;
    const uint32_t u32BlockId = pData->BlockId;
    const auto acknowledge = [&] {
        if (u32BlockId != 0)
            acknowledgeStreamDataBlock(u32Channel, u32BlockId);
    };
    if (pData->NumOfBytes > CStreamingData::MAX_DATA_BYTES)
    {
        // The length comes from the other program; the package holds 2048.
        ZEL_LOG(ERROR, "Stream data block %u of %s claims %u bytes (at most %zu): not sent", u32BlockId,
                channelName(u32Channel), pData->NumOfBytes, CStreamingData::MAX_DATA_BYTES);
        acknowledge();
        return 0;
    }
    CStreamClientItf* pStream = getStreamSocketByChannelId(u32Channel);
    if (pStream == nullptr || pData->ConnectionId != m_au32ConnectionId[u32Channel])
    {
        // An earlier opening's block, or one for a client that has left: the
        // recording thread's flow control still needs its acknowledgement.
        acknowledge();
        return 0;
    }
    if (pStream->getPackagingMode() != pData->PackagingMode)
        ZEL_LOG(CRIT, "Assertion failed: pStream->getPackagingMode() == pData->PackagingMode");
    if (streamToClient(pStream, u32Channel, pData->ContentId, pData->Data, pData->NumOfBytes) != 0)
        ZEL_LOG(ERROR, "Failed to stream data block to %s (id %u) with block id = %u and length = %u",
                channelName(u32Channel), m_au32ConnectionId[u32Channel], u32BlockId, pData->NumOfBytes);
    acknowledge();
    if (m_aeState[u32Channel] == OPENED)
    {
        if (pData->ContentId == CStreamingContentId::BEGIN_OF_STREAM)
            m_aeState[u32Channel] = STREAMING;
        else if (pData->ContentId == CStreamingContentId::ERROR)
            clearChannel(u32Channel);
    }
    return 0;
}

unsigned CThrdStreamCore::onMsgStreamingCloseChannel(const CStdMsg& msg)
{
    CStreamingCloseChannelData::SData close{};
    msg.getValue64(&close);
    const uint32_t u32Channel = close.ChannelId;
    if (u32Channel >= NUM_CHANNELS || m_apServer[u32Channel] == nullptr ||
        close.ConnectionId != m_au32ConnectionId[u32Channel])
        return 0;
    const uint32_t u32Current = m_au32ConnectionId[u32Channel];
    if (streamToClient(m_apServer[u32Channel], u32Channel, CStreamingContentId::END_OF_STREAM, nullptr, 0) != 0)
        ZEL_LOG(INFO, "Failed to send end of stream to channel %s with currenzt ccid %u", channelName(u32Channel),
                u32Current);
    clearChannel(u32Channel);
    ZEL_LOG(INFO, "Channel %s with current ccid %u closed - by command using ccid %u", channelName(u32Channel),
            u32Current, close.ConnectionId);
    return 0;
}

unsigned CThrdStreamCore::onMsgStreamingStopChannel(const CStdMsg& msg)
{
    // The channel stays open until the recording thread closes it.
    CStdMsg forward;
    if (forwardableCopy(msg, forward))
        sendToRecording(forward);
    return 0;
}

unsigned CThrdStreamCore::onMsgStreamingConnectionClosed(const CStdMsg& msg)
{
    const uint32_t u32SocketId = msg.getUInt();
    ZEL_LOG(INFO, "Connection closed (%s): now closing open channels", socketName(u32SocketId));
    CStreamClientItf* pServer = getSockObj(u32SocketId);
    if (pServer == nullptr)
        return 0;
    for (uint32_t u32Channel = 0; u32Channel < NUM_CHANNELS; ++u32Channel)
    {
        if (m_apServer[u32Channel] != pServer)
            continue;
        const uint32_t u32Current = m_au32ConnectionId[u32Channel];
        clearChannel(u32Channel);
        CStdMsg closed(CParams::STREAMING_CHANNEL_CLOSED, STREAMCORE, static_cast<unsigned>(u32Channel));
        sendToRecording(closed);
        ZEL_LOG(INFO, "Closing channel: %s (by closed connection) ccid %u", channelName(u32Channel), u32Current);
    }
    return 0;
}

unsigned CThrdStreamCore::onMsgProgramLostNotify(const CStdMsg&)
{
    for (uint32_t u32Channel = 0; u32Channel < NUM_CHANNELS; ++u32Channel)
    {
        CStreamClientItf* pServer = m_apServer[u32Channel];
        if (pServer == nullptr)
            continue;
        CStdMsg closed(CParams::STREAMING_CHANNEL_CLOSED, STREAMCORE, static_cast<unsigned>(u32Channel));
        sendToRecording(closed);
        pServer->streamError(u32Channel, REMOTE_ERR_PROGRAM_LOST,
                             CCmdParserErrNo::getErrorText(REMOTE_ERR_PROGRAM_LOST));
        streamToClient(pServer, u32Channel, CStreamingContentId::END_OF_STREAM, nullptr, 0);
        const uint32_t u32Current = m_au32ConnectionId[u32Channel];
        m_apServer[u32Channel] = nullptr;
        m_aeState[u32Channel] = CLOSED;
        ZEL_LOG(INFO, "Channel %s closed (by program lost) id %u", channelName(u32Channel), u32Current);
        m_au32ConnectionId[u32Channel] = 0;
    }
    return 0;
}
}  // namespace Qor_Engine
