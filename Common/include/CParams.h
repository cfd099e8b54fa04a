#pragma once
// Stand-in until the parameter catalogue lands: only the enumeration's type,
// its count, UNDEF and the name table that the framework's log lines use.

#include <cstdint>

namespace Qor_Engine
{
class CParams
{
public:
    enum Enum : uint32_t
    {
        UNITS_NONE = 0,
        UNDEF = 19,
        ENUM_N = 1094,
    };
    static constexpr uint32_t RMBR_N = 329;
    static const char* const m_pi8ParamNameTable[ENUM_N];
};
}  // namespace Qor_Engine
