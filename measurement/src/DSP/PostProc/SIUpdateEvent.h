#pragma once
// Which of the sound-insulation outputs a parameter change makes stale: a new
// calculation by the calculation server, the rating result, the spectrum
// result and the cursor spectrum result. A handler raises the bytes of its
// parameter's row and never clears one; the calculation-server controller
// reads and clears each byte in one step. A parameter without a row raises
// nothing.
//
// Post-processing thread only.

#include "CParams.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CSIUpdateEvent
{
public:
    // The bytes of the update-event word.
    enum EByte : uint32_t
    {
        CURSOR_SPECTRUM = 0,
        SPECTRUM = 1,
        RATING = 2,
        CALCULATION = 3,
        BYTES_N = 4,
    };

    void RaiseEvents(CParams::Enum eId);
    // Whether the byte was set; it is cleared.
    bool Take(EByte eByte);
    void Raise(EByte eByte) { m_au8Event[eByte] = 1; }
    bool IsRaised(EByte eByte) const { return m_au8Event[eByte] != 0; }
    void ClearAll() { m_au8Event = {}; }

private:
    std::array<uint8_t, BYTES_N> m_au8Event{};
};

extern CSIUpdateEvent SIUpdateEvent;
}  // namespace Qor_Engine
