/*
 * Shows a body text, a title, or a title with a separator line, each through one text view added
 * to the group. Setters store a changed value and hand it on, while the layout and view-state
 * updates place the view and choose its fonts and colour. A text given as a string constant is
 * remembered by address, so that a language event can read it again. The members' initial values
 * and what the constructors give the view have to agree, since a setter given the stored value
 * returns without touching the view.
 */
#include "Components/ComponentsEntry.h"

#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsColors.h"

namespace
{
constexpr int32_t kAlignLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;
}

ComponentsEntry::ComponentsEntry()
{
    OnSetBounds(KitRect{{0, 0}, {190, 30}});
    TextView.OnSetBounds(KitRect{{0, 0}, {120, 50}});
    TextView.OnSetWrapText(true);
    TextView.OnSetAlignment(kAlignLeftMiddle);
    TextView.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    TextView.OnSetFont(KitLoadFont(ResFontT3));
    TextView.OnSetScriptFont(KitLoadFont(ResFontT6));
    Add(&TextView, 0);
    OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
}

void ComponentsEntry::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // The top-left corner stays and the size gives the bottom-right one, so the wrap width is what
    // lies between: an origin at x 10 in a width of 190 wraps at 180.
    const KitPoint origin = TextView.Bounds.Point1;
    TextView.OnSetBounds(KitRect{origin, size});
    TextView.OnSetWrapWidth(size.X - origin.X);
}

void ComponentsEntry::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(static_cast<KitObject*>(Appearance));
    if (!pStyle)
        return;
    // The entry's own font replaces the style's label font, but the script font comes from the
    // style in both cases.
    TextView.OnSetFont(Font ? static_cast<ResourcesFont*>(Font) : static_cast<ResourcesFont*>(pStyle->LabelFont));
    TextView.OnSetScriptFont(pStyle->ScriptFont);
    TextView.OnSetColor((u32State & KitViewStateEnabled) ? pStyle->TextColorDefault : pStyle->TextColorDisabled);
}

KitObject* ComponentsEntry::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pLanguage = EwCastObject<CoreLanguageEvent>(pEvent);
        pLanguage && pLanguage->OldLanguage != pLanguage->NewLanguage && TextConstant != nullptr)
    {
        const KitStringConstant* pConstant = TextConstant;
        OnSetTextToShow(*pConstant);
    }
    return ComponentsGroup::HandleEvent(pEvent);
}

void ComponentsEntry::OnSetTextToShow(const KitString& text)
{
    // Cleared before the comparison: a plain text equal to the one shown must still cut the tie to
    // the constant, or the next change of language would replace it.
    TextConstant = nullptr;
    if (text == TextToShow)
        return;
    TextToShow = text;
    TextView.OnSetFormatString(text);
}

void ComponentsEntry::OnSetTextToShow(const KitStringConstant& text)
{
    // The plain overload clears TextConstant, so the address is stored after it. The constant
    // itself is not copied and has to stay alive while the entry refers to it.
    OnSetTextToShow(text.Get());
    TextConstant = &text;
}

void ComponentsEntry::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font)
        return;
    Font = pFont;
    // A null font has nothing to hand on; the view-state update puts the style's label font back.
    if (pFont)
        TextView.OnSetFont(pFont);
    else
        InvalidateViewState();
}

void ComponentsEntry::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    TextView.OnSetAlignment(iAlignment);
}

void ComponentsEntry::OnSetPadding(int32_t iPadding)
{
    if (iPadding == Padding)
        return;
    Padding = iPadding;
    TextView.OnSetPadding(iPadding);
}

void ComponentsEntry::OnSetScrolling(bool bScrolling)
{
    if (bScrolling == Scrolling)
        return;
    Scrolling = bScrolling;
    if (TextView.Scrolling != bScrolling)
        TextView.OnSetScrolling(bScrolling);
}

void ComponentsEntry::OnSetWrapText(bool bWrap)
{
    if (bWrap == WrapText)
        return;
    WrapText = bWrap;
    TextView.OnSetWrapText(bWrap);
}

ComponentsEntryTitle::ComponentsEntryTitle()
{
    Title = KitString("...");
    Font = KitLoadFont(ResFontH2);
    DefaultColor = UTILS_COLOR_REF(ColorScreenText);
    OnSetBounds(KitRect{{0, 0}, {310, 60}});
    TextView.OnSetBounds(KitRect{{0, 0}, {290, 60}});
    TextView.OnSetAlignment(kAlignLeftMiddle);
    TextView.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    TextView.OnSetFormatString(Title);
    TextView.OnSetFont(Font);
    TextView.OnSetScriptFont(KitLoadFont(ResFontT6));
    Add(&TextView, 0);
}

void ComponentsEntryTitle::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // The top edge kept here is the one OnSetTextPaddingFromTop moved, so the padding outlasts a
    // new size.
    TextView.OnSetBounds(KitRect{TextView.Bounds.Point1, size});
}

void ComponentsEntryTitle::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    TextView.OnSetColor((u32State & KitViewStateEnabled) ? EwOnGetColor(DefaultColor) : DISABLED_COLOR);
}

void ComponentsEntryTitle::OnSetTitle(const KitString& title)
{
    if (title == Title)
        return;
    Title = title;
    TextView.OnSetFormatString(title);
}

void ComponentsEntryTitle::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font)
        return;
    Font = pFont;
    TextView.OnSetFont(pFont);
}

void ComponentsEntryTitle::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    TextView.OnSetAlignment(iAlignment);
}

void ComponentsEntryTitle::OnSetDefaultColor(const KitPropRef<KitColor>& color)
{
    if (color == DefaultColor)
        return;
    DefaultColor = color;
    // UpdateViewState picks between this colour and the disabled grey, so the view is not coloured
    // here.
    InvalidateViewState();
}

void ComponentsEntryTitle::OnSetTextPaddingFromTop(int32_t iPadding)
{
    if (iPadding == TextPaddingFromTop)
        return;
    TextPaddingFromTop = iPadding;
    const KitRect bounds = TextView.Bounds;
    // A padding of 12 in a title 60 high leaves the text from 12 to 60.
    TextView.OnSetBounds(KitRect{{bounds.Point1.X, iPadding}, bounds.Point2});
}

ComponentsEntryTitleWithLine::ComponentsEntryTitleWithLine()
{
    OnSetBounds(KitRect{{0, 0}, {490, 60}});
    Line.OnSetPoint1(KitPoint{0, 1});
    Line.OnSetPoint2(KitPoint{420, 1});
    Line.OnSetWidth(1);
    Line.OnSetColor(EwGetVariantOfColor(ResColorDisabledText));
    Add(&Line, 0);
}

void ComponentsEntryTitleWithLine::UpdateLayout(KitPoint size)
{
    // Calls the group's layout past the title's, which would stretch the text to the full width.
    ComponentsGroup::UpdateLayout(size);
    Line.OnSetPoint2(KitPoint{size.X, Line.Point2.Y});
    const KitRect bounds = TextView.Bounds;
    TextView.OnSetBounds(KitRect{bounds.Point1, {bounds.Point2.X, size.Y}});
}
