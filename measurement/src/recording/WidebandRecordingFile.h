#pragma once
// The broadband log: the first file of every text-format level-meter log,
// one row per log interval and, at its end, the values over the whole log
// period. Recording thread only.

#include "recording/WidebandFileBase.h"

namespace Qor_Engine
{
class CWidebandRecordingFile final : public CWidebandFileBase
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel Broadband Logging:\r\n---------------------\r\n\r\n";

    CWidebandRecordingFile() : CWidebandFileBase(FILE_TYPE_LOG) {}

    ESubIndexSel getSubIndexSelector() override { return SUBIDX_SLM_LOG; }
    std::string getIndividualFileName() const override { return "Log"; }

    using CWidebandFileBase::writeRecfileMainTitle;
    int writeRecfileMainTitle(const CRecordingSlmSetup::SData& setup) override;
    void recordingHeaderReset() override { clearColumns(); }
    // The values over the whole period become undefined until they arrive.
    void invalidateSlmFinalData() override;
    int writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup) override;
    // The whole-period title and its row, or the repeated-timer line.
    int writeReportDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& data);
    using CWidebandFileBase::finalizeRecfile;
    int finalizeRecfile(const CRecordingSlmSetup::SData& setup) override;

    // SLM_RECORDING_WB_DATA_FINAL: the values over the whole period.
    void setFinalData(const CRecordingSlmWbData::SData& data) { m_SlmDataFinalData = data; }
    const CRecordingSlmWbData::SData& finalData() const { return m_SlmDataFinalData; }

private:
    CRecordingSlmWbData::SData m_SlmDataFinalData{};
};
}  // namespace Qor_Engine
