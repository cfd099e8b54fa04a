/*
 * Drives a dispatch table with recording handlers and checks which of them each message reaches. A
 * message carries its parameter id in the first word. The table looks up the handler registered
 * for that id and falls back to the shared ParamHandlerBaseObj where none is. Ids outside the
 * enumeration, second registrations and throwing handlers are covered as well, with the captured
 * log showing which of these are reported.
 */
#include "threads/ParamDispatchTable.h"

#include "LogCapture.h"
#include "threads/StdMsg.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace param_dispatch_table_test
{

using namespace Qor_Engine;

namespace
{
constexpr auto BEYOND = static_cast<CParams::Enum>(CParams::ENUM_N);  // 1094

// Records what it is handed; throws for messages whose value is THROW.
class CRecordingHandler : public CParamHandlerBase
{
public:
    static constexpr unsigned THROW = 0xBADu;
    void handleParam(CStdMsg& msg) override
    {
        // Stored before the throw, so a test can see that the handler was reached even when it
        // fails.
        m_au32Values.push_back(msg.getUInt());
        if (msg.getUInt() == THROW)
            throw std::runtime_error("value out of range");
    }
    std::vector<unsigned> m_au32Values;
};

// A handler class that keeps the base version.
class CSilentHandler : public CParamHandlerBase
{
};

// Takes the id as a plain number, so that ids outside the enumeration can be sent too.
CStdMsg messageOf(unsigned u32Member, unsigned u32Value)
{
    CStdMsg msg;
    msg.setValue(u32Member, u32Value);
    return msg;
}
}  // namespace

TEST(ParamDispatchTable, NewTableIsEmptyAndDispatchesNothing)
{
    zeltest::CLogCapture log;
    CParamDispatchTable table;
    for (unsigned int m = 0; m < CParams::ENUM_N; ++m)
        ASSERT_EQ(table.getObj(static_cast<CParams::Enum>(m)), &ParamHandlerBaseObj) << m;
    // The first id, one between, the last valid one (1093), the first beyond it and the largest
    // 32-bit value: none may fail or log.
    for (unsigned int m : {0u, 22u, 1093u, 1094u, 0xFFFFFFFFu})
    {
        CStdMsg msg = messageOf(m, 1);
        table.handleParam(msg, "test");
    }
    EXPECT_TRUE(log.records().empty());
}

TEST(ParamDispatchTable, FirstRegistrationWins)
{
    zeltest::CLogCapture log;
    CParamDispatchTable table;
    CRecordingHandler first, second;

    // An id out of range is refused by the return value alone, without a log record.
    EXPECT_FALSE(table.registerParam(BEYOND, &first));
    EXPECT_TRUE(log.records().empty());

    EXPECT_TRUE(table.registerParam(CParams::MEAS_FUNCTION, &first));
    // Another handler for a taken slot is refused with an error, and the slot keeps its first
    // owner.
    EXPECT_FALSE(table.registerParam(CParams::MEAS_FUNCTION, &second));
    EXPECT_EQ(log.count(ERROR, "parameter MEAS_FUNCTION is already registered to dispatcher"), 1u);
    EXPECT_EQ(table.getObj(CParams::MEAS_FUNCTION), &first);

    // The owner registering again keeps its slot and is no error.
    EXPECT_TRUE(table.registerParam(CParams::MEAS_FUNCTION, &first));
    EXPECT_EQ(log.count(ERROR, "already registered"), 1u);

    // A registration does not leak into other slots or other tables.
    EXPECT_EQ(table.getObj(CParams::PARAM_REQUEST), &ParamHandlerBaseObj);
    CParamDispatchTable other;
    EXPECT_EQ(other.getObj(CParams::MEAS_FUNCTION), &ParamHandlerBaseObj);
}

TEST(ParamDispatchTable, DispatchesByTheFirstWordOnly)
{
    CParamDispatchTable table;
    CRecordingHandler measFunction, lastMember;
    CSilentHandler silent;
    ASSERT_TRUE(table.registerParam(CParams::MEAS_FUNCTION, &measFunction));
    ASSERT_TRUE(table.registerParam(CParams::NC_RESULT_NAME, &lastMember));
    ASSERT_TRUE(table.registerParam(CParams::PARAM_REQUEST, &silent));

    struct SCase
    {
        unsigned u32Member;
        unsigned u32Value;
    };
    // Of these six, 3 and 4 reach measFunction and 10 reaches lastMember. The 7 ends in the base
    // version that CSilentHandler inherits, 8 has no handler registered, and 9 lies beyond the
    // table.
    const SCase aMessages[] = {
        {CParams::MEAS_FUNCTION, 3}, {CParams::PARAM_REQUEST, 7}, {CParams::UNDEF, 8},
        {1094, 9},                   {CParams::NC_RESULT_NAME, 10}, {CParams::MEAS_FUNCTION, 4},
    };
    for (const SCase& c : aMessages)
    {
        CStdMsg msg = messageOf(c.u32Member, c.u32Value);
        // The name passed along may be null.
        table.handleParam(msg, nullptr);
    }
    EXPECT_EQ(measFunction.m_au32Values, (std::vector<unsigned>{3, 4}));
    EXPECT_EQ(lastMember.m_au32Values, (std::vector<unsigned>{10}));
}

TEST(ParamDispatchTable, AThrowingHandlerIsLoggedAndTheNextMessageIsHandled)
{
    zeltest::CLogCapture log;
    CParamDispatchTable table;
    CRecordingHandler handler;
    ASSERT_TRUE(table.registerParam(CParams::MEAS_FUNCTION, &handler));

    CStdMsg bad = messageOf(CParams::MEAS_FUNCTION, CRecordingHandler::THROW);
    EXPECT_NO_THROW(table.handleParam(bad, "core"));
    // The exception stops inside the table: it leaves an error with the text of what() and a
    // failed assertion at CRIT, and the caller carries on.
    EXPECT_EQ(log.count(ERROR, "unhandled MFCore Exception: value out of range"), 1u);
    EXPECT_EQ(log.count(CRIT, "Assertion Failed Expression : 0"), 1u);

    CStdMsg next = messageOf(CParams::MEAS_FUNCTION, 2);
    table.handleParam(next, "core");
    // Both values are there, so the handler stays registered after it has thrown.
    EXPECT_EQ(handler.m_au32Values, (std::vector<unsigned>{CRecordingHandler::THROW, 2}));
    EXPECT_EQ(log.count(ERROR, "unhandled MFCore Exception"), 1u);
}
}  // namespace param_dispatch_table_test
