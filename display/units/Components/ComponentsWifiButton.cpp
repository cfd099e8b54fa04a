/*
 * Turns a connection record into one line of text and fits it under the button's caption.
 * UpdateParameterData chooses the text, OnSetSubtitle escapes it and asks for a layout, and
 * SubtitleView shows it. The layout and view-state overrides run the push button's own version
 * first and then adjust what it left.
 */
#include "Components/ComponentsWifiButton.h"

#include "Enums/Enums.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

ComponentsWifiButton::ComponentsWifiButton()
{
    OnSetBounds(EwNewRect(0, 0, 180, 60));
    OnSetLabel(KitString("WLAN"));
    OnSetAlignment(0x22);
    SubtitleView.OnSetBounds(EwNewRect(0, 0, 180, 60));
    SubtitleView.OnSetAlignment(0x0A);
    SubtitleView.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalText));
    SubtitleView.OnSetFont(KitLoadFont(ResFontT7));
    SubtitleView.OnSetScriptFont(KitLoadFont(ResFontT6));
    SubtitleView.OnSetReplacement(
        KitPropRef<KitString>(static_cast<ComponentsPushButton*>(this), &ComponentsPushButton::OnGetParamValue, &ComponentsPushButton::OnSetParamValue));
    Add(&SubtitleView, 0);
    Restack(&IconImage, -1);
}

void ComponentsWifiButton::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pState = EwCastObject<StructsS_WIFI_CONNECTION_STATE>(Parameter.get());
    if (!pState || !pState->NewState)
        return;
    if (pState->AP && pState->NewState->ID == STATE_CONNECTED)
    {
        // A missing or placeholder name blanks the subtitle; it does not fall back to the state's
        // text. That text also serves a connected state that comes without an access point.
        const KitString ssid = pState->AP->SSID ? pState->AP->SSID->String : KitString();
        const bool bNone = ssid.IsEmpty() || ssid == KitString("empty") || ssid == KitString("---");
        OnSetSubtitle(bNone ? KitString() : ssid);
        return;
    }
    OnSetSubtitle(pState->NewState->GetValueAsString());
}

void ComponentsWifiButton::OnSetSubtitle(const KitString& text)
{
    // The comparison needs the unescaped text, since Subtitle holds the escaped form. The flag
    // lets the first call through even for an empty text, which equals the initial m_RawSubtitle.
    if (m_bSubtitleSet && text == m_RawSubtitle)
        return;
    m_bSubtitleSet = true;
    m_RawSubtitle = text;
    Subtitle = EscapeText(text);
    SubtitleView.OnSetFormatString(Subtitle);
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsWifiButton::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    KitRect label = Caption.Bounds;
    if (Icon)
    {
        // The frame's width serves as its height too: with s = 40 and h = 60 the icon spans y 10
        // to 50.
        const int32_t s = Icon->FrameSize.X;
        IconImage.OnSetBounds(EwNewRect(0, (h - s) / 2, s, (s + h) / 2));
        label = EwNewRect(s + ICON_GAP, 0, w, h);
    }
    Caption.OnSetAlignment(0x21);
    SubtitleView.OnSetAlignment(0x09);
    label.Point1.Y = 0;
    label.Point2.Y = h / 2;
    Caption.OnSetBounds(label);
    SubtitleView.OnSetBounds(EwNewRect(label.Point1.X, h / 2, w, h));
}

void ComponentsWifiButton::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    SubtitleView.OnSetColor(Caption.Color);
    SubtitleView.OnSetFont(KitLoadFont(ResFontT6));
}
