/*
 * Gives the tabbed picker base its trees, preselections and global states, and on the delayed OK
 * writes each picker's ID into the slot of the same index. Picker i belongs to slot i in both
 * directions, so the two slot arrays must keep the same order.
 */
#include "Popups/PopupsRTASignalSettingPopup.h"

#include "Components/ComponentsMeasurementSettingsBar.h"
#include "FWTWSelector/FWTWSelector.h"
#include "Menus/Menus.h"
#include "Parameter/Parameter.h"
#include "ReadingSelector/ReadingSelector.h"

namespace
{
constexpr uint32_t kConfigurationActive = 162;
constexpr uint32_t kMeasurementRunning = 134;
}  // namespace

PopupsRTASignalSettingPopup::PopupsRTASignalSettingPopup()
{
    setUp({EwNewRect(40, 190, 440, 604), EwNewRect(40, 190, 440, 273), EwNewRect(40, 273, 440, 543), 3, false},
          KitNew<MenusM_RTA_SETTINGS_LEFT>());
    TabMenu.OnSetIconForTabs(KitLoadBitmap(ResIcon_RTA));
    for (ComponentsClassicSignalPicker& picker : Pickers)
        picker.GlobalState0 = kConfigurationActive;
    Pickers[0].GlobalState1 = kMeasurementRunning;
}

const KitClass* PopupsRTASignalSettingPopup::rootClassOf(int32_t iPicker)
{
    // Picker 0 gets the weighting tree, pickers 1 and 2 share the reading tree.
    return iPicker == 0 ? FWTWSelectorRootClass() : ReadingSelectorRootClass();
}

ParameterParameter* PopupsRTASignalSettingPopup::preselectionOf(int32_t iPicker)
{
    ParameterParameter* const apSlots[] = {Parameter, Parameter1, Parameter2};
    return apSlots[KIT_CHECKED_INDEX(iPicker, 3)];
}

void PopupsRTASignalSettingPopup::onOkDelayed(KitObject* pSender)
{
    PopupsTabbedSignalPopup::onOkDelayed(pSender);
    ParameterParameter* const apSlots[] = {Parameter, Parameter1, Parameter2};
    // A slot that holds no ParameterTypeEnum is passed over, and the others are still written.
    for (int32_t i = 0; i < 3; ++i)
        if (auto* pValue = EwCastObject<ParameterTypeEnum>(apSlots[i]))
            pValue->OnSetID(Pickers[i].SelectedId);
}
