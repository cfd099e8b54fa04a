/*
 * Makes, prints and reads 16-byte identifiers held as number fields. A new one takes its time
 * fields from the real-time clock and the rest from random bytes, which two readers supply in
 * turn: the second fills only what the first left open. Printing and parsing use the same field
 * widths, so a parsed text prints again as its lower-case form.
 */
#include "files/Uuid.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// 100-ns intervals from the Gregorian reform (1582-10-15) to 1970-01-01.
constexpr uint64_t kGregorianToUnix100ns = 0x01B21DD213814000ull;

// Reads until the buffer is full, the source ends or fails; returns the
// bytes read.
std::size_t readFromHwrng(uint8_t* pu8, std::size_t size)
{
    const int fd = ::open(RuntimeEnv::path("/dev/hwrng").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t got = 0;
    while (got < size)
    {
        // A device may return fewer bytes than asked for, so reading goes on behind those already
        // there; an interrupted read is repeated.
        const ssize_t n = ::read(fd, pu8 + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got;
}

std::size_t readFromGetrandom(uint8_t* pu8, std::size_t size)
{
    std::size_t got = 0;
    while (got < size)
    {
        // With flags 0 the call waits until the kernel's random pool is ready, which can matter
        // early after boot.
        const ssize_t n = ::getrandom(pu8 + got, size - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool isDashPosition(std::size_t i)
{
    // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 8 + 5 = 13, 18 and 23.
    return i == 8 || i == 13 || i == 18 || i == 23;
}

unsigned long hexField(const std::string& strText, std::size_t pos, std::size_t length)
{
    // The substring is what ends the number: the node's digit pairs have no dash between them, and
    // strtoul would read on into the next pair.
    return std::strtoul(strText.substr(pos, length).c_str(), nullptr, 16);
}
}  // namespace

bool UUID::fillrandom(void* pBuffer, std::size_t size)
{
    if (pBuffer == nullptr || size == 0)
        return false;
    uint8_t* pu8 = static_cast<uint8_t*>(pBuffer);
    std::size_t got = readFromHwrng(pu8, size);
    // Bytes already read are kept, and only the rest is asked of the kernel.
    if (got < size)
        got += readFromGetrandom(pu8 + got, size - got);
    return got == size;
}

bool UUID::generateNew()
{
    uint8_t au8Random[16];
    const bool bRandom = fillrandom(au8Random, sizeof(au8Random));
    // A failed fill may have left the buffer partly unset, so it is zeroed as a whole before use.
    if (!bRandom)
        std::memset(au8Random, 0, sizeof(au8Random));

    struct timespec ts = {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    // Seconds and nanoseconds become 100-ns steps, moved to the 1582 epoch.
    const uint64_t u64Time = static_cast<uint64_t>(ts.tv_sec) * 10000000ull +
                             static_cast<uint64_t>(ts.tv_nsec) / 100u + kGregorianToUnix100ns;

    m_u32TimeLow = static_cast<uint32_t>(u64Time);
    m_u16TimeMid = static_cast<uint16_t>(u64Time >> 32);
    // The top four bits give way to the version. A Unix time of 0 is 0x01B21DD213814000 and prints
    // as "13814000-1dd2-41b2".
    m_u16TimeHiAndVersion = static_cast<uint16_t>(((u64Time >> 48) & 0x0FFFu) | 0x4000u);
    const uint16_t u16Random = static_cast<uint16_t>((au8Random[8] << 8) | au8Random[9]);
    // Fourteen random bits stay and the top two become binary 10, so the value lies between 0x8000
    // and 0xBFFF; without random bytes it is 0x8000.
    m_u16ClockSeq = static_cast<uint16_t>((u16Random & 0x3FFFu) | 0x8000u);
    std::memcpy(m_au8Node, au8Random + 10, sizeof(m_au8Node));
    return bRandom;
}

std::string UUID::getText() const
{
    char acText[TEXT_LENGTH + 1];
    // The clock sequence goes out as two bytes, high one first: 0x8123 prints as "8123".
    std::snprintf(acText, sizeof(acText), m_pszFmt, static_cast<unsigned>(m_u32TimeLow),
                  static_cast<unsigned>(m_u16TimeMid), static_cast<unsigned>(m_u16TimeHiAndVersion),
                  static_cast<unsigned>(m_u16ClockSeq >> 8), static_cast<unsigned>(m_u16ClockSeq & 0xFFu),
                  static_cast<unsigned>(m_au8Node[0]), static_cast<unsigned>(m_au8Node[1]),
                  static_cast<unsigned>(m_au8Node[2]), static_cast<unsigned>(m_au8Node[3]),
                  static_cast<unsigned>(m_au8Node[4]), static_cast<unsigned>(m_au8Node[5]));
    return acText;
}

int UUID::parse(const std::string& strText)
{
    if (strText.size() != TEXT_LENGTH)
        return -1;
    // The whole text is checked before a field is written, so a bad text leaves the object as it
    // was. It also keeps out the signs, blanks and "0x" that strtoul would accept.
    for (std::size_t i = 0; i < TEXT_LENGTH; ++i)
    {
        const char c = strText[i];
        const bool bHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (isDashPosition(i) ? c != '-' : !bHex)
            return -1;
    }
    m_u32TimeLow = static_cast<uint32_t>(hexField(strText, 0, 8));
    m_u16TimeMid = static_cast<uint16_t>(hexField(strText, 9, 4));
    m_u16TimeHiAndVersion = static_cast<uint16_t>(hexField(strText, 14, 4));
    m_u16ClockSeq = static_cast<uint16_t>(hexField(strText, 19, 4));
    for (std::size_t i = 0; i < sizeof(m_au8Node); ++i)
        m_au8Node[i] = static_cast<uint8_t>(hexField(strText, 24 + 2 * i, 2));
    return 0;
}
}  // namespace Qor_Engine
