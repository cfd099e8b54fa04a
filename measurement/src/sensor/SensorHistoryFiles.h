#pragma once
// The calibration and CIC history files in the device's own storage,
// "/root/SensorCalibrationHistory.txt" and "/root/SensorCicHistory.txt":
// newest entry first, at most 100, one tab-separated line each, closed by
// the checksum section of the measurement text files.
//
// Each entry rewrites the whole file. Sensor data thread only.

#include "Payloads/SensorEeprom.h"
#include "recording/RecordingFileBase.h"
#include "sensor/SensorHistoryLog.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace Qor_Engine
{
class CBaseHistoryLogFile : public CRecordingFileBase
{
public:
    static constexpr unsigned MAX_ENTRIES = 100;
    static constexpr const char* m_pszUndefined = "-.--";
    static constexpr const char* m_pszNoSerial = "----";
    static constexpr const char* m_pszNoVmd = "no VMD ";

    CBaseHistoryLogFile() : CRecordingFileBase(FILE_TYPE_LOG) {}
    ~CBaseHistoryLogFile() override { closeFile(); }

    // The history files answer the file-control interface with fixed values.
    std::string getIndividualFileName() const override { return ""; }
    ESubIndexSel getSubIndexSelector() override { return static_cast<ESubIndexSel>(0xFFFFFFFFu); }
    bool openFile(const CRecordingPathSetup::SData& setup, unsigned flags) override;

    bool writeHistoryLogFile(bool bCopyOld, std::istringstream& oldText);
    // Whether the old text has the logs title; the stream then stands at the
    // first old entry.
    bool prepareExistingHistoryLogFile(std::istringstream& oldText);
    // The whole old file; empty when there is none.
    std::string readLogFile() const;
    bool isValidLogEntryLine(const std::string& strLine) const;

    bool openFile();
    void closeFile() override;

protected:
    virtual const char* getMainFileTitle() const = 0;
    virtual const char* getLogsTitle() const = 0;
    virtual const char* getLogFilePathname() const = 0;
    virtual const char* getLogFilePath() const = 0;
    virtual unsigned getExpectedNumberOfColumns() const = 0;
    virtual unsigned getLogSectionHeaderRows() const = 0;
    virtual void writeLogColumnHeaderRows() = 0;
    virtual void writeNewLogEntry() = 0;

    // Rewrites the file with the stored entry first.
    bool rewrite();
    void writeLogHeader();
    using CRecordingFileBase::writeRecfileHwCfgSectionDeviceInfo;
    void writeRecfileHwCfgSectionDeviceInfo();
    void writeLogsSectionHeader();
    bool finalizeLogfile();

    // Field writers of one line.
    void appendColSeparator() { m_strLine += '\t'; }
    void appendEndOfLine() { m_strLine += "\r\n"; }
    void appendField(const char* pszText, unsigned uWidth);
    void appendBlanks(unsigned uCount) { m_strLine.append(uCount, ' '); }
    // "%.2f", or blanks for an undefined value.
    void appendValue(float f32Value, unsigned uWidth);
    // Local date, time and the entry's zone (its standard offset, plus an
    // hour when the place is on daylight saving time then).
    void appendDateTimeAndZone(int64_t i64TimeMs, uint32_t u32TimeZone, unsigned uTimeWidth);
    void flushLine();

    std::string m_strLine;
};

class CCalHistoryLogFile final : public CBaseHistoryLogFile
{
public:
    static constexpr const char* m_pszPathname = "/root/SensorCalibrationHistory.txt";

    bool updateLog(const CSensorCalibHistoryData::SData& entry);

protected:
    const char* getMainFileTitle() const override
    {
        return "Zel Sensor Calibration Logging:\r\n------------------------------\r\n\r\n";
    }
    const char* getLogsTitle() const override { return "# CalibrationLogs"; }
    const char* getLogFilePathname() const override { return m_pszPathname; }
    const char* getLogFilePath() const override { return "/root"; }
    unsigned getExpectedNumberOfColumns() const override { return 10; }
    unsigned getLogSectionHeaderRows() const override { return 2; }
    void writeLogColumnHeaderRows() override;
    void writeNewLogEntry() override;

private:
    CSensorCalibHistoryData::SData m_Entry{};
};

class CCicHistoryLogFile final : public CBaseHistoryLogFile
{
public:
    static constexpr const char* m_pszPathname = "/root/SensorCicHistory.txt";

    bool updateLog(const CSensorCicHistoryData::SData& entry);

protected:
    const char* getMainFileTitle() const override { return "Zel Sensor CIC Logging:\r\n----------------------\r\n\r\n"; }
    const char* getLogsTitle() const override { return "# CicLogs"; }
    const char* getLogFilePathname() const override { return m_pszPathname; }
    const char* getLogFilePath() const override { return "/root"; }
    unsigned getExpectedNumberOfColumns() const override { return 13; }
    unsigned getLogSectionHeaderRows() const override { return 1; }
    void writeLogColumnHeaderRows() override;
    void writeNewLogEntry() override;

private:
    CSensorCicHistoryData::SData m_Entry{};
};

// The history files as the sensor data thread uses them.
class CSensorHistoryFiles final : public CSensorHistoryLogItf
{
public:
    void logCalibration(const CSensorCalibHistoryData::SData& entry) override;
    void logCic(const CSensorCicHistoryData::SData& entry) override;
};
extern CSensorHistoryFiles SensorHistoryFiles;
}  // namespace Qor_Engine
