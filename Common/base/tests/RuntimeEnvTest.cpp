/*
 * Checks how RuntimeEnv turns the names the program uses (paths, IPC names, ports, sound devices,
 * commands, folders) into what the environment asks for. A test sets or clears ZEL_ variables,
 * calls RuntimeEnv::reload() so that they are read again, and compares the answers. The
 * environment and the command runner belong to the whole process, so the tests that set a ZEL_
 * setting clear it and reload once more at their end. Where files are needed, a CTempRoot supplies
 * the folder that stands in for the root.
 */
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace runtime_env_test
{

using namespace Qor_Engine;

// The shell that starts the tests may already hold these variables, so they are cleared before the
// defaults are read.
TEST(RuntimeEnv, DefaultsAreTheInstrumentsOwnValues)
{
    ::unsetenv("ZEL_ROOT");
    ::unsetenv("ZEL_IPC_PREFIX");
    ::unsetenv("ZEL_PORT_OFFSET");
    ::unsetenv("ZEL_ALSA_CAPTURE");
    RuntimeEnv::reload();
    EXPECT_EQ(RuntimeEnv::path("/root/ZelCore.sqlite3"), "/root/ZelCore.sqlite3");
    EXPECT_EQ(RuntimeEnv::ipcName("/zelTestQueue"), "/zelTestQueue");
    EXPECT_EQ(RuntimeEnv::port(51300), 51300);
    EXPECT_EQ(RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Capture), "hw:qoraudioasoccar,0");
    EXPECT_EQ(RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Voice), "hw:qoraudioasoccar,3");
}

// The root and the IPC prefix come from the CTempRoot; the port offset is set here. All three are
// in force together, so one answer cannot be right merely because another setting is missing.
TEST(RuntimeEnv, EverythingMovesUnderTheRootPrefixAndOffset)
{
    zeltest::CTempRoot root;
    ::setenv("ZEL_PORT_OFFSET", "1000", 1);
    RuntimeEnv::reload();
    EXPECT_EQ(RuntimeEnv::path("/sockets_priv/FromDisplayToCore"),
              root.path().string() + "/sockets_priv/FromDisplayToCore");
    // Only absolute paths move under the root; a relative one still depends on the working
    // directory.
    EXPECT_EQ(RuntimeEnv::path("relative/file"), "relative/file");
    // The prefix goes behind the leading slash, not in front of it, and a name without a slash,
    // such as "SEM" below, is given one.
    EXPECT_EQ(RuntimeEnv::ipcName("/zelTestQueue"), "/" + root.ipcPrefix() + "zelTestQueue");
    EXPECT_EQ(RuntimeEnv::ipcName("SEM"), "/" + root.ipcPrefix() + "SEM");
    EXPECT_EQ(RuntimeEnv::port(50400), 51400);

    // Unlike path(), pathForCreate() also makes the missing parent folders, so that the caller can
    // open the file for writing at once.
    const std::string strFile = RuntimeEnv::pathForCreate("/var/log/zel/msgtrace.log");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "var/log/zel"));
    EXPECT_EQ(strFile, (root.path() / "var/log/zel/msgtrace.log").string());

    ::unsetenv("ZEL_PORT_OFFSET");
    RuntimeEnv::reload();
}

// A bad offset is told, never read as 0 (which would be the instrument's
// real ports) nor wrapped into another port.
TEST(RuntimeEnv, APortOffsetThatIsNoNumberOrMovesAPortOffTheRangeIsRefused)
{
    struct SCase
    {
        const char* pszValue;
        bool bAccepted;
        uint16_t u16Control;  // the control API's port, when accepted
    };
    // The limits come in pairs. 50400 - 50399 is 1, the lowest usable port, while -50400 would
    // give port 0. At the upper end 14222 passes and 14223 does not, which fits a highest port of
    // 51313, as 51313 + 14222 = 65535. An offset of 20000 would take 51300 to 71300, which 16 bits
    // would wrap to 5764. "12abc" and " 5" show that the whole text must be a number.
    const SCase aCases[] = {
        {"0", true, 51300},     {"1000", true, 52300},   {"-50399", true, 901},  {"14222", true, 65522},
        {"14223", false, 0},    {"20000", false, 0},     {"-50400", false, 0},   {"abc", false, 0},
        {"12abc", false, 0},    {" 5", false, 0},        {"99999999999", false, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszValue);
        ::setenv("ZEL_PORT_OFFSET", c.pszValue, 1);
        RuntimeEnv::reload();
        const std::string strError = RuntimeEnv::settingsError();
        if (c.bAccepted)
        {
            EXPECT_EQ(strError, "");
            EXPECT_EQ(RuntimeEnv::port(51300), c.u16Control);
        }
        else
        {
            // The message has to name the variable together with the refused text, so that the
            // user can find the wrong setting.
            EXPECT_NE(strError.find(std::string("ZEL_PORT_OFFSET=") + c.pszValue), std::string::npos) << strError;
        }
    }
    ::unsetenv("ZEL_PORT_OFFSET");
    // An error must not outlive its cause: once the variable is gone, a reload has to empty
    // settingsError() again.
    RuntimeEnv::reload();
    EXPECT_EQ(RuntimeEnv::settingsError(), "");
}

TEST(RuntimeEnv, FrameBufferGeometryOfAFileStandIn)
{
    struct SCase
    {
        const char* pszValue;  // null: not set
        uint32_t uWidth, uHeight, uBits;
    };
    // The text is width x height x bits, with exactly three positive numbers. Anything else yields
    // the complete default of 480x800x32, never a mixture: "640x480" does not even keep its width
    // of 640.
    const SCase aCases[] = {
        {nullptr, 480, 800, 32},     {"640x480x16", 640, 480, 16}, {"640x480", 480, 800, 32},
        {"640x480x32x1", 480, 800, 32}, {"0x480x32", 480, 800, 32},  {"640x-480x32", 480, 800, 32},
        {"wide", 480, 800, 32},
    };
    for (const SCase& c : aCases)
    {
        // A null value cannot be handed to setenv(), so it stands for the variable being absent
        // and gets a label of its own in the trace.
        SCOPED_TRACE(c.pszValue != nullptr ? c.pszValue : "(unset)");
        if (c.pszValue != nullptr)
            ::setenv("ZEL_FB_GEOMETRY", c.pszValue, 1);
        else
            ::unsetenv("ZEL_FB_GEOMETRY");
        RuntimeEnv::reload();
        const auto geometry = RuntimeEnv::frameBufferGeometry();
        EXPECT_EQ(geometry.uWidth, c.uWidth);
        EXPECT_EQ(geometry.uHeight, c.uHeight);
        EXPECT_EQ(geometry.uBitsPerPixel, c.uBits);
    }
    ::unsetenv("ZEL_FB_GEOMETRY");
    RuntimeEnv::reload();
}

TEST(RuntimeEnv, TheProvisionalResultPeriodIsAWholeNumberOfSecondsUpToAnHour)
{
    struct SCase
    {
        const char* pszValue;  // null: not set
        unsigned uSeconds;
    };
    // Accepted are 1 to 3600, both included; everything else falls back to 30 rather than to the
    // nearest limit, so "3601" gives 30 and not 3600. "10s" must not be read as 10, nor "2.5" as
    // 2.
    const SCase aCases[] = {
        {nullptr, 30}, {"3", 3}, {"1", 1}, {"3600", 3600}, {"0", 30},
        {"3601", 30},  {"-5", 30}, {"2.5", 30}, {"10s", 30}, {"", 30},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszValue != nullptr ? c.pszValue : "(unset)");
        if (c.pszValue != nullptr)
            ::setenv("ZEL_PROVISIONAL_RESULT_SECONDS", c.pszValue, 1);
        else
            ::unsetenv("ZEL_PROVISIONAL_RESULT_SECONDS");
        RuntimeEnv::reload();
        EXPECT_EQ(RuntimeEnv::provisionalResultSeconds(), c.uSeconds);
    }
    ::unsetenv("ZEL_PROVISIONAL_RESULT_SECONDS");
    RuntimeEnv::reload();
}

TEST(RuntimeEnv, CommandsRunWithoutAShellFromUnderTheRoot)
{
    zeltest::CTempRoot root;
    const std::filesystem::path script = root / "/sbin/modprobe";
    std::filesystem::create_directories(script.parent_path());
    {
        // The inner block closes the stream before the script is run. Otherwise its text could
        // still sit in the buffer, and Linux may refuse to execute a file that is open for
        // writing.
        std::ofstream out(script);
        // The script writes one line per argument into a file beside itself and takes its exit
        // code from ZEL_TEST_EXIT, or 0 without it.
        out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\nexit ${ZEL_TEST_EXIT:-0}\n";
    }
    // A newly written file has no execute permission, so it is granted here.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // An argument that a shell would split or run stays one argument.
    const RuntimeEnv::SCommandResult ok =
        RuntimeEnv::runCommand({"/sbin/modprobe", "w1_ds2431", "a; touch x"}, RuntimeEnv::ECommandPrivilege::User);
    EXPECT_TRUE(ok.bStarted);
    EXPECT_EQ(ok.iExitCode, 0);
    std::ifstream in(script.string() + ".args");
    std::stringstream args;
    args << in.rdbuf();
    EXPECT_EQ(args.str(), "w1_ds2431\na; touch x\n");
    EXPECT_FALSE(std::filesystem::exists(root / "/x"));

    // No reload() is needed: the script reads this variable itself, from the environment it
    // inherits.
    setenv("ZEL_TEST_EXIT", "3", 1);
    EXPECT_EQ(RuntimeEnv::runCommand({"/sbin/modprobe"}, RuntimeEnv::ECommandPrivilege::User).iExitCode, 3);
    unsetenv("ZEL_TEST_EXIT");

    // A program the root does not hold is not started, and the machine's own
    // is not run in its place.
    const RuntimeEnv::SCommandResult missing =
        RuntimeEnv::runCommand({"/sbin/no-such-tool"}, RuntimeEnv::ECommandPrivilege::User);
    EXPECT_FALSE(missing.bStarted);
    EXPECT_EQ(missing.iErrno, ENOENT);
    // An empty command names no program, so nothing may be started.
    EXPECT_FALSE(RuntimeEnv::runCommand({}, RuntimeEnv::ECommandPrivilege::User).bStarted);

    // Root privilege is refused with EPERM before anything starts, but this shows only when the
    // tests run as an ordinary user.
    if (::geteuid() != 0)
    {
        const RuntimeEnv::SCommandResult refused =
            RuntimeEnv::runCommand({"/sbin/modprobe"}, RuntimeEnv::ECommandPrivilege::Root);
        EXPECT_FALSE(refused.bStarted);
        EXPECT_EQ(refused.iErrno, EPERM);
    }

    // A test's runner takes every command until it is removed.
    std::vector<std::string> seen;
    // The runner holds a reference to the local vector, so it must be removed again before this
    // test ends.
    RuntimeEnv::setCommandRunner([&](const std::vector<std::string>& a, RuntimeEnv::ECommandPrivilege) {
        seen = a;
        return RuntimeEnv::SCommandResult{true, 7, 0};
    });
    // The runner is asked even for a command that needs root, so 7 comes back here for an ordinary
    // user too, not EPERM.
    EXPECT_EQ(RuntimeEnv::runCommand({"/sbin/modprobe", "x"}, RuntimeEnv::ECommandPrivilege::Root).iExitCode, 7);
    RuntimeEnv::setCommandRunner(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"/sbin/modprobe", "x"}));
    // With the runner gone the script runs again, and it ends with 0 because ZEL_TEST_EXIT was
    // unset above.
    EXPECT_EQ(RuntimeEnv::runCommand({"/sbin/modprobe"}, RuntimeEnv::ECommandPrivilege::User).iExitCode, 0);
}

TEST(RuntimeEnv, SpaceOfAFolderFromTheFileSystemOrItsDescription)
{
    zeltest::CTempRoot root;
    const std::filesystem::path card = root.path() / "media/SdCard1";
    std::filesystem::create_directories(card / "Projects/P");

    // Without a description: the file system's own figures. Other tests
    // write and remove files beside this one, so the space available may
    // rise and fall between two readings, even back to where it was: the
    // three readings are taken again until they agree, which a wrong figure
    // never does.
    RuntimeEnv::SSpaceInfo info;
    std::filesystem::space_info before{};
    std::filesystem::space_info after{};
    // The loop is bounded, so a file system that never settles fails the checks below instead of
    // hanging the test.
    for (int iTry = 0; iTry < 1000; ++iTry)
    {
        before = std::filesystem::space(card);
        info = RuntimeEnv::space("/media/SdCard1");
        after = std::filesystem::space(card);
        if (before.available == after.available && info.u64Available == before.available)
            break;
    }
    EXPECT_EQ(before.available, after.available) << "the file system never kept still";
    EXPECT_TRUE(info.bOk);
    EXPECT_EQ(info.u64Total, before.capacity);
    EXPECT_EQ(info.u64Available, before.available);
    // The free figure may include blocks reserved for root, which the available one leaves out.
    EXPECT_GE(info.u64Free, info.u64Available);
    EXPECT_FALSE(RuntimeEnv::space("/media/NoSuchCard").bOk);

    struct SCase
    {
        const char* pszName;
        const char* pszDescription;  // of "/media/SdCard1"
        bool bOk;
        uint64_t u64Total, u64Free;
    };
    // A description is a file named like the folder with ".space" added. It needs both figures, in
    // either order; one that is incomplete or unreadable makes the query fail and does not fall
    // back to the file system.
    const SCase aCases[] = {
        {"described", "total 1073741824\nfree 41943040\n", true, 1073741824u, 41943040u},
        {"either order", "free 5\ntotal 7", true, 7, 5},
        {"a failing query", "fail\n", false, 0, 0},
        {"free missing", "total 7\n", false, 0, 0},
        {"not a number", "total seven\nfree 5\n", false, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The temporary stream truncates the previous case's text and closes at the end of this
        // statement, so the queries below see the complete new description.
        std::ofstream(root.path() / "media/SdCard1.space") << c.pszDescription;
        // The folder and every folder below it.
        for (const char* pszPath : {"/media/SdCard1", "/media/SdCard1/", "/media/SdCard1/Projects/P"})
        {
            info = RuntimeEnv::space(pszPath);
            EXPECT_EQ(info.bOk, c.bOk) << pszPath;
            EXPECT_EQ(info.u64Total, c.u64Total) << pszPath;
            EXPECT_EQ(info.u64Free, c.u64Free) << pszPath;
            // A description has no separate figure for available space; the free one serves for
            // both.
            EXPECT_EQ(info.u64Available, c.u64Free) << pszPath;
        }
    }
    // The nearest description wins; a sibling's is not read.
    std::ofstream(root.path() / "media/SdCard1/Projects.space") << "total 100\nfree 10\n";
    EXPECT_EQ(RuntimeEnv::space("/media/SdCard1/Projects/P").u64Free, 10u);
    // The card's own description still holds the last case, "total seven", so the card fails while
    // the folder below it finds Projects.space first.
    EXPECT_FALSE(RuntimeEnv::space("/media/SdCard1").bOk);
    std::ofstream(root.path() / "media/SdCard2.space") << "total 100\nfree 99\n";
    std::filesystem::remove(root.path() / "media/SdCard1.space");
    info = RuntimeEnv::space("/media/SdCard1");
    // Neither the sibling's total of 100 nor the one in Projects.space further down may appear.
    // The capacity is compared because, unlike the available space, other tests do not change it.
    EXPECT_EQ(info.u64Total, before.capacity);
}
}  // namespace runtime_env_test
