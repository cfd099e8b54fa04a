// Watches a running ZelNonTA from the local display's socket pair: waits
// until the program opens its displays, starts a measurement and prints the
// run status and the five level panels as they arrive, until Ctrl-C.
//
//   ZelSimDisplay [--system-service] [--no-start]
//
// --system-service also plays the system service (on a desktop without it
// the program never opens its displays). The panels show the program's
// stored selection (by default LAF, LAeq, LCpeak, LAFmin, LAFmax). The program's
// root and IPC prefix come from ZEL_ROOT and ZEL_IPC_PREFIX, as for the
// program itself.

#include "SimPeers.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Qor_Engine::SimPeers;
using namespace std::chrono_literals;

volatile std::sig_atomic_t g_bStop = 0;

void onStop(int)
{
    g_bStop = 1;
}

int usage()
{
    std::fprintf(stderr, "usage: ZelSimDisplay [--system-service] [--no-start]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool bSystemService = false;
    bool bStart = true;
    for (int i = 1; i < argc; ++i)
    {
        const std::string strArg = argv[i];
        if (strArg == "--system-service")
            bSystemService = true;
        else if (strArg == "--no-start")
            bStart = false;
        else
            return usage();
    }

    struct sigaction stop{};
    stop.sa_handler = &onStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    std::unique_ptr<CSystemServicePeer> pSystemService;
    if (bSystemService)
    {
        pSystemService = std::make_unique<CSystemServicePeer>(Qor_Engine::RuntimeEnv::pathForCreate("/media/SdCard1/"));
        if (!pSystemService->isBound())
        {
            std::fprintf(stderr, "ZelSimDisplay: cannot bind the system service's socket (is PavoCore running?)\n");
            return 1;
        }
    }
    CLocalDisplayPeer display;
    if (!display.isBound())
    {
        std::fprintf(stderr, "ZelSimDisplay: cannot bind the local display's socket\n");
        return 1;
    }
    display.onRunStatus = [](uint32_t u32Wire) {
        std::printf("RUN_STATUS %u %s\n", u32Wire, runStatusText(u32Wire).c_str());
        std::fflush(stdout);
    };
    display.onPanel = [](unsigned u32Panel, const SPanelValue& v) {
        std::printf("SLM_PANEL_%u_VALUE %.2f (range %u, limit %u)\n", u32Panel + 1, static_cast<double>(v.f32Value),
                    v.au8Attr[0], v.au8Attr[1]);
        std::fflush(stdout);
    };

    std::printf("waiting for ZelNonTA to open its displays...\n");
    std::fflush(stdout);
    bool bStarted = false;
    while (!g_bStop)
    {
        if (pSystemService)
            pSystemService->pump(5ms);
        display.pump(50ms);
        if (display.isOpen() && !bStarted)
        {
            std::printf("displays open\n");
            // The numeric screen is shown: the level meter sends its panels.
            display.set(WIRE_SLM_PANEL_1_VISIBLE, 1);
            if (bStart)
                display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START);
            bStarted = true;
        }
    }
    return 0;
}
