// How long the STIPA numerical screen takes to draw with its bar: a full
// redraw at 480 x 800 of the screen (index, unit, measured index with the
// noise correction on, edition and the two levels) and of the control bar
// below it with its rating strip. Not a test: run it optimised, pinned to
// one core on a quiet machine, and take the median of repetitions. The aim
// is under 8 ms a redraw.
//
//   cmake --build build --target zel_stipa_screen_bench
//   taskset -c 2 build/bench-release/display/zel_stipa_screen_bench --benchmark_repetitions=5

#include "Application/ApplicationControlBarSTIPA.h"
#include "Application/ApplicationSTIPA_NumericalContenScreen.h"
#include "BenchCanvas.h"
#include "BenchRoot.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
constexpr KitPoint kScreen{480, 800};

void setValue(StructsS_MEAS_VAL* pValue, float f)
{
    // Filled here, as a message would: nothing to send.
    pValue->lockSending();
    pValue->Value = f;
    if (pValue->Attr)
        pValue->Attr->State = 1;
    EwNotifyObjObservers(pValue, 0);
}

struct SStipaScreen
{
    SBenchRoot Env;
    KitHarness Kit;
    KitRef<CoreRoot> Root;
    KitRef<ApplicationSTIPA_NumericalContenScreen> Screen;
    KitRef<ApplicationControlBarSTIPA> Bar;
    SBenchCanvas Canvas{kScreen};

    SStipaScreen()
    {
        EwGetAutoObject(ParametersSTIPA_NOISE_ADDED)->SetIDPure(1);
        setValue(EwGetAutoObject(ParametersSTIPA_VALUE), 0.62f);
        setValue(EwGetAutoObject(ParametersSTIPA_MEASURED_VALUE), 0.58f);
        setValue(EwGetAutoObject(ParametersSTIPA_LAEQ), 71.4f);
        setValue(EwGetAutoObject(ParametersSTIPA_LAS), 69.8f);

        Root = KitNew<CoreRoot>();
        Root->Initialize(kScreen);
        Screen = KitNew<ApplicationSTIPA_NumericalContenScreen>();
        Screen->OnSetBounds(EwNewRect(0, 150, 480, 630));
        Root->Add(Screen, 0);
        Bar = KitNew<ApplicationControlBarSTIPA>();
        Bar->OnSetBounds(EwNewRect(0, 630, 480, 800));
        Root->Add(Bar, 0);
        Kit.Settle();
        // Measured only what it claims to measure: the screen with its
        // noise-corrected lines.
        if (!Screen->MeasuredValue.HasState(KitViewStateVisible))
            std::abort();
        const KitRect drawn = Canvas.Redraw(*Root);
        // A redraw that covers less than the screen measures less.
        if (drawn.Point2.X - drawn.Point1.X != kScreen.X || drawn.Point2.Y - drawn.Point1.Y != kScreen.Y)
            std::abort();
        Kit.Settle();
    }
};

void BM_FullNumericalScreenWithBarRedraw(benchmark::State& state)
{
    SStipaScreen screen;
    BenchFullRedraws(state, *screen.Root, screen.Canvas);
}
BENCHMARK(BM_FullNumericalScreenWithBarRedraw)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
