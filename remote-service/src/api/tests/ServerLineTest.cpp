// One line of the control API through the server, without a socket: the
// reply that the line gets and the errors it leaves in the queue.

#include "ControlApiTestSupport.h"
#include "LogCapture.h"
#include "api/RemoteSocketServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>
#include <string>

namespace server_line_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
class CServerLine : public ::testing::Test
{
protected:
    void SetUp() override { resetControlApiState(); }
    void TearDown() override { resetControlApiState(); }

    // The reply of one line.
    std::string reply(const std::string& strLine)
    {
        m_Server.handleCommand(strLine.data(), strLine.size());
        return remoteOutputBuffer.c_str();
    }
    std::string errors()
    {
        return kolt_errorqueue.getErrorList();
    }

    CRemoteSocketServer m_Server{kKoltRemoteThread, 0};
};
}  // namespace

TEST_F(CServerLine, BeforeTheMirrorIsFilled)
{
    EXPECT_EQ(reply("*IDN?"), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0\n");
    EXPECT_EQ(reply("MEAS:FUNC?"), ";\n");
    EXPECT_EQ(errors(), "401");
    // Lines are not blamed for a program loss that the mirror cannot know yet.
    EXPECT_EQ(reply("SYST:ERR?"), "0\n");
}

TEST_F(CServerLine, ErrorListWithAndWithoutTexts)
{
    EXPECT_EQ(reply("SYST:ERR?"), "0\n");
    EXPECT_EQ(reply("SYST:ERR:TEXT?"), "OFF\n");
    EXPECT_EQ(reply("SYST:ERR:TEXT ON"), "\n");
    EXPECT_EQ(reply("SYST:ERR:TEXT?"), "ON\n");
    EXPECT_EQ(reply("SYST:ERR?"), "0|\"No error\"\n");
    EXPECT_EQ(reply("XYZ"), "\n");
    EXPECT_EQ(reply("SYSTem:ERRor?"), "70|\"Command keywords were not recognized\"\n");
    EXPECT_EQ(reply("SYST:ERR:TEXT OFF;SYST:ERR:TEXT BLUE"), "\n");
    EXPECT_EQ(reply("SYST:ERR?"), "40\n");
}

TEST_F(CServerLine, RepliesKeepOneFieldPerQuery)
{
    fillMirror(remoteMirrorData, CMeasFunction::SLM);
    const struct
    {
        const char* pszLine;
        const char* pszReply;
        const char* pszErrors;
    } aCases[] = {
        {"MEAS:FUNC?;XYZ;MEAS:FUNC?", "SLM;SLM\n", "70"},
        {"XYZ?;MEAS:FUNC?", ";SLM\n", "70"},
        {"XYZ?;XYZ?", ";;\n", "70, 70"},
        {"MEAS:FUNC?;XYZ?", "SLM;\n", "70"},
        {"MEAS:FUNC?;XYZ?;MEAS:FUNC?", "SLM;SLM\n", "70"},
        {"MEAS:FUNC?;*IDN?;DECI?", "SLM;QorAudio,Zel,B7R-12345-67,1.2.3.4;LCD\n", "0"},
        {"MEAS:FUNC?;DEC?", "SLM;\n", "70"},
        // A command ended by CR LF is one ended by LF.
        {"MEAS:FUNC?\r", "SLM\n", "0"},
        {"XYZ?\r", ";\n", "70"},
        {"\r", "\n", "0"},
        {"MEAS:FUNC STI", "\n", "40"},
        {"MEAS:FUNC? ;; ; MEAS:FUNC?", "SLM;SLM\n", "0"},
        // A command that fails from the root as well leaves the tree alone.
        {"MEAS:FUNC?;XYZ;DECI?", "SLM;LCD\n", "70"},
        {"MEAS:FUNC?;SYST:ERR:TEXT?;MEAS:FUNC?;DECI?", "SLM;OFF;SLM;LCD\n", "0"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        EXPECT_EQ(reply(c.pszLine), c.pszReply);
        EXPECT_EQ(errors(), c.pszErrors);
    }
}

TEST_F(CServerLine, ClearStatusDropsTheEarlierAnswersOfItsLine)
{
    fillMirror(remoteMirrorData, CMeasFunction::REVERBERATION_TIME);
    reply("XYZ");
    EXPECT_EQ(reply("MEAS:FUNC?;*CLS;MEAS:FUNC?"), "RT\n");
    EXPECT_EQ(errors(), "0");
}

TEST_F(CServerLine, ProgramLostQueuesItsErrorFirstOnEveryLine)
{
    fillMirror(remoteMirrorData, CMeasFunction::STIPA, CProgramLostState::PROGRAM_LOST);
    EXPECT_EQ(reply("MEAS:FUNC?;XYZ"), "STIPA\n");
    EXPECT_EQ(reply("*IDN?"), "QorAudio,Zel,B7R-12345-67,1.2.3.4\n");
    EXPECT_EQ(errors(), "970, 70, 970");

    remoteMirrorData.setProgramLostState(CParams::PROGRAM_LOST, CProgramLostState::NORMAL, kKoltRemoteThread);
    EXPECT_EQ(reply("*IDN?"), "QorAudio,Zel,B7R-12345-67,1.2.3.4\n");
    EXPECT_EQ(errors(), "0");
}

TEST_F(CServerLine, MeasurementFunctionAsItsRemoteKeyword)
{
    const struct
    {
        uint32_t u32Member;
        const char* pszReply;
    } aCases[] = {
        {CMeasFunction::SLM, "SLM\n"},
        {CMeasFunction::SOUND_INSULATION, "SI\n"},
        {CMeasFunction::REVERBERATION_TIME, "RT\n"},
        {CMeasFunction::STIPA, "STIPA\n"},
        {CMeasFunction::NOISE_CURVES, "NC\n"},
        // The measurement program's "global" id, which is no function.
        {5, "SLM\n"},
    };
    fillMirror(remoteMirrorData, CMeasFunction::SLM);
    for (const auto& c : aCases) {
        remoteMirrorData.setMeasFunction(CParams::MEAS_FUNCTION, c.u32Member);
        EXPECT_EQ(reply("measure:function?"), c.pszReply) << c.u32Member;
    }
}

// This program's configuration sockets lose every message: a change of
// function that never reached PavoCore has not happened, and says so at once
// instead of reporting success or waiting for an answer that cannot come.
TEST_F(CServerLine, AFunctionChangeThatCannotBeSentIsAnError)
{
    fillMirror(remoteMirrorData, CMeasFunction::SLM);
    CLogCapture log;
    const auto tp = std::chrono::steady_clock::now();
    EXPECT_EQ(reply("MEAS:FUNC RT"), "\n");
    EXPECT_LT(std::chrono::steady_clock::now() - tp, std::chrono::seconds(5));
    EXPECT_EQ(errors(), "302");
    EXPECT_EQ(log.count(ERROR, "Measurement function not changed: the request did not reach PavoCore"), 1u);
    EXPECT_EQ(reply("MEAS:FUNC?"), "SLM\n");
}

TEST_F(CServerLine, DecimalsAreKeptForTheReplies)
{
    EXPECT_EQ(reply("MEAS:DECI?"), "LCD\n");
    EXPECT_EQ(reply("MEAS:DECI EXT;MEAS:DECI?"), "EXTENDED\n");
    EXPECT_EQ(remoteMirrorData.getMeasureDecimals(), 1u);
    // A synchronisation does not touch it.
    remoteMirrorData.resetMirror();
    EXPECT_EQ(reply("MEASURE:DECIMALS?"), "EXTENDED\n");
    EXPECT_EQ(reply("MEAS:DECI lcd;DECI?"), "LCD\n");
    EXPECT_EQ(errors(), "0");
}

TEST_F(CServerLine, MirrorMasksForTheSystemTest)
{
    EXPECT_EQ(reply("SYSTEST:MIRROR:MASKS?"), "complete = 80337F0F, actual = 00000000\n");
    remoteMirrorData.setGlidingEqTime(CParams::SLM_GLIDLEQ_2, 0);
    remoteMirrorData.setProgramLostState(CParams::PROGRAM_LOST, 0, kKoltRemoteThread);
    EXPECT_EQ(reply("SYSTEST:MIRROR:MASKS?"), "complete = 80337F0F, actual = 80000002\n");
}

TEST_F(CServerLine, DateTimeIsTheLocalClockInQuotes)
{
    const std::string strReply = reply("SYST:DATE?");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(strReply, m, std::regex("\"(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})\"\n")))
        << strReply;
    // The local clock as Python sees it; the two readings may straddle a second.
    FILE* pPipe = ::popen("python3 -c \"import time; print(int(time.mktime(time.localtime())))\"", "r");
    ASSERT_NE(pPipe, nullptr);
    long long llPython = 0;
    ASSERT_EQ(std::fscanf(pPipe, "%lld", &llPython), 1);
    ::pclose(pPipe);
    std::tm tmReply{};
    tmReply.tm_year = std::stoi(m[1]) - 1900;
    tmReply.tm_mon = std::stoi(m[2]) - 1;
    tmReply.tm_mday = std::stoi(m[3]);
    tmReply.tm_hour = std::stoi(m[4]);
    tmReply.tm_min = std::stoi(m[5]);
    tmReply.tm_sec = std::stoi(m[6]);
    tmReply.tm_isdst = -1;
    EXPECT_LE(std::llabs(static_cast<long long>(std::mktime(&tmReply)) - llPython), 5);
}

TEST_F(CServerLine, SystemTestExtraShowsTheClocks)
{
    const std::string strReply = reply("SYSTEST:EXTRA?");
    EXPECT_TRUE(std::regex_match(strReply, std::regex("\\d+ / \\d+ - utc: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d   "
                                                      "c_r: [-0-9: ]{19}  std: [-0-9: ]{19}  c: [-0-9: ]{19}\n")))
        << strReply;
}


TEST(ServerParseForQuery, AFailedCommandIsAQueryWhenAQuestionMarkEndsAKeyword)
{
    const struct
    {
        const char* pszText;
        bool bQuery;
    } aCases[] = {
        {"XYZ?", true},        {"XYZ? 1,2", true}, {"XYZ?;MEAS:FUNC?", true}, {"XYZ?\r", true},
        {"XYZ", false},        {"XYZ;A?", false},  {"XY?Z", false},           {"XYZ 'a?b'", false},
        {"XYZ a?", true},      {"", false},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(CRemoteSocketServer::parseForQuery(c.pszText, std::strlen(c.pszText)), c.bQuery) << c.pszText;
    }
}
}  // namespace server_line_test
