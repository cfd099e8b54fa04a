#pragma once
// Client ids (word 3 of a message) in the system service.

#include <cstdint>

namespace Qor_Engine
{
// Every display client.
constexpr uint32_t CLIENT_ID_ALL_UIS = 0;
// The local system display: every message from its socket carries it.
constexpr uint32_t CLIENT_ID_LOCAL_UI = 0x10000;
// A request made for the network manager; its answer goes there.
constexpr uint32_t CLIENT_ID_NWM = 0x10001;
// The remote system display's web-socket client count.
constexpr uint32_t CLIENT_ID_WSS_COUNT = 0x10002;
// Marks a project message of the measurement program on its way through the
// file explorer.
constexpr uint32_t CLIENT_TAG_MF_PROJECT = 0x20000;
}  // namespace Qor_Engine
