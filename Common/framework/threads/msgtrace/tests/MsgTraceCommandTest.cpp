#include "CParams.h"
#include "TestProgramIds.h"
#include "threads/msgtrace/MsgTraceSocket.h"
#include "threads/msgtrace/ThreadTraceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace msg_trace_command_test
{

using namespace Qor_Engine;
using S = MsgTraceSocket;

namespace
{
constexpr uint32_t NONE = 0xFFFF;

struct SCase
{
    const char* pszText;
    bool bRunning;
    S::EParseResult eResult;
    // For an accepted "l", "f" or "q": the request record.
    uint32_t u32Index = NONE;  // for "q" none
    uint32_t u32Flags = 0;     // field 8
    uint32_t u32Pid = 0;       // field 7
    uint32_t u32Source = 0;    // field 9
    uint32_t u32Dest = 0;      // field 6
    uint64_t u64Data = 0;
};

const SCase kaCases[] = {
    // White space, help, start and stop.
    {" \t\r\n", false, S::PARSE_WHITE_SPACE},
    {"h", false, S::PARSE_HELP},
    {"  H \n", false, S::PARSE_HELP},
    {"h x", false, S::PARSE_UNKNOWN_COMMAND},
    {"help", false, S::PARSE_UNKNOWN_COMMAND},
    {"h", true, S::PARSE_NOT_IN_RUNNING_STATE},
    {"r", false, S::PARSE_OK},
    {"S", true, S::PARSE_OK},
    {"x", false, S::PARSE_UNKNOWN_COMMAND},
    // Listing.
    {"l", false, S::PARSE_OK, NONE},
    {"l3", false, S::PARSE_OK, 3},
    {"L8", false, S::PARSE_OK, 8},  // the tracer answers the index
    {"l 3", false, S::PARSE_UNKNOWN_COMMAND},
    {"l33", false, S::PARSE_UNKNOWN_COMMAND},
    {"l", true, S::PARSE_NOT_IN_RUNNING_STATE},
    // Filter: parameter ids.
    {"f", false, S::PARSE_INVALID_PARAMETERS},
    {"f -n 4", false, S::PARSE_OK, NONE, S::FF_PID, 4},
    {"F3\t-N\t  4  ", false, S::PARSE_OK, 3, S::FF_PID, 4},
    {"f -n *", false, S::PARSE_OK, NONE, S::FF_PID | S::FF_ALL_PIDS},
    {"f -i 117", false, S::PARSE_OK, NONE, S::FF_PID, CParams::NM_WIFI_PSK},
    {"f -i *", false, S::PARSE_OK, NONE, S::FF_PID | S::FF_ALL_PIDS},
    {"f -n 4 -i 5", false, S::PARSE_INVALID_PARAMETERS},
    {"f -n 4 -n 5", false, S::PARSE_INVALID_PARAMETERS},
    {"f -p x", false, S::PARSE_INVALID_PARAMETERS},
    {"f -n 4x", false, S::PARSE_INVALID_PARAMETERS},
    {"f -n", false, S::PARSE_INVALID_PARAMETERS},
    {"f -n 4294967296", false, S::PARSE_INVALID_PARAMETERS},
    {"f-n 4", false, S::PARSE_UNKNOWN_COMMAND},
    {"f33 -n 4", false, S::PARSE_UNKNOWN_COMMAND},
    {"f -n 4", true, S::PARSE_NOT_IN_RUNNING_STATE},
    // Filter: threads.
    {"f -s display -d CORE", false, S::PARSE_OK, NONE, S::FF_SOURCE | S::FF_DESTINATION, 0, DISPLAY, CORE},
    {"f -s * -d *", false, S::PARSE_OK, NONE, S::FF_SOURCE | S::FF_DESTINATION, 0, UNKNOWN, UNKNOWN},
    {"f -d KEYEVENT", false, S::PARSE_INVALID_PARAMETERS},
    {"f -s NOSUCHTHREAD", false, S::PARSE_INVALID_PARAMETERS},
    {"f -s DISPLAY -s WORKER", false, S::PARSE_INVALID_PARAMETERS},
    // Filter: enable.
    {"f3 -e +", false, S::PARSE_OK, 3, S::FF_ENABLE_GIVEN | S::FF_ENABLE},
    {"f3 -e -", false, S::PARSE_OK, 3, S::FF_ENABLE_GIVEN},
    {"f -e +", false, S::PARSE_INVALID_INPUT},
    {"f3 -e + -n 7", false, S::PARSE_OK, 3, S::FF_PID, 7},
    {"f3 -e x", false, S::PARSE_INVALID_PARAMETERS},
    // Filter: global switches.
    {"f -v +", false, S::PARSE_OK, NONE, S::FF_PAYLOAD_ON},
    {"f -vx +", false, S::PARSE_OK, NONE, S::FF_PAYLOAD_ON | S::FF_PAYLOAD_EXTENDED},
    {"f -vx -", false, S::PARSE_OK, NONE, S::FF_PAYLOAD_OFF},
    // "-v[x]" of the help, read with its x a digit as in "fx".
    {"f -v2 +", false, S::PARSE_OK, NONE, S::FF_PAYLOAD_ON | S::FF_PAYLOAD_EXTENDED},
    {"f -v9 -", false, S::PARSE_OK, NONE, S::FF_PAYLOAD_OFF},
    {"f -v22 +", false, S::PARSE_INVALID_PARAMETERS},
    {"f -v2 + -v -", false, S::PARSE_INVALID_PARAMETERS},
    {"f -v + -vx -", false, S::PARSE_INVALID_PARAMETERS},
    {"f -v ++", false, S::PARSE_INVALID_PARAMETERS},
    {"f -a +", false, S::PARSE_OK, NONE, S::FF_AUTORUN_ON},
    {"f -A -", false, S::PARSE_OK, NONE, S::FF_AUTORUN_OFF},
    // Filter: save and clear.
    {"f -save", false, S::PARSE_OK, NONE, S::FF_SAVE},
    {"f3 -save", false, S::PARSE_OK, 3, S::FF_SAVE},
    {"f -save -a +", false, S::PARSE_INVALID_INPUT},
    {"f -clr -save", false, S::PARSE_INVALID_INPUT},
    {"f -clr", false, S::PARSE_OK, NONE, S::FF_RESET},
    {"f2 -clr -n 4 -v + -s WORKER", false, S::PARSE_OK, 2, S::FF_RESET},
    // Filter: data.
    {"f -data 4294967295", false, S::PARSE_OK, NONE, S::FF_DATA32, 0, 0, 0, 4294967295u},
    {"f -data 4294967296", false, S::PARSE_INVALID_PARAMETERS},
    {"f -data 0x100000001", false, S::PARSE_OK, NONE, S::FF_DATA32 | S::FF_DATA_HEX, 0, 0, 0, 1},
    {"f -data64 0x100000001", false, S::PARSE_OK, NONE, S::FF_DATA64 | S::FF_DATA_HEX, 0, 0, 0, 0x100000001ull},
    {"f -data64 0xFFFFFFFFFFFFFFFF", false, S::PARSE_OK, NONE, S::FF_DATA64 | S::FF_DATA_HEX, 0, 0, 0, ~0ull},
    {"f -data64 0x1FFFFFFFFFFFFFFFF", false, S::PARSE_INVALID_PARAMETERS},
    {"f -data64 18446744073709551615", false, S::PARSE_OK, NONE, S::FF_DATA64, 0, 0, 0, ~0ull},
    {"f -data64 18446744073709551616", false, S::PARSE_INVALID_PARAMETERS},
    {"f -data *", false, S::PARSE_OK, NONE, S::FF_DATA_OFF},
    {"f -data 0X10", false, S::PARSE_INVALID_PARAMETERS},
    {"f -data 0x", false, S::PARSE_INVALID_PARAMETERS},
    {"f -data 0xG", false, S::PARSE_INVALID_PARAMETERS},
    {"f -data -5", false, S::PARSE_INVALID_PARAMETERS},
    {"f -data 5 -data64 6", false, S::PARSE_INVALID_PARAMETERS},
    // Queue status.
    {"q CORE -c", false, S::PARSE_OK, NONE, S::QUEUE_COUNT, CORE},
    {"q core -r -c", false, S::PARSE_OK, NONE, S::QUEUE_RESET, CORE},
    {"qWORKER -R", false, S::PARSE_OK, NONE, S::QUEUE_RESET, WORKER},
    {"q CORE", false, S::PARSE_INVALID_INPUT},
    {"q cor -c", false, S::PARSE_INVALID_PARAMETERS},
    {"q DISPLAY -c", false, S::PARSE_INVALID_PARAMETERS},
    {"q CORE -c -c", false, S::PARSE_INVALID_PARAMETERS},
    {"q CORE -x", false, S::PARSE_INVALID_PARAMETERS},
    {"q", false, S::PARSE_INVALID_PARAMETERS},
    {"q CORE -c", true, S::PARSE_NOT_IN_RUNNING_STATE},
};
}  // namespace

TEST(MsgTraceCommand, ParsesEachFormIntoItsRequest)
{
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(std::string("'") + c.pszText + "'" + (c.bRunning ? " running" : ""));
        S::SParamData data;
        ASSERT_EQ(S::parseCommand(c.pszText, c.bRunning, data), c.eResult);
        if (c.eResult != S::PARSE_OK || data.eRequest == S::REQ_NONE)
            continue;
        const CTraceMsg rec = S::makeRequest(data);
        EXPECT_EQ(rec.m_u32Cmd, CTraceMsg::CMD_CONSOLE_REQUEST);
        EXPECT_EQ(rec.m_u32Handle, c.u32Index << 16 | data.eRequest);
        EXPECT_EQ(rec.m_u32Ctrl, c.u32Flags);
        EXPECT_EQ(rec.m_u32Id, c.u32Pid);
        EXPECT_EQ(rec.m_u32Source, c.u32Source);
        EXPECT_EQ(rec.m_u32Target, c.u32Dest);
        EXPECT_EQ(rec.m_u64Data, c.u64Data);
    }
}

TEST(MsgTraceCommand, RequestKindsOfListFilterAndQueue)
{
    S::SParamData data;
    ASSERT_EQ(S::parseCommand("l", false, data), S::PARSE_OK);
    EXPECT_EQ(S::makeRequest(data).m_u32Handle, 0xFFFF0001u);
    ASSERT_EQ(S::parseCommand("f5 -clr", false, data), S::PARSE_OK);
    EXPECT_EQ(S::makeRequest(data).m_u32Handle, 0x00050002u);
    ASSERT_EQ(S::parseCommand("q WORKER -c", false, data), S::PARSE_OK);
    EXPECT_EQ(S::makeRequest(data).m_u32Handle, 0xFFFF0003u);
}

TEST(MsgTraceCommand, WireIdBeyondTheTableIsADataTypeError)
{
    S::SParamData data;
    ASSERT_EQ(S::parseCommand("f -i 786", false, data), S::PARSE_OK);
    try
    {
        S::makeRequest(data);
        FAIL() << "no exception";
    }
    catch (const CDataTypeException& ex)
    {
        EXPECT_STREQ(ex.what(), "CParams: Id >= 786");
    }
    ASSERT_EQ(S::parseCommand("f -i 785", false, data), S::PARSE_OK);
    EXPECT_NO_THROW(S::makeRequest(data));
}

TEST(MsgTraceCommand, RequesterAddressTravelsInTheRequest)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(0x7F000005);
    addr.sin_port = htons(41234);
    CTraceMsg rec(CTraceMsg::CMD_CONSOLE_REQUEST);
    sockaddr_in back{};
    EXPECT_FALSE(S::requesterOf(rec, back));
    S::storeRequester(rec, addr);
    ASSERT_TRUE(S::requesterOf(rec, back));
    EXPECT_EQ(back.sin_addr.s_addr, addr.sin_addr.s_addr);
    EXPECT_EQ(back.sin_port, addr.sin_port);
    EXPECT_EQ(back.sin_family, AF_INET);
}

TEST(MsgTraceCommand, HelpTextHasItsLinesAndTheNameLists)
{
    const std::string& str = S::helpText();
    std::vector<std::string> astrLines;
    std::istringstream in(str);
    for (std::string strLine; std::getline(in, strLine);)
        astrLines.push_back(strLine);
    ASSERT_EQ(astrLines.size(), 78u);
    EXPECT_EQ(str.back(), '\n');
    EXPECT_EQ(str.find('\xA7'), std::string::npos);
    EXPECT_EQ(astrLines[1], "Message Tracing Help:");
    EXPECT_EQ(astrLines[53], "   Valid source names:  " + MsgTraceDirections::m_strValidSources() + " ");
    EXPECT_EQ(astrLines[54], "   Valid destination names:  " + MsgTraceDirections::m_strValidDestinations() + "  ");
    EXPECT_EQ(astrLines[65], "      valid queue names: " + MsgTraceQStatus::m_strValidQueues());
    EXPECT_EQ(astrLines[29],
              "      -v[x] [+|-] enables or disables the output of the first few data words of the buffer of an "
              "attached heap handle");
    EXPECT_EQ(astrLines[76], "      q core -c");
    EXPECT_EQ(astrLines[77], "");
}
}  // namespace msg_trace_command_test
