#pragma once
// What a program of Kolt's units puts behind a thread id whose receiver it
// does not build (the test program): a receiver that loses every message,
// reported like any lost message, and configuration sockets that lose every
// request.

#include "links/ConfigSocketsItf.h"
#include "threads/MsgQueue.h"
#include "threads/ThreadBase.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CReceiverStandIn final : public CThreadCommBase, public CLostMessagesMarker
{
public:
    explicit CReceiverStandIn(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}
    int send(CStdMsg& msg) override;

protected:
    void _run() override {}
};

class CConfigSocketsStandIn final : public CConfigSocketsItf
{
public:
    // Every message is lost (logged, payload freed): -1.
    int sendCtrlMsgToMfCore(CStdMsg& msg) override { return lose(msg, "ZelNonTA"); }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { return lose(msg, "PavoCore"); }
    int sendSetupMsgToPavoCore(CStdMsg& msg) override { return lose(msg, "PavoCore (setup)"); }
    std::string getMfCoreCfgCtrlResponse() const override { return {}; }
    float getMfCoreCfgCtrlFloat32Response() const override { return 0.0f; }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return 0; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return 0; }
    bool responseIsDefaultValue() const override { return false; }

private:
    static int lose(CStdMsg& msg, const char* pszPeer);
};
}  // namespace Qor_Engine
