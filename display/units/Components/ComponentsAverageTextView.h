#pragma once
// The label of buttons and list items: a marked-up text view that fills the
// group, centred unless set otherwise, and a 2-pixel averaging bar over the
// part of the format string between two AverageMarker characters (the
// overline of an averaged quantity, as in L with a bar over A). The markers
// never show.
//
// A plain kit group: no parameters, style or global-state conditions.
//
// GUI thread only.

#include "Components/ComponentsTextView.h"
#include "kit/Kit.h"

class ComponentsAverageTextView : public CoreGroup
{
    KIT_CLASS(ComponentsAverageTextView, CoreGroup, "Components::AverageTextView")
public:
    static constexpr int32_t BAR_HEIGHT = 2;

    ComponentsAverageTextView();

    // The text view takes the group's size; the bar is placed again.
    void UpdateLayout(KitPoint size) override;

    // Each stores a changed value only.
    // Shown as given: no placeholder, no bar.
    void OnSetString(const KitString& text);
    void OnSetFormatString(const KitString& text);
    void OnSetReplacement(const KitPropRef<KitString>& replacement);
    void OnSetFont(ResourcesFont* pFont);
    void OnSetScriptFont(ResourcesFont* pFont);
    void OnSetColor(KitColor color);
    void OnSetAlignment(int32_t iAlignment);
    void OnSetRowDistance(int32_t iDistance);
    void OnSetWrapWidth(int32_t iWidth);
    void OnSetWrapText(bool bWrap);
    void OnSetEllipsis(bool bEllipsis);
    void OnSetScrolling(bool bScrolling);
    // False shows the script markers as characters.
    void OnSetSubscriptAccepted(bool bAccepted);

    // Places or hides the bar for the current format string.
    void updateAverage(KitObject* pSender);

    KitString String;
    KitString FormatString;
    KitPropRef<KitString> Replacement;
    KitRef<ResourcesFont> Font;
    KitRef<ResourcesFont> ScriptFont;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    int32_t Alignment = KitTextAlignHorzCenter | KitTextAlignVertCenter;
    int32_t RowDistance = 0;
    int32_t WrapWidth = 0;
    bool WrapText = false;
    bool Ellipsis = false;
    bool Scrolling = false;
    bool SubscriptAccepted = true;
    // Owners may set it before the format string.
    char16_t AverageMarker = u'|';

    ComponentsTextView TextView;
    ViewsRectangle AverageBar;
};
