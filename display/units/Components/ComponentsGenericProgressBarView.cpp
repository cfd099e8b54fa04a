#include "Components/ComponentsGenericProgressBarView.h"

#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <cmath>

namespace
{
void setupSweep(EffectsInt32Effect& sweep)
{
    sweep.Value1 = 0;
    sweep.Value2 = 100;
    sweep.OnSetNoOfCycles(1);
    sweep.Timing = KitTimingPowerInOut;
    sweep.Exponent = 6.0f;
}
}  // namespace

ComponentsGenericProgressBarView::ComponentsGenericProgressBarView()
{
    OnSetBounds(EwNewRect(0, 0, 230, 30));
    Background.OnSetBounds(EwNewRect(0, 0, 230, 40));
    Background.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Background, 0);
    Bar.OnSetBounds(EwNewRect(0, 0, 0, 20));
    Bar.OnSetColor(EwGetVariantOfColor(ResColorItemPressedBg));
    Bar.ChangeViewState(0, KitViewStateVisible);
    Add(&Bar, 0);
    PercentText.OnSetBounds(EwNewRect(0, 0, 250, 30));
    PercentText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    PercentText.ChangeViewState(0, KitViewStateVisible);
    PercentText.OnSetFont(KitLoadFont(ResFontT9));
    Add(&PercentText, 0);

    setupSweep(HeadSweep);
    setupSweep(TailSweep);
    HeadSweep.OnAnimate = KitSlot(this, &ComponentsGenericProgressBarView::Animate);
    TailSweep.OnAnimate = KitSlot(this, &ComponentsGenericProgressBarView::Animate);
    TailSweep.OnFinished = KitSlot(this, &ComponentsGenericProgressBarView::onTailFinished);
}

void ComponentsGenericProgressBarView::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Background.OnSetBounds(EwNewRect(Background.Bounds.Point1.X, Background.Bounds.Point1.Y, size.X, size.Y));
    KitRect text = PercentText.Bounds;
    text.Point2 = size;
    PercentText.OnSetBounds(text);
    KitRect bar = Bar.Bounds;
    bar.Point1.Y = Background.Bounds.Point1.Y;
    bar.Point2.Y = Background.Bounds.Point2.Y;
    Bar.OnSetBounds(bar);
}

void ComponentsGenericProgressBarView::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Background.OnSetColor(BgColor);
    Bar.OnSetColor(Color);
    if (auto* pStyle = EwCastObject<ConfigsProgressBarConfig>(Appearance.get()))
    {
        PercentText.OnSetFont(pStyle->Font);
        PercentText.OnSetColor(pStyle->BarColor);
        Background.OnSetColor(pStyle->BackgroundColor);
        Bar.OnSetColor(pStyle->SecondBarColor);
    }
}

void ComponentsGenericProgressBarView::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pValue = EwCastObject<ParameterTypeUint32>(Parameter.get());
    if (!pValue)
        return;
    // The service sends a signed percentage in the unsigned word: -5 arrives
    // as 0xFFFFFFFB and must show as 0, not as 100.
    const int32_t v = std::clamp(static_cast<int32_t>(pValue->Value), 0, 100);
    if (v == Progress)
        return;
    Progress = v;
    if (!IndefiniteEnable)
        changeProgressBarto(v);
}

void ComponentsGenericProgressBarView::OnSetProgress(int32_t iPercent)
{
    if (iPercent == Progress)
        return;
    Progress = iPercent;
    if (!IndefiniteEnable)
        changeProgressBarto(iPercent);
}

void ComponentsGenericProgressBarView::OnSetIndefiniteEnable(bool bEnable)
{
    if (bEnable == IndefiniteEnable)
        return;
    IndefiniteEnable = bEnable;
    Bar.ChangeViewState(bEnable ? KitViewStateVisible : 0, bEnable ? 0 : KitViewStateVisible);
    if (bEnable)
    {
        HeadSweep.StartEffect();
        return;
    }
    HeadSweep.OnSetEnabled(false);
    TailSweep.OnSetEnabled(false);
    changeProgressBarto(Progress);
}

void ComponentsGenericProgressBarView::OnSetBgColor(KitColor color)
{
    if (color == BgColor)
        return;
    BgColor = color;
    InvalidateViewState();
}

void ComponentsGenericProgressBarView::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateViewState();
}

void ComponentsGenericProgressBarView::changeProgressBarto(int32_t iPercent)
{
    const KitRect back = Background.Bounds;
    const int32_t x = static_cast<int32_t>(
        std::lround(back.Point1.X + static_cast<float>(back.Point2.X - back.Point1.X) / 100.0f * iPercent));
    if (x > 0)
        Bar.ChangeViewState(KitViewStateVisible, 0);
    KitRect bar = Bar.Bounds;
    // The indefinite sweeps leave the left edge anywhere.
    bar.Point1.X = back.Point1.X;
    bar.Point2.X = x;
    PercentText.OnSetString(EwNewStringInt(iPercent, 0, 10) + KitString("%%"));
    if (iPercent > 0)
        m_bStarted = true;
    if (iPercent >= 100)
        EwSignal(OnMaxReached, this);
    if (iPercent == 0)
    {
        bar.Point2.X = bar.Point1.X;
        if (m_bStarted)
            EwSignal(OnMaxReached, this);
    }
    Bar.OnSetBounds(bar);
}

void ComponentsGenericProgressBarView::Animate(KitObject* /*pSender*/)
{
    if (HeadSweep.Value > TAIL_START && !TailSweep.Enabled)
        TailSweep.StartEffect();
    const int32_t w = Bounds.Point2.X - Bounds.Point1.X;
    KitRect bar = Bar.Bounds;
    bar.Point2.X = w * HeadSweep.Value / 100;
    bar.Point1.X = TailSweep.Value > HeadSweep.Value ? 0 : w * TailSweep.Value / 100;
    Bar.OnSetBounds(bar);
}

void ComponentsGenericProgressBarView::onTailFinished(KitObject* /*pSender*/)
{
    HeadSweep.StartEffect();
}
