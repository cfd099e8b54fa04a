/*
 * Checks GPIO and CGPIO against a fake sysfs tree in which attribute files are plain files. A test
 * puts the files a line should find, constructs the object, calls it and reads back what was
 * written. An "exported" line is one whose files exist beforehand. Writing to the fake export file
 * creates no line folder, so a line that was missing stays missing for the whole test.
 */
#include "onewire/CGPIO.h"
#include "onewire/GPIO.h"
#include "SysfsTree.h"

#include <gtest/gtest.h>

namespace gpio_test
{

using namespace Qor_Engine;

namespace
{
// gtest builds a new fixture for each test, so no files carry over from one test to the next.
class CGpioLine : public ::testing::Test
{
protected:
    zeltest::CSysfsTree m_Tree;
};
}  // namespace

// Any non-zero number counts as HIGH, with or without a line feed. Empty text, text without a
// number and a missing file all give NONE, so a failed read cannot pass for LOW.
TEST_F(CGpioLine, ValueFileReadsAsLevelAndAnUnreadableLineAsUnknown)
{
    struct SCase
    {
        const char* pszContent;  // nullptr: no value file
        GPIO::ELevelValue eExpected;
    };
    const SCase aCases[] = {
        {"1\n", GPIO::HIGH}, {"0\n", GPIO::LOW}, {"7", GPIO::HIGH}, {"", GPIO::NONE},
        {"x\n", GPIO::NONE}, {nullptr, GPIO::NONE},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszContent != nullptr ? c.pszContent : "missing");
        if (c.pszContent != nullptr)
            m_Tree.put("/sys/class/gpio/gpio12/value", c.pszContent);
        else
            m_Tree.remove("/sys/class/gpio/gpio12/value");
        const GPIO observed(12, GPIO::STD_ROOT_PATH);
        EXPECT_EQ(observed.getValue(), c.eExpected);
    }
    // Number -1 stands for "no line" and reads as unknown.
    const GPIO none(-1, GPIO::STD_ROOT_PATH);
    EXPECT_EQ(none.getValue(), GPIO::NONE);
}

// The whole word has to match: "inout" begins with "in" but is refused.
TEST_F(CGpioLine, DirectionFileIsReadAsTheKernelWritesIt)
{
    struct SCase
    {
        const char* pszContent;
        bool bOk;
        GPIO::EDirection eExpected;
    };
    const SCase aCases[] = {
        {"in\n", true, GPIO::INPUT}, {"out\n", true, GPIO::OUTPUT}, {"inout\n", false, GPIO::INPUT},
        {"", false, GPIO::INPUT},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszContent);
        m_Tree.put("/sys/class/gpio/gpio7/direction", c.pszContent);
        GPIO line(7, GPIO::OUTPUT, GPIO::LOW, GPIO::SETUP_DEFERRED);
        // Starts at the opposite of the expected direction, so a call that returns true without
        // storing anything fails the check.
        GPIO::EDirection eDirection = c.eExpected == GPIO::INPUT ? GPIO::OUTPUT : GPIO::INPUT;
        EXPECT_EQ(line.getDirection(eDirection), c.bOk);
        if (c.bOk)
        {
            EXPECT_EQ(eDirection, c.eExpected);
        }
    }
    // An observe-only line never reads its direction: it is an input.
    GPIO::EDirection eDirection = GPIO::OUTPUT;
    const GPIO passive(99, GPIO::STD_ROOT_PATH);
    EXPECT_TRUE(passive.getDirection(eDirection));
    EXPECT_EQ(eDirection, GPIO::INPUT);
}

// Construction alone has to write both files; no further call is made on the line.
TEST_F(CGpioLine, ExportedOutputIsConfiguredAndDrivenAtConstruction)
{
    m_Tree.put("/sys/class/gpio/gpio48/direction", "");
    m_Tree.put("/sys/class/gpio/gpio48/value", "");
    const GPIO line(48, GPIO::OUTPUT, GPIO::HIGH, GPIO::SETUP_AT_CONSTRUCTION);
    EXPECT_TRUE(line.isSetUp());
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio48/direction"), "out");
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio48/value"), "1");
}

// The requested LOW must not reach an input: the value file keeps its "1\n". This line also lives
// under the passthrough root, which getValuePath() has to reflect.
TEST_F(CGpioLine, ExportedInputIsConfiguredWithoutTouchingItsValue)
{
    m_Tree.put("/dev_passthrough/gpio3/direction", "");
    m_Tree.put("/dev_passthrough/gpio3/value", "1\n");
    const GPIO line(3, GPIO::INPUT, GPIO::LOW, GPIO::PASSTHROUGH_REDIR_PATH);
    EXPECT_TRUE(line.isSetUp());
    EXPECT_EQ(m_Tree.get("/dev_passthrough/gpio3/direction"), "in");
    EXPECT_EQ(m_Tree.get("/dev_passthrough/gpio3/value"), "1\n");
    EXPECT_EQ(line.getValuePath(), "/dev_passthrough/gpio3/value");
}

// The export request goes to /sys/class/gpio even though the line itself is looked up under the
// passthrough root. As gpio23 never appears, a later initialSetup() fails too.
TEST_F(CGpioLine, MissingLineIsExportedThroughTheStandardRootAndStaysUnconfigured)
{
    m_Tree.put("/sys/class/gpio/export", "");
    GPIO line(23, GPIO::OUTPUT, GPIO::LOW, GPIO::PASSTHROUGH_REDIR_PATH);
    EXPECT_FALSE(line.isSetUp());
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/export"), "23");
    EXPECT_FALSE(m_Tree.exists("/dev_passthrough/gpio23/value"));
    EXPECT_FALSE(line.initialSetup(GPIO::LOW));
}

// Covers a writable line, an observe-only one, one whose value file is absent and number -1. Setup
// is deferred for the first, which shows that setValue() works without a prior setup.
TEST_F(CGpioLine, SetValueWritesOnlyWhereItMay)
{
    m_Tree.put("/sys/class/gpio/gpio5/value", "");
    GPIO line(5, GPIO::OUTPUT, GPIO::LOW, GPIO::SETUP_DEFERRED);
    EXPECT_TRUE(line.setValue(GPIO::HIGH));
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio5/value"), "1");
    EXPECT_TRUE(line.setValue(GPIO::LOW));
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio5/value"), "0");
    EXPECT_TRUE(line.setValue(GPIO::NONE));  // leaves the line as it is
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio5/value"), "0");

    // Uses the same GPIO 5, so the "0" left above proves that the refused write did not get
    // through.
    GPIO passive(5, GPIO::STD_ROOT_PATH);
    EXPECT_FALSE(passive.setValue(GPIO::HIGH));
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio5/value"), "0");

    // A failed write must not create the value file.
    GPIO absent(6, GPIO::OUTPUT, GPIO::LOW, GPIO::SETUP_DEFERRED);
    EXPECT_FALSE(absent.setValue(GPIO::HIGH));
    EXPECT_FALSE(m_Tree.exists("/sys/class/gpio/gpio6/value"));

    // Without a line, setup at construction is harmless and each later operation reports failure.
    GPIO none(-1, GPIO::OUTPUT, GPIO::LOW, GPIO::SETUP_AT_CONSTRUCTION);
    EXPECT_FALSE(none.setValue(GPIO::HIGH));
    EXPECT_FALSE(none.create_pin());
    EXPECT_FALSE(none.configure_direction());
}

// DBG_FLAG_3 is expected on GPIO 37. Set() takes 1 or 0 and writes it as text, and 255 is what
// Read() returns when it has no level to give.
TEST_F(CGpioLine, DebugTestPointDrivesItsOpenOutput)
{
    m_Tree.put("/sys/class/gpio/gpio37/direction", "");
    m_Tree.put("/sys/class/gpio/gpio37/value", "");
    CGPIO point(CGPIO::DBG_FLAG_3, CGPIO::OUTPUT);
    ASSERT_TRUE(point.isOpen());
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio37/direction"), "out");
    EXPECT_TRUE(point.Set(1));
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio37/value"), "1");
    EXPECT_TRUE(point.Set(0));
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio37/value"), "0");
    EXPECT_EQ(point.Read(), 255);  // an output is not read
}

// DBG_FLAG_2 is expected on GPIO 0, so zero has to be accepted as a real line number. The value
// changes between two reads of one object, so a level remembered from the first read would fail.
TEST_F(CGpioLine, DebugTestPointReadsItsInputAfreshEachTime)
{
    m_Tree.put("/sys/class/gpio/gpio0/direction", "");
    m_Tree.put("/sys/class/gpio/gpio0/value", "1\n");
    CGPIO point(CGPIO::DBG_FLAG_2, CGPIO::INPUT);
    ASSERT_TRUE(point.isOpen());
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/gpio0/direction"), "in");
    EXPECT_EQ(point.Read(), 1);
    m_Tree.put("/sys/class/gpio/gpio0/value", "0\n");  // same inode: truncated in place
    EXPECT_EQ(point.Read(), 0);
}

// The number of DBG_FLAG_0, 41, is requested for export, but the point stays closed and both
// operations give their failure result.
TEST_F(CGpioLine, MissingDebugTestPointIsExportedAndStaysClosed)
{
    m_Tree.put("/sys/class/gpio/export", "");
    CGPIO point(CGPIO::DBG_FLAG_0, CGPIO::OUTPUT);
    EXPECT_FALSE(point.isOpen());
    EXPECT_EQ(m_Tree.get("/sys/class/gpio/export"), "41");
    EXPECT_FALSE(point.Set(1));
    EXPECT_EQ(point.Read(), 255);
}
}  // namespace gpio_test
