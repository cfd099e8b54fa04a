/*
 * Axis labels for charts: an x label with its text centred under a tick, a y label with a number
 * column beside a grid line, and a y variant with its own line and a separate unit. Setters store
 * the raw text or flag and update the child views only on a change, except for the variant's line
 * switch. Layout places the tick or grid line, and dependent views take their positions from it. A
 * change of styles invalidates the view state, whose update reads the colours again.
 */
#include "Components/ComponentsChartLabels.h"

#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <algorithm>

namespace
{
// Anchored on all sides and resizable, though the layout methods below set the text bounds
// explicitly.
constexpr uint32_t kAllAnchors = KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop |
                                 KitLayoutAlignToBottom | KitLayoutResizeHorz | KitLayoutResizeVert;
constexpr int32_t kTickLength = 10;
// The y label's number column and the gap between it and the line.
constexpr int32_t kNumberWidth = 40;
constexpr int32_t kLineGap = 10;

// Only a change of the styles themselves, not every styles event.
bool stylesChanged(CoreEvent* pEvent)
{
    auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent);
    return pStyles && pStyles->OldStyles != pStyles->NewStyles;
}

void setUpText(ViewsText& text, KitRect bounds)
{
    text.OnSetLayout(kAllAnchors);
    text.OnSetBounds(bounds);
    text.OnSetAutoSize(false);
    text.OnSetFont(KitLoadFont(ResFontT6));
    text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}
}  // namespace

// NaN equals nothing, so the first OnSetLabelVal is never mistaken for a repeat, not even with 0.
ComponentsXLabel::ComponentsXLabel() : String("00.0"), LabelVal(EwNewFloatNaN())
{
    OnSetBounds(EwNewRect(0, 0, 100, 430));
    setUpText(ValueText, EwNewRect(0, 415, 100, 430));
    ValueText.OnSetString(KitString("120"));
    setUpText(UnitText, EwNewRect(0, 400, 30, 430));
    UnitText.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    UnitText.ChangeViewState(0, KitViewStateVisible);
    Tick.OnSetPoint1(KitPoint{50, 390});
    Tick.OnSetPoint2(KitPoint{50, 400});
    Tick.OnSetWidth(2);
    Tick.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&ValueText, 0);
    Add(&UnitText, 0);
    Add(&Tick, 0);
}

KitObject* ComponentsXLabel::HandleEvent(CoreEvent* pEvent)
{
    if (stylesChanged(pEvent))
        InvalidateViewState();
    // The event still goes to the base class, since the label only reacts to it and does not
    // consume it.
    return CoreGroup::HandleEvent(pEvent);
}

void ComponentsXLabel::UpdateViewState(uint32_t u32State)
{
    CoreGroup::UpdateViewState(u32State);
    ValueText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    UnitText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Tick.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
}

void ComponentsXLabel::UpdateLayout(KitPoint size)
{
    const int32_t x = size.X / 2, y = size.Y - TickYPadding;
    // The tick has to move first: updateLabelLayout puts the text one pixel below its lower end.
    Tick.OnSetPoint1(KitPoint{x, y});
    Tick.OnSetPoint2(KitPoint{x, y + kTickLength});
    updateLabelLayout();
}

void ComponentsXLabel::updateLabelLayout()
{
    const KitPoint size = KitRectSize(Bounds);
    const KitString text = String + Unit;
    ValueText.OnSetString(text);
    // Without a font the advance is 0 and the value view gets no width.
    const int32_t a = ValueText.Font ? ValueText.Font->GetTextAdvance(text) : 0;
    // Only the centring uses the capped width; the view keeps the full advance. In a label 100
    // wide, an advance of 60 with a maximum of 40 starts at 30 and runs to 90, while an advance of
    // 30 under the same maximum is centred at 35 to 65.
    const int32_t m = std::min(LabelMaxWidth, a);
    const int32_t x = (size.X - m) / 2;
    const int32_t y = Tick.Point2.Y + 1;
    ValueText.OnSetBounds(EwNewRect(x, y, x + a, size.Y));
    UnitText.OnSetBounds(EwNewRect(x + a + 1, y, size.X, size.Y));
}

void ComponentsXLabel::OnSetString(const KitString& text)
{
    if (text == String)
        return;
    String = text;
    updateLabelLayout();
}

void ComponentsXLabel::OnSetUnit(const KitString& unit)
{
    if (unit == Unit)
        return;
    Unit = unit;
    // The value text already ends in the unit and is centred with it; shown
    // once more beside it, a label would read "50HzHz". The unit view keeps
    // the text and its place but stays hidden.
    UnitText.OnSetString(unit);
    updateLabelLayout();
}

void ComponentsXLabel::OnSetLabelMaxWidth(int32_t iWidth)
{
    if (iWidth == LabelMaxWidth)
        return;
    LabelMaxWidth = iWidth;
    updateLabelLayout();
}

void ComponentsXLabel::OnSetLabelVal(float fValue)
{
    if (fValue == LabelVal)
        return;
    LabelVal = fValue;
    UtilsConvertClass* pConvert = EwGetAutoObject(UtilsConvert);
    // From 1000 on, the value is shown in thousands: 2500 is formatted as 2.5 with a "k" behind
    // it. The unit is appended later, so "Hz" then reads as "kHz".
    if (fValue < 1000.0f)
        OnSetString(pConvert->FloatToConstDigitsString(3, 2, false, fValue));
    else
        OnSetString(pConvert->FloatToConstDigitsString(3, 2, false, fValue / 1000.0f) + KitString("k"));
}

ComponentsYLabel::ComponentsYLabel() : String("Text")
{
    OnSetBounds(EwNewRect(0, 0, 250, 60));
    setUpText(ValueText, EwNewRect(0, 0, kNumberWidth, 60));
    ValueText.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    ValueText.OnSetString(KitString("-100"));
    GridLine.OnSetBounds(EwNewRect(60, 0, 140, 40));
    GridLine.OnSetColor(EwGetVariantOfColor(ResColorDisabledText));
    Add(&ValueText, 0);
    Add(&GridLine, 0);
}

KitObject* ComponentsYLabel::HandleEvent(CoreEvent* pEvent)
{
    if (stylesChanged(pEvent))
        InvalidateViewState();
    return CoreGroup::HandleEvent(pEvent);
}

void ComponentsYLabel::UpdateViewState(uint32_t u32State)
{
    CoreGroup::UpdateViewState(u32State);
    ValueText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    GridLine.OnSetColor(EwGetVariantOfColor(ResColorDisabledText));
}

void ComponentsYLabel::UpdateLayout(KitPoint size)
{
    const int32_t w = size.X, h = size.Y;
    const int32_t xText = InvertDirection ? w - kNumberWidth : 0;
    ValueText.OnSetBounds(EwNewRect(xText, ValueText.Bounds.Point1.Y, xText + kNumberWidth, h));
    const int32_t xLine = InvertDirection ? 0 : kNumberWidth + kLineGap;
    // The line is two pixels high around the middle: 29 to 31 at a height of 60.
    GridLine.OnSetBounds(EwNewRect(xLine, h / 2 - 1, xLine + w - kNumberWidth - kLineGap, h / 2 + 1));
}

void ComponentsYLabel::OnSetString(const KitString& text)
{
    if (text == String)
        return;
    // String keeps the text as given and only the view gets the converted separator, so the
    // comparison above works on unconverted text.
    String = text;
    ValueText.OnSetString(EwGetAutoObject(UtilsValueHelper)->stringtoDecimalSeperator(text));
}

void ComponentsYLabel::OnSetVisibleLine(bool bVisible)
{
    if (bVisible == VisibleLine)
        return;
    VisibleLine = bVisible;
    GridLine.OnSetVisible(bVisible);
}

void ComponentsYLabel::OnSetInvertDirection(bool bInvert)
{
    if (bInvert == InvertDirection)
        return;
    InvertDirection = bInvert;
    // The size has not changed, so the layout is run directly. In the full-line variant this
    // reaches its own UpdateLayout, which moves its line and unit too.
    UpdateLayout(KitRectSize(Bounds));
}

ComponentsYLabel_FullLine::ComponentsYLabel_FullLine()
{
    ValueText.OnSetString(KitString());
    // The inherited grid line is never shown here but stays in place, because the layout takes the
    // ends of FullLine from its bounds.
    GridLine.OnSetEnabled(false);
    GridLine.OnSetVisible(false);
    FullLine.OnSetPoint1(KitPoint{50, 30});
    FullLine.OnSetPoint2(KitPoint{250, 30});
    FullLine.OnSetWidth(2);
    FullLine.OnSetColor(EwGetVariantOfColor(ResColorDisabledText));
    setUpText(UnitText, EwNewRect(0, 40, kNumberWidth, 60));
    UnitText.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    UnitText.OnSetString(KitString(" "));
    Add(&FullLine, 0);
    Add(&UnitText, 0);
}

void ComponentsYLabel_FullLine::UpdateLayout(KitPoint size)
{
    // The base must run first, as both the line and the unit are placed from the bounds it sets.
    // At 250 by 60 the line runs from (50, 30) to (250, 30).
    ComponentsYLabel::UpdateLayout(size);
    const KitRect grid = GridLine.Bounds;
    FullLine.OnSetPoint1(KitPoint{grid.Point1.X, size.Y / 2});
    FullLine.OnSetPoint2(KitPoint{grid.Point2.X, size.Y / 2});
    const KitRect column = ValueText.Bounds;
    // The unit shares the number's column and keeps its own top edge, so it follows the number to
    // the other side when the direction is inverted.
    UnitText.OnSetBounds(EwNewRect(column.Point1.X, UnitText.Bounds.Point1.Y, column.Point2.X, size.Y));
}

void ComponentsYLabel_FullLine::UpdateViewState(uint32_t u32State)
{
    ComponentsYLabel::UpdateViewState(u32State);
    UnitText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

void ComponentsYLabel_FullLine::OnSetVisibleLine(bool bVisible)
{
    // The switch acts on FullLine alone; the base version would make the hidden grid line visible.
    VisibleLine = bVisible;
    if (bVisible)
        FullLine.ChangeViewState(KitViewStateVisible, 0);
    else
        FullLine.ChangeViewState(0, KitViewStateVisible);
}

void ComponentsYLabel_FullLine::OnSetUnit(const KitString& unit)
{
    if (unit == Unit)
        return;
    Unit = unit;
    // Unlike in the x label, the unit has a view of its own and is not joined to the number.
    UnitText.OnSetString(unit);
}
