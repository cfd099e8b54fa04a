/*
 * Sets up a two-tab signal picker and ties each picker to a chart parameter. Picker 0 belongs to
 * Parameter1 and picker 1 to Parameter, both when preselectionOf supplies the starting choice and
 * when onOkDelayed writes the result; the two must stay in step, or OK would swap the graphs.
 */
#include "Popups/PopupsXTCHARTSignalSettingPopup.h"

#include "LevelSelector/LevelSelector.h"
#include "Menus/Menus.h"
#include "Parameter/Parameter.h"

namespace
{
constexpr uint32_t kConfigurationActive = 162;

void setLevel(ParameterParameter* pParameter, int32_t iId)
{
    // A parameter that is no enum is skipped without stopping the other write.
    if (auto* pLevel = EwCastObject<ParameterTypeEnum>(pParameter))
        pLevel->OnSetID(iId);
}
}  // namespace

PopupsXTCHARTSignalSettingPopup::PopupsXTCHARTSignalSettingPopup()
{
    setUp({EwNewRect(40, 190, 440, 604), EwNewRect(40, 190, 440, 273), EwNewRect(40, 273, 440, 543), 2, true},
          KitNew<MenusM_XT_CHART_SETTINGS_LEFT>());
    for (ComponentsClassicSignalPicker& picker : Pickers)
    {
        picker.ShowHideable = false;
        picker.GlobalState0 = kConfigurationActive;
    }
}

const KitClass* PopupsXTCHARTSignalSettingPopup::rootClassOf(int32_t)
{
    // Both pickers offer the same tree, so the index is ignored.
    return LevelSelectorRootClass();
}

ParameterParameter* PopupsXTCHARTSignalSettingPopup::preselectionOf(int32_t iPicker)
{
    return iPicker == 0 ? Parameter1.get() : Parameter.get();
}

void PopupsXTCHARTSignalSettingPopup::onOkDelayed(KitObject* pSender)
{
    PopupsTabbedSignalPopup::onOkDelayed(pSender);
    setLevel(Parameter, Pickers[1].SelectedId);
    setLevel(Parameter1, Pickers[0].SelectedId);
}
