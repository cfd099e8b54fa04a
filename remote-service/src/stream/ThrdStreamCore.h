#pragma once
// The one thread of Kolt that owns the five stream channels (SPLLOG, Audio,
// Weather, SOH, SPLREP). It opens a channel when a stream command asks for
// one, forwards the request to ZelNonTA's recording thread with a fresh
// channel connection id, wraps every data block of that opening into a
// package for the client that opened the channel, acknowledges blocks for
// the recording thread's flow control, and closes channels when the stream
// ends, the client leaves or ZelNonTA is lost. Only this thread touches the
// channel tables; servers and handlers reach it by message.

#include "ValueSets/RecordingSelections.h"
#include "links/StreamClientItf.h"
#include "threads/ThreadQueueDispatch.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
class CThrdStreamCore : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 256;
    static constexpr int32_t PRIORITY = 3;
    static constexpr uint32_t ERR_CHANNEL_IN_USE = 9001;

    enum EChannelState : uint32_t
    {
        CLOSED = 0,
        OPENED = 1,     // request forwarded, no begin of stream yet
        STREAMING = 2,  // begin of stream delivered
    };

    CThrdStreamCore();
    // Stops the thread before its tables go.
    ~CThrdStreamCore() override;

    // The server of socket id 0 to 3; nullptr (logged) for another id.
    static CStreamClientItf* getSockObj(uint32_t u32SocketId);
    // The server a channel is open on; nullptr for a closed channel.
    CStreamClientItf* getStreamSocketByChannelId(uint32_t u32Channel) const;
    // One package in the server's packaging mode; -1 when the send failed,
    // after which the client's connection is closed.
    static int streamToClient(CStreamClientItf* pServer, uint32_t u32Channel, uint32_t u32Content, const void* pData,
                              std::size_t length);
    static void acknowledgeStreamDataBlock(uint32_t u32Channel, uint32_t u32BlockId);
    // With the stream core as sender, through the recording-stream socket.
    static int sendToRecording(CStdMsg& msg);

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    uint32_t getNewChannelConnectionId();
    void clearChannel(uint32_t u32Channel);
    unsigned onMsgStreamingQueryData(const CStdMsg& msg);
    unsigned onMsgStreamingData(const CStdMsg& msg);
    unsigned onMsgStreamingCloseChannel(const CStdMsg& msg);
    unsigned onMsgStreamingStopChannel(const CStdMsg& msg);
    unsigned onMsgStreamingConnectionClosed(const CStdMsg& msg);
    unsigned onMsgProgramLostNotify(const CStdMsg& msg);

    static constexpr std::size_t NUM_CHANNELS = CStreamingChannelId::ENUM_N;
    std::array<CStreamClientItf*, NUM_CHANNELS> m_apServer{};
    std::array<EChannelState, NUM_CHANNELS> m_aeState{};
    std::array<uint32_t, NUM_CHANNELS> m_au32ConnectionId{};
    uint32_t m_u32ConnectionIdCounter = 0;
};
}  // namespace Qor_Engine
