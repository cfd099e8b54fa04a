// How long the reverberation-time result table takes to draw: a full
// redraw at 480 x 800 of the table screen in third octaves with all four
// evaluations (24 band rows of five cells, the legend, the series row),
// and the filling of one result record into it (no drawing). Not a test:
// run it optimised, pinned to one core on a quiet machine, and take the
// median of repetitions. The aim is under 8 ms a redraw.
//
//   cmake --build build --target zel_rt_table_bench
//   taskset -c 2 build/bench-release/display/zel_rt_table_bench --benchmark_repetitions=5

#include "Application/ApplicationRT_TableScreen.h"
#include "BenchCanvas.h"
#include "BenchRoot.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
constexpr KitPoint kScreen{480, 800};
constexpr int32_t kThirdOctaves = 1;

StructsS_RT60_RESULT* result(float fBase)
{
    auto* pResult = KitNew<StructsS_RT60_RESULT>();
    pResult->lockSending();
    for (int32_t b = 0; b < 36; ++b)
        pResult->SetFloatData(b, fBase + 0.01f * static_cast<float>(b));
    return pResult;
}

struct STable
{
    SBenchRoot Env;
    KitHarness Kit;
    KitRef<CoreRoot> Root;
    KitRef<ApplicationRT_TableScreen> Screen;
    KitRef<StructsS_RT60_RESULT_TABLE> Record;
    SBenchCanvas Canvas{kScreen};

    STable()
    {
        EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION)->SetIDPure(kThirdOctaves);
        for (EnumsE_OFF_ON* pSelect : {EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30), EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20),
                                       EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15), EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT)})
            pSelect->SetIDPure(1);
        Record = EwGetAutoObject(ParametersRT60_RESULT_TABLE);
        // Filled here, as a message would: nothing to send.
        Record->lockSending();
        auto* pData = KitNew<StructsS_RT60_REPORT_DATA>();
        pData->OnSetT30(result(1.0f));
        pData->OnSetT20(result(1.1f));
        pData->OnSetT15(result(1.2f));
        pData->OnSetEDT(result(1.3f));
        Record->OnSetData(pData);
        Record->OnSetNumValidBands(36);

        Root = KitNew<CoreRoot>();
        Root->Initialize(kScreen);
        Screen = KitNew<ApplicationRT_TableScreen>();
        Screen->OnSetBounds(EwNewRect(0, 150, 480, 710));
        Root->Add(Screen, 0);
        Kit.Settle();
        // Measured only what it claims to measure: the widest table.
        if (Screen->Table.RowCount != 25 || Screen->Table.Rows[0]->CellCount != 5)
            std::abort();
        Root->UpdateGE20(Canvas.Canvas);
        Kit.Settle();
    }
};

void BM_FullThirdOctaveTableRedraw(benchmark::State& state)
{
    STable table;
    BenchFullRedraws(state, *table.Root, table.Canvas);
}
BENCHMARK(BM_FullThirdOctaveTableRedraw)->Unit(benchmark::kMillisecond);

void BM_OneResultRecordFilled(benchmark::State& state)
{
    STable table;
    for (auto _ : state)
    {
        EwNotifyObjObservers(table.Record, 0);
        table.Kit.Settle();
    }
}
BENCHMARK(BM_OneResultRecordFilled)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
