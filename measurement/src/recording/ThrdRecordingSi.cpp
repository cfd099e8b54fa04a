// The recording thread's sound-insulation report: the set-up opens
// "…_Report.txt" and writes its header, each result line and each T2
// position's decays add rows, the final result ends it with the ".zelsi"
// result file and the close answer; the core's abort closes it without one.

#include "recording/ThrdRecording.h"

#include "recording/RecordingPath.h"
#include "recording/ResultFileTriggers.h"

namespace Qor_Engine
{
unsigned CThrdRecording::onSiReportSetup(const CStdMsg& msg)
{
    const auto* pSetup = reportPayload<CSiReportingSetup::SData>(msg, "SI_REPORTING_SETUP");
    if (pSetup == nullptr || !isReportIdle(m_SiRun, "SI_REPORTING_SETUP"))
        return 0;
    CReportSI::m_siSetupData = *pSetup;
    CReportSI::m_bSiSetupValid = true;
    const CSiReportingSetup::SData& setup = CReportSI::m_siSetupData;
    startReport(
        m_SiRun, msg.getSource(), setup.PathSetup,
        [&] { return m_ReportSI.openFile(setup, getOvwrtFlag(setup.PathSetup, CFileCtrlBase::FLAG_CURRENT_FUNCTION)); },
        [&] { return m_ReportSI.writeRecfileHeader(setup, 0) != 0; });
    return 0;
}

unsigned CThrdRecording::onSiReportResult(const CStdMsg& msg)
{
    const auto* pLine = reportPayload<CSiReportResultLine::SData>(msg, "SI_REPORT_RESULT_LINE");
    if (pLine != nullptr && isReportActive(m_SiRun, "SI_REPORT_RESULT_LINE"))
        writeReportRow(m_SiRun, msg.getSource(), "si result", [&] { return m_ReportSI.writeResultDataRow(*pLine); });
    return 0;
}

unsigned CThrdRecording::onSiT2CyclesTrigger(const CStdMsg& msg)
{
    // Rows of a report that is not running, or lost its file, are dropped.
    if (m_u32SiReporting == 0 || m_ReportSI.session().hasFailed())
        return 0;
    m_ReportSiT2Cycles.onCycleTrigger(msg);
    return 0;
}

unsigned CThrdRecording::onSiReportFinalResult(const CStdMsg& msg)
{
    const auto* pResult = reportPayload<CSiFinalResult::SData>(msg, "SI_FINAL_RESULT");
    if (pResult == nullptr || !isReportActive(m_SiRun, "SI_FINAL_RESULT"))
        return 0;
    // The answer is the result file's: a report whose ".zelsi" is missing
    // is no success; one whose rows are lost gets none.
    endReport(
        m_SiRun, msg.getSource(), CReportSI::m_siSetupData.PathSetup, "si result",
        [&] { return m_ReportSI.writeFinalResultData(*pResult); },
        [](const CRecordingPathSetup::SData& path, bool bRowsOk) { return bRowsOk && writeSiZelFile(path); });
    return 0;
}

unsigned CThrdRecording::onSiReportAbort(const CStdMsg& msg)
{
    const bool bSeries = CReportSI::m_siSetupData.PathSetup.SeriesStarted != 0;
    if (abortReport(m_SiRun, msg.getSource()) && !bSeries)
        CRecWorkFolderLogFile::deleteFile();
    return 0;
}
}  // namespace Qor_Engine
