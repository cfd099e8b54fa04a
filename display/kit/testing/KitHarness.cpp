/*
 * Gives tests a hand-driven clock, a recorded console and a recorded display. The clock and
 * console text are file-level variables, and the frame list and wait count are function statics,
 * because the plain board-support functions here must reach them without a harness object. The
 * constructor resets them all, so one test's records do not leak into the next.
 */
#include "kit/testing/KitHarness.h"

#include <png.h>

#include <cstdio>

namespace
{
uint32_t g_u32Ticks = 0;
std::string g_strConsole;

uint32_t TestTicks()
{
    return g_u32Ticks;
}
}   // namespace

// Weak: a test that links a program's board support gets the program's.
// Also on standard error, where death tests look for it.
__attribute__((weak)) void EwBspConsolePutCharacter(unsigned char ucCharacter)
{
    g_strConsole.push_back(static_cast<char>(ucCharacter));
    std::fputc(ucCharacter, stderr);
}

__attribute__((weak)) void EwBspDisplayWaitForCompletion()
{
    ++KitHarness::DisplayWaits();
}

__attribute__((weak)) void EwBspDisplayCommitBuffer(void* pBuffer)
{
    KitHarness::Commits().push_back(pBuffer);
}

std::vector<void*>& KitHarness::Commits()
{
    static std::vector<void*> s_Commits;
    return s_Commits;
}

int32_t& KitHarness::DisplayWaits()
{
    static int32_t s_iWaits = 0;
    return s_iWaits;
}

KitHarness::KitHarness(uint32_t u32StartTicks)
{
    Commits().clear();
    DisplayWaits() = 0;
    EwInitGraphicsEngine(0);
    g_u32Ticks = u32StartTicks;
    // Cleared after the graphics engine starts, so what that prints is not part of Console().
    g_strConsole.clear();
    KitSetTickSource(&TestTicks);
    EwInitHeap(0);
    EwAddHeapMemoryPool(nullptr, 8 * 1024 * 1024);
}

KitHarness::~KitHarness()
{
    EwDoneHeap();
    // After the objects: nothing re-initialises or redraws on the way back.
    KitSetLanguage(0);
    KitSetStyles(0);
    KitSetTickSource(nullptr);
}

uint32_t KitHarness::Now() const noexcept
{
    return g_u32Ticks;
}

void KitHarness::Advance(uint32_t u32Ms)
{
    g_u32Ticks += u32Ms;
}

int32_t KitHarness::Pass()
{
    // Two separate calls, so a fired timer does not keep the signals from running, as || would.
    const int32_t iTimers = EwProcessTimers();
    const int32_t iSignals = EwProcessSignals();
    EwReclaimMemory();
    return iTimers | iSignals;
}

int32_t KitHarness::Settle(int32_t iMaxPasses)
{
    int32_t iPasses = 0;
    while (iPasses < iMaxPasses)
    {
        ++iPasses;
        if (!Pass())
            break;
    }
    // The idle pass that ends the loop counts too: a kit with nothing to do gives 1.
    return iPasses;
}

void KitHarness::RunFor(uint32_t u32Ms, uint32_t u32Step)
{
    for (uint32_t u32Done = 0; u32Done < u32Ms;)
    {
        // The last step is cut to fit: 25 ms in steps of 10 runs 10, 10 and 5. u32Step must be
        // above 0.
        const uint32_t u32Now = std::min(u32Step, u32Ms - u32Done);
        Advance(u32Now);
        u32Done += u32Now;
        Pass();
    }
}

std::string KitHarness::Console() const
{
    return g_strConsole;
}

void KitHarness::ClearConsole()
{
    g_strConsole.clear();
}

bool KitReadPng(const std::string& path, KitPngImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return false;
    png.format = PNG_FORMAT_RGBA;
    image.Width = static_cast<int32_t>(png.width);
    image.Height = static_cast<int32_t>(png.height);
    // PNG_IMAGE_SIZE depends on the format, so the format is set first: 10 by 5 pixels take 200
    // bytes.
    image.Rgba.assign(PNG_IMAGE_SIZE(png), 0);
    const bool bOk = png_image_finish_read(&png, nullptr, image.Rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return bOk;
}
