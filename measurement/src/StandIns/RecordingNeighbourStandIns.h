#pragma once
// STAND-INS for the services of the recording thread that are not built yet
// (recording/RecordingNeighbours.h): each only logs at DEBUG that it was
// called ("<operation> stand-in"). Replace each by its real service in the
// program's wiring and delete it here.

#include "recording/RecordingNeighbours.h"
#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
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
    bool writeStipaZelFile(const CRecordingPathSetup::SData& setup) override;
    void moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData& setup) override;
    unsigned m_u32ZelFiles = 0;
    unsigned m_u32ZelMsFiles = 0;
    unsigned m_u32StipaZelFiles = 0;
    unsigned m_u32VoiceNotes = 0;
    bool m_bResult = true;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CReportEndServicesStandIn ReportEndServices;
}  // namespace Qor_Engine::StandIn
