// The reply buffer: how the answers of one line are separated.

#include "api/OutputBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace output_buffer_test
{

using namespace Qor_Engine;

// The cases fit one rule: a failed query leaves a semicolon, and an answer puts one before itself
// only if there is text that does not already end in one. So an answer, a failure and an answer
// give "A;A", while two failures give ";;".
TEST(OutputBuffer, AnswersAreSeparatedOnceAndFailedQueriesKeepTheirField)
{
    using Step = std::function<void(COutputBuffer&)>;
    const Step answer = [](COutputBuffer& b) { b.append("A"); };
    const Step failed = [](COutputBuffer& b) { b.pushErrorResponse(); };
    const struct
    {
        const char* pszName;
        std::vector<Step> steps;
        const char* pszReply;
    } aCases[] = {
        {"one answer", {answer}, "A\n"},
        {"two answers", {answer, answer}, "A;A\n"},
        {"failed first", {failed, answer}, ";A\n"},
        {"two failed", {failed, failed}, ";;\n"},
        {"failed last", {answer, failed}, "A;\n"},
        {"failed between", {answer, failed, answer}, "A;A\n"},
        {"no answer", {}, "\n"},
    };
    for (const auto& c : aCases) {
        COutputBuffer buffer;
        for (const Step& step : c.steps) {
            step(buffer);
        }
        // Adds the line end, even when no step has written anything.
        buffer.finalize();
        EXPECT_EQ(buffer.c_str(), c.pszReply) << c.pszName;
    }
}

TEST(OutputBuffer, FormattedAnswers)
{
    COutputBuffer buffer;
    buffer.appendf("%s,%u", "QorAudio", 7u);
    buffer.appendf("%s", "");  // nothing, not even a separator
    // Only 4 of the 5 characters are taken, so the "x" is dropped. The byte A7 is not a letter and
    // passes unchanged.
    buffer.appendToUpper("slm\xA7x", 4);
    EXPECT_EQ(buffer.c_str(), "QorAudio,7;SLM\xA7");
    // "QorAudio,7" has 10 characters, the separator 1 and the last answer 4.
    EXPECT_EQ(buffer.length(), 15u);
    buffer.clear();
    EXPECT_TRUE(buffer.isEmpty());

    // A formatted answer is cut to 1022 characters.
    const std::string strLong(2000, 'x');
    buffer.appendf("%s", strLong.c_str());
    EXPECT_EQ(buffer.c_str(), std::string(1022, 'x'));
    // A plain one is not.
    buffer.clear();
    buffer.append(strLong.c_str());
    EXPECT_EQ(buffer.length(), 2000u);
}
}  // namespace output_buffer_test
