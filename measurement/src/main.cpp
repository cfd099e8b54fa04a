// ZelNonTA, the measurement program.

#include "Core/ProgramMain.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "process/ProgramInstance.h"

#include <cstdio>
#include <exception>

namespace
{
// Before every other global: no queue, socket or database of the program is
// touched until it holds its instance.
[[maybe_unused]] const Qor_Engine::CProgramInstance g_Instance __attribute__((init_priority(101)));

// Every thread and controller exists before main, in the program's order.
[[maybe_unused]] const bool g_bStaticObjectsBuilt = (Qor_Engine::buildStaticObjects(), true);
}  // namespace

int main()
{
    using namespace Qor_Engine;
    try
    {
        return runZelNonTA();
    }
    catch (const std::exception& ex)
    {
        std::fprintf(stderr, "unhandled exception in main: %s\n", ex.what());
        ZEL_LOG(ERROR, "unhandled exception in main: %s", ex.what());
    }
    catch (...)
    {
        std::fprintf(stderr, "unhandled unknown exception in main\n");
        ZEL_LOG(ERROR, "unhandled unknown exception in main");
    }
    return 0;
}
