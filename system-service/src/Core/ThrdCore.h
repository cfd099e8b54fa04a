#pragma once
// The core thread of the system service (OSCORE): every decision of the
// service runs here. Its queue "qorQueuePavoCore" takes what the other
// threads and the socket pairs post; each message goes to the handler
// registered for its parameter (CCoreParamHandler).

#include "threads/ThreadQueueBase.h"

#include <functional>
#include <vector>

namespace Qor_Engine
{
class CThrdCore final : public CThreadQueueBase
{
public:
    static constexpr int QUEUE_DEPTH = 256;
    static constexpr int32_t PRIORITY = 10;

    // Steps run once after the handlers are registered and before the
    // start-up announcement, in the order given (the program's wiring hands
    // in what its neighbours need at that point).
    explicit CThrdCore(std::vector<std::function<void()>> aStartSteps = {});
    ~CThrdCore() override;

protected:
    void _run() override;

private:
    // CORE_IS_STARTED 0 to the measurement program, 1 to the network manager.
    static void sendCoreIsStarted();

    std::vector<std::function<void()>> m_aStartSteps;
};
}  // namespace Qor_Engine
