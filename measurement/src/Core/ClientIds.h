#pragma once
// Client ids of the measurement program (word 3 of a CStdMsg): which display
// a message concerns.

#include <cstdint>

namespace Qor_Engine
{
constexpr uint32_t CLIENT_ID_ALL_UIS = 0;           // every display
constexpr uint32_t CLIENT_ID_LOCAL_UI = 0x10000;    // the instrument's own display
constexpr uint32_t CLIENT_ID_POST_PROC = 0x10004;   // the post-processing thread, as the core addresses it
// Any other id is one remote display; -c means every remote display but c.
}  // namespace Qor_Engine
