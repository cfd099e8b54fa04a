#pragma once
// The two graphs of the level-over-time chart (popup 113). The first tab
// shows graph 2 (Parameter1), the second graph 1 (Parameter): the tabs
// follow the chart's legend, not the parameter order. OK writes both after
// the close request, each write publishing. Both pickers are disabled while
// a configuration is active.
//
// GUI thread only.

#include "Popups/PopupsSignalPickerPopup.h"

class PopupsXTCHARTSignalSettingPopup : public PopupsTabbedSignalPopup
{
    KIT_CLASS(PopupsXTCHARTSignalSettingPopup, PopupsTabbedSignalPopup, "Popups::XTCHARTSignalSettingPopup")
public:
    PopupsXTCHARTSignalSettingPopup();

    void onOkDelayed(KitObject* pSender) override;

protected:
    const KitClass* rootClassOf(int32_t iPicker) override;
    ParameterParameter* preselectionOf(int32_t iPicker) override;
};
