/*
 * Defines the setup page texts as UTF-16 constants, which get external linkage from the extern
 * declarations in the included header. Most are complete titles or sentences, while a few are
 * pieces meant to stand in front of a value.
 */
#include "Strings/StringsOnboarding.h"

// clang-format off
const KitStringConstant StringsTXT_BOARDING_NEXT{{u"NEXT"}};
// The closing button reads "START", not "done".
const KitStringConstant StringsTXT_BOARDING_DONE{{u"START"}};
const KitStringConstant StringsTXT_BOARDING_PREPARING_TITLE{{u"WELCOME"}};
const KitStringConstant StringsTXT_BOARDING_PREPARING_SUBTITLE{{u"The Zel is preparing ..."}};
// Same wording as the preparing title but a separate constant, so changing one leaves the other as
// it is.
const KitStringConstant StringsTXT_BOARDING_GENERAL_TITLE{{u"WELCOME"}};
// The escape yields one ellipsis character whatever the source encoding; the preparing and network
// subtitles use three full stops instead.
const KitStringConstant StringsTXT_BOARDING_GENERAL_SUBTITLE{{u"Please choose your \u2026"}};
const KitStringConstant StringsTXT_BOARDING_NETWORK_TITLE{{u"Wired Network"}};
const KitStringConstant StringsTXT_BOARDING_NETWORK_SUBTITLE{{u"Please choose a network ..."}};
const KitStringConstant StringsTXT_BOARDING_CONNECTED_TO_LAN{{u"Connected to LAN"}};
const KitStringConstant StringsTXT_BOARDING_WEBSERVER_TITLE{{u"WEBSERVER"}};
const KitStringConstant StringsTXT_BOARDING_WEBSERVER_SUBTITLE{{u"Please choose a password \u2026"}};
// The trailing space belongs to the text and separates the label from what follows it.
const KitStringConstant StringsTXT_BOARDING_WEBSERVER_REMOTEUI{{u"Remote UI: "}};
const KitStringConstant StringsTXT_BOARDING_WEBSERVER_HTTP_PREFIX{{u"https://"}};
const KitStringConstant StringsTXT_BOARDING_WEBSERVER_CONNECTKEY{{u"Connect key: "}};
const KitStringConstant StringsTXT_BOARDING_END_TITLE{{u"FINISH"}};
const KitStringConstant StringsTXT_BOARDING_END_SUBTITLE{{u"Setup has been completed successfully."}};
// clang-format on
