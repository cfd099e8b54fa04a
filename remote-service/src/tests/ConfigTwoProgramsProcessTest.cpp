// A whole configuration carried from one instrument to another, both as real
// programs: ZelNonTA and Kolt under root A answer SYST:CONF:JSTREAM? with a
// document that holds the one setting changed there and none at its
// default; ZelNonTA and Kolt under root B, that setting changed otherwise,
// refuse it while B measures (the measurement program's "measurement is
// running", nothing applied, the measurement runs on) and take it once the
// measurement is stopped, after which B answers the same document. The
// system service (which echoes the autorun setting that completes a load)
// and the local display are played on their pairs.

#include "BuildPaths.h"
#include "CParams.h"
#include "ConfigTree/ConfigTree.h"
#include "DefaultValue.h"
#include "ParamDataTypes.h"
#include "ProgramProcess.h"
#include "SimPeers.h"
#include "TcpClient.h"
#include "TempRoot.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "tests/ConfigDocReader.h"
#include "tests/KoltRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace config_two_programs_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CParams;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kHandshakeDeadline = 30s;
constexpr auto kReplyDeadline = 60s;
constexpr auto kRunningDeadline = 40s;
constexpr auto kStopDeadline = 20s;
// The core's answer to Kolt's start, which ends the handshake: logged
// whether it came within the start-up's wait or, on a busy machine, after it.
constexpr const char* kHandshakeDone = "Response from MF core: KOLT has started notification acknowledged";

// The first enumerated leaf of the configuration tree whose parameter
// travels by wire id, with the branches above it, and the keywords of two
// members that are not its default (a document holds changed settings only)
// and name no other member before them.
struct SLeaf
{
    std::vector<std::string> path;
    std::string strName;
    CParams::Enum eParam = CParams::ENUM_N;
    std::string strKeywordA;
    std::string strKeywordB;
};

bool findEnumLeaf(const Qor_Engine::CConfigTreeBranch& branch, std::vector<std::string>& path, SLeaf& out)
{
    using Qor_Engine::CConfigTreeElementBase;
    using Qor_Engine::CConfigTreeLeaf;
    for (unsigned i = 0; i < branch.getNumOfElements(); ++i)
    {
        const CConfigTreeElementBase* p = branch.getpElement(i);
        if (p->isLegacy())
            continue;
        if (p->getElementType() == CConfigTreeElementBase::BRANCH)
        {
            path.push_back(p->getName());
            if (findEnumLeaf(*dynamic_cast<const Qor_Engine::CConfigTreeBranch*>(p), path, out))
                return true;
            path.pop_back();
            continue;
        }
        const auto* l = dynamic_cast<const CConfigTreeLeaf*>(p);
        const Qor_Engine::CDataTypeBase* pType =
            Qor_Engine::CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[l->getParam()]);
        if (l->getDataType() != CConfigTreeLeaf::DT_ENUM || CParams::m_u32IdTable[l->getParam()] == CParams::NO_ID)
            continue;
        const unsigned uDefault = Qor_Engine::CDefaultValue::get(l->getParam());
        const auto firstWith = [pType](const char* pszKeyword) {
            unsigned m = 0;
            while (std::string(pType->getConfigText(m)) != pszKeyword)
                ++m;
            return m;
        };
        std::vector<std::string> keywords;
        for (unsigned m = 0; m < pType->getNumOfMembers() && keywords.size() < 2; ++m)
            if (m != uDefault && *pType->getConfigText(m) != '\0' && firstWith(pType->getConfigText(m)) == m)
                keywords.emplace_back(pType->getConfigText(m));
        if (keywords.size() == 2 && keywords[0] != keywords[1])
        {
            out = {path, l->getName(), l->getParam(), keywords[0], keywords[1]};
            return true;
        }
    }
    return false;
}

// The document's settings as Python lists them: the leaf alone.
std::vector<std::string> onlySetting(const SLeaf& leaf, const std::string& strKeyword)
{
    std::string str;
    for (const std::string& p : leaf.path)
        str += p + "/";
    return {str + leaf.strName + " \"" + strKeyword + "\""};
}

// {"a":{"b":{"leaf":"keyword"}}}
std::string docWith(const SLeaf& leaf, const std::string& strKeyword)
{
    std::string s = "{";
    for (const std::string& p : leaf.path)
        s += "\"" + p + "\":{";
    s += "\"" + leaf.strName + "\":\"" + strKeyword + "\"";
    for (std::size_t i = 0; i < leaf.path.size(); ++i)
        s += "}";
    return s + "}";
}

// Both programs under one root of their own, with their neighbours.
class CInstrument
{
public:
    CInstrument()
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        std::filesystem::create_directories(m_Root / "/dev/snd");
        for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
            std::ofstream(m_Root / (std::string("/dev/snd/") + pszNode)).put('\0');
        // Silence: the levels do not matter here.
        std::ofstream(m_Root.path() / "capture.raw", std::ios::binary)
            .write(std::string(96000 * 16, '\0').data(), 96000 * 16);
    }
    ~CInstrument()
    {
        m_Client.close();
        m_pKolt.reset();
        if (m_pMf)
            m_pMf->end(20s);
    }

    // Both started and linked, the control API connected; false with the
    // reason in the logs.
    bool start()
    {
        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        m_pMf = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH,
            std::vector<std::string>{
                "ZEL_ROOT=" + m_Root.path().string(),
                "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
                "ZEL_LOG_STDERR=1",
                std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
                "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"" + (m_Root.path() / "capture.raw").string() + "\"",
                "ZEL_ALSA_VOICE=zelsim_capture",
                "ZEL_ALSA_PLAYBACK=zelsim_playback",
            });
        if (!m_pMf->isSpawned() || !pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline))
            return false;
        m_pKolt = std::make_unique<zeltest::CKoltRun>();
        if (!m_pKolt->started() ||
            !pumpUntil([&] { return countIn(m_pMf->err(), kHandshakeDone) >= 1; }, kHandshakeDeadline) ||
            !m_Client.connect(m_pKolt->controlPort()) || !m_Client.readLine().has_value())
            return false;
        // The mirror is filled once the function reads without an error.
        return pumpUntil([&] { return ask("MEAS:FUNC?;SYST:ERR?") == "SLM;0"; }, kHandshakeDeadline);
    }

    // A command and its reply, the neighbours played meanwhile.
    std::optional<std::string> ask(const std::string& strLine)
    {
        if (!m_Client.sendLine(strLine))
            return std::nullopt;
        std::optional<std::string> reply;
        pumpUntil([&] { return (reply = m_Client.readLine(5ms)).has_value(); }, kReplyDeadline);
        return reply;
    }
    std::string errors() { return ask("SYST:ERR?").value_or("<none>"); }
    std::string load(const std::string& strDoc)
    {
        EXPECT_EQ(ask("SYST:CONF:JSTREAM '" + strDoc + "'"), "") << logs();
        return errors();
    }
    std::optional<std::string> document() { return ask("SYST:CONF:JSTREAM?"); }

    bool isMeasuring() const { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }
    bool startMeasurement()
    {
        return m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START) &&
               pumpUntil([&] { return isMeasuring(); }, kRunningDeadline);
    }
    // The stop asks whether to keep the measurement; the user keeps it.
    bool stopMeasurement()
    {
        if (!m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP))
            return false;
        auto nextAsk = Clock::now() + 1s;
        const bool bAsked = pumpUntil(
            [&] {
                if (Clock::now() >= nextAsk)
                {
                    m_Display.request(WIRE_RUN_STATUS);
                    nextAsk = Clock::now() + 1s;
                }
                return m_Display.runStatus() == RUN_STATUS_SAVING || m_Display.runStatus() == RUN_STATUS_STOPPED;
            },
            kStopDeadline);
        if (bAsked && m_Display.runStatus() == RUN_STATUS_SAVING)
            m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE);
        return pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED; }, kStopDeadline);
    }

    bool end()
    {
        m_Client.close();
        const bool bKolt = m_pKolt && m_pKolt->end();
        m_pMf->signal(SIGTERM);
        const bool bMf =
            m_pMf->waitForExit(20s) && WIFEXITED(m_pMf->status()) && WEXITSTATUS(m_pMf->status()) == 0;
        return bKolt && bMf;
    }

    bool queuesMissing() const { return countIn(logs(), "Failed to create queue") > 0; }
    std::string logs() const
    {
        return "ZelNonTA:\n" + (m_pMf ? m_pMf->err() : std::string()) + "\nKolt:\n" +
               (m_pKolt ? m_pKolt->log() : std::string());
    }

private:
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pMf.get()}, [&] {
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        });
    }
    static std::size_t countIn(const std::string& strLog, const std::string& strText)
    {
        std::size_t n = 0;
        for (std::size_t pos = strLog.find(strText); pos != std::string::npos; pos = strLog.find(strText, pos + 1))
            ++n;
        return n;
    }

    zeltest::CTempRoot m_Root;
    // Bound before the programs start, so that nothing they send is lost.
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pMf;
    std::unique_ptr<zeltest::CKoltRun> m_pKolt;
    zeltest::CTcpClient m_Client;
};


TEST(CConfigTwoProgramsProcessTest, ADocumentOfOneInstrumentMakesAnotherAnswerTheSameOnceItDoesNotMeasure)
{
    SLeaf leaf;
    std::vector<std::string> path;
    ASSERT_TRUE(findEnumLeaf(Qor_Engine::ConfigTreeRoot, path, leaf));
    SCOPED_TRACE(leaf.strName);

    std::string strDocA;
    {
        CInstrument a;
        const bool bStarted = a.start();
        SKIP_WITHOUT_QUEUES(a.queuesMissing());
        ASSERT_TRUE(bStarted) << a.logs();
        ASSERT_EQ(a.load(docWith(leaf, leaf.strKeywordA)), "0") << a.logs();
        const std::optional<std::string> doc = a.document();
        ASSERT_TRUE(doc.has_value()) << a.logs();
        strDocA = *doc;
        // Every other setting of a fresh instrument is at its default.
        const zeltest::SPythonResult r = zeltest::readConfigDocument(strDocA);
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput << strDocA;
        EXPECT_EQ(zeltest::splitLines(r.strOutput), onlySetting(leaf, leaf.strKeywordA)) << strDocA;
        EXPECT_TRUE(a.end()) << a.logs();
    }

    CInstrument b;
    const bool bStarted = b.start();
    SKIP_WITHOUT_QUEUES(b.queuesMissing());
    ASSERT_TRUE(bStarted) << b.logs();
    ASSERT_EQ(b.load(docWith(leaf, leaf.strKeywordB)), "0") << b.logs();
    const std::optional<std::string> docB = b.document();
    ASSERT_TRUE(docB.has_value());
    const zeltest::SPythonResult r = zeltest::readConfigDocument(*docB);
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput << *docB;
    EXPECT_EQ(zeltest::splitLines(r.strOutput), onlySetting(leaf, leaf.strKeywordB)) << *docB;

    // Measuring, B refuses the whole document: the finish answers
    // "measurement is running" and drops what was set.
    ASSERT_TRUE(b.startMeasurement()) << b.logs();
    const uint32_t u32Running =
        1000 + Qor_Engine::CRemoteResponseError::m_u32IdTable[Qor_Engine::CRemoteResponseError::MEASUREMENT_IS_RUNNING];
    EXPECT_EQ(b.load(strDocA), std::to_string(u32Running)) << b.logs();
    EXPECT_EQ(b.document(), docB);
    EXPECT_TRUE(b.isMeasuring());

    // Stopped, B takes it and answers A's document.
    ASSERT_TRUE(b.stopMeasurement()) << b.logs();
    EXPECT_EQ(b.load(strDocA), "0") << b.logs();
    EXPECT_EQ(b.document(), strDocA) << b.logs();
    EXPECT_TRUE(b.end()) << b.logs();
}
}  // namespace
}  // namespace config_two_programs_process_test
