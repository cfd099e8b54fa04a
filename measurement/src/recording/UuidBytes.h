#pragma once
// The 16 bytes of an identifier in the order of its text form (RFC 4122),
// as the measurement files carry it, so that a reader of a file sees the
// identifier that the logs print.

#include "files/Uuid.h"

#include <cstdint>
#include <cstring>

namespace Qor_Engine
{
inline void uuidBytes(const UUID& uuid, uint8_t (&au8)[16])
{
    au8[0] = static_cast<uint8_t>(uuid.m_u32TimeLow >> 24);
    au8[1] = static_cast<uint8_t>(uuid.m_u32TimeLow >> 16);
    au8[2] = static_cast<uint8_t>(uuid.m_u32TimeLow >> 8);
    au8[3] = static_cast<uint8_t>(uuid.m_u32TimeLow);
    au8[4] = static_cast<uint8_t>(uuid.m_u16TimeMid >> 8);
    au8[5] = static_cast<uint8_t>(uuid.m_u16TimeMid);
    au8[6] = static_cast<uint8_t>(uuid.m_u16TimeHiAndVersion >> 8);
    au8[7] = static_cast<uint8_t>(uuid.m_u16TimeHiAndVersion);
    au8[8] = static_cast<uint8_t>(uuid.m_u16ClockSeq >> 8);
    au8[9] = static_cast<uint8_t>(uuid.m_u16ClockSeq);
    std::memcpy(au8 + 10, uuid.m_au8Node, sizeof(uuid.m_au8Node));
}
}  // namespace Qor_Engine
