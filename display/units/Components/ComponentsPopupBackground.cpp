/*
 * Lays out a popup frame and switches its parts on as the popup supplies them. The constructor
 * sets fonts, colours and texts and leaves the title, both buttons and the separator hidden; the
 * bounds it gives are replaced at each layout, which works from the frame's real size. OnSetTitle
 * and applyButton then reveal the parts. A button copies its slot at the moment its object is set,
 * so the slot has to be stored first.
 */
#include "Components/ComponentsPopupBackground.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Utils/UtilsColors.h"

namespace
{
// Changes just the visible bit: the first argument holds the bits to set, the second those to
// clear.
void show(CoreView& view, bool bVisible)
{
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}
}  // namespace

ComponentsPopupBackground::ComponentsPopupBackground()
{
    OnSetBounds(EwNewRect(0, 0, 400, 260));

    TouchBlocker.SetArea(EwNewRect(0, 0, 390, 240));
    Add(&TouchBlocker, 0);

    Background.OnSetFilled(true);
    Background.OnSetEdgeRadius(8);
    Add(&Background, 0);

    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    TitleBar.OnSetBounds(EwNewRect(0, 0, 480, TITLE_HEIGHT));
    TitleBar.OnSetEdges(ComponentsRoundedVectorRectangle::EDGE_TOP_LEFT | ComponentsRoundedVectorRectangle::EDGE_TOP_RIGHT);
    TitleBar.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorStatusBar,
                                             &UtilsColorsHelperClass::OnSetColorStatusBar));
    TitleBar.OnSetVisible(false);
    Add(&TitleBar, 0);

    TitleText.OnSetBounds(EwNewRect(20, 0, 441, TITLE_HEIGHT));
    TitleText.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    TitleText.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    TitleText.OnSetFont(KitLoadFont(ResFontH3));
    TitleText.OnSetScriptFont(KitLoadFont(ResFontT3));
    TitleText.OnSetFormatString(KitString("needs to be configured"));
    show(TitleText, false);
    Add(&TitleText, 0);

    RightButton.OnSetBounds(EwNewRect(230, 190, 480, 250));
    RightButton.OnSetLabel(KitString("BUTTON1"));
    RightButton.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    RightButton.OnSetAppearance(EwGetAutoObject(ConfigsPopupButtonConfig));
    RightButton.OnSetVisible(false);
    Add(&RightButton, 0);

    LeftButton.OnSetBounds(EwNewRect(20, 200, 250, 266));
    LeftButton.OnSetLabel(KitString("BUTTON2"));
    LeftButton.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    LeftButton.OnSetAppearance(EwGetAutoObject(ConfigsPopupButtonConfig));
    LeftButton.OnSetVisible(false);
    Add(&LeftButton, 0);

    ButtonSeparator.OnSetPoint1(KitPoint{0, 330});
    ButtonSeparator.OnSetPoint2(KitPoint{480, 330});
    ButtonSeparator.OnSetWidth(3);
    ButtonSeparator.OnSetColor(EwGetVariantOfColor(ResColorDisabledText));
    show(ButtonSeparator, false);
    Add(&ButtonSeparator, 0);
}

void ComponentsPopupBackground::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    Background.OnSetBounds(EwNewRect(0, 0, w, h));
    TouchBlocker.SetArea(EwNewRect(0, 0, w, h));
    TitleBar.OnSetBounds(EwNewRect(0, 0, w, TITLE_HEIGHT));
    TitleText.OnSetBounds(EwNewRect(20, 0, w - 20, TITLE_HEIGHT));
    // The right half takes the odd pixel.
    const int32_t m = w - (w >> 1);
    // With a width of 481, m is 241: the left button spans 0 to 241 and the right one 241 to 481,
    // so they meet without a gap.
    RightButton.OnSetBounds(EwNewRect(m, h - BUTTON_HEIGHT, w, h));
    LeftButton.OnSetBounds(EwNewRect(0, h - BUTTON_HEIGHT, m, h));
    // At 480 the line runs from 25 to 455; at another width it runs from edge to edge, so 400
    // gives 0 to 400.
    const bool bMargin = w == MARGIN_WIDTH;
    ButtonSeparator.OnSetPoint1(KitPoint{bMargin ? SEPARATOR_MARGIN : 0, h - BUTTON_HEIGHT});
    ButtonSeparator.OnSetPoint2(KitPoint{bMargin ? MARGIN_WIDTH - SEPARATOR_MARGIN : w, h - BUTTON_HEIGHT});
}

// The buttons depend on the frame's conditions, so a change of the frame's state has to make both
// work out their looks again.
void ComponentsPopupBackground::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    RightButton.InvalidateViewState();
    LeftButton.InvalidateViewState();
}

void ComponentsPopupBackground::initSlot(KitObject* pSender)
{
    ComponentsGroup::initSlot(pSender);
    for (ComponentsPushButton* pButton : {&RightButton, &LeftButton})
    {
        // The references go over before the button's own initSlot runs, so that it starts with the
        // frame's conditions.
        for (int32_t i = 0; i < GLOBAL_STATE_COUNT; ++i)
            pButton->GlobalStateRefs[i] = GlobalStateRefs[i];
        pButton->initSlot(this);
    }
}

void ComponentsPopupBackground::OnSetTitle(const KitString& title)
{
    // Title starts empty, so an empty first title returns here and the bar stays hidden.
    if (title == Title)
        return;
    Title = title;
    TitleText.OnSetFormatString(title);
    TitleBar.OnSetVisible(true);
    show(TitleText, true);
}

void ComponentsPopupBackground::applyButton(ComponentsPushButton& button, EnumsE_POPUP_BUTTON* pButton, const KitSlot& slot,
                                            const ComponentsPushButton& other)
{
    // Null and value 0 both take the hiding path below.
    if (pButton && pButton->ID != 0)
    {
        button.OnSetVisible(true);
        show(ButtonSeparator, true);
        // A fresh enumeration object serves only to look up the text for the value; pButton is
        // left as it is.
        KitRef<EnumsE_POPUP_BUTTON> texts = KitNew<EnumsE_POPUP_BUTTON>();
        button.OnSetLabel(EwGetStringUpper(texts->GetTextByEnum(pButton->ID)));
        button.OnActivate = slot;
        return;
    }
    button.OnSetVisible(false);
    // This button is hidden now, so the line stays only if the other one still shows.
    show(ButtonSeparator, other.Visible);
}

// Button 1 is the right-hand button; button 2 is the left-hand one.
void ComponentsPopupBackground::OnSetButton1(EnumsE_POPUP_BUTTON* pButton)
{
    if (pButton == Button1.get())
        return;
    Button1 = pButton;
    applyButton(RightButton, pButton, onButton1, LeftButton);
}

void ComponentsPopupBackground::OnSetButton2(EnumsE_POPUP_BUTTON* pButton)
{
    if (pButton == Button2.get())
        return;
    Button2 = pButton;
    applyButton(LeftButton, pButton, onButton2, RightButton);
}

void ComponentsPopupBackground::OnSetBackgroundColor(const KitPropRef<KitColor>& color)
{
    BackgroundColor = color;
    Background.OnSetColor(color);
}

void ComponentsPopupBackground::OnSetEdges(int32_t iEdges)
{
    if (iEdges == Edges)
        return;
    Edges = iEdges;
    if (iEdges != Background.OnGetEdges())
        Background.OnSetEdges(iEdges);
}
