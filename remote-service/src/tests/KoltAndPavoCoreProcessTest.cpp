// Kolt and the system service PavoCore as real processes under one root:
// configuration loads that cross both, from a TCP client of the control API
// and from the system display. The measurement program is faked on Kolt's
// data, control and configuration pairs; PavoCore's other peers (the
// measurement program's core pair, the root service, the network manager,
// the displays) are raw datagram peers on their real paths.

#include "BuildPaths.h"
#include "ConfigTree/ConfigTree.h"
#include "DatagramPeer.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "TcpClient.h"
#include "TempRoot.h"
#include "configfile/ConfigFileHeader.h"
#include "testing/PollUntil.h"
#include "tests/FakePeers.h"
#include "tests/KoltRun.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <mqueue.h>
#include <sys/wait.h>
#include <thread>

namespace kolt_and_pavo_core_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace zeltest;
using Qor_Engine::CParams;
namespace fs = std::filesystem;
namespace SP = Qor_Engine::SocketPath;
using Clock = std::chrono::steady_clock;

constexpr uint32_t CLIENT_LOCAL = 0x10000;
// The four virtual configurations come first in the explorer's list.
constexpr uint32_t FIRST_FILE_INDEX = 4;

uint32_t wire(CParams::Enum eParam)
{
    return wireIdOf(eParam);
}

std::optional<SDatagram> awaitWire(CPairEnd& peer, uint32_t u32Wire, Clock::duration timeout = 10s)
{
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        std::optional<SDatagram> d = peer.receive(std::max(left, 1ms));
        if (d && d->u32Wire == u32Wire)
            return d;
    }
    return std::nullopt;
}

// The first unsigned leaf that travels on the configuration pair.
const Qor_Engine::CConfigTreeLeaf* firstUnsignedLeaf(const Qor_Engine::CConfigTreeBranch& b,
                                                    std::vector<std::string>& path)
{
    using namespace Qor_Engine;
    for (unsigned i = 0; i < b.getNumOfElements(); ++i)
    {
        const CConfigTreeElementBase* p = b.getpElement(i);
        if (p->isLegacy())
            continue;
        if (p->getElementType() == CConfigTreeElementBase::BRANCH)
        {
            path.push_back(p->getName());
            if (const CConfigTreeLeaf* l = firstUnsignedLeaf(*dynamic_cast<const CConfigTreeBranch*>(p), path))
                return l;
            path.pop_back();
            continue;
        }
        const auto* l = dynamic_cast<const CConfigTreeLeaf*>(p);
        if (l->getDataType() == CConfigTreeLeaf::DT_UINT32 && CParams::m_u32IdTable[l->getParam()] != CParams::NO_ID)
            return l;
    }
    return nullptr;
}

class CKoltAndPavoCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(configFolder());
        fs::create_directories(m_Root / "/sim/storage");
        std::ofstream(m_Root / "/sim/storage/devices") << "/dev/mmcblk0p1 vfat\n";
        std::vector<std::string> path;
        m_pLeaf = firstUnsignedLeaf(Qor_Engine::ConfigTreeRoot, path);
        ASSERT_NE(m_pLeaf, nullptr);
        // cfg1 sets the leaf to 11: {"a":{"b":{"leaf":11}}}.
        std::string strDoc = "{";
        for (const std::string& p : path)
            strDoc += "\"" + p + "\":{";
        strDoc += "\"" + std::string(m_pLeaf->getName()) + "\":11";
        strDoc += std::string(path.size() + 1, '}');
        std::ofstream(configFolder() / "cfg1.zelcfg")
            << Qor_Engine::ConfigFileHeader().serializeHeader() << "\n##CONFIG:\n" << strDoc << "\n";

        ASSERT_TRUE(m_Mf.isBound() && m_MfCore.isBound() && m_RootSvc.isBound() && m_Nwm.isBound() &&
                    m_LocalUi.isBound() && m_RemoteUi.isBound());
        m_pKolt = std::make_unique<CKoltRun>();
        ASSERT_TRUE(m_pKolt->started());
        ASSERT_TRUE(m_Client.connect(m_pKolt->controlPort())) << m_pKolt->log();
        ASSERT_TRUE(m_Client.readLine().has_value());
        ASSERT_TRUE(pollUntil([&] { return m_Mf.mirrorQueries() >= 16; })) << m_pKolt->log();

        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        m_pPavo = std::make_unique<CProgramProcess>(
            ZEL_PAVOCORE_PATH, std::vector<std::string>{
                                   "ZEL_ROOT=" + m_Root.path().string(),
                                   "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                                   std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
                                   "ZEL_LOG_STDERR=1",
                               });
        ASSERT_TRUE(m_pPavo->isSpawned());
        // The measurement program's side of PavoCore's start-up.
        const std::optional<SDatagram> started = awaitWire(m_MfCore, wire(CParams::CORE_IS_STARTED), 20s);
        ASSERT_TRUE(started) << logs();
        ASSERT_TRUE(m_MfCore.sendU32(wire(CParams::CORE_IS_STARTED), 0));
        ASSERT_TRUE(awaitWire(m_MfCore, wire(CParams::OS_CORE_IS_SYNCED))) << logs();
        ASSERT_TRUE(m_MfCore.sendU32(wire(CParams::OS_CORE_IS_SYNCED), 0));
        ASSERT_TRUE(awaitWire(m_LocalUi, wire(CParams::CORE_IS_STARTED))) << logs();
        // From here on the measurement program's core and the remote display
        // read what they are sent, as the real ones do: PavoCore's sends to
        // the measurement program block on a full socket.
        m_Drain = std::thread([this] {
            while (!m_bStopDrain)
            {
                m_MfCore.receive(10ms);
                m_RemoteUi.receive(1ms);
            }
        });
    }
    void TearDown() override
    {
        m_Client.close();
        if (m_pPavo)
        {
            m_pPavo->signal(SIGTERM);
            EXPECT_TRUE(m_pPavo->waitForExit(20s) && WIFEXITED(m_pPavo->status()) &&
                        WEXITSTATUS(m_pPavo->status()) == 0)
                << logs();
            m_pPavo.reset();
        }
        m_bStopDrain = true;
        if (m_Drain.joinable())
            m_Drain.join();
        if (m_pKolt)
        {
            EXPECT_TRUE(m_pKolt->end()) << logs();
            m_pKolt.reset();
        }
        // What PavoCore leaves when it had to be killed (Kolt's run removes
        // its own): the queues of its program profile.
        for (const char* pszQueue :
             {"qorQueuePavoCore", "qorQueuePavoPeriodicEvent", "qorZelQMsgTraceOsCore", "qorQueueFileExpl"})
            ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName(pszQueue).c_str());
    }

    fs::path configFolder() const { return m_Root / "/media/Configurations"; }
    std::string logs() const
    {
        return "PavoCore:\n" + (m_pPavo ? m_pPavo->err() : std::string()) + "\nKolt:\n" +
               (m_pKolt ? m_pKolt->log() : std::string());
    }
    std::size_t loadFinishes() const
    {
        const std::vector<CParams::Enum> data = m_Mf.dataMessages();
        return static_cast<std::size_t>(std::count(data.begin(), data.end(), CParams::CONFIG_LOAD_FINISH));
    }
    // A load by name through both programs; the measurement program's
    // function update follows its load's finish, as the real one's does.
    std::string loadByName(const std::string& strName, bool bLoads = true)
    {
        const std::size_t nFinishes = loadFinishes();
        EXPECT_TRUE(m_Client.send("SYST:CONF:FILE:LOAD \"" + strName + "\"\n"));
        if (bLoads && pollUntil([&] { return loadFinishes() > nFinishes; }, 30s))
        {
            EXPECT_TRUE(m_Mf.tell(CParams::MEAS_FUNCTION, le32(0)));
        }
        EXPECT_EQ(m_Client.readLine(60s), "") << logs();
        return m_Client.query("SYST:ERR?").value_or("<none>");
    }

    CTempRoot m_Root;
    const Qor_Engine::CConfigTreeLeaf* m_pLeaf = nullptr;
    CFakeZelNonTA m_Mf;
    CPairEnd m_MfCore{SP::FromPavoCoreToMFCore, SP::FromMFCoreToPavoCore};
    CPairEnd m_RootSvc{SP::FromMFCoreToRootSvc, SP::FromRootSvcToMFCore};
    CPairEnd m_Nwm{SP::FromMFCoreToNWMgr, SP::FromNWMgrToMFCore};
    CPairEnd m_LocalUi{SP::FromPavoCoreToOSLocalUI, SP::FromOSLocalUIToPavoCore};
    CPairEnd m_RemoteUi{SP::FromPavoCoreToOSRemoteUI, SP::FromOSRemoteUIToPavoCore};
    std::unique_ptr<CKoltRun> m_pKolt;
    std::unique_ptr<CProgramProcess> m_pPavo;
    CTcpClient m_Client;
    std::atomic<bool> m_bStopDrain{false};
    std::thread m_Drain;
};

// The control API's load by name goes through PavoCore's explorer and back
// to Kolt's own load of the file.
TEST_F(CKoltAndPavoCoreTest, AControlApiLoadByNameGoesThroughTheSystemService)
{
    m_Mf.setSetting(m_pLeaf->getParam(), le32(3));
    EXPECT_EQ(loadByName("cfg1"), "0");
    EXPECT_EQ(m_Mf.settings()[m_pLeaf->getParam()], le32(11));
    // A missing file is Kolt's own file error; PavoCore is not asked.
    const std::size_t nLoads = m_Mf.dataMessages().size();
    EXPECT_EQ(loadByName("nowhere", false), "550");
    EXPECT_EQ(m_Mf.dataMessages().size(), nLoads);
}

// Chosen on the system display while the virtual configuration is active:
// Kolt writes the generated backup, then loads the file.
TEST_F(CKoltAndPavoCoreTest, AFileChosenOnTheSystemDisplayOverAVirtualConfigurationIsBackedUpFirst)
{
    ASSERT_TRUE(m_LocalUi.sendU32(wire(CParams::PARAM_REQUEST), wire(CParams::CONFIG_CONTENT), CLIENT_LOCAL));
    const std::optional<SDatagram> content = awaitWire(m_LocalUi, wire(CParams::CONFIG_CONTENT));
    ASSERT_TRUE(content) << logs();
    ASSERT_EQ(content->text(FIRST_FILE_INDEX * 120), "cfg1");
    ASSERT_TRUE(m_LocalUi.sendU32(wire(CParams::CONFIG_SELECT_IDX), FIRST_FILE_INDEX, CLIENT_LOCAL));
    ASSERT_TRUE(awaitWire(m_LocalUi, wire(CParams::CONFIG_LOAD_FINISHED), 60s)) << logs();
    EXPECT_EQ(m_Mf.settings()[m_pLeaf->getParam()], le32(11));
    const fs::path backup = configFolder() / ".gen_backup.zelcfg";
    ASSERT_TRUE(fs::exists(backup)) << logs();
    const SPythonResult r = runPythonScript(R"(
import subprocess, sys
text = open(sys.argv[1]).read()
header, sep, config = text.partition('\n##CONFIG:\n')
assert sep, 'no separator'
for half in (header, config):
    subprocess.run(['jq', '-e', 'type == "object"'], input=half.encode(), check=True, capture_output=True)
print('ok')
)",
                                            {backup.string()});
    EXPECT_EQ(r.strOutput, "ok\n");

    // A later load by name is served as well.
    EXPECT_EQ(loadByName("cfg1"), "0");
}
}  // namespace
}  // namespace kolt_and_pavo_core_process_test
