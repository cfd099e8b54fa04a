/*
 * Lays out a level-versus-time chart and passes parameters on to the parts that use them. Records
 * go to TimelineProvider, which BandChart reads; the zoom sets the chart's range, and the cursor
 * keys go to CursorController. UpdateLayout places the chart first, because the grid lines, the
 * overlay and the time labels take their positions from it. XLabelsPlaced links the time labels to
 * the data: Parameter5 clears it, and the next Parameter4 update places the labels again.
 */
#include "Components/ComponentsTimeViewComponent.h"

#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsHelper.h"


namespace
{
constexpr int32_t kLineHeight = 60;
// The margins around the band chart.
constexpr int32_t kLeft = 70;
constexpr int32_t kTop = 40;
constexpr int32_t kRight = 20;
constexpr int32_t kBottom = 50;

const KitRect kaXLabelBounds[ComponentsTimeViewComponent::X_LABELS] = {
    {{40, 0}, {140, 430}},
    {{140, 0}, {240, 430}},
    {{240, 0}, {340, 430}},
    {{340, 0}, {440, 430}},
};

// Lines counted from the top: the labelled one four steps above the bottom
// and the two above it lie under the overlay.
constexpr int32_t kOverlayBottomLine = ComponentsTimeViewComponent::LINES - 1 - 4;
// With 11 lines these come to 6 and 4, that is LabelledLines[3] and LabelledLines[2], with
// PlainLines[2] between them.
constexpr int32_t kOverlayTopLine = ComponentsTimeViewComponent::LINES - 1 - 6;
}  // namespace

ComponentsTimeViewComponent::ComponentsTimeViewComponent()
{
    OnSetBounds(EwNewRect(0, 0, 480, 450));

    static const char16_t* const kaNames[X_LABELS] = {u"L1", u"L2", u"L3", u"L4"};
    for (int32_t i = 0; i < X_LABELS; ++i)
    {
        XLabels[i].OnSetBounds(kaXLabelBounds[i]);
        XLabels[i].OnSetString(KitString(kaNames[i]));
        // The second argument holds the flags to clear, so the labels start hidden until
        // DrawXLabels finds them placed.
        XLabels[i].ChangeViewState(0, KitViewStateVisible);
        Add(&XLabels[i], 0);
    }
    for (int32_t i = 0; i < LINES; ++i)
    {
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
    BandChart.OnSetDataProvider(&TimelineProvider);
    // DrawXLabels is virtual, so a subclass's placement runs when the chart reports its array
    // filled.
    BandChart.OnSetArrayFilled(KitSlot(this, &ComponentsTimeViewComponent::DrawXLabels));
    Add(&BandChart, 0);

    // Provisional bounds; placeOverlay replaces them at each layout.
    Overlay.OnSetBounds(EwNewRect(40, 196, 440, 328));
    Overlay.OnSetGlobalStateActive(false);
    Overlay.OnSetEnabled(false);
    Overlay.OnSetVisible(false);
    Overlay.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Add(&Overlay, 0);

    CursorController = KitNew<ComponentsCursorController>();
    CursorKeys.Filter = KitKeyCategoryCursorKeys;
    CursorKeys.OnPress = KitSlot(this, &ComponentsTimeViewComponent::onCursorPress);
    CursorKeys.OnHold = KitSlot(this, &ComponentsTimeViewComponent::onCursorHold);
    CursorKeys.OnRelease = KitSlot(this, &ComponentsTimeViewComponent::onCursorRelease);
    CursorKeys.OnSetOwner(this);

    // The record shown until UpdateParameterData4 brings another one.
    TimelineProvider.OnSetData(EwGetAutoObject(ParametersSLM_XT_CHART_DATA));
}

ComponentsTimeViewComponent::~ComponentsTimeViewComponent()
{
    // Runs before the members are destroyed, so the key handler is detached while the group is
    // still whole.
    CursorKeys.OnSetOwner(nullptr);
}

ComponentsYLabel& ComponentsTimeViewComponent::line(int32_t i)
{
    // Position 0 is LabelledLines[0], 1 is PlainLines[0], and 10 is LabelledLines[5].
    if (i % 2 == 0)
        return LabelledLines[i / 2];
    return PlainLines[i / 2];
}

void ComponentsTimeViewComponent::placeOverlay()
{
    // Reads the bounds of the grid lines, so these must have been placed before.
    const KitRect bottom = line(kOverlayBottomLine).Bounds;
    Overlay.OnSetBounds(
        EwNewRect(bottom.Point1.X, line(kOverlayTopLine).Bounds.Point1.Y, bottom.Point2.X, bottom.Point2.Y));
}

void ComponentsTimeViewComponent::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t w = size.X, h = size.Y;
    const KitRect chart = EwNewRect(kLeft, kTop, w - kRight, h - kBottom);
    BandChart.OnSetBounds(chart);

    // At 480 x 450 the chart spans 40 to 400, which gives steps of 36. The loop below takes ten
    // steps whatever NoOfYLabels is, so the top line meets the chart's top only while that is 10;
    // a remainder of the division leaves it slightly lower.
    const int32_t iStep = (chart.Point2.Y - chart.Point1.Y) / (NoOfYLabels > 0 ? NoOfYLabels : 1);
    // Half a line height up, so that the middle of the box lies on the chart's bottom edge: 370 to
    // 430 around 400. Ten steps higher the top box is 10 to 70, around 40.
    int32_t iTop = chart.Point2.Y - kLineHeight / 2;
    for (int32_t i = LINES - 1; i >= 0; --i, iTop -= iStep)
    {
        ComponentsYLabel& grid = line(i);
        grid.OnSetBounds(EwNewRect(grid.Bounds.Point1.X, iTop, grid.Bounds.Point2.X, iTop + kLineHeight));
    }
    placeOverlay();
    for (ComponentsXLabel& label : XLabels)
    {
        KitRect bounds = label.Bounds;
        // Only the lower end moves, to the chart's bottom plus the room the label asks for its
        // tick.
        bounds.Point2.Y = chart.Point2.Y + label.getTickYPadding();
        label.OnSetBounds(bounds);
    }
    // After the chart has recomputed its scale.
    EwIdleSignal(KitSlot(this, &ComponentsTimeViewComponent::DrawYLabels), this);
}

void ComponentsTimeViewComponent::OnSetOverlayMessage(const KitString& text)
{
    if (text == OverlayMessage)
        return;
    OverlayMessage = text;
    const bool bEmpty = text.IsEmpty();
    // The lines from 4 to 6 give way to the message together with the chart, and come back when
    // the text is empty.
    for (int32_t i = kOverlayTopLine; i <= kOverlayBottomLine; ++i)
        line(i).OnSetVisibleLine(bEmpty);
    BandChart.OnSetVisible(bEmpty);
    Overlay.OnSetTextToShow(text);
    Overlay.OnSetVisible(!bEmpty);
}

void ComponentsTimeViewComponent::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    BandChart.OnSetParameter(Parameter);
}

void ComponentsTimeViewComponent::UpdateParameterData1(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData1(pSender);
    // Handed on at each update, so that the controller does not stay with a replaced parameter.
    CursorController->ModeParameter = Parameter1.get();
}

void ComponentsTimeViewComponent::UpdateParameterData6(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData6(pSender);
    CursorController->IncrementParameter = Parameter6.get();
}

void ComponentsTimeViewComponent::UpdateParameterData3(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData3(pSender);
    auto* pZoom = EwCastObject<StructsS_SPECTRUM_ZOOM_Y_RESPONSE>(Parameter3.get());
    // Without a zoom record or its resolution the previous scale stays.
    if (!pZoom || !pZoom->Resolution)
        return;
    const int32_t iDivisions = EwGetAutoObject(UtilsHelper)->NoOfYLabels_RTA(Parameter3->Pid);
    const float fStep = pZoom->Resolution->OnGetValue();
    BandChart.OnSetMinValue(pZoom->Start);
    // A start of 20 with 10 divisions of 5 gives a top of 70. The labels are redrawn afterwards
    // because they depend on both ends of the range.
    BandChart.OnSetMaxValue(pZoom->Start + static_cast<float>(iDivisions) * fStep);
    DrawYLabels(this);
}

void ComponentsTimeViewComponent::UpdateParameterData4(KitObject*)
{
    // Places the labels once per change of Parameter5, not with every record.
    if (!XLabelsPlaced)
        DrawXLabels(this);
    // A parameter of another type leaves the provider on the record it has.
    if (auto* pChart = EwCastObject<StructsS_XT_CHART>(Parameter4.get()))
        TimelineProvider.OnSetData(pChart);
}

void ComponentsTimeViewComponent::UpdateParameterData5(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData5(pSender);
    // Makes the next Parameter4 update place the time labels again.
    XLabelsPlaced = false;
}

void ComponentsTimeViewComponent::DrawYLabels(KitObject*)
{
    // Whole numbers, without decimals; only the topmost line also gets the unit, taken from
    // Parameter4.
    BandChart.labelLevelLines(LabelledLines, 0);
    if (Parameter4)
        LabelledLines[0].OnSetUnit(EwGetAutoObject(UnitsUnits)->GetTextByUnit(Parameter4->GetUnit()));
}

void ComponentsTimeViewComponent::DrawXLabels(KitObject*)
{
    // Label 4 stands at the newest slot, at the right.
    XLabelsPlaced = XLabels[X_LABELS - 1].Bounds.Point1.X > 0;
    // The flag goes in as the one to set or the one to clear, so all four labels appear or vanish
    // together.
    for (ComponentsXLabel& label : XLabels)
        label.ChangeViewState(XLabelsPlaced ? KitViewStateVisible : 0, XLabelsPlaced ? 0 : KitViewStateVisible);
}

// This and the next two handlers only forward the key event; the cursor logic is the controller's.
void ComponentsTimeViewComponent::onCursorPress(KitObject* pSender)
{
    CursorController->onPressCursorKey(pSender);
}

void ComponentsTimeViewComponent::onCursorHold(KitObject* pSender)
{
    CursorController->onHoldCursorKey(pSender);
}

void ComponentsTimeViewComponent::onCursorRelease(KitObject* pSender)
{
    CursorController->onReleaseCursorKey(pSender);
}
