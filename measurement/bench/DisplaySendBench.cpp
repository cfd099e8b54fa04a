// How long the signal-processing thread's send of one panel value to every
// display takes: the display controller's sendToAllClientsOrDrop over real
// sockets under a temporary root, with displays that read everything and
// with a local display whose socket is full. Not a test: run it on a quiet
// machine.
//
//   zel_display_send_bench [Google Benchmark options]

#include "Core/ClientIds.h"
#include "RuntimeEnv.h"
#include "UIController/UIController.h"
#include "ThreadIdsMeasurement.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using namespace Qor_Engine;

// A display: a socket bound at the path the controller sends to.
class CDisplayPeer
{
public:
    explicit CDisplayPeer(const std::string& strPath) : m_strPath(strPath)
    {
        std::filesystem::create_directories(std::filesystem::path(strPath).parent_path());
        m_iFd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        strPath.copy(addr.sun_path, sizeof(addr.sun_path) - 1);
        ::unlink(strPath.c_str());
        if (::bind(m_iFd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0)
            std::abort();
    }
    ~CDisplayPeer()
    {
        ::close(m_iFd);
        ::unlink(m_strPath.c_str());
    }
    void drain() const
    {
        char acBuf[64];
        while (::recv(m_iFd, acBuf, sizeof(acBuf), 0) > 0)
        {
        }
    }

private:
    std::string m_strPath;
    int m_iFd = -1;
};

// A temporary root with the controller and its two displays.
struct SDisplays
{
    SDisplays()
    {
        char szRoot[] = "/tmp/zelbench.XXXXXX";
        if (::mkdtemp(szRoot) == nullptr)
            std::abort();
        strRoot = szRoot;
        ::setenv("ZEL_ROOT", szRoot, 1);
        RuntimeEnv::reload();
        pCtrl = std::make_unique<CUIController>();
        pLocal = std::make_unique<CDisplayPeer>(pCtrl->localPair()->txPath());
        pRemote = std::make_unique<CDisplayPeer>(pCtrl->remotePair()->txPath());
        pCtrl->localPair()->enableSending();
        pCtrl->remotePair()->enableSending();
    }
    ~SDisplays()
    {
        pLocal.reset();
        pRemote.reset();
        pCtrl.reset();
        std::filesystem::remove_all(strRoot);
    }

    std::string strRoot;
    std::unique_ptr<CUIController> pCtrl;
    std::unique_ptr<CDisplayPeer> pLocal;
    std::unique_ptr<CDisplayPeer> pRemote;
};

CStdMsg panelValue()
{
    CStdMsg msg(CParams::SLM_PANEL_1_VALUE, DSP);
    msg.setFloat(94.0f, 0);
    return msg;
}

// Both displays read every value (the remote one also acknowledges none, so
// it reads only forced values once 15 are on air: the panel value is not
// forced, so past that it is skipped, as on the instrument).
void BM_PanelValueToReadingDisplays(benchmark::State& state)
{
    SDisplays displays;
    for (auto _ : state)
    {
        CStdMsg msg = panelValue();
        benchmark::DoNotOptimize(displays.pCtrl->sendToAllClientsOrDrop(msg));
        state.PauseTiming();
        displays.pLocal->drain();
        displays.pRemote->drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelValueToReadingDisplays);

// The local display stopped reading: every value is a counted drop.
void BM_PanelValueToAFullDisplay(benchmark::State& state)
{
    SDisplays displays;
    displays.pCtrl->remotePair()->disableSending();
    for (int i = 0; i < 64; ++i)
    {
        CStdMsg msg = panelValue();
        displays.pCtrl->sendToAllClientsOrDrop(msg);
    }
    for (auto _ : state)
    {
        CStdMsg msg = panelValue();
        benchmark::DoNotOptimize(displays.pCtrl->sendToAllClientsOrDrop(msg));
    }
    state.counters["dropped"] = static_cast<double>(displays.pCtrl->localPair()->getDroppedCount());
}
BENCHMARK(BM_PanelValueToAFullDisplay);
}  // namespace

BENCHMARK_MAIN();
