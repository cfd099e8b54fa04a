/*
 * Draws one mark per band from the stored codes, a window of band indices and the x positions of
 * its two ends. New codes go through OnSetStatusResult into Codes, and each changed one redraws
 * just its own label. A changed window is recounted at once and redrawn by a posted signal, while
 * changed x positions or a new view state redraw directly. RedrawTopLabels works out Spacing and
 * LabelSize, which RedrawLabelAtIndex then relies on for placing each label.
 */
#include "Components/ComponentsToplineStatusBar.h"

#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsToplineStatusBar::ComponentsToplineStatusBar()
{
    OnSetBounds(EwNewRect(0, 0, 480, 30));
}

void ComponentsToplineStatusBar::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    RedrawTopLabels(this);
}

KitColor ComponentsToplineStatusBar::ColorOfCode(int32_t iCode)
{
    // Only the low byte selects the colour, so 0x10C counts as 12 and is red; a code without a
    // case of its own, 0 included, is amber.
    switch (iCode & 0xFF)
    {
    case 1:
        return EwGetVariantOfColor(ResColorDisabledText);
    case 2:
    case 3:
        return EwGetVariantOfColor(ResColorScreenText);
    case 12:
    case 13:
    case 14:
        return EwGetVariantOfColor(ResSignalRed);
    default:
        return EwGetVariantOfColor(ResSignalAmber);
    }
}

ViewsWarpImage* ComponentsToplineStatusBar::LabelAt(int32_t iIndex) const
{
    return iIndex >= 0 && iIndex < MAX_BANDS ? m_aLabels[iIndex].get() : nullptr;
}

void ComponentsToplineStatusBar::OnSetStatusResult(StructsS_SPECTRUM_STATUS* pRecord)
{
    if (!pRecord)
        return;
    // A record may claim more rows than a spectrum has bands; those are
    // never stored nor drawn.
    const int32_t iCount = std::min(pRecord->GetNoOfData(), MAX_BANDS);
    for (int32_t i = 0; i < iCount; ++i)
    {
        const int32_t iCode = pRecord->GetInt32Data(i);
        // The whole code is compared here, although only its low byte is drawn.
        if (iCode == Codes[i])
            continue;
        Codes[i] = iCode;
        RedrawLabelAtIndex(i);
    }
}

void ComponentsToplineStatusBar::OnSetStartIndex(int32_t iIndex)
{
    if (iIndex == StartIndex)
        return;
    StartIndex = iIndex;
    ResetStatuses();
}

void ComponentsToplineStatusBar::OnSetStopIndex(int32_t iIndex)
{
    if (iIndex == StopIndex)
        return;
    StopIndex = iIndex;
    ResetStatuses();
}

void ComponentsToplineStatusBar::OnSetAbsoluteXPositions(KitPoint positions)
{
    if (positions == AbsoluteXPositions)
        return;
    AbsoluteXPositions = positions;
    RedrawTopLabels(this);
}

void ComponentsToplineStatusBar::ResetStatuses()
{
    // Both ends belong to the window: 3 to 7 gives 5 bands. BandCount stays 0 until one of the
    // indices changes, and up to then RedrawTopLabels does nothing.
    BandCount = StopIndex - StartIndex + 1;
    EwPostSignal(KitSlot(this, &ComponentsToplineStatusBar::RedrawTopLabels), this);
}

void ComponentsToplineStatusBar::RedrawTopLabels(KitObject*)
{
    // One band has no gap to measure, and the division below would be by zero.
    if (BandCount < 2)
        return;
    // The positions mark the first and last band, so n bands have n - 1 gaps: 10 to 50 with 5
    // bands gives 40 / 4 = 10, which just meets MIN_SPACING. In a bar 30 high the label size is
    // then min(20, 12, 30) = 12.
    Spacing = static_cast<float>(AbsoluteXPositions.Y - AbsoluteXPositions.X) / static_cast<float>(BandCount - 1);
    if (Spacing < MIN_SPACING)
        return;
    const int32_t iHeight = Bounds.Point2.Y - Bounds.Point1.Y;
    LabelSize = std::min(MAX_LABEL_SIZE, std::min(static_cast<int32_t>(Spacing) + 2, iHeight));
    // Dropping the labels is what makes them move: RedrawLabelAtIndex leaves a label where it is
    // while its frame stays the same, whatever the new spacing.
    for (KitRef<ViewsWarpImage>& label : m_aLabels)
    {
        if (label && label->Owner())
            label->Owner()->Remove(label);
        label = nullptr;
    }
    for (int32_t i = std::max(StartIndex, 0); i <= StopIndex && i < MAX_BANDS; ++i)
        RedrawLabelAtIndex(i);
}

void ComponentsToplineStatusBar::RedrawLabelAtIndex(int32_t iIndex)
{
    if (iIndex < 0 || iIndex >= MAX_BANDS)
        return;
    KitRef<ViewsWarpImage>& label = m_aLabels[iIndex];
    if (!label)
    {
        label = KitNew<ViewsWarpImage>();
        label->OnSetBitmap(KitLoadBitmap(ResSpectrumTopLabels));
    }
    if (!label->Owner())
        Add(label, 0);
    const int32_t iCode = Codes[iIndex] & 0xFF;
    label->OnSetColor(ColorOfCode(iCode));
    if (iCode == label->FrameNumber)
        return;
    // Centres the label on its band. With StartIndex 0, Spacing 10, a first x of 10, the bar at x
    // 0 and LabelSize 12, band 2 gets 20 + 10 - 0 - 6 - 1 = 23.
    const int32_t x = static_cast<int32_t>(static_cast<float>(iIndex - StartIndex) * Spacing) + AbsoluteXPositions.X -
                      Bounds.Point1.X - LabelSize / 2 - 1;
    const int32_t y = Bounds.Point2.Y - LabelSize - 2;
    if (x >= 0 && iIndex <= StopIndex)
    {
        label->OnSetFrameNumber(iCode);
        const KitPoint frame = ResSpectrumTopLabels.FrameSize;
        label->RotateAndScale({x, y}, 0.0f, static_cast<float>(LabelSize) / static_cast<float>(frame.X),
                              static_cast<float>(LabelSize) / static_cast<float>(frame.Y));
    }
    else
    {
        // The label leaves the group but stays in m_aLabels, so a later call adds it again instead
        // of making a new one.
        Remove(label);
    }
}
