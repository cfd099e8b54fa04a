#pragma once
// The sender of one stream channel to the remote service: every stream
// source (level log, report, weather, audio, state of health) embeds one.
// A message goes out as STREAMING_DATA with a 2072-byte payload; a channel
// is opened by a query and closed by STREAMING_CLOSE_CHANNEL. Also the window
// of unacknowledged messages of a running stream. Recording thread only.

#include "ThreadIdsMeasurement.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstdint>

namespace Qor_Engine
{
class CThreadCommBase;

// The open request of a channel.
struct CDataStreamOpenData
{
    CStreamPackagingMode::Enum packagingMode = CStreamPackagingMode::BINARY;
    uint32_t clientChannelId = 0;
};

class CDataStreamingCtrl
{
public:
    enum EStreamingActivityStates : unsigned
    {
        streamingIsIdle = 0,
        streamingIsActive = 1,
    };
    static constexpr unsigned MAX_DATA_BYTES = 2048;
    static constexpr unsigned MAX_ENCODED_BYTES = 1536;  // 2048 characters of Base64
    static constexpr const char* m_pszTextListFieldSeparator = "|";

    CDataStreamingCtrl(EThreadXID eThread, CStreamingChannelId::Enum eChannel);
    virtual ~CDataStreamingCtrl() = default;
    CDataStreamingCtrl(const CDataStreamingCtrl&) = delete;
    CDataStreamingCtrl& operator=(const CDataStreamingCtrl&) = delete;

    void openStreamChannel(const CDataStreamOpenData& open);
    // Idle, and STREAMING_CLOSE_CHANNEL to the remote service.
    virtual void closeStreamChannel();
    // 0 when the message left, -1 when it did not (no payload to be had, a
    // failed send, no data); counted either way unless no data were given.
    int streamData(const void* pData, unsigned bytes, unsigned blockId, CStreamingContentId::Enum eContent);
    // Standard Base64 of at most 1536 bytes.
    int encodeAndStreamData(const char* pData, unsigned length, unsigned blockId, CStreamingContentId::Enum eContent);
    void streamError(unsigned code, const char* pszText);
    void streamErrorF(unsigned code, const char* pszFormat, ...) __attribute__((format(printf, 3, 4)));
    void streamFileError(unsigned code, int iErrno);

    void setStreamingState(EStreamingActivityStates eState);
    EStreamingActivityStates getStreamingState() const { return m_eActivity; }
    bool isChannelActive() const { return m_eActivity == streamingIsActive; }
    CStreamPackagingMode::Enum packagingMode() const { return m_ePackaging; }
    bool isTextPackaging() const { return m_ePackaging == CStreamPackagingMode::ASCII_TEXT; }
    uint32_t clientChannelId() const { return m_u32ClientChannelId; }
    CStreamingChannelId::Enum channelId() const { return m_eChannel; }
    unsigned messagesSent() const { return m_u32MessagesSent; }
    const char* channelText() const;

    // Where the messages go: the remote stream link, unless a test hands in
    // a capture of its own (nullptr gives the link back).
    static void setStreamLink(CThreadCommBase* pLink);

private:
    static CThreadCommBase* streamLink();

    EThreadXID m_eThread;
    CStreamingChannelId::Enum m_eChannel;
    EStreamingActivityStates m_eActivity = streamingIsIdle;
    CStreamPackagingMode::Enum m_ePackaging = CStreamPackagingMode::BINARY;
    uint32_t m_u32ClientChannelId = 0;
    unsigned m_u32MessagesSent = 0;
};

// The ids of the messages a running stream has sent and not seen
// acknowledged. Ids count up from 1 and skip 0 when they wrap.
class CStreamDataBlockMgr
{
public:
    static constexpr unsigned SLOTS = 32;

    CStreamDataBlockMgr(unsigned max, unsigned lowMark);
    void reset();
    // True while the ids in use stay below the new maximum.
    bool setMaxMin(unsigned max, unsigned lowMark);
    void limitMaxMin();
    // A new id, or 0 when the window is full.
    uint32_t getNewDataBlockId();
    // Frees the id (an unknown one frees nothing); true when the ids in use
    // are at or below the low mark.
    bool removeDataBlockId(uint32_t u32Id);
    bool moreBlocksAllowed() const { return m_u32InUse < m_u32Max; }
    unsigned inUse() const { return m_u32InUse; }
    // The id the next one follows (tests start near the wrap).
    void setLastBlockId(uint32_t u32Id) { m_u32LastId = u32Id; }
    unsigned max() const { return m_u32Max; }
    unsigned lowMark() const { return m_u32Low; }

private:
    struct SSlot
    {
        uint32_t u32Id = 0;
        uint32_t u32InUse = 0;
    };
    SSlot m_aSlots[SLOTS];
    unsigned m_u32InUse = 0;
    unsigned m_u32Max;
    unsigned m_u32Low;
    uint32_t m_u32LastId = 0;
};
}  // namespace Qor_Engine
