#pragma once
// The remote service's three pairs to this program's core:
//   data           KOLT:       commands of the control API and their answers
//   control        KOLTCTL:    the remote service's mirror of settings
//   configuration  KOLTCONFIG: single settings by memory id
// Every received message goes to the core queue as it came; the core's
// handlers answer through the pair's send.
//
// The data pair also makes sure that every command gets an answer: a
// datagram that cannot become a message is answered with an error at once,
// and the receiving thread gives the core one second to answer a command
// before it reads the next one.

#include "pevent/Event.h"
#include "threads/sockets/ARCSocketPair.h"

namespace Qor_Engine
{
class CArcDataSocketPair final : public ARCSocketPair
{
public:
    // The core's answer to a command comes within this time, or is warned of.
    static constexpr long long ANSWER_WAIT_MS = 1000;

    CArcDataSocketPair();

private:
    void deliver(CStdMsg& msg) override;
    void onReceiveFailed(const CStdMsg& msg, EFailure eFailure) override;
    void onSendDone(const CStdMsg& msg, bool bSent, EFailure eFailure) override;
    // REMOTE_SET_RESPONSE for the parameter, straight on this pair.
    void answerWithError(uint32_t u32Param, uint32_t u32Error);

    // Set by whichever thread sends on the pair (the core's answer), waited
    // on by the receiving thread.
    CEvent m_AnswerSent{false};
};

class CAsciiRemoteController final : public CThreadCtrlBase
{
public:
    CAsciiRemoteController();
    ~CAsciiRemoteController() override;

    // Data, control, configuration.
    int createThread() override;
    // Control, data, configuration.
    void start() override;
    // Data, control, configuration; each joined.
    int terminate() override;

    CThreadCommBase* dataPair() { return &m_DataPair; }
    CThreadCommBase* controlPair() { return &m_ControlPair; }
    CThreadCommBase* configPair() { return &m_ConfigPair; }

private:
    CArcDataSocketPair m_DataPair;
    ARCSocketPair m_ControlPair;
    ARCMemIdSocketPair m_ConfigPair;
};
}  // namespace Qor_Engine
