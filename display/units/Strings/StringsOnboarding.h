/*
 * Declares the setup page texts, defined in StringsOnboarding.cpp, and brings in the network texts
 * through its include. Sources that include only this header may therefore rely on both sets, and
 * dropping the StringsNetwork.h include could break them.
 */
#pragma once
// Texts of the first-start setup pages.

#include "Strings/StringsNetwork.h"
#include "kit/Kit.h"

extern const KitStringConstant StringsTXT_BOARDING_NEXT;
// Defined as "START", so it suits the button that leaves the setup, not a general confirmation.
extern const KitStringConstant StringsTXT_BOARDING_DONE;
extern const KitStringConstant StringsTXT_BOARDING_PREPARING_TITLE;
extern const KitStringConstant StringsTXT_BOARDING_PREPARING_SUBTITLE;
extern const KitStringConstant StringsTXT_BOARDING_GENERAL_TITLE;
extern const KitStringConstant StringsTXT_BOARDING_GENERAL_SUBTITLE;
extern const KitStringConstant StringsTXT_BOARDING_NETWORK_TITLE;
extern const KitStringConstant StringsTXT_BOARDING_NETWORK_SUBTITLE;
extern const KitStringConstant StringsTXT_BOARDING_CONNECTED_TO_LAN;
extern const KitStringConstant StringsTXT_BOARDING_WEBSERVER_TITLE;
extern const KitStringConstant StringsTXT_BOARDING_WEBSERVER_SUBTITLE;
// Ends in a colon and a space, so a value can be appended directly.
extern const KitStringConstant StringsTXT_BOARDING_WEBSERVER_REMOTEUI;
// Neither of these two is translated: a scheme and a technical label.
extern const KitStringConstant StringsTXT_BOARDING_WEBSERVER_HTTP_PREFIX;
extern const KitStringConstant StringsTXT_BOARDING_WEBSERVER_CONNECTKEY;
// The end title and subtitle report success in fixed words, so they fit only once the setup has
// really finished.
extern const KitStringConstant StringsTXT_BOARDING_END_TITLE;
extern const KitStringConstant StringsTXT_BOARDING_END_SUBTITLE;
