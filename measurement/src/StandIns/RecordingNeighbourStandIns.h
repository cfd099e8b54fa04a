#pragma once
// STAND-INS for the writers and services of the recording thread that are
// not built yet (recording/RecordingNeighbours.h). The noise-locator log
// takes what it is given and writes nothing, so the broadband log of a
// measurement still runs; each service only logs at DEBUG that it was called ("<operation>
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
}  // namespace Qor_Engine
