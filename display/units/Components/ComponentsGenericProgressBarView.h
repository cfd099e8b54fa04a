#pragma once
// A progress bar with a percentage text and an indefinite mode, in which a
// head and a tail sweep chase each other across the bar until the mode is
// switched off. Parameter, when bound, is a ParameterTypeUint32 percentage.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsGenericProgressBarView : public ComponentsGroup
{
    KIT_CLASS(ComponentsGenericProgressBarView, ComponentsGroup, "Components::GenericProgressBarView")
public:
    // Where the head sweep starts the tail sweep, in percent.
    static constexpr int32_t TAIL_START = 40;

    ComponentsGenericProgressBarView();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    // Each stores a changed value only.
    void OnSetProgress(int32_t iPercent);
    void OnSetIndefiniteEnable(bool bEnable);
    void OnSetBgColor(KitColor color);
    void OnSetColor(KitColor color);

    void changeProgressBarto(int32_t iPercent);
    void Animate(KitObject* pSender);

    ViewsRectangle Background;
    ViewsRectangle Bar;
    ViewsText PercentText;
    EffectsInt32Effect HeadSweep;
    EffectsInt32Effect TailSweep;

    int32_t Progress = 0;
    bool IndefiniteEnable = false;
    KitColor BgColor = KitColor::FromWord(0xFFFFFFFF);
    KitColor Color = KitColor::FromWord(0xFF0000FF);
    // Signalled when the progress reaches 100, and when it returns to 0
    // after it was above 0 once.
    KitSlot OnMaxReached;

private:
    void onTailFinished(KitObject* pSender);
    bool m_bStarted = false;
};
