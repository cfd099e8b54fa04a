#pragma once
// The thread id of a service program. Each program has its own dense table of
// ids ("MAIN" = 0 first, "UNKNOWN" last), so the framework sees the type only;
// a program and its tests include their own list of the members, kept with
// the program's sources.

#include <cstdint>

namespace Qor_Engine
{
enum EThreadXID : uint32_t;
}
