#include "configfile/CfgUuid.h"

#include <random>
#include <sys/random.h>

namespace Qor_Engine
{
namespace
{
bool isDashPosition(std::size_t i)
{
    return i == 8 || i == 13 || i == 18 || i == 23;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

void CCfgUuid::generateNew()
{
    std::array<uint8_t, 16> au8;
    std::size_t got = 0;
    while (got < au8.size())
    {
        const ssize_t n = ::getrandom(au8.data() + got, au8.size() - got, 0);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got < au8.size())
    {
        // Without getrandom (an old kernel or a seccomp filter) the library's
        // source still gives distinct values, which is all a header needs.
        std::random_device random;
        for (uint8_t& u8 : au8)
            u8 = static_cast<uint8_t>(random());
    }
    au8[6] = static_cast<uint8_t>((au8[6] & 0x0F) | 0x40);  // version 4
    au8[8] = static_cast<uint8_t>((au8[8] & 0x3F) | 0x80);  // RFC 4122 variant
    m_au8Bytes = au8;
}

std::string CCfgUuid::getText() const
{
    static constexpr char kacDigits[] = "0123456789abcdef";
    std::string strText;
    strText.reserve(TEXT_LENGTH);
    for (std::size_t i = 0; i < m_au8Bytes.size(); ++i)
    {
        if (isDashPosition(strText.size()))
            strText += '-';
        strText += kacDigits[m_au8Bytes[i] >> 4];
        strText += kacDigits[m_au8Bytes[i] & 0x0F];
    }
    return strText;
}

int CCfgUuid::parse(const char* pszText, std::size_t length)
{
    if (pszText == nullptr || length != TEXT_LENGTH)
        return -1;
    std::array<uint8_t, 16> au8{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < TEXT_LENGTH; ++i)
    {
        if (isDashPosition(i))
        {
            if (pszText[i] != '-')
                return -1;
            continue;
        }
        const int iValue = hexValue(pszText[i]);
        if (iValue < 0)
            return -1;
        au8[nibble / 2] = static_cast<uint8_t>(au8[nibble / 2] | (nibble % 2 == 0 ? iValue << 4 : iValue));
        ++nibble;
    }
    m_au8Bytes = au8;
    return 0;
}
}  // namespace Qor_Engine
