#pragma once
// The recording thread's services of room and building acoustics: the STIPA
// ambient-noise export and import, and the sound-insulation import explorers. Rows of the recording thread's table that
// name one of these handlers are served here; every other service goes on
// to the services the program was given.
//
// Recording thread only.

#include "recording/RecordingNeighbours.h"
#include "recording/StipaANExport.h"
#include "recording/StipaANImport.h"
#include "recording/explorer/SiFileExplorers.h"

namespace Qor_Engine
{
class CAcousticsRecordingServices final : public CRecordingServicesItf
{
public:
    explicit CAcousticsRecordingServices(CRecordingServicesItf& others) : m_Others(others) {}

    void resetReporting(const CRecordingHwsetup::SData& hw) override { m_Others.resetReporting(hw); }
    bool writeScreenshot(const CRecordingPathSetup::SData& setup) override { return m_Others.writeScreenshot(setup); }
    void setupDiskCleanupMountPath(const std::string& strMountPath) override
    {
        m_Others.setupDiskCleanupMountPath(strMountPath);
    }
    void setupDiskCleanupWorkingFolder(const std::string& strFolder) override
    {
        m_Others.setupDiskCleanupWorkingFolder(strFolder);
    }
    void setupStorageRootPath(const std::string& strRootPath) override { m_Others.setupStorageRootPath(strRootPath); }
    void doNoiseMonitoringDiskCleanup() override { m_Others.doNoiseMonitoringDiskCleanup(); }
    void deleteTemporaryVoiceMicRecording(const CRecordingPathSetup::SData& setup) override
    {
        m_Others.deleteTemporaryVoiceMicRecording(setup);
    }
    void setAccessoryLogging(bool bLogging) override { m_Others.setAccessoryLogging(bLogging); }
    void onTopProjectsFolder(const CStdMsg& msg) override
    {
        m_SiExplorers.onMsgTopProjectsFolder(msg);
        m_Others.onTopProjectsFolder(msg);
    }
    unsigned handle(const char* pszHandler, const CStdMsg& msg) override;

    CStipaANExport& ambientNoiseExport() { return m_Export; }
    CStipaANImportList& ambientNoiseImport() { return m_Import; }
    CSiFileExplorers& siExplorers() { return m_SiExplorers; }

private:
    CRecordingServicesItf& m_Others;
    CStipaANExport m_Export;
    CStipaANImportList m_Import;
    CSiFileExplorers m_SiExplorers;
};
}  // namespace Qor_Engine
