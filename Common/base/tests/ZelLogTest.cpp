/*
 * Checks the log and print functions of CZelLog: the record prefix, the cut of long records, the
 * assertion macro, plain printing, the way out without a journal, and the locks after a thread was
 * cancelled. Records are either formatted directly through a small variadic helper or caught by a
 * CLogCapture while it lives. Two tests look at the real standard streams, and the last one
 * replaces these for the whole process while its threads write.
 */
#include "LogCapture.h"
#include "ZelLog.h"

#include "RuntimeEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <ctime>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace zel_log_test
{

using namespace Qor_Engine;

namespace
{
std::string format(zellog_level level, const char* pszFile, const char* pszLine, const char* pszFmt, ...)
    __attribute__((format(printf, 4, 5)));
// Passes its variable arguments on to zellog_vformat(), so that a test sees the finished record
// text without sending it anywhere. The format attribute on the declaration lets the compiler
// check the arguments as for printf.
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
    // The level is padded to 5 characters, the file to 18 and the line to 4. A longer text such as
    // "NOTICE" or "12345" widens its field and is not cut. Of the file only the part behind the
    // last "/" remains, and a line number is accepted with or without "CODE_LINE=".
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
    // Together with the prefix, 3000 characters are far more than one record holds.
    const std::string strLong(3000, 'a');
    ZEL_LOG(WARNING, "%s", strLong.c_str());
    ZEL_LOG(ERROR, "100%% %s", "done");
    const auto records = capture.records();
    // An ASSERT, because the lines below index both records and must not run with fewer.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].strText.size(), 1023u);
    EXPECT_EQ(records[0].level, WARNING);
    EXPECT_NE(records[1].strText.find("ZelLogTest.cpp"), std::string::npos);
    // "100% done" has 9 characters, so the end of the record is compared without depending on the
    // prefix. It also shows that "%%" becomes a single "%".
    EXPECT_EQ(records[1].strText.substr(records[1].strText.size() - 9), "100% done");
}

TEST(ZelLogAssert, LogsAtCritPrintsOnceAndReturns)
{
    zeltest::CLogCapture capture;
    ::testing::internal::CaptureStdout();
    // The failed assertion must let the program go on, or the next line would not be reached. Code
    // that uses ZEL_ASSERT therefore still has to handle the bad value itself.
    ZEL_ASSERT(1 + 1 == 3);
    ZEL_ASSERT(true);
    const std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(capture.count(CRIT, "Assertion Failed Expression : 1 + 1 == 3"), 1u);
    // The assertion that holds must add no record of its own.
    EXPECT_EQ(capture.records().size(), 1u);
    EXPECT_NE(strOut.find(" ------ Assertion \"1 + 1 == 3\" failed: CODE_FILE="), std::string::npos);
    EXPECT_NE(strOut.find(", CODE_LINE="), std::string::npos);
}

TEST(ZelLogPrint, PrintsFormattedTextUnchanged)
{
    ::testing::internal::CaptureStdout();
    // The percent signs are in an argument, not in the format, so they must come out as they are.
    // The result is the number of characters printed, 6 for "50% %d".
    const int n = CZelLog::safe_printf("%s", "50% %d");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "50% %d");
    EXPECT_EQ(n, 6);
}

// Where the machine has no journal, the journal library answers success and
// drops the line: the line must reach standard error instead, whatever
// ZEL_LOG_STDERR says.
TEST(ZelLogOutput, WithoutAJournalALineGoesToStandardError)
{
    // With a journal socket present the line would be taken by the journal, and there would be
    // nothing to see on standard error.
    if (::access("/run/systemd/journal/socket", F_OK) == 0)
        GTEST_SKIP() << "this machine has a journal";
    if (RuntimeEnv::logToStderr())
        GTEST_SKIP() << "ZEL_LOG_STDERR=1 sends every line to standard error anyway";
    ::testing::internal::CaptureStderr();
    const int iResult = ZEL_LOG(INFO, "a line without a journal %d", 42);
    const std::string strErr = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(strErr.find("a line without a journal 42\n"), std::string::npos) << strErr;
    // The caller still gets a negative result, although the line was written to standard error.
    EXPECT_LT(iResult, 0) << "the journal did not take the line";
}

namespace
{
// Thread body that keeps both output paths busy, so that a cancellation is likely to arrive in the
// middle of a write. The explicit cancellation point gives every pass a place where the thread can
// end.
void* printUntilCancelled(void*)
{
    for (;;)
    {
        CZelLog::safe_printf("a line that a cancellation may cut\n");
        ZEL_LOG(DEBUG, "a record that a cancellation may cut");
        pthread_testcancel();  // as a thread's receive or sleep would be
    }
    return nullptr;
}

// Standard output and error go nowhere while it lives.
class CSilencedOutput
{
public:
    CSilencedOutput()
    {
        // Text still buffered belongs to the real outputs, so it is flushed before the descriptors
        // are exchanged.
        std::fflush(stdout);
        std::fflush(stderr);
        // These duplicates keep the real outputs open, and the destructor puts them back from
        // here.
        m_iOut = ::dup(STDOUT_FILENO);
        m_iErr = ::dup(STDERR_FILENO);
        const int iNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(iNull, STDOUT_FILENO);
        ::dup2(iNull, STDERR_FILENO);
        ::close(iNull);
    }
    ~CSilencedOutput()
    {
        ::dup2(m_iOut, STDOUT_FILENO);
        ::dup2(m_iErr, STDERR_FILENO);
        ::close(m_iOut);
        ::close(m_iErr);
    }
    // A copy would restore and close the same two saved descriptors a second time.
    CSilencedOutput(const CSilencedOutput&) = delete;
    CSilencedOutput& operator=(const CSilencedOutput&) = delete;

private:
    int m_iOut = -1;
    int m_iErr = -1;
};
}  // namespace

// Whether no thread holds the lock; never waits.
bool isFree(FILE* pStream)
{
    // A stream lock is recursive for its owner, so this answers for other threads and not for the
    // calling one.
    if (ftrylockfile(pStream) != 0)
        return false;
    funlockfile(pStream);
    return true;
}
bool isFree(std::mutex& lock)
{
    // The calling thread must not hold the mutex itself, because try_lock() on an owned std::mutex
    // is undefined.
    if (!lock.try_lock())
        return false;
    lock.unlock();
    return true;
}

// The program stops a thread that does not take its stop command by
// cancelling it, wherever it is; one that was writing a line must not leave
// the output locked for everybody else.
TEST(ZelLogOutput, AThreadCancelledWhileWritingLeavesNoLockBehind)
{
    ::setenv("ZEL_LOG_STDERR", "1", 1);
    RuntimeEnv::reload();
    // Set to the first failure found, which also ends the loop. It is kept as plain text and
    // reported after the real outputs are back.
    const char* pszStuck = nullptr;
    {
        const CSilencedOutput silenced;
        for (int i = 0; i < 50 && pszStuck == nullptr; ++i)
        {
            pthread_t thread{};
            ASSERT_EQ(pthread_create(&thread, nullptr, &printUntilCancelled, nullptr), 0);
            // Waits 0, 200, 400, 600 or 800 microseconds in turn, so that the cancellations hit
            // the writer at different points.
            std::this_thread::sleep_for(std::chrono::microseconds(200 * (i % 5)));
            pthread_cancel(thread);
            // A writer that waits for a lock left behind cannot be cancelled.
            timespec deadline{};
            // pthread_timedjoin_np() expects an absolute time on this clock, not a duration. The
            // locks are examined only after a successful join, when the writer is certain to be
            // gone.
            clock_gettime(CLOCK_REALTIME, &deadline);
            deadline.tv_sec += 10;
            if (pthread_timedjoin_np(thread, nullptr, &deadline) != 0)
                pszStuck = "a writer waits for a lock that a cancelled thread left behind";
            else if (!isFree(stdout) || !isFree(stderr))
                pszStuck = "a cancelled thread left a standard stream locked";
            else if (!isFree(CZelLog::m_Lock))
                pszStuck = "a cancelled thread left the print lock locked";
        }
    }
    ::unsetenv("ZEL_LOG_STDERR");
    RuntimeEnv::reload();
    if (pszStuck != nullptr)
    {
        // Not through a stream that may be locked, and without waiting for the
        // stuck threads.
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, pszStuck, std::strlen(pszStuck));
        std::_Exit(1);
    }
}
}  // namespace zel_log_test
