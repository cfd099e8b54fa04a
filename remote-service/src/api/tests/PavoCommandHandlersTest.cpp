// PavoCore's requests on the configuration-setup socket, handed to the
// handlers as the socket thread would; the answers are caught where the
// setup socket would send them.

#include "LogCapture.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/StorageExplorer.h"
#include "TempRoot.h"
#include "api/PavoCommandHandlers.h"
#include "links/ConfigSocketsItf.h"
#include "tests/KoltTestProgram.h"
#include "threads/MsgPayloadHeap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace pavo_command_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Stands in for the setup socket and keeps each answer the handlers send. The other calls of the
// interface give fixed values, and the two that send to other sockets report failure with -1.
class CSetupCatcher final : public CConfigSocketsItf
{
public:
    // Only one of load and set is filled, depending on how the message carries its data; the other
    // stays at zero.
    struct SAnswer
    {
        uint32_t u32Id = 0;
        CConfigLoadResponse::SData load{};
        CRemoteSetResponse::SData set{};
    };
    std::vector<SAnswer> answers;

    int sendSetupMsgToPavoCore(CStdMsg& msg) override
    {
        SAnswer a;
        a.u32Id = msg.id();
        // An answer to a load comes as a heap payload, a short one inside the message. The data is
        // copied out here because freePayload() below gives the block back, while the tests read
        // the answer later.
        if (msg.hasPayload())
            std::memcpy(&a.load, msg.hheapobj().dataptr(), sizeof(a.load));
        else
            msg.getValue64(&a.set);
        msg.freePayload();
        answers.push_back(a);
        return 0;
    }
    // The message is refused, but its payload is still freed, as sendSetupMsgToPavoCore does.
    int sendCtrlMsgToMfCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    std::string getMfCoreCfgCtrlResponse() const override { return {}; }
    float getMfCoreCfgCtrlFloat32Response() const override { return 0.0f; }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return 0; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return 0; }
    bool responseIsDefaultValue() const override { return false; }
};

// The catcher is declared before the scope that registers it, so it is there when the handlers
// look for it and outlives the registration.
class CPavoCommands : public ::testing::Test
{
protected:
    void load(const char* pszName)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CConfigLoadData::SData), nullptr);
        // A failed ASSERT leaves only load(), not the calling test, which then stops at its own
        // check for one answer.
        ASSERT_NE(h, INVALID_PAYLOAD_HEAPOBJECT);
        auto* p = static_cast<CConfigLoadData::SData*>(h.dataptr());
        // Zeroing gives the fields not set below a known value. It also ends the name: strncpy
        // writes at most one byte less than the array holds, so the last byte stays zero.
        std::memset(p, 0, sizeof(*p));
        std::strncpy(p->Name.String, pszName, sizeof(p->Name.String) - 1);
        // The handler has to copy this value into its answer, where the test looks for it.
        p->Source = 1;
        CStdMsg msg(CParams::EXPLORER_CONFIG_LOAD, PAVOCSETUP_FOR_TEST, h);
        dispatch(msg);
        // dispatchMessage takes the message as const, so the payload is still the sender's to
        // free.
        msg.freePayload();
    }
    void dispatch(const CStdMsg& msg)
    {
        // Starts as true so that the check below shows the handlers really set it to false.
        bool bComplete = true;
        m_Handlers.dispatchMessage(msg, PAVOCSETUP_FOR_TEST, bComplete);
        EXPECT_FALSE(bComplete);  // the setup socket releases no configuration wait
    }

    static constexpr EThreadXID PAVOCSETUP_FOR_TEST = static_cast<EThreadXID>(9);
    CTempRoot m_Root;
    CLogCapture m_Log;
    CSetupCatcher m_Catcher;
    CKoltTestObjectsScope m_Scope{SKoltTestObjects{nullptr, nullptr, nullptr, nullptr, nullptr, &m_Catcher}};
    PavoCommandHandlers m_Handlers;
};

// A name with a separator or ".." is refused as 54 without a text. "missing" is a proper name
// whose file cannot be opened: that is result 550, which becomes 13 and brings its text along.
TEST_F(CPavoCommands, ALoadThatCannotReadItsFileIsAnsweredWithTheFileError)
{
    const struct
    {
        const char* pszName;
        uint32_t u32Member;
        const char* pszText;
    } aCases[] = {
        {"missing", 13, "Configuration File I/O error"},
        {"../etc/passwd", 54, ""},
        {"a/b", 54, ""},
        {"..", 54, ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The catcher lives through all cases, so the answers of the last one have to go.
        m_Catcher.answers.clear();
        load(c.pszName);
        ASSERT_EQ(m_Catcher.answers.size(), 1u);
        const auto& a = m_Catcher.answers[0];
        EXPECT_EQ(a.u32Id, CParams::EXPLORER_CONFIG_LOAD_RESPONSE);
        EXPECT_EQ(a.load.Response.Param, CParams::EXPLORER_CONFIG_LOAD);
        EXPECT_EQ(a.load.Response.Error, c.u32Member);
        EXPECT_STREQ(a.load.ErrorText.String, c.pszText);
        EXPECT_EQ(a.load.Source, 1u);
    }
}

TEST_F(CPavoCommands, ALoadWithoutPayloadIsAMemoryError)
{
    CStdMsg msg(CParams::EXPLORER_CONFIG_LOAD, PAVOCSETUP_FOR_TEST);
    dispatch(msg);
    ASSERT_EQ(m_Catcher.answers.size(), 1u);
    // The same member that result 500 is translated to.
    EXPECT_EQ(m_Catcher.answers[0].load.Response.Error, 19u);
}

TEST_F(CPavoCommands, ATimeZoneResultIsLoggedAndTheZoneReadAgain)
{
    const char* pszSaved = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv. The pointer itself
    // is kept only to tell an unset variable from an empty one.
    const std::string strSaved = pszSaved != nullptr ? pszSaved : "";
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    ::setenv("TZ", "ZZZ-3", 1);
    // TZ now says "ZZZ-3", but the C library still works with UTC0, because tzset was not called
    // after the change. Only the handler can bring the new zone into effect.
    CStdMsg msg(CParams::TIME_ZONE_SET_SUCCESS, PAVOCSETUP_FOR_TEST, 0u);
    dispatch(msg);
    // POSIX counts the offset westward, so "ZZZ-3" is three hours east of UTC and timezone is
    // -10800. The result sent was 0, a failure, so the zone is read again in that case too.
    EXPECT_EQ(timezone, -3 * 3600);
    EXPECT_EQ(m_Log.count("Time Zone setting failure received from Pavo Core"), 1u);
    CStdMsg ok(CParams::TIME_ZONE_SET_SUCCESS, PAVOCSETUP_FOR_TEST, 1u);
    dispatch(ok);
    EXPECT_EQ(m_Log.count("Time Zone setting success received from Pavo Core"), 1u);
    if (pszSaved != nullptr)
        ::setenv("TZ", strSaved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_TRUE(m_Catcher.answers.empty());
}

// From 1000 to 1058 the member is the result less 1000, as in 1054 to 54. 1059 is past that range
// and gives 20. Below 1000 several results can share a member, such as 370 and 371, which both
// give 16.
TEST(PavoCommandErrors, ResultsBecomeResponseErrorMembers)
{
    const struct
    {
        uint32_t u32Result, u32Member;
    } aCases[] = {
        {0, 0},    {300, 18}, {303, 18},   {351, 17},  {370, 16},   {371, 16},  {500, 19},
        {550, 13}, {551, 14}, {552, 15},   {560, 23},  {565, 28},   {700, 29},  {999, 21},
        {1000, 0}, {1001, 1}, {1054, 54},  {1058, 58}, {1059, 20},
    };
    for (const auto& c : aCases)
    {
        EXPECT_EQ(PavoCommandHandlers::translateParserError(c.u32Result), c.u32Member) << c.u32Result;
    }
}
}  // namespace
}  // namespace pavo_command_handlers_test
