// The display client beside another local display: the measurement program
// sends to whoever holds the local display's socket, so binding over a live
// holder would cut it off without a word.

#include "PythonOracle.h"
#include "RawPeer.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
std::string runDisplay(const zeltest::CTempRoot& root, zeltest::SCommandResult& result)
{
    // A client that does not refuse waits for the program: the time-out ends it.
    result = zeltest::runShell("ZEL_ROOT=" + zeltest::shellQuoted(root.path().string()) +
                               " ZEL_IPC_PREFIX=zsdtest_ timeout 1 " + ZEL_SIM_DISPLAY_PATH + " --no-start 2>&1");
    return result.strOutput;
}
}  // namespace

TEST(ZelSimDisplayTest, RefusesASocketThatALiveProcessHoldsAndNamesIt)
{
    zeltest::CTempRoot root;
    const std::string strSocket = (root.path() / "sockets_priv/FromMFCoreToLocalUi").string();
    zeltest::SCommandResult result;
    {
        const zeltest::CRawPeer holder(strSocket);
        ASSERT_TRUE(holder.isBound());
        const std::string strOut = runDisplay(root, result);
        EXPECT_EQ(result.iExitCode, 1) << strOut;
        EXPECT_NE(strOut.find("socket " + strSocket + " is held by "), std::string::npos) << strOut;
        EXPECT_NE(strOut.find("(pid " + std::to_string(::getpid()) + ")"), std::string::npos) << strOut;
        EXPECT_TRUE(std::filesystem::exists(strSocket)) << "the holder's socket file stays";
    }

    // A file that an ended holder left behind is no holder: the client binds
    // and waits for the program.
    const int iSocket = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", strSocket.c_str());
    ASSERT_EQ(::bind(iSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(iSocket);
    const std::string strOut = runDisplay(root, result);
    EXPECT_EQ(result.iExitCode, 124) << strOut;
    EXPECT_NE(strOut.find("waiting for ZelNonTA"), std::string::npos) << strOut;
}
