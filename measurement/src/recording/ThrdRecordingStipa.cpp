// The recording thread's speech-intelligibility report: the set-up opens
// "…_Report.txt" and writes its header, each cycle adds a row, the average
// ends it with the result file and the close answer; an abort closes it
// without a result file.

#include "recording/ThrdRecording.h"

namespace Qor_Engine
{
unsigned CThrdRecording::onStipaReportSetup(const CStdMsg& msg)
{
    const auto* pSetup = reportPayload<CStipaReportSetup::SData>(msg, "STIPA_REPORT_SETUP");
    if (pSetup == nullptr || !isReportIdle(m_StipaRun, "STIPA_REPORT_SETUP"))
        return 0;
    CReportStipa::m_StipaSetupData = *pSetup;
    CReportStipa::m_bStipaSetupValid = true;
    const CStipaReportSetup::SData& setup = CReportStipa::m_StipaSetupData;
    startReport(
        m_StipaRun, msg.getSource(), setup.PathSetup, [&] { return m_ReportStipa.openFile(setup, 0); },
        [&] { return m_ReportStipa.writeRecfileHeader(setup) != 0; });
    return 0;
}

unsigned CThrdRecording::onStipaReportCycle(const CStdMsg& msg)
{
    const auto* pCycle = reportPayload<CStipaReportCycle::SData>(msg, "STIPA_REPORT_CYCLE");
    if (pCycle != nullptr && isReportActive(m_StipaRun, "STIPA_REPORT_CYCLE"))
        writeReportRow(m_StipaRun, msg.getSource(), "stipa cycle", [&] { return m_ReportStipa.writeDatarow(*pCycle); });
    return 0;
}

unsigned CThrdRecording::onStipaReportAverage(const CStdMsg& msg)
{
    const auto* pCycle = reportPayload<CStipaReportCycle::SData>(msg, "STIPA_REPORT_AVERAGE");
    if (pCycle == nullptr || !isReportActive(m_StipaRun, "STIPA_REPORT_AVERAGE"))
        return 0;
    endReport(
        m_StipaRun, msg.getSource(), CReportStipa::m_StipaSetupData.PathSetup, "stipa average",
        [&] { return m_ReportStipa.writeDatarow(*pCycle); },
        [](const CRecordingPathSetup::SData& path, bool) {
            const bool bResultFile = ReportEndServices().writeStipaZelFile(path);
            ReportEndServices().moveTemporaryVoiceMicWaveFileToDestination(path);
            return bResultFile;
        });
    return 0;
}

unsigned CThrdRecording::onStipaReportAbort(const CStdMsg& msg)
{
    abortReport(m_StipaRun, msg.getSource());
    return 0;
}
}  // namespace Qor_Engine
