#pragma once
// A bitmap of the whole screen with a canvas on it, for benchmarks that
// redraw a root. Made after the kit's harness and gone before it.

#include "kit/Kit.h"

#include <benchmark/benchmark.h>

struct SBenchCanvas
{
    explicit SBenchCanvas(KitPoint size) : Size(size)
    {
        Bitmap = KitCreateBitmap(size, 1);
        Canvas = KitNew<GraphicsCanvas>();
        Canvas->AttachBitmap(Bitmap);
    }
    ~SBenchCanvas()
    {
        Canvas->DetachBitmap();
        KitFreeBitmap(Bitmap);
    }
    SBenchCanvas(const SBenchCanvas&) = delete;
    SBenchCanvas& operator=(const SBenchCanvas&) = delete;

    // The whole screen invalidated and drawn; what the root drew.
    KitRect Redraw(CoreRoot& root) const
    {
        root.InvalidateArea(KitRect{{0, 0}, Size});
        return root.UpdateGE20(Canvas);
    }

    KitPoint Size;
    KitBitmap* Bitmap = nullptr;
    KitRef<GraphicsCanvas> Canvas;
};

// One full redraw of the root per iteration.
inline void BenchFullRedraws(benchmark::State& state, CoreRoot& root, const SBenchCanvas& canvas)
{
    for (auto _ : state)
    {
        const KitRect drawn = canvas.Redraw(root);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
}
