#pragma once
// The remote core thread: announces to ZelNonTA that Kolt runs, and routes the
// weather messages between ZelNonTA (remote-core socket) and the weather
// thread by parameter id.

#include "threads/ThreadQueueDispatch.h"

namespace Qor_Engine
{
class CThreadRemoteCore : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 256;
    static constexpr int32_t PRIORITY = 3;

    CThreadRemoteCore();
    // Stops the thread before its members go.
    ~CThreadRemoteCore() override;

    // REMOTE_HAS_STARTED, silently: ZelNonTA may not run yet.
    void sendInitialRemStartedToMfCore();

    // Each sets the sender to REMOTECORE; the send's result. A failed send has
    // freed the payload.
    int sendToMfCore(CStdMsg& msg);
    int sendToWeather(CStdMsg& msg);
    int sendToRecording(CStdMsg& msg);

    bool isWeatherStartPending() const { return m_bWeatherStartPending; }

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onCoreIsStarted(const CStdMsg& msg);
    unsigned onWeatherStartRequest(const CStdMsg& msg);
    unsigned onWeatherStartResponse(const CStdMsg& msg);
    unsigned onWeatherDataRequest(const CStdMsg& msg);
    unsigned forwardToWeather(const CStdMsg& msg);
    unsigned forwardToMfCore(const CStdMsg& msg);

    // Touched by this thread only.
    bool m_bWeatherStartPending = false;
};
}  // namespace Qor_Engine
