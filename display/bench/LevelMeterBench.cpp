// How long the level meter's screens take at 480 x 800 on the measurement
// display's real frame: a full redraw of the numerical screen with five
// panels and its bar; a full redraw of the spectrum screen over 144 bands
// with its axes and cursor; and the values of the five panels arriving (one
// datagram each, as the measurement program sends them in one update) with
// the redraw that follows, and apart from it the reclaiming of memory the
// main loop does after such a pass. Then what a still screen and a running
// spectrum cost the main loop: a pass of the slave view's update timer that
// finds nothing changed, with the reclaiming after it; and a full spectrum
// frame as it arrives (the record, its passes, the redraw, the reclaiming).
// Not a test: run it optimised, pinned to one core on a quiet machine, and
// take the median of repetitions.
//
//   cmake --build build --target zel_level_meter_bench
//   taskset -c 2 build/bench-release/display/zel_level_meter_bench --benchmark_repetitions=5

#include "Application/ApplicationApplication.h"
#include "Application/ApplicationContentContainer.h"
#include "Application/ApplicationSLM_NumericalContenScreen.h"
#include "Application/ApplicationSLM_RTAContentScreen.h"
#include "BenchRoot.h"
#include "BoardSupport.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Frontis.h"
#include "Parameters/Parameters.h"
#include "Parameters/ParametersCatalogue.h"
#include "ShadowFrameBuffer.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
constexpr KitPoint kScreen{480, 800};
constexpr uint8_t kNumericalScreen = 1;
constexpr uint8_t kSpectrumScreen = 2;
constexpr int32_t kBands = 144;
constexpr int32_t kTwelfthOctave = 4;
constexpr int32_t kFivePanels = 0;
constexpr const char* kapszPanelValues[] = {"SLM_PANEL_1_VALUE", "SLM_PANEL_2_VALUE", "SLM_PANEL_3_VALUE",
                                             "SLM_PANEL_4_VALUE", "SLM_PANEL_5_VALUE"};

using Bytes = std::vector<uint8_t>;

void put32(Bytes& bytes, uint32_t u32)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(u32 >> (8 * i)));
}

// A datagram of the measurement program for the object, taken as the
// link's reader takes it.
void receive(ParameterParameter* pParameter, const Bytes& payload)
{
    if (!pParameter)
        std::abort();
    Bytes bytes;
    put32(bytes, 0);
    put32(bytes, 0);
    put32(bytes, static_cast<uint32_t>(pParameter->Pid));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    const SParamData handle{bytes.data(), static_cast<int32_t>(bytes.size())};
    ParameterParameter__Update(pParameter, &handle);
}
Bytes le32(uint32_t u32)
{
    Bytes bytes;
    put32(bytes, u32);
    return bytes;
}
// A measured value: the level, then range, limit, state and unit scale.
Bytes level(float f32Db)
{
    Bytes bytes = le32(std::bit_cast<uint32_t>(f32Db));
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    return bytes;
}

StructsS_SPECTRUM_DATA* series(float fShift)
{
    auto* pSeries = KitNew<StructsS_SPECTRUM_DATA>();
    for (int32_t i = 0; i < kBands; ++i)
        pSeries->SetFloatData(i, 70.0f + fShift + 40.0f * std::sin(static_cast<float>(i) * 0.1f));
    pSeries->OnSetWb1(60.0f + fShift);
    pSeries->OnSetWb2(70.0f + fShift);
    return pSeries;
}

// The root as Frontis wires it, past its starting overlay.
struct SLevelMeter
{
    SBenchRoot Env;
    KitHarness Kit;
    KitRef<ApplicationApplication> Root;
    KitBitmap* Bitmap = nullptr;
    KitRef<GraphicsCanvas> Canvas;
    // Held: the kit reclaims parameter objects nothing refers to.
    std::vector<KitRef<ParameterParameter>> Values;

    explicit SLevelMeter(uint8_t u8Screen)
    {
        EwBspTouchInit(kScreen.X, kScreen.Y, kScreen.X, kScreen.Y);
        FrontisChooseClasses();
        Root = KitNew<ApplicationApplication>();
        Root->Initialize(kScreen);
        Root->onUpAndRunning(nullptr);
        for (const char* pszName : kapszPanelValues)
            Values.push_back(ParametersObjectByName(pszName));
        receive(EwGetAutoObject(ParametersSLM_PANEL_LAYOUT), le32(kFivePanels));
        receive(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES), le32(kTwelfthOctave));
        Bytes zoom = le32(0);
        put32(zoom, kBands - 1);
        receive(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), zoom);
        StructsS_SPECTRUM_RESULTS* pRecord = EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT);
        pRecord->OnSetDataBar(series(0));
        pRecord->OnSetDataDash(series(8));
        pRecord->OnSetDataLine(series(0));
        pRecord->OnSetNumValidBands(kBands);
        pRecord->notifyThis();
        setPanels(94.0f);
        EwGetAutoObject(DeviceDevice)->OnSetScreen(u8Screen);
        Kit.Settle();
        Bitmap = KitCreateBitmap(kScreen, 1);
        Canvas = KitNew<GraphicsCanvas>();
        Canvas->AttachBitmap(Bitmap);
        redraw();
        Kit.Settle();
        redraw();
    }
    ~SLevelMeter()
    {
        Canvas->DetachBitmap();
        KitFreeBitmap(Bitmap);
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwBspTouchDone();
    }
    void setPanels(float f32Db)
    {
        for (size_t i = 0; i < Values.size(); ++i)
            receive(Values[i], level(f32Db + 0.1f * static_cast<float>(i)));
    }
    KitRect redraw()
    {
        Root->InvalidateArea(KitRect{{0, 0}, kScreen});
        return Root->UpdateGE20(Canvas);
    }
    // Measured only what it claims to measure.
    template <class TScreen>
    TScreen* screen()
    {
        if (!Root->ContentContainer ||
            Root->ContentContainer->GetClass() != ApplicationContentContainerWithSLMControlBar::Class())
            std::abort();
        if (TScreen* pScreen = find<TScreen>(Root->ContentContainer))
            return pScreen;
        std::abort();
    }
    template <class TScreen>
    static TScreen* find(CoreGroup* pGroup)
    {
        for (CoreView* pView = pGroup->FirstView(); pView; pView = pView->Next())
        {
            if (auto* pScreen = EwCastObject<TScreen>(pView))
                return pScreen;
            if (auto* pInner = EwCastObject<CoreGroup>(pView))
                if (TScreen* pScreen = find<TScreen>(pInner))
                    return pScreen;
        }
        return nullptr;
    }
};

void BM_FullRedrawOfTheNumericalScreenWithFivePanels(benchmark::State& state)
{
    SLevelMeter meter(kNumericalScreen);
    auto* pScreen = meter.screen<ApplicationSLM_NumericalContenScreen>();
    int32_t iPanels = 0;
    for (const auto& pPanel : pScreen->NumericalList.Panels)
        iPanels += pPanel && pPanel->HasState(KitViewStateVisible);
    if (iPanels != 5)
        std::abort();
    for (auto _ : state)
    {
        const KitRect drawn = meter.redraw();
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRedrawOfTheNumericalScreenWithFivePanels)->Unit(benchmark::kMillisecond);

void BM_FullRedrawOfTheSpectrumScreen(benchmark::State& state)
{
    SLevelMeter meter(kSpectrumScreen);
    auto* pScreen = meter.screen<ApplicationSLM_RTAContentScreen>();
    const auto& chart = pScreen->SpectrumView.BandChart;
    state.counters["bands"] = chart.StopIndex - chart.StartIndex + 1;
    for (auto _ : state)
    {
        const KitRect drawn = meter.redraw();
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRedrawOfTheSpectrumScreen)->Unit(benchmark::kMillisecond);

// The main loop's passes for what arrived, without their reclaiming of
// memory: the panels take their values, then the frame is redrawn where
// they changed.
KitRect applyAndRedraw(SLevelMeter& meter, float f32Db)
{
    meter.setPanels(f32Db);
    while ((EwProcessTimers() | EwProcessSignals()) != 0)
    {
    }
    return meter.Root->UpdateGE20(meter.Canvas);
}

void BM_FivePanelValuesArriveAndAreRedrawn(benchmark::State& state)
{
    SLevelMeter meter(kNumericalScreen);
    meter.screen<ApplicationSLM_NumericalContenScreen>();
    float f32Db = 60.0f;
    int64_t i64Drawn = 0;
    for (auto _ : state)
    {
        const KitRect drawn = applyAndRedraw(meter, f32Db);
        i64Drawn += int64_t{drawn.Point2.X - drawn.Point1.X} * (drawn.Point2.Y - drawn.Point1.Y);
        benchmark::ClobberMemory();
        f32Db = f32Db > 120.0f ? 60.0f : f32Db + 1.1f;
        // The texts left behind go when the main loop reclaims memory,
        // measured on its own below.
        state.PauseTiming();
        EwReclaimMemory();
        state.ResumeTiming();
    }
    // What the update drew, on average: the panels' value texts, not the
    // frame.
    state.counters["drawn_px"] = benchmark::Counter(static_cast<double>(i64Drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FivePanelValuesArriveAndAreRedrawn)->Unit(benchmark::kMillisecond);

// The main loop's reclaiming of memory after such an update: the kit's
// collector over every object of the level meter's frame.
void BM_ReclaimAfterFivePanelValues(benchmark::State& state)
{
    SLevelMeter meter(kNumericalScreen);
    float f32Db = 60.0f;
    for (auto _ : state)
    {
        state.PauseTiming();
        applyAndRedraw(meter, f32Db);
        f32Db = f32Db > 120.0f ? 60.0f : f32Db + 1.1f;
        state.ResumeTiming();
        EwReclaimMemory();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReclaimAfterFivePanelValues)->Unit(benchmark::kMillisecond);

// A pass of the main loop on a still level meter with the system display
// alive beside it, 15 ms of the kit's clock after the last, woken by news of
// the system display that changed nothing: the slave view takes an empty
// changed area, every timer due fires (the clock's second once in 66
// passes), the signals run, what needs it is drawn, and the loop reclaims
// memory as after any pass that had work.
struct SIdleLevelMeter : SLevelMeter
{
    volatile SlaveInfo* Info = nullptr;
    SIdleLevelMeter() : SLevelMeter(kNumericalScreen)
    {
        SlaveView_Initialize(kScreen.X, kScreen.Y);
        Info = SlaveView_Info();
        if (!Info || !Root->SlaveView)
            std::abort();
        for (int i = 0; i < 200; ++i)
            pass();
    }
    // The pixels drawn.
    int64_t pass()
    {
        Info->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
        Kit.Advance(15);
        Root->SlaveView->UpdateSlave(nullptr);
        EwProcessTimers();
        EwProcessSignals();
        if (!Root->DoesNeedUpdate())
            return 0;
        const KitRect drawn = Root->UpdateGE20(Canvas);
        return int64_t{drawn.Point2.X - drawn.Point1.X} * (drawn.Point2.Y - drawn.Point1.Y);
    }
};

void BM_IdlePassOnTheSlavesNews(benchmark::State& state)
{
    SIdleLevelMeter meter;
    int64_t i64Drawn = 0;
    for (auto _ : state)
    {
        i64Drawn += meter.pass();
        EwReclaimMemory();
        benchmark::ClobberMemory();
    }
    // What a still screen draws: nothing.
    state.counters["drawn_px"] = benchmark::Counter(static_cast<double>(i64Drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdlePassOnTheSlavesNews)->Unit(benchmark::kMicrosecond);

// The reclaiming alone after such a pass.
void BM_ReclaimAfterAnIdlePass(benchmark::State& state)
{
    SIdleLevelMeter meter;
    for (auto _ : state)
    {
        state.PauseTiming();
        meter.pass();
        state.ResumeTiming();
        EwReclaimMemory();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReclaimAfterAnIdlePass)->Unit(benchmark::kMicrosecond);

// One frame of the running spectrum as the main loop makes it: a new
// results record with all 144 bands moved, the passes it sets off, the
// redraw of what changed and the reclaiming after it.
void BM_FullSpectrumFrame(benchmark::State& state)
{
    SLevelMeter meter(kSpectrumScreen);
    meter.screen<ApplicationSLM_RTAContentScreen>();
    StructsS_SPECTRUM_RESULTS* pRecord = EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT);
    float fShift = 0.0f;
    int64_t i64Drawn = 0;
    for (auto _ : state)
    {
        fShift = fShift > 10.0f ? 0.0f : fShift + 0.7f;
        pRecord->OnSetDataBar(series(fShift));
        pRecord->OnSetDataDash(series(fShift + 8.0f));
        pRecord->OnSetDataLine(series(fShift));
        pRecord->notifyThis();
        while ((EwProcessTimers() | EwProcessSignals()) != 0)
        {
        }
        const KitRect drawn = meter.Root->UpdateGE20(meter.Canvas);
        i64Drawn += int64_t{drawn.Point2.X - drawn.Point1.X} * (drawn.Point2.Y - drawn.Point1.Y);
        EwReclaimMemory();
        benchmark::ClobberMemory();
    }
    state.counters["drawn_px"] = benchmark::Counter(static_cast<double>(i64Drawn), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = KitHeapObjectCount();
}
BENCHMARK(BM_FullSpectrumFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
