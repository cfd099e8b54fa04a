#pragma once
// STAND-INS for the writers and services of the recording thread that are
// not built yet (recording/RecordingNeighbours.h). The side logs
// and the weather files take what they are given and write nothing, so
// the broadband log of a measurement still runs; each service only logs at DEBUG that it was called ("<operation>
// stand-in"). Replace each by its real writer in the program's wiring and
// delete it here.

#include "recording/RecordingNeighbours.h"
#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
class CNoiseLocLogStandIn final : public CNoiseLocLogItf
{
public:
    bool openFile(const CRecordingSlmSetup::SData&, unsigned) override;
    int writeRecfileHeader(const CRecordingSlmSetup::SData&) override { return 1; }
    int finalizeRecfile(const CRecordingSlmSetup::SData&) override { return 1; }
    void closeFile() override {}
    std::string folderPath() const override { return {}; }
    std::string fileName() const override { return {}; }
    bool writeDatarow(const CRecordingSlmWbData::SData&, const CRecordingSlmSetup::SData&) override { return true; }
};

class CWeatherFilesStandIn final : public CWeatherFilesItf
{
public:
    void setupRecordingWeatherStartData(const CRecordingWeatherStartData::SData&) override {}
    void invalidateStartData() override {}
    void setupWeatherRecording(const CStdMsg&) override;
    uint32_t logFileFormat() const override { return 0; }
    void setMeasurementUuid(const UUID&) override {}
    bool openStreamFile() override { return true; }
    bool openTextFile() override { return true; }
    bool writeStreamHeader() override { return true; }
    bool writeTextHeader() override { return true; }
    bool writeStreamRow(const CRecordingWeatherData::SData&) override { return true; }
    bool writeTextRow(const CRecordingWeatherData::SData&) override { return true; }
    void finalizeTextFile() override {}
    void closeTextFile() override {}
    void closeStreamFile(bool) override {}
    bool isTextFileOpen() const override { return false; }
    bool isLiveChannelActive() const override { return false; }
    void closeStreamChannel() override {}
    bool onSplitResumeStreaming() override { return false; }
    void invalidateSetup() override {}
    std::string folderPath() const override { return {}; }
    std::string fileName() const override { return {}; }
};

class CSohRecordingStandIn final : public CSohRecordingItf
{
public:
    void beginLogging(const CRecordingSlmSetup::SData&, unsigned) override {}
    void terminateLogging(const CRecordingSlmSetup::SData&) override {}
};

class CRecordingServicesStandIn final : public CRecordingServicesItf
{
public:
    void resetReporting(const CRecordingHwsetup::SData&) override {}
    bool writeScreenshot(const CRecordingPathSetup::SData&) override;
    void setupDiskCleanupMountPath(const std::string&) override {}
    void setupDiskCleanupWorkingFolder(const std::string&) override {}
    void setupStorageRootPath(const std::string&) override {}
    void doNoiseMonitoringDiskCleanup() override;
    void deleteTemporaryVoiceMicRecording(const CRecordingPathSetup::SData&) override;
    void setAccessoryLogging(bool) override {}
    void onTopProjectsFolder(const CStdMsg&) override {}
    unsigned handle(const char* pszHandler, const CStdMsg& msg) override;
};

// The result files of a reported measurement are not written yet: each
// write logs that it was asked, is counted and answers m_bResult; the open
// flags pass unchanged.
class CReportEndServicesStandIn final : public CReportEndServicesItf
{
public:
    unsigned getOvwrtFlag(const CRecordingPathSetup::SData&, unsigned flags) override { return flags; }
    bool writeRT60ZelFile(const CRecordingPathSetup::SData& setup) override;
    bool writeRT60ZelMsFile(const CRecordingPathSetup::SData& setup) override;
    void moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData& setup) override;
    unsigned m_u32ZelFiles = 0;
    unsigned m_u32ZelMsFiles = 0;
    unsigned m_u32VoiceNotes = 0;
    bool m_bResult = true;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CReportEndServicesStandIn ReportEndServices;
}  // namespace Qor_Engine::StandIn
