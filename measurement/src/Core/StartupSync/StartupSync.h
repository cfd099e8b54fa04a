#pragma once
// The measurement program's side of the start-up hand-shake with the system
// service: announcing itself, fetching the settings that the system service
// owns, and opening the displays only once both the system service has
// synced and the signal processing has its set-up.

#include "Core/CoreOutbox.h"
#include "Core/CoreParamHandler.h"

#include <array>

namespace Qor_Engine
{
// Fetched from the system service at every synchronisation, in this order.
extern const std::array<CParams::Enum, 18> ParamToSyncTable;

// CORE_IS_STARTED.
class CCoreStartedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CORE_IS_STARTED); }
    // 0: the system service (re)started: answer 1 and fetch the settings
    // again; any other value fetches them only if not yet done since.
    void handlePavoCoreParam(CStdMsg& msg) override;
    // A display that starts later is answered at once.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    void requestPavoParams();

    bool m_bSettingsRequested = false;
};

// MF_CORE_IS_SYNCED: the end of the settings fetch.
class CMfCoreSyncedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MF_CORE_IS_SYNCED); }
    void handlePavoCoreParam(CStdMsg& msg) override;
    // Once the signal processing has its set-up; later calls do nothing.
    void setDspInitialized();
    bool isDspInitialized() const { return m_bDspInitialized; }
    bool isSynced() const { return m_bSynced; }
    // Opens the displays only when both are done.
    void sendCoreIsStartedToUi();

private:
    bool m_bDspInitialized = false;
    bool m_bSynced = false;
};

// OS_CORE_IS_SYNCED: returned to the system service unchanged.
class COsCoreSyncedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::OS_CORE_IS_SYNCED); }
    void handlePavoCoreParam(CStdMsg& msg) override { CoreOutbox.sendToPavoCore(msg); }
};

// WSS_IS_STARTED: the remote display's web server is there, so the remote
// displays may be sent to before any of them has asked for anything.
class CWssIsStartedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::WSS_IS_STARTED); }
    void handleUiParam(CStdMsg& msg) override;
};

// HOST_SERVICE_IS_STARTED: the system service's announcement (value 0)
// goes on to the root service, through the system service.
class CRootServiceIsStartedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::HOST_SERVICE_IS_STARTED); }
    // Other values are answers, not announcements: nothing to pass on.
    void handlePavoCoreParam(CStdMsg& msg) override
    {
        if (msg.getUInt() == 0)
            CoreOutbox.sendToRootService(msg);
    }
};

extern CCoreStartedHandler CoreStartedHandler;
extern CMfCoreSyncedHandler MfCoreSyncedHandler;
extern COsCoreSyncedHandler OsCoreSyncedHandler;
extern CWssIsStartedHandler WssIsStartedHandler;
extern CRootServiceIsStartedHandler RootServiceIsStartedHandler;
}  // namespace Qor_Engine
