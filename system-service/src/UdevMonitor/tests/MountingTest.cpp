// Device nodes, file-system detection, mount commands and "/proc/mounts",
// with a runner that records the command lines instead of running them.

#include "Core/ParamMemory/ParamData.h"
#include "GlobalStateBits.h"
#include "RuntimeEnv.h"
#include "UdevMonitor/DeviceNaming.h"
#include "UdevMonitor/MountTable.h"
#include "UdevMonitor/Partition.h"
#include "tests/TestRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace mounting_test
{
namespace
{
using namespace Qor_Engine;
using Argv = std::vector<std::string>;

// Each row takes one node through the naming functions in turn. The number is the trailing digits:
// sdb12 gives 12, sda gives 0, and mmcblk1 gives 1 although it is a whole card. A USB mount point
// carries the disk's letter in upper case and the number, a card's only the number, so mmcblk1p2
// becomes SdCard2.
TEST(DeviceNamingTest, NodesAsATable)
{
    struct SRow
    {
        const char* pszNode;
        bool bIgnored;
        bool bPartition;
        CStorageDeviceType::Enum eType;
        int iNumber;
        // Null where no mount point is compared: whole disks and ignored nodes.
        const char* pszMountPath;
    };
    const SRow aRows[] = {
        {"/dev/sdb12", false, true, CStorageDeviceType::USB, 12, "/media/UsbDrvB12"},
        {"/dev/sda1", false, true, CStorageDeviceType::USB, 1, "/media/UsbDrvA1"},
        {"/dev/mmcblk1p2", false, true, CStorageDeviceType::SDCARD, 2, "/media/SdCard2"},
        {"/dev/mmcblk0p1", false, true, CStorageDeviceType::SDCARD, 1, "/media/SdCard1"},
        {"/dev/mmcblk1", false, false, CStorageDeviceType::SDCARD, 1, nullptr},
        {"/dev/sda", false, false, CStorageDeviceType::USB, 0, nullptr},
        {"/dev/mmcblk2p1", true, true, CStorageDeviceType::SDCARD, 1, nullptr},
        {"/dev/loop0", true, true, CStorageDeviceType::USB, 0, nullptr},
        {"/dev/ram0", true, true, CStorageDeviceType::USB, 0, nullptr},
        // Other families would all land on one mount point: left alone.
        {"/dev/vda1", true, true, CStorageDeviceType::USB, 0, nullptr},
        {"/dev/sr0", true, true, CStorageDeviceType::USB, 0, nullptr},
        {"/dev/sd", true, false, CStorageDeviceType::USB, 0, nullptr},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pszNode);
        EXPECT_EQ(shouldIgnoreDevice(row.pszNode), row.bIgnored);
        EXPECT_EQ(isPartition(row.pszNode), row.bPartition);
        std::string strPrefix;
        // Starts at a value no row expects, so the 0 of /dev/sda must have been written by the
        // call.
        int iNumber = -1;
        EXPECT_EQ(getDeviceTypeAndPrefix(row.pszNode, strPrefix, iNumber), row.eType);
        // An ignored node still has its type checked above, but its prefix and number are left
        // open.
        if (row.bIgnored)
            continue;
        EXPECT_EQ(iNumber, row.iNumber);
        EXPECT_EQ(strPrefix, getBaseNode(row.pszNode));
        if (row.pszMountPath != nullptr)
        {
            EXPECT_EQ(getMountPath(row.eType, strPrefix, iNumber), row.pszMountPath);
        }
    }
    // The key is the node without its trailing digits, so all partitions of one disk share it. On
    // a card the "p" stays: mmcblk0p12 gives mmcblk0p.
    EXPECT_EQ(deviceKeyOf("/dev/sda1"), "/dev/sda");
    EXPECT_EQ(deviceKeyOf("/dev/mmcblk0p12"), "/dev/mmcblk0p");
}

// "ro" counts only as a whole field between commas, at any position. "rox,wro" holds the two
// letters twice and is still writable, while "rw,ro,x" is read-only.
TEST(MountTableTest, ReadOnlyOptionFieldsAsATable)
{
    struct SRow
    {
        const char* pszOptions;
        bool bReadOnly;
    };
    const SRow aRows[] = {
        {"rw,relatime", false}, {"rw", false}, {"ro", true}, {"ro,noatime", true}, {"noatime,ro", true},
        {"rw,ro,x", true},      {"rox,wro", false},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pszOptions);
        EXPECT_EQ(isOptionReadOnly(row.pszOptions), row.bReadOnly);
    }
}

TEST(MountTableTest, MountsAreFoundByNodeAndReadOnlyByExactMountPoint)
{
    zeltest::CTestRoot root;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // isMounted() reads the table. The line with too few fields stands before the card's entry, so
    // the reader has to pass over it and go on.
    std::ofstream(RuntimeEnv::pathForCreate("/proc/mounts"))
        << "/dev/sdb1 /media/UsbDrvB1 vfat rw,relatime 0 0\n"
        << "broken line\n"
        << "/dev/mmcblk0p1 /media/SdCard1 vfat noatime,ro 0 0\n"
        << "/dev/sdc1 /media/UsbDrvC1x vfat ro 0 0\n";
    EXPECT_TRUE(isMounted("/dev/sdb1"));
    EXPECT_TRUE(isMounted("/dev/mmcblk0p1"));
    EXPECT_FALSE(isMounted("/dev/sdb2"));
    EXPECT_TRUE(isMountPointReadOnly("/media/SdCard1"));
    EXPECT_FALSE(isMountPointReadOnly("/media/UsbDrvB1"));
    // The table holds a read-only UsbDrvC1x; a comparison by prefix would wrongly find it for
    // UsbDrvC1.
    EXPECT_FALSE(isMountPointReadOnly("/media/UsbDrvC1"));
}

// Records every command line; answers blkid from its table, every other
// program with success.
class CRecordingRunner final : public ICommandRunner
{
public:
    // The wait is ignored, as nothing is really run. Each call reports a started program with exit
    // status 0.
    SCommandResult run(const Argv& argv, std::chrono::milliseconds) override
    {
        commands.push_back(argv);
        SCommandResult result;
        result.bStarted = true;
        result.iExitStatus = 0;
        // The node is the last argument of the blkid call and serves as the key. A node without an
        // entry gives empty output, which stands for an unrecognised file system.
        if (argv.at(0) == "blkid")
            result.strOutput = types[argv.back()];
        return result;
    }
    std::vector<Argv> commands;
    std::map<std::string, std::string> types;
};

// Stands in for mount(2): keeps the arguments of each call as one list of strings, the flags in
// decimal, so that a single comparison covers the whole call. Returning 0 reports success.
class CRecordingMounts final : public IMountOperations
{
public:
    int mountFs(const std::string& strNode, const std::string& strMountPoint, const std::string& strType,
                unsigned long ulFlags, const std::string& strOptions) override
    {
        mounts.push_back({strNode, strMountPoint, strType, std::to_string(ulFlags), strOptions});
        return 0;
    }
    int unmountFs(const std::string&) override { return 0; }
    std::vector<Argv> mounts;
};

class CMountCommandsTest : public ::testing::Test
{
protected:
    // ParamData is shared by the whole process; without this reset the CEM bit set by a row would
    // reach later tests.
    void TearDown() override { ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u); }

    zeltest::CTestRoot m_Root;
    CRecordingRunner m_Runner;
    CRecordingMounts m_Mounts;
    // Refers to the two recorders above, so what mountDevice() does through it can be read back
    // from them.
    SStorageSeams m_Seams{m_Runner, m_Mounts};
};

// Each row goes through detection in the CPartition constructor and then through mountDevice().
// ntfs and exfat are mounted by a helper program, vfat and ext4 by mount(2), and any other answer
// makes the partition INCOMPATIBLE.
TEST_F(CMountCommandsTest, DetectionAndMountCommandsAsATable)
{
    // 0xC0ED0000 is the magic value; the low digit E is 2 + 4 + 8, for nosuid, nodev and noexec.
    constexpr unsigned long kFlags = 0xC0ED000Eul;  // MS_MGC_VAL with nosuid, nodev, noexec
    struct SRow
    {
        const char* pszNode;
        // What blkid prints, mostly with its line end; the detected type must come out without it.
        const char* pszBlkid;
        bool bCem;
        const char* pszFsType;
        CDiskDeviceState::Enum eState;
        Argv expectedCommand;  // the mounter's, empty for mount(2) or none
        Argv expectedMount;    // mount(2): node, point, type, flags, data
    };
    // Commands get the path under the test root, while the partition keeps its mount path without
    // the root.
    const std::string strA1 = RuntimeEnv::path("/media/UsbDrvA1");
    const std::string strSd1 = RuntimeEnv::path("/media/SdCard1");
    // The helpers take nosuid, nodev and noexec as option text, mount(2) as flags. For vfat the
    // medium decides the owner and masks: a USB drive belongs to 165536 with nothing masked, a
    // card to 0 with mask 022, which takes write permission from group and others.
    const SRow aRows[] = {
        {"/dev/sda1", "ntfs\n", false, "ntfs-3g", CDiskDeviceState::NO_ERRORS,
         {"mount.ntfs-3g", "-o", "nls=utf8,umask=0000,uid=165536,gid=165536,nosuid,nodev,noexec", "/dev/sda1", strA1},
         {}},
        {"/dev/sda1", "exfat\n", true, "exfat", CDiskDeviceState::NO_ERRORS,
         {"mount.exfat-fuse", "-o", "nosuid,nodev,noexec", "/dev/sda1", strA1},
         {}},
        {"/dev/sda1", "vfat\n", true, "vfat", CDiskDeviceState::NO_ERRORS, {},
         {"/dev/sda1", strA1, "vfat", std::to_string(kFlags), "uid=165536,gid=165536,dmask=000,fmask=000"}},
        {"/dev/mmcblk0p1", "vfat\n", true, "vfat", CDiskDeviceState::NO_ERRORS, {},
         {"/dev/mmcblk0p1", strSd1, "vfat", std::to_string(kFlags), "uid=0,gid=0,dmask=022,fmask=022"}},
        {"/dev/mmcblk0p1", "ext4", false, "ext4", CDiskDeviceState::NO_ERRORS, {},
         {"/dev/mmcblk0p1", strSd1, "ext4", std::to_string(kFlags), ""}},
        {"/dev/sda1", "xfs\n", false, "xfs", CDiskDeviceState::INCOMPATIBLE, {}, {}},
        {"/dev/sda1", "", false, "", CDiskDeviceState::INCOMPATIBLE, {}, {}},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(std::string(row.pszNode) + " " + row.pszBlkid + (row.bCem ? " CEM" : ""));
        // Several rows share /media/UsbDrvA1. A directory left by an earlier row would break the
        // check that an INCOMPATIBLE partition gets no mount point.
        std::filesystem::remove_all(m_Root / "/media");
        m_Runner.commands.clear();
        m_Mounts.mounts.clear();
        // Must be set before the partition is built, because its constructor already asks blkid.
        m_Runner.types[row.pszNode] = row.pszBlkid;
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, row.bCem ? CGlobalStateSetB::CEM_ENABLED : 0u);

        std::string strPrefix;
        int iNumber = 0;
        const CStorageDeviceType::Enum eType = getDeviceTypeAndPrefix(row.pszNode, strPrefix, iNumber);
        CPartition partition(row.pszNode, static_cast<unsigned>(iNumber), strPrefix, eType, CDiskDeviceState::UNKNOWN,
                             m_Runner);
        ASSERT_FALSE(m_Runner.commands.empty());
        EXPECT_EQ(m_Runner.commands[0], (Argv{"blkid", "-o", "value", "-s", "TYPE", row.pszNode}));
        EXPECT_EQ(partition.m_strFsType, row.pszFsType);
        if (row.eState == CDiskDeviceState::INCOMPATIBLE)
        {
            // Never mounted: the monitor leaves it, and no mount point is made.
            EXPECT_EQ(partition.m_eState, CDiskDeviceState::INCOMPATIBLE);
            EXPECT_FALSE(std::filesystem::exists(RuntimeEnv::path(partition.m_strMountPath)));
            continue;
        }
        const std::string strPath = mountDevice(row.pszNode, partition, m_Seams);
        EXPECT_EQ(partition.m_eState, row.eState);
        EXPECT_EQ(strPath, partition.m_strMountPath);
        EXPECT_TRUE(std::filesystem::is_directory(RuntimeEnv::path(strPath)));
        if (!row.expectedCommand.empty())
        {
            // Exactly two commands: blkid from the constructor, then the mounter. The assertion
            // also guards the index below.
            ASSERT_EQ(m_Runner.commands.size(), 2u);
            EXPECT_EQ(m_Runner.commands[1], row.expectedCommand);
        }
        if (!row.expectedMount.empty())
        {
            ASSERT_EQ(m_Mounts.mounts.size(), 1u);
            EXPECT_EQ(m_Mounts.mounts[0], row.expectedMount);
        }
    }
}

// The node is listed in the mount table and its type is one that mount(2) would take, so the empty
// path and the empty record come from the table entry alone.
TEST_F(CMountCommandsTest, ANodeMountedAlreadyIsNotMountedAgain)
{
    std::ofstream(RuntimeEnv::pathForCreate("/proc/mounts")) << "/dev/sda1 /media/UsbDrvA1 vfat rw 0 0\n";
    m_Runner.types["/dev/sda1"] = "vfat\n";
    CPartition partition("/dev/sda1", 1, "sda1", CStorageDeviceType::USB, CDiskDeviceState::UNKNOWN, m_Runner);
    EXPECT_EQ(mountDevice("/dev/sda1", partition, m_Seams), "");
    EXPECT_TRUE(m_Mounts.mounts.empty());
}
}  // namespace
}  // namespace mounting_test
