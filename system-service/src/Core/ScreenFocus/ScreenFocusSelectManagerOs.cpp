#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"

#include "Core/CoreParamHandler.h"
#include "Core/Display/DisplayManager.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ScreenFocus/InputControl.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
CScreenFocusSelectManagerOs ScreenFocusSelectManagerOs;

CScreens::Enum CScreenFocusSelectManagerOs::getBottomLayerScreen()
{
    if (ParamData.getUint32Value(CParams::ONBOARDING_COMPLETED) == 1 || ParamData.isProductionSwitchOn())
        return static_cast<CScreens::Enum>(0);
    return CScreens::BOARDING_SETUP;
}

void CScreenFocusSelectManagerOs::sendToAllDisplays(const SData& data)
{
    CStdMsg msg;
    msg.setup(CParams::SCREEN_FOCUS_SELECT, OSCORE, CCoreParamHandler::CLIENT_ALL);
    msg.setValue64ByRef(&data);
    CCoreParamHandler::sendToAllUis(msg);
}

bool CScreenFocusSelectManagerOs::setAndTrigger(const SData* pData)
{
    if (pData == nullptr)
        return false;
    const SData top = getTopLayer();
    // A system screen comes up over the measurement screens: the measurement
    // program stops streaming to its display.
    if (top.Screen == 0 && top.Focus == 0 && top.Select == 0 && pData->Screen != 0)
        CCoreParamHandler::sendToMfCore(CParams::STREAM_VISIBILITY_GLOBAL_OFF, 0u);
    const bool bRemoved = set(pData);
    if ((pData->Popup.ID == CPopups::PROJECT_SELECTOR || pData->Popup.ID == CPopups::FILE_HISTORY) &&
        pData->Popup.Command == POPUP_CLOSE)
        CCoreParamHandler::sendToFileExplorer(CParams::INVALIDATE_FILE_LIST, 0u);
    triggerPopupOpenMessage(pData);
    return bRemoved;
}

void CScreenFocusSelectManagerOs::triggerPopupOpenMessage(const SData* /*pData*/)
{
    const ELedRequest eRequest = getLedRequest();
    clearLedRequest();
    if (eRequest == LED_START_BLINKING)
        PowerLedStatusManager.setPopupOnAtOs(true);
    else if (eRequest == LED_STOP_BLINKING)
        PowerLedStatusManager.setPopupOnAtOs(false);
}

void CScreenFocusSelectManagerOs::logProductionModeMsg(const char* pszText) const
{
    const SData top = getTopLayer();
    ZEL_LOG(ERROR, "CScreenFocusSelectManagerOs::handleProductionMode() -> %s Stacksize=%i TopScreen=%i TopPopup=%i",
            pszText, static_cast<int>(getStackSize()), static_cast<int>(top.Screen), static_cast<int>(top.Popup.ID));
}

void CScreenFocusSelectManagerOs::handleProductionMode()
{
    if (!ParamData.isProductionSwitchOn())
        return;
    if (!isStackAtBottom())
    {
        logProductionModeMsg("if(isStackAtBottom()) -> FALSE");
        return;
    }
    if (getTopLayer().Screen == CScreens::BOARDING_SETUP)
    {
        SData bottom = getTopLayer();
        bottom.Screen = 0;
        setAndTrigger(&bottom);
        sendToAllDisplays(bottom);
        InputControlStatusHandler.set(CInputControlStatus::MF);
        ZEL_LOG(INFO, "CScreenFocusSelectManagerOs::handleProductionMode() -> if(isStackAtBottom()) -> TRUE - "
                      "Onboarding Screen Deleted");
    }
    else
    {
        m_bOnboardingBlocked = true;
        logProductionModeMsg("if(BottomLayer.Screen == CScreens::BOARDING_SETUP) -> FALSE");
    }
    CThreadBase* pShipping = IBaseShippingMode();
    if (pShipping != nullptr && !pShipping->isRunning())
    {
        ZEL_LOG(INFO, "CScreenFocusSelectManagerOs::handleProductionMode() -> Starting Shipping Mode thread");
        if (!pShipping->isCreated())
            pShipping->createThread();
        pShipping->start();
    }
}
}  // namespace Qor_Engine
