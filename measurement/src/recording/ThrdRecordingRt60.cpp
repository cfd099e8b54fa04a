// The recording thread's reverberation-time report: the set-up opens
// "…_Report.txt" and writes its header, each decay or series position adds
// a row, the average ends it with the result file and the close answer; an
// abort closes it without a result file.

#include "recording/ThrdRecording.h"

namespace Qor_Engine
{
namespace
{
// Only the set-up needs this test, because one handler serves both kinds of set-up; the two
// average handlers pass their series flag as a constant.
bool isSeries(const CStdMsg& msg)
{
    const uint32_t u32Id = msg.getParam();
    return u32Id == CParams::RT60_MEAS_SERIES_REP_SETUP || u32Id == CParams::RT60_MEAS_SERIES_REP_POSITION ||
           u32Id == CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE;
}
}  // namespace

unsigned CThrdRecording::onRT60ReportSetup(const CStdMsg& msg)
{
    const auto* pSetup = reportPayload<CRt60ReportSetup::SData>(msg, "RT60_REPORT_SETUP");
    if (pSetup == nullptr || !isReportIdle(m_Rt60Run, "RT60_REPORT_SETUP"))
        return 0;
    // Copied only after the idle check, as a running report still needs its own path from this
    // class-wide set-up when it ends.
    CReportRT60::m_RT60SetupData = *pSetup;
    CReportRT60::m_bRT60SetupValid = true;
    const CRt60ReportSetup::SData& setup = CReportRT60::m_RT60SetupData;

    const unsigned series = isSeries(msg) ? 1u : 0u;
    unsigned flags = ReportEndServices().getOvwrtFlag(setup.PathSetup, 0);
    // A sound-insulation entry outside a series continues its report.
    if (setup.PathSetup.SiBaseMeasurement != 0 && setup.PathSetup.MeasSeriesPos == CRecordingPathSetup::NONE)
        flags |= CFileCtrlBase::FLAG_OVERWRITE;
    // Bit 0 of the open flags marks a series: a series set-up always has it set, while a single
    // measurement keeps whatever the lines above gave.
    flags |= series;

    // Both callbacks capture locals by reference, which is fine because startReport calls them
    // before it returns and does not keep them.
    startReport(
        m_Rt60Run, msg.getSource(), setup.PathSetup, [&] { return m_ReportRT60.openFile(setup, flags); },
        [&] { return m_ReportRT60.writeRecfileHeader(setup, series) != 0; });
    return 0;
}

unsigned CThrdRecording::onRT60ReportCycle(const CStdMsg& msg)
{
    const auto* pCycle = reportPayload<CRt60ReportCycle::SData>(msg, "RT60_REPORT_CYCLE");
    // The row is written before the handler returns, while the message that owns pCycle still
    // exists.
    if (pCycle != nullptr && isReportActive(m_Rt60Run, "RT60_REPORT_CYCLE"))
        writeReportRow(m_Rt60Run, msg.getSource(), "rt60 cycle",
                       [&] { return m_ReportRT60.writeCycleDatarow(*pCycle); });
    return 0;
}

unsigned CThrdRecording::onRT60ReportSeriesCycle(const CStdMsg& msg)
{
    const auto* pPosition = reportPayload<CRt60MeasSeriesPosition::SData>(msg, "RT60_MEAS_SERIES_REP_CYCLE");
    // Same path as a single cycle; the type of the payload selects the overload that writes a
    // series position.
    if (pPosition != nullptr && isReportActive(m_Rt60Run, "RT60_MEAS_SERIES_REP_CYCLE"))
        writeReportRow(m_Rt60Run, msg.getSource(), "rt60 series cycle",
                       [&] { return m_ReportRT60.writeCycleDatarow(*pPosition); });
    return 0;
}

unsigned CThrdRecording::onRT60ReportAverage(const CStdMsg& msg)
{
    const auto* pCycle = reportPayload<CRt60ReportCycle::SData>(msg, "RT60_REPORT_AVERAGE");
    // The average is the last row and also the end of the report, so a later cycle is logged as
    // unexpected and dropped until a new set-up arrives.
    if (pCycle != nullptr && isReportActive(m_Rt60Run, "RT60_REPORT_AVERAGE"))
        endRT60Report(msg, 0, [&] { return m_ReportRT60.writeAverageDatarow(*pCycle); });
    return 0;
}

unsigned CThrdRecording::onRT60ReportSeriesAverage(const CStdMsg& msg)
{
    const auto* pPosition = reportPayload<CRt60MeasSeriesPosition::SData>(msg, "RT60_MEAS_SERIES_REP_AVERAGE");
    if (pPosition != nullptr && isReportActive(m_Rt60Run, "RT60_MEAS_SERIES_REP_AVERAGE"))
        endRT60Report(msg, 1, [&] { return m_ReportRT60.writeAverageDatarow(*pPosition); });
    return 0;
}

void CThrdRecording::endRT60Report(const CStdMsg& msg, unsigned series, const std::function<int()>& fnWrite)
{
    // The unnamed bool says whether the rows stand. It is ignored here, so the result file is
    // written even after a lost row, though the answer is then still an error.
    endReport(m_Rt60Run, msg.getSource(), CReportRT60::m_RT60SetupData.PathSetup, "rt60 average", fnWrite,
              [series](const CRecordingPathSetup::SData& path, bool) {
                  // With series 1 the series result file is written, with 0 the single one; only
                  // this result counts towards the close answer.
                  const bool bResultFile = (series & 1) != 0 ? ReportEndServices().writeRT60ZelMsFile(path)
                                                             : ReportEndServices().writeRT60ZelFile(path);
                  // Runs whether or not the result file was written, and its outcome does not
                  // reach the answer.
                  ReportEndServices().moveTemporaryVoiceMicWaveFileToDestination(path);
                  return bResultFile;
              });
}

unsigned CThrdRecording::onRT60ReportAbort(const CStdMsg& msg)
{
    // The return value is not needed: abortReport sends the reply in both cases, idle or running.
    abortReport(m_Rt60Run, msg.getSource());
    return 0;
}
}  // namespace Qor_Engine
