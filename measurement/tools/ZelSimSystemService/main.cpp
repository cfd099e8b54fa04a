// Plays the system service for a desktop run of the measurement program where
// PavoCore is not built: announces itself, answers the settings the program
// fetches (an SD card at the root's "/media/SdCard1") and ends the fetch, so
// that the program opens its displays. Runs until Ctrl-C or SIGTERM.
//
//   ZelSimSystemService
//
// The program's root and IPC prefix come from ZEL_ROOT and ZEL_IPC_PREFIX,
// as for the program itself. Use it beside Frontis; ZelSimDisplay
// --system-service plays both neighbours where Frontis does not run.

#include "SimPeers.h"

#include <csignal>
#include <cstdio>

namespace
{
using namespace Qor_Engine::SimPeers;
using namespace std::chrono_literals;

volatile std::sig_atomic_t g_bStop = 0;

void onStop(int)
{
    g_bStop = 1;
}
}  // namespace

int main(int argc, char** /*argv*/)
{
    if (argc != 1)
    {
        std::fprintf(stderr, "usage: ZelSimSystemService\n");
        return 2;
    }
    struct sigaction stop{};
    stop.sa_handler = &onStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    CSystemServicePeer systemService(Qor_Engine::RuntimeEnv::pathForCreate("/media/SdCard1/"));
    if (!systemService.isBound())
    {
        std::fprintf(stderr, "ZelSimSystemService: cannot bind the system service's socket (is PavoCore running?)\n");
        return 1;
    }
    bool bSynced = false;
    while (!g_bStop)
    {
        if (systemService.pump(50ms) && !bSynced)
        {
            std::printf("ZelSimSystemService: the measurement program is synchronised\n");
            std::fflush(stdout);
            bSynced = true;
        }
    }
    return 0;
}
