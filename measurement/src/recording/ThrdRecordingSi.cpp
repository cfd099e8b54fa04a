// The recording thread's sound-insulation report: the set-up opens
// "…_Report.txt" and writes its header, each result line and each T2
// position's decays add rows, the final result ends it with the ".zelsi"
// result file and the close answer; the core's abort closes it without one.

#include "recording/ThrdRecording.h"

#include "ZelLog.h"
#include "recording/RecordingPath.h"
#include "recording/ResultFileTriggers.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace Qor_Engine
{
namespace
{
constexpr const char* kMountName = "SiReporting";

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

bool CThrdRecording::openSiReportFile(const CSiReportingSetup::SData& setup, unsigned flags)
{
    m_ReportSI.session().begin();
    return m_ReportSI.openFile(setup, flags);
}

bool CThrdRecording::writeSiReportfileHeaders(const CSiReportingSetup::SData& setup, unsigned flags)
{
    return m_ReportSI.writeRecfileHeader(setup, flags) != 0;
}

void CThrdRecording::closeSiReportFile()
{
    m_ReportSI.finalizeRecfile();
    m_ReportSI.closeFile();
    CReportSI::m_bSiSetupValid = false;
}

void CThrdRecording::failSiReport(EThreadXID eTarget)
{
    setLastError(m_ReportSI.folderPath(), m_ReportSI.fileName());
    closeSiReportFile();
    m_ReportSI.session().fail();
    sendErrorResponse(eTarget, 3);
}

unsigned CThrdRecording::onSiReportSetup(const CStdMsg& msg)
{
    const auto* pSetup = payloadOf<CSiReportingSetup::SData>(msg);
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in SI_REPORTING_SETUP message!");
        return 0;
    }
    if (m_u32SiReporting != 0)
    {
        ZEL_LOG(ERROR, "Unexpected SI_REPORTING_SETUP in non-idle state!");
        return 0;
    }
    CReportSI::m_siSetupData = *pSetup;
    CReportSI::m_bSiSetupValid = true;
    const CSiReportingSetup::SData& setup = CReportSI::m_siSetupData;
    takeTarget(msg.getSource());

    if (!openSiReportFile(setup, getOvwrtFlag(setup.PathSetup, CFileCtrlBase::FLAG_CURRENT_FUNCTION)))
    {
        const int iErr = errno;
        setLastError(m_ReportSI.folderPath(), m_ReportSI.fileName());
        sendErrorResponse(m_eTargetResponse, iErr == EACCES ? 1 : 2);
        closeSiReportFile();
        releaseTarget();
        return 0;
    }
    CRecWorkFolderLogFile::writeFile(m_ReportSI.folderPath());
    setupMountPath(textOf(setup.PathSetup.DrivePath), kMountName);
    m_u32SiReporting = 1;
    if (!writeSiReportfileHeaders(setup, 0))
    {
        ZEL_LOG(ERROR, "Failed to write si report file header: %d!", errno);
        failSiReport(m_eTargetResponse);
    }
    return 0;
}

unsigned CThrdRecording::onSiReportResult(const CStdMsg& msg)
{
    const auto* pLine = payloadOf<CSiReportResultLine::SData>(msg);
    if (pLine == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in SI_REPORT_RESULT_LINE message!");
        return 0;
    }
    if (m_u32SiReporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected SI_REPORT_RESULT_LINE in non-active state!");
        return 0;
    }
    if (m_ReportSI.session().hasFailed())
        return 0;
    if (m_ReportSI.writeResultDataRow(*pLine) == 0)
    {
        ZEL_LOG(ERROR, "Failed to write si result data row: %d!", errno);
        failSiReport(msg.getSource());
    }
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
    const auto* pResult = payloadOf<CSiFinalResult::SData>(msg);
    if (pResult == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in SI_FINAL_RESULT message!");
        return 0;
    }
    if (m_u32SiReporting == 0)
    {
        ZEL_LOG(ERROR, "Unexpected SI_FINAL_RESULT in non-active state!");
        return 0;
    }
    const bool bFailedBefore = m_ReportSI.session().hasFailed();
    const bool bRowsOk = !bFailedBefore && m_ReportSI.writeFinalResultData(*pResult) != 0;
    if (!bRowsOk && !bFailedBefore)
    {
        ZEL_LOG(ERROR, "Failed to write si result data row: %d!", errno);
        setLastError(m_ReportSI.folderPath(), m_ReportSI.fileName());
    }
    // The set-up is the class-wide copy that the close invalidates.
    const CSiReportingSetup::SData& stored = CReportSI::m_siSetupData;
    const CRecordingPathSetup::SData path = stored.PathSetup;
    closeSiReportFile();
    // The answer is the result file's: a report whose ".zelsi" is missing
    // is no success.
    const bool bResultFile = bRowsOk && writeSiZelFile(path);
    sendCloseResponse(msg.getSource(), bRowsOk && bResultFile);
    if (path.SeriesStarted == 0)
        CRecWorkFolderLogFile::deleteFile();
    m_ReportSI.session().end();
    releaseTarget();
    removeMountPath(kMountName);
    m_u32SiReporting = 0;
    return 0;
}

unsigned CThrdRecording::onSiReportAbort(const CStdMsg& msg)
{
    if (m_u32SiReporting == 0)
    {
        sendErrorResponse(msg.getSource(), 0);
        return 0;
    }
    const bool bSeries = CReportSI::m_siSetupData.PathSetup.SeriesStarted != 0;
    closeSiReportFile();
    m_ReportSI.session().end();
    m_u32SiReporting = 0;
    sendErrorResponse(m_eTargetResponse, 0);
    releaseTarget();
    removeMountPath(kMountName);
    if (!bSeries)
        CRecWorkFolderLogFile::deleteFile();
    return 0;
}
}  // namespace Qor_Engine
