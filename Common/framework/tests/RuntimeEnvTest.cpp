/*
 * Checks how RuntimeEnv turns the ZEL_ variables into paths, IPC names, ports and audio device
 * names. The environment belongs to the whole process, and the tests call reload() after changing
 * it, before they look at a value.
 */
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Qor_Engine;

TEST(RuntimeEnv, DefaultsAreTheInstrumentsOwnValues)
{
    ::unsetenv("ZEL_ROOT");
    ::unsetenv("ZEL_IPC_PREFIX");
    ::unsetenv("ZEL_PORT_OFFSET");
    ::unsetenv("ZEL_ALSA_CAPTURE");
    RuntimeEnv::reload();
    EXPECT_EQ(RuntimeEnv::path("/root/ZelCore.sqlite3"), "/root/ZelCore.sqlite3");
    EXPECT_EQ(RuntimeEnv::ipcName("/qorQueueMfCore"), "/qorQueueMfCore");
    EXPECT_EQ(RuntimeEnv::port(51300), 51300);
    EXPECT_EQ(RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Capture), "hw:qoraudioasoccar,0");
    EXPECT_EQ(RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Voice), "hw:qoraudioasoccar,3");
}

TEST(RuntimeEnv, EverythingMovesUnderTheRootPrefixAndOffset)
{
    // Must come before the setenv: a root sets ZEL_PORT_OFFSET itself, and 1000 has to replace
    // that value for 50400 to become 51400.
    zeltest::CTempRoot root;
    ::setenv("ZEL_PORT_OFFSET", "1000", 1);
    RuntimeEnv::reload();
    EXPECT_EQ(RuntimeEnv::path("/sockets_priv/FromLocalUiToMFCore"),
              root.path().string() + "/sockets_priv/FromLocalUiToMFCore");
    EXPECT_EQ(RuntimeEnv::path("relative/file"), "relative/file");
    // The prefix goes in behind the leading slash; a name without one, like SEM below, gains it.
    EXPECT_EQ(RuntimeEnv::ipcName("/qorQueueMfCore"), "/" + root.ipcPrefix() + "qorQueueMfCore");
    EXPECT_EQ(RuntimeEnv::ipcName("SEM"), "/" + root.ipcPrefix() + "SEM");
    EXPECT_EQ(RuntimeEnv::port(50400), 51400);

    // Creates the missing parent folders under the root and returns the moved path.
    const std::string strFile = RuntimeEnv::pathForCreate("/var/log/zel/msgtrace.log");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "var/log/zel"));
    EXPECT_EQ(strFile, (root.path() / "var/log/zel/msgtrace.log").string());

    ::setenv("ZEL_PORT_OFFSET", "nonsense", 1);
    // An offset that is no number counts as 0.
    RuntimeEnv::reload();
    EXPECT_EQ(RuntimeEnv::port(50400), 50400);
    ::unsetenv("ZEL_PORT_OFFSET");
    RuntimeEnv::reload();
}
