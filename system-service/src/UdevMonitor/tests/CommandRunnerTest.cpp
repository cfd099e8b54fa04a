// The real helper runner with harmless programs of the machine.

#include "UdevMonitor/CommandRunner.h"

#include <gtest/gtest.h>

#include <chrono>

namespace command_runner_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;

// printf repeats its format "[%s]" for each further argument, so every argument comes back in its
// own brackets. A shell would have run $(touch x), split the line at the semicolon and dropped the
// quotes of 'q'.
TEST(CommandRunnerTest, EachArgumentArrivesAsItIsWithoutAShell)
{
    CProcessCommandRunner runner;
    const SCommandResult result =
        runner.run({"printf", "[%s]", "/dev/sda1", "a b", "$(touch x)", "; rm -rf /tmp/none", "'q'"}, 5s);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.strOutput, "[/dev/sda1][a b][$(touch x)][; rm -rf /tmp/none]['q']");
}

TEST(CommandRunnerTest, ExitStatusAndMissingProgramsAreTold)
{
    CProcessCommandRunner runner;
    // "false" runs and exits with 1, so bStarted stays true while succeeded() is false; a name
    // that cannot be found leaves bStarted false.
    const SCommandResult failed = runner.run({"false"}, 5s);
    EXPECT_TRUE(failed.bStarted);
    EXPECT_FALSE(failed.succeeded());
    EXPECT_EQ(failed.iExitStatus, 1);
    const SCommandResult missing = runner.run({"zel-no-such-helper-program"}, 5s);
    EXPECT_FALSE(missing.bStarted);
}

TEST(CommandRunnerTest, AHelperThatHangsIsKilledAfterTheWait)
{
    CProcessCommandRunner runner;
    const auto start = std::chrono::steady_clock::now();
    const SCommandResult result = runner.run({"sleep", "30"}, 300ms);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(result.bTimedOut);
    EXPECT_FALSE(result.succeeded());
    EXPECT_LT(took, 5s);
    // The lower bound shows that the helper really got its 300 ms; the upper one, far below the 30
    // s sleep, that run() did not wait for its natural end.
    EXPECT_GE(took, 300ms);
}
}  // namespace
}  // namespace command_runner_test
