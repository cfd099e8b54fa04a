#pragma once
// A 128-bit identifier in its 36-character text form, for the configuration
// file header. The framework has no UUID type yet; this one does only what
// the header needs: a random value, its text and a strict parse.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CCfgUuid
{
public:
    static constexpr std::size_t TEXT_LENGTH = 36;

    // All zero until generateNew() or a successful parse().
    CCfgUuid() = default;

    // A random (version 4) identifier from the kernel's random source.
    void generateNew();
    // Lower-case hexadecimal, "-" at positions 8, 13, 18 and 23.
    std::string getText() const;
    // 0 when the text is exactly the 36-character form (either letter case),
    // else -1 and the value is left as it was.
    int parse(const char* pszText, std::size_t length);

    bool operator==(const CCfgUuid&) const = default;

private:
    std::array<uint8_t, 16> m_au8Bytes{};
};
}  // namespace Qor_Engine
