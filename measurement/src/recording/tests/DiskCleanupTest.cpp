// The noise-monitoring clean-up on a virtual medium whose free space is what
// the files on it leave of its size.

#include "recording/NoiseMonitoringDiskCleanup.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace zeltest
{
namespace disk_cleanup_test
{
namespace
{
namespace fs = std::filesystem;
constexpr uint64_t MiB = 1048576;

class CDiskCleanupTest : public testing::Test
{
protected:
    CDiskCleanupTest()
    {
        CRecordingPath::initializeRootFolder();
        m_strRoot = std::string(kStreamMount) + CRecordingPath::getRootFolder();
        m_strTop = m_strRoot + "/NoiseMonitoring";
        fs::create_directories(m_Root / m_strTop);
        m_Cleanup.setupRootPath(m_strRoot.c_str(), static_cast<unsigned>(m_strRoot.size()));
        m_Cleanup.setupMountPath(kStreamMount, 64);
        m_Cleanup.setProgressCallback([this](int) { ++m_u32Progress; });
    }

    // A medium of the size; its free space follows the files below it.
    void medium(uint64_t u64TotalMiB)
    {
        std::ofstream(m_Root / (std::string(kStreamMount) + ".space")) << "total " << u64TotalMiB * MiB << "\ntree\n";
    }
    // A measurement folder holding the size (a sparse file).
    std::string folder(const std::string& strRelative, uint64_t u64MiB)
    {
        const std::string strFolder = m_strTop + "/" + strRelative;
        fs::create_directories(m_Root / strFolder);
        std::ofstream(m_Root / (strFolder + "/data.sld")).close();
        fs::resize_file(m_Root / (strFolder + "/data.sld"), u64MiB * MiB);
        return strFolder;
    }
    bool exists(const std::string& strPath) const { return fs::exists(m_Root / strPath); }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CNoiseMonitoringDiskCleanup m_Cleanup;
    std::string m_strRoot;
    std::string m_strTop;
    unsigned m_u32Progress = 0;
};

TEST_F(CDiskCleanupTest, TheThresholdIsATenthOfTheMediumOrOneGibibyte)
{
    EXPECT_FLOAT_EQ(CNoiseMonitoringDiskCleanup::thresholdMiB(100000.0f), 10000.0f);
    EXPECT_FLOAT_EQ(CNoiseMonitoringDiskCleanup::thresholdMiB(8000.0f), 1024.0f);
    // 10000 MiB free on 100000: exactly at the threshold is not enough.
    medium(100000);
    folder("2024/01/2024-01-01_SLM_0001", 90000);
    EXPECT_FALSE(m_Cleanup.diskSpaceOk());
    EXPECT_FLOAT_EQ(m_Cleanup.freeMiB(), 10000.0f);
    fs::resize_file(m_Root / (m_strTop + "/2024/01/2024-01-01_SLM_0001/data.sld"), 89999 * MiB);
    EXPECT_TRUE(m_Cleanup.diskSpaceOk());
}

TEST_F(CDiskCleanupTest, TheOldestGoFirstUntilSpaceSufficesAndEmptiedFoldersGoWithThem)
{
    medium(8000);  // threshold 1024 MiB
    const std::string a = folder("2024/01/2024-01-01_SLM_0001", 2000);
    const std::string b = folder("2024/01/2024-01-02_SLM_0001", 2000);
    const std::string c = folder("2024/02/2024-02-01_SLM_0001", 2000);
    const std::string d = folder("2024/02/2024-02-02_SLM_0001", 1500);
    const std::string e = folder("2025/01/2025-01-01_SLM_0001", 100);
    // 7600 MiB used, 400 free: once a is gone 2400 are free.
    ASSERT_TRUE(m_Cleanup.doCleanup());
    EXPECT_FALSE(exists(a));
    EXPECT_TRUE(exists(b)) << "space sufficed after the first folder, inside its month";
    EXPECT_TRUE(exists(c) && exists(d) && exists(e));
    EXPECT_EQ(m_Log.count(INFO, "Noise monitoring disk cleanup - data of measurement deleted: " + a), 1u);

    // Deleting a whole month and year removes the emptied folders.
    medium(3700);
    ASSERT_TRUE(m_Cleanup.doCleanup());
    EXPECT_FALSE(exists(b));
    EXPECT_FALSE(exists(m_strTop + "/2024/01")) << "the emptied month goes";
    EXPECT_FALSE(exists(c));
    EXPECT_TRUE(exists(d));
    EXPECT_GE(m_u32Progress, 2u) << "the queue is served during the deletion";
    medium(1200);
    ASSERT_TRUE(m_Cleanup.doCleanup());
    EXPECT_FALSE(exists(m_strTop + "/2024")) << "the emptied year goes";
    EXPECT_TRUE(exists(e));
}

TEST_F(CDiskCleanupTest, TheRunningMeasurementAndWhatCannotBeDeletedStay)
{
    medium(5000);
    const std::string a = folder("2024/01/2024-01-01_SLM_0001", 2000);
    const std::string b = folder("2024/01/2024-01-02_SLM_0001", 2000);
    const std::string c = folder("2024/02/2024-02-01_SLM_0001", 500);
    m_Cleanup.setupWorkingFolder(a);
    ASSERT_TRUE(m_Cleanup.doCleanup());
    EXPECT_TRUE(exists(a) && exists(b) && exists(c)) << "nothing newer than the running measurement";
    EXPECT_EQ(m_Log.count(INFO, "Noise monitoring disk cleanup - skipping folder of current measurement: " + a), 1u);

    m_Cleanup.setupWorkingFolder(c);
    m_Cleanup.setRemover([&](const std::string& strReal) { return strReal.find("2024-01-02") == std::string::npos &&
                                                                 fs::remove_all(strReal) > 0; });
    medium(3500);  // 1000 MiB free once a is gone: b must go too
    ASSERT_TRUE(m_Cleanup.doCleanup());
    EXPECT_FALSE(exists(a));
    EXPECT_TRUE(exists(b));
    EXPECT_EQ(m_Log.count(ERROR, "Noise monitoring disk cleanup: Failed to delete " + b), 1u);
    EXPECT_TRUE(exists(m_strTop + "/2024/01")) << "its month stays";
    EXPECT_TRUE(exists(c)) << "and everything newer";

    CNoiseMonitoringDiskCleanup unset;
    EXPECT_FALSE(unset.doCleanup());
    EXPECT_EQ(m_Log.count(ERROR, "FAILURE: Attempt to execute Noise Monitoring Disk Cleanup without a proper setup!"), 1u);
}
// The real removal, without an injected one: a measurement folder with a
// read-only sub-folder keeps a file back, though the removal goes on past
// it; the folder is not gone, so it does not count as deleted. (Root may
// delete in a read-only folder: there the injected failure above stands in.)
TEST_F(CDiskCleanupTest, AFolderThatKeepsAFileBackIsNoDeletedFolder)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root deletes in read-only folders";
    medium(5000);
    const std::string a = folder("2024/01/2024-01-01_SLM_0001", 2000);
    const std::string b = folder("2024/01/2024-01-02_SLM_0001", 2000);
    const std::string c = folder("2024/02/2024-02-01_SLM_0001", 500);
    const fs::path locked = m_Root / (b + "/locked");
    fs::create_directories(locked);
    std::ofstream(locked / "kept.txt") << "kept";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    medium(3500);  // 1000 MiB free once a is gone: b must go too
    EXPECT_TRUE(m_Cleanup.doCleanup());
    fs::permissions(locked, fs::perms::owner_all);  // for the root's removal
    EXPECT_FALSE(exists(a));
    EXPECT_TRUE(exists(b));
    EXPECT_EQ(m_Log.count(ERROR, "Noise monitoring disk cleanup: Failed to delete " + b), 1u);
    EXPECT_EQ(m_Log.count(INFO, "Noise monitoring disk cleanup - data of measurement deleted: " + b), 0u);
    EXPECT_TRUE(exists(m_strTop + "/2024/01")) << "its month stays";
    EXPECT_TRUE(exists(c)) << "and everything newer";
}
}  // namespace
}  // namespace disk_cleanup_test
}  // namespace zeltest
