#pragma once
// External helper programs (blkid, the FUSE mounters) as the storage unit
// runs them: an argument vector, never a shell, so that a node or a mount
// point is one argument whatever it contains; standard output collected;
// and a bounded wait, after which a helper that hangs is killed.

#include <chrono>
#include <string>
#include <vector>

namespace Qor_Engine
{
struct SCommandResult
{
    bool bStarted = false;   // the program could be run at all
    bool bTimedOut = false;  // killed after the wait
    int iExitStatus = -1;    // its exit status when it ended by itself
    std::string strOutput;   // standard output

    bool succeeded() const { return bStarted && !bTimedOut && iExitStatus == 0; }
};

class ICommandRunner
{
public:
    virtual ~ICommandRunner() = default;
    virtual SCommandResult run(const std::vector<std::string>& astrArgv, std::chrono::milliseconds timeout) = 0;
};

// The machine's programs, found in PATH.
class CProcessCommandRunner final : public ICommandRunner
{
public:
    SCommandResult run(const std::vector<std::string>& astrArgv, std::chrono::milliseconds timeout) override;
};
}  // namespace Qor_Engine
