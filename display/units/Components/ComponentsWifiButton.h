#pragma once
// The button that opens the wireless settings, with the current connection
// below its label: the network's name while connected, else the state's
// text. Parameter is a StructsS_WIFI_CONNECTION_STATE record.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTextView.h"

class ComponentsWifiButton : public ComponentsPushButton
{
    KIT_CLASS(ComponentsWifiButton, ComponentsPushButton, "Components::WifiButton")
public:
    // NewState's id of an active connection.
    static constexpr int32_t STATE_CONNECTED = 10;

    ComponentsWifiButton();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    // Escapes the text for the subtitle's markup (a network's name may hold
    // "%", "^" or "~") and lays the button out again.
    void OnSetSubtitle(const KitString& text);

    ComponentsTextView SubtitleView;
    // Escaped, as the subtitle shows it.
    KitString Subtitle;

private:
    KitString m_RawSubtitle;
    bool m_bSubtitleSet = false;
};
