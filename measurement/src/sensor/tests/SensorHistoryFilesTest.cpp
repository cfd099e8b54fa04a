// The calibration and CIC history files, read back by Python.

#include "LogCapture.h"
#include "TempRoot.h"
#include "sensor/SensorHistoryFiles.h"
#include "testing/PythonOracle.h"
#include "testing/ScopedTz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sensor_history_files_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Builds a complete record in which just the serial number and the type vary. The tests below can
// then tell entries apart by the serial column, while the other columns keep known text.
CSensorCalibHistoryData::SData calEntry(uint32_t u32Serial, uint32_t u32Type)
{
    CSensorCalibHistoryData::SData e{};
    // The file shows this time as 14:07; the 9 seconds do not appear in its columns.
    e.Time = 1709647629000LL;  // 2024-03-05 14:07:09 UTC
    e.TimeZone = 0;
    e.Operator = 7;
    e.ModelNumber = 4101;
    e.ManufacturerId = 95;
    e.SerialNumber = u32Serial;
    e.Sensitivity = 0.0495f;
    e.Deviation = -0.09f;
    e.CalType = u32Type;
    e.VmdPresent = 1;
    e.CalibratorLevel = 94.0f;
    return e;
}

// Counterpart of calEntry for the CIC file. LogTime and RefTime differ on purpose, 14:07 against
// 00:00 of the same day, so that swapped time columns would show.
CSensorCicHistoryData::SData cicEntry(uint32_t u32Serial, uint32_t u32Action)
{
    CSensorCicHistoryData::SData e{};
    e.LogTime = 1709647629000LL;
    e.RefTime = 1709596800000LL;
    e.ModelNumber = 7425;
    e.ManufacturerId = 95;
    e.SerialNumber = u32Serial;
    e.Action = u32Action;
    e.Level = 0.12f;
    e.Deviation = -0.08f;
    e.RefLevel1 = 93.5f;
    e.RefLevel2 = 94.25f;
    e.Status = 1;
    return e;
}

// Gives each test its own root directory and a UTC time zone, so the expected dates, times and the
// "UTC +00:00" column do not depend on the machine.
class CHistoryFilesTest : public ::testing::Test
{
protected:
    std::string path(const char* pszFile) const { return (m_Root / pszFile).string(); }

    // The file's sections as Python sees them: the logs title, the header
    // rows, the entries (as lists of fields) and the checksum.
    std::string python(const char* pszFile, const std::string& strBody)
    {
        // Runs a common prologue and then strBody, which can use data, lines, logs and chk. A
        // missing title or checksum line raises in Python before the body starts. The [:-1] drops
        // the empty piece after the last line feed, which has no CR to check. strBody is appended
        // to top-level code, so its statements must start unindented.
        return runPython("data = open(r'" + path(pszFile) + "', 'rb').read().decode()\n"
                         "head = data[:data.index('#CheckSum')]\n"
                         "assert all(l.endswith('\\r') for l in head.split('\\n')[:-1]), 'a line without CR'\n"
                         "lines = data.split('\\r\\n')\n"
                         "logs = [i for i, l in enumerate(lines) if l.startswith('# ') and l.endswith('Logs')][0]\n"
                         "chk = lines.index('#CheckSum')\n" +
                         strBody);
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CScopedTz m_Tz{"UTC"};
};
}  // namespace

TEST_F(CHistoryFilesTest, TheFirstCalibrationEntryMakesTheFile)
{
    CCalHistoryLogFile file;
    ASSERT_TRUE(file.updateLog(calEntry(123456, CSensorCalibType::VERIFICATION)));
    // Calibration entries start three lines after the logs title and end two lines before the
    // checksum title; the CIC tests start at logs + 2 instead.
    const std::string strOut = python(CCalHistoryLogFile::m_pszPathname,
                                      "print(lines[0])\n"
                                      "print(lines[logs], logs)\n"
                                      "entries = lines[logs + 3:chk - 2]\n"
                                      "print(len(entries), [len(e.split('\\t')) for e in entries])\n"
                                      "print(entries[0].split('\\t'))\n"
                                      "print(repr(lines[chk + 1][:1]), len(lines[chk + 1].strip()) > 20)\n");
    // The sensitivity is stored in volts and shown in millivolts: 0.0495 becomes 49.50. Comparing
    // the padded strings checks the column widths as well as the values.
    EXPECT_EQ(strOut, "Zel Sensor Calibration Logging:\n"
                      "# CalibrationLogs 7\n"
                      "1 [10]\n"
                      "['2024-03-05', '14:07', 'UTC +00:00', '       07', '         K4101', '  123456', '       49.50', "
                      "'     -0.09', '      94.00', '  Verification']\n"
                      "'\\t' True\n");
}

TEST_F(CHistoryFilesTest, FieldsOfAdjustmentsUnknownSensorsAndCicReferences)
{
    CCalHistoryLogFile cal;
    CSensorCalibHistoryData::SData e = calEntry(5, CSensorCalibType::ADJUSTMENT);
    // With manufacturer 0 and no VMD, the model column reads "no VMD unknown" and the serial
    // column shows dashes instead of the 5 passed in.
    e.ManufacturerId = 0;
    e.VmdPresent = 0;
    e.CalibratorLevel = -0.0f;
    ASSERT_TRUE(cal.updateLog(e));
    CCicHistoryLogFile cic;
    ASSERT_TRUE(cic.updateLog(cicEntry(77, 1)));
    ASSERT_TRUE(cic.updateLog(cicEntry(78, 0)));

    EXPECT_EQ(python(CCalHistoryLogFile::m_pszPathname, "print(lines[logs + 3].split('\\t')[4:])\n"),
              "['no VMD unknown', '    ----', '       49.50', '      -.--', '           ', '    Adjustment']\n");
    // Serial 78 was added last and comes first. Action 1 gives a Reference row whose level and
    // deviation stay blank, although the record carries 0.12 and -0.08.
    EXPECT_EQ(python(CCicHistoryLogFile::m_pszPathname,
                     "for l in lines[logs + 2:chk - 2]:\n"
                     "    print(l.split('\\t'))\n"),
              "['2024-03-05', '14:07', 'UTC +00:00', '         K7425', '      78', '  Verification', '      0.12', "
              "'     -0.08', '     93.50', '     94.25', '2024-03-05', '    00:00', '         Passed']\n"
              "['2024-03-05', '14:07', 'UTC +00:00', '         K7425', '      77', '     Reference', '          ', "
              "'          ', '     93.50', '     94.25', '2024-03-05', '    00:00', '         Passed']\n");
}

TEST_F(CHistoryFilesTest, HundredEntriesNewestFirstAndBrokenLinesDropped)
{
    for (uint32_t u = 1; u <= 101; ++u)
    {
        // A new object in each round means that earlier entries have to come back from the file,
        // not from memory.
        CCalHistoryLogFile file;
        ASSERT_TRUE(file.updateLog(calEntry(u, CSensorCalibType::VERIFICATION)));
    }
    // After 101 updates the oldest entry, serial 1, has dropped out, which leaves 101 down to 2.
    EXPECT_EQ(python(CCalHistoryLogFile::m_pszPathname,
                     "e = lines[logs + 3:chk - 2]\n"
                     "print(len(e), e[0].split('\\t')[5].strip(), e[-1].split('\\t')[5].strip())\n"),
              "100 101 2\n");

    // A hand-edited line with a tab missing goes at the next rewrite.
    std::ifstream in(path(CCalHistoryLogFile::m_pszPathname), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string strText = text.str();
    // The column header ends in "Type", so the first "\r\n2024" after it begins the newest entry.
    // Searching again from uLine + 2 finds the second one, serial 100.
    const std::size_t uLine = strText.find("\r\n2024", strText.find("Type\r\n"));
    const std::size_t uTab = strText.find('\t', strText.find("\r\n2024", uLine + 2) + 2);
    strText.erase(uTab, 1);  // in the second entry
    // The temporary stream closes at the end of this statement, so the edited text is on disk
    // before updateLog reads it.
    std::ofstream(path(CCalHistoryLogFile::m_pszPathname), std::ios::binary | std::ios::trunc) << strText;
    CCalHistoryLogFile file;
    ASSERT_TRUE(file.updateLog(calEntry(102, CSensorCalibType::VERIFICATION)));
    // Serial 100 is gone and 102 is new, so the count is 100 again: 99 intact entries plus one.
    EXPECT_EQ(python(CCalHistoryLogFile::m_pszPathname,
                     "e = lines[logs + 3:chk - 2]\n"
                     "print(len(e), [x.split('\\t')[5].strip() for x in e[:3]])\n"),
              "100 ['102', '101', '99']\n");
}

TEST_F(CHistoryFilesTest, AHundredCicEntriesSurviveARewrite)
{
    // The alternating action mixes rows with blank columns and full rows. Both kinds must keep
    // their 13 fields each time the file is read and written again.
    for (uint32_t u = 1; u <= 105; ++u)
    {
        CCicHistoryLogFile file;
        ASSERT_TRUE(file.updateLog(cicEntry(u, u % 2)));
    }
    // Of 105 entries the last 100 stay, so the oldest is serial 6.
    EXPECT_EQ(python(CCicHistoryLogFile::m_pszPathname,
                     "e = lines[logs + 2:chk - 2]\n"
                     "print(len(e), set(len(x.split('\\t')) for x in e), e[-1].split('\\t')[4].strip())\n"),
              "100 {13} 6\n");
}
}  // namespace sensor_history_files_test
