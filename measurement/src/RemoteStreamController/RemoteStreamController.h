#pragma once
// The link between the recording thread and the stream side of the remote
// service: stream requests, acknowledgements, stops and closes come in and
// go to the recording thread's queue; the stream blocks and channel closes
// of the recording thread go out from any sender straight through the
// pair's socket.

#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CRemoteStreamSocketPair final : public CtrlSocketPairBase
{
public:
    // The messages go to the recording thread, or to the receiver a test
    // gives.
    explicit CRemoteStreamSocketPair(CThreadCommBase* pRecording = nullptr);
    ~CRemoteStreamSocketPair() override { cancel(true); }

    // A received message for the recording thread; one that its queue cannot
    // take is dropped and its payload freed.
    void sendToRecording(CStdMsg& msg);

private:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }

    CThreadCommBase* m_pRecording;
};

class CRemoteStreamController final : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    CRemoteStreamSocketPair* pair() { return &m_Pair; }

private:
    CRemoteStreamSocketPair m_Pair;
};
}  // namespace Qor_Engine
