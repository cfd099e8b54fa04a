#pragma once
// The control worker: runs the mirror synchronisations, so that neither
// socket thread blocks on the queries (their answers come in on the control
// socket's thread while the worker waits). KOLT_MIRROR_DATA_SYNC asks for a
// whole one; KOLT_SYNCHRONOUS_MIRROR_DATA_SYNC, sent by a configuration load,
// for one without the measurement function, whose result the load waits for.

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

    CThrdCtrlWorker(EThreadXID eId, CMirrorData& mirror);
    // Stops the thread before the members it uses go.
    ~CThrdCtrlWorker() override;

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onMirrorDataSync();
    unsigned onSynchronousMirrorDataSync();

    CMirrorData& m_Mirror;
};
}  // namespace Qor_Engine
