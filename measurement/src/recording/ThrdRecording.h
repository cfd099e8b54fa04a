#pragma once
// The one thread of the measurement program that touches measurement files.
// Every writer is driven from this thread's message handlers only, so all
// file I/O of a measurement runs one after the other and never blocks the
// signal processing or the core. Also the life of a level-meter log (setup,
// open, headers, rows, final values, split, close), the driving of the
// weather and audio recordings and the file-error replies to the core.

#include "ThreadIdsMeasurement.h"
#include "files/Uuid.h"
#include "recording/CardReserve.h"
#include "recording/MeasViewResume/MeasSeriesResume.h"
#include "recording/ProvisionalResult.h"
#include "recording/RecordingNeighbours.h"
#include "recording/ReportRT60.h"
#include "recording/ReportSI.h"
#include "recording/ReportStipa.h"
#include "recording/WidebandRecordingFile.h"
#include "threads/ThreadQueueDispatch.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

namespace Qor_Engine
{
class CThrdRecordingDefs
{
public:
    // Who closes the log files: 0 closes and stops the live channels, 1 is
    // a split that leaves them open.
    enum ERecFileCloseSource : unsigned
    {
        CLOSE_AND_STOP = 0,
        SPLIT = 1,
    };
};

class CThrdRecording : public CThreadQueueDispatch, public CThrdRecordingDefs, public CReportHostItf
{
public:
    static constexpr int QUEUE_DEPTH = 1536;
    static constexpr int32_t PRIORITY = 8;
    static constexpr unsigned PUMP_MAX = 255;
    static constexpr unsigned ROWS_N = 68;
    // Bits of the delayed push-lock mask.
    static constexpr unsigned DELAY_AUDIO_SPLIT = 0x1;
    static constexpr unsigned DELAY_WEATHER_SPLIT = 0x2;

    explicit CThrdRecording(SRecordingNeighbours& neighbours);
    ~CThrdRecording() override;

    // This thread, then the accessory explorer thread; terminated the other
    // way round.
    int createThread() override;
    void start() override;
    int terminate() override;

    // Handles up to 255 queued messages without blocking, for a long job on
    // this thread; the number handled.
    unsigned pumpMessages();
    // TERMINATE_THREAD clears the running flag; any other message is dispatched.
    unsigned dispatchMessage(const CStdMsg& msg);

    // FILE_RUNSTAT_EVENT {event, error} to a thread; nothing to UNKNOWN or a
    // thread that is not running.
    static void sendRunstatEventResponse(EThreadXID eTarget, uint32_t u32Event, uint32_t u32Error);
    static void sendSuccessResponse(EThreadXID eTarget) { sendRunstatEventResponse(eTarget, 1, 0); }
    static void sendErrorResponse(EThreadXID eTarget, uint32_t u32Error);
    static void sendCloseResponse(EThreadXID eTarget, bool bOk)
    {
        bOk ? sendSuccessResponse(eTarget) : sendErrorResponse(eTarget, 3);
    }
    // CURRENT_STORAGE_INFO to the system service: size (low word) and free
    // bytes (high word) of the message's medium as floats; nothing without
    // a medium in the message.
    static void sendStorageSpaceInfoToUi(const CStdMsg& msg);

    // The audio file's split is done: bit 0 of the delayed push-lock mask
    // goes; true while bits remain.
    bool wavefile_splitting_notify();
    void handleDelayedPushlockWrite(unsigned bits);
    unsigned isDelayedCreationOfPushlockRequired(const CRecordingSlmSetup::SData& setup) const;

    // Free space of the running recording's medium, in megabytes; -1 when
    // unknown.
    struct SDiskSpaceStatus
    {
        float f32AvailableMB = -1.0f;
        float f32TotalMB = -1.0f;
    };
    static constexpr uint64_t DISK_REPORT_PERIOD_US = 3000000;
    static constexpr std::size_t STORAGE_MOUNT_PATH_MAX = 51;
    static constexpr std::size_t STORAGE_ROOT_PATH_MAX = 239;
    static constexpr const char* CAL_HISTORY = "/root/SensorCalibrationHistory.txt";
    static constexpr const char* CIC_HISTORY = "/root/SensorCicHistory.txt";
    // The free-space report's clock, in monotonic microseconds (tests give
    // their own).
    void setMonotonicClock(std::function<uint64_t()> fnNowUs) { m_fnNowUs = std::move(fnNowUs); }
    bool getAvailableDiskSpaceMB(SDiskSpaceStatus& status) const;
    const std::string& storageMountPath() const { return m_strStorageMountPath; }
    const std::string& storageRootPath() const { return m_strStorageRootPath; }

    // Read by tests and by the services of this thread.
    bool isRunning() const { return m_bRunning.load(); }
    unsigned dataLoggingState() const { return m_u32DataLogging; }
    unsigned weatherLoggingState() const { return m_u32WeatherLogging; }
    unsigned audioRecordingState() const { return m_u32AudioRecording; }
    bool isAudioOnly() const { return m_bAudioOnly; }
    unsigned delayedPushLockMask() const { return m_u32DelayedPushLockMask; }
    EThreadXID responseTarget() const override { return m_eTargetResponse; }
    unsigned targetResponseSetupCount() const { return m_TargetResponseSetupCnt; }
    unsigned mountPathSetupCount() const { return m_CurrentMountPathSetupCnt; }
    const std::string& currentMountPath() const { return m_strCurrentMountPath; }
    const UUID& measurementUuid() const { return m_MeasurementUuid; }
    CWidebandRecordingFile& widebandFile() { return m_WidebandFile; }
    // 1 while a reverberation-time report is open.
    unsigned rt60ReportingState() const { return m_u32RT60Reporting; }
    CReportRT60& rt60Report() { return m_ReportRT60; }
    // 1 while a sound-insulation report is open.
    unsigned siReportingState() const { return m_u32SiReporting; }
    CReportSI& siReport() { return m_ReportSI; }
    // 1 while a speech-intelligibility report is open.
    unsigned stipaReportingState() const { return m_u32StipaReporting; }
    CReportStipa& stipaReport() { return m_ReportStipa; }

protected:
    void _run() override;

private:
    void registerMessageHandlers();

    // Level-meter logging.
    unsigned onMsgRecordingWbSetup(const CStdMsg& msg);
    unsigned onMsgRecordingWbData(const CStdMsg& msg);
    unsigned onMsgRecordingSpectrumData(const CStdMsg& msg);
    unsigned onMsgRecordingWbFinalData(const CStdMsg& msg);
    unsigned onMsgRecordingSpectrumFinalData(const CStdMsg& msg);
    unsigned onMsgRecordingCloseFile(const CStdMsg& msg);
    static bool isProvisionalResult(const CStdMsg& msg);
    unsigned onMsgProvisionalResult(const CStdMsg& msg);
    unsigned onMsgRecordingSplit(const CStdMsg& msg);
    // Weather.
    unsigned onMsgRecordingWeatherStart(const CStdMsg& msg);
    unsigned onMsgRecordingWeatherData(const CStdMsg& msg);
    unsigned onMsgRecordingWeatherResume(const CStdMsg& msg);
    unsigned onMsgRecordingWeatherSplit(const CStdMsg& msg);
    // Audio.
    unsigned onRecordingAudioStart(const CStdMsg& msg);
    unsigned onRecordingAudioSplitting(const CStdMsg& msg);
    unsigned onRecordingAudioData(const CStdMsg& msg);
    unsigned onRecordingAudioStop(const CStdMsg& msg);
    void endAudioFileOnWriteFailure();
    unsigned onAudioRecWrittenAck(const CStdMsg& msg);
    // Others of this thread.
    unsigned onScreenShot(const CStdMsg& msg);
    unsigned onMsgDeviceName(const CStdMsg& msg);
    unsigned onRemovePushLockFile(const CStdMsg& msg);
    unsigned onThreadSleep(const CStdMsg& msg);
    unsigned onMsgRequestParam(const CStdMsg& msg);
    unsigned onMsgRecordingDebugCommand(const CStdMsg& msg);
    unsigned onMsgSendStorageSpaceInfoToPavo(const CStdMsg& msg);
    // Services: deletion, the storage medium, the sensor histories.
    unsigned onDeleteMeasurement(const CStdMsg& msg);
    unsigned onStorageDeviceCurrent(const CStdMsg& msg);
    unsigned onMsgCalHistoryWasUpdated(const CStdMsg& msg);
    unsigned onMsgCicHistoryWasUpdated(const CStdMsg& msg);
    unsigned onCoreSettingsLoad(const CStdMsg& msg);
    unsigned onMeasDataLoad(const CStdMsg& msg);
    void setupExplorerRootPath();
    // The files a measurement without its stop left hidden on the medium.
    void finishUnfinishedMeasurementsOnce();
    // The room kept for a measurement's last files, given to them once the
    // medium is full.
    void guardCardSpace();
    void copyCalHistoryToCurrentStorage();
    void copyCicHistoryToCurrentStorage();
    void copyLogHistoryToCurrentStorage(const char* pszSource, const char* pszName);
    void doNoiseMonitoringDiskCleanup(const SDiskSpaceStatus& status);
    // What the reports other than the level meter's share of their run
    // (ThrdRecordingReports.cpp): each keeps its own set-up, rows and result
    // file, and names its messages and rows in the log.
    struct SReportRun
    {
        CReportNonSlmBase& report;
        // The class-wide set-up's hardware, for the closing checksum.
        const CRecordingHwsetup::SData& hw;
        bool& bSetupValid;
        // 1 while the report is open.
        unsigned& u32State;
        const char* pszMountName;
        // The report in the log: "rt60", "si", "stipa".
        const char* pszName;
    };
    // The message's payload of at least size bytes; nullptr, logged,
    // without one.
    static const void* reportPayload(const CStdMsg& msg, std::size_t size, const char* pszMsg);
    template <class TData>
    static const TData* reportPayload(const CStdMsg& msg, const char* pszMsg)
    {
        return static_cast<const TData*>(reportPayload(msg, sizeof(TData), pszMsg));
    }
    // A set-up is taken while the report is idle, a row or end while it
    // runs; any other is logged and dropped.
    static bool isReportIdle(const SReportRun& run, const char* pszMsg);
    static bool isReportActive(const SReportRun& run, const char* pszMsg);
    // Takes the sender as the answer's target and opens the file: a failed
    // open is answered (1 when access was refused, else 2) and gives all
    // back; an open one runs and gets its header, whose failure fails it.
    void startReport(SReportRun& run, EThreadXID eSource, const CRecordingPathSetup::SData& path,
                     const std::function<bool()>& fnOpen, const std::function<bool()>& fnHeader);
    // A row of a running report: dropped once it failed; a failed write
    // (pszRow names it in the log) fails the report.
    void writeReportRow(SReportRun& run, EThreadXID eSender, const char* pszRow, const std::function<int()>& fnWrite);
    // A failed header or row: logged by the caller; the file closed, the
    // failure answered once, the report left running until its end.
    void failReport(SReportRun& run, EThreadXID eTarget);
    void closeReport(SReportRun& run);
    // The end message: its last row (unless the report failed before),
    // the close, the result file (given the copy of the path and whether
    // the rows stand), the close answer, and all the report took given
    // back.
    void endReport(SReportRun& run, EThreadXID eSender, const CRecordingPathSetup::SData& path, const char* pszRow,
                   const std::function<int()>& fnWrite,
                   const std::function<bool(const CRecordingPathSetup::SData&, bool)>& fnResultFile);
    // Answered 0 either way; false when no report ran.
    bool abortReport(SReportRun& run, EThreadXID eSender);
    // The reverberation-time report (ThrdRecordingRt60.cpp).
    unsigned onRT60ReportSetup(const CStdMsg& msg);
    unsigned onRT60ReportCycle(const CStdMsg& msg);
    unsigned onRT60ReportSeriesCycle(const CStdMsg& msg);
    unsigned onRT60ReportAverage(const CStdMsg& msg);
    unsigned onRT60ReportSeriesAverage(const CStdMsg& msg);
    unsigned onRT60ReportAbort(const CStdMsg& msg);
    // The series flag: 0 after a single measurement, 1 after a series.
    void endRT60Report(const CStdMsg& msg, unsigned series, const std::function<int()>& fnWrite);
    // The sound-insulation report (ThrdRecordingSi.cpp).
    unsigned onSiReportSetup(const CStdMsg& msg);
    unsigned onSiReportResult(const CStdMsg& msg);
    unsigned onSiReportFinalResult(const CStdMsg& msg);
    unsigned onSiT2CyclesTrigger(const CStdMsg& msg);
    unsigned onSiReportAbort(const CStdMsg& msg);
    // The speech-intelligibility report (ThrdRecordingStipa.cpp).
    unsigned onStipaReportSetup(const CStdMsg& msg);
    unsigned onStipaReportCycle(const CStdMsg& msg);
    unsigned onStipaReportAverage(const CStdMsg& msg);
    unsigned onStipaReportAbort(const CStdMsg& msg);
    // A row whose handling another part specifies.
    unsigned forwardToServices(const CStdMsg& msg);

    bool openRecordingFiles();
    bool openRecordingBinaryLogFiles(unsigned flags);
    bool openRecordingTextTsvLogFiles(unsigned flags);
    bool writeRecfileHeaders();
    void doRecordingFinalizeDataFiles();
    void doCloseRecordingFilesOnFileError(EThreadXID eTarget, uint32_t u32Error, const char* pszText);
    void closeDataRecordingFiles(ERecFileCloseSource eSource);
    void closeWeatherRecordingFile(ERecFileCloseSource eSource);
    void closeRecordingFiles();
    void endDataLogging();
    void resetDataRecording();
    void resetRecordings();
    bool openWeatherRecordingFile();
    bool writeWeatherRecfileHeaders();
    void doOnSplitResumeStreaming();
    void setLastError(const std::string& strFolder, const std::string& strFile);

    void takeTarget(EThreadXID eSource) override;
    void releaseTarget() override;
    void setupMountPath(const std::string& strMountPath, const char* pszName) override;
    void removeMountPath(const char* pszName) override;
    void notifyDiskSpaceToCore() override;
    void requestDeviceName();
    void initialSetupExplorerTopProjectsFolder();
    bool isBinary(uint32_t u32Format) const { return u32Format == 1 || u32Format == 2; }
    bool isText(uint32_t u32Format) const { return u32Format == 0 || u32Format == 2; }
    uint32_t logFormat() const;
    bool noiseLocatorInUse(const CRecordingSlmSetup::SData& setup) const;

    SRecordingNeighbours& m_Neighbours;
    CWidebandRecordingFile m_WidebandFile;
    CMeasSeriesResume m_MeasSeriesResume;
    CReportRT60 m_ReportRT60;
    unsigned m_u32RT60Reporting = 0;
    CReportSI m_ReportSI;
    CReportSiT2Cycles m_ReportSiT2Cycles{m_ReportSI};
    unsigned m_u32SiReporting = 0;
    CReportStipa m_ReportStipa;
    unsigned m_u32StipaReporting = 0;
    SReportRun m_Rt60Run{m_ReportRT60, CReportRT60::m_RT60SetupData.HwSetup, CReportRT60::m_bRT60SetupValid,
                         m_u32RT60Reporting, "RT60Reporting", "rt60"};
    SReportRun m_SiRun{m_ReportSI, CReportSI::m_siSetupData.HwSetup, CReportSI::m_bSiSetupValid, m_u32SiReporting,
                       "SiReporting", "si"};
    SReportRun m_StipaRun{m_ReportStipa, CReportStipa::m_StipaSetupData.HwSetup, CReportStipa::m_bStipaSetupValid,
                          m_u32StipaReporting, "StipaReporting", "stipa"};

    std::atomic<bool> m_bRunning{true};
    unsigned m_u32DataLogging = 0;
    unsigned m_u32WeatherLogging = 0;
    unsigned m_u32AudioRecording = 0;
    bool m_bAudioOnly = false;
    bool m_bNoiseLocLog = false;
    unsigned m_u32DelayedPushLockMask = 0;
    EThreadXID m_eTargetResponse = UNKNOWN;
    unsigned m_TargetResponseSetupCnt = 0;
    std::string m_strCurrentMountPath;
    unsigned m_CurrentMountPathSetupCnt = 0;
    UUID m_MeasurementUuid{};
    uint64_t m_u64NextDiskReportUs = 0;
    bool m_bDiskCleanupRunning = false;
    std::function<uint64_t()> m_fnNowUs;
    std::string m_strStorageMountPath;
    // The medium whose unfinished measurements were finished.
    std::string m_strFinishedMountPath;
    CCardReserve m_CardReserve;
    CProvisionalResult m_Provisional;
    std::string m_strStorageRootPath;
};
}  // namespace Qor_Engine
