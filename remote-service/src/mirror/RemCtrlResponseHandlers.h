#pragma once
// What the control socket does with each message of ZelNonTA: the answers to
// the mirror's queries and the changes that ZelNonTA sends on its own go into
// the mirror; CORE_IS_STARTED asks the control worker for a new
// synchronisation; a set answer that carries an error, which no command
// waits for here, goes into the control API's error queue. A handler's
// completion flag wakes the waiting query.

#include "CParams.h"
#include "links/ResponseHandlerBase.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CMirrorData;

class CRemCtrlResponseHandlers final : public CResponseHandlerBase
{
public:
    explicit CRemCtrlResponseHandlers(CMirrorData& mirror);

    // The table: the mirrored items, ZelNonTA's start, the time zone.
    void initialSetup();

    unsigned remctrlFirmwareVersion(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlSerialNumber(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlProgramLost(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlTimeZoneSetSuccess(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlGlidingTime(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlPercentile(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlSpectrumHoldTime(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlMeasFunction(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlCoreIsStarted(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remctrlSetResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);

private:
    CMirrorData& m_Mirror;
};
}  // namespace Qor_Engine
