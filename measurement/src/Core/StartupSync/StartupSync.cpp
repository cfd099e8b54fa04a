#include "Core/StartupSync/StartupSync.h"

#include "Core/ClientIds.h"
#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "Core/ThreadAccessors.h"
#include "UIController/UIController.h"
#include "ZelLog.h"

namespace Qor_Engine
{
const std::array<CParams::Enum, 18> ParamToSyncTable = {
    CParams::STORAGE_DEVICE_CURRENT, CParams::STORAGE_DEVICE_SD_CARD,  CParams::FILE_SWITCH,
    CParams::PROJECT_NAME_SAVE,      CParams::NM_AVAILABLE,            CParams::FW_VERSION,
    CParams::APPERANCE_COLOR_SCHEME, CParams::APPERANCE_LANGUAGE,      CParams::KEYBOARD_LAYOUT,
    CParams::DISPLAY_OFF_TIME_VALUE, CParams::DISPLAY_BRIGHTNESS,      CParams::CURRENT_CONFIG,
    CParams::TIME_ZONE,              CParams::LOCK_PASSWORD,           CParams::BATT_STATUS,
    CParams::SOH_CLOCK_SOURCE_STATUS, CParams::DEVICE_NAME,            CParams::AUDIO_REC_PERMANENTLY_DISABLED,
};

// In this order: the handshake's messages then find their handlers.
CCoreStartedHandler CoreStartedHandler;
CMfCoreSyncedHandler MfCoreSyncedHandler;
COsCoreSyncedHandler OsCoreSyncedHandler;
CWssIsStartedHandler WssIsStartedHandler;
CRootServiceIsStartedHandler RootServiceIsStartedHandler;

void CCoreStartedHandler::handlePavoCoreParam(CStdMsg& msg)
{
    if (msg.getUInt() == 0)
    {
        CStdMsg answer(CParams::CORE_IS_STARTED, MFCORE, 1u);
        CoreOutbox.sendToPavoCore(answer);
        m_bSettingsRequested = false;
    }
    if (!m_bSettingsRequested)
        requestPavoParams();
}

void CCoreStartedHandler::requestPavoParams()
{
    for (CParams::Enum eId : ParamToSyncTable)
    {
        CStdMsg request(CParams::PARAM_REQUEST, MFCORE, static_cast<uint32_t>(eId));
        request.setClient(0);
        CoreOutbox.sendToPavoCore(request);
    }
    CStdMsg synced(CParams::MF_CORE_IS_SYNCED, MFCORE, 0u);
    CoreOutbox.sendToPavoCore(synced);
    m_bSettingsRequested = true;
}

void CCoreStartedHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CUIController* pUi = UICtrl();
    if (u32Client == CLIENT_ID_LOCAL_UI)
        pUi->localPair()->enableSending();
    else
        pUi->remotePair()->enableSending();
    CStdMsg answer(eId, MFCORE, 0u);
    answer.setClient(u32Client);
    CoreOutbox.sendToUi(answer);
}

void CWssIsStartedHandler::handleUiParam(CStdMsg&)
{
    UICtrl()->remotePair()->enableSending();
}

void CMfCoreSyncedHandler::handlePavoCoreParam(CStdMsg&)
{
    m_bSynced = true;
    sendCoreIsStartedToUi();
}

void CMfCoreSyncedHandler::setDspInitialized()
{
    if (m_bDspInitialized)
        return;
    m_bDspInitialized = true;
    sendCoreIsStartedToUi();
}

void CMfCoreSyncedHandler::sendCoreIsStartedToUi()
{
    if (!m_bDspInitialized || !m_bSynced)
        return;
    CUIController* pUi = UICtrl();
    pUi->enableReception();
    CStdMsg started(CParams::CORE_IS_STARTED, MFCORE, 0u);
    CoreOutbox.sendToAllUisSilently(started);
    CStdMsg inputControl(CParams::INPUT_CONTROL_STATUS, MFCORE, ParamData.getValue(CParams::INPUT_CONTROL_STATUS));
    CoreOutbox.sendToAllUisSilently(inputControl);
    // After the sends: whoever reads the line knows the displays were told.
    ZEL_LOG(INFO, "start-up synchronisation complete: displays open");
    StartupMeasResumeManager.setDspIsInitialzed();
}
}  // namespace Qor_Engine
