// Whole configurations end to end: Kolt as a process under a temporary root,
// a TCP client on the control API, a fake ZelNonTA on its data, control and
// configuration pairs and a fake PavoCore on the configuration-setup pair.
// The documents and files are judged by Python's json module and jq.

#include "DefaultValue.h"
#include "LogCapture.h"
#include "PythonOracle.h"
#include "TempRoot.h"
#include "api/tests/ControlApiTestSupport.h"
#include "configuration/tests/ConfigTreeLeaves.h"
#include "configfile/ConfigFileHeader.h"
#include "tests/ConfigDocReader.h"
#include "tests/FakePeers.h"
#include "tests/KoltRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace config_process_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace
{
using P = CParams;
using K = CConfigTreeLeaf;

// The first leaf of a kind whose parameter travels on every pair.
SLeaf leafOf(K::EElemDataType eKind, unsigned uSkip = 0)
{
    for (const SLeaf& l : allLeaves())
        if (l.eKind == eKind && P::m_u32IdTable[l.eParam] != P::NO_ID && uSkip-- == 0)
            return l;
    ADD_FAILURE() << "no leaf of kind " << eKind;
    return {};
}

// {"a":{"b":{"leaf":value}}}, with more top-level members in front.
std::string docWith(const SLeaf& leaf, const std::string& strValue, const std::string& strExtraTop = "")
{
    std::string s = "{" + strExtraTop;
    for (const std::string& p : leaf.path)
        s += "\"" + p + "\":{";
    s += "\"" + leaf.strName + "\":" + strValue;
    for (std::size_t i = 0; i < leaf.path.size(); ++i)
        s += "}";
    return s + "}";
}

Bytes f32(float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof(u));
    return le32(u);
}
Bytes enumWire(P::Enum eParam, uint32_t u32Member)
{
    return le32(CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[eParam])->getIdFromEnum(u32Member));
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One run of Kolt with its neighbours.
class CConfigEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Mf.isBound());
        ASSERT_TRUE(m_Pavo.isBound());
        fs::create_directories(m_Root.path() / "media" / "Configurations");
        m_pKolt = std::make_unique<CKoltRun>();
        ASSERT_TRUE(m_pKolt->started());
        ASSERT_TRUE(m_Client.connect(m_pKolt->controlPort())) << m_pKolt->log();
        // The greeting comes once the server serves, which a busy machine
        // can hold up well past a reply's usual wait.
        ASSERT_TRUE(m_Client.readLine(std::chrono::seconds(60)).has_value()) << m_pKolt->log();
        // The first synchronisation of the mirror has run.
        ASSERT_TRUE(pollUntil([&] { return m_Mf.mirrorQueries() >= 16; })) << m_pKolt->log();
    }
    void TearDown() override
    {
        m_Client.close();
        if (m_pKolt)
        {
            EXPECT_TRUE(m_pKolt->end()) << m_pKolt->log();
        }
    }

    std::string errors() { return m_Client.query("SYST:ERR?").value_or("<none>"); }
    std::string load(const std::string& strDoc)
    {
        EXPECT_EQ(m_Client.query("SYST:CONF:JSTREAM '" + strDoc + "'"), "");
        return errors();
    }
    fs::path configFolder() const { return m_Root.path() / "media" / "Configurations"; }

    CTempRoot m_Root;
    CFakeZelNonTA m_Mf;
    CFakePavoCore m_Pavo;
    std::unique_ptr<CKoltRun> m_pKolt;
    CTcpClient m_Client;
};

TEST_F(CConfigEndToEnd, LoadingAJsonDocument)
{
    const SLeaf f = leafOf(K::DT_FLOAT32);
    const SLeaf u = leafOf(K::DT_UINT32);
    const SLeaf e = leafOf(K::DT_ENUM);
    const CDataTypeBase* pEnum = CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[e.eParam]);
    std::string strLower = pEnum->getConfigText(1);
    for (char& c : strLower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    struct SCase
    {
        const char* pszWhat;
        std::string strDoc;
        const char* pszErrors;
        std::vector<std::pair<P::Enum, Bytes>> sets;
        bool bAborted;
    };
    const SCase aCases[] = {
        {"empty object", "{}", "0", {}, false},
        {"one unknown top-level member", docWith(u, "7", "\"no_such\":{\"x\":1},"), "700", {{u.eParam, le32(7)}},
         false},
        {"float as integer", docWith(f, "80"), "0", {{f.eParam, f32(80.0f)}}, false},
        {"float as text", docWith(f, "\"80\""), "562", {}, true},
        {"float", docWith(f, "94.0"), "0", {{f.eParam, f32(94.0f)}}, false},
        {"unsigned -1", docWith(u, "-1"), "564", {}, true},
        {"keyword in lower case", docWith(e, "\"" + strLower + "\""), "0", {{e.eParam, enumWire(e.eParam, 1)}},
         false},
        {"syntax error", "{\"a\":}0123456789abcdef", "351", {}, false},
        {"empty text", "", "353", {}, false},
        // Valid JSON, but no configuration: the load that began is aborted.
        {"array", "[1,2]", "420", {}, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        const std::size_t nSets = m_Mf.configSets().size();
        const std::size_t nData = m_Mf.dataMessages().size();
        EXPECT_EQ(load(c.strDoc), c.pszErrors);
        const auto sets = m_Mf.configSets();
        using Sets = std::vector<std::pair<P::Enum, Bytes>>;
        EXPECT_EQ(Sets(sets.begin() + static_cast<long>(nSets), sets.end()), c.sets);
        const auto data = m_Mf.dataMessages();
        const std::vector<P::Enum> sent(data.begin() + static_cast<long>(nData), data.end());
        const bool bAborted = std::find(sent.begin(), sent.end(), P::CONFIG_LOAD_ABORT) != sent.end();
        EXPECT_EQ(bAborted, c.bAborted);
    }
    EXPECT_EQ(load(docWith(u, "7", "\"no_such\":{\"x\":1},")), "700");
    EXPECT_EQ(m_Client.query("SYST:CONF:JSTREAM:ERR:TEXT?"), "'1 parsed member(s) skipped'");
    EXPECT_EQ(load("{\"a\":}0123456789abcdef"), "351");
    EXPECT_EQ(m_Client.query("SYST:CONF:JSTREAM:ERR:TEXT?"), "'Invalid value.|{\"a\":}012345678'");

    // ZelNonTA refuses a setting: the load is aborted there.
    m_Mf.refuseSet(u.eParam, 5);
    const std::size_t nData = m_Mf.dataMessages().size();
    EXPECT_EQ(load(docWith(u, "8")), "1005");
    const auto data = m_Mf.dataMessages();
    EXPECT_EQ(std::vector<P::Enum>(data.begin() + static_cast<long>(nData), data.end()),
              (std::vector<P::Enum>{P::CONFIG_LOAD_START, P::CONFIG_LOAD_ABORT}));
    EXPECT_EQ(m_Client.query("SYST:CONF:JSTREAM:ERR:TEXT?"), "'\"" + u.strName + "\" in \"" + u.path.back() + "\"'");
}

TEST_F(CConfigEndToEnd, TheDocumentHoldsChangedSettingsOnlyAndReadsEverywhere)
{
    const SLeaf f = leafOf(K::DT_FLOAT32);
    const SLeaf e = leafOf(K::DT_ENUM);
    const SLeaf t = leafOf(K::DT_TEXT);
    const SLeaf s = leafOf(K::DT_SINT32);
    m_Mf.setSetting(f.eParam, f32(3.0f));
    m_Mf.setSetting(e.eParam, enumWire(e.eParam, 1));
    m_Mf.setSetting(t.eParam, text116("Site 7"));
    m_Mf.setSetting(s.eParam, le32(static_cast<uint32_t>(-12)));
    const std::optional<std::string> doc = m_Client.query("SYST:CONF:JSTREAM?");
    ASSERT_TRUE(doc.has_value());

    // Python: the leaves it holds, path by path.
    const SPythonResult r = readConfigDocument(*doc);
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput << *doc;
    const auto pathOf = [](const SLeaf& l) {
        std::string str;
        for (const std::string& p : l.path)
            str += p + "/";
        return str + l.strName;
    };
    std::vector<std::string> expected = {
        pathOf(f) + " 3.0",
        pathOf(e) + " \"" + CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[e.eParam])->getConfigText(1) + "\"",
        pathOf(t) + " \"Site 7\"",
        pathOf(s) + " -12",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(splitLines(r.strOutput), expected);

    // A second instance, one of whose settings differs, takes the document
    // and then answers the same one; only the listed settings were set.
    m_Client.close();
    ASSERT_TRUE(m_pKolt->end());
    m_pKolt.reset();
    {
        CTempRoot rootB;
        CFakeZelNonTA mfB;
        mfB.setSetting(s.eParam, le32(5));
        CKoltRun koltB;
        CTcpClient clientB;
        ASSERT_TRUE(clientB.connect(koltB.controlPort())) << koltB.log();
        ASSERT_TRUE(clientB.readLine().has_value());
        EXPECT_EQ(clientB.query("SYST:CONF:JSTREAM '" + *doc + "'"), "");
        EXPECT_EQ(clientB.query("SYST:ERR?"), "0");
        std::set<P::Enum> set;
        for (const auto& [eParam, wire] : mfB.configSets())
            set.insert(eParam);
        EXPECT_EQ(set, (std::set<P::Enum>{f.eParam, e.eParam, t.eParam, s.eParam}));
        EXPECT_EQ(clientB.query("SYST:CONF:JSTREAM?"), doc);
        clientB.close();
        EXPECT_TRUE(koltB.end()) << koltB.log();
    }
}

TEST_F(CConfigEndToEnd, DocumentationFilesReadAsJson)
{
    // The default-value documentation is written after the first
    // synchronisation of the mirror, a header and the document.
    const fs::path defaults = configFolder() / "default.zelcfg";
    ASSERT_TRUE(pollUntil([&] { return fs::exists(defaults); })) << m_pKolt->log();
    EXPECT_EQ(m_Client.query("SYST:CONF:DOC"), "");
    EXPECT_EQ(errors(), "0");
    const fs::path docu = configFolder() / "documentation.txt";
    ASSERT_TRUE(fs::exists(docu));
    const SPythonResult r = runPythonScript(R"(
import subprocess, sys
subprocess.run(['jq', '-e', 'type == "object"', sys.argv[1]], check=True, capture_output=True)
text = open(sys.argv[2]).read()
header, sep, config = text.partition('\n##CONFIG:\n')
assert sep, 'no separator'
for half in (header, config):
    subprocess.run(['jq', '-e', 'type == "object"'], input=half.encode(), check=True, capture_output=True)
print('ok')
)",
                                            {docu.string(), defaults.string()});
    EXPECT_EQ(r.strOutput, "ok\n");
}

TEST_F(CConfigEndToEnd, BackupsForTheSystemService)
{
    const SLeaf u = leafOf(K::DT_UINT32);
    m_Mf.setSetting(u.eParam, le32(42));
    // Answered with its default value, as ZelNonTA answers a setting at its
    // default: left out of the control API's document, kept in a backup.
    const SLeaf d = leafOf(K::DT_UINT32, 1);
    const uint32_t u32Default = CDefaultValue::get(d.eParam);
    m_Mf.setSetting(d.eParam, le32(u32Default));
    const std::optional<std::string> doc = m_Client.query("SYST:CONF:JSTREAM?");
    ASSERT_TRUE(doc.has_value());
    EXPECT_NE(doc->find("\"" + u.strName + "\":42"), std::string::npos) << *doc;
    EXPECT_EQ(doc->find("\"" + d.strName + "\":"), std::string::npos) << *doc;
    ASSERT_TRUE(m_Pavo.send(P::EXPLORER_CONFIG_BACKUP_SAVE, text116("bk1")));
    const std::optional<Bytes> answer = m_Pavo.received(0, 60s);
    ASSERT_TRUE(answer.has_value()) << m_pKolt->log();
    EXPECT_EQ(Bytes(answer->begin() + 8, answer->end()),
              cat({le32(wireIdOf(P::EXPLORER_CONFIG_BACKUP_RESPONSE)), le32(wireIdOf(P::EXPLORER_CONFIG_BACKUP_SAVE)),
                   le32(0)}));
    const std::vector<P::Enum> data = m_Mf.dataMessages();
    EXPECT_NE(std::find(data.begin(), data.end(), P::BACKUP_EXPORT), data.end());
    const fs::path file = configFolder() / "bk1.zelcfg";
    const SPythonResult r = runPythonScript(R"(
import json, subprocess, sys
text = open(sys.argv[1]).read()
header, sep, config = text.partition('\n##CONFIG:\n')
assert sep, 'no separator'
for half in (header, config):
    subprocess.run(['jq', '-e', 'type == "object"'], input=half.encode(), check=True, capture_output=True)
print(json.dumps(json.loads(config), sort_keys=True))
)",
                                            {file.string()});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    EXPECT_NE(r.strOutput.find("\"" + u.strName + "\": 42"), std::string::npos) << r.strOutput;
    EXPECT_NE(r.strOutput.find("\"" + d.strName + "\": " + std::to_string(u32Default)), std::string::npos)
        << r.strOutput;

    // A setting that cannot be read: the backup fails, the file stays.
    const std::string strBefore = readFile(file);
    m_Mf.ignore(u.eParam);
    ASSERT_TRUE(m_Pavo.send(P::EXPLORER_CONFIG_BACKUP_SAVE, text116("bk1")));
    const std::optional<Bytes> failed = m_Pavo.received(1, 60s);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(readLe32(*failed, 16), 18u);  // internal error (timeout)
    EXPECT_EQ(readFile(file), strBefore);
}

TEST_F(CConfigEndToEnd, ExplorerLoadsForTheSystemService)
{
    const SLeaf u = leafOf(K::DT_UINT32);
    const std::string strHeader = ConfigFileHeader().serializeHeader();
    {
        std::ofstream out(configFolder() / "cfgx.zelcfg", std::ios::binary);
        out << strHeader << "\n##CONFIG:\n" << docWith(u, "9", "\"unknown\":1,") << "\n";
    }
    struct SCase
    {
        const char* pszName;
        uint32_t u32Error;  // CRemoteResponseError wire id
        const char* pszText;
    };
    const SCase aCases[] = {
        {"cfgx", 29, "1 parsed member(s) skipped"},
        {"nofile", 13, "Configuration File I/O error"},
        {"../cfgx", 54, ""},
    };
    for (std::size_t i = 0; i < std::size(aCases); ++i)
    {
        const SCase& c = aCases[i];
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(m_Pavo.send(P::EXPLORER_CONFIG_LOAD, cat({text116(c.pszName), le32(0), le32(0)})));
        const std::optional<Bytes> answer = m_Pavo.received(i, 60s);
        ASSERT_TRUE(answer.has_value()) << m_pKolt->log();
        ASSERT_EQ(answer->size(), 12u + 128u);
        EXPECT_EQ(readLe32(*answer, 8), wireIdOf(P::EXPLORER_CONFIG_LOAD_RESPONSE));
        EXPECT_EQ(readLe32(*answer, 12), wireIdOf(P::EXPLORER_CONFIG_LOAD));
        EXPECT_EQ(readLe32(*answer, 16), c.u32Error);
        EXPECT_STREQ(reinterpret_cast<const char*>(answer->data() + 20), c.pszText);
    }
    // The known member was applied all the same.
    EXPECT_EQ(m_Mf.settings()[u.eParam], le32(9));
}

// The load by name runs after the command lock is released: PavoCore loads
// the file through Kolt's own set-up socket before it answers.
TEST_F(CConfigEndToEnd, AFileLoadIsHandedToTheSystemService)
{
    const SLeaf u = leafOf(K::DT_UINT32);
    {
        std::ofstream out(configFolder() / "cfg1.zelcfg", std::ios::binary);
        out << ConfigFileHeader().serializeHeader() << "\n##CONFIG:\n" << docWith(u, "11") << "\n";
    }
    ASSERT_TRUE(m_Client.send("SYST:CONF:FILE:LOAD \"cfg1\"\n"));
    const std::optional<Bytes> request = m_Pavo.received(0);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(readLe32(*request, 8), wireIdOf(P::REMOTE_LOAD_CONFIG_FROM_FILE));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(request->data() + 12)), "cfg1");

    ASSERT_TRUE(m_Pavo.send(P::EXPLORER_CONFIG_LOAD, cat({text116("cfg1"), le32(1), le32(0)})));
    const std::optional<Bytes> loaded = m_Pavo.received(1, 30s);
    ASSERT_TRUE(loaded.has_value()) << m_pKolt->log();
    EXPECT_EQ(readLe32(*loaded, 16), 0u);
    EXPECT_EQ(m_Mf.settings()[u.eParam], le32(11));

    ASSERT_TRUE(m_Pavo.send(P::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE,
                            cat({le32(wireIdOf(P::REMOTE_LOAD_CONFIG_FROM_FILE)), le32(0)})));
    ASSERT_TRUE(m_Mf.tell(P::MEAS_FUNCTION, le32(0)));
    EXPECT_EQ(m_Client.readLine(), "");
    EXPECT_EQ(errors(), "0");

    // PavoCore's refusal is the command's error.
    ASSERT_TRUE(m_Client.send("SYST:CONF:FILE:LOAD \"cfg1\"\n"));
    ASSERT_TRUE(m_Pavo.received(2).has_value());
    ASSERT_TRUE(m_Pavo.send(P::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE,
                            cat({le32(wireIdOf(P::REMOTE_LOAD_CONFIG_FROM_FILE)), le32(13)})));
    EXPECT_EQ(m_Client.readLine(), "");
    EXPECT_EQ(errors(), "1013");
}
// A configuration is a file of the configuration folder itself: a link
// there to a file elsewhere is not followed, and a pipe, which would hold
// the control API for as long as nobody writes into it, is not waited for.
TEST_F(CConfigEndToEnd, ALinkOrAPipeInTheConfigurationFolderIsNoConfiguration)
{
    const SLeaf u = leafOf(K::DT_UINT32);
    const fs::path outside = m_Root.path() / "outside.zelcfg";
    {
        std::ofstream out(outside, std::ios::binary);
        out << ConfigFileHeader().serializeHeader() << "\n##CONFIG:\n" << docWith(u, "11") << "\n";
    }
    struct SCase
    {
        const char* pszName;
        std::function<void(const fs::path&)> fnPlant;
    };
    const SCase aCases[] = {
        {"linked", [&](const fs::path& file) { fs::create_symlink(outside, file); }},
        {"piped", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        c.fnPlant(configFolder() / (std::string(c.pszName) + ".zelcfg"));
        ASSERT_TRUE(m_Client.send("SYST:CONF:FILE:LOAD \"" + std::string(c.pszName) + "\"\n"));
        EXPECT_EQ(m_Client.readLine(5s), "") << m_pKolt->log();
        // The configuration-file I/O error, as for a file that is not there.
        EXPECT_EQ(errors(), "550") << m_pKolt->log();
    }
    // Nothing was handed on to be loaded.
    EXPECT_FALSE(m_Pavo.received(0, 1s).has_value());
    EXPECT_TRUE(m_Client.query("*IDN?").has_value());
}
}  // namespace
}  // namespace config_process_test
