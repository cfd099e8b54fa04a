#pragma once
// The reverberation-time report ("…_Report.txt"): the hardware, set-up and
// time sections, then one row per decay (or per position of a measurement
// series) and the average row. Each band has a column per enabled measure
// (T30, T20, T15, EDT, in this order) and a status column with one letter
// per enabled measure. Recording thread only.

#include "Payloads/Rt60Records.h"
#include "recording/ReportNonSlmBase.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CReportRT60 final : public CReportNonSlmBase
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel RT Report:\r\n-------------\r\n\r\n";
    static constexpr const char* m_pszFieldSignalEmpty = "\t       ";
    static constexpr const char* m_pszFmtFieldFreqValue = "%u";
    static constexpr const char* m_pszFmtFieldSignalValue = "%.2f";
    static constexpr const char* m_pszFieldStatusName = "\tStatus  ";
    static constexpr const char* m_pszFieldStatusEmpty = "\t        ";
    static constexpr const char* m_pszFieldSignalUnit = "\t[s]    ";
    static constexpr const char* m_pszSecTitleCycleRow1Prefix = "\tStart Time  \tBand [Hz]    ";
    static constexpr const char* m_pszSecTitleCycleRow2Prefix = "\tOffset      \t             ";
    static constexpr const char* m_pszSecTitleCycleRow3Prefix = "\t[hh:mm:ss]  \t             ";
    static constexpr const char* m_pszSecTitleSeriesRow1Prefix =
        "\t            \t            \t            \tBand [Hz]    ";
    static constexpr const char* m_pszSecTitleSeriesRow2Prefix =
        "\tDate        \tTime        \tDuration    \t             ";
    static constexpr const char* m_pszSecTitleSeriesRow3Prefix =
        "\t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  \t             ";
    static constexpr const char* m_pszFmtSecDataTimeCycle = "%s\t%s    \t             ";
    static constexpr const char* m_pszFmtSecDataTimeSeries = "%s\t%s  \t%s    \t%s    \t             ";
    static constexpr const char* m_pszFmtAvgSecDataTimeCycle = "%s\t            \t             ";
    static constexpr const char* m_pszFmtAvgSecDataTimeSeries =
        "%s\t            \t            \t            \t             ";
    static constexpr const char* m_pszUsed = "\tUsed";
    static constexpr const char* m_pszUsedVal1 = "\t   1";
    static constexpr const char* m_pszUsedVal0 = "\t   0";
    static constexpr const char* m_pszUsedVal = "\t    ";
    static constexpr const char* m_pszEmpty = "";
    static constexpr unsigned COMMENT_LENGTH = 20;

    // The set-up of the report being written, valid from its set-up to its
    // end; shared by every writer of this class.
    static CRt60ReportSetup::SData m_RT60SetupData;
    static bool m_bRT60SetupValid;

    // The base's open with the set-up's path; the stored copy is refused
    // while it is not valid.
    using CRecordingFileBase::openFile;
    bool openFile(const CRt60ReportSetup::SData& setup, unsigned flags);
    // Bit 0 of series: a measurement series. 0 on failure.
    int writeRecfileHeader(const CRt60ReportSetup::SData& setup, unsigned series);
    int writeCycleDatarow(const CRt60ReportCycle::SData& cycle);
    int writeCycleDatarow(const CRt60MeasSeriesPosition::SData& position);
    int writeAverageDatarow(const CRt60ReportCycle::SData& cycle);
    int writeAverageDatarow(const CRt60MeasSeriesPosition::SData& position);
    using CRecordingFileBase::finalizeRecfile;
    // The checksum section, with the stored set-up's serial number.
    int finalizeRecfile() { return finalizeRecfile(m_RT60SetupData.HwSetup); }

    // The display indexes of the reported bands: 3..10 octaves (63 Hz to
    // 8 kHz), 9..32 third octaves (50 Hz to 10 kHz); false for any other
    // resolution.
    static bool getRTFrequencyIndices(uint32_t u32Resolution, unsigned& u32First, unsigned& u32Last);

private:
    int writeRecfileMeSetupSection(const CRt60ReportSetup::SData& setup);
    using CRecordingFileBase::writeRecfileTimeSection;
    int writeRecfileTimeSection(const CRt60ReportSetup::SData& setup, unsigned series);
    int writeRecfileResultSectionHeader(const CRt60ReportSetup::SData& setup, unsigned series);
    // The columns of every band of a row, after the stored set-up.
    std::string bandData(const CRt60ReportData::SData& data) const;
    // A row through the file; 0 when no file is open or the write failed.
    int writeRow(const std::string& strRow);

    char m_szComment[COMMENT_LENGTH + 1] = {};
    char m_acField[64] = {};
};
}  // namespace Qor_Engine
