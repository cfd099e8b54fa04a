// How long the display takes to write measured values as text: 1000 texts
// of getValueFromMeasValue with the comma style and two decimals, as the
// level panels, charts and tables of a screen ask for them on a refresh.
// Not a test: run it optimised, pinned to one core on a quiet machine.
//
//   cmake --build build --target zel_value_text_bench
//   taskset -c 2 build/bench-release/display/zel_value_text_bench

#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kTexts = 1000;

void BM_MeasuredValueTexts(benchmark::State& state)
{
    KitHarness kit;
    KitSetStyles(UtilsMeasValueHelper::STYLE_DECIMAL_COMMA | UtilsMeasValueHelper::STYLE_EXTENDED_PRECISION);
    const KitRef<UnitsE_UNITSET_SPL> spl = KitNew<UnitsE_UNITSET_SPL>();
    // Levels from 20 to about 140 dB with every fraction, a few underloads
    // and overloads, some not defined, as a screen of level panels shows.
    std::vector<KitRef<StructsS_MEAS_VAL>> values;
    for (int i = 0; i < kTexts; ++i)
    {
        KitRef<StructsS_MEAS_VAL> value = KitNew<StructsS_MEAS_VAL>();
        value->ParamUnit = spl.get();
        value->Value = i % 97 == 0 ? EwNewFloatNaN() : 20.0f + static_cast<float>(i) * 0.1234f;
        value->Attr = KitNew<StructsS_MEAS_ATTR>();
        value->Attr->RangeViolation = i % 50 == 1 ? 1 : i % 50 == 2 ? 2 : 0;
        value->Attr->UnitScale = 4;
        values.push_back(value);
    }
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    for (auto _ : state)
        for (const KitRef<StructsS_MEAS_VAL>& value : values)
        {
            KitString text = pHelper->getValueFromMeasValue(value.get(), 0, 4, -1, true);
            benchmark::DoNotOptimize(text);
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTexts);
}
BENCHMARK(BM_MeasuredValueTexts)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
