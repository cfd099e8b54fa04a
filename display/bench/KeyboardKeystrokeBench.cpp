// How long one keystroke on the letter keyboard takes: the keyboard popup
// open over a level-meter-like screen, a character typed through the root
// as the on-screen key types it, the entry validated and written into its
// record, and the frame drawn again (the edit line and the key). Not a
// test: run it optimised, pinned to one core on a quiet machine, and take
// the median of repetitions. A keystroke should take under 4 ms.
//
//   cmake --build build --target zel_keyboard_keystroke_bench
//   taskset -c 2 build/bench-release/display/zel_keyboard_keystroke_bench --benchmark_repetitions=5

#include "LevelMeterScreen.h"
#include "Popups/PopupsAlphaNumericalKeyboard.h"
#include "Structs/Structs.h"
#include "Utils/UtilsPopup.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

namespace
{
using bench::addLevelMeterScreen;
using bench::kScreen;

void BM_AlphaNumericKeystroke(benchmark::State& state)
{
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kScreen);
    PopupsPopupContainer* pLayer = addLevelMeterScreen(root);
    root->ObtainFocus(pLayer);
    const KitRef<UtilsPopupManagerClass> manager = KitNew<UtilsPopupManagerClass>();
    manager->PopupContainer = pLayer;

    // A record of no wire id: written, never sent.
    const KitRef<StructsS_STRING> text = KitNew<StructsS_STRING>();
    const KitRef<UtilsPopupData> data = KitNew<UtilsPopupData>();
    data->PopupClass = PopupsAlphaNumericalKeyboard::Class();
    data->PopupId = 60;
    data->PopupParameter = text.get();
    data->Button1 = KitNew<EnumsE_POPUP_BUTTON>();
    data->Button1->OnSetID(3);
    auto* pPopup = EwCastObject<PopupsAlphaNumericalKeyboard>(manager->OpenPopup(data));
    if (!pPopup)
    {
        state.SkipWithError("the keyboard did not open");
        return;
    }
    kit.Settle();
    kit.Advance(400);
    kit.Settle();

    KitBitmap* pBitmap = KitCreateBitmap(kScreen, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    root->UpdateGE20(canvas);
    int32_t iTyped = 0;
    for (auto _ : state)
    {
        root->DriveKeyboardHitting(0, u'a', true);
        root->DriveKeyboardHitting(0, u'a', false);
        kit.Settle();
        const KitRect drawn = root->UpdateGE20(canvas);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
        if (++iTyped == 40)
        {
            // A line of forty: start again, outside the figure.
            state.PauseTiming();
            pPopup->EditLine.OnSetString(KitString());
            kit.Settle();
            root->UpdateGE20(canvas);
            iTyped = 0;
            state.ResumeTiming();
        }
    }
    if (text->String.Length() == 0)
        state.SkipWithError("nothing was typed");
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_AlphaNumericKeystroke)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
