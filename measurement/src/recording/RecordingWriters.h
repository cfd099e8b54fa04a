#pragma once
// The writers of the recording thread behind the interfaces the thread
// drives (recording/RecordingNeighbours.h): each adapter owns its writer
// and turns the thread's calls into the writer's own. Recording thread only.

#include "recording/AcousticsRecordingServices.h"
#include "recording/NMStreamingRecordingFile.h"
#include "recording/NoiseMonitoringDiskCleanup.h"
#include "recording/RecordingNeighbours.h"
#include "recording/RecordingScreenshot.h"
#include "recording/AccessoryExplorer/AccessoryExplorer.h"
#include "recording/RecordingStreamServices.h"
#include "recording/RecordingWaveFile.h"
#include "recording/SlmReporting.h"
#include "recording/SpectrumFiles.h"
#include "recording/StateOfHealthFiles.h"
#include "recording/VoiceNotePlay/VoiceNotePlayWave.h"
#include "recording/WeatherFiles.h"

namespace Qor_Engine
{
// The binary level log with its live stream channel.
class CLogStreamFileWriter final : public CLogStreamFileItf
{
public:
    bool openFile(const CRecordingSlmSetup::SData& setup, unsigned kind, unsigned flags) override
    {
        return m_File.openFile(setup, kind != 0, flags);
    }
    int finalizeRecfile(const CRecordingSlmSetup::SData& setup) override { return m_File.finalizeRecfile(setup); }
    void invalidateSlmFinalData() override { m_File.invalidateSlmFinalData(); }
    bool writeDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& row,
                      const CRecordingSlmSetup::SData& setup) override
    {
        return m_File.writeDatarow(numOfSignals, row, setup);
    }
    bool writeDatarow(const CRecordingSlmSpectrumData::SData& row) override { return m_File.writeDatarow(row); }
    void closeFile() override { m_File.closeFile(); }
    bool isLiveChannelActive() const override { return m_File.isLiveStreaming() && m_File.isChannelActive(); }
    void stopStreamChannel() override { m_File.stopStreamChannel(); }
    void closeStreamChannel() override { m_File.closeStreamChannel(); }
    bool onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup) override
    {
        return m_File.onSplitResumeStreaming(setup);
    }
    void onDebugCommand() override { m_File.onDebugCommand(); }
    void setMeasurementUuid(const UUID& uuid) override;
    std::string folderPath() const override { return m_File.folderPath(); }
    std::string fileName() const override { return m_File.fileName(); }

    CNMStreamingSlmLogFile& file() { return m_File; }

private:
    CNMStreamingSlmLogFile m_File;
};
// The spectrum log beside the broadband log.
class CSpectrumLogWriter final : public CSpectrumLogItf
{
public:
    bool openFile(const CRecordingSlmSetup::SData& setup, unsigned flags) override { return m_File.openFile(setup, flags); }
    int writeRecfileHeader(const CRecordingSlmSetup::SData& setup) override { return m_File.writeRecfileHeader(setup); }
    int finalizeRecfile(const CRecordingSlmSetup::SData& setup) override { return m_File.finalizeRecfile(setup); }
    void closeFile() override { m_File.closeFile(); }
    std::string folderPath() const override { return m_File.folderPath(); }
    std::string fileName() const override { return m_File.fileName(); }
    void invalidateSlmFinalData() override { m_File.invalidateSlmFinalData(); }
    bool writeDatarow(const CRecordingSlmSpectrumData::SData& row, bool bFinal) override
    {
        return m_File.writeDatarow(row, bFinal);
    }
    void setFinalData(const CRecordingSlmSpectrumData::SData& row) override { m_File.setFinalData(row); }

    CSpectrumRecordingFile& file() { return m_File; }

private:
    CSpectrumRecordingFile m_File;
};

// The weather log and the weather stream file, and the weather channel.
class CWeatherFilesWriter final : public CWeatherFilesItf, public IStreamChannel
{
public:
    void setupRecordingWeatherStartData(const CRecordingWeatherStartData::SData& data) override
    {
        CWeatherRecordingFile::setupRecordingWeatherStartData(data);
    }
    void invalidateStartData() override { CWeatherRecordingFileBase::m_lastweatherRecordingStartDataValid = false; }
    void setupWeatherRecording(const CStdMsg& row) override;
    uint32_t logFileFormat() const override
    {
        return CWeatherRecordingFileBase::m_WeatherSetupData.SlmSetup.PathSetup.LogFileFormat;
    }
    void setMeasurementUuid(const UUID& uuid) override;
    bool openStreamFile() override;
    bool openTextFile() override;
    bool writeStreamHeader() override { return m_Stream.writeRecfileHeader(setup()) != 0; }
    bool writeTextHeader() override { return m_Text.writeRecfileHeader(setup()) != 0; }
    bool writeStreamRow(const CRecordingWeatherData::SData& row) override { return m_Stream.writeDatarow(row, setup()); }
    bool writeTextRow(const CRecordingWeatherData::SData& row) override { return m_Text.writeDatarow(row, setup()); }
    void finalizeTextFile() override
    {
        if (m_Text.isOpen())
            m_Text.finalizeRecfile(setup());
    }
    void closeTextFile() override { m_Text.closeFile(); }
    void closeStreamFile(bool bStopLive) override;
    bool isTextFileOpen() const override { return m_Text.isOpen(); }
    bool isLiveChannelActive() const override { return m_Stream.isLiveStreaming() && m_Stream.isChannelActive(); }
    void closeStreamChannel() override { m_Stream.closeStreamChannel(); }
    bool onSplitResumeStreaming() override { return m_Stream.onSplitResumeStreaming(); }
    void invalidateSetup() override
    {
        CWeatherRecordingFileBase::m_bWeatherSetupValid = false;
        CWeatherRecordingFileBase::m_lastweatherRecordingStartDataValid = false;
    }
    std::string folderPath() const override
    {
        return m_Text.isOpen() || m_Stream.folderPath().empty() ? m_Text.folderPath() : m_Stream.folderPath();
    }
    std::string fileName() const override
    {
        return m_Text.isOpen() || m_Stream.fileName().empty() ? m_Text.fileName() : m_Stream.fileName();
    }

    // The weather stream channel.
    void doStreamingQueryData(const CDataStreamingQueryData::SData& query) override;
    void continueStreamData(uint32_t blockId) override { m_Stream.continueStreamHistoryData(blockId); }
    void stopStream() override { m_Stream.stopStreamChannel(); }
    void onChannelClosed() override { m_Stream.onStreamChannelClosed(); }
    void setupRootPath(const std::string& strRootPath) override
    {
        m_History.setupRootPath(strRootPath.c_str(), static_cast<unsigned>(strRootPath.size()));
    }

    CWeatherRecordingFile& textFile() { return m_Text; }
    CNMStreamingWeatherRecFile& streamFile() { return m_Stream; }

private:
    static const CInternalRecordingWeatherSetup& setup() { return CWeatherRecordingFileBase::m_WeatherSetupData; }

    CWeatherRecordingFile m_Text;
    CNMStreamingWeatherRecFile m_Stream;
    CNMWeatherStreamingHistory m_History;
};

// The noise-locator log beside the broadband log.
class CNoiseLocLogWriter final : public CNoiseLocLogItf
{
public:
    bool openFile(const CRecordingSlmSetup::SData& setup, unsigned flags) override { return m_File.openFile(setup, flags); }
    int writeRecfileHeader(const CRecordingSlmSetup::SData& setup) override { return m_File.writeRecfileHeader(setup); }
    int finalizeRecfile(const CRecordingSlmSetup::SData& setup) override { return m_File.finalizeRecfile(setup); }
    void closeFile() override { m_File.closeFile(); }
    std::string folderPath() const override { return m_File.folderPath(); }
    std::string fileName() const override { return m_File.fileName(); }
    bool writeDatarow(const CRecordingSlmWbData::SData& row, const CRecordingSlmSetup::SData& setup) override
    {
        return m_File.writeDatarow(row, setup);
    }

private:
    CNoiselocRecordingFile m_File;
};

// The state of health: its log and its stream channel.
class CSohRecordingWriter final : public CSohRecordingItf, public IStreamChannel
{
public:
    void beginLogging(const CRecordingSlmSetup::SData& setup, unsigned flags) override
    {
        m_Soh.beginLogging(setup, flags);
    }
    void terminateLogging(const CRecordingSlmSetup::SData& setup) override { m_Soh.terminateLogging(setup); }
    void doStreamingQueryData(const CDataStreamingQueryData::SData& query) override { m_Soh.doStreamingQueryData(query); }
    void continueStreamData(uint32_t blockId) override { m_Soh.continueStreamData(blockId); }
    void stopStream() override { m_Soh.closeChannel(); }
    void onChannelClosed() override { m_Soh.onStreamChannelClosed(); }
    void setupRootPath(const std::string&) override {}

    CRecordingStateOfHealth& soh() { return m_Soh; }

private:
    CRecordingStateOfHealth m_Soh;
};

// The audio recording of a measurement and its voice notes, and the audio
// stream channel.
class CWaveFileWriter final : public CWaveFileItf, public IStreamChannel
{
public:
    CWaveFileWriter();
    bool openFile(const CRecordingAudioSetup::SData& setup, bool bNewRecording, bool bNoPushLock) override
    {
        return m_File.openFile(setup, bNewRecording, bNoPushLock);
    }
    void fileSplittingRequest(const CRecordingAudioSetup::SData& setup) override { m_File.fileSplittingRequest(setup); }
    bool writeChannelData(const float* pf32Samples, unsigned count, uint64_t u64FirstSample) override;
    void closeFile() override { m_File.closeFile(); }
    bool isOpen() const override { return m_File.isOpen(); }
    void setSplitDoneCallback(std::function<bool()> fnDone) override { m_File.setSplitNotification(std::move(fnDone)); }
    void updateVoiceNotePathSetup(const CRecordingPathSetup::SData& setup) override { m_Player.updatePathSetup(setup); }

    void doStreamingQueryData(const CDataStreamingQueryData::SData& query) override;
    void continueStreamData(uint32_t blockId) override { m_File.continueStreamHistoryData(blockId); }
    void stopStream() override { m_File.stopStreamChannel(); }
    void onChannelClosed() override { m_File.onStreamChannelClosed(); }
    void setupRootPath(const std::string& strRootPath) override
    {
        m_History.setupRootPath(strRootPath.c_str(), static_cast<unsigned>(strRootPath.size()));
    }

    CRecordingWaveFile& file() { return m_File; }
    CVoiceNotePlayWave& player() { return m_Player; }

private:
    CRecordingWaveFile m_File;
    CVoiceNotePlayWave m_Player;
    CNMAudioStreamingHistory m_History;
    float m_af32Block[CRecordingAudioData::SAMPLES_N] = {};
};

class CThrdRecording;

// The services of the recording thread built here; every other goes to the
// services given, until it is built.
class CRecordingFileServices final : public CRecordingServicesItf
{
public:
    // A handler that no service here knows goes on to the acoustics
    // services, the last of the chain.
    CRecordingFileServices(CAcousticsRecordingServices& acoustics, CLogStreamFileWriter& log, CWaveFileWriter& wave,
                           CWeatherFilesWriter& weather, CSohRecordingWriter& soh);

    // Whom the stream handlers ask about the running measurement.
    void setRecordingThread(CThrdRecording* pThread);

    void resetReporting(const CRecordingHwsetup::SData& hw) override { m_Reporting.resetReporting(hw); }
    bool writeScreenshot(const CRecordingPathSetup::SData& setup) override { return m_Screenshot.write(setup); }
    void setupDiskCleanupMountPath(const std::string& strMountPath) override
    {
        m_Cleanup.setupMountPath(strMountPath.c_str(), static_cast<unsigned>(strMountPath.size()));
    }
    void setupDiskCleanupWorkingFolder(const std::string& strFolder) override { m_Cleanup.setupWorkingFolder(strFolder); }
    void setupStorageRootPath(const std::string& strRootPath) override;
    void doNoiseMonitoringDiskCleanup() override { m_Cleanup.doCleanup(); }
    void deleteTemporaryVoiceMicRecording(const CRecordingPathSetup::SData& setup) override
    {
        m_Wave.file().removeTemporaryVoiceMicWaveFile(setup);
    }
    void setAccessoryLogging(bool bLogging) override
    {
        if (m_pExplorer != nullptr)
            m_pExplorer->setLogging(bLogging);
    }
    void setAccessoryExplorer(CAccessoryExplorer* pExplorer) { m_pExplorer = pExplorer; }
    void onTopProjectsFolder(const CStdMsg& msg) override { m_Acoustics.onTopProjectsFolder(msg); }
    unsigned handle(const char* pszHandler, const CStdMsg& msg) override;

    CRecordingStreamServices& streams() { return m_Streams; }
    CNMStreamingSlmReportFile& reportStreamFile() { return m_ReportStream; }
    CSlmReporting& reporting() { return m_Reporting; }
    CNoiseMonitoringDiskCleanup& diskCleanup() { return m_Cleanup; }

private:
    CAcousticsRecordingServices& m_Acoustics;
    CWaveFileWriter& m_Wave;
    CSohRecordingWriter& m_Soh;
    CNMStreamingSlmReportFile m_ReportStream;
    CRecordingStreamServices m_Streams;
    CSlmReporting m_Reporting;
    CNoiseMonitoringDiskCleanup m_Cleanup;
    CRecordingScreenshot m_Screenshot;
    CThrdRecording* m_pThread = nullptr;
    CAccessoryExplorer* m_pExplorer = nullptr;
};

// Defined in the program's wiring file (Core/StaticThreads.cpp).
CRecordingFileServices& RecordingFileServices();
}  // namespace Qor_Engine
