#pragma once
// The measurement function each parameter belongs to. The measurement core
// passes a parameter's messages on to signal processing only while its
// function is active; a parameter of every function always passes.

#include "CParams.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CMeasFcnOfParams
{
public:
    // Entries are CMeasFunction members (0 SLM, 1 SI, 2 RT, 3 STIPA, 4 NC),
    // or this value for a parameter of every function.
    static constexpr uint32_t ALL_MEAS_FUNCTIONS = 5;

    // Indexed by member, without a range check.
    static const std::array<uint32_t, CParams::ENUM_N> m_MeasFunctionTable;
};
}  // namespace Qor_Engine
