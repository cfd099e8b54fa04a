// The recording thread's speech-intelligibility report: the set-up opens
// "…_Report.txt" and writes its header, each cycle adds a row, the average
// ends it with the result file and the close answer; an abort closes it
// without a result file.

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
constexpr const char* kMountName = "StipaReporting";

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
}  // namespace

bool CThrdRecording::openStipaReportFiles(const CStipaReportSetup::SData& setup, unsigned flags)
{
    m_ReportStipa.session().begin();
    return m_ReportStipa.openFile(setup, flags);
}

bool CThrdRecording::writeStipaReportfileHeaders(const CStipaReportSetup::SData& setup)
{
    return m_ReportStipa.writeRecfileHeader(setup) != 0;
}

void CThrdRecording::closeStipaReportFiles()
{
    m_ReportStipa.finalizeRecfile();
    m_ReportStipa.closeFile();
    CReportStipa::m_bStipaSetupValid = false;
}

void CThrdRecording::failStipaReport(EThreadXID eTarget)
{
    setLastError(m_ReportStipa.folderPath(), m_ReportStipa.fileName());
    closeStipaReportFiles();
    m_ReportStipa.session().fail();
    sendErrorResponse(eTarget, 3);
}

unsigned CThrdRecording::onStipaReportSetup(const CStdMsg& msg)
{
    const auto* pSetup = payloadOf<CStipaReportSetup::SData>(msg);
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in STIPA_REPORT_SETUP message!");
        return 0;
    }
    if (m_u32StipaReporting != 0)
    {
        ZEL_LOG(ERROR, "Unexpected STIPA_REPORT_SETUP in non-idle state!");
        return 0;
    }
    CReportStipa::m_StipaSetupData = *pSetup;
    CReportStipa::m_bStipaSetupValid = true;
    const CStipaReportSetup::SData& setup = CReportStipa::m_StipaSetupData;
    takeTarget(msg.getSource());
    if (!openStipaReportFiles(setup, 0))
    {
        const int iErr = errno;
        setLastError(m_ReportStipa.folderPath(), m_ReportStipa.fileName());
        sendErrorResponse(m_eTargetResponse, iErr == EACCES ? 1 : 2);
        closeStipaReportFiles();
        releaseTarget();
        return 0;
    }
    CRecWorkFolderLogFile::writeFile(m_ReportStipa.folderPath());
    setupMountPath(textOf(setup.PathSetup.DrivePath), kMountName);
    m_u32StipaReporting = 1;
    if (!writeStipaReportfileHeaders(setup))
    {
        ZEL_LOG(ERROR, "Failed to write stipa report file header: %d!", errno);
        failStipaReport(m_eTargetResponse);
    }
    return 0;
}

unsigned CThrdRecording::onStipaReportCycle(const CStdMsg& msg)
{
    const auto* pCycle = payloadOf<CStipaReportCycle::SData>(msg);
    if (pCycle == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in STIPA_REPORT_CYCLE message!");
        return 0;
    }
    if (m_u32StipaReporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected STIPA_REPORT_CYCLE in non-active state!");
        return 0;
    }
    // A report that failed has been answered once: its rows are dropped.
    if (m_ReportStipa.session().hasFailed())
        return 0;
    if (m_ReportStipa.writeDatarow(*pCycle) == 0)
    {
        ZEL_LOG(ERROR, "Failed to write stipa cycle data row: %d!", errno);
        failStipaReport(msg.getSource());
    }
    return 0;
}

unsigned CThrdRecording::onStipaReportAverage(const CStdMsg& msg)
{
    const auto* pCycle = payloadOf<CStipaReportCycle::SData>(msg);
    if (pCycle == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in STIPA_REPORT_AVERAGE message!");
        return 0;
    }
    if (m_u32StipaReporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected STIPA_REPORT_AVERAGE in non-active state!");
        return 0;
    }
    // A report that lost a part, its average included, is not answered as
    // closed.
    const bool bRowOk = !m_ReportStipa.session().hasFailed() && m_ReportStipa.writeDatarow(*pCycle) != 0;
    doStipaReportEnd(msg.getSource(), CReportStipa::m_StipaSetupData, bRowOk);
    m_u32StipaReporting = 0;
    return 0;
}

void CThrdRecording::doStipaReportEnd(EThreadXID eSender, const CStipaReportSetup::SData& setup, bool bRowsOk)
{
    if (!bRowsOk && !m_ReportStipa.session().hasFailed())
    {
        ZEL_LOG(ERROR, "Failed to write stipa average data row: %d!", errno);
        setLastError(m_ReportStipa.folderPath(), m_ReportStipa.fileName());
    }
    // The set-up is the class-wide copy that the close invalidates.
    const CRecordingPathSetup::SData path = setup.PathSetup;
    closeStipaReportFiles();
    const bool bResultFile = ReportEndServices().writeStipaZelFile(path);
    ReportEndServices().moveTemporaryVoiceMicWaveFileToDestination(path);
    sendCloseResponse(eSender, bRowsOk && bResultFile);
    m_ReportStipa.session().end();
    releaseTarget();
    removeMountPath(kMountName);
    if (path.SeriesStarted == 0)
        CRecWorkFolderLogFile::deleteFile();
}

unsigned CThrdRecording::onStipaReportAbort(const CStdMsg& msg)
{
    if (m_u32StipaReporting == 0)
    {
        sendErrorResponse(msg.getSource(), 0);
        return 0;
    }
    closeStipaReportFiles();
    m_ReportStipa.session().end();
    m_u32StipaReporting = 0;
    sendErrorResponse(m_eTargetResponse, 0);
    releaseTarget();
    removeMountPath(kMountName);
    return 0;
}
}  // namespace Qor_Engine
