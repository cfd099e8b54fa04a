/*
 * Holds the definitions behind the names in StringsNetwork.h, each wrapping one UTF-16 literal.
 * The include has to come first: a const object at namespace scope has internal linkage unless an
 * extern declaration is already visible, so without it other sources would fail to link. The
 * constants keep no changing state.
 */
#include "Strings/StringsNetwork.h"

// clang-format off
const KitStringConstant StringsTXT_SYS_CONNECTIONS_WEBSERVER{{u"Web Server"}};
const KitStringConstant StringsTXT_PASSWORD{{u"Password"}};
const KitStringConstant StringsTXT_QOR_CONNECT{{u"Qor Connect"}};
// Reads "State" on the display although the name says status.
const KitStringConstant StringsTXT_STATUS{{u"State"}};
const KitStringConstant StringsTXT_CONNECTION_URL{{u"URL"}};
// Reads "Connect Key" although the name speaks of a device ID; the setup label
// StringsTXT_BOARDING_WEBSERVER_CONNECTKEY is a separate constant with its own spelling.
const KitStringConstant StringsTXT_NWM_DEVICE_ID{{u"Connect Key"}};
const KitStringConstant StringsTXT_INTERNET{{u"Internet"}};
const KitStringConstant StringsTXT_IP_ADDRESS{{u"IP Address"}};
const KitStringConstant StringsTXT_SYS_CONNECTIONS_LAN{{u"LAN"}};
const KitStringConstant StringsTXT_WIFI{{u"Wi-Fi"}};
const KitStringConstant StringsTXT_AVAILABLE_NETWORKS{{u"Available Networks"}};
const KitStringConstant StringsTXT_SYS_SETTINGS_ADVANCED{{u"Advanced"}};
const KitStringConstant StringsTXT_NW_TCP_IP{{u"TCP/IP"}};
const KitStringConstant StringsTXT_NW_CONFIGURATION{{u"Configuration"}};
const KitStringConstant StringsTXT_NW_SUBNET_MASK{{u"Subnet Mask"}};
const KitStringConstant StringsTXT_NW_GATEWAY{{u"Gateway"}};
const KitStringConstant StringsTXT_NW_DNS_SERVER{{u"DNS Server"}};
const KitStringConstant StringsTXT_NW_HARDWARE{{u"Hardware"}};
const KitStringConstant StringsTXT_NW_MAC_ADDRESS{{u"MAC Address"}};
const KitStringConstant StringsTXT_NW_NETWORK_NAME{{u"Network name"}};
const KitStringConstant StringsTXT_NW_SECURITY{{u"Security"}};
const KitStringConstant StringsTXT_NW_USER{{u"User"}};
const KitStringConstant StringsTXT_NW_DISCONNECT{{u"Disconnect"}};
const KitStringConstant StringsTXT_NW_FORGET_NETWORK{{u"Forget network"}};
const KitStringConstant StringsTXT_NW_FORGET_ALL_PASSWORDS{{u"Forget all passwords"}};
const KitStringConstant StringsTXT_NW_CURRENT_MONTH{{u"Current month"}};
// The 2 GB is part of the literal and not filled in from a value, so another limit needs another
// text.
const KitStringConstant StringsTXT_NW_DATA_RATE_LIMITED{{u"Data rate is limited from 2 GB"}};
// clang-format on
