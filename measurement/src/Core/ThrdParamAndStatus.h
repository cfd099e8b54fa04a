#pragma once
// The core thread (MFCORE): owns the measurement state. Every message about a
// parameter ends in its queue and goes to the one core handler registered
// for the message's id. Handlers are registered when the thread starts,
// after CORE_IS_STARTED has gone out and before the first message is taken,
// so answers of the peers wait in the queue until every handler is there.

#include "threads/ThreadQueueBase.h"

namespace Qor_Engine
{
class CThrdParamAndStatus : public CThreadQueueBase
{
public:
    // Queue "qorQueueMfCore", depth 256, SCHED_RR 9, no processor pinning.
    CThrdParamAndStatus();

    // CORE_IS_STARTED 0, silent, to the system service (client 0), the
    // remote control channel (no client) and the post-processing thread.
    static void sendCoreIsStarted();
    // Registers every core handler in construction order; a refused
    // registration is logged with the object's position in the list.
    static void initDispatchTable();
    static bool isMsgFromLocalUi(const CStdMsg& msg);

protected:
    void _run() override;
};
}  // namespace Qor_Engine
