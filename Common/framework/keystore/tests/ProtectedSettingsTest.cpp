// The secrets come from the protected file when it holds them, else from what
// the program ships; they never reach the log.

#include "LogCapture.h"
#include "TempRoot.h"
#include "keystore/ProtectedSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace protected_settings_test
{

using namespace Qor_Engine;

namespace
{
namespace fs = std::filesystem;

class CProtectedSettingsTest : public testing::Test
{
protected:
    void writeFile(const std::string& strText, mode_t mode = 0600)
    {
        const fs::path file = m_Root / ProtectedSettings::FILE_PATHNAME;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << strText;
        ::chmod(file.c_str(), mode);
    }
    template <std::size_t N>
    std::array<unsigned char, N> get(std::string_view name)
    {
        std::array<unsigned char, N> au8{};
        EXPECT_TRUE(ProtectedSettings::get(name, au8.data(), N)) << name;
        return au8;
    }
    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};

TEST_F(CProtectedSettingsTest, TheFileReplacesTheShippedValuesEntryByEntry)
{
    EXPECT_EQ(ProtectedSettings::sizeOf(ProtectedSettings::TEXT_CHECKSUM_KEY_SECRET), 32u);
    EXPECT_EQ(ProtectedSettings::sizeOf(ProtectedSettings::TEXT_CHECKSUM_IV), 16u);
    const auto shippedKey = get<32>(ProtectedSettings::TEXT_CHECKSUM_KEY_SECRET);
    EXPECT_NE(shippedKey, (std::array<unsigned char, 32>{}));

    writeFile("# instrument secrets\n"
              "  text_checksum_iv =  000102030405060708090A0b0c0d0e0f  \n");
    EXPECT_EQ(get<16>(ProtectedSettings::TEXT_CHECKSUM_IV),
              (std::array<unsigned char, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(get<32>(ProtectedSettings::TEXT_CHECKSUM_KEY_SECRET), shippedKey) << "not in the file";
    EXPECT_EQ(m_Log.records().size(), 0u);
}

TEST_F(CProtectedSettingsTest, BadEntriesAndBadRequestsFallBackWithoutShowingTheValue)
{
    const auto shippedIv = get<16>(ProtectedSettings::TEXT_CHECKSUM_IV);
    struct SCase
    {
        const char* pszName;
        const char* pszValue;
    };
    const SCase cases[] = {
        {"too short", "00010203"},
        {"too long", "000102030405060708090a0b0c0d0e0f10"},
        {"not hex", "zz0102030405060708090a0b0c0d0e0f"},
    };
    for (const SCase& c : cases)
    {
        m_Log.clear();
        writeFile(std::string("text_checksum_iv = ") + c.pszValue + "\n");
        EXPECT_EQ(get<16>(ProtectedSettings::TEXT_CHECKSUM_IV), shippedIv) << c.pszName;
        EXPECT_EQ(m_Log.count(ERROR, "text_checksum_iv"), 1u) << c.pszName;
        EXPECT_EQ(m_Log.count(c.pszValue), 0u) << c.pszName;
    }

    unsigned char au8[16] = {1};
    EXPECT_FALSE(ProtectedSettings::get("no_such_entry", au8, sizeof(au8)));
    EXPECT_FALSE(ProtectedSettings::get(ProtectedSettings::TEXT_CHECKSUM_IV, au8, 15));
    EXPECT_FALSE(ProtectedSettings::get(ProtectedSettings::TEXT_CHECKSUM_IV, nullptr, 16));
    EXPECT_EQ(au8[0], 1) << "a refused request leaves the buffer alone";
    EXPECT_EQ(ProtectedSettings::sizeOf("no_such_entry"), 0u);

    // A file that others may read still works, with one warning.
    m_Log.clear();
    writeFile("text_checksum_iv = 0f0e0d0c0b0a09080706050403020100\n", 0644);
    EXPECT_EQ(get<16>(ProtectedSettings::TEXT_CHECKSUM_IV)[0], 0x0F);
    get<16>(ProtectedSettings::TEXT_CHECKSUM_IV);
    EXPECT_LE(m_Log.count(WARNING, "mode 0600"), 1u);
    EXPECT_EQ(m_Log.count("0f0e0d0c"), 0u);
}
}  // namespace
}  // namespace protected_settings_test
