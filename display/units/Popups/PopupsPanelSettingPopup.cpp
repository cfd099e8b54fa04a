#include "Popups/PopupsPanelSettingPopup.h"

#include "LevelSelector/LevelSelector.h"
#include "Menus/Menus.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"

PopupsPanelSettingPopup::PopupsPanelSettingPopup()
{
    setUp({EwNewRect(40, 49, 440, 759), EwNewRect(40, 49, 440, 132), EwNewRect(40, 132, 440, 689), 1, true},
          KitNew<MenusM_PANEL_SETTINGS_MENU_TOP>());
    // Set before the picker first builds: the setter would rebuild a
    // picker that has no tree yet.
    Pickers[0].ShowHideable = false;
    LimitSetter.OnSetBounds(EwNewRect(40, 132, 440, 334));
    LimitSetter.OnSetVisible(false);
    Add(&LimitSetter, 0);
}

const KitClass* PopupsPanelSettingPopup::rootClassOf(int32_t)
{
    return LevelSelectorRootClass();
}

ParameterParameter* PopupsPanelSettingPopup::preselectionOf(int32_t)
{
    return Parameter;
}

void PopupsPanelSettingPopup::showLimitsOf(int32_t iLevelType)
{
    ParameterTypeEnum* pLimitSignal = EwGetAutoObject(ParametersSLM_WB_LIMIT_SIGNAL);
    // Published even when it holds the level already: the measurement
    // program answers with that level's limits.
    if (pLimitSignal->ID == iLevelType)
        pLimitSignal->Publish();
    else
        pLimitSignal->OnSetID(iLevelType);
}

void PopupsPanelSettingPopup::UpdateParameterData(KitObject* pSender)
{
    PopupsTabbedSignalPopup::UpdateParameterData(pSender);
    if (auto* pLevel = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        showLimitsOf(pLevel->ID);
}

void PopupsPanelSettingPopup::UpdateParameterData1(KitObject* pSender)
{
    PopupsTabbedSignalPopup::UpdateParameterData1(pSender);
    LimitSetter.LimitSwitch.OnSetParameter(Parameter1);
}

void PopupsPanelSettingPopup::onTabSelected(KitObject* pMenu)
{
    PopupsTabbedSignalPopup::onTabSelected(pMenu);
    if (TabMenu.SelectedTab != LIMIT_TAB)
        return;
    if (Pickers[0].SelectionValid)
        showLimitsOf(Pickers[0].SelectedId);
    else if (auto* pLevel = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        showLimitsOf(pLevel->ID);
}

void PopupsPanelSettingPopup::showPage(int32_t iTab)
{
    PopupsTabbedSignalPopup::showPage(iTab);
    LimitSetter.OnSetVisible(iTab == LIMIT_TAB);
}

int32_t PopupsPanelSettingPopup::popupHeight(int32_t iTab)
{
    if (iTab != LIMIT_TAB)
        return PopupsTabbedSignalPopup::popupHeight(iTab);
    const KitRect r = LimitSetter.Bounds;
    return r.Point2.Y - r.Point1.Y + LIMIT_EXTRA_HEIGHT;
}

void PopupsPanelSettingPopup::onOk(KitObject* pSender)
{
    if (!AllSelectionsValid())
        return;
    // Sending is held back while the popup is open: the confirmation after
    // the close request publishes it once.
    if (auto* pLevel = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        pLevel->OnSetID(Pickers[0].SelectedId);
    PopupsTabbedSignalPopup::onOk(pSender);
}
