// Text measurement files: the fixed rows every writer shares, the closing
// checksum section judged by an outside verifier, and short writes.

#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "ScopedTz.h"
#include "TempRoot.h"
#include "ValueSets/TimeZones.h"
#include "recording/RecordingFileBase.h"
#include "recording/RecordingFileChecksum.h"
#include "recording/RecordingPath.h"
#include "recording/tests/ChecksumVerifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace zeltest
{
namespace recording_text_file_test
{
namespace
{
namespace fs = std::filesystem;

// The fixture both creates this folder under the temporary root and names it as the drive in the
// path setup. The two must agree, or the writer would look for a folder that was not made.
constexpr const char* kMount = "/media/SdCard1";
constexpr int64_t kMay1st10hUtc = 1714557600000LL;  // 2024-05-01 10:00:00 UTC
constexpr const char* kTitle = "Zel Broadband Logging:\r\n---------------------\r\n\r\n";

// Clears the whole field first, so no bytes of an earlier text stay behind the new one, and copies
// at most size - 1 bytes, so the last byte is still the terminator. Longer text is cut without
// notice.
void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

// Finds the index by the printed name, so the tests do not depend on the order of the zone table.
// An unknown name marks the test as failed but still returns index 0, and the test runs on with
// that zone.
uint32_t timeZoneOf(const char* pszName)
{
    for (uint32_t u = 0; u < CTimeZone::ENUM_N; ++u)
        if (std::strcmp(CTimeZone::m_pi8ReportTextTable[u], pszName) == 0)
            return u;
    ADD_FAILURE() << pszName;
    return 0;
}

// Binary mode keeps each "\r\n" as it was written, which the byte-for-byte comparisons need. A
// file that cannot be opened gives an empty string, so a wrong path shows up as a failed
// comparison.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The least writer: a log with the header of every level-meter file.
class CTestTextFile final : public CRecordingFileBase
{
public:
    CTestTextFile() : CRecordingFileBase(FILE_TYPE_LOG) {}
    std::string getIndividualFileName() const override { return "Log"; }

    // Returns 1 when the whole header is written and 0 otherwise. The section writers report a
    // failure by returning 0 while writeBufferToFile throws, so the catch turns the second way
    // into the first. The title goes first: with no file open it already returns 0 and no later
    // row is tried.
    int writeHeader(const CRecordingSlmSetup::SData& setup)
    {
        if (writeRecfileMainTitle(kTitle) == 0)
            return 0;
        try
        {
            const bool bComma = setup.GeneralSetup.DecimalSeparator == 1;
            writeBufferToFile(m_pszHwCfgTitle);
            if (writeRecfileHwCfgSectionDeviceInfo(setup.HwSetup) == 0 ||
                writeRecfileHwCfgSectionMicTypeAndStatus(setup.HwSetup, bComma) == 0 ||
                writeRecfileHwCfgSectionTimezone(setup.GeneralSetup) == 0)
                return 0;
            writeBufferToFile(m_pszMeSetupTitle);
            if (writeCurrentConfigValuePair(setup.PathSetup, setup.GeneralSetup) == 0)
                return 0;
        }
        catch (const CWrittenBytesException&)
        {
            return 0;
        }
        // The time section comes last, so the checksum section follows it directly once the file
        // is finalized. It reports a short write by its return value and can stay outside the try
        // block.
        return writeRecfileTimeSection(setup.GeneralSetup, setup.GeneralSetup.UseUtc != 0 ? TIME_IN_UTC : 0);
    }
};

class CRecordingTextFileTest : public testing::Test
{
protected:
    // The member initializers have run before this body starts, so the temporary root, the time
    // zone and the settings file with the checksum keys are already in place here.
    CRecordingTextFileTest()
    {
        fs::create_directories(m_Root / kMount);
        CRecordingPath::initializeRootFolder();
        // Every field not set below is zero. The tests build on that: a decimal point, local
        // instead of UTC time, and an empty configuration name.
        std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
        CRecordingPathSetup::SData& path = m_pSetup->PathSetup;
        path.CreateTime = kMay1st10hUtc;
        setText(path.DrivePath, kMount);
        setText(path.DateFolder, "P");
        path.MeasIdx = 7;
        path.NameStyle = 4;
        path.MeasIdxFcn = 1;
        path.MeasSeriesPos = CRecordingPathSetup::NONE;
        CRecordingHwsetup::SData& hw = m_pSetup->HwSetup;
        // Copies the five digits without a terminator; the zero behind them comes from the memset
        // above.
        std::memcpy(hw.DeviceSerial, "12345", 5);
        hw.Sensitivity.Value = 49.87f;
        hw.Sensitivity.Attr.UnitScale = 3;  // m
        hw.SensitivityTime = 1700000000000LL;  // 2023-11-14 22:13 UTC
        hw.SensitivityStatus = CSensitivityStatus::CALIBRATOR;
        // Maker and model number choose the name in the microphone row; model 1234 prints as
        // K1234. The cases of the hardware test change these fields one group at a time.
        hw.ManufacturerId = 89;
        hw.ModelNumber = 1234;
        hw.SerialNumber = 4711;
        hw.SensorDetected = 1;
        CRecordingGeneralSetup::SData& general = m_pSetup->GeneralSetup;
        general.StartTime = kMay1st10hUtc;
        general.TimeZone = timeZoneOf("Europe/Berlin");
        // This flag, not the date, decides the offset printed in the zone row: +02:00 when set,
        // +01:00 when cleared.
        general.DaylightSaving = 1;
        CString::SData name{};
        setText(name, "Bench A");
        // The name is set on the class, not on one writer, so it holds for every file opened
        // afterwards. The checksum test looks for it in the header to change one letter.
        CRecordingFileBase::setDeviceName(name);
    }

    // Opens a writer on a new file of the measurement folder.
    std::unique_ptr<CTestTextFile> opened()
    {
        // A failed open is recorded but does not stop the caller, which still gets a writer object
        // and never a null pointer.
        auto pFile = std::make_unique<CTestTextFile>();
        EXPECT_TRUE(pFile->openFile(m_pSetup->PathSetup, CFileCtrlBase::FLAG_NO_PUSH));
        return pFile;
    }
    // What one row writer wrote into a fresh file.
    template <class TWrite>
    std::string rowOf(TWrite write)
    {
        // The row is read while the file is open and under its hidden name, a dot before the file
        // name. finalizeRecfile is not called, so the content is exactly what the one row writer
        // produced, with no checksum section behind it.
        auto pFile = opened();
        const fs::path hidden = m_Root / (pFile->folderPath() + "/." + pFile->fileName());
        EXPECT_EQ(write(*pFile), 1);
        std::string strRow = readFile(hidden);
        pFile->closeFile();
        return strRow;
    }
    // Valid for reading only after closeFile; until then the content is found under the hidden
    // name.
    fs::path finished(const CTestTextFile& file) const { return m_Root / file.finalPathname(); }

    // Must stay declared above m_strSettings, whose initializer writes into this root. Members are
    // initialized in the order of declaration.
    CTempRoot m_Root;
    CScopedTz m_Tz{"Europe/Berlin"};
    CLogCapture m_Log;
    std::unique_ptr<CRecordingSlmSetup::SData> m_pSetup = std::make_unique<CRecordingSlmSetup::SData>();
    const std::string m_strSettings = writeProtectedSettings(
        m_Root, "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff", "f0e1d2c3b4a5968778695a4b3c2d1e0f");
};

TEST_F(CRecordingTextFileTest, AFileClosedAfterItsHeaderCarriesAVerifyingChecksumSection)
{
    auto pFile = opened();
    ASSERT_EQ(pFile->writeHeader(*m_pSetup), 1);
    // Appends the checksum section over what was written so far, so it has to follow the last row
    // and precede the close.
    ASSERT_EQ(pFile->finalizeRecfile(m_pSetup->HwSetup), 1);
    pFile->closeFile();
    const std::string strFile = readFile(finished(*pFile));
    // rfind with position 0 tests only the start of the file, so this means "begins with the
    // title".
    EXPECT_EQ(strFile.rfind(kTitle, 0), 0u);
    EXPECT_NE(strFile.find("\r\n# Time\r\n\tStart:          \t2024-05-01, 12:00:00\r\n\r\n\r\n#CheckSum\r\n\t"),
              std::string::npos);
    EXPECT_EQ(verifyChecksum(finished(*pFile), m_strSettings), "OK\n");

    // One changed byte anywhere in the hashed part fails.
    std::string strChanged = strFile;
    // Relies on the device row printing the name set in the fixture. "B" becomes "b" and the
    // length stays the same. The checksum section itself is untouched, so it still deciphers and
    // only the digest comparison fails.
    strChanged[strChanged.find("Bench A")] = 'b';
    const fs::path changed = m_Root.path() / "changed.txt";
    std::ofstream(changed, std::ios::binary) << strChanged;
    EXPECT_EQ(verifyChecksum(changed, m_strSettings), "FAIL digest\n");

    // Another secret or another vector in the verifier's hands: the section
    // no longer deciphers to a state whose CRC holds.
    const fs::path otherSettings = m_Root.path() / "other.conf";
    // Only the last byte of the secret differs from the fixture's, ff against 00; the vector is
    // the same. The file checked with it is the unchanged one, so the failure comes from the key
    // alone.
    std::ofstream(otherSettings) << "text_checksum_key_secret = "
                                    "00112233445566778899aabbccddeeff00112233445566778899aabbccddee00\n"
                                    "text_checksum_iv = f0e1d2c3b4a5968778695a4b3c2d1e0f\n";
    EXPECT_EQ(verifyChecksum(finished(*pFile), otherSettings.string()), "FAIL crc\n");

    // Identical content, yet different sections: the random fields differ.
    auto pSecond = std::make_unique<CTestTextFile>();
    ASSERT_TRUE(pSecond->openFile(m_pSetup->PathSetup, CFileCtrlBase::FLAG_NO_PUSH));
    ASSERT_EQ(pSecond->writeHeader(*m_pSetup), 1);
    ASSERT_EQ(pSecond->finalizeRecfile(m_pSetup->HwSetup), 1);
    pSecond->closeFile();
    const std::string strSecond = readFile(finished(*pSecond));
    // The random fields change the characters of the section but not its length, so two files with
    // the same content have the same size.
    ASSERT_EQ(strSecond.size(), strFile.size());
    // The last occurrence is taken, so the split stays right even if a row above contained the
    // same word.
    const std::size_t section = strFile.rfind("#CheckSum");
    EXPECT_EQ(strSecond.substr(0, section), strFile.substr(0, section));
    EXPECT_NE(strSecond.substr(section), strFile.substr(section));
    EXPECT_EQ(verifyChecksum(finished(*pSecond), m_strSettings), "OK\n");
}

TEST_F(CRecordingTextFileTest, TheVerifyingSideReadsBackWhatTheWriterSealed)
{
    SHA256 sha;
    // 104 bytes: one full 64-byte SHA-256 block and 40 bytes still pending. The sealed state
    // therefore has to carry the unfinished block as well as the running hash.
    const std::string strBody = std::string(100, 'x') + "\r\n\r\n";
    sha.update(reinterpret_cast<const unsigned char*>(strBody.data()), static_cast<unsigned>(strBody.size()));
    unsigned char au8Key[32];
    const zelserial_t serial = "12345";
    ASSERT_TRUE(CRecordingFileBase::createsalt(serial, au8Key));
    RecordingFileChecksum sealed;
    ASSERT_TRUE(sealed.finalizeAndEncrypt(sha, au8Key));
    char szText[300];
    // The length is exact: with 215 of the 216 characters the decoding below is refused.
    ASSERT_EQ(sealed.encodeEncryptedState(szText, sizeof(szText)), 216u);

    RecordingFileChecksum read;
    EXPECT_FALSE(read.decodeEncryptedState(szText, 215));
    ASSERT_TRUE(read.decodeEncryptedState(szText, RecordingFileChecksum::DECODE_TERMINATED));
    SHA256 restored;
    unsigned char au8Digest[32];
    // Gives back two things, the hash state as it was before its end and the digest stored with
    // it. Finishing the restored state must lead to that same digest, which is what the next
    // comparison checks.
    ASSERT_TRUE(read.decryptAndRestore(restored, au8Key, au8Digest));
    unsigned char au8Again[32];
    restored.truncatedFinal(au8Again, 32);
    EXPECT_EQ(std::memcmp(au8Digest, au8Again, 32), 0);
    // The digest lies behind the first 16 bytes of the plain state. A change to that layout has to
    // change this offset too.
    EXPECT_EQ(std::memcmp(au8Digest, sealed.plainState() + 16, 32), 0);

    // Another serial number gives another key, and the CRC no longer holds.
    unsigned char au8Other[32];
    const zelserial_t other = "12346";
    ASSERT_TRUE(CRecordingFileBase::createsalt(other, au8Other));
    EXPECT_NE(std::memcmp(au8Key, au8Other, 32), 0);
    RecordingFileChecksum wrong;
    // Decoding does not involve the key, so it succeeds here as well; the wrong key shows only
    // when the state is decrypted.
    ASSERT_TRUE(wrong.decodeEncryptedState(szText, RecordingFileChecksum::DECODE_TERMINATED));
    EXPECT_FALSE(wrong.decryptAndRestore(restored, au8Other, au8Digest));
}

TEST_F(CRecordingTextFileTest, HardwareRowsNameTheSensorTheZoneAndTheTime)
{
    using TChange = std::function<void(CRecordingSlmSetup::SData&)>;
    // A case with a null pszRow takes its expected text from micRows instead, in the order of the
    // cases.
    struct SCase
    {
        const char* pszName;
        TChange change;
        std::function<int(CTestTextFile&, const CRecordingSlmSetup::SData&)> write;
        const char* pszRow;
    };
    const auto mic = [](CTestTextFile& f, const CRecordingSlmSetup::SData& s) {
        return f.writeRecfileHwCfgSectionMicTypeAndStatus(s.HwSetup, s.GeneralSetup.DecimalSeparator == 1);
    };
    const auto micTypeRow = [](const char* pszType, const char* pszRest) {
        return std::string("\tMic Type:       \t") + pszType + pszRest;
    };
    // The calibration time prints as 22:13, its UTC value, although the setup's zone is ahead of
    // UTC. The start time in the time section is shifted to the zone: 10:00 UTC prints as 12:00.
    const std::string strRest =
        ", SNo. 4711, Calibrated 2023-11-14 22:13\r\n\tMic Sensitivity:\t49.87 mV/Pa\r\n"
        "\tMic Config:     \tFree Field, No Accessory\r\n";
    const auto zone = [](CTestTextFile& f, const CRecordingSlmSetup::SData& s) {
        return f.writeRecfileHwCfgSectionTimezone(s.GeneralSetup);
    };
    const auto time = [](CTestTextFile& f, const CRecordingSlmSetup::SData& s) {
        return f.writeRecfileTimeSection(s.GeneralSetup, s.GeneralSetup.UseUtc != 0 ? CRecordingFileBase::TIME_IN_UTC : 0);
    };
    const std::vector<SCase> cases = {
        {"device", [](auto&) {},
         [](CTestTextFile& f, const CRecordingSlmSetup::SData& s) { return f.writeRecfileHwCfgSectionDeviceInfo(s.HwSetup); },
         "\tDevice Info:    \tZel, SNo. 12345, FWVersionNotInitialized, Bench A\r\n"},
        {"K model", [](auto&) {}, mic, nullptr},
        {"VD model", [](auto& s) { s.HwSetup.ModelNumber = 10012; }, mic, nullptr},
        {"PX model", [](auto& s) { s.HwSetup.ModelNumber = 100; }, mic, nullptr},
        {"model beyond", [](auto& s) { s.HwSetup.ModelNumber = 11000; }, mic, nullptr},
        {"nothing known", [](auto& s) { s.HwSetup.ManufacturerId = 0; s.HwSetup.ModelNumber = 0; }, mic, nullptr},
        {"no serial, no date, no detection",
         [](auto& s) {
             // The large values in the serial number and the time stand for "not known". With the
             // sensor undetected the row reads "SNo. ---, Calibrated, no Vmd" and carries no date.
             s.HwSetup.SerialNumber = 0x7FFFFFFF;
             s.HwSetup.SensitivityTime = 0x7FFFFFFF00000000LL;
             s.HwSetup.SensorDetected = 0;
             s.HwSetup.ManufacturerId = 17;
         },
         mic, nullptr},
        {"decimal comma", [](auto& s) { s.GeneralSetup.DecimalSeparator = 1; }, mic, nullptr},
        {"zone with daylight saving", [](auto&) {}, zone, "\tTime Zone:      \tEurope/Berlin (UTC +02:00 DST)\r\n"},
        {"zone without", [](auto& s) { s.GeneralSetup.DaylightSaving = 0; }, zone,
         "\tTime Zone:      \tEurope/Berlin (UTC +01:00)\r\n"},
        {"zone in UTC", [](auto& s) { s.GeneralSetup.UseUtc = 1; }, zone, "\tTime Zone:      \tUTC\r\n"},
        {"local start", [](auto&) {}, time, "\r\n# Time\r\n\tStart:          \t2024-05-01, 12:00:00\r\n"},
        {"UTC start", [](auto& s) { s.GeneralSetup.UseUtc = 1; }, time,
         "\r\n# Time\r\n\tStart:          \t2024-05-01, 10:00:00\r\n"},
    };
    // One row for each case without a pszRow, in the same order; a new microphone case needs its
    // row at the same place. The model number decides the name: 10012 gives VD012, 100 gives
    // PX100, and 11000 has no name and gives "unknown".
    const std::vector<std::string> micRows = {
        micTypeRow("Qor Audio K1234", strRest.c_str()),
        micTypeRow("Qor Audio VD012", strRest.c_str()),
        micTypeRow("Qor Audio PX100", strRest.c_str()),
        micTypeRow("Qor Audio unknown", strRest.c_str()),
        micTypeRow("unknown", strRest.c_str()),
        micTypeRow("Bruel & Kjaer K1234",
                   ", SNo. ---, Calibrated, no Vmd\r\n\tMic Sensitivity:\t49.87 mV/Pa\r\n"
                   "\tMic Config:     \tFree Field, No Accessory\r\n"),
        micTypeRow("Qor Audio K1234",
                   ", SNo. 4711, Calibrated 2023-11-14 22:13\r\n\tMic Sensitivity:\t49,87 mV/Pa\r\n"
                   "\tMic Config:     \tFree Field, No Accessory\r\n"),
    };
    std::size_t micRow = 0;
    for (const SCase& c : cases)
    {
        // Each case changes its own copy, so no change carries over to the next case.
        auto pSetup = std::make_unique<CRecordingSlmSetup::SData>(*m_pSetup);
        c.change(*pSetup);
        // micRow moves on only when a case has no row of its own. With too few rows, at() throws
        // instead of reading past the end.
        const std::string strExpected = c.pszRow != nullptr ? c.pszRow : micRows.at(micRow++);
        EXPECT_EQ(rowOf([&](CTestTextFile& f) { return c.write(f, *pSetup); }), strExpected) << c.pszName;
    }
}

TEST_F(CRecordingTextFileTest, ConfigurationNamesValuesAndPositionColumns)
{
    struct SConfigCase
    {
        const char* pszConfig;
        CMeasFunction::Enum eFunction;
        const char* pszName;
    };
    // An empty name, or one that starts with a blank, falls back to the name of the measuring
    // function. Otherwise the given name wins, cut at the opening brace: "Hall{x}" gives "Hall".
    const SConfigCase configs[] = {
        {"", CMeasFunction::SLM, "Sound Level Meter"},
        {" Hall", CMeasFunction::REVERBERATION_TIME, "Reverberation Time"},
        {"Hall{x}", CMeasFunction::SLM, "Hall"},
        {"Hall", CMeasFunction::STIPA, "Hall"},
    };
    for (const SConfigCase& c : configs)
    {
        CRecordingGeneralSetup::SData general{};
        setText(general.ConfigName, c.pszConfig);
        CString::SData name{};
        CRecordingFileBase::getCurrentConfigName(name, c.eFunction, general);
        EXPECT_STREQ(name.String, c.pszName) << c.pszConfig;
    }
    // The configuration name is still empty from the fixture, so the row must show the function's
    // name.
    m_pSetup->PathSetup.MeasFunction = CMeasFunction::SOUND_INSULATION;
    EXPECT_EQ(rowOf([&](CTestTextFile& f) { return f.writeCurrentConfigValuePair(m_pSetup->PathSetup, m_pSetup->GeneralSetup); }),
              "\tConfiguration:  \tSound Insulation\r\n");

    struct SValueCase
    {
        float f32Value;
        bool bComma;
        const char* pszText;
    };
    // Negative zero marks a missing value and prints as dashes. It compares equal to 0.0f, so only
    // the sign bit tells them apart, and 0.0 and -3.0 must still print as numbers. 45.25 is exact
    // in binary and lies midway between two tenths; it prints as 45.2.
    const SValueCase values[] = {
        {-0.0f, false, "-.- dB"}, {-0.0f, true, "-,- dB"}, {45.25f, false, "45.2 dB"},
        {45.3f, true, "45,3 dB"}, {0.0f, false, "0.0 dB"}, {-3.0f, true, "-3,0 dB"},
    };
    for (const SValueCase& c : values)
    {
        char szText[16];
        EXPECT_EQ(CRecordingFileBase::getValueString(c.f32Value, c.bComma, szText, sizeof(szText)),
                  std::strlen(c.pszText));
        EXPECT_STREQ(szText, c.pszText);
    }
    char szShort[4];
    // With a short buffer the result is the number of characters that fit beside the terminator, 3
    // of the 7 in "45.3 dB", not the length of the full text.
    EXPECT_EQ(CRecordingFileBase::getValueString(45.3f, false, szShort, sizeof(szShort)), 3u);

    struct SPosCase
    {
        const char* pszComment;
        unsigned number;
        unsigned flags;
        unsigned subNumber;
        const char* pszText;
    };
    const SPosCase positions[] = {
        {"Hall", 5, 1, 0x7FFFFFFF, "\tHall                 \t av    "},
        {nullptr, 0x7FFFFFFF, 0, 0x7FFFFFFF, "\t                     \t       "},
        {"", 150, 0, 0x7FFFFFFF, "\t                     \t ??    "},
        {"", 3, 0, 0x7FFFFFFF, "\t                     \t 03    "},
        {"", 3, 2, 0x7FFFFFFF, "\t                     \t #03   "},
        {"", 3, 2, 5, "\t                     \t #03_05"},
        {"", 3, 2, 100, "\t                     \t #03_??"},
        {"A comment much longer than its column", 1, 2, 0x7FFFFFFF, "\tA comment much longer\t #01   "},
    };
    for (const SPosCase& c : positions)
        EXPECT_EQ(CRecordingFileTexts::formatReportCommentAndIndex(c.pszComment, c.number, c.flags, c.subNumber),
                  c.pszText);
    // The numbers out of range above are handled as ordinary input and must not log an assertion.
    EXPECT_EQ(m_Log.count("Assertion"), 0u);
}

TEST_F(CRecordingTextFileTest, AShortWriteFailsTheSectionAndKeepsTheBytes)
{
    auto pFile = opened();
    const fs::path hidden = m_Root / (pFile->folderPath() + "/." + pFile->fileName());
    ASSERT_EQ(pFile->writeRecfileMainTitle(kTitle), 1);
    const std::size_t before = fs::file_size(hidden);
    {
        // Leaves room for exactly five more bytes. The time section starts with "\r\n# Time", so
        // "\r\n# T" reaches the file and the rest does not. The limit ends with this block.
        CFileSizeLimit limit(before + 5);
        EXPECT_EQ(pFile->writeRecfileTimeSection(m_pSetup->GeneralSetup, 0), 0);
        EXPECT_EQ(fs::file_size(hidden), before + 5);
        // The file is already at the limit, so not one further byte fits, and each way of writing
        // reports it in its own manner: 0 from the section writers, an exception from
        // writeBufferToFile.
        EXPECT_EQ(pFile->finalizeRecfile(m_pSetup->HwSetup), 0);
        EXPECT_THROW(pFile->writeBufferToFile("more"), CWrittenBytesException);
        EXPECT_EQ(pFile->writeRecfileMainTitle(kTitle), 0);
    }
    EXPECT_EQ(readFile(hidden), std::string(kTitle) + "\r\n# T");
    try
    {
        // Writing nothing is not a short write and must not throw. The single "x" under the limit
        // then does, as the file still ends at before + 5.
        pFile->writeBufferToFile(std::string());
        CFileSizeLimit limit(before + 5);
        pFile->writeBufferToFile(std::string("x"));
        ADD_FAILURE() << "no exception";
    }
    catch (const CWrittenBytesException& e)
    {
        EXPECT_STREQ(e.what(), "Number of written bytes to file was not as expected");
    }
    pFile->closeFile();

    // With no file open every writer says 0 and nothing appears.
    const auto countFiles = [this] {
        // Counts every entry below the root, folders included, so a folder created by a closed
        // writer would show as well.
        return std::distance(fs::recursive_directory_iterator(m_Root.path()), fs::recursive_directory_iterator());
    };
    // Taken after closeFile, so the change from the hidden to the final name is already done and
    // cannot affect the comparison.
    const auto files = countFiles();
    CTestTextFile closed;
    EXPECT_EQ(closed.writeHeader(*m_pSetup), 0);
    EXPECT_EQ(closed.writeRecfileHwCfgSectionDeviceInfo(m_pSetup->HwSetup), 0);
    EXPECT_EQ(closed.writeRecfileHwCfgSectionMicTypeAndStatus(m_pSetup->HwSetup, false), 0);
    EXPECT_EQ(closed.writeRecfileHwCfgSectionTimezone(m_pSetup->GeneralSetup), 0);
    EXPECT_EQ(closed.writeRecfileTimeSection(m_pSetup->GeneralSetup, 0), 0);
    EXPECT_EQ(closed.writeSetupKeyValuePair("\tk:\t", "v"), 0);
    EXPECT_EQ(closed.writeNotAvailableInRepeatModeLine(), 0);
    EXPECT_EQ(closed.finalizeRecfile(m_pSetup->HwSetup), 0);
    EXPECT_EQ(countFiles(), files);
    EXPECT_STREQ(CRecordingFileBase::__getFileTypeName(2), "Report");
    EXPECT_STREQ(CRecordingFileBase::__getFileTypeName(7), "UnknownFileType");
}
}  // namespace
}  // namespace recording_text_file_test
}  // namespace zeltest
