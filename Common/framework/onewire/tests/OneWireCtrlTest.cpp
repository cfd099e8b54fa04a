/*
 * Tests OneWireCtrl against a fake sysfs tree with a captured log. The fixture lays out the power
 * line's files first, because an attached master writes to them while it is being constructed.
 * Tests then put the master's attribute files, call the bus and compare results, file contents and
 * log records. A plain file keeps just the last text written, which is why the removal test uses a
 * FIFO instead.
 */
#include "LogCapture.h"
#include "onewire/OneWireCtrl.h"
#include "SysfsTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace one_wire_ctrl_test
{

using namespace Qor_Engine;

namespace
{
// Spelled out here rather than built from the class's own path constants, so an accidental change
// of those constants fails the tests.
constexpr const char* kMaster1 = "/sys/devices/w1_bus_master1";
constexpr const char* kPowerValue = "/sys/class/gpio/gpio48/value";
constexpr const char* kPowerDirection = "/sys/class/gpio/gpio48/direction";

// Master 1 with an exported power line (GPIO 48) whose files start empty.
class COneWireMaster : public ::testing::Test
{
protected:
    COneWireMaster()
    {
        m_Tree.put(kPowerDirection, "");
        m_Tree.put(kPowerValue, "");
    }
    // List and count are given separately, so a test can make them disagree.
    void putSlaves(const std::string& strList, const std::string& strCount)
    {
        m_Tree.put(std::string(kMaster1) + "/w1_master_slaves", strList);
        m_Tree.put(std::string(kMaster1) + "/w1_master_slave_count", strCount);
    }
    std::string master(const char* pszFile) const { return std::string(kMaster1) + pszFile; }

    zeltest::CSysfsTree m_Tree;
};
}  // namespace

// Two slaves of family 2d surround one of family 28, so the matches are not adjacent and the
// joining of names is tested as well.
TEST_F(COneWireMaster, FindsSlavesOfOneFamilyByTheirKernelPrefix)
{
    putSlaves("2d-00000a1b2c3d\n28-000001234567\n2d-00000f0e0d0c\n", "3\n");
    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED);
    zeltest::CLogCapture log;

    // Old text in the result must be replaced, not appended to.
    std::string strFound = "stale";
    EXPECT_EQ(bus.findSlaveDevice(0x2D, strFound, false), 2);
    EXPECT_EQ(strFound, "2d-00000a1b2c3d\n2d-00000f0e0d0c");

    EXPECT_EQ(bus.findSlaveDevice(0x2D, strFound, true), 1);
    EXPECT_EQ(strFound, "2d-00000a1b2c3d");
    // Only the first-match mode logs the slave it returns.
    EXPECT_EQ(log.count(INFO, "OneWireCtrl (master1): returning slave 2d-00000a1b2c3d of family 2d-"), 1u);

    EXPECT_EQ(bus.findSlaveDevice(0x28, strFound, false), 1);
    EXPECT_EQ(strFound, "28-000001234567");
    // The code is matched at the start of the name only, in lower case.
    EXPECT_EQ(bus.findSlaveDevice(0x00, strFound, false), 0);
    EXPECT_EQ(strFound, "");
}

// The wanted slave is the last name and has no line feed; a splitter that takes only terminated
// lines would miss it.
TEST_F(COneWireMaster, FindsALastSlaveWhoseLineFeedIsMissing)
{
    putSlaves("28-000001234567\n2d-00000f0e0d0c", "2\n");
    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED);
    std::string strFound;
    EXPECT_EQ(bus.findSlaveDevice(0x2D, strFound, false), 1);
    EXPECT_EQ(strFound, "2d-00000f0e0d0c");
}

// The list names a matching slave throughout, yet a count of 0 or a missing count file gives no
// result.
TEST_F(COneWireMaster, TrustsTheSlaveCountBeforeTheList)
{
    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED);
    std::string strFound;
    putSlaves("2d-00000a1b2c3d\n", "0\n");
    EXPECT_EQ(bus.findSlaveDevice(0x2D, strFound, false), 0);
    m_Tree.remove(master("/w1_master_slave_count"));
    EXPECT_EQ(bus.findSlaveDevice(0x2D, strFound, false), 0);
    EXPECT_EQ(bus.readSlaveDevicesCount(), 0u);
}

// Enabling writes "0" and disabling writes "1"; both calls are checked, so a swapped pair cannot
// go unnoticed.
TEST_F(COneWireMaster, StrongPullupFollowsTheKernelsInvertedConvention)
{
    m_Tree.put(master("/w1_master_pullup"), "");
    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED);
    EXPECT_TRUE(bus.w1EnableStrongPullup(true));
    EXPECT_EQ(m_Tree.get(master("/w1_master_pullup")), "0");
    EXPECT_TRUE(bus.w1EnableStrongPullup(false));
    EXPECT_EQ(m_Tree.get(master("/w1_master_pullup")), "1");
}

// For ACTIVE_LOW the idle bus holds "1" and power writes "0"; ACTIVE_HIGH is the reverse. The
// inactive level must already be there after construction, before setActive() is called.
TEST_F(COneWireMaster, PowerLineStartsInactiveAndFollowsTheActiveLevel)
{
    struct SCase
    {
        OneWireCtrl::EActiveLevel eLevel;
        const char* pszInactive;
        const char* pszActive;
    };
    const SCase aCases[] = {
        {OneWireCtrl::ACTIVE_LOW, "1", "0"},
        {OneWireCtrl::ACTIVE_HIGH, "0", "1"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eLevel);
        // Emptied for each case, so the values checked below come from this bus and not from the
        // previous one.
        m_Tree.put(kPowerDirection, "");
        m_Tree.put(kPowerValue, "");
        OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, c.eLevel, OneWireCtrl::HW_ATTACHED);
        EXPECT_EQ(m_Tree.get(kPowerDirection), "out");
        EXPECT_EQ(m_Tree.get(kPowerValue), c.pszInactive);
        EXPECT_TRUE(bus.setActive(true));
        EXPECT_EQ(m_Tree.get(kPowerValue), c.pszActive);
        EXPECT_TRUE(bus.setActive(false));
        EXPECT_EQ(m_Tree.get(kPowerValue), c.pszInactive);
    }
}

// Starts detached to show that construction writes nothing and that attach() does the postponed
// setup.
TEST_F(COneWireMaster, AttachSetsThePowerLineUpAgainAfterADetach)
{
    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_DETACHED);
    EXPECT_EQ(m_Tree.get(kPowerDirection), "");  // a detached master leaves its line alone
    EXPECT_EQ(m_Tree.get(kPowerValue), "");

    bus.attach();
    EXPECT_TRUE(bus.isAttached());
    EXPECT_EQ(m_Tree.get(kPowerDirection), "out");
    EXPECT_EQ(m_Tree.get(kPowerValue), "1");  // unpowered bus

    bus.detach();
    // With both files emptied, the second attach() passes only if it configures the line again
    // instead of relying on the first setup.
    m_Tree.put(kPowerDirection, "");  // new hardware behind the line
    m_Tree.put(kPowerValue, "");
    bus.attach();
    EXPECT_EQ(m_Tree.get(kPowerDirection), "out");
    EXPECT_EQ(m_Tree.get(kPowerValue), "1");
}

// The slave list, its count and the writable files all exist, so each failure result below comes
// from the detached status and not from a missing file.
TEST_F(COneWireMaster, DetachedMasterLogsOncePerCallAndTouchesNothing)
{
    putSlaves("2d-00000a1b2c3d\n", "1\n");
    for (const char* pszFile : {"/w1_master_search", "/w1_master_remove", "/w1_master_pullup"})
        m_Tree.put(master(pszFile), "");
    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED);
    bus.detach();
    // Construction wrote "1" here; emptying the file lets the check after the loop reveal any
    // write made while detached.
    m_Tree.put(kPowerValue, "");
    zeltest::CLogCapture log;
    // findSlaveDevice() has to clear this even though it refuses the call.
    std::string strText = "stale";

    struct SCase
    {
        const char* pszName;
        std::function<bool()> call;  // true when the failure result came back
    };
    // Each name must equal the text that the method passes to refuseWhileDetached(), as the
    // expected log line is built from it.
    const SCase aCases[] = {
        {"initiate_search", [&] { return !bus.initiate_search(); }},
        {"get_search_count", [&] { return bus.get_search_count() == -1; }},
        {"setActive", [&] { return !bus.setActive(true); }},
        {"readSlaveDevicesList", [&] { return bus.readSlaveDevicesList().empty(); }},
        {"removeSlaveDevice", [&] { return !bus.removeSlaveDevice("2d-00000a1b2c3d"); }},
        {"removeAllSlaveDevices", [&] { return !bus.removeAllSlaveDevices(); }},
        {"w1EnableStrongPullup", [&] { return !bus.w1EnableStrongPullup(true); }},
        {"readSlaveDevicesCount", [&] { return bus.readSlaveDevicesCount() == 0; }},
        {"findSlaveDevice", [&] { return bus.findSlaveDevice(0x2D, strText, false) == 0 && strText.empty(); }},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        log.clear();
        EXPECT_TRUE(c.call());
        const std::string strLine = std::string("OneWireCtrl (master1): ") + c.pszName + " called in detached status";
        EXPECT_EQ(log.count(ERROR, strLine), 1u);
        // The total is checked too, so a method that calls another refusing method and logs twice
        // would fail; findSlaveDevice() returns before it asks for the count.
        EXPECT_EQ(log.records().size(), 1u);
    }
    for (const char* pszFile : {"/w1_master_search", "/w1_master_remove", "/w1_master_pullup"})
        EXPECT_EQ(m_Tree.get(master(pszFile)), "") << pszFile;
    EXPECT_EQ(m_Tree.get(kPowerValue), "");

    // Stopping the search is allowed in any state.
    log.clear();
    EXPECT_TRUE(bus.stop_continuous_search());
    EXPECT_EQ(m_Tree.get(master("/w1_master_search")), "0");
    EXPECT_TRUE(log.records().empty());
}

// Follows one search file through start, endless search, a remaining count and removal.
TEST_F(COneWireMaster, SearchFileStartsASearchAndCountsTheRest)
{
    m_Tree.put(master("/w1_master_search"), "");
    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED);
    EXPECT_TRUE(bus.initiate_search());
    EXPECT_EQ(m_Tree.get(master("/w1_master_search")), "1");
    m_Tree.put(master("/w1_master_search"), "-1\n");  // the kernel's "search for ever"
    // Here -1 is the file's own content; after the file is removed below, the same -1 means that
    // it could not be read.
    EXPECT_EQ(bus.get_search_count(), -1);
    m_Tree.put(master("/w1_master_search"), "3\n");
    EXPECT_EQ(bus.get_search_count(), 3);
    m_Tree.remove(master("/w1_master_search"));
    EXPECT_EQ(bus.get_search_count(), -1);
    EXPECT_FALSE(bus.initiate_search());
    EXPECT_FALSE(bus.stop_continuous_search());
}

// Both names have to arrive in list order, the second without a line feed in the list.
TEST_F(COneWireMaster, RemovesEveryListedSlaveIncludingAnUnterminatedLastOne)
{
    putSlaves("2d-00000a1b2c3d\n28-000001234567", "2\n");
    // A FIFO shows the sequence of writes that a plain file would overwrite;
    // holding it open read-write keeps the writers from blocking.
    const std::filesystem::path fifo = m_Tree.real(master("/w1_master_remove"));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // O_NONBLOCK also makes the read below return at once if nothing was written, so a failure
    // does not hang the test.
    const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);

    OneWireCtrl bus(OneWireCtrl::MASTER_1, 48, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED);
    EXPECT_TRUE(bus.removeAllSlaveDevices());
    char sz[128] = {};
    const ssize_t n = ::read(fd, sz, sizeof(sz) - 1);
    ::close(fd);
    // The names run together because each is written without a line feed: 15 + 15 = 30 characters,
    // well within the buffer. A failed read gives an empty text and thus a mismatch.
    EXPECT_EQ(std::string(sz, n > 0 ? static_cast<std::size_t>(n) : 0u), "2d-00000a1b2c3d28-000001234567");
}

// Uses a detached second master with no power line, since the two path helpers have to work
// without attached hardware.
TEST_F(COneWireMaster, SlavePathsBelongToTheirMasterAndAFailedOpenIsLogged)
{
    OneWireCtrl bus(OneWireCtrl::MASTER_2, -1, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_DETACHED);
    EXPECT_EQ(bus.getDeviceFullPathname("2d-00000a1b2c3d"), "/sys/devices/w1_bus_master2/2d-00000a1b2c3d");

    const std::string strEeprom = bus.getDeviceFullPathname("2d-00000a1b2c3d") + "/eeprom";
    zeltest::CLogCapture log;
    EXPECT_FALSE(bus.tryopen(strEeprom));
    // Error 2 is ENOENT. The logged path is the instrument's absolute path, not the resolved one
    // under the test root.
    EXPECT_EQ(log.count(ERROR, "OneWireCtrl (master2): (err 2, No such file or directory) failed to open " +
                                   strEeprom),
              1u);
    // An empty file is enough, as tryopen() only opens and closes it.
    m_Tree.put(strEeprom, "");
    log.clear();
    EXPECT_TRUE(bus.tryopen(strEeprom));
    EXPECT_TRUE(log.records().empty());
}
}  // namespace one_wire_ctrl_test
