#pragma once
// The settings of one level panel of the numerical screen (popups 13..17):
// the level the panel shows, chosen in the level tree, and on the "Limit"
// tab the panel's limit. The limit setter shows the limits of the level
// named by SLM_WB_LIMIT_SIGNAL, so that signal follows the panel's level and
// the picker's choice whenever the "Limit" tab is opened; it goes out at
// once, even when the popup is cancelled afterwards.
//
// Parameter: the panel's level type; Parameter1: its limit switch.
//
// GUI thread only.

#include "Components/ComponentsLimitSetter.h"
#include "Popups/PopupsSignalPickerPopup.h"

class PopupsPanelSettingPopup : public PopupsTabbedSignalPopup
{
    KIT_CLASS(PopupsPanelSettingPopup, PopupsTabbedSignalPopup, "Popups::PanelSettingPopup")
public:
    static constexpr int32_t LEVEL_TAB = 0;
    static constexpr int32_t LIMIT_TAB = 1;
    // Below the limit setter: room for the tab strip and the button row.
    static constexpr int32_t LIMIT_EXTRA_HEIGHT = 140;

    PopupsPanelSettingPopup();

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void onTabSelected(KitObject* pMenu) override;
    void onOk(KitObject* pSender) override;

    ComponentsLimitSetter LimitSetter;

protected:
    const KitClass* rootClassOf(int32_t iPicker) override;
    ParameterParameter* preselectionOf(int32_t iPicker) override;
    void showPage(int32_t iTab) override;
    int32_t popupHeight(int32_t iTab) override;

private:
    void showLimitsOf(int32_t iLevelType);
};
