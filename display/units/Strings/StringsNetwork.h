/*
 * Gives other sources access to the network texts as extern constants, whose single definitions
 * are in StringsNetwork.cpp. Because of extern, all includers share one object per text instead of
 * each getting a private copy. A name declared here without a definition still compiles and fails
 * only at link time, once it is used. StringsOnboarding.h includes this header, so the setup pages
 * can use these texts too.
 */
#pragma once
// Texts of the network settings pages and their popups. The product and
// protocol names among them (Qor Connect, URL, LAN, TCP/IP) are never
// translated.

#include "kit/Kit.h"

extern const KitStringConstant StringsTXT_SYS_CONNECTIONS_WEBSERVER;
extern const KitStringConstant StringsTXT_PASSWORD;
extern const KitStringConstant StringsTXT_QOR_CONNECT;
extern const KitStringConstant StringsTXT_STATUS;
extern const KitStringConstant StringsTXT_CONNECTION_URL;
// To find where this appears, look for the text "Connect Key", not for a device ID.
extern const KitStringConstant StringsTXT_NWM_DEVICE_ID;
extern const KitStringConstant StringsTXT_INTERNET;
extern const KitStringConstant StringsTXT_IP_ADDRESS;
extern const KitStringConstant StringsTXT_SYS_CONNECTIONS_LAN;
extern const KitStringConstant StringsTXT_WIFI;
extern const KitStringConstant StringsTXT_AVAILABLE_NETWORKS;
extern const KitStringConstant StringsTXT_SYS_SETTINGS_ADVANCED;
extern const KitStringConstant StringsTXT_NW_TCP_IP;
extern const KitStringConstant StringsTXT_NW_CONFIGURATION;
extern const KitStringConstant StringsTXT_NW_SUBNET_MASK;
extern const KitStringConstant StringsTXT_NW_GATEWAY;
extern const KitStringConstant StringsTXT_NW_DNS_SERVER;
extern const KitStringConstant StringsTXT_NW_HARDWARE;
extern const KitStringConstant StringsTXT_NW_MAC_ADDRESS;
extern const KitStringConstant StringsTXT_NW_NETWORK_NAME;
extern const KitStringConstant StringsTXT_NW_SECURITY;
extern const KitStringConstant StringsTXT_NW_USER;
extern const KitStringConstant StringsTXT_NW_DISCONNECT;
extern const KitStringConstant StringsTXT_NW_FORGET_NETWORK;
extern const KitStringConstant StringsTXT_NW_FORGET_ALL_PASSWORDS;
extern const KitStringConstant StringsTXT_NW_CURRENT_MONTH;
// A complete sentence with its figure built in; it has no placeholder for a caller to fill.
extern const KitStringConstant StringsTXT_NW_DATA_RATE_LIMITED;
