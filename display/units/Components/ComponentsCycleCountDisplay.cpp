/*
 * Shows a count and a title over a rounded frame, and derives a selector that reuses these views
 * with its own text logic. The base class writes the parameter's value text straight into the
 * count, while the selector sends updates of both its parameters to updateLabel, which composes
 * one text from the two. Layout goes from the owner's size to the frame and from the frame to the
 * texts.
 */
#include "Components/ComponentsCycleCountDisplay.h"

#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

#include <string>

namespace
{
// Left and top edges keep their distance, right and bottom edges follow the
// owner's size in proportion.
constexpr uint32_t kFollowOwner =
    KitLayoutAlignToTop | KitLayoutAlignToLeft | KitLayoutResizeVert | KitLayoutResizeHorz;
constexpr int32_t kFrameInsetX = 7;
constexpr int32_t kFrameInsetY = 10;
// The weight of the upper count: a packed value is upper * 65536 + lower.
constexpr uint32_t kTwoCounts = 65536;
constexpr KitColor kWhite = KitColor::FromWord(0xFFFFFFFF);
}  // namespace

ComponentsCycleCountDisplay::ComponentsCycleCountDisplay()
{
    OnSetBounds(EwNewRect(332, 440, 464, 495));
    // Start bounds only; UpdateLayout replaces them with an inset of the owner's size.
    Frame.OnSetBounds(EwNewRect(0, 101, 158, 159));
    Frame.OnSetEdgeRadius(15);
    Frame.OnSetEdges(ComponentsRoundedVectorRectangle::EDGE_TOP_LEFT |
                     ComponentsRoundedVectorRectangle::EDGE_TOP_RIGHT |
                     ComponentsRoundedVectorRectangle::EDGE_BOTTOM_RIGHT);
    Frame.OnSetColor(UTILS_COLOR_REF(ColorTransparent));
    Add(&Frame, 0);

    CountText.OnSetBounds(EwNewRect(42, 0, 116, 55));
    CountText.OnSetLayout(kFollowOwner);
    CountText.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    CountText.OnSetFormatString(KitString("99"));
    CountText.OnSetFont(KitLoadFont(ResFontT4));
    CountText.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z1));
    Add(&CountText, 0);

    TitleText.OnSetBounds(EwNewRect(0, 0, 158, 55));
    TitleText.OnSetLayout(kFollowOwner);
    TitleText.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    TitleText.OnSetFormatString(KitString("# Cycle:"));
    TitleText.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    TitleText.OnSetFont(KitLoadFont(ResFontT4));
    TitleText.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z1));
    Add(&TitleText, 0);
}

void ComponentsCycleCountDisplay::UpdateLayout(KitPoint size)
{
    ComponentsTouchControl::UpdateLayout(size);
    // A tile of 158 by 58 gets a frame of 7, 10, 151, 48, and the title takes the same rectangle.
    const KitRect frame = EwNewRect(kFrameInsetX, kFrameInsetY, size.X - kFrameInsetX, size.Y - kFrameInsetY);
    Frame.OnSetBounds(frame);
    TitleText.OnSetBounds(frame);
    // Only the left and right edges are moved to the frame; top and bottom stay as they are at
    // this point.
    KitRect count = CountText.Bounds;
    count.Point1.X = frame.Point1.X;
    count.Point2.X = frame.Point2.X;
    CountText.OnSetBounds(count);
}

void ComponentsCycleCountDisplay::UpdateViewState(uint32_t u32State)
{
    ComponentsTouchControl::UpdateViewState(u32State);
    const KitColor text = EwGetVariantOfColor(ResColorScreenText);
    CountText.OnSetColor(text);
    TitleText.OnSetColor(text);
}

void ComponentsCycleCountDisplay::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    // With no parameter bound, the last text stays.
    if (Parameter)
        CountText.OnSetFormatString(Parameter->GetValueAsString());
}

void ComponentsCycleCountDisplay::OnSetTitleString(const KitString& title)
{
    if (title == TitleString)
        return;
    TitleString = title;
    TitleText.OnSetFormatString(title);
}

// The selector.

ComponentsCycleCountSelector::ComponentsCycleCountSelector()
{
    OnSetBounds(EwNewRect(0, 0, 158, 58));
    CountText.OnSetPadding(5);
    CountText.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    CountText.OnSetFormatString(KitString("av/99"));
    CountText.OnSetColor(kWhite);
    CountText.OnSetFont(KitLoadFont(ResFontH4));
    TitleText.OnSetPadding(5);
    TitleText.OnSetFormatString(KitString("Decay"));
    TitleText.OnSetColor(kWhite);
    TitleText.OnSetFont(KitLoadFont(ResFontT3));
    Restack(&Frame, -1);
    Frame.OnSetColor(UTILS_COLOR_REF(ColorStartBtnFocusedBg));
    // Stored only: the frame shows its own colour until an owner sets one.
    BackgroundColor = UTILS_COLOR_REF(ColorScreenBg);
}

void ComponentsCycleCountSelector::UpdateViewState(uint32_t u32State)
{
    // The base call gives both texts the screen text colour, so the white has to be set after it.
    ComponentsCycleCountDisplay::UpdateViewState(u32State);
    CountText.OnSetColor(kWhite);
    TitleText.OnSetColor(kWhite);
}

void ComponentsCycleCountSelector::UpdateParameterData(KitObject* /*pSender*/)
{
    // The base handler is not called: it would show the bare count in place of n/m.
    updateLabel();
}

void ComponentsCycleCountSelector::UpdateParameterData1(KitObject* /*pSender*/)
{
    updateLabel();
}

void ComponentsCycleCountSelector::updateLabel()
{
    auto* pCount = EwCastObject<ParameterTypeUint32>(Parameter.get());
    auto* pIndex = EwCastObject<ParameterTypeUint32>(Parameter1.get());
    // Until both are uint32 parameters the label keeps its text, so they can be bound in either
    // order.
    if (!pCount || !pIndex)
        return;
    uint32_t u32Count = pCount->Value;
    // Tested before the index, so a count of zero shows dashes even while the index is AVERAGE.
    if (u32Count == 0)
    {
        CountText.OnSetFormatString(KitString("---"));
        return;
    }
    // Example: 196613 is 3 * 65536 + 5, so remainder 5 and quotient 3 give 8. The smallest packed
    // value, 65536, gives 0 + 1 = 1.
    if (u32Count >= kTwoCounts)
        u32Count = (u32Count % kTwoCounts) + (u32Count / kTwoCounts);
    // The title is hidden here because the centred text shares its width with it.
    if (pIndex->Value == AVERAGE)
    {
        CountText.OnSetFormatString(KitString("av"));
        CountText.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
        TitleText.ChangeViewState(0, KitViewStateVisible);
        return;
    }
    CountText.OnSetFormatString(pIndex->GetValueAsString() + KitString("/") +
                                KitString(std::to_string(u32Count).c_str()));
    // Undoes both changes of the average case. Index 2 of 8 then reads "2/8" at the right, with
    // the title visible again.
    CountText.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    TitleText.ChangeViewState(KitViewStateVisible, 0);
}

void ComponentsCycleCountSelector::OnSetBackgroundColor(const KitPropRef<KitColor>& color)
{
    // Setting the reference that the constructor stored also ends here, and the frame keeps its
    // own colour.
    if (color == BackgroundColor)
        return;
    BackgroundColor = color;
    Frame.OnSetColor(color);
}
