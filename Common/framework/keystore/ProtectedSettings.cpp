#include "keystore/ProtectedSettings.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <openssl/crypto.h>

#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace Qor_Engine::ProtectedSettings
{
namespace
{
struct SEntry
{
    std::string_view name;
    std::string_view shipped;  // hex digits; empty: no shipped value
    std::size_t size;
};

constexpr std::size_t kPasswordHashSize = 8;
constexpr std::array<std::string_view, SENSOR_ADJUSTERS> kaAdjusterNames = {
    "sensor_adjuster_password_01", "sensor_adjuster_password_02", "sensor_adjuster_password_03",
    "sensor_adjuster_password_04", "sensor_adjuster_password_05", "sensor_adjuster_password_06",
    "sensor_adjuster_password_07", "sensor_adjuster_password_08", "sensor_adjuster_password_09",
    "sensor_adjuster_password_10", "sensor_adjuster_password_11", "sensor_adjuster_password_12",
    "sensor_adjuster_password_13", "sensor_adjuster_password_14", "sensor_adjuster_password_15",
    "sensor_adjuster_password_16", "sensor_adjuster_password_17", "sensor_adjuster_password_18",
    "sensor_adjuster_password_19", "sensor_adjuster_password_20",
};

// The values every instrument ships with; a protected file may replace them.
constexpr std::array<SEntry, 4> kaEntries = {{
    {TEXT_CHECKSUM_KEY_SECRET, "33d86d77d65c84860ede747b7fdd279fb7ce5752ca8b45e6fe7375336bfc560a", 32},
    {TEXT_CHECKSUM_IV, "0690a640673ffb980580883cbbfdbe2e", 16},
    {RESULT_FILE_KEY_BLOCK, "90b23145847f4aba0a87989fd0ed108fba71367ff6aac8b7eab4685189cca344", 32},
    {RESULT_FILE_FIXED_BYTES, "1ab4d3ebfa1b9fc5", 8},
}};

// The entry of the name; the adjusters' entries are made here, they have no
// shipped value.
bool find(std::string_view name, SEntry& entry)
{
    for (const SEntry& e : kaEntries)
        if (e.name == name)
        {
            entry = e;
            return true;
        }
    for (std::string_view adjuster : kaAdjusterNames)
        if (adjuster == name)
        {
            entry = {adjuster, {}, kPasswordHashSize};
            return true;
        }
    return false;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Exactly size bytes of hex digits into pOut; false leaves pOut unspecified.
bool decodeHex(std::string_view hex, unsigned char* pOut, std::size_t size)
{
    if (hex.size() != 2 * size)
        return false;
    for (std::size_t i = 0; i < size; ++i)
    {
        const int hi = hexDigit(hex[2 * i]);
        const int lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        pOut[i] = static_cast<unsigned char>(hi << 4 | lo);
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
        text.remove_suffix(1);
    return text;
}

// The file's value of the entry into pOut; false when the file has none
// that fits.
bool readFromFile(const SEntry& entry, unsigned char* pOut, std::size_t size)
{
    const std::string strPath = RuntimeEnv::path(FILE_PATHNAME);
    struct stat st{};
    if (::stat(strPath.c_str(), &st) != 0)
        return false;
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    {
        static bool s_bWarned = false;
        if (!s_bWarned)
            ZEL_LOG(WARNING, "%s may be read by others than the system: keep it at mode 0600", FILE_PATHNAME);
        s_bWarned = true;
    }
    std::ifstream in(strPath);
    bool bFound = false;
    std::string strLine;
    while (!bFound && std::getline(in, strLine))
    {
        const std::string_view line = trimmed(strLine);
        const std::size_t eq = line.find('=');
        if (!line.empty() && line.front() != '#' && eq != std::string_view::npos &&
            trimmed(line.substr(0, eq)) == entry.name)
        {
            bFound = decodeHex(trimmed(line.substr(eq + 1)), pOut, size);
            if (!bFound)
            {
                ZEL_LOG(ERROR, "Protected setting %.*s in %s is not %zu bytes in hex digits: the shipped value is used",
                        static_cast<int>(entry.name.size()), entry.name.data(), FILE_PATHNAME, size);
                OPENSSL_cleanse(strLine.data(), strLine.size());
                return false;
            }
        }
        // The lines hold secrets: nothing of them stays in freed memory.
        OPENSSL_cleanse(strLine.data(), strLine.size());
    }
    return bFound;
}
}  // namespace

std::string_view adjusterPasswordName(unsigned uAdjuster)
{
    return uAdjuster >= 1 && uAdjuster <= SENSOR_ADJUSTERS ? kaAdjusterNames[uAdjuster - 1] : std::string_view();
}

std::size_t sizeOf(std::string_view name)
{
    SEntry entry{};
    return find(name, entry) ? entry.size : 0;
}

bool get(std::string_view name, unsigned char* pOut, std::size_t size)
{
    SEntry entry{};
    if (!find(name, entry) || pOut == nullptr || size != entry.size)
        return false;
    if (readFromFile(entry, pOut, size))
        return true;
    return !entry.shipped.empty() && decodeHex(entry.shipped, pOut, size);
}
}  // namespace Qor_Engine::ProtectedSettings
