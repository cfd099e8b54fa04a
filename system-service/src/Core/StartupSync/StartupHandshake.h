#pragma once
// The start-up handshake of the system service: it takes over the values of
// the parameters that the measurement program owns, opens its display links
// only after that, answers the start-up questions of the displays, the
// network manager and the root service, and initialises the parameters that
// live in the root service once that service is up.

#include "Core/CoreParamHandler.h"

#include <array>
#include <atomic>

namespace Qor_Engine
{
// CORE_IS_STARTED.
class CCoreStartedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CORE_IS_STARTED); }
    // 0 (an announcement) is answered with 1; the first message of either
    // value requests the kept-in-step parameters.
    void handleMfCoreParam(CStdMsg& msg) override;
    // A display's request opens sending on its link and is answered with 1.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;

    // A PARAM_REQUEST for every member whose handler keeps in step with the
    // measurement program, in ascending order, then OS_CORE_IS_SYNCED 0.
    void requestMfCoreParams();

private:
    bool m_bParamsRequested = false;
};

// OS_CORE_IS_SYNCED: the measurement program returns it after the answers
// to the requests; the displays open then.
class COsCoreSyncedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::OS_CORE_IS_SYNCED); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// MF_CORE_IS_SYNCED: the end of the measurement program's own fetch, sent
// straight back.
class CMfCoreSyncedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MF_CORE_IS_SYNCED); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToMfCore(msg); }
};

// HOST_SERVICE_IS_STARTED, between the root service and the measurement
// program.
class CHostServiceStartedHandler final : public CCoreParamHandler
{
public:
    // Initialised, in this order, once the root service is up.
    static constexpr std::array<CParams::Enum, 5> m_InitTable = {
        CParams::STORAGE_DEVICE_STATE, CParams::DISPLAY_BRIGHTNESS, CParams::DEVICE_NAME,
        CParams::SOH_CLOCK_SOURCE_STATUS, CParams::AUDIO_REC_PERMANENTLY_DISABLED,
    };

    // Asks the root service first: one that is already up answers it.
    bool registerObjectToDispatcher() override;
    void handleMfCoreParam(CStdMsg& msg) override;
    void handleRootServiceParam(CStdMsg& msg) override;

    // Any thread: the shipping mode waits for it.
    bool isRootServiceUp() const { return m_bRootServiceUp.load(); }

private:
    std::atomic<bool> m_bRootServiceUp{false};
};

// WSS_IS_STARTED: the remote display's web server is there.
class CWssIsStartedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::WSS_IS_STARTED); }
    void handleUiParam(CStdMsg& msg) override;
};

extern CCoreStartedHandler CoreStartedHandler;
extern COsCoreSyncedHandler OsCoreSyncedHandler;
extern CMfCoreSyncedHandler MfCoreSyncedHandler;
extern CHostServiceStartedHandler HostServiceStartedHandler;
extern CWssIsStartedHandler WssIsStartedHandler;
}  // namespace Qor_Engine
