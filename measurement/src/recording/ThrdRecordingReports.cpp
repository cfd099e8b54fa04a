// The run that the reverberation-time, sound-insulation and
// speech-intelligibility reports of the recording thread share: set-up,
// rows, failure, end and abort. What each writes, and its result file, is
// its own.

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
// The size is only a lower bound, so a larger block passes too. Nothing here checks what kind of
// block it is, so a handler must ask for the struct that its message really carries.
const void* payloadOf(const CStdMsg& msg, std::size_t size)
{
    if (!msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < size)
        return nullptr;
    return h.dataptr();
}

std::string textOf(const CString::SData& text)
{
    // A name that fills the whole array has no terminating zero; the bound keeps the read inside
    // the field.
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}
}  // namespace

const void* CThrdRecording::reportPayload(const CStdMsg& msg, std::size_t size, const char* pszMsg)
{
    const void* pData = payloadOf(msg, size);
    if (pData == nullptr)
        ZEL_LOG(ERROR, "Missing payload in %s message!", pszMsg);
    return pData;
}

bool CThrdRecording::isReportIdle(const SReportRun& run, const char* pszMsg)
{
    if (run.u32State == 0)
        return true;
    ZEL_LOG(ERROR, "Unexpected %s in non-idle state!", pszMsg);
    return false;
}

bool CThrdRecording::isReportActive(const SReportRun& run, const char* pszMsg)
{
    if (run.u32State != 0)
        return true;
    ZEL_LOG(ERROR, "Unexpected %s in non-active state!", pszMsg);
    return false;
}

void CThrdRecording::startReport(SReportRun& run, EThreadXID eSource, const CRecordingPathSetup::SData& path,
                                 const std::function<bool()>& fnOpen, const std::function<bool()>& fnHeader)
{
    // The target comes first because the answer to a failed open is sent to it.
    takeTarget(eSource);
    if (!fnOpen())
    {
        // Saved at once, since the calls that follow may change errno before the answer is chosen
        // from it.
        const int iErr = errno;
        setLastError(run.report.folderPath(), run.report.fileName());
        sendErrorResponse(m_eTargetResponse, iErr == EACCES ? 1 : 2);
        // The state is still 0 here and no mount path has been set up, so the next set-up is
        // accepted and only the target is left to give back.
        closeReport(run);
        releaseTarget();
        return;
    }
    CRecWorkFolderLogFile::writeFile(run.report.folderPath());
    setupMountPath(textOf(path.DrivePath), run.pszMountName);
    // Set before the header is written: if that fails, the report still counts as running, and its
    // end or abort gives back the target and the mount path.
    run.u32State = 1;
    run.report.session().begin();
    if (!fnHeader())
    {
        ZEL_LOG(ERROR, "Failed to write %s report file header: %d!", run.pszName, errno);
        failReport(run, m_eTargetResponse);
    }
}

void CThrdRecording::writeReportRow(SReportRun& run, EThreadXID eSender, const char* pszRow,
                                    const std::function<int()>& fnWrite)
{
    // The file is already closed and the failure answered, so later rows are dropped without
    // another answer.
    if (run.report.session().hasFailed())
        return;
    if (fnWrite() == 0)
    {
        ZEL_LOG(ERROR, "Failed to write %s data row: %d!", pszRow, errno);
        failReport(run, eSender);
    }
}

void CThrdRecording::closeReport(SReportRun& run)
{
    // Finalizing needs the file, so it goes before the close. Both calls also run after a failed
    // open, and a second time when a failed report ends or is aborted.
    run.report.finalizeRecfile(run.hw);
    run.report.closeFile();
    run.bSetupValid = false;
}

void CThrdRecording::failReport(SReportRun& run, EThreadXID eTarget)
{
    setLastError(run.report.folderPath(), run.report.fileName());
    closeReport(run);
    run.report.session().fail();
    sendErrorResponse(eTarget, 3);
}

void CThrdRecording::endReport(SReportRun& run, EThreadXID eSender, const CRecordingPathSetup::SData& path,
                               const char* pszRow, const std::function<int()>& fnWrite,
                               const std::function<bool(const CRecordingPathSetup::SData&, bool)>& fnResultFile)
{
    // A report that lost a part, its last row included, is not answered as
    // closed.
    const bool bFailedBefore = run.report.session().hasFailed();
    // After an earlier failure the last row is not even tried. Example: a cycle row failed, so
    // bFailedBefore is true, bRowsOk is false, fnWrite is skipped and the end message is answered
    // with error 3.
    const bool bRowsOk = !bFailedBefore && fnWrite() != 0;
    if (!bRowsOk && !bFailedBefore)
    {
        ZEL_LOG(ERROR, "Failed to write %s data row: %d!", pszRow, errno);
        setLastError(run.report.folderPath(), run.report.fileName());
    }
    // The path is the class-wide set-up's, which the close invalidates.
    const CRecordingPathSetup::SData pathCopy = path;
    closeReport(run);
    // Called even when rows are lost; the callback decides from bRowsOk whether it still writes a
    // result file.
    const bool bResultFile = fnResultFile(pathCopy, bRowsOk);
    sendCloseResponse(eSender, bRowsOk && bResultFile);
    run.report.session().end();
    releaseTarget();
    removeMountPath(run.pszMountName);
    // Within a series the work folder file stays for the positions still to come.
    if (pathCopy.SeriesStarted == 0)
        CRecWorkFolderLogFile::deleteFile();
    run.u32State = 0;
}

bool CThrdRecording::abortReport(SReportRun& run, EThreadXID eSender)
{
    if (run.u32State == 0)
    {
        // With no report running there is no target to answer, so the sender of the abort gets the
        // reply.
        sendErrorResponse(eSender, 0);
        return false;
    }
    closeReport(run);
    run.report.session().end();
    run.u32State = 0;
    // Goes to the thread that set the report up, which may differ from the sender of the abort,
    // and so must come before the target is released.
    sendErrorResponse(m_eTargetResponse, 0);
    releaseTarget();
    removeMountPath(run.pszMountName);
    return true;
}
}  // namespace Qor_Engine
