/*
 * Gives the measurement screens' focus manager its bodies. The bottom screen and the input control
 * state come from the parameter memory, the screen and popup hooks do nothing, and distribute()
 * passes its data through setAndTrigger() to set().
 */
#include "StandIns/PendingCoreStandIns.h"

#include "StandIns/CoreCollaboratorStandIns.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"

namespace Qor_Engine
{
// Measurement screens' focus manager.
CScreenFocusSelectManagerMf ScreenFocusSelectManagerMf;
CScreens::Enum CScreenFocusSelectManagerMf::getBottomLayerScreen()
{
    // Two steps: the current measurement function selects a parameter, and the value of that
    // parameter is the screen.
    const CParams::Enum eParam = CMeasFunction::m_eScreenParamTable[getCurrentMeasFunction()];
    return static_cast<CScreens::Enum>(ParamData.getValue(eParam));
}
uint32_t CScreenFocusSelectManagerMf::getCurrentInputControlState()
{
    return ParamData.getValue(CParams::INPUT_CONTROL_STATUS);
}
void CScreenFocusSelectManagerMf::onOldScreenLeave(CScreens::Enum) {}
void CScreenFocusSelectManagerMf::onNewScreenEnter(CScreens::Enum) {}
void CScreenFocusSelectManagerMf::onPopupOpen(SLayer&) {}
void CScreenFocusSelectManagerMf::onPopupClose(SLayer&) {}
void CScreenFocusSelectManagerMf::checkScreen(SData&) {}
void CScreenFocusSelectManagerMf::setAndTrigger(SData& data) { set(&data); }
void CScreenFocusSelectManagerMf::distribute(SData& data) { setAndTrigger(data); }
void CScreenFocusSelectManagerMf::handlePopup(CPopups::Enum, uint8_t) {}
}  // namespace Qor_Engine
