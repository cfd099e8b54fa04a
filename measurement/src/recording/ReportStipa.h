#pragma once
// The speech-intelligibility report ("…_Report.txt"): the hardware and set-up
// sections, the ambient noise that was added when the correction is on, then
// one row per measurement cycle and the average row. Each octave band 125 Hz
// .. 8 kHz has its level, both modulation ratios and its status. Recording
// thread only.

#include "Payloads/StipaRecords.h"
#include "recording/ReportNonSlmBase.h"

#include <string>

namespace Qor_Engine
{
class CReportStipa final : public CReportNonSlmBase
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel STIPA Report:\r\n----------------\r\n\r\n";
    static constexpr const char* m_pszSecTitleRow1Prefix =
        "\t            \t            \t            \t        \t        \t        \tBand [Hz]    ";
    static constexpr const char* m_pszSecTitleRow1Postfix =
        "\t   125.0\t        \t        \t        \t   250.0\t        \t        \t        \t   500.0\t        \t        "
        "\t        \t  1000.0\t        \t        \t        \t  2000.0\t        \t        \t        \t  4000.0\t        "
        "\t        \t        \t  8000.0\t        \t        \t        ";
    static constexpr const char* m_pszSecTitleRow2Prefix =
        "\tDate        \tTime        \tDuration    \t   STIPA\t    LAeq\t  Status\t             ";
    static constexpr const char* m_pszSecTitleRow2Postfix = "\t    LZeq\t     mr1\t     mr2\t  Status";
    static constexpr const char* m_pszSecTitleRow3Prefix = "\t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  ";
    static constexpr const char* m_pszFmtTitleRow3Unit = "\t%8s\t    [dB]\t        \t             ";
    static constexpr const char* m_pszSecTitleRow3Postfix = "\t    [dB]\t    [x1]\t    [x1]\t        ";
    static constexpr const char* m_pszFmtSecDataTimeData = "%s\t%s  \t%s    \t%s    ";
    static constexpr const char* m_pszFmtStipaValue = "\t%8.2f";
    static constexpr const char* m_pszFmtLongStipaValue = "\t%8.3f";
    static constexpr const char* m_pszFmStipatLevelValue = "\t%8.1f";
    static constexpr const char* m_pszFmtStipaText = "\t%8s";
    static constexpr const char* m_pszUndefinedStipaValue = "\t     -.-";
    static constexpr const char* m_pszEmptyBandColumn = "\t             ";
    static constexpr const char* m_pszFmtAmbientValue = "\t%-7.1f";
    static constexpr const char* m_pszAmbientNoiseBandsText =
        "\t125.0  \t250.0  \t500.0  \t1000.0 \t2000.0 \t4000.0 \t8000.0 ";
    static constexpr const char* m_pszAmbientNoiseTimeNotSet = "---- -- -- --:--:--";
    // Every row shows the same measurement length.
    static constexpr uint32_t CYCLE_DURATION_MS = 15000;

    // The set-up of the report being written, valid from its set-up to its
    // end; shared by every writer of this class.
    static CStipaReportSetup::SData m_StipaSetupData;
    static bool m_bStipaSetupValid;

    // The base's open with the set-up's path; the stored copy is refused
    // while it is not valid.
    using CRecordingFileBase::openFile;
    bool openFile(const CStipaReportSetup::SData& setup, unsigned flags);
    // 1 on success; 0 with no file open, on a failed write or an exception
    // (logged).
    int writeRecfileHeader(const CStipaReportSetup::SData& setup);
    // A cycle (1..n), the single measurement (0x7FFFFFFF) or the average (0).
    int writeDatarow(const CStipaReportCycle::SData& cycle);
    using CRecordingFileBase::finalizeRecfile;
    // The checksum section, with the stored set-up's serial number.
    int finalizeRecfile() { return finalizeRecfile(m_StipaSetupData.HwSetup); }

private:
    int writeRecfileMeSetupSection(const CStipaReportSetup::SData& setup);
    int writeRecfileAmbientNoiseSection(const CStipaReportSetup::SData& setup);
    int writeRecfileResultSectionHeader(const CStipaReportSetup::SData& setup);
    std::string cycleData(const CStipaReportCycle::SData& cycle) const;
    // A row through the file; 0 when no file is open or the write failed.
    int writeRow(const std::string& strRow);
};
}  // namespace Qor_Engine
