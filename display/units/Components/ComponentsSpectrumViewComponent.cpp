/*
 * Lays out and feeds the spectrum chart area. Parameter updates are the input: the band window and
 * the level range go to the charts, results records go to the status marks and on to the data
 * provider. Label placement follows from these, either when the band chart reports its array
 * filled or with the next results record while XLabelsPlaced is false. The constructor gives the
 * children starting bounds, and UpdateLayout then derives the real ones from the size. Touches and
 * cursor keys are only passed on, to the virtual press methods and to the cursor controller.
 */
#include "Components/ComponentsSpectrumViewComponent.h"

#include "Components/ComponentsChartDataProvider.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsHelper.h"


namespace
{
// Condition 162: disabled while bit 8 of word B is set (configuration
// locked).
constexpr uint32_t kConfigurationLocked = 162;
// The drawn line is the middle of this box, so UpdateLayout subtracts half of it to put a line on
// a given height.
constexpr int32_t kLineHeight = 60;

// Each box is 100 wide. The placement helper keeps that width and moves only the left edge, while
// UpdateLayout changes only the bottom.
const KitRect kaXLabelBounds[ComponentsSpectrumViewComponent::X_LABELS] = {
    {{40, 0}, {140, 430}},  {{130, 0}, {230, 430}}, {{200, 0}, {300, 430}},
    {{280, 0}, {380, 430}}, {{360, 0}, {460, 430}},
};

KitRect withBottom(KitRect bounds, int32_t iBottom)
{
    bounds.Point2.Y = iBottom;
    return bounds;
}

// A band index of the measurement program, or -1 when it is none.
int32_t bandOf(uint32_t u32Index)
{
    // Compared while still unsigned, so a huge index cannot turn negative and slip through: 143
    // passes, 144 gives -1.
    return u32Index < static_cast<uint32_t>(ComponentsSpectrumViewComponent::BANDS) ? static_cast<int32_t>(u32Index)
                                                                                    : -1;
}
}  // namespace

ComponentsSpectrumViewComponent::ComponentsSpectrumViewComponent()
{
    OnSetBounds(EwNewRect(0, 0, 480, 450));

    static const char16_t* const kaNames[X_LABELS] = {u"L1", u"L2", u"L3", u"L4", u"L5"};
    for (int32_t i = 0; i < X_LABELS; ++i)
    {
        XLabels[i].OnSetBounds(kaXLabelBounds[i]);
        XLabels[i].OnSetString(KitString(kaNames[i]));
        // Hidden until DrawXLabels finds them placed; the design positions mean nothing on the
        // frequency axis.
        XLabels[i].ChangeViewState(0, KitViewStateVisible);
        Add(&XLabels[i], 0);
    }
    for (int32_t i = 0; i < LABELLED_LINES + PLAIN_LINES; ++i)
    {
        // Goes through line() so that the children are added from top to bottom, labelled and
        // plain lines in turn.
        ComponentsYLabel& grid = line(i);
        grid.OnSetBounds(EwNewRect(20, 0, 420, kLineHeight));
        Add(&grid, 0);
    }
    // The plain lines carry no number; the label's design text would show.
    for (ComponentsYLabel& plain : PlainLines)
        plain.OnSetString(KitString());

    BandChart.OnSetBounds(EwNewRect(70, 30, 420, 390));
    BandChart.OnSetMaxValue(100.0f);
    BandChart.OnSetMinValue(0.0f);
    // The slot names a virtual method, so a subclass's own placement runs when the chart signals.
    BandChart.OnSetArrayFilled(KitSlot(this, &ComponentsSpectrumViewComponent::DrawXLabels));
    Add(&BandChart, 0);

    WidebandChart.OnSetBounds(EwNewRect(430, 10, 460, 380));
    WidebandChart.OnSetMaxValue(100.0f);
    WidebandChart.OnSetMinValue(0.0f);
    WidebandChart.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    Add(&WidebandChart, 0);

    ALabel.OnSetBounds(EwNewRect(431, 0, 444, 430));
    ALabel.OnSetString(KitString(u"A"));
    Add(&ALabel, 0);
    ZLabel.OnSetBounds(EwNewRect(448, 0, 460, 430));
    ZLabel.OnSetString(KitString(u"Z"));
    Add(&ZLabel, 0);

    OverloadIndicator.OnSetBounds(EwNewRect(147, 148, 353, 235));
    OverloadIndicator.OnSetAppearance(EwGetAutoObject(ConfigsRTAOVLButtonConfig));
    OverloadIndicator.OnSetLabel(KitString(u"!!!"));
    // Nothing in this class shows the indicator; it only hides it again when the timer fires.
    OverloadIndicator.OnSetVisible(false);
    Add(&OverloadIndicator, 0);

    OverloadTimer.OnSetPeriod(OVLD_MS);
    OverloadTimer.OnTrigger = KitSlot(this, &ComponentsSpectrumViewComponent::HideOVLD);

    CursorController = KitNew<ComponentsCursorController>();
    CursorKeys.Filter = KitKeyCategoryCursorKeys;
    CursorKeys.OnPress = KitSlot(this, &ComponentsSpectrumViewComponent::onCursorPress);
    CursorKeys.OnHold = KitSlot(this, &ComponentsSpectrumViewComponent::onCursorHold);
    CursorKeys.OnRelease = KitSlot(this, &ComponentsSpectrumViewComponent::onCursorRelease);
    // Set last, when the filter and the three slots are in place. The destructor takes the owner
    // away again.
    CursorKeys.OnSetOwner(this);

    StatusBar.OnSetBounds(EwNewRect(70, 2, 436, 35));
    Add(&StatusBar, 0);

    // The two areas differ only in bounds and handler; appearance and lock condition are common to
    // both.
    const struct
    {
        ComponentsPushButton* pArea;
        KitRect Bounds;
        void (ComponentsSpectrumViewComponent::*onActivate)(KitObject*);
    } aAreas[] = {
        {&XTouchArea, EwNewRect(65, 395, 480, 450), &ComponentsSpectrumViewComponent::onTouchX},
        {&YTouchArea, EwNewRect(0, 0, 70, 400), &ComponentsSpectrumViewComponent::onTouchY},
    };
    for (const auto& a : aAreas)
    {
        a.pArea->OnSetBounds(a.Bounds);
        a.pArea->OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
        a.pArea->GlobalState0 = kConfigurationLocked;
        a.pArea->OnActivate = KitSlot(this, a.onActivate);
        Add(a.pArea, 0);
    }

    // Comes after the charts are set up, because the override forwards to them. Called from a
    // constructor, it runs this class's version and not a subclass's.
    OnSetAppearance(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig));
}

ComponentsSpectrumViewComponent::~ComponentsSpectrumViewComponent()
{
    // The timer and the key handler hold slots into this object, so both are silenced before the
    // members go.
    OverloadTimer.OnSetEnabled(false);
    CursorKeys.OnSetOwner(nullptr);
}

ComponentsYLabel& ComponentsSpectrumViewComponent::line(int32_t i)
{
    // Even positions are labelled, odd ones plain: 0 gives LabelledLines[0], 1 gives
    // PlainLines[0], 10 gives LabelledLines[5].
    if (i % 2 == 0)
        return LabelledLines[i / 2];
    return PlainLines[i / 2];
}

void ComponentsSpectrumViewComponent::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t w = size.X, h = size.Y;
    // At the design size of 480 x 450 this is (70, 40) to (420, 400). Everything below is aligned
    // to this rectangle, so a changed margin moves the axes, marks and touch areas with it.
    const KitRect chart = EwNewRect(LEFT, TOP, w - RIGHT, h - BOTTOM);
    BandChart.OnSetBounds(chart);

    KitRect status = StatusBar.Bounds;
    status.Point1.X = chart.Point1.X;
    status.Point2.X = chart.Point2.X;
    StatusBar.OnSetBounds(status);

    const KitRect wideband = EwNewRect(w - 50, chart.Point1.Y, w - 20, chart.Point2.Y);
    WidebandChart.OnSetBounds(wideband);

    // A count of zero or less would divide by zero or turn the axis over, so it counts as one
    // division.
    const int32_t iStep = (chart.Point2.Y - chart.Point1.Y) / (NoOfYLabels > 0 ? NoOfYLabels : 1);
    // Works upwards from the bottom line, so that this one sits exactly on the chart's edge. With
    // a chart from 40 to 400 the step is 36: the bottom box starts at 370 with its centre at 400,
    // and the tenth step up puts the top line's centre at 40. When the height does not divide
    // evenly, the remainder is left at the top.
    int32_t iTop = chart.Point2.Y - kLineHeight / 2;
    for (int32_t i = LABELLED_LINES + PLAIN_LINES - 1; i >= 0; --i, iTop -= iStep)
    {
        ComponentsYLabel& grid = line(i);
        grid.OnSetBounds(EwNewRect(grid.Bounds.Point1.X, iTop, grid.Bounds.Point2.X, iTop + kLineHeight));
    }
    // The ticks start at the chart's bottom edge, the centre of the bottom
    // grid line.
    const int32_t iTickBottom = chart.Point2.Y;
    for (ComponentsXLabel& label : XLabels)
        label.OnSetBounds(withBottom(label.Bounds, iTickBottom + label.getTickYPadding()));

    KitRect a = ALabel.Bounds;
    a.Point1.X = wideband.Point1.X;
    a.Point2.X = a.Point1.X + 13;
    ALabel.OnSetBounds(withBottom(a, iTickBottom + ALabel.getTickYPadding()));
    // The right edge first, then the width from the left edge it kept.
    KitRect z = ZLabel.Bounds;
    z.Point2.X = wideband.Point2.X;
    z.Point2.X = z.Point1.X + 13;
    ZLabel.OnSetBounds(withBottom(z, iTickBottom + ZLabel.getTickYPadding()));

    // The level area takes the full height left of the chart, the frequency area the strip beneath
    // it, so the two do not overlap.
    YTouchArea.OnSetBounds(EwNewRect(0, 0, chart.Point1.X, h));
    XTouchArea.OnSetBounds(EwNewRect(chart.Point1.X, chart.Point2.Y, w, h));

    // After the charts have recomputed their scale.
    EwIdleSignal(KitSlot(this, &ComponentsSpectrumViewComponent::DrawYLabels), this);
}

void ComponentsSpectrumViewComponent::OnSetAppearance(ComponentsWidgetConfig* pAppearance)
{
    ComponentsGroup::OnSetAppearance(pAppearance);
    BandChart.OnSetAppearance(pAppearance);
    WidebandChart.OnSetAppearance(pAppearance);
}

void ComponentsSpectrumViewComponent::OnSetDataProvider(ComponentsChartDataProvider* pProvider)
{
    // Setting the same provider again is a no-op and does not reach the charts.
    if (pProvider == DataProvider.get())
        return;
    DataProvider = pProvider;
    BandChart.OnSetDataProvider(pProvider);
    WidebandChart.OnSetDataProvider(pProvider);
}

void ComponentsSpectrumViewComponent::OnSetBackgroundDataProvider(ComponentsChartDataProvider* pProvider)
{
    if (pProvider == BackgroundDataProvider.get())
        return;
    BackgroundDataProvider = pProvider;
    // The casts give the list one element type, since the charts are of different classes. Each
    // chart is checked by itself and skipped if it already has the provider.
    for (ComponentsChart* pChart :
         {static_cast<ComponentsChart*>(&BandChart), static_cast<ComponentsChart*>(&WidebandChart)})
        if (pChart->BackgroundDataProvider.get() != pProvider)
            pChart->OnSetBackgroundDataProvider(pProvider);
}

void ComponentsSpectrumViewComponent::OnSetXZoomEnabled(bool bEnabled)
{
    XZoomEnabled = bEnabled;
    // The flag is only a record; what stops the popup is the disabled touch area.
    XTouchArea.OnSetEnabled(bEnabled);
}

void ComponentsSpectrumViewComponent::OnSetYZoomEnabled(bool bEnabled)
{
    YZoomEnabled = bEnabled;
    YTouchArea.OnSetEnabled(bEnabled);
}

void ComponentsSpectrumViewComponent::ResetData()
{
    if (DataProvider)
        DataProvider->ResetData();
    if (BackgroundDataProvider)
        BackgroundDataProvider->ResetData();
}

void ComponentsSpectrumViewComponent::HideOVLD(KitObject*)
{
    OverloadIndicator.OnSetVisible(false);
    // Stopped here so that one start of the timer leads to one hiding.
    OverloadTimer.OnSetEnabled(false);
}

void ComponentsSpectrumViewComponent::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    BandChart.OnSetParameter(Parameter);
}

void ComponentsSpectrumViewComponent::UpdateParameterData1(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData1(pSender);
    // The controller is created in the constructor, so it is there before a parameter can arrive.
    CursorController->ModeParameter = Parameter1.get();
}

void ComponentsSpectrumViewComponent::UpdateParameterData6(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData6(pSender);
    CursorController->IncrementParameter = Parameter6.get();
}

void ComponentsSpectrumViewComponent::UpdateParameterData2(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData2(pSender);
    auto* pZoom = EwCastObject<StructsS_SPECTRUM_ZOOM_X_RESPONSE>(Parameter2.get());
    if (!pZoom)
        return;
    // Both ends are checked before either is handed over, so the chart never gets one end of a
    // rejected window.
    const int32_t iStart = bandOf(pZoom->idxStart), iStop = bandOf(pZoom->idxStop);
    if (iStart < 0 || iStop < 0)
    {
        // A window past the bands would reach the drawers' arrays; the
        // last good one stays.
        EwTrace("%s%i%s%i", "Spectrum view: band window ", pZoom->idxStart, "..", pZoom->idxStop);
        return;
    }
    BandChart.OnSetStartIndex(iStart);
    BandChart.OnSetStopIndex(iStop);
}

void ComponentsSpectrumViewComponent::UpdateParameterData3(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData3(pSender);
    auto* pZoom = EwCastObject<StructsS_SPECTRUM_ZOOM_Y_RESPONSE>(Parameter3.get());
    if (!pZoom || !pZoom->Resolution)
        return;
    const int32_t iDivisions = EwGetAutoObject(UtilsHelper)->NoOfYLabels_RTA(Parameter3->Pid);
    const float fStep = pZoom->Resolution->OnGetValue();
    // The top follows from the start, the step and the number of divisions for this parameter: a
    // start of 20 with 10 divisions of 10 gives 20 to 120. Both charts get the same range, which
    // keeps their bars comparable.
    const float fMin = pZoom->Start, fMax = pZoom->Start + static_cast<float>(iDivisions) * fStep;
    BandChart.OnSetMinValue(fMin);
    BandChart.OnSetMaxValue(fMax);
    WidebandChart.OnSetMinValue(fMin);
    WidebandChart.OnSetMaxValue(fMax);
    DrawYLabels(this);
}

void ComponentsSpectrumViewComponent::UpdateParameterData4(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData4(pSender);
    // Retries with each update until the labels have a place, and does so before the cast, so an
    // object of another type still triggers it.
    if (!XLabelsPlaced)
        DrawXLabels(this);
    auto* pResults = EwCastObject<StructsS_SPECTRUM_RESULTS>(Parameter4.get());
    if (!pResults)
        return;
    if (pResults->TopStatus)
        StatusBar.OnSetStatusResult(pResults->TopStatus);
    // The charts are not touched here; they read the record through the provider.
    if (DataProvider)
        DataProvider->OnSetData(pResults);
}

void ComponentsSpectrumViewComponent::UpdateParameterData5(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData5(pSender);
    // Places nothing itself: the next Parameter4 update sees the flag and draws the labels again.
    XLabelsPlaced = false;
}

void ComponentsSpectrumViewComponent::DrawYLabels(KitObject*)
{
    BandChart.labelLevelLines(LabelledLines, 0);
    // Only the top line carries the unit, taken from the results parameter and left as it was
    // while there is none.
    if (Parameter4)
        LabelledLines[0].OnSetUnit(EwGetAutoObject(UnitsUnits)->GetTextByUnit(Parameter4->GetUnit()));
}

void ComponentsSpectrumViewComponent::DrawXLabels(KitObject*)
{
    // The first label's left edge tells whether placement worked. The helper uses x = 0 for a band
    // outside the window, so a label 100 wide starts at -50 and all five stay hidden; at x = 120
    // it starts at 70 and they show.
    XLabelsPlaced = XLabels[0].Bounds.Point1.X > 0;
    for (ComponentsXLabel& label : XLabels)
        label.ChangeViewState(XLabelsPlaced ? KitViewStateVisible : 0, XLabelsPlaced ? 0 : KitViewStateVisible);
    StatusBar.OnSetStopIndex(BandChart.StopIndex);
    StatusBar.OnSetStartIndex(BandChart.StartIndex);
    // An empty window has no bands to ask the chart about, so the marks get zero positions
    // instead.
    if (BandChart.StopIndex < BandChart.StartIndex)
        StatusBar.OnSetAbsoluteXPositions({0, 0});
    else
        StatusBar.OnSetAbsoluteXPositions(
            {BandChart.getXPosFromIndex(BandChart.StartIndex), BandChart.getXPosFromIndex(BandChart.StopIndex)});
}

void ComponentsSpectrumViewComponent::onCursorPress(KitObject* pSender)
{
    CursorController->onPressCursorKey(pSender);
}

void ComponentsSpectrumViewComponent::onCursorHold(KitObject* pSender)
{
    CursorController->onHoldCursorKey(pSender);
}

void ComponentsSpectrumViewComponent::onCursorRelease(KitObject* pSender)
{
    CursorController->onReleaseCursorKey(pSender);
}

void ComponentsSpectrumViewComponent::onTouchX(KitObject* pSender)
{
    // Calls the virtual method, so the subclass's popup opens; the base version does nothing.
    onPressX(pSender);
}

void ComponentsSpectrumViewComponent::onTouchY(KitObject* pSender)
{
    onPressY(pSender);
}
