#pragma once
// The control worker: runs the mirror synchronisations, so that neither
// socket thread blocks on the queries (their answers come in on the control
// socket's thread while the worker waits). KOLT_MIRROR_DATA_SYNC asks for a
// whole one; KOLT_SYNCHRONOUS_MIRROR_DATA_SYNC, sent by a configuration load,
// for one without the measurement function, whose result the load waits for.
// A whole one that a query of found no answer in time is asked for again:
// ZelNonTA that has just started can take longer to answer than a query
// waits, and while the mirror is invalid the control API refuses every
// command. Its value counts the tries; 0 is a new request.

#include "threads/ThreadQueueDispatch.h"

#include <cstdint>

namespace Qor_Engine
{
class CMirrorData;

class CThrdCtrlWorker final : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 24;
    static constexpr int32_t PRIORITY = 3;
    // Each try waits a query's time-out at least, so about half a minute
    // of tries before the mirror is left to ZelNonTA's next start.
    static constexpr uint32_t SYNC_RETRIES = 30;

    CThrdCtrlWorker(EThreadXID eId, CMirrorData& mirror);
    // Stops the thread before the members it uses go.
    ~CThrdCtrlWorker() override;

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onMirrorDataSync(const CStdMsg& msg);
    unsigned onSynchronousMirrorDataSync();

    CMirrorData& m_Mirror;
};
}  // namespace Qor_Engine
