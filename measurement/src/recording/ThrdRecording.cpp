/*
 * Turns queued messages into recording files on one thread: level logs, spectra, weather rows and
 * audio, plus the housekeeping of the storage medium around them. A setup message opens the level
 * files and writes their headers, rows are appended while the matching state word is 1, and a
 * split or close finalizes the files before closing them. The recordings run side by side and
 * share two counters, one for the thread that gets the error replies and one for the mount path,
 * so a take needs its matching release. A write error in the level or the weather log closes the
 * files of both.
 */
#include "recording/ThrdRecording.h"

#include "Core/ThreadAccessors.h"
#include "Payloads/StorageExplorer.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "files/Directory.h"
#include "recording/CardReserve.h"
#include "recording/LockFile.h"
#include "recording/ProjectsFolderName.h"
#include "recording/RecordingPath.h"
#include "recording/UnfinishedMeasurements.h"
#include "threads/ThreadCommItf.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t ON = 1;

// The fixed array may be filled to its last byte without a terminator, so the length search is
// bounded by the array size instead of relying on a closing zero.
std::string textOf(const CString::SData& text)
{
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}

// The monotonic clock does not jump when the wall clock is set, so the report period in
// notifyDiskSpaceToCore stays even.
uint64_t monotonicMicroseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The seconds are widened to 64 bits before the multiplication, which would otherwise risk
    // overflowing on a narrower type. With 2 s and 500,000 ns the result is 2,000,000 + 500 =
    // 2,000,500 microseconds.
    return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
}

// Gives the payload as the wanted type, or null when the message carries none. Only the presence
// is tested, not the size: the caller must ask for the type that belongs to the message's
// parameter, and a handler that depends on the size compares getAllocatedSize itself.
template <class TData>
const TData* payloadOf(const CStdMsg& msg)
{
    return msg.hasPayload() ? static_cast<const TData*>(msg.getpValue()) : nullptr;
}

// The rows whose handling another part specifies, by parameter: the
// handler's name as the services know it.
struct SForwardRow
{
    CParams::Enum eId;
    const char* pszHandler;
};
// One table serves twice: registerMessageHandlers registers each row's parameter for
// forwardToServices, and that method searches the same rows for the name to pass on. A new row
// therefore needs no other handler code, but ROWS_N has to grow with it or the static_assert stops
// the build.
constexpr SForwardRow kaForwardRows[] = {
    {CParams::SLM_REPORT_RESULT_REPEAT, "onReportingMsg"},
    {CParams::SLM_REPORT_RESULT_END, "onReportingMsg"},
    {CParams::VOICENOTE_PLAY_NEXT_BLOCK_REQ, "onAudioVoiceNotePlayNextBlockReq"},
    {CParams::VOICE_NOTE_REMOVE_FROM_DISK, "onAudioVoiceNoteDelete"},
    {CParams::VOICENOTE_PLAY_DEBUG_BLOCK_CLEAR, "onAudioVoiceNotePlayDebugBlockClear"},
    {CParams::VOICENOTE_PLAY_DEBUG_IS_BLOCK_FILLED_REQ, "onAudioVoiceNotePlayIsBlockFilledReq"},
    {CParams::SOH_RECORDING_STREAM_DATA, "onMsgSohStreamData"},
    {CParams::STREAMING_CHANNEL_CLOSED, "onStreamingChannelClosed"},
    {CParams::STREAMING_QUERY_DATA, "onStreamingQueryData"},
    {CParams::STREAMING_DATA_ACK, "onStreamingDataAcknowledge"},
    {CParams::STREAMING_STOP_CHANNEL, "onStreamingChannelStop"},
    {CParams::PROJECT_NAME_SAVE, "onMsgProjectNameSave"},
    {CParams::SI_IMPORT_SRC_ROOM_ACTION, "onMsgSourceRoomAction"},
    {CParams::SI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX, "onMsgScrollSourceRoomExplorerList"},
    {CParams::SI_IMPORT_RCV_ROOM_ACTION, "onMsgReceivingRoomAction"},
    {CParams::SI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX, "onMsgScrollReceivingRoomExplorerList"},
    {CParams::SI_IMPORT_DST_PATH_SETUP, "onMsgSiImportPathSetup"},
    {CParams::SI_IMPORT_RESET_EXPLORER_LIST, "onImportExplorerListReset"},
    {CParams::CURRENT_MEASUREMENT_FOLDER, "onMsgCurrentMeasurementFolder"},
    {CParams::STIPA_AMBIENT_NOISE_EXPORT, "onStipaANExport"},
    {CParams::STIPA_AMBIENT_NOISE_IMPORT, "onStipaANImportList"},
    {CParams::STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX, "onStipaScrollImportList"},
    {CParams::STIPA_AMBIENT_NOISE_SELECTED, "onStipaSelectEntry"},
};
}  // namespace

CThrdRecording::CThrdRecording(SRecordingNeighbours& neighbours)
    : CThreadQueueDispatch(REC, QUEUE_DEPTH, PRIORITY),
      m_Neighbours(neighbours)
{
    registerMessageHandlers();
    // Closes the loop of a delayed push lock: the split of an audio file is only requested in
    // onRecordingAudioSplitting, and this callback tells when it is done. The lambda holds the
    // this pointer, so it is valid only as long as this object lives.
    m_Neighbours.waveFile.setSplitDoneCallback([this] { return wavefile_splitting_notify(); });
}

CThrdRecording::~CThrdRecording()
{
    closeDataRecordingFiles(CLOSE_AND_STOP);
    closeWeatherRecordingFile(CLOSE_AND_STOP);
    CLockFile::ClearPushLockQueue();
}

// Binds each parameter to one handler, either directly or through the forward table. Payload types
// are not checked here, so a handler must be registered only for parameters whose payload it can
// read.
void CThrdRecording::registerMessageHandlers()
{
    // The table's order.
    registerFn(CParams::SLM_RECORDING_WB_SETUP, &CThrdRecording::onMsgRecordingWbSetup);
    registerFn(CParams::SLM_RECORDING_WB_DATA, &CThrdRecording::onMsgRecordingWbData);
    registerFn(CParams::SLM_RECORDING_SPECTRUM_DATA, &CThrdRecording::onMsgRecordingSpectrumData);
    registerFn(CParams::SLM_RECORDING_WB_DATA_FINAL, &CThrdRecording::onMsgRecordingWbFinalData);
    registerFn(CParams::SLM_RECORDING_SPECTRUM_DATA_FINAL, &CThrdRecording::onMsgRecordingSpectrumFinalData);
    registerFn(CParams::RECORDING_CLOSE_FILE, &CThrdRecording::onMsgRecordingCloseFile);
    registerFn(CParams::SLM_RECORDING_WEATHER_START, &CThrdRecording::onMsgRecordingWeatherStart);
    registerFn(CParams::SLM_RECORDING_WEATHER_DATA, &CThrdRecording::onMsgRecordingWeatherData);
    registerFn(CParams::SLM_RECORDING_WEATHER_RESUME, &CThrdRecording::onMsgRecordingWeatherResume);
    registerFn(CParams::SLM_RECORDING_SPLIT, &CThrdRecording::onMsgRecordingSplit);
    registerFn(CParams::SLM_RECORDING_WEATHER_SPLIT, &CThrdRecording::onMsgRecordingWeatherSplit);
    registerFn(CParams::STORE_SCREEN_SHOT_INTERNAL, &CThrdRecording::onScreenShot);
    registerFn(CParams::RECORDING_AUDIO_START, &CThrdRecording::onRecordingAudioStart);
    registerFn(CParams::RECORDING_AUDIO_SPLITTING, &CThrdRecording::onRecordingAudioSplitting);
    registerFn(CParams::RECORDING_AUDIO_DATA, &CThrdRecording::onRecordingAudioData);
    registerFn(CParams::RECORDING_AUDIO_STOP, &CThrdRecording::onRecordingAudioStop);
    registerFn(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK, &CThrdRecording::onAudioRecWrittenAck);
    registerFn(CParams::DEVICE_NAME, &CThrdRecording::onMsgDeviceName);
    registerFn(CParams::REMOVE_PUSH_LOCK_FILE, &CThrdRecording::onRemovePushLockFile);
    registerFn(CParams::TRIGGER_RECORDING_THREAD_SLEEP, &CThrdRecording::onThreadSleep);
    registerFn(CParams::PARAM_REQUEST, &CThrdRecording::onMsgRequestParam);
    registerFn(CParams::RECORDING_DEBUG_CMD, &CThrdRecording::onMsgRecordingDebugCommand);
    registerFn(CParams::CURRENT_STORAGE_REQUEST, &CThrdRecording::onMsgSendStorageSpaceInfoToPavo);
    registerFn(CParams::DELETE_MEASUREMENT, &CThrdRecording::onDeleteMeasurement);
    registerFn(CParams::STORAGE_DEVICE_CURRENT, &CThrdRecording::onStorageDeviceCurrent);
    registerFn(CParams::NOTIFY_CALHISTORY_UPDATED, &CThrdRecording::onMsgCalHistoryWasUpdated);
    registerFn(CParams::NOTIFY_CICHISTORY_UPDATED, &CThrdRecording::onMsgCicHistoryWasUpdated);
    registerFn(CParams::LOAD_CORE_SETTINGS_FROM_TEST, &CThrdRecording::onCoreSettingsLoad);
    registerFn(CParams::LOAD_MEAS_VAL_TABLES_FROM_TEST, &CThrdRecording::onMeasDataLoad);
    // The reverberation-time report.
    registerFn(CParams::RT60_REPORT_SETUP, &CThrdRecording::onRT60ReportSetup);
    registerFn(CParams::RT60_REPORT_CYCLE, &CThrdRecording::onRT60ReportCycle);
    registerFn(CParams::RT60_REPORT_AVERAGE, &CThrdRecording::onRT60ReportAverage);
    registerFn(CParams::RT60_REPORT_ABORT, &CThrdRecording::onRT60ReportAbort);
    // The setup of a measurement series goes to the same handler as that of a single reverberation
    // report; the cycles and averages of the two have handlers of their own.
    registerFn(CParams::RT60_MEAS_SERIES_REP_SETUP, &CThrdRecording::onRT60ReportSetup);
    registerFn(CParams::RT60_MEAS_SERIES_REP_POSITION, &CThrdRecording::onRT60ReportSeriesCycle);
    registerFn(CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, &CThrdRecording::onRT60ReportSeriesAverage);
    // The sound-insulation report.
    registerFn(CParams::SI_REPORTING_SETUP, &CThrdRecording::onSiReportSetup);
    registerFn(CParams::SI_REPORT_RESULT_LINE, &CThrdRecording::onSiReportResult);
    registerFn(CParams::SI_FINAL_RESULT, &CThrdRecording::onSiReportFinalResult);
    registerFn(CParams::SI_STORE_T2_CYCLES_TO_REPORT, &CThrdRecording::onSiT2CyclesTrigger);
    registerFn(CParams::SI_REPORT_ERROR_ABORT, &CThrdRecording::onSiReportAbort);
    // The speech-intelligibility report.
    registerFn(CParams::STIPA_REPORT_SETUP, &CThrdRecording::onStipaReportSetup);
    registerFn(CParams::STIPA_REPORT_CYCLE, &CThrdRecording::onStipaReportCycle);
    registerFn(CParams::STIPA_REPORT_AVERAGE, &CThrdRecording::onStipaReportAverage);
    registerFn(CParams::STIPA_REPORT_ABORT, &CThrdRecording::onStipaReportAbort);
    for (const SForwardRow& row : kaForwardRows)
        registerFn(row.eId, &CThrdRecording::forwardToServices);
    // 45 is the number of direct registrations above and the table adds 23, which makes 68 rows.
    // The 45 is counted by hand, so a direct registration that is added or removed must change it
    // together with ROWS_N.
    static_assert(std::size(kaForwardRows) + 45 == ROWS_N);
}

unsigned CThrdRecording::forwardToServices(const CStdMsg& msg)
{
    guardCardSpace();
    if (isProvisionalResult(msg))
        return onMsgProvisionalResult(msg);
    // The report that is written now takes the place of the stand-ins.
    if (msg.getParam() == CParams::SLM_REPORT_RESULT_END || msg.getParam() == CParams::SLM_REPORT_RESULT_REPEAT)
        m_Provisional.discard();
    for (const SForwardRow& row : kaForwardRows)
        if (row.eId == msg.getParam())
            return m_Neighbours.services.handle(row.pszHandler, msg);
    // Not reached for registered messages, because the registration loop and the search above use
    // the same table.
    return DISPATCH_NO_HANDLER;
}

// Thread control.

int CThrdRecording::createThread()
{
    // Both threads are created even when the first creation fails. When both fail, the result of
    // this thread is the one returned, and the explorer's result shows only if this one is 0.
    const int iResult = CThreadQueueDispatch::createThread();
    const int iExplorer = m_Neighbours.accessoryExplorer.createThread();
    return iResult != 0 ? iResult : iExplorer;
}

void CThrdRecording::start()
{
    CThreadQueueDispatch::start();
    m_Neighbours.accessoryExplorer.start();
}

int CThrdRecording::terminate()
{
    // Stops in the reverse order of start: the explorer thread ends first, while this thread can
    // still serve its queue. An error of the explorer takes precedence in the result, but this
    // thread is terminated in either case.
    const int iExplorer = m_Neighbours.accessoryExplorer.terminate();
    const int iResult = CThreadQueueDispatch::terminate();
    return iExplorer != 0 ? iExplorer : iResult;
}

// The setup steps run on the thread itself before the first message is taken, so what has been
// queued by then waits until the root folder and the projects folder are set up. After that the
// loop takes one message at a time, which is why the handlers can share their state without locks
// among themselves.
void CThrdRecording::_run()
{
    CFileCtrlBase::initializeRootFolder();
    initialSetupExplorerTopProjectsFolder();
    requestDeviceName();
    m_bRunning = true;
    while (m_bRunning)
    {
        CStdMsg msg;
        receiveNext(msg);
        dispatchMessage(msg);
        // The payload is freed as soon as the handler returns. A handler must copy what it wants
        // to keep, or mark the payload as forwarded as onScreenShot does; a pointer kept from
        // payloadOf would dangle.
        msg.freePayload();
    }
}

// The terminate message is caught before the handler table is looked at. It only clears the flag,
// so the loop in _run still frees the message and then ends without taking the next one.
unsigned CThrdRecording::dispatchMessage(const CStdMsg& msg)
{
    if (msg.id() == TERMINATE_THREAD)
    {
        m_bRunning = false;
        return 0;
    }
    return CThreadQueueDispatch::dispatchMessage(msg);
}

// Works off what is already queued without waiting, for a caller that drives the thread's work
// itself, and returns how many messages were taken, including those that were only freed.
unsigned CThrdRecording::pumpMessages()
{
    unsigned n = 0;
    CStdMsg msg;
    // The count is tested before the receive. In the other order a message would be taken from the
    // queue at the limit and then be lost, with its payload never freed.
    while (n < PUMP_MAX && m_MsgQueue.receiveNB(msg) >= 0)
    {
        ++n;
        // After TERMINATE_THREAD nothing runs any more; what is taken is
        // only given back to the heap.
        if (m_bRunning)
            dispatchMessage(msg);
        msg.freePayload();
    }
    return n;
}

void CThrdRecording::initialSetupExplorerTopProjectsFolder()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<char*>(h.dataptr());
    if (pText == nullptr)
    {
        ZEL_LOG(ERROR, "initialSetupMsgTopProjectsFolder: Failed to alloc msg heap obj");
        return;
    }
    // Zeroing the whole block gives the text its terminator and leaves no old heap content in the
    // unused rest of the structure. When no folder name can be read, the explorer is still told,
    // with an empty text.
    std::memset(pText, 0, sizeof(CString::SData));
    if (!ProjectsFolderName().getString(pText, 115))
        pText[0] = '\0';
    CStdMsg msg(CParams::PROJECTS_FOLDER, REC, h);
    m_Neighbours.services.onTopProjectsFolder(msg);
    // The message goes to the services by a direct call and never passes the queue, so the freeing
    // that _run does for queued messages has to be done here.
    msg.freePayload();
}

// Only asks; nothing waits here for an answer. A device name is taken in by onMsgDeviceName
// whenever a DEVICE_NAME message arrives, so files opened before then do without it.
void CThrdRecording::requestDeviceName()
{
    CStdMsg msg(CParams::PARAM_REQUEST, REC, static_cast<unsigned>(CParams::DEVICE_NAME));
    ICommQSCore()->send(msg);
}

// Replies.

void CThrdRecording::sendRunstatEventResponse(EThreadXID eTarget, uint32_t u32Event, uint32_t u32Error)
{
    // The range is checked before the lookup, because UNKNOWN is what m_eTargetResponse holds
    // while no recording has a target. Such a reply, or one to a thread that cannot be found, is
    // dropped silently.
    CThreadCommBase* pTarget = eTarget < UNKNOWN ? ThreadCommItf::getThreadCommBaseByXId(eTarget) : nullptr;
    if (pTarget == nullptr)
        return;
    // Event and error travel together as the two 32-bit halves of one 64-bit value, event first,
    // so no payload has to be allocated. An error reply has event 0.
    const uint32_t au32Event[2] = {u32Event, u32Error};
    CStdMsg msg(CParams::FILE_RUNSTAT_EVENT, REC);
    msg.setValue64ByRef(au32Event);
    pTarget->send(msg);
}

void CThrdRecording::sendErrorResponse(EThreadXID eTarget, uint32_t u32Error)
{
    if (eTarget >= UNKNOWN)
    {
        ZEL_LOG(ERROR, "Invalid target thread XID: Failed to send error response message");
        ZEL_ASSERT(false);
        return;
    }
    sendRunstatEventResponse(eTarget, 0, u32Error);
}

// Counters of the running recordings.

void CThrdRecording::takeTarget(EThreadXID eSource)
{
    // Only the first recording decides who gets the errors. If thread A starts the log and thread
    // B then starts audio, the target stays A with a count of 2, and it stays A until both have
    // been released.
    if (m_TargetResponseSetupCnt == 0)
        m_eTargetResponse = eSource;
    ++m_TargetResponseSetupCnt;
}

void CThrdRecording::releaseTarget()
{
    // The count stops at 0 instead of wrapping around, so a release without a take cannot leave a
    // huge count that would block the target for good.
    if (m_TargetResponseSetupCnt > 0)
        --m_TargetResponseSetupCnt;
    if (m_TargetResponseSetupCnt == 0)
        m_eTargetResponse = UNKNOWN;
}

// The first user of the medium sets the path, tells the disk cleanup and takes the card reserve.
// Later users only raise the count, and the path they pass is ignored: with the log already
// holding the path, an audio start just makes the count 2.
void CThrdRecording::setupMountPath(const std::string& strMountPath, const char*)
{
    if (m_CurrentMountPathSetupCnt > 0)
    {
        ++m_CurrentMountPathSetupCnt;
        return;
    }
    m_strCurrentMountPath = strMountPath;
    m_Neighbours.services.setupDiskCleanupMountPath(strMountPath);
    m_CurrentMountPathSetupCnt = 1;
    m_CardReserve.hold(strMountPath);
}

// The reserve is released once the last user has gone. The path text itself is left standing, so
// it is the count and not the text that tells whether a medium is in use.
void CThrdRecording::removeMountPath(const char*)
{
    if (m_CurrentMountPathSetupCnt > 0)
        --m_CurrentMountPathSetupCnt;
    if (m_CurrentMountPathSetupCnt == 0)
        m_CardReserve.release();
}

void CThrdRecording::guardCardSpace()
{
    // Checked before each write of a measurement: another writer may have
    // filled the medium since the last one.
    m_CardReserve.releaseIfLow();
}

// Called after many messages but effective only once per period and only while a recording holds
// the medium. Setting m_u64NextDiskReportUs to 0 makes the next call report at once, which
// endAudioFileOnWriteFailure relies on.
void CThrdRecording::notifyDiskSpaceToCore()
{
    if (m_CurrentMountPathSetupCnt == 0)
        return;
    const uint64_t u64Now = m_fnNowUs ? m_fnNowUs() : monotonicMicroseconds();
    if (u64Now < m_u64NextDiskReportUs)
        return;
    m_u64NextDiskReportUs = u64Now + DISK_REPORT_PERIOD_US;
    SDiskSpaceStatus status;
    const bool bOk = getAvailableDiskSpaceMB(status);
    // The float is sent as its bit pattern in the 32-bit value of the message, not converted to an
    // integer, so the receiver has to turn the bits back into a float.
    CStdMsg report(CParams::FREE_MEGABYTES_ON_DISK, REC, std::bit_cast<uint32_t>(status.f32AvailableMB));
    ICommQSCore()->send(report);
    // The cleanup needs a successful read: figures that were never measured would look like a full
    // medium and could start the removal of data. It is also tied to a running log with the
    // noise-monitoring folder structure.
    if (bOk && m_u32DataLogging == 1 &&
        CRecordingFileBaseSlm::m_SlmSetupData.PathSetup.FolderStructure == CRecordingFolderStructure::NOISE_MONITORING)
        doNoiseMonitoringDiskCleanup(status);
}

bool CThrdRecording::getAvailableDiskSpaceMB(SDiskSpaceStatus& status) const
{
    // The status is reset first, so that after a failed read the caller sees the defaults and not
    // the figures of an earlier call.
    status = SDiskSpaceStatus{};
    const RuntimeEnv::SSpaceInfo space = RuntimeEnv::space(m_strCurrentMountPath);
    if (!space.bOk)
        return false;
    constexpr float MEGA_BYTE_FACTOR = 9.5367432e-07f;  // 1/1048576
    // With 3,145,728 available bytes the product is about 3.0. The value is a float and so only
    // approximate for large media, which is enough for a display and a threshold.
    status.f32AvailableMB = static_cast<float>(space.u64Available) * MEGA_BYTE_FACTOR;
    status.f32TotalMB = static_cast<float>(space.u64Total) * MEGA_BYTE_FACTOR;
    return true;
}

// Starts the cleanup when the space is at or below the larger of the two limits. On a medium of
// 32,000 MB the limit is 3,200 MB; on one of 8,000 MB a tenth would be 800 MB, so 1,024 MB
// applies.
void CThrdRecording::doNoiseMonitoringDiskCleanup(const SDiskSpaceStatus& status)
{
    if (m_bDiskCleanupRunning)
        return;
    ZEL_ASSERT(m_CurrentMountPathSetupCnt > 0);
    // A tenth of the medium or 1024 MB, whichever is larger.
    if (status.f32AvailableMB > std::max(status.f32TotalMB * 0.1f, 1024.0f))
        return;
    // The flag keeps a cleanup from being started inside a running one, should the services' work
    // lead back to this method on the same thread.
    m_bDiskCleanupRunning = true;
    m_Neighbours.services.doNoiseMonitoringDiskCleanup();
    m_bDiskCleanupRunning = false;
}

void CThrdRecording::setLastError(const std::string& strFolder, const std::string& strFile)
{
    RecordingLastErrorPathname().set(strFolder, strFile);
}

uint32_t CThrdRecording::logFormat() const
{
    return CRecordingFileBaseSlm::m_SlmSetupData.PathSetup.LogFileFormat;
}

// Says whether the noise locator's values belong to this recording: the first word must be exactly
// 1 and the second not 0. The same test decides about opening its file, writing its header and
// writing its rows, so the three must keep using it alike.
bool CThrdRecording::noiseLocatorInUse(const CRecordingSlmSetup::SData& setup) const
{
    // The noise-locator words of the hardware setup (bytes 484 and 488 of
    // the level-meter setup).
    uint32_t au32[2];
    // The two words are read by byte offset, so a change in the layout of the setup in front of
    // them breaks this without a compiler error. Copying them out also avoids reading the
    // structure through a pointer of another type.
    std::memcpy(au32, reinterpret_cast<const uint8_t*>(&setup) + 484, sizeof(au32));
    return au32[0] == 1 && au32[1] != 0;
}

// Delayed push lock.

unsigned CThrdRecording::isDelayedCreationOfPushlockRequired(const CRecordingSlmSetup::SData& setup) const
{
    // A push lock has to wait only after a split, and only if the setup asks for one. At that
    // moment the audio file or the weather text file may still be the one from before the split,
    // and each that is still open sets its own bit.
    if (setup.IsSplit == 0 || setup.PathSetup.PushLock == 0)
        return 0;
    unsigned bits = 0;
    if (m_u32AudioRecording == 1 && m_Neighbours.waveFile.isOpen())
        bits |= DELAY_AUDIO_SPLIT;
    if (m_u32WeatherLogging == 1 && m_Neighbours.weatherFiles.isTextFileOpen())
        bits |= DELAY_WEATHER_SPLIT;
    return bits;
}

// Clears the bits of what has just finished its split and writes the lock when none is left. With
// audio and weather both pending, the weather split leaves the audio bit standing and the audio
// callback then writes the lock. The first test matters: without it an ordinary weather split with
// no lock pending would write one.
void CThrdRecording::handleDelayedPushlockWrite(unsigned bits)
{
    if (m_u32DelayedPushLockMask == 0)
        return;
    m_u32DelayedPushLockMask &= ~bits;
    if (m_u32DelayedPushLockMask == 0 && CRecordingFileBaseSlm::m_bSetupValid)
        CLockFile::CreatePushLock(CRecordingFileBaseSlm::m_SlmSetupData.PathSetup, 0);
}

// Returns true only while another part is still to be waited for. It is false both when no lock
// was pending and when the audio split was the last one missing.
bool CThrdRecording::wavefile_splitting_notify()
{
    if (m_u32DelayedPushLockMask == 0)
        return false;
    handleDelayedPushlockWrite(DELAY_AUDIO_SPLIT);
    return m_u32DelayedPushLockMask != 0;
}

// Level-meter logging.

unsigned CThrdRecording::onMsgRecordingWbSetup(const CStdMsg& msg)
{
    // A new setup is accepted only in the idle state. Between two files of a split measurement
    // that state is reached through onMsgRecordingSplit, which must therefore have been handled
    // before the setup with IsSplit arrives.
    if (m_u32DataLogging != 0)
    {
        ZEL_LOG(ERROR, "Unexpected SLM_RECORDING_WB_SETUP while not in idle state!");
        return 0;
    }
    const auto* pSetup = payloadOf<CRecordingSlmSetup::SData>(msg);
    if (pSetup == nullptr)
        return 0;
    const CRecordingSlmSetup::SData& setup = *pSetup;
    m_Neighbours.services.resetReporting(setup.HwSetup);
    m_Provisional.discard();
    // A setup after a split continues the same measurement and so keeps its identifier, and the
    // counters may still be held by audio or weather. A new measurement gets a fresh identifier
    // and expects both counters to be at 0.
    if (setup.IsSplit != 0)
        ZEL_LOG(INFO, "SLM_RECORDING_WB_SETUP: Setup after split for measurement %s",
                m_MeasurementUuid.getText().c_str());
    else
    {
        ZEL_ASSERT(m_CurrentMountPathSetupCnt == 0);
        ZEL_ASSERT(m_TargetResponseSetupCnt == 0);
        m_MeasurementUuid.generateNew();
        ZEL_LOG(INFO, "SLM_RECORDING_WB_SETUP: Start new measurement %s", m_MeasurementUuid.getText().c_str());
    }

    if (setup.RecordingOn == ON)
    {
        CRecordingFileBaseSlm::setupRecording(setup);
        // The target is taken before the files are opened, because a failed open sends its error
        // to m_eTargetResponse. The setup is stored before that, since the open methods read it
        // from the shared setup data.
        takeTarget(msg.getSource());
        if (!openRecordingFiles())
        {
            releaseTarget();
            m_u32DataLogging = 0;
            m_bNoiseLocLog = false;
            m_Neighbours.services.setAccessoryLogging(false);
            return 0;
        }
        // The mount path is held only once the files are open. Hence a failed open has just the
        // target to give back, while a failed header has to undo both.
        setupMountPath(textOf(setup.PathSetup.DrivePath), "Logging");
        if (!writeRecfileHeaders())
        {
            removeMountPath("Logging");
            releaseTarget();
            return 0;
        }
        // The state is set before streaming is resumed below, because doOnSplitResumeStreaming
        // does nothing unless logging is marked as running.
        m_u32DataLogging = 1;
        m_bNoiseLocLog = noiseLocatorInUse(setup);
        m_Neighbours.services.setAccessoryLogging(true);
        m_bAudioOnly = false;
        m_Neighbours.stateOfHealth.beginLogging(CRecordingFileBaseSlm::m_SlmSetupData,
                                                m_u32DelayedPushLockMask != 0 ? CFileCtrlBase::FLAG_NO_PUSH_LOCK : 0);
        if (setup.IsSplit != 0)
            doOnSplitResumeStreaming();
        if (setup.HasClockShift != 0)
            CInfoTextFile::writeInfoText(setup);
    }
    else if (setup.AudioMode != 0)
    {
        // Without a level log the state still becomes 1, so the measurement counts as running, but
        // no file is opened. The row handlers look at m_bAudioOnly and drop their rows instead of
        // writing to closed files.
        m_bAudioOnly = true;
        m_u32DataLogging = 1;
        m_bNoiseLocLog = false;
        m_Neighbours.services.setAccessoryLogging(true);
    }
    return 0;
}

bool CThrdRecording::openRecordingFiles()
{
    // The identifier must be known to the stream file before it is opened, and the lock mask
    // before the flags are formed from it: while the lock is delayed, the files are opened with
    // the flag that keeps them from creating it.
    m_Neighbours.logStreamFile.setMeasurementUuid(m_MeasurementUuid);
    m_u32DelayedPushLockMask = isDelayedCreationOfPushlockRequired(CRecordingFileBaseSlm::m_SlmSetupData);
    const unsigned flags = m_u32DelayedPushLockMask != 0 ? CFileCtrlBase::FLAG_NO_PUSH_LOCK : 0;
    // A format can ask for the binary file, the text files or both. The binary file comes first,
    // and if it fails the text files are not tried, because the failure has already closed
    // everything and sent the error.
    if (isBinary(logFormat()) && !openRecordingBinaryLogFiles(flags))
        return false;
    return !isText(logFormat()) || openRecordingTextTsvLogFiles(flags);
}

bool CThrdRecording::openRecordingBinaryLogFiles(unsigned flags)
{
    CLogStreamFileItf& stream = m_Neighbours.logStreamFile;
    if (!stream.openFile(CRecordingFileBaseSlm::m_SlmSetupData, 1, flags))
    {
        // errno is saved before anything else, since the logging and the closing of files that
        // follow can overwrite it. The saved value also decides between the permission error for
        // EACCES and the path error for other causes.
        const int iErr = errno;
        setLastError(stream.folderPath(), stream.fileName());
        ZEL_LOG(ERROR, "%s: %d!", "Failed to open recording log files", iErr);
        doCloseRecordingFilesOnFileError(
            m_eTargetResponse, iErr == EACCES ? CFileError::OPEN_PERMISSION_ERROR : CFileError::OPEN_PATH_ERROR,
            "Failed to open recording log files");
        return false;
    }
    CRecWorkFolderLogFile::writeFile(stream.folderPath());
    m_Neighbours.services.setupDiskCleanupWorkingFolder(stream.folderPath());
    return true;
}

bool CThrdRecording::openRecordingTextTsvLogFiles(unsigned flags)
{
    const CRecordingSlmSetup::SData& setup = CRecordingFileBaseSlm::m_SlmSetupData;
    std::string strFolder;
    std::string strFile;
    bool bOk = m_WidebandFile.openFile(setup, flags);
    if (!bOk)
    {
        strFolder = m_WidebandFile.folderPath();
        strFile = m_WidebandFile.fileName();
    }
    else
    {
        CRecWorkFolderLogFile::writeFile(m_WidebandFile.folderPath());
        // Opens a side log only while all before it succeeded. The folder and file name that are
        // reported thus belong to the first failure, and no later open can replace its errno. The
        // order is wideband, noise locator, spectra.
        const auto open = [&](CSlmSideLogItf& log) {
            if (bOk && !log.openFile(setup, flags))
            {
                bOk = false;
                strFolder = log.folderPath();
                strFile = log.fileName();
            }
        };
        if (noiseLocatorInUse(setup))
            open(m_Neighbours.noiseLocLog);
        if (setup.RecordingSpectra != 0)
            open(m_Neighbours.spectrumLog);
    }
    if (bOk)
        return true;
    const int iErr = errno;
    setLastError(strFolder, strFile);
    ZEL_LOG(ERROR, "%s: %d!", "Failed to open recording log files", iErr);
    doCloseRecordingFilesOnFileError(m_eTargetResponse,
                                     iErr == EACCES ? CFileError::OPEN_PERMISSION_ERROR : CFileError::OPEN_PATH_ERROR,
                                     "Failed to open recording log files");
    return false;
}

// Writes the headers in the order in which the files were opened and stops at the first that
// fails. The write methods return 0 for a failure, unlike the open methods with their bool. The
// stream file has no separate header call here: its finalizeRecfile writes it, and is called again
// at the end.
bool CThrdRecording::writeRecfileHeaders()
{
    const CRecordingSlmSetup::SData& setup = CRecordingFileBaseSlm::m_SlmSetupData;
    std::string strFolder;
    std::string strFile;
    bool bOk = true;
    const auto failed = [&](const std::string& folder, const std::string& file) {
        bOk = false;
        strFolder = folder;
        strFile = file;
    };
    if (isBinary(logFormat()))
    {
        if (m_Neighbours.logStreamFile.finalizeRecfile(setup) == 0)
            failed(m_Neighbours.logStreamFile.folderPath(), m_Neighbours.logStreamFile.fileName());
        else
            m_Neighbours.logStreamFile.invalidateSlmFinalData();
    }
    if (bOk && isText(logFormat()))
    {
        if (m_WidebandFile.writeRecfileHeader(setup) == 0)
            failed(m_WidebandFile.folderPath(), m_WidebandFile.fileName());
        else
            m_WidebandFile.invalidateSlmFinalData();
        if (bOk && noiseLocatorInUse(setup) && m_Neighbours.noiseLocLog.writeRecfileHeader(setup) == 0)
            failed(m_Neighbours.noiseLocLog.folderPath(), m_Neighbours.noiseLocLog.fileName());
        if (bOk && setup.RecordingSpectra != 0)
        {
            if (m_Neighbours.spectrumLog.writeRecfileHeader(setup) == 0)
                failed(m_Neighbours.spectrumLog.folderPath(), m_Neighbours.spectrumLog.fileName());
            else
                m_Neighbours.spectrumLog.invalidateSlmFinalData();
        }
    }
    if (bOk)
        return true;
    const int iErr = errno;
    setLastError(strFolder, strFile);
    ZEL_LOG(ERROR, "%s: %d!", "Failed to write recording file header", iErr);
    doCloseRecordingFilesOnFileError(m_eTargetResponse, CFileError::WRITE_ERROR,
                                     "Failed to write recording file header");
    return false;
}

// The target is passed by value on purpose of the order here: callers hand in m_eTargetResponse,
// and the releaseTarget below may set that member to UNKNOWN before the error is sent. The copy
// still names the thread that has to hear of it.
void CThrdRecording::doCloseRecordingFilesOnFileError(EThreadXID eTarget, uint32_t u32Error, const char*)
{
    closeDataRecordingFiles(CLOSE_AND_STOP);
    closeWeatherRecordingFile(CLOSE_AND_STOP);
    // The weather files went with the others, so their recording ends here
    // too: its next row would fail again on a closed file, and its hold on
    // the response target would send the next measurement's errors astray.
    if (m_u32WeatherLogging == 1)
    {
        m_u32WeatherLogging = 0;
        releaseTarget();
    }
    sendErrorResponse(eTarget, u32Error);
}

// A split and a real end differ only in the live channel: at a split it is left open so that the
// next file can resume streaming on it. Clearing m_bSetupValid also keeps
// handleDelayedPushlockWrite from writing a lock for files that are already closed.
void CThrdRecording::closeDataRecordingFiles(ERecFileCloseSource eSource)
{
    m_WidebandFile.closeFile();
    m_Neighbours.spectrumLog.closeFile();
    m_Neighbours.noiseLocLog.closeFile();
    if (eSource == CLOSE_AND_STOP && m_Neighbours.logStreamFile.isLiveChannelActive())
        m_Neighbours.logStreamFile.stopStreamChannel();
    m_Neighbours.logStreamFile.closeFile();
    CRecordingFileBaseSlm::m_bSetupValid = false;
}

void CThrdRecording::closeWeatherRecordingFile(ERecFileCloseSource eSource)
{
    m_Neighbours.weatherFiles.closeTextFile();
    m_Neighbours.weatherFiles.closeStreamFile(eSource == CLOSE_AND_STOP &&
                                              m_Neighbours.weatherFiles.isLiveChannelActive());
    m_Neighbours.weatherFiles.invalidateSetup();
}

void CThrdRecording::closeRecordingFiles()
{
    closeDataRecordingFiles(CLOSE_AND_STOP);
    closeWeatherRecordingFile(CLOSE_AND_STOP);
}

// Ends the logging state after a failed row, when the files are already closed. Closing cleared
// only the valid flag, so the setup data is still there for the state-of-health log to end with.
void CThrdRecording::endDataLogging()
{
    m_Neighbours.stateOfHealth.terminateLogging(CRecordingFileBaseSlm::m_SlmSetupData);
    removeMountPath("Logging");
    releaseTarget();
    m_u32DataLogging = 0;
    m_bNoiseLocLog = false;
    m_Neighbours.services.setAccessoryLogging(false);
}

void CThrdRecording::resetDataRecording()
{
    m_u32DataLogging = 0;
    m_bNoiseLocLog = false;
    m_Neighbours.services.setAccessoryLogging(false);
    removeMountPath("Logging");
    releaseTarget();
}

// Ends log and weather together. Both hold the response target, so it is released twice, once
// inside resetDataRecording and once here, while the mount path is released once because weather
// never takes it.
void CThrdRecording::resetRecordings()
{
    resetDataRecording();
    m_u32WeatherLogging = 0;
    releaseTarget();
    ZEL_LOG(INFO, "Reset (log and weather) measurements %s.", m_MeasurementUuid.getText().c_str());
}

unsigned CThrdRecording::onMsgRecordingWbData(const CStdMsg& msg)
{
    guardCardSpace();
    if (m_u32DataLogging != 1 || m_bAudioOnly)
        return 0;
    const auto* pRow = payloadOf<CRecordingSlmWbData::SData>(msg);
    const CRecordingSlmSetup::SData& setup = CRecordingFileBaseSlm::m_SlmSetupData;
    bool bOk = pRow != nullptr;
    if (bOk)
    {
        // A failure closes all log and weather files at once. bOk therefore has to be false before
        // the text part is reached, or the same row would be written to files that are already
        // closed. The error goes to the sender of the row.
        const auto failed = [&](const std::string& folder, const std::string& file, const char* pszText) {
            const int iErr = errno;
            bOk = false;
            setLastError(folder, file);
            ZEL_LOG(ERROR, "%s: %d!", pszText, iErr);
            doCloseRecordingFilesOnFileError(msg.getSource(), CFileError::WRITE_ERROR, pszText);
        };
        CLogStreamFileItf& stream = m_Neighbours.logStreamFile;
        if (isBinary(logFormat()) && !stream.writeDatarow(setup.NumOfSignals, *pRow, setup))
            failed(stream.folderPath(), stream.fileName(), "Failed to write recording stream wb data row");
        if (bOk && isText(logFormat()))
        {
            if (!m_WidebandFile.writeDatarow(setup.NumOfSignals, *pRow, setup))
                failed(m_WidebandFile.folderPath(), m_WidebandFile.fileName(), "Failed to write wb recording data row");
            else if (m_bNoiseLocLog && !m_Neighbours.noiseLocLog.writeDatarow(*pRow, setup))
                failed(m_Neighbours.noiseLocLog.folderPath(), m_Neighbours.noiseLocLog.fileName(),
                       "Failed to write wb recording data row");
        }
    }
    if (bOk)
        m_Neighbours.services.setAccessoryLogging(true);
    else
        endDataLogging();
    notifyDiskSpaceToCore();
    return 0;
}

unsigned CThrdRecording::onMsgRecordingSpectrumData(const CStdMsg& msg)
{
    guardCardSpace();
    const CRecordingSlmSetup::SData& setup = CRecordingFileBaseSlm::m_SlmSetupData;
    // Without spectra in the setup no spectrum file was opened, so such rows are dropped here.
    if (m_u32DataLogging != 1 || m_bAudioOnly || setup.RecordingSpectra == 0)
        return 0;
    const auto* pRow = payloadOf<CRecordingSlmSpectrumData::SData>(msg);
    bool bOk = pRow != nullptr;
    if (bOk)
    {
        const auto failed = [&](const std::string& folder, const std::string& file, const char* pszText) {
            const int iErr = errno;
            bOk = false;
            setLastError(folder, file);
            ZEL_LOG(ERROR, "%s: %d!", pszText, iErr);
            doCloseRecordingFilesOnFileError(msg.getSource(), CFileError::WRITE_ERROR, pszText);
        };
        CLogStreamFileItf& stream = m_Neighbours.logStreamFile;
        if (isBinary(logFormat()) && !stream.writeDatarow(*pRow))
            failed(stream.folderPath(), stream.fileName(), "Failed to write recording stream spectrum data row");
        if (bOk && isText(logFormat()) && !m_Neighbours.spectrumLog.writeDatarow(*pRow, false))
            failed(m_Neighbours.spectrumLog.folderPath(), m_Neighbours.spectrumLog.fileName(),
                   "Failed to write spectrum recording data row");
    }
    if (bOk)
        m_Neighbours.services.setAccessoryLogging(true);
    else
        endDataLogging();
    notifyDiskSpaceToCore();
    return 0;
}

// Final values are only handed to the text file, and they are used when it is finalized. The
// message has to come before the split or close, since afterwards the state is 0 and the values
// would be dropped.
unsigned CThrdRecording::onMsgRecordingWbFinalData(const CStdMsg& msg)
{
    guardCardSpace();
    const auto* pRow = payloadOf<CRecordingSlmWbData::SData>(msg);
    if (m_u32DataLogging == 1 && isText(logFormat()) && pRow != nullptr)
        m_WidebandFile.setFinalData(*pRow);
    notifyDiskSpaceToCore();
    return 0;
}

unsigned CThrdRecording::onMsgRecordingSpectrumFinalData(const CStdMsg& msg)
{
    guardCardSpace();
    const auto* pRow = payloadOf<CRecordingSlmSpectrumData::SData>(msg);
    if (m_u32DataLogging == 1 && isText(logFormat()) && pRow != nullptr)
        m_Neighbours.spectrumLog.setFinalData(*pRow);
    notifyDiskSpaceToCore();
    return 0;
}

// Must run while the files are still open, so before closeDataRecordingFiles, and while the setup
// data still belongs to these files.
void CThrdRecording::doRecordingFinalizeDataFiles()
{
    const CRecordingSlmSetup::SData& setup = CRecordingFileBaseSlm::m_SlmSetupData;
    m_WidebandFile.finalizeRecfile(setup);
    m_Neighbours.spectrumLog.finalizeRecfile(setup);
    m_Neighbours.logStreamFile.finalizeRecfile(setup);
    m_Neighbours.noiseLocLog.finalizeRecfile(setup);
}

unsigned CThrdRecording::onMsgRecordingSplit(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return 0;
    // The log gives back its holds although the measurement goes on, and the setup that follows
    // takes them again. Audio that runs across the split keeps its own holds, so the path and
    // target do not change; without it both counts fall to 0 for a moment.
    if (m_u32DataLogging == 1)
    {
        ZEL_LOG(INFO, "SPLLOG: Do split and change state from recording to idle");
        m_Neighbours.stateOfHealth.terminateLogging(CRecordingFileBaseSlm::m_SlmSetupData);
        doRecordingFinalizeDataFiles();
        closeDataRecordingFiles(SPLIT);
        removeMountPath("Logging");
        releaseTarget();
    }
    m_u32DataLogging = 0;
    m_bNoiseLocLog = false;
    m_Neighbours.services.setAccessoryLogging(false);
    notifyDiskSpaceToCore();
    return 0;
}

// Needs the new stream file to be open and the state to be 1, as the live channel that the split
// left open carries on with the new file's data. Text logs have no channel to resume.
void CThrdRecording::doOnSplitResumeStreaming()
{
    if (m_u32DataLogging == 1 && isBinary(logFormat()) &&
        m_Neighbours.logStreamFile.onSplitResumeStreaming(CRecordingFileBaseSlm::m_SlmSetupData))
        ZEL_LOG(INFO, "SPLLOG: On split resume streaming with success");
}

unsigned CThrdRecording::onMsgRecordingCloseFile(const CStdMsg& msg)
{
    guardCardSpace();
    if (m_u32DataLogging != 1)
        return 0;
    // The measurement has ended: what it is saved as is written by its
    // report, if it is kept at all.
    m_Provisional.discard();
    // The order is fixed: state of health ends, the files are finalized, then closed, then the
    // sender is told of the success. Told any earlier, it could look for files that are not
    // complete yet. Weather ends here as well, since it only runs beside a level log.
    ZEL_LOG(INFO, "Now closing all recording files and closing open live streams.");
    m_Neighbours.stateOfHealth.terminateLogging(CRecordingFileBaseSlm::m_SlmSetupData);
    const uint32_t u32Format = logFormat();
    doRecordingFinalizeDataFiles();
    m_Neighbours.weatherFiles.finalizeTextFile();
    m_Neighbours.weatherFiles.writeStreamHeader();
    closeDataRecordingFiles(CLOSE_AND_STOP);
    closeWeatherRecordingFile(CLOSE_AND_STOP);
    sendSuccessResponse(msg.getSource());
    if (isBinary(u32Format))
    {
        m_Neighbours.logStreamFile.closeStreamChannel();
        if (m_Neighbours.weatherFiles.isLiveChannelActive())
            m_Neighbours.weatherFiles.closeStreamChannel();
    }
    resetRecordings();
    notifyDiskSpaceToCore();
    return 0;
}

// A report period's result of status 0: a single measurement has no report
// periods (a repeated timer's cycles are status 2, a series' positions 3), so
// it is the result so far of one that runs.
bool CThrdRecording::isProvisionalResult(const CStdMsg& msg)
{
    // The allocated size is checked before the payload is read as a result, because the status
    // would otherwise be read from beyond a shorter block. A message that fails the check is
    // treated as an ordinary report row.
    if (msg.getParam() != CParams::SLM_REPORT_RESULT_REPEAT || !msg.hasPayload() ||
        msg.hheapobj().getAllocatedSize() < sizeof(CSlmResult::SData))
        return false;
    return static_cast<const CSlmResult::SData*>(msg.getpValue())->Setup.ReportStatus ==
           CSlmResultReportStatus::STATUS_0;
}

unsigned CThrdRecording::onMsgProvisionalResult(const CStdMsg& msg)
{
    // Only beside a log that is being written: the log's folder is the
    // measurement's, and its hidden files are what the next start finishes.
    if (m_u32DataLogging != 1)
        return 0;
    m_Provisional.write(*static_cast<const CSlmResult::SData*>(msg.getpValue()));
    return 0;
}

// Weather.

unsigned CThrdRecording::onMsgRecordingWeatherStart(const CStdMsg& msg)
{
    // Only stores where the weather files belong. They are opened in onMsgRecordingWeatherData, by
    // the first row that names a station, so a start without a weather station creates no files.
    if (const auto* pData = payloadOf<CRecordingWeatherStartData::SData>(msg); pData != nullptr)
    {
        m_Neighbours.weatherFiles.setupRecordingWeatherStartData(*pData);
        ZEL_LOG(INFO, "Weather recording start: Pre-start with path setup done");
    }
    else
        m_Neighbours.weatherFiles.invalidateStartData();
    return 0;
}

unsigned CThrdRecording::onMsgRecordingWeatherResume(const CStdMsg& msg)
{
    if (const auto* pData = payloadOf<CRecordingWeatherStartData::SData>(msg); pData != nullptr)
    {
        m_Neighbours.weatherFiles.setupRecordingWeatherStartData(*pData);
        ZEL_LOG(INFO, "Weather recording resume after split: Pre-start with path setup done");
    }
    else
        m_Neighbours.weatherFiles.invalidateStartData();
    return 0;
}

bool CThrdRecording::openWeatherRecordingFile()
{
    CWeatherFilesItf& weather = m_Neighbours.weatherFiles;
    const uint32_t u32Format = weather.logFileFormat();
    // For each kind of file the expression is true when the format does not ask for it or when it
    // could be opened. The stream file is tried first, and the text file is not tried after its
    // failure, so errno belongs to the one that failed.
    const bool bOk =
        (!isBinary(u32Format) || weather.openStreamFile()) && (!isText(u32Format) || weather.openTextFile());
    if (bOk)
    {
        ZEL_LOG(INFO, "Weather recording files successfully opened");
        return true;
    }
    const int iErr = errno;
    setLastError(weather.folderPath(), weather.fileName());
    ZEL_LOG(ERROR, "%s: %d!", "Failed to open weather recording files", iErr);
    doCloseRecordingFilesOnFileError(m_eTargetResponse,
                                     iErr == EACCES ? CFileError::OPEN_PERMISSION_ERROR : CFileError::OPEN_PATH_ERROR,
                                     "Failed to open weather recording files");
    return false;
}

bool CThrdRecording::writeWeatherRecfileHeaders()
{
    CWeatherFilesItf& weather = m_Neighbours.weatherFiles;
    const uint32_t u32Format = weather.logFileFormat();
    if ((!isBinary(u32Format) || weather.writeStreamHeader()) && (!isText(u32Format) || weather.writeTextHeader()))
        return true;
    const int iErr = errno;
    setLastError(weather.folderPath(), weather.fileName());
    ZEL_LOG(ERROR, "%s: %d!", "Failed to write weather recording file header", iErr);
    doCloseRecordingFilesOnFileError(m_eTargetResponse, CFileError::WRITE_ERROR,
                                     "Failed to write weather recording file header");
    return false;
}

// Starts the weather recording with the first usable row and then writes that same row, so no
// value is lost to the start. After a split the state is 0 again, and the next row opens the new
// files in the same way.
unsigned CThrdRecording::onMsgRecordingWeatherData(const CStdMsg& msg)
{
    CWeatherFilesItf& weather = m_Neighbours.weatherFiles;
    const auto* pRow = payloadOf<CRecordingWeatherData::SData>(msg);
    if (m_u32WeatherLogging == 0)
    {
        uint32_t u32Stations = 0;
        // The number of stations is read from byte 24 of the payload, the seventh 32-bit word. A
        // missing payload leaves it at 0, and so does not start a recording.
        if (pRow != nullptr)
            std::memcpy(&u32Stations, reinterpret_cast<const uint8_t*>(pRow) + 6 * 4, sizeof(u32Stations));
        // Weather is recorded only beside a level log with files: it takes that log's identifier,
        // and a row that comes before the log runs is dropped.
        if (m_u32DataLogging != 1 || m_bAudioOnly || pRow == nullptr || u32Stations == 0)
            return 0;
        weather.setupWeatherRecording(msg);
        takeTarget(msg.getSource());
        weather.setMeasurementUuid(m_MeasurementUuid);
        ZEL_LOG(INFO, "Starting weather measurement %s.", m_MeasurementUuid.getText().c_str());
        // If this fails, the state is still 0, so the error handling does not release the target
        // for weather. That is left to resetRecordings, which also ends the level log, because its
        // files were closed with the failure.
        if (openWeatherRecordingFile() && writeWeatherRecfileHeaders())
        {
            m_u32WeatherLogging = 1;
            if (isBinary(weather.logFileFormat()) && weather.onSplitResumeStreaming())
                ZEL_LOG(INFO, "WEATHER: On split resume streaming with success");
        }
        else
            resetRecordings();
    }
    if (m_u32WeatherLogging != 1 || pRow == nullptr)
        return 0;
    const char* pszFailure = nullptr;
    if (isBinary(weather.logFileFormat()) && !weather.writeStreamRow(*pRow))
        pszFailure = "Failed to write recording stream weather data row";
    else if (isText(weather.logFileFormat()) && !weather.writeTextRow(*pRow))
        pszFailure = "Failed to write recording weather log data row";
    if (pszFailure != nullptr)
    {
        const int iErr = errno;
        setLastError(weather.folderPath(), weather.fileName());
        ZEL_LOG(ERROR, "%s: %d!", pszFailure, iErr);
        doCloseRecordingFilesOnFileError(msg.getSource(), CFileError::WRITE_ERROR, pszFailure);
        resetRecordings();
    }
    return 0;
}

unsigned CThrdRecording::onMsgRecordingWeatherSplit(const CStdMsg&)
{
    if (m_u32WeatherLogging == 1)
    {
        ZEL_LOG(INFO, "WEATHER: Do split and change state from recording to idle");
        CWeatherFilesItf& weather = m_Neighbours.weatherFiles;
        // Finalizing and the stream header come before the closing calls, since both still write
        // to the files. The stream is closed with false so that its live channel survives the
        // split for onSplitResumeStreaming.
        weather.finalizeTextFile();
        weather.writeStreamHeader();
        weather.closeTextFile();
        weather.closeStreamFile(false);
        weather.invalidateSetup();
        // Comes after the files are closed: with this bit gone the push lock may be written at
        // once, and the old weather files have to be complete by then.
        handleDelayedPushlockWrite(DELAY_WEATHER_SPLIT);
        releaseTarget();
    }
    m_u32WeatherLogging = 0;
    return 0;
}

// Audio.

unsigned CThrdRecording::onRecordingAudioStart(const CStdMsg& msg)
{
    const auto* pSetup = payloadOf<CRecordingAudioSetup::SData>(msg);
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in audio start message!");
        return 0;
    }
    if (m_u32AudioRecording == 1)
    {
        ZEL_LOG(ERROR, "Unexpected audio start message in idle audio recording state!");
        return 0;
    }
    ZEL_LOG(INFO, "Starting audio recording");
    m_Neighbours.waveFile.updateVoiceNotePathSetup(pSetup->PathSetup);
    if (m_Neighbours.waveFile.openFile(*pSetup, true, false))
        m_u32AudioRecording = 1;
    // Taken whether or not the file could be opened, because onRecordingAudioStop releases both
    // without asking. Making them depend on the result would upset the counts shared with the
    // level log.
    setupMountPath(textOf(pSetup->PathSetup.DrivePath), "Audio");
    takeTarget(msg.getSource());
    return 0;
}

unsigned CThrdRecording::onRecordingAudioSplitting(const CStdMsg& msg)
{
    const auto* pSetup = payloadOf<CRecordingAudioSetup::SData>(msg);
    if (pSetup == nullptr)
        ZEL_LOG(ERROR, "Missing payload in audio splitting message!");
    else if (m_u32AudioRecording == 1)
    {
        ZEL_LOG(INFO, "Audio recording: Request file split");
        // Only a request: the wave file does the split later and reports it through the callback
        // set in the constructor, which may then write the delayed push lock.
        m_Neighbours.waveFile.fileSplittingRequest(*pSetup);
    }
    else
        ZEL_LOG(ERROR, "Unexpected splitting message in idle audio recording state");
    return 0;
}

unsigned CThrdRecording::onRecordingAudioData(const CStdMsg& msg)
{
    const auto* pData = payloadOf<CRecordingAudioData::SData>(msg);
    if (pData == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in audio data message!");
        return 0;
    }
    // A file that a failed write ended stays closed until the recording's
    // stop; the blocks that come until then have nowhere to go.
    if (m_u32AudioRecording == 1 && m_Neighbours.waveFile.isOpen())
    {
        uint64_t u64First = 0;
        // The number passed on with the samples is kept in the first eight bytes of the reserved
        // field. It is copied out because the field need not be aligned for a 64-bit read.
        std::memcpy(&u64First, pData->Reserved, sizeof(u64First));
        // The sample count comes from the message and is limited to the size of the array, so a
        // larger count cannot make the write read beyond the samples.
        if (!m_Neighbours.waveFile.writeChannelData(
                pData->Samples, std::min<unsigned>(pData->NumOfSamples, CRecordingAudioData::SAMPLES_N), u64First))
            endAudioFileOnWriteFailure();
    }
    notifyDiskSpaceToCore();
    return 0;
}

// Leaves m_u32AudioRecording at 1: the recording goes on without a file until its stop message,
// which then releases the holds. onRecordingAudioData calls notifyDiskSpaceToCore right after
// this, so clearing the report time takes effect with the same block.
void CThrdRecording::endAudioFileOnWriteFailure()
{
    const int iErr = errno;
    ZEL_LOG(ERROR, "Audio Recording: a block could not be written (%d: %s): the file ends with its last whole write",
            iErr, std::strerror(iErr));
    // Closed as at a stop: header synced, the file given its name.
    m_Neighbours.waveFile.closeFile();
    // The free space goes to the core at once, not at the next report: a
    // card that is full stops the measurement there and saves it, as a
    // card that fills up slowly does.
    m_u64NextDiskReportUs = 0;
}

unsigned CThrdRecording::onRecordingAudioStop(const CStdMsg&)
{
    ZEL_LOG(INFO, "Audio recording: Stop");
    m_Neighbours.waveFile.closeFile();
    removeMountPath("Audio");
    releaseTarget();
    m_u32AudioRecording = 0;
    return 0;
}

unsigned CThrdRecording::onAudioRecWrittenAck(const CStdMsg& msg)
{
    CStdMsg forward;
    msg.plaincopy(forward);
    ICommQSDsp()->send(forward);
    return 0;
}

// The rest of this thread's own rows.

unsigned CThrdRecording::onScreenShot(const CStdMsg& msg)
{
    const auto* pSetup = payloadOf<CRecordingPathSetup::SData>(msg);
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in screenshot message!");
        return 0;
    }
    const bool bOk = m_Neighbours.services.writeScreenshot(*pSetup);
    // The requester is answered with 1 or 0 before the message goes on to the post-processing, and
    // a failed screenshot is forwarded all the same.
    if (CThreadCommBase* pRequester = ThreadCommItf::getThreadCommBaseByXId(msg.getSource()); pRequester != nullptr)
    {
        CStdMsg answer(CParams::STORE_SCREEN_SHOT_SUCCESS, REC, static_cast<unsigned>(bOk ? 1 : 0));
        pRequester->send(answer);
    }
    // The post-processing owns the payload from now on, whether the send
    // took it or freed it.
    CStdMsg forward;
    msg.plaincopy(forward);
    forward.setSource(REC);
    ICommQSPostProcedures()->send(forward);
    // Handlers get the message as const, but the mark has to be set on the very object that _run
    // will free next. Without it, _run would free a payload that the post-processing may still be
    // reading.
    const_cast<CStdMsg&>(msg).payloadForwarded();
    return 0;
}

unsigned CThrdRecording::onMsgDeviceName(const CStdMsg& msg)
{
    if (const auto* pName = payloadOf<CString::SData>(msg); pName != nullptr)
        CRecordingFileBase::setDeviceName(*pName);
    return 0;
}

unsigned CThrdRecording::onRemovePushLockFile(const CStdMsg& msg)
{
    if (msg.hasPayload())
        CLockFile::RemovePushLock();
    // Cleared with or without a payload: a lock still waiting for an audio or weather split is
    // dropped, and their completion later finds an empty mask and writes nothing.
    m_u32DelayedPushLockMask = 0;
    return 0;
}

unsigned CThrdRecording::onThreadSleep(const CStdMsg& msg)
{
    const uint32_t u32Ms = msg.getUInt();
    if (u32Ms == 0)
        return 0;
    // The milliseconds are split because nanosleep refuses a nanosecond part of a full second or
    // more: 2500 ms become 2 s and 500,000,000 ns. A signal ends the sleep early, and the loop
    // then sleeps just the remainder. Messages pile up in the queue meanwhile.
    timespec wait{static_cast<time_t>(u32Ms / 1000), static_cast<long>(u32Ms % 1000) * 1000000L};
    timespec left{};
    while (nanosleep(&wait, &left) != 0 && errno == EINTR)
        wait = left;
    return 0;
}

unsigned CThrdRecording::onMsgRequestParam(const CStdMsg& msg)
{
    switch (msg.getUInt())
    {
    case CParams::SI_IMPORT_SRC_ROOM_CONTENT:
        return m_Neighbours.services.handle("onMsgRequestSourceRoomContent", msg);
    case CParams::SI_IMPORT_RCV_ROOM_CONTENT:
        return m_Neighbours.services.handle("onMsgRequestReceivingRoomContent", msg);
    default:
        ZEL_LOG(ERROR, "Unexpected param request %u", msg.getUInt());
        return static_cast<unsigned>(-1);
    }
}

unsigned CThrdRecording::onMsgSendStorageSpaceInfoToPavo(const CStdMsg& msg)
{
    sendStorageSpaceInfoToUi(msg);
    return 0;
}

void CThrdRecording::sendStorageSpaceInfoToUi(const CStdMsg& msg)
{
    const auto* pItem = payloadOf<CStorageDeviceItem::SData>(msg);
    if (pItem == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(CStorageDeviceItem::SData))
        return;
    // These figures are in bytes and give total and free space, while the report to the core is in
    // MB and uses the available space. The two are not interchangeable.
    const RuntimeEnv::SSpaceInfo space = RuntimeEnv::space(std::string(CStorageDeviceItem::mountPath(*pItem)));
    // Both 0 when the medium cannot be read.
    const float af32Sizes[2] = {space.bOk ? static_cast<float>(space.u64Total) : 0.0f,
                                space.bOk ? static_cast<float>(space.u64Free) : 0.0f};
    CStdMsg info(CParams::CURRENT_STORAGE_INFO, REC);
    info.setValue64ByRef(af32Sizes);
    ICommQSPavoCoreCtrl()->send(info);
}

// Services: deletion of a measurement, the storage medium, the histories.

unsigned CThrdRecording::onDeleteMeasurement(const CStdMsg& msg)
{
    // The last error is cleared first, so what can be read there after this request stems from
    // this request and not from an earlier failure.
    RecordingLastErrorPathname().clear();
    const auto* pSetup = payloadOf<CRecordingPathSetup::SData>(msg);
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR, "Missing payload in onDeleteMeasurement message!");
        sendErrorResponse(msg.getSource(), CFileError::OPEN_PATH_ERROR);
        return 0;
    }
    // Refused, too, when the project name would lead out of the projects
    // folder: nothing outside it is ever removed.
    const std::string strFolder = CFileCtrlBase::createRecordingProjectPath(*pSetup, nullptr, false);
    if (strFolder.empty())
    {
        sendErrorResponse(msg.getSource(), CFileError::OPEN_PATH_ERROR);
        return 0;
    }
    // Two forms of the path are in use: the mapped one for calls to the system, and the unmapped
    // one for the last error.
    const std::string strRealFolder = RuntimeEnv::path(strFolder);
    if (::access(strRealFolder.c_str(), F_OK) != 0)
    {
        setLastError(strFolder, "");
        sendErrorResponse(msg.getSource(), CFileError::OPEN_PATH_ERROR);
        return 0;
    }
    m_Neighbours.services.deleteTemporaryVoiceMicRecording(*pSetup);
    m_Provisional.discard();
    unsigned removed = 0;
    std::atomic<bool> stop{false};
    // The tree removal answers true also when a file stayed: only a folder
    // that is gone counts as deleted.
    const bool bRemoved =
        CDirectory::rmdir_p(strRealFolder.c_str(), &removed, &stop) && ::access(strRealFolder.c_str(), F_OK) != 0;
    if (!bRemoved)
    {
        setLastError(strFolder, "");
        sendErrorResponse(msg.getSource(), CFileError::OPEN_PERMISSION_ERROR);
        return 0;
    }
    sendSuccessResponse(msg.getSource());
    CLockFile::ClearPushLockQueue();
    return 0;
}

unsigned CThrdRecording::onStorageDeviceCurrent(const CStdMsg& msg)
{
    const auto* pItem = payloadOf<CStorageDeviceItem::SData>(msg);
    if (pItem == nullptr)
        return 0;
    std::string strMount(CStorageDeviceItem::mountPath(*pItem));
    // Cut to the limit here, because setupExplorerRootPath copies this text into a fixed array
    // without a check of its own.
    if (strMount.size() > STORAGE_MOUNT_PATH_MAX)
        strMount.resize(STORAGE_MOUNT_PATH_MAX);
    m_strStorageMountPath = strMount;
    m_strStorageRootPath = (strMount + CFileCtrlBase::getRootFolder()).substr(0, STORAGE_ROOT_PATH_MAX);
    m_Neighbours.services.setupStorageRootPath(m_strStorageRootPath);
    m_Neighbours.services.setupDiskCleanupMountPath(m_strStorageMountPath);
    // The paths must be stored before these steps, which all read them from the members. The
    // unfinished measurements come last, after the histories have been copied.
    setupExplorerRootPath();
    copyCalHistoryToCurrentStorage();
    copyCicHistoryToCurrentStorage();
    finishUnfinishedMeasurementsOnce();
    return 0;
}

void CThrdRecording::finishUnfinishedMeasurementsOnce()
{
    // Once per medium, and never while a measurement is written: its hidden
    // files are then the ones being written.
    if (m_strStorageMountPath.empty() || m_strStorageMountPath == m_strFinishedMountPath ||
        m_CurrentMountPathSetupCnt > 0)
        return;
    // Remembered before the work, so that files which could not be finished are not tried again
    // with each message for the same medium. Only the last medium is remembered: going from A to B
    // and back to A works through A again. If a measurement prevented the work, nothing is
    // remembered and the next such message makes up for it.
    m_strFinishedMountPath = m_strStorageMountPath;
    CCardReserve::removeLeftover(m_strStorageMountPath);
    const SUnfinishedResult result = finishUnfinishedMeasurements(m_strStorageMountPath);
    if (result.uFolders > 0)
        ZEL_LOG(WARNING,
                "%u unfinished measurement folder(s) on %s: %u text file(s) sealed, %u file(s) shown, %u cut-short "
                "part(s) removed, %u left",
                result.uFolders, m_strStorageMountPath.c_str(), result.uSealed, result.uRevealed, result.uRemoved,
                result.uFailed);
}

void CThrdRecording::setupExplorerRootPath()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    if (pText == nullptr)
    {
        ZEL_LOG(ERROR, "initialSetupMsgTopProjectsFolder: Failed to alloc msg heap obj");
        return;
    }
    std::memset(pText, 0, sizeof(*pText));
    // The length is bounded by the limit in onStorageDeviceCurrent, which has to stay below the
    // size of the array. The zeros set before then supply the terminator.
    std::memcpy(pText->String, m_strStorageMountPath.data(), m_strStorageMountPath.size());
    CStdMsg msg(CParams::STORAGE_MOUNT_PATH, REC, h);
    m_Neighbours.services.handle("onMsgStorageMountPath", msg);
    msg.freePayload();
}

unsigned CThrdRecording::onMsgCalHistoryWasUpdated(const CStdMsg&)
{
    copyCalHistoryToCurrentStorage();
    return 0;
}

unsigned CThrdRecording::onMsgCicHistoryWasUpdated(const CStdMsg&)
{
    copyCicHistoryToCurrentStorage();
    return 0;
}

void CThrdRecording::copyCalHistoryToCurrentStorage()
{
    copyLogHistoryToCurrentStorage(CAL_HISTORY, "SensorCalibrationHistory.txt");
}

void CThrdRecording::copyCicHistoryToCurrentStorage()
{
    copyLogHistoryToCurrentStorage(CIC_HISTORY, "SensorCicHistory.txt");
}

// Replaces the copy on the medium by the current history. It does nothing without a medium,
// without its root folder, which is not created here, or without a source, so an existing copy is
// not emptied when there is nothing to put in its place.
void CThrdRecording::copyLogHistoryToCurrentStorage(const char* pszSource, const char* pszName)
{
    const std::string strRoot = RuntimeEnv::path(m_strStorageRootPath);
    const std::string strSource = RuntimeEnv::path(pszSource);
    if (m_strStorageMountPath.empty() || ::access(strRoot.c_str(), F_OK) != 0 || ::access(strSource.c_str(), F_OK) != 0)
        return;
    const int iIn = ::open(strSource.c_str(), O_RDONLY | O_CLOEXEC);
    if (iIn < 0)
        return;
    const int iOut = ::open((strRoot + "/" + pszName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (iOut < 0)
    {
        ::close(iIn);
        return;
    }
    char acBlock[4096];
    // Copies block by block, so a file of 10,000 bytes goes in parts of 4096, 4096 and 1808. The
    // loop ends at the end of the file, at a read error, or at a write that took less than the
    // whole block.
    for (ssize_t n = ::read(iIn, acBlock, sizeof(acBlock)); n > 0; n = ::read(iIn, acBlock, sizeof(acBlock)))
        if (::write(iOut, acBlock, static_cast<std::size_t>(n)) != n)
            break;
    ::fsync(iOut);
    ::close(iOut);
    ::close(iIn);
    // Syncing the copy alone does not ensure that its directory entry has reached the medium. The
    // root folder is opened just to name the file system, which is then written out as a whole, so
    // the new file is still found if the medium is pulled.
    if (const int iRoot = ::open(strRoot.c_str(), O_RDONLY | O_CLOEXEC); iRoot >= 0)
    {
        ::syncfs(iRoot);
        ::close(iRoot);
    }
}

unsigned CThrdRecording::onCoreSettingsLoad(const CStdMsg& msg)
{
    m_MeasSeriesResume.onCoreSettingsLoad(msg);
    return 0;
}

unsigned CThrdRecording::onMeasDataLoad(const CStdMsg& msg)
{
    m_MeasSeriesResume.onMeasDataLoad(msg);
    return 0;
}

unsigned CThrdRecording::onMsgRecordingDebugCommand(const CStdMsg&)
{
    // Only the binary stream file has a debug command, and it is passed on only while a log is
    // running.
    if (m_u32DataLogging == 1 && isBinary(logFormat()))
        m_Neighbours.logStreamFile.onDebugCommand();
    return 0;
}
}  // namespace Qor_Engine
