/*
 * Sends the messages of one stream channel and keeps the window of those not yet acknowledged.
 * Opening a channel stores the client's id and packaging, which every later message carries; text,
 * encoded data and errors all end in streamData, which copies them into a heap payload and hands
 * it to the link. The window is a separate class that the sender does not consult: a stream source
 * takes an id from it, passes that id as the block id, and gives it back when the acknowledgement
 * arrives.
 */
#include "recording/DataStreamingCtrl.h"

#include "Core/ThreadAccessors.h"
#include "Payloads/RemoteStreaming.h"
#include "ZelLog.h"
#include "codec/Base64.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"
#include "threads/StreamErrorPayload.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// One pointer for all channels, not owned here. Whoever sets it must take it back before the
// object goes away.
CThreadCommBase* g_pTestLink = nullptr;

const char* packagingText(CStreamPackagingMode::Enum eMode)
{
    return StreamPackagingMode.getReportText(eMode);
}
}  // namespace

CDataStreamingCtrl::CDataStreamingCtrl(EThreadXID eThread, CStreamingChannelId::Enum eChannel)
    : m_eThread(eThread),
      m_eChannel(eChannel)
{
}

void CDataStreamingCtrl::setStreamLink(CThreadCommBase* pLink)
{
    g_pTestLink = pLink;
}

CThreadCommBase* CDataStreamingCtrl::streamLink()
{
    return g_pTestLink != nullptr ? g_pTestLink : ICommRemStreamCtrl();
}

const char* CDataStreamingCtrl::channelText() const
{
    return StreamingChannelId.getReportText(m_eChannel);
}

void CDataStreamingCtrl::setStreamingState(EStreamingActivityStates eState)
{
    // Changes the state alone: no message goes out, and the client id, packaging and message count
    // stay as they are.
    m_eActivity = eState;
    ZEL_LOG(INFO, "Set new state for %s: %s", channelText(), eState == streamingIsActive ? "active" : "idle");
}

void CDataStreamingCtrl::openStreamChannel(const CDataStreamOpenData& open)
{
    m_eActivity = streamingIsActive;
    m_ePackaging = open.packagingMode;
    m_u32ClientChannelId = open.clientChannelId;
    // The count belongs to one opening of the channel and starts again with the next.
    m_u32MessagesSent = 0;
    ZEL_LOG(INFO, "Streaming open channel %s: ccid = %u - pkg = %s", channelText(), m_u32ClientChannelId,
            packagingText(m_ePackaging));
}

void CDataStreamingCtrl::closeStreamChannel()
{
    // The channel is idle before the close message leaves, and it stays idle when there is no link
    // or the send fails.
    m_eActivity = streamingIsIdle;
    ZEL_LOG(INFO, "Streaming now closing channel %s: ccid = %u - pkg = %s", channelText(), m_u32ClientChannelId,
            packagingText(m_ePackaging));
    CStreamingCloseChannelData::SData close{static_cast<uint32_t>(m_eChannel), m_u32ClientChannelId};
    CStdMsg msg(CParams::STREAMING_CLOSE_CHANNEL, m_eThread);
    msg.setValue64ByRef(&close);
    if (CThreadCommBase* pLink = streamLink(); pLink != nullptr)
        pLink->send(msg);
}

int CDataStreamingCtrl::streamData(const void* pData, unsigned bytes, unsigned blockId,
                                   CStreamingContentId::Enum eContent)
{
    if (m_eActivity != streamingIsActive)
        ZEL_ASSERT(false, "m_streamingActivityStatus == streamingIsActive");
    if (pData == nullptr)
    {
        ZEL_ASSERT(false, "pData != nullptr");
        return -1;
    }
    int iResult = -1;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CStreamingData::SData));
    // Without memory for the payload nothing is sent and the result stays -1, but the message is
    // still counted below.
    if (auto* pRecord = static_cast<CStreamingData::SData*>(h.dataptr()); pRecord != nullptr)
    {
        pRecord->ChannelId = m_eChannel;
        pRecord->ConnectionId = m_u32ClientChannelId;
        pRecord->BlockId = blockId;
        pRecord->ContentId = eContent;
        pRecord->PackagingMode = m_ePackaging;
        // Bytes beyond 2048 are not sent: of 3000 bytes the first 2048 go out. A caller with more
        // has to split it, and NumOfBytes tells the receiver how much of the fixed-size record is
        // filled.
        pRecord->NumOfBytes = bytes < MAX_DATA_BYTES ? bytes : MAX_DATA_BYTES;
        std::memcpy(pRecord->Data, pData, pRecord->NumOfBytes);
        CStdMsg msg(CParams::STREAMING_DATA, m_eThread, h);
        CThreadCommBase* pLink = streamLink();
        // A payload that was sent is no longer touched here. One that was not sent still belongs
        // to this method and is freed, or it would leak.
        if (pLink != nullptr && pLink->send(msg) == 0)
            iResult = 0;
        else
            msg.freePayload();
    }
    ++m_u32MessagesSent;
    return iResult;
}

int CDataStreamingCtrl::encodeAndStreamData(const char* pData, unsigned length, unsigned blockId,
                                            CStreamingContentId::Enum eContent)
{
    char szText[MAX_DATA_BYTES + 1];
    // Base64 turns 3 bytes into 4 characters, so 1536 bytes give 1536 / 3 * 4 = 2048 characters,
    // exactly one message. Longer input is cut to that length.
    const unsigned n = CBase64::encodeData(CBase64::m_lpszBase64Table, reinterpret_cast<const unsigned char*>(pData),
                                           length < MAX_ENCODED_BYTES ? length : MAX_ENCODED_BYTES, szText,
                                           MAX_DATA_BYTES);
    return streamData(szText, n, blockId, eContent);
}

void CDataStreamingCtrl::streamError(unsigned code, const char* pszText)
{
    if (pszText == nullptr)
        pszText = "UNKNOWN ERROR";
    CStreamErrorPayload payload;
    const unsigned n = isTextPackaging() ? payload.createTextErrorPayload(code, pszText)
                                         : payload.createBinaryErrorPayload(code, pszText);
    // Block id 0 is one the window does not hand out, so an error message takes up no slot and
    // waits for no acknowledgement.
    streamData(payload.payloadptr(), n, 0, CStreamingContentId::ERROR);
    ZEL_LOG(INFO, "Streaming error %u to channel %s: ccid = %u - pkg = %s", code, channelText(),
            m_u32ClientChannelId, packagingText(m_ePackaging));
}

void CDataStreamingCtrl::streamErrorF(unsigned code, const char* pszFormat, ...)
{
    char szText[512];
    va_list args;
    va_start(args, pszFormat);
    // Text longer than 511 characters is cut; vsnprintf still terminates it.
    std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    streamError(code, szText);
}

void CDataStreamingCtrl::streamFileError(unsigned code, int iErrno)
{
    streamErrorF(code, "FILE ERROR %u", static_cast<unsigned>(iErrno));
}

CStreamDataBlockMgr::CStreamDataBlockMgr(unsigned max, unsigned lowMark) : m_u32Max(max), m_u32Low(lowMark)
{
    limitMaxMin();
}

void CStreamDataBlockMgr::reset()
{
    for (SSlot& slot : m_aSlots)
        slot = SSlot{};
    // The last id is kept on purpose of uniqueness: after a reset the ids count on, so a late
    // acknowledgement of an old message does not free a new one.
    m_u32InUse = 0;
}

void CStreamDataBlockMgr::limitMaxMin()
{
    if (m_u32Max > SLOTS)
        m_u32Max = SLOTS;
    // The low mark has to lie below the maximum, or a full window would already count as drained.
    // A request for 40 and 35 becomes 32 and 31.
    if (m_u32Max > 0 && m_u32Low >= m_u32Max)
        m_u32Low = m_u32Max - 1;
}

bool CStreamDataBlockMgr::setMaxMin(unsigned max, unsigned lowMark)
{
    m_u32Max = max;
    m_u32Low = lowMark;
    limitMaxMin();
    // Ids already handed out stay in use. With 6 in use and a new maximum of 4, the result is
    // false, and new ids come only once 3 or fewer remain.
    return m_u32InUse < m_u32Max;
}

uint32_t CStreamDataBlockMgr::getNewDataBlockId()
{
    if (m_u32Max == 0 || m_u32InUse >= m_u32Max)
        return 0;
    for (SSlot& slot : m_aSlots)
    {
        if (slot.u32InUse != 0)
            continue;
        m_u32LastId = m_u32LastId == 0xFFFFFFFFu ? 1 : m_u32LastId + 1;
        slot.u32Id = m_u32LastId;
        slot.u32InUse = 1;
        ++m_u32InUse;
        return slot.u32Id;
    }
    return 0;
}

bool CStreamDataBlockMgr::removeDataBlockId(uint32_t u32Id)
{
    if (u32Id != 0)
    {
        for (SSlot& slot : m_aSlots)
        {
            // A free slot holds id 0, and so the in-use mark decides together with the id.
            if (slot.u32InUse != 0 && slot.u32Id == u32Id)
            {
                slot = SSlot{};
                --m_u32InUse;
                break;
            }
        }
    }
    // The gap between the two marks lets a source refill in batches. With a maximum of 8 and a low
    // mark of 3, a full window answers false four times and true at the fifth acknowledgement. An
    // unknown id gets the answer for the present count.
    return m_u32InUse <= m_u32Low;
}
}  // namespace Qor_Engine
