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
}  // namespace Qor_Engine
