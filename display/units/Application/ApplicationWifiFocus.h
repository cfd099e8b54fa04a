#pragma once
// Whether the Wi-Fi settings are in front, as the system service hears it
// (NM_WIFI_FOCUS_SELECT): it scans for networks only while they are. Only
// the system display shows those screens to the user, so in the measurement
// display's build these do nothing.
//
// The screens that call these hold a reference to the parameter object
// while they live, so that its value outlasts the kit's passes.
//
// GUI thread only.

// The Wi-Fi settings screen is entered: on, sent only when it changes.
void ApplicationWifiFocus_onEnterWifiSettings();
// The Wi-Fi settings screen is left: off, sent only when it changes.
void ApplicationWifiFocus_onLeaveWifiSettings();
// The first-start setup is left: off, and sent even when it is off already,
// so that the service stops scanning whatever its page left behind.
void ApplicationWifiFocus_onLeaveOnboarding();
