#pragma once
// The identifier that each recording carries: 16 bytes held as numbers,
// written in the 36-character text form.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class UUID
{
public:
    static constexpr const char* m_pszFmt = "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x";
    static constexpr std::size_t TEXT_LENGTH = 36;

    uint32_t m_u32TimeLow = 0;
    uint16_t m_u16TimeMid = 0;
    uint16_t m_u16TimeHiAndVersion = 0;
    uint16_t m_u16ClockSeq = 0;
    uint8_t m_au8Node[6] = {};

    // The clock's 100-ns count since 1582-10-15 in the time fields, marked
    // version 4; clock sequence (RFC 4122 variant) and node random. False
    // when no random source answered: the random parts are then zero.
    bool generateNew();
    // Lower-case, 36 characters.
    std::string getText() const;
    // 0 when the text is exactly 36 characters with "-" at 8, 13, 18 and 23
    // and hexadecimal digits (either case) elsewhere; else -1 and nothing
    // changes.
    int parse(const std::string& strText);

    // Random bytes from the hardware source "/dev/hwrng"; what it cannot
    // give (no device, a short read) comes from the kernel's getrandom, so
    // the bytes are never left undefined. False without a buffer, for size
    // 0 and when neither source fills the buffer.
    static bool fillrandom(void* pBuffer, std::size_t size);

    bool operator==(const UUID&) const = default;
};
}  // namespace Qor_Engine
