#pragma once
// The configuration sockets to ZelNonTA and PavoCore as their users see
// them. One configuration operation runs at a time (the callers hold the
// configuration-load lock): a request is sent, then configMfCoreCtrlSync is
// waited for, and only then is the answer read here.

#include "CParams.h"
#include "threads/StdMsg.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CConfigSocketsItf
{
public:
    virtual ~CConfigSocketsItf() = default;
    // Each sends and frees the payload; negative when the send failed.
    // To ZelNonTA by memory id; opens the answer round of configMfCoreCtrlSync
    // for the message's parameter (a PARAM_REQUEST: the requested one), so
    // that only an answer for it is taken.
    virtual int sendCtrlMsgToMfCore(CStdMsg& msg) = 0;
    // To PavoCore by memory id; resets configPavoCoreCtrlSync.
    virtual int sendCtrlMsgToPavoCore(CStdMsg& msg) = 0;
    // On the configuration-setup socket to PavoCore; resets no sync.
    virtual int sendSetupMsgToPavoCore(CStdMsg& msg) = 0;

    // The last answer of ZelNonTA on the configuration socket.
    virtual std::string getMfCoreCfgCtrlResponse() const = 0;
    virtual float getMfCoreCfgCtrlFloat32Response() const = 0;
    virtual uint32_t getMfCoreCfgCtrlUInt32Response() const = 0;
    virtual int32_t getMfCoreCfgCtrlSInt32Response() const = 0;
    virtual bool responseIsDefaultValue() const = 0;
};
}  // namespace Qor_Engine
