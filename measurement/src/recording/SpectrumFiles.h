#pragma once
// The spectrum text files of a level-meter measurement: the spectrum log
// (one row per log interval with up to four spectra), the spectrum and
// broadband reports (one row per report period), the band counts and
// mid-band frequencies of the resolutions, and the order in which a report
// walks its spectra. Recording thread only.

#include "Payloads/SlmResults.h"
#include "ValueSets/SpectrumSelections.h"
#include "recording/RecordingFileBaseSlm.h"
#include "recording/WidebandFileBase.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CSpectrumRefData
{
public:
    // 12, 36, 66 or 132 bands; 0 for no resolution.
    static unsigned getFreqArrayCount(uint32_t u32Resolution);
    // The nominal mid-band frequency of a band; -0.0 beyond the count.
    static float getFreqValue(uint32_t u32Resolution, unsigned band);
};

// The spectra of a report in file order: eq, min, max, inst, Capt, E, the
// seven percentiles, as far as the mode selects them.
class SpectrumSignalLoopCtrl
{
public:
    explicit SpectrumSignalLoopCtrl(uint32_t u32Mode) : m_u32Mode(u32Mode) {}
    bool nextSignal(CSlmSpectrumSignalSelect::Enum& eSignal);

private:
    static constexpr unsigned BEFORE_FIRST = CSlmSpectrumSignalSelect::ENUM_N;
    uint32_t m_u32Mode;
    unsigned m_u32Index = BEFORE_FIRST;
};

class CSpectrumRecordingFile final : public CRecordingFileBaseSlm
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel Spectrum Logging:\r\n--------------------\r\n\r\n";
    // Four blocks of the finest resolution.
    static constexpr unsigned COLUMNS_N = 4 * 132;
    static constexpr unsigned ROW_BUFFER_SIZE = 6144;

    CSpectrumRecordingFile() : CRecordingFileBaseSlm(FILE_TYPE_LOG) {}

    ESubIndexSel getSubIndexSelector() override { return SUBIDX_SLM_LOG; }
    std::string getIndividualFileName() const override { return "Spectrum_Log"; }
    void recordingHeaderReset() override;
    void invalidateSlmFinalData() override;
    using CRecordingFileBaseSlm::writeRecfileMainTitle;
    int writeRecfileMainTitle(const CRecordingSlmSetup::SData&) override;
    int writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup) override;
    int writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup) override;
    bool writeDatarow(const CRecordingSlmSpectrumData::SData& row, bool bFinal);
    int writeReportDatarow(const CRecordingSlmSpectrumData::SData& row);
    using CRecordingFileBaseSlm::finalizeRecfile;
    int finalizeRecfile(const CRecordingSlmSetup::SData& setup) override;

    void setFinalData(const CRecordingSlmSpectrumData::SData& row) { m_FinalData = row; }
    int32_t columnWidth(unsigned column) const { return column < COLUMNS_N ? m_aColumnWidth[column] : 0; }

private:
    CRecordingSlmSpectrumData::SData m_FinalData{};
    int32_t m_aColumnWidth[COLUMNS_N] = {};
    int m_iTitleResult = 0;
};

class CSpectrumReportFile final : public CRecordingFileBaseSlm
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel Spectrum Report:\r\n-------------------\r\n\r\n";
    static constexpr const char* m_pszSignalTitleRow1RepPrefix = "\t            \t            \t            \t          ";
    static constexpr const char* m_pszSignalTitleRow2RepPrefix = "\tDate        \tTime        \tDuration    \tBand [Hz] ";
    static constexpr const char* m_pszUsed = "\t    ";
    static constexpr unsigned COLUMNS_N = 2048;
    static constexpr unsigned ROW_BUFFER_SIZE = 24587;

    CSpectrumReportFile() : CRecordingFileBaseSlm(FILE_TYPE_REPORT) {}

    std::string getIndividualFileName() const override { return "Spectrum_Report"; }
    void recordingHeaderReset() override;
    void invalidateSlmFinalData() override {}
    using CRecordingFileBaseSlm::writeRecfileMainTitle;
    int writeRecfileMainTitle(const CRecordingSlmSetup::SData&) override;
    int writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup) override;
    int writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup) override;
    // No time section in reports.
    int writeRecfileTimeSection(const CRecordingGeneralSetup::SData&, unsigned) override { return 1; }
    bool writeDatarow(const CSlmResult::SData& result);

    // The name of a report spectrum, "LAFeq", "LAS90.0%"; empty for inst.
    static std::string signalName(CSlmSpectrumSignalSelect::Enum eSignal, const CRecordingSlmSetup::SData& setup);

private:
    int32_t m_aColumnWidth[COLUMNS_N] = {};
};

class CWidebandReportFile final : public CWidebandFileBase
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel Broadband Report:\r\n--------------------\r\n\r\n";

    CWidebandReportFile() : CWidebandFileBase(FILE_TYPE_REPORT) {}
    std::string getIndividualFileName() const override { return "Report"; }
    void recordingHeaderReset() override { clearColumns(); }
    void invalidateSlmFinalData() override {}
    using CWidebandFileBase::writeRecfileMainTitle;
    int writeRecfileMainTitle(const CRecordingSlmSetup::SData&) override;
    int writeRecfileTimeSection(const CRecordingGeneralSetup::SData&, unsigned) override { return 1; }
    int writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup) override;
};
}  // namespace Qor_Engine
