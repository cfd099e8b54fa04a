#pragma once
// The measurement program's two global state words as the system service
// sees them: read from the stored copies in the parameter memory (kept
// current by their forwarder), changed only by asking the measurement
// program, which owns them and reports the new word back.

#include "CParams.h"
#include "GlobalStateBits.h"

#include <cstdint>

namespace Qor_Engine
{
template <CParams::Enum eSetClearParam, CParams::Enum eStateParam, class TBits>
class CGlobalState
{
public:
    using Bits = TBits;

    // The bit is set in the stored copy of the word.
    static bool isStateActive(uint32_t u32Bit);
    // One SET_CLEAR message to the measurement program (client 0): the low
    // word the bits to set, the high word the bits to clear.
    static void setAndclearBits(uint32_t u32Set, uint32_t u32Clear);
    static void setBit(uint32_t u32Bit) { setAndclearBits(u32Bit, 0); }
    static void clearBit(uint32_t u32Bit) { setAndclearBits(0, u32Bit); }
};

using CGlobalStateA = CGlobalState<CParams::SET_CLEAR_GLOBAL_STATE_A, CParams::GLOBAL_STATE_SET_A, CGlobalStateSetA>;
using CGlobalStateB = CGlobalState<CParams::SET_CLEAR_GLOBAL_STATE_B, CParams::GLOBAL_STATE_SET_B, CGlobalStateSetB>;
}  // namespace Qor_Engine
