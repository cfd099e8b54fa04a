/*
 * Lays out the labelled button grids of a duration popup and carries the chosen enumeration member
 * between them and the edited parameter. The four derived constructors supply just numbers: panel,
 * member ranges, button rows and the lowest member that OK accepts. The base constructor turns
 * these into views. UpdateParameterData then brings in the parameter's member, the grids change
 * SelectedID through one shared outlet, and onOk writes it back.
 */
#include "Popups/PopupsSLMDurationPopups.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMarkers.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsPopups.h"
#include "Utils/UtilsColors.h"

namespace
{
constexpr int32_t kLabelTop = 90;    // below the title bar
constexpr int32_t kLabelHeight = 30;
constexpr int32_t kRowPitch = ComponentsEnumGrid::ITEM_HEIGHT + ComponentsEnumGrid::SPACING;
constexpr int32_t kGridWidth = 4 * (ComponentsEnumGrid::ITEM_WIDTH + ComponentsEnumGrid::SPACING);
constexpr int32_t kSectionGap = 20;
}  // namespace

// A second row without a label sets m_bTwoGrids to false, which both the layout and
// UpdateParameterData consult.
PopupsSLMDurationPopup::PopupsSLMDurationPopup(KitRect panel, SRow first, SRow second, int32_t iLowestChoice)
    : m_iLowestChoice(iLowestChoice), m_bTwoGrids(second.Label != nullptr)
{
    Background.OnSetBounds(panel);
    const int32_t x = panel.Point1.X + (panel.Point2.X - panel.Point1.X - kGridWidth) / 2;
    // Both grids get this one reference, so a press in either ends in OnSetSelectedID and the
    // other can drop its highlight.
    const KitPropRef<int32_t> outlet(this, &PopupsSLMDurationPopup::OnGetSelectedID, &PopupsSLMDurationPopup::OnSetSelectedID);
    int32_t y = panel.Point1.Y + kLabelTop;
    // Each call moves y below what it placed, so rows must be added in display order.
    auto addRow = [&](ViewsText& label, ComponentsEnumGrid& grid, const SRow& row) {
        label.OnSetBounds(EwNewRect(x, y, x + kGridWidth, y + kLabelHeight));
        label.OnSetString(KitString(row.Label));
        label.OnSetFont(KitLoadFont(ResFontT3));
        label.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
        label.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
        Add(&label, 0);
        y += kLabelHeight + ComponentsEnumGrid::SPACING;
        // The last row needs no spacing after it: two rows are two pitches less one SPACING.
        grid.OnSetBounds(EwNewRect(x, y, x + kGridWidth, y + row.Rows * kRowPitch - ComponentsEnumGrid::SPACING));
        grid.FirstEnumID = row.FirstId;
        grid.LastEnumID = row.LastId;
        grid.OnSetOutletValue(outlet);
        Add(&grid, 0);
        y += row.Rows * kRowPitch - ComponentsEnumGrid::SPACING + kSectionGap;
    };
    addRow(FirstLabel, FirstGrid, first);
    if (!m_bTwoGrids)
        return;
    // y already lies a full gap of 20 below the first grid, so y - 10 puts the line in the middle
    // of that gap.
    Separator.OnSetBounds(EwNewRect(x, y - kSectionGap / 2, x + kGridWidth, y - kSectionGap / 2 + 1));
    Separator.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&Separator, 0);
    addRow(SecondLabel, SecondGrid, second);
}

void PopupsSLMDurationPopup::OnSetSelectedID(int32_t iId)
{
    // Stops the echo when a notified observer writes the same value back.
    if (iId == SelectedID)
        return;
    SelectedID = iId;
    EwNotifyRefObservers(KitPropRef<int32_t>(this, &PopupsSLMDurationPopup::OnGetSelectedID));
}

void PopupsSLMDurationPopup::UpdateParameterData(KitObject* /*pSender*/)
{
    // Left unlocked: the choice goes out when OK sets it.
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    // With no enumeration parameter the selection stays as it was, initially -1.
    if (!pEnum)
        return;
    FirstGrid.OnSetParameter(pEnum);
    if (m_bTwoGrids)
        SecondGrid.OnSetParameter(pEnum);
    // Goes through the setter, not the field, so that the grids are told of the new member.
    OnSetSelectedID(pEnum->ID);
}

void PopupsSLMDurationPopup::onOk(KitObject* pSender)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    // With a lowest choice of 1, both -1 and member 0 cancel; with 0, only negative values do.
    if (!pEnum || SelectedID < m_iLowestChoice)
    {
        onCancel(pSender);
        return;
    }
    // Must precede the base onOk, which confirms whatever the parameter holds by then.
    pEnum->OnSetID(SelectedID);
    PopupsMediumPopup::onOk(pSender);
}

// The gliding-average times: 1 s .. 30 s, then 1 .. 60 min. Any member is a
// choice; only "nothing chosen" (-1, the value never arrived) is not.
PopupsSLMGlidingEQ::PopupsSLMGlidingEQ()
    : PopupsSLMDurationPopup(EwNewRect(40, 160, 440, 643), {"Seconds", 0, 4, 2}, {"Minutes", 5, 10, 2}, 0)
{
}

void PopupsSLMGlidingEQ::UpdateParameterData(KitObject* pSender)
{
    PopupsSLMDurationPopup::UpdateParameterData(pSender);
    const ParameterParameter* apGliding[] = {EwGetAutoObject(ParametersSLM_GLIDLEQ_1), EwGetAutoObject(ParametersSLM_GLIDLEQ_2),
                                             EwGetAutoObject(ParametersSLM_GLIDLEQ_3), EwGetAutoObject(ParametersSLM_GLIDLEQ_4)};
    // Compares objects, not values: the third gliding parameter matches at i = 2 and gives title
    // number 3. Any other parameter leaves the title alone.
    for (int32_t i = 0; i < 4; ++i)
        if (Parameter.get() == apGliding[i])
            OnSetTitleIndex(i + 1);
}

void PopupsSLMGlidingEQ::OnSetTitleIndex(int32_t iIndex)
{
    TitleIndex = iIndex;
    const KitString title = StringsTXT_AVERAGE_TIME.Get();
    const int32_t iMark = title.FindChar(u'§', 0);
    // Swaps the mark for the number. In a title of 10 characters with the mark at 4, Left keeps 0
    // to 3 and Mid takes the 5 characters from 5 on.
    Background.OnSetTitle(iMark < 0 ? title : title.Left(iMark) + EwNewStringInt(iIndex, 1, 10) + title.Mid(iMark + 1, title.Length() - iMark - 1));
}

PopupsSLMEvtShortTimeDuration::PopupsSLMEvtShortTimeDuration()
    : PopupsSLMDurationPopup(EwNewRect(40, 160, 440, 535), {"Seconds", 1, 4, 1}, {"Minutes", 5, 8, 1}, 1)
{
}

// Member ids in display order: 0 (not offered), 9, 10, 1, 2, 3, 4 as minutes
// (1 .. 30 min), then 5 .. 8 as hours.
PopupsSLMEvtLongTimeDuration::PopupsSLMEvtLongTimeDuration()
    : PopupsSLMDurationPopup(EwNewRect(40, 160, 440, 590), {"Minutes", 9, 4, 2}, {"Hours", 5, 8, 1}, 1)
{
}

// One grid from member 1 ("off") to the last valid member.
PopupsSLMEvtPreRec::PopupsSLMEvtPreRec()
    : PopupsSLMDurationPopup(EwNewRect(39, 160, 439, 480), {"Seconds", 1, 99, 2}, {nullptr, 0, 0, 0}, 1)
{
}
