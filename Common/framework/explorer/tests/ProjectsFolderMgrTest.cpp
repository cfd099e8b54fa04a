/*
 * Drives CProjectsFolderMgr by messages, as the storage code does, and compares its flags and root
 * path with the folders that appear below a temporary root. Mount path and folder name arrive as
 * separate messages in either order, and the folder may appear only once both are known. Further
 * tests cover a pending emergency update, removed storage, empty, missing or overlong texts, and
 * names that are refused. The send helper owns each payload for the length of one call.
 */
#include "explorer/ProjectsFolderMgr.h"
#include "files/tests/FilesTestTools.h"
#include "TestProgramIds.h"
#include "Payloads/TextTimeNetwork.h"
#include "LogCapture.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace projects_folder_mgr_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
// Gives each test its own temporary root with the card's folder in place, and a manager that has
// received nothing yet.
class CProjectsFolder : public ::testing::Test
{
protected:
    zeltest::CTempRoot m_Root;
    CProjectsFolderMgr m_Mgr;

    void SetUp() override { fs::create_directories(m_Root / "/media/SdCard1"); }

    // The message as the storage code sends it; the keeper only reads it.
    static int send(CProjectsFolderMgr& mgr, CParams::Enum eParam, const std::string& strText)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
        EXPECT_NE(uint32_t(h), INVALID_PAYLOAD_HEAPOBJECT);
        std::memset(h.dataptr(), 0, sizeof(CString::SData));
        // Copies at most the record's size. A text of 116 bytes or more fills it without a
        // terminator, which the overlong test relies on.
        std::memcpy(h.dataptr(), strText.data(), std::min(strText.size(), sizeof(CString::SData)));
        CStdMsg msg(eParam, PEER, h);
        // The parameter picks the handler; anything but STORAGE_MOUNT_PATH goes to the folder name
        // handler.
        const int iResult = eParam == CParams::STORAGE_MOUNT_PATH ? mgr.onStorageMountPath(msg)
                                                                   : mgr.onTopProjectsFolder(msg);
        // The handlers do not free the payload, so it is released here after the call; what the
        // manager needs later it must have copied.
        msg.freePayload();
        return iResult;
    }
    int mountPath(const std::string& strPath) { return send(m_Mgr, CParams::STORAGE_MOUNT_PATH, strPath); }
    int folderName(const std::string& strName) { return send(m_Mgr, CParams::PROJECTS_FOLDER, strName); }
    bool isFolder(const std::string& strSystemPath) const { return fs::is_directory(m_Root / strSystemPath); }
};
}  // namespace

TEST_F(CProjectsFolder, FolderIsMadeOnceMountPathAndNameHaveArrivedInEitherOrder)
{
    // Each order needs a manager with no flags set, so the loop makes its own instead of using the
    // fixture's, and removes the folder that the first round left.
    for (bool bNameFirst : {true, false})
    {
        SCOPED_TRACE(bNameFirst ? "name first" : "mount path first");
        fs::remove_all(m_Root / "/media/SdCard1/Projects");
        CProjectsFolderMgr mgr;
        EXPECT_EQ(mgr.getPathInitFlags(), 0u);
        EXPECT_STREQ(mgr.actualRootPath(), "");

        EXPECT_EQ(bNameFirst ? send(mgr, CParams::PROJECTS_FOLDER, "Projects")
                             : send(mgr, CParams::STORAGE_MOUNT_PATH, "/media/SdCard1"),
                  0);
        // The name sets flag 2 and the mount path flag 1. With just one of them the root path
        // stays empty and nothing is created.
        EXPECT_EQ(mgr.getPathInitFlags(), bNameFirst ? 2u : 1u);
        EXPECT_FALSE(mgr.isTopProjectsFolderInitializationComplete());
        EXPECT_STREQ(mgr.actualRootPath(), "");
        EXPECT_FALSE(isFolder("/media/SdCard1/Projects"));

        EXPECT_EQ(bNameFirst ? send(mgr, CParams::STORAGE_MOUNT_PATH, "/media/SdCard1")
                             : send(mgr, CParams::PROJECTS_FOLDER, "Projects"),
                  0);
        // 1 | 2: the second message completes the pair and builds path and folder within the same
        // call.
        EXPECT_EQ(mgr.getPathInitFlags(), 3u);
        EXPECT_STREQ(mgr.actualRootPath(), "/media/SdCard1/Projects");
        EXPECT_TRUE(isFolder("/media/SdCard1/Projects"));
    }
}

// A folder that already exists is not recreated, so its contents survive and the return value is
// false.
TEST_F(CProjectsFolder, ExistingFolderIsLeftAndMissingParentsAreMade)
{
    fs::create_directories(m_Root / "/media/SdCard1/Projects");
    zeltest::makeFile(m_Root / "/media/SdCard1/Projects/keep.txt", "x");
    mountPath("/media/SdCard1");
    folderName("Projects");
    EXPECT_FALSE(m_Mgr.validateTopProjectsFolderExistence());  // nothing to create
    EXPECT_TRUE(fs::exists(m_Root / "/media/SdCard1/Projects/keep.txt"));

    // A mount path whose folder is not there yet gets it with all parents.
    mountPath("/media/usb/part1");
    EXPECT_STREQ(m_Mgr.actualRootPath(), "/media/usb/part1/Projects");
    EXPECT_TRUE(isFolder("/media/usb/part1/Projects"));
}

// The update file holds back only the creation. The root path is still built and initialisation
// counts as complete.
TEST_F(CProjectsFolder, PendingEmergencyUpdateBlocksFolderCreation)
{
    zeltest::makeFile(m_Root / "/media/SdCard1/Zel_EMCY_Update_Version.txt", "1.2.3");
    mountPath("/media/SdCard1");
    folderName("Projects");
    EXPECT_TRUE(m_Mgr.isTopProjectsFolderInitializationComplete());
    EXPECT_STREQ(m_Mgr.actualRootPath(), "/media/SdCard1/Projects");
    EXPECT_FALSE(isFolder("/media/SdCard1/Projects"));
    EXPECT_FALSE(m_Mgr.validateTopProjectsFolderExistence());
    EXPECT_FALSE(isFolder("/media/SdCard1/Projects"));

    // The update file blocks every storage, not only the card it lies on.
    mountPath("/media/usb/part1");
    EXPECT_FALSE(isFolder("/media/usb/part1/Projects"));

    fs::remove(m_Root / "/media/SdCard1/Zel_EMCY_Update_Version.txt");
    // With the file gone, a direct call creates the folder; no new message is needed.
    EXPECT_TRUE(m_Mgr.validateTopProjectsFolderExistence());
    EXPECT_TRUE(isFolder("/media/usb/part1/Projects"));
}

// An empty mount path clears flag 1 and leaves flag 2. The last root path stays readable, but
// creation and rebuilding both stop until a mount path arrives again.
TEST_F(CProjectsFolder, RemovedStorageClearsItsFlagAndKeepsTheLastPath)
{
    mountPath("/media/SdCard1");
    folderName("Projects");
    ASSERT_TRUE(isFolder("/media/SdCard1/Projects"));

    mountPath("");
    EXPECT_EQ(m_Mgr.getPathInitFlags(), 2u);
    EXPECT_STREQ(m_Mgr.actualRootPath(), "/media/SdCard1/Projects");
    fs::remove_all(m_Root / "/media/SdCard1/Projects");
    EXPECT_FALSE(m_Mgr.validateTopProjectsFolderExistence());
    EXPECT_FALSE(m_Mgr.updateActualRootPath());
    EXPECT_FALSE(isFolder("/media/SdCard1/Projects"));

    // A new name while no storage is mounted builds nothing either.
    folderName("Other");
    EXPECT_STREQ(m_Mgr.actualRootPath(), "/media/SdCard1/Projects");
    mountPath("/media/SdCard1");
    // The name received while nothing was mounted was kept and is joined now.
    EXPECT_STREQ(m_Mgr.actualRootPath(), "/media/SdCard1/Other");
    EXPECT_TRUE(isFolder("/media/SdCard1/Other"));
}

// An empty name still sets its flag, unlike an empty mount path. Joining it leaves the separator
// at the end of the root path.
TEST_F(CProjectsFolder, EmptyFolderNameCountsAsReceived)
{
    folderName("");
    EXPECT_EQ(m_Mgr.getPathInitFlags(), 2u);
    mountPath("/media/SdCard1");
    EXPECT_EQ(m_Mgr.getPathInitFlags(), 3u);
    EXPECT_STREQ(m_Mgr.actualRootPath(), "/media/SdCard1/");
}

TEST_F(CProjectsFolder, MessageWithoutPayloadIsIgnored)
{
    CStdMsg msg(CParams::STORAGE_MOUNT_PATH, PEER, 0x2F6D65u);  // a plain value, no heap object
    EXPECT_EQ(m_Mgr.onStorageMountPath(msg), 0);
    // The same message is sent again under the other parameter, so both handlers see a value that
    // is no heap object.
    msg.setParam(CParams::PROJECTS_FOLDER);
    EXPECT_EQ(m_Mgr.onTopProjectsFolder(msg), 0);
    EXPECT_EQ(m_Mgr.getPathInitFlags(), 0u);
}

TEST_F(CProjectsFolder, OverlongTextsAreCutAtTheRecordsEnd)
{
    // 116 bytes without a terminator: the keeper ends them at byte 115.
    const std::string strMount = "/media/" + std::string(116 - 7, 'm');
    // Both texts are 116 characters long: the mount path is 7 + 109.
    const std::string strName(116, 'p');
    mountPath(strMount);
    folderName(strName);
    // 115 + 1 + 115 gives 231 characters, which the root path's 240 bytes hold with their
    // terminator.
    EXPECT_EQ(std::string(m_Mgr.actualRootPath()), strMount.substr(0, 115) + "/" + strName.substr(0, 115));
}

// A refused name must leave path, flags and file system as the last accepted name set them.
TEST_F(CProjectsFolder, NameThatLeavesTheStorageIsRefused)
{
    zeltest::CLogCapture log;
    mountPath("/media/SdCard1");
    ASSERT_EQ(folderName("Projects"), 0);
    ASSERT_TRUE(isFolder("/media/SdCard1/Projects"));

    // A "/" or ".." at any place is enough, so "x.." is refused although it would not climb.
    const char* const apszRefused[] = {"..", "../etc", "/etc", "/", "a/b", "Projects/..", "a/../../b", "x..",
                                       "../../../../tmp/owned"};
    for (const char* pszName : apszRefused)
    {
        SCOPED_TRACE(pszName);
        // Cleared for each name, so that the count of 1 belongs to this name alone.
        log.clear();
        EXPECT_EQ(folderName(pszName), -1);
        EXPECT_EQ(log.count(WARNING, "refused"), 1u);
        EXPECT_STREQ(m_Mgr.actualRootPath(), "/media/SdCard1/Projects");
        EXPECT_EQ(m_Mgr.getPathInitFlags(), 3u);
    }
    // These are places the refused names would have reached: "../etc" below the card, for one,
    // would be /media/etc.
    EXPECT_FALSE(fs::exists(m_Root / "/etc"));
    EXPECT_FALSE(fs::exists(m_Root / "/tmp/owned"));
    EXPECT_FALSE(fs::exists(m_Root / "/media/etc"));
    EXPECT_FALSE(fs::exists(m_Root / "/media/SdCard1/a"));

    // A refused name before any other keeps the keeper incomplete.
    CProjectsFolderMgr fresh;
    // The refusal happens before the flag is set, so this manager still waits for a name.
    EXPECT_EQ(send(fresh, CParams::PROJECTS_FOLDER, "../Projects"), -1);
    EXPECT_EQ(fresh.getPathInitFlags(), 0u);

    // Dots that do not climb stay allowed.
    EXPECT_EQ(folderName("Projects.2024"), 0);
    EXPECT_TRUE(isFolder("/media/SdCard1/Projects.2024"));
    EXPECT_EQ(folderName(".hidden"), 0);
    EXPECT_TRUE(isFolder("/media/SdCard1/.hidden"));
}
}  // namespace projects_folder_mgr_test
