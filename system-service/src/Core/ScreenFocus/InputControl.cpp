#include "Core/ScreenFocus/InputControl.h"

#include "Core/Firmware/Versions.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CInputControlStatusHandler InputControlStatusHandler;
CPavoMenuHandler PavoMenuHandler;
COpenSettingsScreenHandler OpenSettingsScreenHandler;
CMfActionHandler MfActionHandler;
COnboardingCompleteHandler OnboardingCompleteHandler;
CShowMfPopupHandler ShowMfPopupHandler;

namespace
{
using SData = CScreenFocusSelectPopup::SData;

// screen, focus, select, reserved, {popup, command, reserved}
constexpr SData kMainMenu = {0, 0, 0, 0, {CPopups::MAIN_MENU, 1, 0}};
constexpr SData kQuickMenu = {0, 0, 0, 0, {CPopups::QUICK_MENU, 1, 0}};
constexpr SData kSettingsScreen = {CScreens::SYSTEM_SETTINGS, 0, 0, 0, {0, 1, 0}};

// SHOW_HIDDEN_MF_POPUP value -> input control.
constexpr CInputControlStatus::Enum kaShowMfPopupStatus[] = {CInputControlStatus::OS, CInputControlStatus::MF};
}  // namespace

const SData COnboardingCompleteHandler::m_Onboarding = {CScreens::BOARDING_SETUP, 0, 0, 0, {0, 0, 0}};
const SData COnboardingCompleteHandler::m_Undefined = {0, 0, 0, 0, {0, 0, 0}};

void CInputControlStatusHandler::set(CInputControlStatus::Enum eStatus)
{
    ZEL_LOG(INFO, "Input Control Status is now %s", eStatus == CInputControlStatus::OS ? "OS" : "MF");
    ParamData.setValue(CParams::INPUT_CONTROL_STATUS, static_cast<uint32_t>(eStatus));
    sendToAllUis(CParams::INPUT_CONTROL_STATUS, eStatus);
    sendToMfCore(CParams::INPUT_CONTROL_STATUS, eStatus);
    // A scan of the measurement explorer stops whenever the input moves.
    sendToFileExplorer(CParams::CANCEL_SCAN_MEASUREMENT_EXPLORER, 1u);
    sendToFileExplorer(CParams::INPUT_CONTROL_STATUS, eStatus);
}

void CInputControlStatusHandler::setToMf()
{
    if (ScreenFocusSelectManagerOs.isStackAtBottom())
        set(CInputControlStatus::MF);
}

bool CInputControlStatusHandler::isOnMf() const
{
    return ParamData.getUint32Value(CParams::INPUT_CONTROL_STATUS) == CInputControlStatus::MF;
}

void CInputControlStatusHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToUi(eId, ParamData.getUint32Value(eId), u32Client);
}

void CInputControlStatusHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    const uint32_t u32Status = ParamData.getUint32Value(eId);
    sendToMfCore(eId, u32Status, u32Client);
    sendToUi(eId, u32Status, u32Client);
    UpdateSuccessNotifier.checkForSuccessfulUpdate();
}

void CInputControlSetter::sendScreenFocusSelect(const SData* pData)
{
    CScreenFocusSelectManagerOs::sendToAllDisplays(*pData);
}

bool CPavoMenuHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {CParams::OPEN_MAIN_MENU, CParams::OPEN_QUICK_MENU};
    return registerMyParams(kaIds);
}

void CPavoMenuHandler::handleMfCoreParam(CStdMsg& msg)
{
    const SData& menu = msg.getParam() == CParams::OPEN_MAIN_MENU ? kMainMenu : kQuickMenu;
    ScreenFocusSelectManagerOs.setAndTrigger(&menu);
    sendScreenFocusSelect(&menu);
    InputControlStatusHandler.set(CInputControlStatus::OS);
}

void COpenSettingsScreenHandler::handleMfCoreParam(CStdMsg&)
{
    if (!InputControlStatusHandler.isOnMf())
        return;
    ScreenFocusSelectManagerOs.setAndTrigger(&kSettingsScreen);
    sendScreenFocusSelect(&kSettingsScreen);
    InputControlStatusHandler.set(CInputControlStatus::OS);
}

bool CMfActionHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {CParams::OPEN_CALIB_SCREEN, CParams::TRIGGER_MF_SCREEN_SHOT};
    return registerMyParams(kaIds);
}

void CMfActionHandler::handleUiParam(CStdMsg& msg)
{
    SData top = ScreenFocusSelectManagerOs.getTopLayer();
    if (top.Popup.ID != 0)
    {
        top.Popup.Command = CScreenFocusSelectManager::POPUP_CLOSE;
        sendScreenFocusSelect(&top);
    }
    ScreenFocusSelectManagerOs.goBack(CScreenHandling::SCREEN_ALL_BACK);
    ScreenFocusSelectManagerOs.triggerPopupOpenMessage(&top);
    sendToMfCore(msg);
    InputControlStatusHandler.set(CInputControlStatus::MF);
}

bool COnboardingCompleteHandler::isCompleted() const
{
    return ParamData.getUint32Value(CParams::ONBOARDING_COMPLETED) == 1;
}

void COnboardingCompleteHandler::handleUiParam(CStdMsg& msg)
{
    const uint32_t u32Value = msg.getUInt();
    storeAndSendToAllUis(CParams::ONBOARDING_COMPLETED, u32Value);
    if (u32Value == 1)
        closeOnBoardingScreen();
}

void COnboardingCompleteHandler::sendScreen(const SData& data)
{
    ScreenFocusSelectManagerOs.setAndTrigger(&data);
    sendScreenFocusSelect(&data);
}

void COnboardingCompleteHandler::openOnBoardingScreen()
{
    if (ScreenFocusSelectManagerOs.isOnboardingBlockedInProductionMode())
        return;
    sendScreen(m_Onboarding);
    InputControlStatusHandler.set(CInputControlStatus::OS);
}

void COnboardingCompleteHandler::closeOnBoardingScreen()
{
    sendScreen(m_Undefined);
    InputControlStatusHandler.set(CInputControlStatus::MF);
}

void CShowMfPopupHandler::handleMfCoreParam(CStdMsg& msg)
{
    const uint32_t u32Value = msg.getUInt();
    CInputControlStatus::Enum eStatus = u32Value < std::size(kaShowMfPopupStatus) ? kaShowMfPopupStatus[u32Value]
                                                                                     : CInputControlStatus::MF;
    if (eStatus == CInputControlStatus::OS && ScreenFocusSelectManagerOs.isStackAtBottom())
        eStatus = CInputControlStatus::MF;
    InputControlStatusHandler.set(eStatus);
}
}  // namespace Qor_Engine
