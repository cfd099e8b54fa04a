#pragma once
// What the recording thread drives of the writers and services that later
// parts build: the spectrum, noise-locator and binary logs, the weather
// files, the audio file, the state-of-health log and the services of the
// reports, explorers, streaming, storage and clean-up. The program's wiring
// file chooses the objects; the thread only calls them. Recording thread
// only.

#include "Payloads/RecordingSetup.h"
#include "Payloads/SlmResults.h"
#include "Payloads/WeatherRecords.h"
#include "files/Uuid.h"
#include "threads/StdMsg.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Qor_Engine
{
class CThreadBase;

// What a report running on the recording thread takes from it and gives
// back at its end: the response target and the medium whose free space is
// reported to the core. Counted, so that a log and a report share them.
class CReportHostItf
{
public:
    virtual ~CReportHostItf() = default;
    virtual void takeTarget(EThreadXID eSource) = 0;
    virtual void releaseTarget() = 0;
    virtual EThreadXID responseTarget() const = 0;
    virtual void setupMountPath(const std::string& strMountPath, const char* pszName) = 0;
    virtual void removeMountPath(const char* pszName) = 0;
    virtual void notifyDiskSpaceToCore() = 0;
};

// A level-meter log file beside the broadband log.
class CSlmSideLogItf
{
public:
    virtual ~CSlmSideLogItf() = default;
    virtual bool openFile(const CRecordingSlmSetup::SData& setup, unsigned flags) = 0;
    virtual int writeRecfileHeader(const CRecordingSlmSetup::SData& setup) = 0;
    virtual int finalizeRecfile(const CRecordingSlmSetup::SData& setup) = 0;
    virtual void closeFile() = 0;
    virtual std::string folderPath() const = 0;
    virtual std::string fileName() const = 0;
};

class CSpectrumLogItf : public CSlmSideLogItf
{
public:
    virtual void invalidateSlmFinalData() = 0;
    virtual bool writeDatarow(const CRecordingSlmSpectrumData::SData& row, bool bFinal) = 0;
    virtual void setFinalData(const CRecordingSlmSpectrumData::SData& row) = 0;
};

class CNoiseLocLogItf : public CSlmSideLogItf
{
public:
    virtual bool writeDatarow(const CRecordingSlmWbData::SData& row, const CRecordingSlmSetup::SData& setup) = 0;
};

// The binary level log with its live stream channel.
class CLogStreamFileItf
{
public:
    virtual ~CLogStreamFileItf() = default;
    virtual bool openFile(const CRecordingSlmSetup::SData& setup, unsigned kind, unsigned flags) = 0;
    // Writes the stream file's header.
    virtual int finalizeRecfile(const CRecordingSlmSetup::SData& setup) = 0;
    virtual void invalidateSlmFinalData() = 0;
    virtual bool writeDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& row,
                              const CRecordingSlmSetup::SData& setup) = 0;
    virtual bool writeDatarow(const CRecordingSlmSpectrumData::SData& row) = 0;
    virtual void closeFile() = 0;
    virtual bool isLiveChannelActive() const = 0;
    virtual void stopStreamChannel() = 0;
    virtual void closeStreamChannel() = 0;
    virtual bool onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup) = 0;
    virtual void onDebugCommand() = 0;
    virtual void setMeasurementUuid(const UUID& uuid) = 0;
    virtual std::string folderPath() const = 0;
    virtual std::string fileName() const = 0;
};

// The weather log and the weather stream file.
class CWeatherFilesItf
{
public:
    virtual ~CWeatherFilesItf() = default;
    virtual void setupRecordingWeatherStartData(const CRecordingWeatherStartData::SData& data) = 0;
    virtual void invalidateStartData() = 0;
    // From the first row: words 2, 6, 7, 8 and the station records from word 9.
    virtual void setupWeatherRecording(const CStdMsg& row) = 0;
    // CRecordingLogFileFormat of the weather setup.
    virtual uint32_t logFileFormat() const = 0;
    virtual void setMeasurementUuid(const UUID& uuid) = 0;
    virtual bool openStreamFile() = 0;
    virtual bool openTextFile() = 0;
    virtual bool writeStreamHeader() = 0;
    virtual bool writeTextHeader() = 0;
    virtual bool writeStreamRow(const CRecordingWeatherData::SData& row) = 0;
    virtual bool writeTextRow(const CRecordingWeatherData::SData& row) = 0;
    virtual void finalizeTextFile() = 0;
    virtual void closeTextFile() = 0;
    // stopLive: the live channel is stopped before the file closes.
    virtual void closeStreamFile(bool bStopLive) = 0;
    virtual bool isTextFileOpen() const = 0;
    virtual bool isLiveChannelActive() const = 0;
    virtual void closeStreamChannel() = 0;
    virtual bool onSplitResumeStreaming() = 0;
    virtual void invalidateSetup() = 0;
    virtual std::string folderPath() const = 0;
    virtual std::string fileName() const = 0;
};

// The audio recording of a measurement.
class CWaveFileItf
{
public:
    virtual ~CWaveFileItf() = default;
    virtual bool openFile(const CRecordingAudioSetup::SData& setup, bool bNewRecording, bool bNoPushLock) = 0;
    virtual void fileSplittingRequest(const CRecordingAudioSetup::SData& setup) = 0;
    // False when the file is not open or the write failed.
    virtual bool writeChannelData(const float* pf32Samples, unsigned count, uint64_t u64FirstSample) = 0;
    virtual void closeFile() = 0;
    virtual bool isOpen() const = 0;
    // Called when a requested split is done; answers whether bits of the
    // delayed push lock remain.
    virtual void setSplitDoneCallback(std::function<bool()> fnDone) = 0;
    // The voice-note player follows the measurement's folder.
    virtual void updateVoiceNotePathSetup(const CRecordingPathSetup::SData& setup) = 0;
};

class CSohRecordingItf
{
public:
    virtual ~CSohRecordingItf() = default;
    virtual void beginLogging(const CRecordingSlmSetup::SData& setup, unsigned flags) = 0;
    virtual void terminateLogging(const CRecordingSlmSetup::SData& setup) = 0;
};

// The thread's services specified elsewhere: reports, explorers, streaming,
// storage, deletion, screenshots, voice notes, resume and clean-up.
class CRecordingServicesItf
{
public:
    virtual ~CRecordingServicesItf() = default;
    virtual void resetReporting(const CRecordingHwsetup::SData& hw) = 0;
    virtual bool writeScreenshot(const CRecordingPathSetup::SData& setup) = 0;
    virtual void setupDiskCleanupMountPath(const std::string& strMountPath) = 0;
    virtual void setupDiskCleanupWorkingFolder(const std::string& strFolder) = 0;
    // The storage root path (mount path and projects folder) for the
    // streaming histories and the disk clean-up.
    virtual void setupStorageRootPath(const std::string& strRootPath) = 0;
    // The noise-monitoring clean-up of old files; runs long, keeping the
    // queue moving through the thread's pumpMessages().
    virtual void doNoiseMonitoringDiskCleanup() = 0;
    // The voice-microphone recording kept aside for the measurement.
    virtual void deleteTemporaryVoiceMicRecording(const CRecordingPathSetup::SData& setup) = 0;
    // The accessory explorer's flag of a running log (read by its thread).
    virtual void setAccessoryLogging(bool bLogging) = 0;
    virtual void onTopProjectsFolder(const CStdMsg& msg) = 0;
    // A row whose whole handling belongs to another part: the handler's name
    // and the message; the handler's result.
    virtual unsigned handle(const char* pszHandler, const CStdMsg& msg) = 0;
};

// What the end of a report asks of its measurement's result file and voice
// note. The program's wiring file chooses the object (ReportEndServices()).
class CReportEndServicesItf
{
public:
    virtual ~CReportEndServicesItf() = default;
    // The open flags with the overwrite bit when the measurement continues
    // in existing files.
    virtual unsigned getOvwrtFlag(const CRecordingPathSetup::SData& setup, unsigned flags) = 0;
    // Whether the result file was written and given its final name.
    virtual bool writeRT60ZelFile(const CRecordingPathSetup::SData& setup) = 0;
    virtual bool writeRT60ZelMsFile(const CRecordingPathSetup::SData& setup) = 0;
    virtual bool writeStipaZelFile(const CRecordingPathSetup::SData& setup) = 0;
    virtual void moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData& setup) = 0;
};
CReportEndServicesItf& ReportEndServices();

struct SRecordingNeighbours
{
    CSpectrumLogItf& spectrumLog;
    CNoiseLocLogItf& noiseLocLog;
    CLogStreamFileItf& logStreamFile;
    CWeatherFilesItf& weatherFiles;
    CWaveFileItf& waveFile;
    CSohRecordingItf& stateOfHealth;
    CRecordingServicesItf& services;
    CThreadBase& accessoryExplorer;
};

// Defined in the program's wiring file (Core/StaticThreads.cpp).
SRecordingNeighbours& RecordingNeighbours();
}  // namespace Qor_Engine
