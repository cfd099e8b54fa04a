#pragma once
// Well-known folders and names that the three service programs share.
//
// The m_psz texts are the system's own names; a path among them reaches the
// file system only through RuntimeEnv::path. The functions that return a
// path return it already placed there.

#include <string>

namespace Qor_Engine
{
class CSystemEnvironment
{
public:
    CSystemEnvironment() = delete;

    static constexpr const char* m_pszMediaConfigurationRootPath = "/media/Configurations";
    static constexpr const char* m_pszConfigurationFolderName = "Configurations";
    static constexpr const char* m_pszConfigurationFileExtension = ".zelcfg";
    static constexpr const char* m_pszScreensFolderName = "#General_Screenshots";
    static constexpr const char* m_pszEventFolderNamePrefix = "EventRecording";
    static constexpr const char* m_pszRecordingTemporaryFolderName = ".rectemp";
    static constexpr const char* m_pszNoiseMonitoringFolderName = "/NoiseMonitoring";
    static constexpr const char* m_pszContainerSharedFolderRootPath = "/unpriv_shm";
    // Touched by every program that loses a message.
    static constexpr const char* m_pszLostFileIndicatorFilePathname = "/unpriv_shm/messages_lost";

    // The configuration folder; whether it exists.
    static bool getConfigurationPath(std::string& strPath);
    // The configuration folder after creating it with its parents; empty
    // when that fails.
    static std::string createAndMakeConfigurationPath();
    static std::string getConfigurationFilesRootPath();
    static std::string getConfigFileExternsion() { return m_pszConfigurationFileExtension; }
    // "/NoiseMonitoring" or "NoiseMonitoring".
    static std::string getNoiseMonitoringFolderName(bool bWithSlash)
    {
        return bWithSlash ? m_pszNoiseMonitoringFolderName : m_pszNoiseMonitoringFolderName + 1;
    }
};
}  // namespace Qor_Engine
