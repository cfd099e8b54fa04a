// How long the generic message window takes to appear: a 480 x 800 screen
// like the level meter's (a header, large value texts, bars and a tab row)
// under the popup layer, the window for "no storage device" opened from its
// row, bound, sized and centred, and the whole screen drawn by its root.
// Not a test: run it optimised, pinned to one core on a quiet machine, and
// take the median of repetitions. The window should be up within 15 ms.
//
//   cmake --build build --target zel_message_window_bench
//   taskset -c 2 build/bench-release/display/zel_message_window_bench --benchmark_repetitions=5

#include "Application/ApplicationPopupClasses.h"
#include "Popups/PopupsGenericCorePopup.h"
#include "Popups/PopupsPopupContainer.h"
#include "Utils/UtilsPopup.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr KitPoint kScreen{480, 800};
constexpr int32_t kStorageMissingWindow = 12;

void addRect(CoreGroup* pOwner, KitRect r, KitColor color)
{
    auto* pRect = KitNew<ViewsRectangle>();
    pRect->OnSetBounds(r);
    pRect->OnSetColor(color);
    pOwner->Add(pRect, 0);
}

void addText(CoreGroup* pOwner, KitRect r, const char* pszText, const KitFontResource& font)
{
    auto* pText = KitNew<ViewsText>();
    pText->OnSetBounds(r);
    pText->OnSetFont(KitLoadFont(font));
    pText->OnSetColor(KitColor{0, 0, 0, 255});
    pText->OnSetString(KitString(pszText));
    pOwner->Add(pText, 0);
}

void BM_MessageWindowToFirstFrame(benchmark::State& state)
{
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kScreen);

    // The screen behind.
    addRect(root, KitRect{{0, 0}, kScreen}, KitColor{255, 255, 255, 255});
    addRect(root, EwNewRect(0, 0, 480, 60), KitColor{0, 96, 169, 255});
    for (int32_t i = 0; i < 4; ++i)
    {
        const int32_t y = 80 + i * 150;
        addText(root, EwNewRect(20, y, 460, y + 90), "94.3 dB", ResFontZ1);
        addText(root, EwNewRect(20, y + 90, 460, y + 120), "LAF  LAeq  LCpeak", ResFontT3);
        addRect(root, EwNewRect(20, y + 125, 20 + 100 * (i + 1), y + 140), KitColor{131, 193, 131, 255});
    }
    addRect(root, EwNewRect(0, 720, 480, 800), KitColor{227, 227, 227, 255});

    auto* pLayer = KitNew<PopupsPopupContainer>();
    pLayer->OnSetBounds(KitRect{{0, 0}, kScreen});
    root->Add(pLayer, 0);
    const KitRef<UtilsPopupManagerClass> manager = KitNew<UtilsPopupManagerClass>();
    manager->PopupContainer = pLayer;
    ApplicationPopupClassTable table{};
    table[1].Class = PopupsGenericCorePopup::Class();
    kit.Settle();

    KitBitmap* pBitmap = KitCreateBitmap(kScreen, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    root->UpdateGE20(canvas);
    for (auto _ : state)
    {
        const KitRef<UtilsPopupData> data = ApplicationNewWindowData(kStorageMissingWindow, 1, table);
        if (!EwCastObject<PopupsGenericCorePopup>(manager->OpenPopup(data)))
        {
            state.SkipWithError("the window did not open");
            break;
        }
        kit.Settle();
        const KitRect drawn = root->UpdateGE20(canvas);
        if (!(drawn == KitRect{{0, 0}, kScreen}))
        {
            state.SkipWithError("the first frame did not cover the whole screen");
            break;
        }
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();

        state.PauseTiming();
        manager->ClosePopup(nullptr);
        kit.Settle();
        root->UpdateGE20(canvas);
        state.ResumeTiming();
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_MessageWindowToFirstFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
