/*
 * Runs short /bin/sh scripts through CProgramProcess and checks which ThreadSanitizer lines fail
 * the test that started them. The parameterized cases print a data race and must raise one failure
 * quoting it, whether the script exits by itself or is killed. The last test holds the other side:
 * naming the tool, or warning of a signal-unsafe call, must raise none.
 */
#include "PollUntil.h"
#include "ProgramProcess.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace program_process_test
{
namespace
{
using zeltest::CProgramProcess;
using zeltest::SProgramStart;

constexpr const char* kRaceLine = "WARNING: ThreadSanitizer: data race (pid=4242)";

struct SReportCase
{
    const char* pcName;
    // The shell's script: it writes the report somewhere and ends somehow.
    std::string strScript;
    bool bOneStream;
    // The test kills it once the report is in, as a program that hangs on
    // its way out is.
    bool bKilled;
};

class ProgramProcessRaceReport : public ::testing::TestWithParam<SReportCase>
{
};

TEST_P(ProgramProcessRaceReport, FailsTheTestThatStartedTheProgram)
{
    const SReportCase& c = GetParam();
    // Exactly one non-fatal failure is accepted. The process object lives inside the block, so a
    // failure raised as late as its destructor still counts.
    EXPECT_NONFATAL_FAILURE(
        {
            CProgramProcess program(SProgramStart{
                .strPath = "/bin/sh", .bOneStream = c.bOneStream, .astrArgs = {"-c", c.strScript}});
            ASSERT_TRUE(program.isSpawned());
            if (c.bKilled)
            {
                // Killed earlier, the shell might not have written the line yet.
                ASSERT_TRUE(zeltest::pollUntil([&] {
                    return (program.err() + program.out()).find("ThreadSanitizer") != std::string::npos;
                }));
                program.signal(SIGKILL);
            }
            ASSERT_TRUE(program.waitForExit(std::chrono::seconds(10)));
        },
        "/bin/sh reported a race:\nWARNING: ThreadSanitizer: data race (pid=4242)");
}

const std::string kOnErr = std::string("echo 'starting'; echo '") + kRaceLine + "' >&2; ";
// With exec, sleep takes over the shell's process, so SIGKILL leaves no child behind; 60 s
// outlasts the 10 s wait. In the last case the quoted report must begin with the race, not with
// the warning before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramProcessRaceReport,
    ::testing::Values(SReportCase{"OnErrorOutputThenExitsCleanly", kOnErr + "exit 0", false, false},
                      SReportCase{"InOneStreamWithOtherLines", kOnErr + "echo 'more'; exit 0", true, false},
                      SReportCase{"ThenKilledBeforeItCouldExit", kOnErr + "exec sleep 60", false, true},
                      SReportCase{"AfterASignalUnsafeCall",
                                  "echo 'WARNING: ThreadSanitizer: signal-unsafe call inside of a signal (pid=7)' >&2; " +
                                      kOnErr + "exit 0",
                                  false, false}),
    [](const auto& info) { return std::string(info.param.pcName); });

TEST(ProgramProcessRaceReport, ASignalUnsafeCallOrAMereMentionFailsNothing)
{
    const char* apszScripts[] = {
        "echo 'built with ThreadSanitizer: yes' >&2",
        "echo 'WARNING: ThreadSanitizer: signal-unsafe call inside of a signal (pid=7)' >&2",
    };
    for (const char* pszScript : apszScripts)
    {
        // Declared before the program, so it still names the script while the program is
        // destroyed.
        SCOPED_TRACE(pszScript);
        CProgramProcess program(SProgramStart{.strPath = "/bin/sh", .astrArgs = {"-c", pszScript}});
        EXPECT_TRUE(program.waitForExit(std::chrono::seconds(10)));
    }
}

}  // namespace
}  // namespace program_process_test
