#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"

#include "Core/CoreOutbox.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Rt60/Rt60CoreHandlers.h"
#include "DefaultValue.h"
#include "ValueSets/MeasFunction.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

namespace Qor_Engine
{
CScreenFocusSelectManagerMf ScreenFocusSelectManagerMf;

namespace
{
// CScreens::m_eMeasFunctionTable's entry of a screen that belongs to no function.
constexpr auto ANY_FUNCTION = static_cast<CMeasFunction::Enum>(CMeasFunction::ENUM_N);
// Closing the file-history popup may have removed files behind the system
// service's explorer.
constexpr uint16_t POPUP_FILE_HISTORY = CPopups::FILE_HISTORY;

// The screen a function opens with: the default of its screen parameter.
CScreens::Enum MeasFcnDefaultScreen(CMeasFunction::Enum eFunction)
{
    return static_cast<CScreens::Enum>(CDefaultValue::get(CMeasFunction::m_eScreenParamTable[eFunction]));
}

// The power indicator blinks while a popup that asks for it is open; the
// system service drives it.
void triggerPopupOpenMessage(CScreenFocusSelectManager& manager)
{
    switch (manager.getLedRequest())
    {
    case CScreenFocusSelectManager::LED_START_BLINKING:
        CoreOutbox.sendToPavoCore(CParams::POPUP_IS_OPEN_ON_MF, 1);
        break;
    case CScreenFocusSelectManager::LED_STOP_BLINKING:
        CoreOutbox.sendToPavoCore(CParams::POPUP_IS_OPEN_ON_MF, 0);
        break;
    case CScreenFocusSelectManager::LED_NONE:
        break;
    }
    manager.clearLedRequest();
}
}  // namespace

CScreens::Enum CScreenFocusSelectManagerMf::getBottomLayerScreen()
{
    // The current function is always one of the table's (an unknown stored
    // one reads as the level meter), and every screen parameter is stored.
    return static_cast<CScreens::Enum>(
        link().getParamValue(CMeasFunction::m_eScreenParamTable[getCurrentMeasFunction()]));
}

uint32_t CScreenFocusSelectManagerMf::getCurrentInputControlState()
{
    return link().getParamValue(CParams::INPUT_CONTROL_STATUS);
}

void CScreenFocusSelectManagerMf::onOldScreenLeave(CScreens::Enum eScreen)
{
    if (eScreen == CScreens::RT_SETTINGS_SCREEN)
        Rt60LevelDiffHandler.updateDashAndBarSelection(false);
}

void CScreenFocusSelectManagerMf::onNewScreenEnter(CScreens::Enum /*eScreen*/) {}

void CScreenFocusSelectManagerMf::onPopupOpen(SLayer& layer)
{
    if (layer.ePopup == POPUP_HIDDEN_MF)
        CoreOutbox.sendToPavoCore(CParams::SHOW_HIDDEN_MF_POPUP, 1);
}

void CScreenFocusSelectManagerMf::onPopupClose(SLayer& layer)
{
    if (layer.ePopup == POPUP_HIDDEN_MF)
        CoreOutbox.sendToPavoCore(CParams::SHOW_HIDDEN_MF_POPUP, 0);
}

void CScreenFocusSelectManagerMf::checkScreen(SData& data)
{
    if (data.Screen >= CScreens::ENUM_N)
        return;
    const CMeasFunction::Enum eScreenFunction = CScreens::m_eMeasFunctionTable[data.Screen];
    const CMeasFunction::Enum eCurrent = getCurrentMeasFunction();
    if (eScreenFunction == ANY_FUNCTION || eScreenFunction == eCurrent)
        return;
    // Only the level meter, sound insulation and reverberation time have
    // screens of their own that a display could mix up.
    if (eCurrent != CMeasFunction::SLM && eCurrent != CMeasFunction::SOUND_INSULATION &&
        eCurrent != CMeasFunction::REVERBERATION_TIME)
        return;
    data.Screen = static_cast<uint8_t>(MeasFcnDefaultScreen(eCurrent));
}

void CScreenFocusSelectManagerMf::setAndTrigger(SData& data)
{
    checkScreen(data);
    if (data.Screen != 0)
        set(&data);
    if (data.Popup.ID == POPUP_FILE_HISTORY && data.Popup.Command == POPUP_CLOSE)
        CoreOutbox.sendToPavoCore(CParams::INVALIDATE_FILE_LIST, 0);
    triggerPopupOpenMessage(*this);
}

void CScreenFocusSelectManagerMf::distribute(SData& data)
{
    setAndTrigger(data);
    CStdMsg msg(CParams::SCREEN_FOCUS_SELECT, MFCORE);
    msg.setValue64ByRef(&data);
    msg.setClient(0);
    link().sendToClient(msg);
}

void CScreenFocusSelectManagerMf::handlePopup(CPopups::Enum ePopup, uint8_t u8Command)
{
    SData data = getTopLayer();
    data.Popup.ID = static_cast<uint16_t>(ePopup);
    data.Popup.Command = u8Command;
    distribute(data);
}
}  // namespace Qor_Engine
