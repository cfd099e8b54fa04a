#pragma once
// Runs passes of the kit (timers, signals, reclamation) on a test clock,
// without a program. One harness at a time: it owns the kit's global state
// from construction to destruction, and leaves a fresh kit behind.

#include "kit/Kit.h"

#include <string>
#include <vector>

class KitHarness
{
public:
    // Heap with an 8 MiB budget, graphics engine, clock at u32StartTicks,
    // language 0.
    explicit KitHarness(uint32_t u32StartTicks = 0);
    ~KitHarness();
    KitHarness(const KitHarness&) = delete;
    KitHarness& operator=(const KitHarness&) = delete;

    uint32_t Now() const noexcept;
    // Moves the clock without running anything.
    void Advance(uint32_t u32Ms);
    // One pass as the main loop runs it: timers, signals, then reclamation.
    // 1 when a timer fired or a signal ran.
    int32_t Pass();
    // Passes until one does no work (at most iMaxPasses); the number run.
    int32_t Settle(int32_t iMaxPasses = 100);
    // Advances the clock in steps of u32Step ms up to u32Ms, a pass after each.
    void RunFor(uint32_t u32Ms, uint32_t u32Step = 1);

    // What the kit printed since the harness began or the last clear.
    std::string Console() const;
    void ClearConsole();

    // The frames the kit committed to the display (EwBspDisplayCommitBuffer),
    // in order, and how often it waited for the display.
    static std::vector<void*>& Commits();
    static int32_t& DisplayWaits();
};

// A picture read back from a PNG file by libpng, as 8-bit R, G, B, A.
struct KitPngImage
{
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Rgba;
    const uint8_t* At(int32_t x, int32_t y) const { return &Rgba[(static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4]; }
};
// False when the file is missing or no PNG.
bool KitReadPng(const std::string& path, KitPngImage& image);
