#include "Components/ComponentsAverageTextView.h"

#include <string>

ComponentsAverageTextView::ComponentsAverageTextView()
{
    OnSetBounds(KitRect{{0, 0}, {222, 66}});
    TextView.OnSetBounds(KitRect{{0, 0}, {222, 49}});
    Add(&TextView, 0);
    AverageBar.ChangeViewState(0, KitViewStateVisible);
    Add(&AverageBar, 0);
}

void ComponentsAverageTextView::UpdateLayout(KitPoint size)
{
    CoreGroup::UpdateLayout(size);
    const KitPoint origin = TextView.Bounds.Point1;
    TextView.OnSetBounds(KitRect{origin, {origin.X + size.X, origin.Y + size.Y}});
    EwPostSignal(KitSlot(this, &ComponentsAverageTextView::updateAverage), this);
}

void ComponentsAverageTextView::OnSetString(const KitString& text)
{
    if (text == String)
        return;
    String = text;
    TextView.OnSetString(text);
}

void ComponentsAverageTextView::OnSetFormatString(const KitString& text)
{
    if (text == FormatString)
        return;
    FormatString = text;
    TextView.OnSetFormatString(text);
    EwPostSignal(KitSlot(this, &ComponentsAverageTextView::updateAverage), this);
}

void ComponentsAverageTextView::OnSetReplacement(const KitPropRef<KitString>& replacement)
{
    if (replacement == Replacement)
        return;
    Replacement = replacement;
    TextView.OnSetReplacement(replacement);
    if (Replacement)
        EwPostSignal(KitSlot(this, &ComponentsAverageTextView::updateAverage), this);
}

void ComponentsAverageTextView::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font)
        return;
    Font = pFont;
    TextView.OnSetFont(pFont);
    EwPostSignal(KitSlot(this, &ComponentsAverageTextView::updateAverage), this);
}

void ComponentsAverageTextView::OnSetScriptFont(ResourcesFont* pFont)
{
    if (pFont == ScriptFont)
        return;
    ScriptFont = pFont;
    if (pFont != TextView.ScriptFont)
        TextView.OnSetScriptFont(pFont);
    EwPostSignal(KitSlot(this, &ComponentsAverageTextView::updateAverage), this);
}

void ComponentsAverageTextView::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    TextView.OnSetColor(color);
    // The bar is in the text's colour.
    AverageBar.OnSetColor(color);
}

void ComponentsAverageTextView::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    TextView.OnSetAlignment(iAlignment);
    EwPostSignal(KitSlot(this, &ComponentsAverageTextView::updateAverage), this);
}

void ComponentsAverageTextView::OnSetRowDistance(int32_t iDistance)
{
    if (iDistance == RowDistance)
        return;
    RowDistance = iDistance;
    TextView.OnSetRowDistance(iDistance);
}

void ComponentsAverageTextView::OnSetWrapWidth(int32_t iWidth)
{
    if (iWidth == WrapWidth)
        return;
    WrapWidth = iWidth;
    TextView.OnSetWrapWidth(iWidth);
}

void ComponentsAverageTextView::OnSetWrapText(bool bWrap)
{
    if (bWrap == WrapText)
        return;
    WrapText = bWrap;
    TextView.OnSetWrapText(bWrap);
}

void ComponentsAverageTextView::OnSetEllipsis(bool bEllipsis)
{
    if (bEllipsis == Ellipsis)
        return;
    Ellipsis = bEllipsis;
    TextView.OnSetEllipsis(bEllipsis);
}

void ComponentsAverageTextView::OnSetScrolling(bool bScrolling)
{
    if (bScrolling == Scrolling)
        return;
    Scrolling = bScrolling;
    if (TextView.Scrolling != bScrolling)
        TextView.OnSetScrolling(bScrolling);
}

void ComponentsAverageTextView::OnSetSubscriptAccepted(bool bAccepted)
{
    if (bAccepted == SubscriptAccepted)
        return;
    SubscriptAccepted = bAccepted;
    TextView.SubscriptMarker = bAccepted ? KitString(u"\u0060") : KitString();
    TextView.SuperscriptMarker = bAccepted ? KitString(u"\u00B4") : KitString();
    TextView.updateString(this);
    // The composed text may be the same; its segments are not.
    TextView.forceReparse();
}

void ComponentsAverageTextView::updateAverage(KitObject* /*pSender*/)
{
    std::u16string withoutMarkers;
    for (const char16_t ch : FormatString.View())
        if (ch != AverageMarker)
            withoutMarkers.push_back(ch);
    TextView.OnSetFormatString(KitString(withoutMarkers));
    // The bar is measured on the text as it is now.
    TextView.updateString(this);

    const std::u16string_view format = FormatString.View();
    const char16_t sub = TextView.SubscriptMarker.IsEmpty() ? 0 : TextView.SubscriptMarker[0];
    const char16_t super = TextView.SuperscriptMarker.IsEmpty() ? 0 : TextView.SuperscriptMarker[0];
    int32_t iSub = -1;
    int32_t iOpen = -1;
    int32_t iClose = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(format.size()); ++i)
    {
        const char16_t ch = format[static_cast<size_t>(i)];
        if (sub != 0 && ch == sub)
            iSub = i;
        if (ch != AverageMarker)
            continue;
        if (iOpen < 0)
            iOpen = i;
        else
        {
            iClose = i;
            break;
        }
    }
    ResourcesFont* pFont = TextView.Font;
    if (iClose < 0 || !pFont)
    {
        AverageBar.ChangeViewState(0, KitViewStateVisible);
        return;
    }
    AverageBar.ChangeViewState(KitViewStateVisible, 0);
    const KitString barred(format.substr(static_cast<size_t>(iOpen + 1), static_cast<size_t>(iClose - iOpen - 1)));
    // Without a script font of its own the group measures with the text
    // view's; without either the bar takes no script metrics.
    ResourcesFont* pScript = ScriptFont ? static_cast<ResourcesFont*>(ScriptFont) : static_cast<ResourcesFont*>(TextView.ScriptFont);
    const bool bAfterSubscript = iSub >= 0 && pScript;
    int32_t iOffset = 0;
    KitRect extent;
    if (!bAfterSubscript)
    {
        iOffset = pFont->GetTextAdvance(KitString(format.substr(0, static_cast<size_t>(iOpen))));
        extent = pFont->GetTextExtent(barred);
    }
    else
    {
        // The subscript's markers take no room: before the marker in the
        // text font, from it to the bar in the script font.
        std::u16string between(format.substr(static_cast<size_t>(iSub + 1)));
        between.resize(static_cast<size_t>(std::max(0, iOpen - iSub - 1)));
        std::u16string cleaned;
        for (const char16_t ch : between)
            if (ch != super && ch != AverageMarker)
                cleaned.push_back(ch);
        iOffset = pFont->GetTextAdvance(KitString(format.substr(0, static_cast<size_t>(iSub)))) + pScript->GetTextAdvance(KitString(cleaned));
        extent = pScript->GetTextExtent(barred);
    }
    const KitRect content = TextView.GetContentArea();
    int32_t iTop = content.Point2.Y + extent.Point1.Y - TextView.ScriptPadding;
    if (!bAfterSubscript)
        iTop -= pScript ? (pScript->Ascent + pScript->Descent) / 10 + pScript->Descent : 0;
    else
        iTop -= (pFont->Ascent + pFont->Descent) / 10;
    const int32_t iLeft = content.Point1.X + iOffset;
    AverageBar.OnSetBounds(KitRect{{iLeft, iTop}, {iLeft + extent.Point2.X - extent.Point1.X, iTop + BAR_HEIGHT}});
    AverageBar.OnSetColor(TextView.OnGetColor());
}
