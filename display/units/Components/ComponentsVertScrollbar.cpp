/*
 * Shows which part of a longer content is in view by the length and place of a thumb on a track.
 * The setters store Position, ViewArea and ContentArea and invalidate the view state;
 * UpdateViewState then computes the thumb from all three, so their order does not matter. Whether
 * the bar shows at all is settled later by updateVisibility, from an idle signal.
 */
#include "Components/ComponentsVertScrollbar.h"

#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsVertScrollbar::ComponentsVertScrollbar()
{
    OnSetBounds(EwNewRect(0, 0, 20, 200));
    Track.OnSetBounds(EwNewRect(5, 0, 15, 200));
    Track.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Track, 0);
    Thumb.OnSetBounds(EwNewRect(0, 0, 10, 100));
    Thumb.OnSetBitmap(KitLoadBitmap(ResVertScrollBar));
    Add(&Thumb, 0);
    // An indicator only: touches go to what lies behind it.
    OnSetEnabled(false);
    OnSetAppearance(EwGetAutoObject(ConfigsVertScrollBarDefaultConfig));
}

void ComponentsVertScrollbar::OnSetPosition(int32_t iPosition)
{
    // Negative values become 0 before the comparison, so -5 on a bar at 0 changes nothing. There
    // is no upper limit here, as the content extent may be set afterwards; OnGetPosition and
    // UpdateViewState apply it.
    iPosition = std::max(iPosition, 0);
    if (iPosition == Position)
        return;
    Position = iPosition;
    InvalidateViewState();
}

void ComponentsVertScrollbar::OnSetViewArea(int32_t iArea)
{
    iArea = std::max(iArea, 0);
    if (iArea == ViewArea)
        return;
    ViewArea = iArea;
    InvalidateViewState();
}

void ComponentsVertScrollbar::OnSetContentArea(int32_t iArea)
{
    iArea = std::max(iArea, 0);
    if (iArea == ContentArea)
        return;
    ContentArea = iArea;
    InvalidateViewState();
}

int32_t ComponentsVertScrollbar::OnGetPosition() const
{
    if (ContentArea <= ViewArea)
        return 0;
    // With content 1000 and view 200, a stored 900 is reported as 800, the last position that
    // still fills the view.
    return std::clamp(Position, 0, ContentArea - ViewArea);
}

void ComponentsVertScrollbar::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Track.OnSetBounds(EwNewRect(5, 0, size.X - 5, size.Y));
    // Only the width follows the layout; the vertical extent belongs to UpdateViewState and is
    // carried over.
    Thumb.OnSetBounds(EwNewRect(0, Thumb.Bounds.Point1.Y, size.X, Thumb.Bounds.Point2.Y));
}

void ComponentsVertScrollbar::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // Deferred because updateVisibility changes the view state, which is just being processed
    // here.
    EwIdleSignal(KitSlot(this, &ComponentsVertScrollbar::updateVisibility), this);

    const int32_t H = Bounds.Point2.Y - Bounds.Point1.Y;
    int32_t iLength = std::min(H, MIN_THUMB);
    int32_t iTop = 0;
    if (ViewArea < ContentArea)
    {
        // 64 bits: extents of long lists times the height overflow 32.
        iLength = std::max<int32_t>(iLength, static_cast<int32_t>(int64_t{H} * ViewArea / ContentArea));
        // Above 0 in this branch, so the division below is sound. For H 200, view 200, content
        // 1000 and a thumb of 40, position 400 gives 400 * 160 / 800 = 80. Scaling by H - iLength
        // lets the thumb end exactly at the bottom at the last position, even when MIN_THUMB has
        // lengthened it.
        const int32_t iRange = ContentArea - ViewArea;
        iTop = static_cast<int32_t>(int64_t{std::min(iRange, Position)} * (H - iLength) / iRange);
    }
    else
        iLength = H;
    Thumb.OnSetBounds(EwNewRect(Thumb.Bounds.Point1.X, iTop, Thumb.Bounds.Point2.X, iTop + iLength));
    Thumb.ChangeViewState(KitViewStateVisible, 0);

    if (auto* pStyle = EwCastObject<ConfigsVertScrollBarConfig>(Appearance))
    {
        Track.OnSetColor(pStyle->TrackColor);
        Thumb.OnSetColor(pStyle->ThumbColor);
    }
}

void ComponentsVertScrollbar::updateVisibility(KitObject* /*pSender*/)
{
    // Content that fits the view needs no bar, so it hides even while Visible is set.
    const bool bOn = Visible && !hiddenByGlobalState && ContentArea > ViewArea;
    ChangeViewState(bOn ? KitViewStateVisible : 0, bOn ? 0 : KitViewStateVisible);
}
