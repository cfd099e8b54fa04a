/*
 * Checks the text that CZelLog builds and where it ends up. The prefix cases call the formatter
 * directly through a variadic helper, while the record and assertion tests go through the macros
 * and read back what CLogCapture collected. Standard output is captured separately, since a failed
 * assertion writes to both.
 */
#include "LogCapture.h"
#include "ZelLog.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qor_Engine;

namespace
{
// Declared apart from its body because GCC takes no such attribute on a definition; it has the
// compiler check the arguments from the fifth on against the format.
std::string format(zellog_level level, const char* pszFile, const char* pszLine, const char* pszFmt, ...)
    __attribute__((format(printf, 4, 5)));
std::string format(zellog_level level, const char* pszFile, const char* pszLine, const char* pszFmt, ...)
{
    char sz[CZelLog::RECORD_SIZE];
    va_list args;
    va_start(args, pszFmt);
    CZelLog::zellog_vformat(sz, sizeof(sz), level, pszFile, pszLine, pszFmt, args);
    va_end(args);
    return sz;
}
}  // namespace

TEST(ZelLogPrefix, FieldsAreRightAlignedAndLongerTextsStandInFull)
{
    struct SCase
    {
        zellog_level level;
        const char* pszFile;
        const char* pszLine;
        const char* pszExpected;
    };
    // The fields are at least 5, 18 and 4 characters wide: "main" gets 14 spaces and 167 gets one,
    // while 12345 and the 32-character file name widen theirs.
    const SCase aCases[] = {
        {ERROR, "CODE_FILE=/src/app/main", "CODE_LINE=167", "[ERROR][              main: 167] x"},
        {INFO, "CODE_FILE=src/main", "CODE_LINE=7", "[ INFO][              main:   7] x"},
        // Without a "/" the whole file string stands in the field.
        {NOTICE, "CODE_FILE=main", "CODE_LINE=7", "[NOTICE][    CODE_FILE=main:   7] x"},
        {WARNING, "no/slash/file.cpp", "12345", "[WARNING][          file.cpp:12345] x"},
        {DEBUG, "CODE_FILE=/a_very_long_source_file_name.cpp", "CODE_LINE=1",
         "[DEBUG][a_very_long_source_file_name.cpp:   1] x"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszExpected);
        EXPECT_EQ(format(c.level, c.pszFile, c.pszLine, "x"), c.pszExpected);
    }
}

TEST(ZelLogRecord, IsCutAt1023CharactersAndReachesTheSink)
{
    zeltest::CLogCapture capture;
    const std::string strLong(3000, 'a');
    ZEL_LOG(WARNING, "%s", strLong.c_str());
    // Formatted a second time, "100% done" would lose its text, as "% d" is itself a conversion.
    ZEL_LOG(ERROR, "100%% %s", "done");
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 2u);
    // The limit includes the prefix, so fewer than 1023 of the 3000 letters remain.
    EXPECT_EQ(records[0].strText.size(), 1023u);
    EXPECT_EQ(records[0].level, WARNING);
    EXPECT_NE(records[1].strText.find("ZelLogTest.cpp"), std::string::npos);
    // Only the last 9 characters are compared, as the prefix holds a line number that moves with
    // the source.
    EXPECT_EQ(records[1].strText.substr(records[1].strText.size() - 9), "100% done");
}

TEST(ZelLogAssert, LogsAtCritPrintsOnceAndReturns)
{
    zeltest::CLogCapture capture;
    ::testing::internal::CaptureStdout();
    ZEL_ASSERT(1 + 1 == 3);
    ZEL_ASSERT(true);
    const std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(capture.count(CRIT, "Assertion Failed Expression : 1 + 1 == 3"), 1u);
    // One record in all: the assertion that holds logs nothing.
    EXPECT_EQ(capture.records().size(), 1u);
    EXPECT_NE(strOut.find(" ------ Assertion \"1 + 1 == 3\" failed: CODE_FILE="), std::string::npos);
    EXPECT_NE(strOut.find(", CODE_LINE="), std::string::npos);
}

TEST(ZelLogPrint, PrintsFormattedTextUnchanged)
{
    ::testing::internal::CaptureStdout();
    // Percent signs in an argument are plain text; the result is the number of characters printed,
    // here 6.
    const int n = CZelLog::safe_printf("%s", "50% %d");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "50% %d");
    EXPECT_EQ(n, 6);
}
