// How long the Wi-Fi page takes to draw: a full redraw of the 480 x 800
// frame with Wi-Fi on, a current network and a full page of 30 networks in
// the list. The page must stay under 8 ms. Not a test: run it optimised,
// pinned to one core on a quiet machine, and take the median of
// repetitions.
//
//   cmake --build build --target zel_wifi_screen_bench
//   taskset -c 2 build/bench-release/display/zel_wifi_screen_bench --benchmark_repetitions=5

#include "Application/ApplicationWifiSettingsScreen.h"
#include "BenchCanvas.h"
#include "BenchRecords.h"
#include "BenchRoot.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr KitPoint kArea{480, 800};
constexpr int32_t kNetworks = 30;

void putAccessPoint(std::vector<uint8_t>& bytes, const std::string& strSsid, uint32_t u32Secure, uint32_t u32Strength)
{
    putText(bytes, strSsid);
    put32(bytes, u32Secure);
    put32(bytes, u32Strength);
}

// The payload in a datagram as the service sends it: client, sequence and
// wire id before it.
void receive(ParameterParameter* pParameter, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> datagram;
    put32(datagram, 0);
    put32(datagram, 0);
    put32(datagram, static_cast<uint32_t>(pParameter->Pid));
    datagram.insert(datagram.end(), payload.begin(), payload.end());
    const SParamData handle{datagram.data(), static_cast<int32_t>(datagram.size())};
    ParameterParameter__Update(pParameter, &handle);
}

void BM_FullWifiScreenRedraw(benchmark::State& state)
{
    SBenchRoot env;
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kArea);
    auto* pScreen = KitNew<ApplicationWifiSettingsScreen>();
    pScreen->OnSetBounds(KitRect{{0, 0}, {480, 700}});
    root->Add(pScreen, 0);
    kit.Settle();

    std::vector<uint8_t> on;
    put32(on, 1);
    receive(EwGetAutoObject(ParametersNM_ENABLE_WIFI), on);
    std::vector<uint8_t> connection;
    put32(connection, 10);
    put32(connection, 7);
    putText(connection, "");
    putAccessPoint(connection, "Office 5G", 1, 1);
    receive(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS), connection);
    std::vector<uint8_t> page;
    for (int32_t i = 0; i < kNetworks; ++i)
        putAccessPoint(page, "Network " + std::to_string(100 + i), i % 2, 1 + i % 3);
    put32(page, kNetworks);
    put32(page, 0);
    put32(page, kNetworks - 1);
    receive(EwGetAutoObject(ParametersNM_WIFI_LIST_CONTENT), page);
    kit.Settle();
    if (!pScreen->NetworkPartVisible() || !pScreen->MoreButton.Visible)
    {
        state.SkipWithError("the values did not reach the page");
        return;
    }

    const SBenchCanvas canvas(kArea);
    canvas.Redraw(*root);
    kit.Settle();
    BenchFullRedraws(state, *root, canvas);
}
BENCHMARK(BM_FullWifiScreenRedraw)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
