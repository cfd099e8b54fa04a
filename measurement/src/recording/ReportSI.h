#pragma once
// The sound-insulation report ("…_Report.txt" of a partition): the hardware,
// set-up and time sections, one row per position and per average of every
// measured quantity, the reverberation decays of the T2 positions read back
// from their result files, and the final rows with the single-number ratings
// and the spectrum adaptation terms of the calculation server. Recording
// thread only.

#include "Payloads/SiRecords.h"
#include "recording/ReportNonSlmBase.h"

#include <array>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CStdMsg;

class CReportSI final : public CReportNonSlmBase
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel Sound Insulation Report:\r\n---------------------------\r\n\r\n";
    static constexpr const char* m_pszFieldSignalEmpty = "\t        ";
    static constexpr const char* m_pszFmtFieldFreqValue = "%u";
    static constexpr const char* m_pszLongFieldEmpty = "\t                       ";
    static constexpr const char* m_pszRatingWAndEmptyColumns =
        "\tUsed \tRating w \t        \t        \t        \t        ";
    static constexpr const char* m_pszRatingAAndEmptyColumns =
        "\tUsed \tRating A \t        \t        \t        \t        ";
    static constexpr const char* m_pszFmtSpectrAdaptTerm = "\t%s              ";
    static constexpr const char* m_pszUsedIsTrue = "\t1    ";
    static constexpr const char* m_pszUsedIsFalse = "\t0    ";
    static constexpr const char* m_pszUsedIsEmpty = "\t     ";
    static constexpr const char* m_psz4EmptyColumns = "\t        \t        \t        \t        ";
    static constexpr std::array<const char*, 3> m_pszFmtStrTable = {"%.0f", "%.1f", "%.2f"};
    static constexpr std::array<const char*, 3> m_pszUndefStrTable = {"---", "-.-", "-.--"};

    // The reported bands: the third octaves 50 Hz to 5 kHz.
    static constexpr unsigned FIRST_BAND = 9;
    static constexpr unsigned LAST_BAND = 29;
    // Widths of a value column after its tab.
    static constexpr std::size_t BAND_WIDTH = 8;
    static constexpr std::size_t RATING_WIDTH = 9;
    static constexpr std::size_t TERM_WIDTH = 14;
    static constexpr unsigned TERMS_N = 8;

    // The set-up of the report being written, valid from its set-up to its
    // end; shared by every writer of this class.
    static CSiReportingSetup::SData m_siSetupData;
    static bool m_bSiSetupValid;

    // The base's open with the set-up's path; the stored copy is refused
    // while it is not valid.
    using CRecordingFileBase::openFile;
    using CRecordingFileBase::writeRecfileTimeSection;
    bool openFile(const CSiReportingSetup::SData& setup, unsigned flags);
    // Title, hardware (local time), set-up, time and the result header; 0
    // when no file is open or a write failed.
    int writeRecfileHeader(const CSiReportingSetup::SData& setup, unsigned flags);
    int writeResultDataRow(const CSiReportResultLine::SData& line);
    int writeFinalResultData(const CSiFinalResult::SData& result);
    using CRecordingFileBase::finalizeRecfile;
    // The checksum section, with the stored set-up's serial number.
    int finalizeRecfile() { return finalizeRecfile(m_siSetupData.HwSetup); }

    // The spectrum adaptation terms whose columns the report shows: those
    // of the calculation server's ratings, kept by the post-processing.
    static unsigned termsInUse(std::array<CSiSpectrumAdaptionTerms::Enum, TERMS_N>& terms);

private:
    int writeRecfileMeSetupSection(const CSiReportingSetup::SData& setup);
    int writeRecfileTimeSection(const CSiReportingSetup::SData& setup);
    int writeRecfileResultSectionHeader(const CSiReportingSetup::SData& setup);
    // A value field of the given width: the text after the tab, cut.
    static std::string valueField(const std::string& strText, std::size_t width);
    // A float in the precision's form, undefined ones as dashes, with the
    // stored set-up's decimal separator.
    static std::string valueText(float f32Value, unsigned precision);
    // "\t[unit]" padded and cut to the band columns' width.
    static std::string unitColumn(const char* pszUnit);
    static std::string bandColumns(const CSpectrumData::SData& spectrum, unsigned precision);
    // A row through the file; 0 when no file is open or the write failed.
    int writeRow(const std::string& strRow);

    char m_acField[64] = {};
};

// The reverberation decays of one T2 position, read from the position's
// result file and written into the running sound-insulation report, one row
// per decay.
class CReportSiT2Cycles
{
public:
    explicit CReportSiT2Cycles(CReportSI& report) : m_Report(report) {}
    // SI_STORE_T2_CYCLES_TO_REPORT: the number of rows written; none when the
    // message has no payload or the file cannot be read.
    unsigned onCycleTrigger(const CStdMsg& msg);

    // "<position folder>/<measurement folder>_#NN.zel"; empty when the path
    // cannot be built.
    static std::string resultFilePath(const CSiT2CyclesOfPosReportTrigger::SData& trigger);

private:
    CReportSI& m_Report;
};
}  // namespace Qor_Engine
