/*
 * Checks where the configuration folder lies, when it counts as present, and the fixed names of
 * folders and files. The folder tests create a CTempRoot first, because the paths asked for
 * afterwards are resolved under it. They follow the folder from missing to created, and through a
 * creation that must fail.
 */
#include "files/SystemEnvironment.h"
#include "files/tests/FilesTestTools.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

namespace system_environment_test
{

using namespace Qor_Engine;

TEST(SystemEnvironment, TheConfigurationFolderLiesUnderTheRuntimeRoot)
{
    zeltest::CTempRoot root;
    const std::string strExpected = (root / "/media/Configurations").string();
    EXPECT_EQ(CSystemEnvironment::getConfigurationFilesRootPath(), strExpected);

    std::string strPath;
    // False only says that the folder is not there yet; the path is filled in all the same. After
    // the creation below, the same call gives true.
    EXPECT_FALSE(CSystemEnvironment::getConfigurationPath(strPath));
    EXPECT_EQ(strPath, strExpected);
    EXPECT_EQ(CSystemEnvironment::createAndMakeConfigurationPath(), strExpected);
    EXPECT_TRUE(std::filesystem::is_directory(strExpected));
    EXPECT_TRUE(CSystemEnvironment::getConfigurationPath(strPath));
}

TEST(SystemEnvironment, AConfigurationFolderThatCannotBeMadeGivesNoPath)
{
    zeltest::CTempRoot root;
    // With a regular file at "/media", no folder can be made beneath it, and the failure must come
    // back as an empty path.
    zeltest::makeFile(root / "/media", "a file where the folder belongs");
    EXPECT_EQ(CSystemEnvironment::createAndMakeConfigurationPath(), "");
}

TEST(SystemEnvironment, NamesOfTheSystem)
{
    EXPECT_STREQ(CSystemEnvironment::m_pszMediaConfigurationRootPath, "/media/Configurations");
    EXPECT_STREQ(CSystemEnvironment::m_pszConfigurationFolderName, "Configurations");
    EXPECT_STREQ(CSystemEnvironment::m_pszConfigurationFileExtension, ".zelcfg");
    EXPECT_STREQ(CSystemEnvironment::m_pszScreensFolderName, "#General_Screenshots");
    EXPECT_STREQ(CSystemEnvironment::m_pszEventFolderNamePrefix, "EventRecording");
    EXPECT_STREQ(CSystemEnvironment::m_pszRecordingTemporaryFolderName, ".rectemp");
    EXPECT_STREQ(CSystemEnvironment::m_pszNoiseMonitoringFolderName, "/NoiseMonitoring");
    EXPECT_STREQ(CSystemEnvironment::m_pszContainerSharedFolderRootPath, "/unpriv_shm");
    EXPECT_STREQ(CSystemEnvironment::m_pszLostFileIndicatorFilePathname, "/unpriv_shm/messages_lost");
    EXPECT_EQ(CSystemEnvironment::getConfigFileExternsion(), ".zelcfg");
    // The flag decides whether the name carries its leading slash.
    EXPECT_EQ(CSystemEnvironment::getNoiseMonitoringFolderName(true), "/NoiseMonitoring");
    EXPECT_EQ(CSystemEnvironment::getNoiseMonitoringFolderName(false), "NoiseMonitoring");
}
}  // namespace system_environment_test
