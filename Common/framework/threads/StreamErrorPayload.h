#pragma once
// The payload of a streaming error sent to a remote client: an error code and
// its text, either binary (u32 code, then the text) or as the text "%u;%s".

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
class CStreamErrorPayload
{
public:
    static constexpr std::size_t AREA_SIZE = 1024;

    // The code in native byte order, then at most 1019 characters of the
    // text and a terminator; returns the text length + 4 (the terminator is
    // not counted).
    unsigned createBinaryErrorPayload(unsigned u32Code, const char* pszText);
    // "%u;%s", at most 1023 characters; returns its length.
    unsigned createTextErrorPayload(unsigned u32Code, const char* pszText);
    // What is sent: the area from the code on.
    const uint8_t* payloadptr() const { return m_au8Area; }

private:
    uint8_t m_au8Area[AREA_SIZE] = {};
};
}  // namespace Qor_Engine
