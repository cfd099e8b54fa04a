/*
 * Turns one calibration or CIC entry into a tab-separated text line and puts it at the top of its
 * history file. The base class runs the rewrite: it reads the old text into memory, truncates the
 * file, writes the headers and the new line, copies the old lines that still fit the column count,
 * and closes with the checksum section. The two derived classes supply title, path, column count,
 * header rows and the new line. Fields collect in one string member, which goes to the file as a
 * whole line. The old text must be read before the file is opened, and finalizing must come before
 * closing.
 */
#include "sensor/SensorHistoryFiles.h"

#include "DataTypeBase.h"
#include "Identity/IdentityHandlers.h"
#include "RuntimeEnv.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/TimeZones.h"
#include "ZelLog.h"
#include "sensor/VmdData.h"
#include "time/SystemTime.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace Qor_Engine
{
CSensorHistoryFiles SensorHistoryFiles;

namespace
{

// Right-aligned in the width; a longer text is cut.
std::string aligned(const std::string& strText, unsigned uWidth)
{
    if (strText.size() >= uWidth)
        return strText.substr(0, uWidth);
    return std::string(uWidth - strText.size(), ' ') + strText;
}

std::string fmt(const char* pszFormat, double f64)
{
    // The largest float has 39 digits before the point, so "%.2f" needs at most 43 characters with
    // its sign.
    char sz[64];
    std::snprintf(sz, sizeof(sz), pszFormat, f64);
    return sz;
}

template <class TValueSet>
const char* reportText(uint32_t u32Member)
{
    // A member outside the value set gives an empty text, which the field writer pads to blanks,
    // so the column stays in place.
    return u32Member < TValueSet::ENUM_N ? TValueSet::m_pi8ReportTextTable[u32Member] : "";
}
}  // namespace

// ---------------------------------------------------------------- the rewrite

bool CBaseHistoryLogFile::openFile(const CRecordingPathSetup::SData& setup, unsigned flags)
{
    (void)setup;
    (void)flags;
    // The form with a recording setup always refuses; a history file is opened only by the
    // overload without arguments.
    return false;
}

std::string CBaseHistoryLogFile::readLogFile() const
{
    // The whole file: the newest 99 lines must come through whatever their
    // length, so a cut at a fixed size would lose entries.
    std::ifstream in(RuntimeEnv::path(getLogFilePathname()), std::ios::binary);
    std::ostringstream out;
    // With no file to read, nothing is inserted and the result is empty. The title is then not
    // found and the new file starts with one entry.
    out << in.rdbuf();
    return out.str();
}

bool CBaseHistoryLogFile::prepareExistingHistoryLogFile(std::istringstream& oldText)
{
    std::string strLine;
    while (std::getline(oldText, strLine))
    {
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        if (strLine != getLogsTitle())
            continue;
        // The column header rows hold as many tabs as an entry and would pass isValidLogEntryLine,
        // so they are skipped here by number. A text that ends early still counts as found; the
        // copy loop then has nothing to read.
        for (unsigned u = 0; u < getLogSectionHeaderRows() && std::getline(oldText, strLine); ++u)
        {
        }
        return true;
    }
    return false;
}

bool CBaseHistoryLogFile::isValidLogEntryLine(const std::string& strLine) const
{
    // Ten calibration columns mean exactly 9 tabs, thirteen CIC columns 12. Blank lines and lines
    // of another layout fail this test.
    return static_cast<unsigned>(std::count(strLine.begin(), strLine.end(), '\t')) == getExpectedNumberOfColumns() - 1;
}

bool CBaseHistoryLogFile::openFile()
{
    // Closes a file left open by an earlier call, so its descriptor is not lost when m_Fd is
    // overwritten.
    closeFile();
    const std::string strPath = RuntimeEnv::pathForCreate(getLogFilePathname());
    // O_TRUNC discards the old entries at this point. O_NOFOLLOW makes the open fail if the last
    // part of the path is a symbolic link.
    m_Fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_Fd < 0)
    {
        ZEL_LOG(ERROR, "Failed to open history log file for write operations: %d!", errno);
        return false;
    }
    m_strPathname = strPath;
    // The hash begins anew with the empty file, before the header's first byte is written.
    m_Sha.restart();
    return true;
}

void CBaseHistoryLogFile::closeFile()
{
    // A second call does nothing, so the destructor may run after writeHistoryLogFile has already
    // closed the file.
    if (m_Fd < 0)
        return;
    ::fsync(m_Fd);
    ::close(m_Fd);
    m_Fd = -1;
    // fsync on the file does not by itself guarantee that its directory entry is stored. Syncing
    // the file system through the directory covers a newly created file as well.
    const int iDir = ::open(RuntimeEnv::path(getLogFilePath()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (iDir >= 0)
    {
        ::syncfs(iDir);
        ::close(iDir);
    }
}

void CBaseHistoryLogFile::writeRecfileHwCfgSectionDeviceInfo()
{
    char szSerial[32] = {};
    CSerialNoStringHandler::getString(szSerial, sizeof(szSerial));
    char szFirmware[128] = {};
    CFirmwareVersionHandler::getString(szFirmware, sizeof(szFirmware));
    char szLine[512];
    std::snprintf(szLine, sizeof(szLine), "%sZel, SNo. %s, FW%s, %s\r\n", m_pszHwCfgDeviceInfo, szSerial, szFirmware,
                  deviceName());
    writeBufferToFile(szLine);
}

void CBaseHistoryLogFile::writeLogsSectionHeader()
{
    writeBufferToFile(m_pszCRLF);
    // prepareExistingHistoryLogFile looks for exactly this line. With a changed title, the entries
    // under the old one are no longer found and are dropped at the next rewrite.
    writeBufferToFile(getLogsTitle());
    writeBufferToFile(m_pszCRLF);
    writeLogColumnHeaderRows();
}

void CBaseHistoryLogFile::writeLogHeader()
{
    writeRecfileMainTitle(getMainFileTitle());
    writeBufferToFile(m_pszHwCfgTitle);
    writeRecfileHwCfgSectionDeviceInfo();
    writeLogsSectionHeader();
}

bool CBaseHistoryLogFile::finalizeLogfile()
{
    char szSerial[32] = {};
    CSerialNoStringHandler::getString(szSerial, sizeof(szSerial));
    zelserial_t serial = {};
    // The copy stops one byte short of the array, so the zeroed last byte always ends the string.
    std::memcpy(serial, szSerial, std::min(std::strlen(szSerial), sizeof(serial) - 1));  // at most 15 characters
    return finalizeRecfile(serial) == 1;
}

bool CBaseHistoryLogFile::writeHistoryLogFile(bool bCopyOld, std::istringstream& oldText)
{
    if (!openFile())
        return false;
    try
    {
        writeLogHeader();
        writeNewLogEntry();
        if (bCopyOld)
        {
            std::string strLine;
            unsigned uCopied = 0;
            // The new entry is already written, so 99 old ones fill the file. From a file with 100
            // entries the last line, the oldest, is left behind.
            while (uCopied < MAX_ENTRIES - 1 && std::getline(oldText, strLine))
            {
                if (!strLine.empty() && strLine.back() == '\r')
                    strLine.pop_back();
                // The old checksum section ends the entries; finalizeLogfile writes a new one for
                // the new contents.
                if (strLine == "#CheckSum")
                    break;
                // A rejected line is not counted and takes no place from a valid one further down.
                if (!isValidLogEntryLine(strLine))
                    continue;
                writeBufferToFile(strLine + m_pszCRLF);
                ++uCopied;
            }
        }
        // Finalizing still writes to the open descriptor, so it comes before closeFile.
        const bool bFinalized = finalizeLogfile();
        closeFile();
        return bFinalized;
    }
    catch (const CWrittenBytesException& ex)
    {
        ZEL_LOG(ERROR, "history log %s: %s", getLogFilePathname(), ex.what());
        closeFile();
        return false;
    }
}

bool CBaseHistoryLogFile::rewrite()
{
    // Holds the complete old text in memory before writeHistoryLogFile truncates the file it came
    // from.
    std::istringstream oldText(readLogFile());
    const bool bCopyOld = prepareExistingHistoryLogFile(oldText);
    return writeHistoryLogFile(bCopyOld, oldText);
}

// ---------------------------------------------------------------- fields

void CBaseHistoryLogFile::appendField(const char* pszText, unsigned uWidth)
{
    m_strLine += aligned(pszText, uWidth);
}

void CBaseHistoryLogFile::appendValue(float f32Value, unsigned uWidth)
{
    // An undefined value becomes blanks of the same width, so the tab count stays right. A value
    // of 0.1234 in width 10 gives six blanks and "0.12".
    if (isFloatUndefBits(f32Value))
        appendBlanks(uWidth);
    else
        appendField(fmt("%.2f", static_cast<double>(f32Value)).c_str(), uWidth);
}

void CBaseHistoryLogFile::appendDateTimeAndZone(int64_t i64TimeMs, uint32_t u32TimeZone, unsigned uTimeWidth)
{
    ZEL_ASSERT(uTimeWidth >= 5, "time_column_width >= 5");
    // Rounds down before 1970 too: -1 ms gives (-1 - 999) / 1000 = -1 second, where plain division
    // would give 0.
    const time_t t = static_cast<time_t>(i64TimeMs >= 0 ? i64TimeMs / 1000 : (i64TimeMs - 999) / 1000);
    tm local{};
    localtime_r(&t, &local);
    char szDate[16];
    std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", static_cast<unsigned>(local.tm_year + 1900),
                  static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
    char szTime[16];
    std::snprintf(szTime, sizeof(szTime), "%02u:%02u", static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min));
    // The offset comes from the entry's zone, but date, time and the daylight saving flag come
    // from the process's local zone. An offset of 3600 s becomes 7200 s in summer; an unknown zone
    // counts as 0.
    long lOffset = u32TimeZone < CTimeZone::ENUM_N ? CTimeZone::m_i32OffsetTable[u32TimeZone] : 0;
    if (local.tm_isdst > 0)
        lOffset += 3600;
    appendField(szDate, 10);
    appendColSeparator();
    appendField(szTime, uTimeWidth);
    appendColSeparator();
    appendField(CSystemTime::utcOffsetStr(lOffset).c_str(), 10);
}

void CBaseHistoryLogFile::flushLine()
{
    appendEndOfLine();
    writeBufferToFile(m_strLine);
    // The next line is built in the same string, so it must start empty.
    m_strLine.clear();
}

// ---------------------------------------------------------------- calibration

bool CCalHistoryLogFile::updateLog(const CSensorCalibHistoryData::SData& entry)
{
    // writeNewLogEntry takes no argument, so the entry is stored before rewrite reaches it.
    m_Entry = entry;
    return rewrite();
}

void CCalHistoryLogFile::writeLogColumnHeaderRows()
{
    // The number of rows here must equal getLogSectionHeaderRows, or the next rewrite takes a
    // header row for an entry or skips a real one. Each title is as wide as the field below it.
    writeBufferToFile("Date      \t Time\t Time Zone\t Operator\t         Model\t  Serial\t Sensitivity\t Deviation\t "
                      "Calibrator\t          Type\r\n");
    writeBufferToFile("          \t     \t          \t         \t              \t        \t     [mV/Pa]\t      [dB]\t   "
                      "    [dB]\t              \r\n");
}

void CCalHistoryLogFile::writeNewLogEntry()
{
    const CSensorCalibHistoryData::SData& e = m_Entry;
    appendDateTimeAndZone(e.Time, e.TimeZone, 5);
    appendColSeparator();
    char szOperator[16];
    // Seven blanks and two digits fill the 9 characters of the column; operator 123 appears as
    // "23".
    std::snprintf(szOperator, sizeof(szOperator), "       %02u", e.Operator % 100);
    appendField(szOperator, 9);
    appendColSeparator();
    char szModel[16] = {};
    CVmdData::getModelStr(e.ManufacturerId, e.ModelNumber, szModel, sizeof(szModel));
    // The missing sensor stands before the model, at the cost of its end.
    appendField(e.VmdPresent == 0 ? (std::string(m_pszNoVmd) + szModel).substr(0, 14).c_str() : szModel, 14);
    appendColSeparator();
    appendField(e.ManufacturerId == 0 ? m_pszNoSerial : std::to_string(e.SerialNumber).c_str(), 8);
    appendColSeparator();
    // The undefined mark is a bit pattern, so it is tested before scaling and passed on unscaled.
    // A stored 0.05 is shown as 50.00 mV/Pa.
    appendValue(isFloatUndefBits(e.Sensitivity) ? e.Sensitivity : e.Sensitivity * 1000.0f, 12);
    appendColSeparator();
    // An adjustment shows "-.--" whatever the entry's deviation holds, which sets it apart from
    // the blanks of an undefined value.
    if (e.CalType == CSensorCalibType::ADJUSTMENT)
        appendField(m_pszUndefined, 10);
    else
        appendValue(e.Deviation, 10);
    appendColSeparator();
    appendValue(e.CalibratorLevel, 11);
    appendColSeparator();
    appendField(reportText<CSensorCalibType>(e.CalType), 14);
    flushLine();
}

// ---------------------------------------------------------------- CIC

bool CCicHistoryLogFile::updateLog(const CSensorCicHistoryData::SData& entry)
{
    m_Entry = entry;
    return rewrite();
}

void CCicHistoryLogFile::writeLogColumnHeaderRows()
{
    writeBufferToFile("Date      \t Time\t Time Zone\t         Model\t  Serial\t        Action\t    Dev_f1\t    Dev_f2\t "
                      "   Ref_f1\t    Ref_f2\t   RefDate\t  RefTime\t         Status\r\n");
}

void CCicHistoryLogFile::writeNewLogEntry()
{
    const CSensorCicHistoryData::SData& e = m_Entry;
    appendDateTimeAndZone(e.LogTime, e.TimeZone, 5);
    appendColSeparator();
    char szModel[16] = {};
    CVmdData::getModelStr(e.ManufacturerId, e.ModelNumber, szModel, sizeof(szModel));
    appendField(szModel, 14);
    appendColSeparator();
    appendField(e.ManufacturerId == 0 ? m_pszNoSerial : std::to_string(e.SerialNumber).c_str(), 8);
    appendColSeparator();
    appendField(reportText<CSensorCicAction>(e.Action), 14);
    appendColSeparator();
    // Only action 0 fills the two deviation columns. Other actions write blanks but keep both
    // separators, so the line still has its 12 tabs and survives the next rewrite.
    const bool bVerification = e.Action == 0;
    // A reference has no deviations to show.
    if (bVerification)
        appendValue(e.Level, 10);
    else
        appendBlanks(10);
    appendColSeparator();
    if (bVerification)
        appendValue(e.Deviation, 10);
    else
        appendBlanks(10);
    appendColSeparator();
    appendValue(e.RefLevel1, 10);
    appendColSeparator();
    appendValue(e.RefLevel2, 10);
    appendColSeparator();
    // Rounded down as in appendDateTimeAndZone; the reference time is shown in local time without
    // an offset column of its own.
    const time_t t = static_cast<time_t>(e.RefTime >= 0 ? e.RefTime / 1000 : (e.RefTime - 999) / 1000);
    tm local{};
    localtime_r(&t, &local);
    char szDate[16];
    std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", static_cast<unsigned>(local.tm_year + 1900),
                  static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
    appendField(szDate, 10);
    appendColSeparator();
    char szTime[16];
    std::snprintf(szTime, sizeof(szTime), "    %02u:%02u", static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min));
    appendField(szTime, 9);
    appendColSeparator();
    // A status outside the value set leaves 15 blanks.
    appendField(reportText<CCicResultStatus>(e.Status), 15);
    flushLine();
}

// ---------------------------------------------------------------- the thread's use

void CSensorHistoryFiles::logCalibration(const CSensorCalibHistoryData::SData& entry)
{
    // Each entry gets a file object of its own, so no line or descriptor carries over to the next.
    // The result of updateLog is not passed on; the interface returns nothing.
    CCalHistoryLogFile file;
    file.updateLog(entry);
}

void CSensorHistoryFiles::logCic(const CSensorCicHistoryData::SData& entry)
{
    CCicHistoryLogFile file;
    file.updateLog(entry);
}
}  // namespace Qor_Engine
