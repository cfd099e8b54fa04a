// What a measurement without its stop left on a card, finished at the next
// start: files made here as such a run leaves them, judged by the outside
// checksum verifier.

#include "LogCapture.h"
#include "TempRoot.h"
#include "recording/UnfinishedMeasurements.h"
#include "recording/tests/ChecksumVerifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zeltest
{
namespace unfinished_measurements_test
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kCard = "/media/SdCard1";
const std::string kLog = "Zel Broadband Logging:\r\n---------------------\r\n\r\n\r\n# Hardware Configuration\r\n"
                         "\tDevice Info:    \tZel, SNo. 12345, FW1.2.3, Bench A\r\n\r\n# Broadband Log Results\r\n"
                         "\t2026-05-01\t10:00:01\t 94.0\r\n\t2026-05-01\t10:00:02\t 94.1\r\n";
// A section as a finished file ends with: title, tab, 216 characters, LF.
const std::string kSealedTail = "\r\n\r\n#CheckSum\r\n\t" + std::string(214, 'A') + "==\n";

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CUnfinishedMeasurementsTest : public testing::Test
{
protected:
    fs::path put(const std::string& strPath, const std::string& strBytes)
    {
        const fs::path path = m_Root / (std::string(kCard) + "/" + strPath);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << strBytes;
        return path;
    }
    fs::path card(const std::string& strPath) const { return m_Root / (std::string(kCard) + "/" + strPath); }

    CTempRoot m_Root;
    CLogCapture m_Log;
    const std::string m_strSettings = writeProtectedSettings(
        m_Root, "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff", "f0e1d2c3b4a5968778695a4b3c2d1e0f");
};
}  // namespace

TEST_F(CUnfinishedMeasurementsTest, EachHiddenFileIsSealedWhereItMustBeAndShown)
{
    const std::string strM1 = "B7R-12345_Projects/P/2026-05-01_SLM_0001/";
    put(strM1 + ".2026-05-01_SLM_0001_Log.txt", kLog);
    put(strM1 + ".2026-05-01_SLM_0001_Report.txt", kLog + kSealedTail);  // sealed, not yet renamed
    put(strM1 + ".2026-05-01_SLM_0001_Audio.wav", "RIFF....WAVE");
    put(strM1 + ".no_serial.txt", "Zel Weather Logging:\r\n");
    // A second folder whose file exists under its name already.
    const std::string strM2 = "B7R-12345_Projects/P/2026-05-01_SLM_0002/";
    put(strM2 + ".2026-05-01_SLM_0002_Log.txt", kLog);
    put(strM2 + "2026-05-01_SLM_0002_Log.txt", "kept");
    // Not the program's: a hidden folder, and a folder too deep for a
    // measurement.
    put(".Trash/.x_Log.txt", kLog);
    put("a/b/c/d/e/.deep_Log.txt", kLog);

    const Qor_Engine::SUnfinishedResult result = Qor_Engine::finishUnfinishedMeasurements(kCard);
    EXPECT_EQ(result.uFolders, 2u);
    EXPECT_EQ(result.uSealed, 1u);
    EXPECT_EQ(result.uRevealed, 4u);
    EXPECT_EQ(result.uFailed, 2u) << "the file without a serial number and the one whose name is taken";

    const fs::path log = card(strM1 + "2026-05-01_SLM_0001_Log.txt");
    EXPECT_EQ(verifyChecksum(log.string(), m_strSettings), "OK\n");
    EXPECT_EQ(readFile(log).substr(0, kLog.size()), kLog) << "the rows as they were written";
    EXPECT_EQ(readFile(card(strM1 + "2026-05-01_SLM_0001_Report.txt")), kLog + kSealedTail) << "sealed once only";
    EXPECT_EQ(readFile(card(strM1 + "2026-05-01_SLM_0001_Audio.wav")), "RIFF....WAVE");
    EXPECT_EQ(readFile(card(strM1 + "no_serial.txt")), "Zel Weather Logging:\r\n");
    EXPECT_EQ(readFile(card(strM2 + "2026-05-01_SLM_0002_Log.txt")), "kept");
    EXPECT_TRUE(fs::exists(card(strM2 + ".2026-05-01_SLM_0002_Log.txt")));
    EXPECT_TRUE(fs::exists(card(".Trash/.x_Log.txt")));
    EXPECT_TRUE(fs::exists(card("a/b/c/d/e/.deep_Log.txt")));
    EXPECT_EQ(m_Log.count(WARNING, "ended without its stop"), 2u);

    // A second look finds nothing more to do.
    const Qor_Engine::SUnfinishedResult again = Qor_Engine::finishUnfinishedMeasurements(kCard);
    EXPECT_EQ(again.uRevealed, 0u);
    EXPECT_EQ(again.uSealed, 0u);
}

TEST_F(CUnfinishedMeasurementsTest, AMissingFolderIsNothingToDo)
{
    const Qor_Engine::SUnfinishedResult result = Qor_Engine::finishUnfinishedMeasurements("/media/NoSuchCard");
    EXPECT_EQ(result.uFolders, 0u);
    EXPECT_EQ(result.uFailed, 0u);
}
}  // namespace unfinished_measurements_test
}  // namespace zeltest
