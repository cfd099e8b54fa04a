#pragma once
// What the control socket does with each message of ZelNonTA: the answers to
// the mirror's queries and the changes that ZelNonTA sends on its own go into
// the mirror; CORE_IS_STARTED asks the control worker for a new
// synchronisation. A handler's completion flag wakes the waiting query.

#include "CParams.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CMirrorData;

class CRemCtrlResponseHandlers
{
public:
    explicit CRemCtrlResponseHandlers(CMirrorData& mirror);

    // The handler's error number; bComplete tells whether the waiting query
    // is done. A message without a handler is logged and completes nothing.
    unsigned dispatchMessage(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);

    unsigned remctrlFirmwareVersion(const CStdMsg& msg, bool& bComplete);
    unsigned remctrlSerialNumber(const CStdMsg& msg, bool& bComplete);
    unsigned remctrlProgramLost(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlTimeZoneSetSuccess(const CStdMsg& msg, bool& bComplete);

private:
    CMirrorData& m_Mirror;
};
}  // namespace Qor_Engine
