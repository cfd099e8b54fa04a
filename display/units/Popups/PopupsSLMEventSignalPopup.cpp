/*
 * Fits the general tabbed signal popup to a single level choice: the constructor supplies the tab
 * and the unit filter, the two overrides supply the tree's root and the starting selection, and
 * onOk stores the picked id before the base confirms.
 */
#include "Popups/PopupsSLMEventSignalPopup.h"

#include "LevelSelector/LevelSelector.h"
#include "Menus/Menus.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsMenus.h"
#include "Units/Units.h"

namespace
{
constexpr SMenusEntry kaLevelTab[] = {{.Text = &StringsTXT_MENU_LEVEL}};
constexpr SMenusTable kLevelTab{kaLevelTab, 1, 0, 4};

class PopupsSLMEventSignalTabs : public MenusTableProvider
{
    KIT_CLASS(PopupsSLMEventSignalTabs, MenusTableProvider, "Popups::SLMEventSignalTabs")
public:
    PopupsSLMEventSignalTabs() : MenusTableProvider(kLevelTab) {}
};
}  // namespace

PopupsSLMEventSignalPopup::PopupsSLMEventSignalPopup()
{
    setUp({EwNewRect(40, 49, 440, 759), EwNewRect(40, 49, 440, 132), EwNewRect(40, 132, 440, 689), 1, true},
          KitNew<PopupsSLMEventSignalTabs>());
    // Set before the picker first builds: the setter would rebuild a
    // picker that has no tree yet.
    Pickers[0].ShowHideable = false;
    Pickers[0].FilterByUnitSet = EwGetAutoObject(ParametersUNITS_LEVEL_SLM);
}

const KitClass* PopupsSLMEventSignalPopup::rootClassOf(int32_t)
{
    // The picker index is ignored here and in preselectionOf, as there is just one picker.
    return LevelSelectorRootClass();
}

ParameterParameter* PopupsSLMEventSignalPopup::preselectionOf(int32_t)
{
    return Parameter;
}

void PopupsSLMEventSignalPopup::onOk(KitObject* pSender)
{
    // Without a valid selection OK has no effect: nothing is written and the base is not reached.
    if (!AllSelectionsValid())
        return;
    if (auto* pLevel = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        pLevel->OnSetID(Pickers[0].SelectedId);
    PopupsTabbedSignalPopup::onOk(pSender);
}
