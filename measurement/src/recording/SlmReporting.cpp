/*
 * Runs a level-meter report from its first message to its end. onReportingMsg is the way in: it
 * opens the files, takes the mount path and the answer target, begins the session, has the headers
 * written, then passes rows on until the end parameter closes the report. The log file format
 * picks the outputs: a binary stream file, text files for broadband and spectrum values, or both.
 * A failed open or write records the file's path, answers with a code from 1 to 3 and closes the
 * affected files.
 */
#include "recording/SlmReporting.h"

#include "ValueSets/AcousticsSets.h"
#include "ZelLog.h"
#include "recording/RecordingPath.h"
#include "recording/ResultFileTriggers.h"
#include "recording/ThrdRecording.h"

#include <cerrno>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// ReportStatus values tested at the end of a report: 1 leaves the live stream channel running when
// the binary file closes, 4 has the series result file written instead of the single one.
constexpr uint32_t END_STATUS_KEEP_STREAM = 1;
constexpr uint32_t END_STATUS_SERIES = 4;

// Format 0 is text, 1 binary and 2 both, so 2 passes both tests; a higher value passes neither,
// and no report file is opened.
bool isBinary(uint32_t u32Format)
{
    return u32Format == 1 || u32Format == 2;
}
bool isText(uint32_t u32Format)
{
    return u32Format == 0 || u32Format == 2;
}

constexpr const char* MOUNT_NAME = "Reporting";
}  // namespace

bool CSlmReporting::writeSlmZelFile(const CRecordingPathSetup::SData& path)
{
    // The namespace qualifier matters: an unqualified name would find this member and call itself
    // without end.
    return Qor_Engine::writeSlmZelFile(path);
}

// A series that goes on replaces its file, and a sound-insulation series
// copies the tables of its base measurement: the shared trigger knows both.
bool CSlmReporting::writeSlmZelMsFile(const CRecordingPathSetup::SData& path)
{
    return Qor_Engine::writeSlmZelMsFile(path);
}

void CSlmReporting::setLastError(const CFileCtrlBase& file)
{
    RecordingLastErrorPathname().set(file.folderPath(), file.fileName());
}

bool CSlmReporting::openReportFiles(const CRecordingSlmSetup::SData& setup, unsigned flags, EThreadXID eSender)
{
    const uint32_t u32Format = setup.PathSetup.LogFileFormat;
    m_bBinaryOpen = false;
    if (isBinary(u32Format))
    {
        ZEL_LOG(INFO, "Open Report Binary File");
        if (!m_Stream.openReportFile(setup, flags))
        {
            // Saved first, because the calls that follow may change errno before it is compared.
            const int iErr = errno;
            setLastError(m_Stream);
            // Code 1 means access was denied, 2 any other open failure; 3 stands for failed
            // writes.
            CThrdRecording::sendErrorResponse(eSender, iErr == EACCES ? 1 : 2);
            closeReportRecordingFiles(false, setup);
            return false;
        }
        m_bBinaryOpen = true;
    }
    if (isText(u32Format))
    {
        ZEL_LOG(INFO, "Open Report Text Files");
        CFileCtrlBase* pFailed = nullptr;
        // The spectrum file is tried after the broadband file has opened, and just when the setup
        // records spectra; pFailed names the first one that failed.
        if (!m_Wideband.openFile(setup, flags))
            pFailed = &m_Wideband;
        else if (setup.RecordingSpectra != CRecordingSpectrum::NO && !m_Spectrum.openFile(setup, flags))
            pFailed = &m_Spectrum;
        if (pFailed != nullptr)
        {
            const int iErr = errno;
            setLastError(*pFailed);
            CThrdRecording::sendErrorResponse(eSender, iErr == EACCES ? 1 : 2);
            if (m_bBinaryOpen)
                closeReportRecordingFiles(false, setup);
            // The broadband file may be open already when the spectrum file fails, so both are
            // closed here.
            closeReportFiles(setup.HwSetup);
            return false;
        }
    }
    return true;
}

bool CSlmReporting::writeReportfileHeaders(const CRecordingSlmSetup::SData& setup)
{
    const uint32_t u32Format = setup.PathSetup.LogFileFormat;
    const CFileCtrlBase* pFailed = nullptr;
    if (isBinary(u32Format))
    {
        if (m_Stream.finalizeRecfile(setup) == 0)
            pFailed = &m_Stream;
        m_Stream.invalidateSlmFinalData();
    }
    if (pFailed == nullptr && isText(u32Format))
    {
        if (m_Wideband.writeRecfileHeader(setup) == 0)
            pFailed = &m_Wideband;
        else if (setup.RecordingSpectra != CRecordingSpectrum::NO && m_Spectrum.writeRecfileHeader(setup) == 0)
            pFailed = &m_Spectrum;
    }
    if (pFailed == nullptr)
        return true;
    setLastError(*pFailed);
    ZEL_LOG(ERROR, "Failed to write report file header: %d!", errno);
    // m_eTarget is set by takeResources, which therefore has to run before the headers are
    // written.
    CThrdRecording::sendErrorResponse(m_eTarget, 3);
    if (isBinary(u32Format))
        closeReportRecordingFiles(false, setup);
    closeReportFiles(setup.HwSetup);
    return false;
}

void CSlmReporting::writeRows(const CSlmResult::SData& result, EThreadXID eSender)
{
    // The two outputs fail separately: a failed binary row closes the binary file and the text
    // rows go on, and a failed text row leaves the binary file open.
    const CRecordingSlmSetup::SData& setup = result.Setup;
    const uint32_t u32Format = setup.PathSetup.LogFileFormat;
    // A file that an earlier row failure closed takes no more rows: they
    // are dropped rather than failed and answered again until the end.
    if (isBinary(u32Format) && m_bBinaryOpen && !m_Stream.writeDatarow(result))
    {
        setLastError(m_Stream);
        ZEL_LOG(ERROR, "Failed to write WB binary report data row: %d!", errno);
        closeReportRecordingFiles(false, setup);
        CThrdRecording::sendErrorResponse(eSender, 3);
    }
    // closeReportFiles closes both text files together, so a closed broadband file also means no
    // more spectrum rows.
    if (!isText(u32Format) || !m_Wideband.isOpen())
        return;
    if (!m_Wideband.writeDatarow(setup.NumOfSignals, result.WbData, setup))
    {
        setLastError(m_Wideband);
        ZEL_LOG(ERROR, "Failed to write WB report data row: %d!", errno);
        closeReportFiles(setup.HwSetup);
        CThrdRecording::sendErrorResponse(eSender, 3);
        return;
    }
    if (setup.RecordingSpectra != CRecordingSpectrum::NO && !m_Spectrum.writeDatarow(result))
    {
        setLastError(m_Spectrum);
        ZEL_LOG(ERROR, "Failed to write spectrum report data row: %d!", errno);
        closeReportFiles(setup.HwSetup);
        CThrdRecording::sendErrorResponse(eSender, 3);
    }
}

int CSlmReporting::onReportingMsg(const CStdMsg& msg)
{
    if (!msg.hasPayload())
    {
        ZEL_LOG(ERROR, "Missing payload in reporting message!");
        return 0;
    }
    const auto& result = *static_cast<const CSlmResult::SData*>(msg.getpValue());
    const CRecordingSlmSetup::SData& setup = result.Setup;
    const EThreadXID eSender = msg.getSource();
    if (!m_Session.isActive())
    {
        // A report that continues existing files writes them again under
        // their names.
        unsigned flags = getOvwrtFlag(setup.PathSetup, 0);
        if (setup.PathSetup.SiBaseMeasurement != CSiBaseMeasurement::OFF &&
            setup.PathSetup.MeasSeriesPos == CRecordingPathSetup::NONE)
            flags = CFileCtrlBase::FLAG_OVERWRITE;
        // On failure the session has not begun, so the next message tries to open the files again.
        if (!openReportFiles(setup, flags, eSender))
            return -1;
        takeResources(setup, eSender);
        m_Session.begin();
        if (!writeReportfileHeaders(setup))
        {
            m_Session.fail();
            return -1;
        }
        if (isBinary(setup.PathSetup.LogFileFormat))
            m_Stream.onSplitResumeStreaming(setup);
    }
    if (m_Session.takesRows())
        writeRows(result, eSender);
    // Tested after the row is written, so the values of the end message reach the files before
    // they close.
    if (msg.getParam() == CParams::SLM_REPORT_RESULT_END)
        doSlmReportEnd(eSender, setup);
    if (m_pHost != nullptr)
        m_pHost->notifyDiskSpaceToCore();
    return 0;
}

void CSlmReporting::takeResources(const CRecordingSlmSetup::SData& setup, EThreadXID eSender)
{
    m_eTarget = eSender;
    if (m_pHost == nullptr)
        return;
    const CString::SData& drive = setup.PathSetup.DrivePath;
    // strnlen keeps the copy inside the fixed field even when the field holds no terminator.
    m_pHost->setupMountPath(std::string(drive.String, strnlen(drive.String, sizeof(drive.String))), MOUNT_NAME);
    // A log that runs already keeps its target: the report's answers go there too.
    m_pHost->takeTarget(eSender);
    m_eTarget = m_pHost->responseTarget();
}

void CSlmReporting::releaseResources()
{
    m_eTarget = UNKNOWN;
    if (m_pHost == nullptr)
        return;
    m_pHost->removeMountPath(MOUNT_NAME);
    m_pHost->releaseTarget();
}

void CSlmReporting::closeReportFiles(const CRecordingHwsetup::SData& hw)
{
    // The open check lets the report end call this again after a failed row has already closed the
    // files.
    if (m_Wideband.isOpen())
        m_Wideband.finalizeRecfile(hw);
    if (m_Spectrum.isOpen())
        m_Spectrum.CRecordingFileBase::finalizeRecfile(hw);
    ZEL_LOG(INFO, "Closing Report Text Files");
    m_Wideband.closeFile();
    m_Spectrum.closeFile();
}

void CSlmReporting::closeReportRecordingFiles(bool bKeepStream, const CRecordingSlmSetup::SData& setup)
{
    ZEL_LOG(INFO, "Closing Report Binary File");
    if (!bKeepStream && m_Stream.isLiveStreaming())
        m_Stream.stopStreamChannel();
    m_Stream.finalizeRecfile(setup);
    m_Stream.closeFile();
    m_bBinaryOpen = false;
}

void CSlmReporting::doSlmReportEnd(EThreadXID eSender, const CRecordingSlmSetup::SData& setup)
{
    // The order counts: the report files are closed before the result file is written, and the
    // mount path stays registered until the result file and the voice note are done. The answer
    // reports the result file alone; a failed move of the voice note does not change it.
    const uint32_t u32Format = setup.PathSetup.LogFileFormat;
    if (isBinary(u32Format))
        closeReportRecordingFiles(setup.ReportStatus == END_STATUS_KEEP_STREAM, setup);
    if (isText(u32Format))
        closeReportFiles(setup.HwSetup);
    if (setup.PathSetup.SeriesStarted == 0)
        CRecWorkFolderLogFile::deleteFile();
    const bool bOk = setup.ReportStatus == END_STATUS_SERIES ? writeSlmZelMsFile(setup.PathSetup)
                                                              : writeSlmZelFile(setup.PathSetup);
    m_Wave.moveTemporaryVoiceMicWaveFileToDestination(setup.PathSetup);
    CThrdRecording::sendCloseResponse(eSender, bOk);
    releaseResources();
    m_Session.end();
}

void CSlmReporting::resetReporting(const CRecordingHwsetup::SData& hw)
{
    // Ends a running report early, with no result file and no close response; without a session it
    // does nothing.
    if (!m_Session.isActive())
        return;
    closeReportFiles(hw);
    releaseResources();
    m_Session.end();
}

void CSlmReporting::doOnSplitResumeReportStreaming(const CRecordingSlmSetup::SData& setup)
{
    if (m_Session.isActive() && isBinary(setup.PathSetup.LogFileFormat))
        m_Stream.onSplitResumeStreaming(setup);
}
}  // namespace Qor_Engine
