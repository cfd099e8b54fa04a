#pragma once
// The progress of one run of the K-value assistant (the audience or the
// measurement position). Reaching the end, like CANCEL or Escape, stops the
// run: the run button (Parameter4) is set to STOP, or published again when
// it already holds STOP, so the measurement program hears it either way.
//
// GUI thread only.

#include "Components/ComponentsGenericProgressBarView.h"
#include "Popups/PopupsFrames.h"

class PopupsKSetMeasurePopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsKSetMeasurePopup, PopupsMediumPopup, "Popups::KSetMeasurePopup")
public:
    static constexpr int32_t RUN_STOP = 1;
    static constexpr uint32_t PROGRESS_MAX = 100;

    PopupsKSetMeasurePopup();
    ~PopupsKSetMeasurePopup() override;

    void onUpdatePopup(KitObject* pSender) override;
    // Virtual: a popup whose run the measurement program ends itself does
    // nothing at the end.
    virtual void onMaxReached(KitObject* pSender);
    void onCancelDelayed(KitObject* pSender) override;

    ComponentsGenericProgressBarView ProgressBar;

private:
    void observe(ParameterParameter* pProgress);

    KitRef<ParameterParameter> m_Observed;
    bool m_bEnding = false;
};
