// Storage through a running PavoCore: block devices played under its root,
// the measurement program on its socket.

#include "tests/PavoCoreProcess.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace storage_process_test
{
namespace
{
using namespace zeltest::pavo;

constexpr uint32_t WIRE_STORAGE_DEVICE_EJECT = 208;
constexpr uint32_t WIRE_STORAGE_DEVICE_CURRENT = 284;

std::string mountPathOf(const zeltest::SDatagram& d)
{
    return d.text(36);
}

class CStorageProcessTest : public CPavoCoreProcessTest
{
protected:
    void inject(const std::string& strLine)
    {
        const std::string strFifo = (m_Root / "/sim/storage/events").string();
        const int iFd = ::open(strFifo.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(iFd, 0) << strFifo;
        const std::string str = strLine + "\n";
        EXPECT_EQ(::write(iFd, str.data(), str.size()), static_cast<ssize_t>(str.size()));
        ::close(iFd);
    }
    std::string mounts() const
    {
        std::ifstream in(m_Root / "/proc/mounts");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

TEST_F(CStorageProcessTest, AStickIsMountedChosenAndOnRemovalEjectedAfterTheNewChoice)
{
    startAndAwaitCore();
    // At start, with nothing present, the measurement program learns that
    // there is no current medium.
    const auto none = awaitWire(m_MfCore, WIRE_STORAGE_DEVICE_CURRENT);
    ASSERT_TRUE(none) << log();
    EXPECT_EQ(mountPathOf(*none), "");
    drainOnly(m_MfCore, {WIRE_STORAGE_DEVICE_CURRENT});

    inject("add /dev/sda1 vfat");
    inject("add /dev/sda2 vfat");
    std::vector<std::string> chosen;
    for (const auto& d : drainOnly(m_MfCore, {WIRE_STORAGE_DEVICE_CURRENT}, 1000ms))
        chosen.push_back(mountPathOf(d));
    ASSERT_FALSE(chosen.empty()) << log();
    EXPECT_EQ(chosen.back(), "/media/UsbDrvA1");
    for (const char* pszFolder : {"/media/UsbDrvA1", "/media/UsbDrvA2"})
        EXPECT_TRUE(std::filesystem::is_directory(m_Root / pszFolder)) << pszFolder;
    EXPECT_NE(mounts().find("/dev/sda1 /media/UsbDrvA1 vfat"), std::string::npos);

    inject("remove /dev/sda1");
    inject("remove /dev/sda2");
    const auto after = drainOnly(m_MfCore, {WIRE_STORAGE_DEVICE_CURRENT, WIRE_STORAGE_DEVICE_EJECT}, 1000ms);
    std::vector<uint32_t> order;
    for (const auto& d : after)
        order.push_back(d.u32Wire);
    // Each eject follows the current medium of the new choice.
    EXPECT_EQ(order, (std::vector<uint32_t>{WIRE_STORAGE_DEVICE_CURRENT, WIRE_STORAGE_DEVICE_EJECT,
                                             WIRE_STORAGE_DEVICE_CURRENT, WIRE_STORAGE_DEVICE_EJECT}))
        << log();
    if (after.size() == 4)
    {
        EXPECT_EQ(mountPathOf(after[0]), "/media/UsbDrvA2");
        EXPECT_EQ(mountPathOf(after[2]), "");
    }
    for (const char* pszFolder : {"/media/UsbDrvA1", "/media/UsbDrvA2"})
        EXPECT_FALSE(std::filesystem::exists(m_Root / pszFolder)) << pszFolder;
    EXPECT_EQ(mounts().find("/dev/sda"), std::string::npos);
}
}  // namespace
}  // namespace storage_process_test
