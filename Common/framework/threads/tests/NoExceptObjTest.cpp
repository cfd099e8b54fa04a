/*
 * Puts error texts into the static store of CNoExceptObj and reads them back through the log. The
 * store outlives a single test, so the fixture clears it before and after each one. The tests
 * check the count and order of the texts, and what is kept of a text that no longer fits.
 */
#include "LogCapture.h"
#include "threads/NoExceptObj.h"

#include <gtest/gtest.h>

#include <string>

namespace no_except_obj_test
{

using namespace Qor_Engine;

namespace
{
class CNoExceptObjTest : public ::testing::Test
{
protected:
    void SetUp() override { CNoExceptObj::clearErrMsgs(); }
    void TearDown() override { CNoExceptObj::clearErrMsgs(); }

    static std::vector<std::string> logged()
    {
        // The capture has to be alive before the texts are logged, or their records would be
        // missed.
        zeltest::CLogCapture log;
        CNoExceptObj::logErrorMessages();
        std::vector<std::string> astr;
        for (const auto& r : log.records())
        {
            EXPECT_EQ(r.level, DEBUG);
            // The record's text follows the "[level][file:line] " prefix.
            astr.push_back(r.strText.substr(r.strText.find("] ") + 2));
        }
        return astr;
    }
};
}  // namespace

TEST_F(CNoExceptObjTest, TextsAreLoggedInOrder)
{
    CNoExceptObj::setErrMsg("failed to set stack size");
    CNoExceptObj::setErrMsg(std::string("Operation not permitted"));
    CNoExceptObj::setErrMsg("");
    CNoExceptObj::setErrMsg("last");
    EXPECT_EQ(CNoExceptObj::getErrMsgsCount(), 4u);
    EXPECT_EQ(logged(), (std::vector<std::string>{"failed to set stack size", "Operation not permitted", "", "last"}));
}

TEST_F(CNoExceptObjTest, TextsAreCutAtTheEndOfTheBufferAndThenDropped)
{
    // The buffer holds 1024 characters, each text followed by a terminator.
    struct SCase
    {
        std::size_t u32First;
        std::string strSecond;
        unsigned u32Count;
        const char* pszSecondStored;  // nullptr: dropped
    };
    // A text of 1021 characters takes 1022 with its terminator. That leaves 2 of 1024, so "bb" is
    // stored as "b" and its terminator.
    const SCase aCases[] = {
        {1100, "second", 1, nullptr},                 // the first fills the buffer
        {1023, "x", 1, nullptr},
        {1022, "bb", 2, ""},                          // room for the terminator only
        {1021, "bb", 2, "b"},
        {1000, std::string(50, 'b'), 2, "bbbbbbbbbbbbbbbbbbbbbb"},  // 22 of 50
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32First);
        CNoExceptObj::clearErrMsgs();
        CNoExceptObj::setErrMsg(std::string(c.u32First, 'a'));
        CNoExceptObj::setErrMsg(c.strSecond);
        // By now the buffer is full in every case, so this text must never raise the count.
        CNoExceptObj::setErrMsg("third");
        EXPECT_EQ(CNoExceptObj::getErrMsgsCount(), c.u32Count);
        const std::vector<std::string> astr = logged();
        // Stops here on a wrong size, because the checks below index into the list.
        ASSERT_EQ(astr.size(), c.u32Count);
        // A journal record is cut at 1023 characters, so only its start shows.
        EXPECT_EQ(astr[0].find_first_not_of('a'), std::string::npos);
        if (c.pszSecondStored != nullptr)
        {
            EXPECT_EQ(astr[1], c.pszSecondStored);
        }
    }
}
}  // namespace no_except_obj_test
