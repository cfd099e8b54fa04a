#include "Components/ComponentsTimerComponent.h"

#include "Configs/ConfigsStyles.h"
#include "Structs/Structs.h"

namespace
{
constexpr KitColor kWhite = KitColor::FromWord(0xFFFFFFFF);

void setWidth(CoreRectView& view, int32_t iWidth)
{
    KitRect bounds = view.Bounds;
    bounds.Point2.X = bounds.Point1.X + iWidth;
    view.OnSetBounds(bounds);
}

void moveLeftTo(CoreRectView& view, int32_t iLeft)
{
    const KitRect bounds = view.Bounds;
    view.OnSetBounds(EwNewRect(iLeft, bounds.Point1.Y, iLeft + (bounds.Point2.X - bounds.Point1.X), bounds.Point2.Y));
}

void setBottom(CoreRectView& view, int32_t iBottom)
{
    KitRect bounds = view.Bounds;
    bounds.Point2.Y = iBottom;
    view.OnSetBounds(bounds);
}
}  // namespace

ComponentsTimerComponent::ComponentsTimerComponent()
{
    OnSetBounds(EwNewRect(0, 0, 105, 60));
    struct SText
    {
        ViewsText* pView;
        KitRect Bounds;
        const char* pszText;
        bool bCentred;
    };
    const SText aTexts[] = {
        {&HoursText, EwNewRect(0, 0, 30, 30), "00", true},     {&MinutesText, EwNewRect(40, 0, 70, 30), "00", true},
        {&SecondsText, EwNewRect(80, 0, 110, 30), "01", true}, {&HoursColon, EwNewRect(30, 0, 40, 30), ":", false},
        {&MinutesColon, EwNewRect(70, 0, 80, 30), ":", false},
    };
    for (const SText& t : aTexts)
    {
        t.pView->OnSetBounds(t.Bounds);
        t.pView->OnSetString(KitString(t.pszText));
        t.pView->OnSetFont(KitLoadFont(ResFontH1));
        if (t.bCentred)
            t.pView->OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
        Add(t.pView, 0);
    }
    OnSetAppearance(EwGetAutoObject(ConfigsHyperlinkButtonConfig));
}

void ComponentsTimerComponent::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(Appearance.get());
    if (!pStyle)
        return;
    const KitColor color = !(u32State & KitViewStateEnabled)  ? pStyle->TextColorDisabled
                           : (u32State & KitViewStateFocused) ? pStyle->TextColorFocused
                                                              : pStyle->TextColorDefault;
    for (ViewsText* pText : {&HoursText, &MinutesText, &SecondsText, &HoursColon, &MinutesColon})
    {
        pText->OnSetFont(pStyle->LabelFont);
        pText->OnSetColor(color);
    }
    layoutNow();
}

void ComponentsTimerComponent::layoutNow()
{
    UpdateLayout(KitPoint{Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y});
}

void ComponentsTimerComponent::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    ResourcesFont* pFont = HoursText.Font;
    if (!pFont)
        return;
    const int32_t a = pFont->GetGlyphAdvance(u'9');
    const int32_t c = pFont->GetGlyphAdvance(u':');
    setWidth(HoursText, 2 * a);
    setWidth(MinutesText, 2 * a);
    setWidth(SecondsText, 2 * a);
    setWidth(HoursColon, c);
    setWidth(MinutesColon, c);

    HoursText.ChangeViewState(HideHours ? 0 : KitViewStateVisible, HideHours ? KitViewStateVisible : 0);
    const bool bHoursShown = HoursText.HasState(KitViewStateVisible);
    HoursColon.ChangeViewState(bHoursShown ? KitViewStateVisible : 0, bHoursShown ? 0 : KitViewStateVisible);

    moveLeftTo(HoursText, (size.X - 6 * a - 2 * c) / 2);
    moveLeftTo(HoursColon, HoursText.Bounds.Point2.X);
    moveLeftTo(MinutesText, bHoursShown ? HoursColon.Bounds.Point2.X : (size.X - 4 * a - c) / 2);
    moveLeftTo(MinutesColon, MinutesText.Bounds.Point2.X);
    moveLeftTo(SecondsText, MinutesColon.Bounds.Point2.X);
    for (ViewsText* pText : {&HoursText, &MinutesText, &SecondsText, &HoursColon, &MinutesColon})
        setBottom(*pText, size.Y);
}

void ComponentsTimerComponent::OnSetHideHours(bool bHide)
{
    if (bHide == HideHours)
        return;
    HideHours = bHide;
    layoutNow();
}

// With a time record.

ComponentsTimerWithStructuredTimeParameter::ComponentsTimerWithStructuredTimeParameter()
{
    Font = KitLoadFont(ResFontT3);
    OnSetBounds(EwNewRect(0, 0, 96, 60));
    HoursText.OnSetBounds(EwNewRect(0, 0, 28, 60));
    MinutesText.OnSetBounds(EwNewRect(34, 0, 62, 60));
    SecondsText.OnSetBounds(EwNewRect(68, 0, 96, 60));
    HoursColon.OnSetBounds(EwNewRect(28, 0, 34, 60));
    MinutesColon.OnSetBounds(EwNewRect(62, 0, 68, 60));
    for (ViewsText* pText : {&HoursText, &MinutesText, &SecondsText, &HoursColon, &MinutesColon})
    {
        pText->OnSetColor(kWhite);
        pText->OnSetFont(Font);
    }
}

void ComponentsTimerWithStructuredTimeParameter::UpdateViewState(uint32_t u32State)
{
    ComponentsTimerComponent::UpdateViewState(u32State);
    for (ViewsText* pText : {&HoursText, &MinutesText, &SecondsText})
        pText->OnSetFont(Font);
    layoutNow();
}

void ComponentsTimerWithStructuredTimeParameter::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pTimer = EwCastObject<StructsS_TIMER>(Parameter.get());
    if (!pTimer)
        return;
    if (!pTimer->Defined)
    {
        for (ViewsText* pText : {&HoursText, &MinutesText, &SecondsText})
            pText->OnSetString(KitString("--"));
        return;
    }
    HoursText.OnSetString(EwNewStringInt(pTimer->Hours, 2, 10));
    MinutesText.OnSetString(EwNewStringInt(pTimer->Minutes, 2, 10));
    SecondsText.OnSetString(EwNewStringInt(pTimer->Seconds, 2, 10));
}

void ComponentsTimerWithStructuredTimeParameter::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font.get())
        return;
    Font = pFont;
    InvalidateViewState();
}
