/*
 * Reads the battery controller's status from a text dump and hands it to the base class for
 * decoding. One attempt reads the text into m_szText, parses its rows into m_XchgStatus, checks
 * the CRC and only then translates the record, so a bad dump leaves the decoded fields as they
 * were. The steps share these two members and must run in that order. Missing data, an unknown
 * size or a wrong CRC leads to another attempt, while a file that cannot be opened or a character
 * that is no hex digit ends the call.
 */
#include "HexDumpSysfs.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr unsigned kBytesPerRow = 8;
// The last digit read stands at index 3 * 7 + 1 = 22, so 23 characters are enough for a full row.
constexpr unsigned kMinRowLength = 23;  // eight "xx " groups, the last blank optional

// Throws instead of returning a marker value; parseInputStatusData() does not catch it, so it ends
// the whole read with RESULT_UNEXPECTED_ERROR.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::invalid_argument(std::string("invalid hex digit '") + c + "' in status row");
}

// These sizes correspond to 12, 16, 20 and 24 rows of eight bytes.
bool isKnownStatusSize(unsigned uSize)
{
    return uSize == 96 || uSize == 128 || uSize == 160 || uSize == 192;
}
}  // namespace

HexDumpSysfs::HexDumpSysfs() : m_szText{}, m_XchgStatus{}
{
}

void HexDumpSysfs::waitBeforeRetry()
{
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

int HexDumpSysfs::readHexdumpBatteryStatus(unsigned uAttempts, bool bVerbose)
{
    // Brings the number of attempts into the range 1 to MAX_ATTEMPTS: 0 becomes 1, and 7 becomes
    // 3.
    const unsigned uTries = uAttempts == 0 ? 1 : (uAttempts > MAX_ATTEMPTS ? MAX_ATTEMPTS : uAttempts);
    const std::string strPath = RuntimeEnv::path(m_pszStatusDumpFileName);
    int iResult = RESULT_UNEXPECTED_ERROR;
    try
    {
        for (unsigned uTry = 0; uTry < uTries; ++uTry)
        {
            // Waits only between attempts, so neither the first try nor the final result is
            // delayed.
            if (uTry > 0)
                waitBeforeRetry();
            const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
            {
                if (bVerbose)
                    CZelLog::safe_printf("\n   Failed to open driver file %s: %s\n", m_pszStatusDumpFileName,
                                         std::strerror(errno));
                return RESULT_OPEN_FAILED;
            }
            const ssize_t n = ::pread(fd, m_szText, sizeof(m_szText), 0);
            // close() may change errno, so the value that belongs to pread() is kept first.
            const int iReadErr = errno;
            ::close(fd);

            if (n <= 0)
            {
                if (bVerbose)
                    CZelLog::safe_printf("Failed to read status: %s!\n",
                                         n < 0 ? std::strerror(iReadErr) : "no data");
                // The result of the latest attempt replaces the earlier one: missing data followed
                // by a wrong CRC is reported as RESULT_CRC_FAILED.
                iResult = RESULT_NOTHING_READ;
                continue;
            }
            // The buffer has no terminating NUL, so the length must go with it.
            if (bVerbose)
                CZelLog::safe_printf("%.*s", static_cast<int>(n), m_szText);
            if (!parseInputStatusData(static_cast<int>(n)))
            {
                if (bVerbose)
                    CZelLog::safe_printf("Unknown MSP Status Data Size!\n");
                iResult = RESULT_UNKNOWN_STATUS_SIZE;
                continue;
            }
            if (validateBatteryStatus())
                return RESULT_OK;
            if (bVerbose)
                CZelLog::safe_printf("CRC check failed!\n");
            iResult = RESULT_CRC_FAILED;
        }
        if (bVerbose)
            CZelLog::safe_printf("\n");
        return iResult;
    }
    catch (const std::exception& ex)
    {
        if (bVerbose)
            CZelLog::safe_printf("\nunhandled exception in HexDumpSysfs::readHexdumpBatteryStatus: %s\n", ex.what());
    }
    catch (...)
    {
        if (bVerbose)
            CZelLog::safe_printf("\nunhandled exception in HexDumpSysfs::readHexdumpBatteryStatus\n");
    }
    return RESULT_UNEXPECTED_ERROR;
}

bool HexDumpSysfs::parseInputStatusData(int iLength)
{
    if (iLength < 0 || static_cast<unsigned>(iLength) > sizeof(m_szText))
        return false;
    // A record shorter than the length it names must not be checked over
    // bytes of an earlier read.
    std::memset(m_XchgStatus.au8Status, 0, sizeof(m_XchgStatus.au8Status));
    m_XchgStatus.u32DriverVersion = 0;

    const std::string_view text(m_szText, static_cast<std::size_t>(iLength));
    unsigned uOffset = 0;
    std::size_t uStart = 0;
    while (uStart < text.size())
    {
        std::size_t uEnd = text.find('\n', uStart);
        if (uEnd == std::string_view::npos)
            uEnd = text.size();
        const std::string_view line = text.substr(uStart, uEnd - uStart);
        // Behind a last row without a newline this is one past the end of the text, which ends the
        // loop.
        uStart = uEnd + 1;
        // An empty line ends the dump, and whatever follows it is ignored.
        if (line.empty())
            break;
        if (line.find("RX:") != std::string_view::npos)
        {
            parsetoprow(line);
            continue;
        }
        // More rows than the record can hold are no status of this driver.
        if (uOffset + kBytesPerRow > sizeof(m_XchgStatus.au8Status) || !parsestatusrow(line, uOffset))
            return false;
        uOffset += kBytesPerRow;
    }
    // Counts the bytes found in the rows. The length the record names in its first byte is not
    // compared here but used later for the CRC.
    return isKnownStatusSize(uOffset);
}

// A missing or unreadable version is no reason to reject the record: it stays 0 and the status
// rows are still parsed.
void HexDumpSysfs::parsetoprow(std::string_view line)
{
    m_XchgStatus.u32DriverVersion = 0;
    const std::size_t uPos = line.find("DRV:");
    if (uPos == std::string_view::npos)
        return;
    std::string_view number = line.substr(uPos + 4);
    // std::from_chars does not skip blanks itself. It stops at the first character that is no
    // digit, so text behind the number does no harm.
    while (!number.empty() && (number.front() == ' ' || number.front() == '\t'))
        number.remove_prefix(1);
    uint32_t u32Version = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), u32Version);
    if (ec == std::errc::result_out_of_range)
        CZelLog::safe_printf("out of range exception while parsing top row\n");
    else if (ec != std::errc())
        CZelLog::safe_printf("invalid argument exception while parsing top row\n");
    else
        m_XchgStatus.u32DriverVersion = u32Version;
}

bool HexDumpSysfs::parsestatusrow(std::string_view line, unsigned uOffset)
{
    if (line.size() < kMinRowLength || uOffset + kBytesPerRow > sizeof(m_XchgStatus.au8Status))
        return false;
    for (unsigned k = 0; k < kBytesPerRow; ++k)
    {
        const std::size_t uPos = 3 * k;
        // The digits of byte k stand at 3 * k and 3 * k + 1, the high one first: "a5" gives 0xA0 |
        // 0x05 = 0xA5. The separators between the groups are not checked.
        m_XchgStatus.au8Status[uOffset + k] =
            static_cast<uint8_t>((hexDigit(line[uPos]) << 4) | hexDigit(line[uPos + 1]));
    }
    return true;
}

bool HexDumpSysfs::validateStatusBuffer()
{
    unsigned uLength = m_XchgStatus.au8Status[0];
    // The first byte names the record's length; any value other than 96, 128 or 160 is taken as
    // 192.
    if (uLength != 96 && uLength != 128 && uLength != 160)
        uLength = 192;
    m_XchgStatus.u32StatusLength = uLength;
    // The record contains its own CRC, so a calculation over its full length must end at 0.
    const bool bValid = compute_crc(m_XchgStatus.au8Status, uLength) == 0;
    m_XchgStatus.u32StatusValid = bValid ? 1 : 0;
    return bValid;
}

bool HexDumpSysfs::validateBatteryStatus()
{
    if (!validateStatusBuffer())
        return false;
    // The length and valid flag set by validateStatusBuffer() are copied along with the record, so
    // the check has to come first.
    return translateBatteryStatus(&m_XchgStatus);
}
}  // namespace Qor_Engine
