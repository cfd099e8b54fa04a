#pragma once
// The decay screen's signal choice: which evaluation the dashed line and
// which the bars show, one page each behind a tab bar. The pages choose
// locally; OK writes the choices, each sent only when it changed, and
// Cancel leaves both as they were.
//
// GUI thread only.

#include "Components/ComponentsOutline.h"
#include "Components/ComponentsRT_Settings.h"
#include "Popups/PopupsFrames.h"

class PopupsRT60SignalSettingPopup : public PopupsBigPopupWithTabMenu
{
    KIT_CLASS(PopupsRT60SignalSettingPopup, PopupsBigPopupWithTabMenu, "Popups::RT60SignalSettingPopup")
public:
    PopupsRT60SignalSettingPopup();

    // The record's two evaluations go to the pages, not to the slots the
    // frame would publish on OK whether changed or not.
    void onUpdatePopup(KitObject* pSender) override;
    void onTabSelected(KitObject* pMenu) override;
    void onFinishedAnimation(KitObject* pSender) override;
    void onOkDelayed(KitObject* pSender) override;

    ComponentsOutline PagesOutline;
    ComponentsRT60MeasPopupSelector DashPage;
    ComponentsRT60MeasPopupSelector BarPage;
    KitRef<ParameterParameter> DashParameter;
    KitRef<ParameterParameter> BarParameter;
    int32_t ShownPage = 0;
};
