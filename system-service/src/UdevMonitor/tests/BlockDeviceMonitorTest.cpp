// The block-device monitor's map, mounts and reports, on the simulated
// block devices of a temporary root; the core thread is a recording
// receiver.

#include "Payloads/StorageExplorer.h"
#include "RuntimeEnv.h"
#include "UdevMonitor/SimulatedStorage.h"
#include "UdevMonitor/Udev.h"
#include "tests/SystemServiceTestProgram.h"
#include "tests/TestRoot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace block_device_monitor_test
{
namespace
{
using namespace Qor_Engine;

class CBlockDeviceMonitorTest : public ::testing::Test
{
protected:
    // Starts the monitor on the devices present now.
    void start()
    {
        ASSERT_TRUE(m_Udev.init());
        m_iWriter = ::open(RuntimeEnv::path(CSimulatedStorage::EVENTS_FIFO).c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(m_iWriter, 0);
        m_Udev.scanDevices();
    }
    ~CBlockDeviceMonitorTest() override
    {
        if (m_iWriter >= 0)
            ::close(m_iWriter);
    }
    void present(const std::string& strLines)
    {
        std::ofstream(RuntimeEnv::pathForCreate(CSimulatedStorage::DEVICES_FILE)) << strLines;
    }
    // One event line, then the monitor's loop until it has handled it.
    void inject(const std::string& strLine)
    {
        const std::string str = strLine + "\n";
        ASSERT_EQ(::write(m_iWriter, str.data(), str.size()), static_cast<ssize_t>(str.size()));
        m_Udev.monitorDevices();
    }
    std::vector<zeltest::SSeenMsg> reports(CParams::Enum eId)
    {
        std::vector<zeltest::SSeenMsg> some;
        for (const zeltest::SSeenMsg& m : m_Core.taken())
            if (m.u32Id == static_cast<uint32_t>(eId))
                some.push_back(m);
        return some;
    }
    static CStorageDeviceItem::SData itemOf(const zeltest::SSeenMsg& msg)
    {
        CStorageDeviceItem::SData item{};
        std::memcpy(&item, msg.payload.data(), sizeof(item));
        return item;
    }
    static CStorageDeviceList::SData listOf(const zeltest::SSeenMsg& msg)
    {
        CStorageDeviceList::SData list{};
        std::memcpy(&list, msg.payload.data(), sizeof(list));
        return list;
    }
    std::string mountsFile() const
    {
        std::ifstream in(RuntimeEnv::path("/proc/mounts"));
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    zeltest::CTestRoot m_Root;
    zeltest::CRecordingReceiver m_Core{OSCORE};
    zeltest::CTestObjectsScope m_Scope{zeltest::SSystemServiceTestObjects{.pCore = &m_Core}};
    CSimulatedStorage m_Sim;
    CUdev m_Udev{m_Sim, SStorageSeams{m_Sim, m_Sim}};
    int m_iWriter = -1;
};

TEST_F(CBlockDeviceMonitorTest, NoMediumStillReportsAnEmptyList)
{
    start();
    const auto state = reports(CParams::STORAGE_DEVICE_STATE);
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0].u32Source, static_cast<uint32_t>(UDEVMON));
    ASSERT_GE(state[0].payload.size(), sizeof(CStorageDeviceList::SData));
    EXPECT_EQ(listOf(state[0]).NumOfDevices, 0u);
}

TEST_F(CBlockDeviceMonitorTest, ElevenPartitionsAtStartGiveTheFirstTen)
{
    std::string strLines;
    for (char c = 'a'; c <= 'k'; ++c)
        strLines += std::string("/dev/sd") + c + "1 vfat\n";
    present(strLines);
    start();
    const auto state = reports(CParams::STORAGE_DEVICE_STATE);
    ASSERT_EQ(state.size(), 1u);
    const CStorageDeviceList::SData list = listOf(state[0]);
    ASSERT_EQ(list.NumOfDevices, 10u);
    EXPECT_EQ(CStorageDeviceItem::mountPath(list.Devices[0]), "/media/UsbDrvA1");
    EXPECT_EQ(CStorageDeviceItem::mountPath(list.Devices[9]), "/media/UsbDrvJ1");
    // The eleventh is mounted all the same; it is only never reported.
    EXPECT_NE(mountsFile().find("/dev/sdk1 /media/UsbDrvK1"), std::string::npos);
}

TEST_F(CBlockDeviceMonitorTest, AStickWithTwoPartitionsIsMountedAndRemovedWhole)
{
    start();
    m_Core.clear();
    inject("add /dev/sda");
    inject("add /dev/sda1 vfat");
    inject("add /dev/sda2 vfat");
    auto mounts = reports(CParams::STORAGE_DEVICE_MOUNT);
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(CStorageDeviceItem::mountPath(itemOf(mounts[0])), "/media/UsbDrvA1");
    EXPECT_EQ(CStorageDeviceItem::mountPath(itemOf(mounts[1])), "/media/UsbDrvA2");
    EXPECT_EQ(itemOf(mounts[0]).DeviceState, static_cast<uint32_t>(CDiskDeviceState::NO_ERRORS));
    EXPECT_EQ(itemOf(mounts[0]).Type, static_cast<uint32_t>(CStorageDeviceType::USB));
    EXPECT_GT(itemOf(mounts[0]).Capacity, 0.0f);
    for (const char* pszFolder : {"/media/UsbDrvA1", "/media/UsbDrvA2"})
        EXPECT_TRUE(std::filesystem::is_directory(m_Root / pszFolder)) << pszFolder;
    EXPECT_NE(mountsFile().find("/dev/sda2 /media/UsbDrvA2 vfat"), std::string::npos);

    // A second "add" of a known partition and a "change" change nothing.
    m_Core.clear();
    inject("add /dev/sda1 vfat");
    inject("change /dev/sda1");
    EXPECT_TRUE(m_Core.taken().empty());

    inject("remove /dev/sda1");
    inject("remove /dev/sda2");
    inject("remove /dev/sda");
    const auto ejects = reports(CParams::STORAGE_DEVICE_EJECT);
    ASSERT_EQ(ejects.size(), 2u);
    EXPECT_EQ(CStorageDeviceItem::devicePath(itemOf(ejects[0])), "/dev/sda1");
    // A mount point that is gone measures nothing.
    EXPECT_EQ(itemOf(ejects[0]).Capacity, 0.0f);
    EXPECT_EQ(itemOf(ejects[0]).FreeSpace, 0.0f);
    for (const char* pszFolder : {"/media/UsbDrvA1", "/media/UsbDrvA2"})
        EXPECT_FALSE(std::filesystem::exists(m_Root / pszFolder)) << pszFolder;
    EXPECT_EQ(mountsFile().find("/dev/sda"), std::string::npos);
}

TEST_F(CBlockDeviceMonitorTest, AReadOnlyMountFromBeforeTheStartIsTakenAsItIs)
{
    std::ofstream(RuntimeEnv::pathForCreate("/proc/mounts")) << "/dev/mmcblk0p1 /media/SdCard1 vfat ro,relatime 0 0\n";
    present("/dev/mmcblk0 \n/dev/mmcblk0p1 vfat\n");
    start();
    const auto state = reports(CParams::STORAGE_DEVICE_STATE);
    ASSERT_EQ(state.size(), 1u);
    const CStorageDeviceList::SData list = listOf(state[0]);
    ASSERT_EQ(list.NumOfDevices, 1u);
    EXPECT_EQ(list.Devices[0].DeviceState, static_cast<uint32_t>(CDiskDeviceState::READ_ONLY));
    EXPECT_EQ(list.Devices[0].Type, static_cast<uint32_t>(CStorageDeviceType::SDCARD));
    // Not mounted a second time.
    const std::string strMounts = mountsFile();
    EXPECT_EQ(strMounts.find("/media/SdCard1"), strMounts.rfind("/media/SdCard1"));
}

TEST_F(CBlockDeviceMonitorTest, IgnoredNodesUnknownTypesAndBareCards)
{
    start();
    m_Core.clear();
    inject("add /dev/mmcblk2p1 vfat");
    inject("add /dev/loop0 ext4");
    inject("add /dev/vda1 ext4");
    inject("add /dev/mmcblk1");  // a card without partition table: a disk only
    EXPECT_TRUE(m_Core.taken().empty());
    EXPECT_EQ(m_Udev.devices().count("/dev/mmcblk1"), 1u);

    inject("add /dev/sdc1 xfs");
    const auto mounts = reports(CParams::STORAGE_DEVICE_MOUNT);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(itemOf(mounts[0]).DeviceState, static_cast<uint32_t>(CDiskDeviceState::INCOMPATIBLE));
    EXPECT_EQ(CStorageDeviceItem::mountPath(itemOf(mounts[0])), "/media/UsbDrvC1");
    EXPECT_FALSE(std::filesystem::exists(m_Root / "/media/UsbDrvC1"));
}
}  // namespace
}  // namespace block_device_monitor_test
