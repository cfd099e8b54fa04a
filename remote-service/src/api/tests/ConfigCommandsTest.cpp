// The configuration commands through the server under a temporary root, with
// ZelNonTA's configuration socket as an in-process peer that holds every
// setting at its default.

#include "ControlApiTestSupport.h"
#include "LogCapture.h"
#include "TempRoot.h"
#include "api/RemCmdApiHandlers.h"
#include "api/RemoteSocketServer.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "tests/KoltTestProgram.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

namespace config_commands_test
{

using namespace Qor_Engine;
using namespace zeltest;
namespace fs = std::filesystem;

namespace
{
class CAllDefaultsPeer final : public CConfigSocketsItf
{
public:
    int sendCtrlMsgToMfCore(CStdMsg& msg) override
    {
        msg.freePayload();
        configMfCoreCtrlSync.reset();
        configMfCoreCtrlSync.set(0);
        return 0;
    }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    int sendSetupMsgToPavoCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    std::string getMfCoreCfgCtrlResponse() const override { return {}; }
    float getMfCoreCfgCtrlFloat32Response() const override { return 0.0f; }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return 0x7FFFFFFF; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return 0x7FFFFFFF; }
    bool responseIsDefaultValue() const override { return true; }
};

class CConfigCommands : public ::testing::Test
{
protected:
    void SetUp() override { resetControlApiState(); }
    void TearDown() override { resetControlApiState(); }

    std::string reply(const std::string& strLine)
    {
        resetControlApiState();
        m_Server.handleCommand(strLine.data(), strLine.size());
        return remoteOutputBuffer.c_str();
    }
    std::string errorsOf(const std::string& strLine)
    {
        reply(strLine);
        return kolt_errorqueue.getErrorList();
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CAllDefaultsPeer m_Peer;
    CKoltTestObjectsScope m_Scope{SKoltTestObjects{nullptr, nullptr, nullptr, nullptr, nullptr, &m_Peer}};
    CRemoteSocketServer m_Server{kKoltRemoteThread, 0};
};

TEST_F(CConfigCommands, ConfigurationNamesAreSingleFileNames)
{
    const struct
    {
        const char* pszLine;
        const char* pszErrors;
    } aCases[] = {
        {"SYST:CONF:FILE:LOAD \"../cfg1\"", "1054"},
        {"SYST:CONF:FILE:LOAD \"sub/cfg1\"", "1054"},
        {"SYST:CONF:FILE:LOAD \"sub\\cfg1\"", "1054"},
        {"SYST:CONF:FILE:LOAD \"..\"", "1054"},
        {"SYST:CONF:FILE:LOAD \".\"", "1054"},
        {"SYST:CONF:FILE:LOAD \"\"", "1054"},
        {"SYST:CONF:FILE:LOAD \"missing\"", "550"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszLine);
        EXPECT_EQ(errorsOf(c.pszLine), c.pszErrors);
    }
    EXPECT_TRUE(CRemCmdApiHandlers::isPlainConfigName("cfg 1", 5));
}

TEST_F(CConfigCommands, ALoadThatDoesNotParseLeavesItsTextForTheErrorQuery)
{
    EXPECT_EQ(errorsOf("SYST:CONF:JSTREAM \"\""), "353");
    EXPECT_EQ(reply("SYST:CONF:JSTREAM:ERR:TEXT?"), "'The document is empty.'\n");
    EXPECT_EQ(errorsOf("SYST:CONF:JSTREAM \"[1\""), "351");
    EXPECT_EQ(reply("SYST:CONF:JSTREAM:ERR:TEXT?"), "'Missing a comma or ']' after an array element.|[1'\n");
}

TEST_F(CConfigCommands, TheDocumentOfDefaultSettingsHoldsOnlyBranches)
{
    const std::string strJson = reply("SYST:CONF:JSTREAM?");
    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(strJson.c_str()).HasParseError()) << strJson;
    ASSERT_TRUE(doc.IsObject());
    EXPECT_TRUE(doc.HasMember("SLM"));
    // One line, and nothing but branches: every setting is at its default.
    EXPECT_EQ(strJson.find('\n'), strJson.size() - 1);
    std::function<bool(const rapidjson::Value&)> onlyObjects = [&](const rapidjson::Value& v) {
        if (!v.IsObject())
            return false;
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
            if (!onlyObjects(it->value))
                return false;
        return true;
    };
    EXPECT_TRUE(onlyObjects(doc)) << strJson;
}

TEST_F(CConfigCommands, TheDocumentationFileIsWritten)
{
    EXPECT_EQ(errorsOf("SYST:CONF:DOC"), "0");
    fs::path found;
    for (const auto& e : fs::recursive_directory_iterator(m_Root.path()))
        if (e.path().filename() == "documentation.txt")
            found = e.path();
    ASSERT_FALSE(found.empty());
    std::ifstream in(found);
    std::stringstream ss;
    ss << in.rdbuf();
    rapidjson::Document doc;
    EXPECT_FALSE(doc.Parse(ss.str().c_str()).HasParseError());
}
}  // namespace
}  // namespace config_commands_test
