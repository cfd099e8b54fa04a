// The recording thread's reverberation-time report: the set-up opens
// "…_Report.txt" and writes its header, each decay or series position adds
// a row, the average ends it with the result file and the close answer; an
// abort closes it without a result file.

#include "recording/ThrdRecording.h"

#include "ZelLog.h"
#include "recording/RecordingPath.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace Qor_Engine
{
namespace
{
constexpr const char* kMountName = "RT60Reporting";

template <class TData>
const TData* payloadOf(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(TData))
        return nullptr;
    return static_cast<const TData*>(h.dataptr());
}

std::string textOf(const CString::SData& text)
{
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}

bool isSeries(const CStdMsg& msg)
{
    const uint32_t u32Id = msg.getParam();
    return u32Id == CParams::RT60_MEAS_SERIES_REP_SETUP || u32Id == CParams::RT60_MEAS_SERIES_REP_POSITION ||
           u32Id == CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE;
}
}  // namespace

bool CThrdRecording::openRT60ReportFiles(const CRt60ReportSetup::SData& setup, unsigned flags)
{
    return m_ReportRT60.openFile(setup, flags);
}

bool CThrdRecording::writeRT60ReportfileHeaders(const CRt60ReportSetup::SData& setup, unsigned series)
{
    return m_ReportRT60.writeRecfileHeader(setup, series) != 0;
}

void CThrdRecording::closeRT60ReportFiles()
{
    m_ReportRT60.finalizeRecfile();
    m_ReportRT60.closeFile();
    CReportRT60::m_bRT60SetupValid = false;
}

void CThrdRecording::failRT60Report(EThreadXID eTarget)
{
    setLastError(m_ReportRT60.folderPath(), m_ReportRT60.fileName());
    closeRT60ReportFiles();
    m_ReportRT60.session().fail();
    sendErrorResponse(eTarget, 3);
}

unsigned CThrdRecording::onRT60ReportSetup(const CStdMsg& msg)
{
    const auto* pSetup = payloadOf<CRt60ReportSetup::SData>(msg);
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in RT60_REPORT_SETUP message!");
        return 0;
    }
    if (m_u32RT60Reporting != 0)
    {
        ZEL_LOG(ERROR, "Unexpected RT60_REPORT_SETUP in non-idle state!");
        return 0;
    }
    CReportRT60::m_RT60SetupData = *pSetup;
    CReportRT60::m_bRT60SetupValid = true;
    const CRt60ReportSetup::SData& setup = CReportRT60::m_RT60SetupData;
    takeTarget(msg.getSource());

    const unsigned series = isSeries(msg) ? 1u : 0u;
    unsigned flags = ReportEndServices().getOvwrtFlag(setup.PathSetup, 0);
    // A sound-insulation entry outside a series continues its report.
    if (setup.PathSetup.SiBaseMeasurement != 0 && setup.PathSetup.MeasSeriesPos == CRecordingPathSetup::NONE)
        flags |= CFileCtrlBase::FLAG_OVERWRITE;
    flags |= series;

    if (!openRT60ReportFiles(setup, flags))
    {
        const int iErr = errno;
        setLastError(m_ReportRT60.folderPath(), m_ReportRT60.fileName());
        sendErrorResponse(m_eTargetResponse, iErr == EACCES ? 1 : 2);
        closeRT60ReportFiles();
        releaseTarget();
        return 0;
    }
    CRecWorkFolderLogFile::writeFile(m_ReportRT60.folderPath());
    setupMountPath(textOf(setup.PathSetup.DrivePath), kMountName);
    m_u32RT60Reporting = 1;
    m_ReportRT60.session().begin();
    if (!writeRT60ReportfileHeaders(setup, series))
    {
        ZEL_LOG(ERROR, "Failed to write rt60 report file header: %d!", errno);
        failRT60Report(m_eTargetResponse);
    }
    return 0;
}

unsigned CThrdRecording::onRT60ReportCycle(const CStdMsg& msg)
{
    const auto* pCycle = payloadOf<CRt60ReportCycle::SData>(msg);
    if (pCycle == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in RT60_REPORT_CYCLE message!");
        return 0;
    }
    if (m_u32RT60Reporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected RT60_REPORT_CYCLE in non-active state!");
        return 0;
    }
    if (m_ReportRT60.session().hasFailed())
        return 0;
    if (m_ReportRT60.writeCycleDatarow(*pCycle) == 0)
    {
        ZEL_LOG(ERROR, "Failed to write rt60 cycle data row: %d!", errno);
        failRT60Report(msg.getSource());
    }
    return 0;
}

unsigned CThrdRecording::onRT60ReportSeriesCycle(const CStdMsg& msg)
{
    const auto* pPosition = payloadOf<CRt60MeasSeriesPosition::SData>(msg);
    if (pPosition == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in RT60_MEAS_SERIES_REP_CYCLE message!");
        return 0;
    }
    if (m_u32RT60Reporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected RT60_MEAS_SERIES_REP_CYCLE in non-active state!");
        return 0;
    }
    if (m_ReportRT60.session().hasFailed())
        return 0;
    if (m_ReportRT60.writeCycleDatarow(*pPosition) == 0)
    {
        ZEL_LOG(ERROR, "Failed to write rt60 series cycle data row: %d!", errno);
        failRT60Report(msg.getSource());
    }
    return 0;
}

unsigned CThrdRecording::onRT60ReportAverage(const CStdMsg& msg)
{
    const auto* pCycle = payloadOf<CRt60ReportCycle::SData>(msg);
    if (pCycle == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in RT60_REPORT_AVERAGE message!");
        return 0;
    }
    if (m_u32RT60Reporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected RT60_REPORT_AVERAGE in non-active state!");
        return 0;
    }
    // A report that lost a part, its average included, is not answered as
    // closed.
    const bool bRowOk = !m_ReportRT60.session().hasFailed() && m_ReportRT60.writeAverageDatarow(*pCycle) != 0;
    doRT60ReportEnd(msg.getSource(), CReportRT60::m_RT60SetupData, 0, bRowOk);
    m_u32RT60Reporting = 0;
    return 0;
}

unsigned CThrdRecording::onRT60ReportSeriesAverage(const CStdMsg& msg)
{
    const auto* pPosition = payloadOf<CRt60MeasSeriesPosition::SData>(msg);
    if (pPosition == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in RT60_MEAS_SERIES_REP_AVERAGE message!");
        return 0;
    }
    if (m_u32RT60Reporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected RT60_MEAS_SERIES_REP_AVERAGE in non-active state!");
        return 0;
    }
    const bool bRowOk = !m_ReportRT60.session().hasFailed() && m_ReportRT60.writeAverageDatarow(*pPosition) != 0;
    doRT60ReportEnd(msg.getSource(), CReportRT60::m_RT60SetupData, 1, bRowOk);
    m_u32RT60Reporting = 0;
    return 0;
}

void CThrdRecording::doRT60ReportEnd(EThreadXID eSender, const CRt60ReportSetup::SData& setup, unsigned series,
                                     bool bRowsOk)
{
    if (!bRowsOk && !m_ReportRT60.session().hasFailed())
    {
        ZEL_LOG(ERROR, "Failed to write rt60 average data row: %d!", errno);
        setLastError(m_ReportRT60.folderPath(), m_ReportRT60.fileName());
    }
    // The set-up is the class-wide copy that the close invalidates.
    const CRecordingPathSetup::SData path = setup.PathSetup;
    closeRT60ReportFiles();
    const bool bResultFile = (series & 1) != 0 ? ReportEndServices().writeRT60ZelMsFile(path)
                                               : ReportEndServices().writeRT60ZelFile(path);
    ReportEndServices().moveTemporaryVoiceMicWaveFileToDestination(path);
    sendCloseResponse(eSender, bRowsOk && bResultFile);
    m_ReportRT60.session().end();
    releaseTarget();
    removeMountPath(kMountName);
    if (path.SeriesStarted == 0)
        CRecWorkFolderLogFile::deleteFile();
}

unsigned CThrdRecording::onRT60ReportAbort(const CStdMsg& msg)
{
    if (m_u32RT60Reporting == 0)
    {
        sendErrorResponse(msg.getSource(), 0);
        return 0;
    }
    closeRT60ReportFiles();
    m_ReportRT60.session().end();
    m_u32RT60Reporting = 0;
    sendErrorResponse(m_eTargetResponse, 0);
    releaseTarget();
    removeMountPath(kMountName);
    return 0;
}
}  // namespace Qor_Engine
