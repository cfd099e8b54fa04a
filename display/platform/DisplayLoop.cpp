/*
 * Does the work that a display's main loop repeats each pass: it turns key and touch readings into
 * calls on the root, repaints what changed and works out how long an idle pass may sleep. The key
 * step and the sleep calculation share the caller's key state and must be given the same clock, so
 * that the sleep ends when a repeat is due. Key and touch steps report whether the root reacted,
 * which lets the caller choose between redrawing and sleeping. The redraw keeps its canvas in a
 * global between frames.
 */
#include "DisplayLoop.h"

#include "InstanceLock.h"

#include <algorithm>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/file.h>

namespace
{
constexpr uint32_t kKeyRepeatMs = 750;

bool press(CoreRoot* pRoot, uint8_t u8Code, bool bDown)
{
    return pRoot && pRoot->DriveKeyboardHitting(u8Code, 0, bDown);
}
}  // namespace

void DisplayLoop_Label(const char* pszText, int iWidth)
{
    // Pads on the right and does not cut a longer text. The flush is needed because the label has
    // no line end, so it could otherwise stay buffered while the step runs.
    std::printf("%-*s", iWidth, pszText);
    std::fflush(stdout);
}

bool DisplayLoop_Result(bool bOk)
{
    std::printf(bOk ? "[OK]\n" : "[failed]\n");
    std::fflush(stdout);
    return bOk;
}

bool DisplayLoop_Keys(CoreRoot* pRoot, SDisplayLoopKeys& keys, uint8_t u8Key, uint64_t u64NowMs)
{
    bool bWork = false;
    const uint8_t u8Prev = keys.Previous;
    if (u8Prev == 0 && u8Key != 0)
    {
        bWork = press(pRoot, u8Key, true);
        keys.PressTime = u64NowMs;
    }
    else if (u8Prev != 0 && u8Key == 0)
        bWork = press(pRoot, u8Prev, false);
    else if (u8Prev != 0 && u8Key != u8Prev)
    {
        // Both calls are stored before they are combined, because a direct || would skip the press
        // whenever the release did something. PressTime is left alone: a key pressed at 1000 and
        // replaced at 1500 gives the new key its first repeat at 1750.
        const bool bReleased = press(pRoot, u8Prev, false);
        const bool bPressed = press(pRoot, u8Key, true);
        bWork = bReleased || bPressed;
    }
    else if (u8Key != 0)
    {
        // 32 bits of the clock, as the board's counter: the difference stays
        // right across its wrap.
        if (static_cast<uint32_t>(static_cast<uint32_t>(u64NowMs) - static_cast<uint32_t>(keys.PressTime)) >= kKeyRepeatMs)
        {
            // Across the wrap, a press at 0xFFFFFF00 and a present time of 0x000001EE differ by
            // 0x2EE, which is 750, so the repeat fires. It is a further press with no release in
            // between.
            bWork = press(pRoot, u8Key, true);
            // Counts from now rather than from the due time, so a late pass delays the following
            // repeats instead of bunching them.
            keys.PressTime = u64NowMs;
        }
    }
    keys.Previous = u8Key;
    return bWork;
}

// State 1 is a finger going down, 2 a move and 3 a lift; other states are passed over. The |=
// evaluates its call each time, so an event is delivered even when an earlier one already counted
// as work. With a null root the events are fetched but go nowhere.
bool DisplayLoop_Touch(CoreRoot* pRoot)
{
    bool bWork = false;
    TouchEvent* pEvents = nullptr;
    const int iEvents = EwBspTouchGetEvents(&pEvents);
    for (int i = 0; i < iEvents && pRoot; ++i)
    {
        const TouchEvent& e = pEvents[i];
        if (e.State == 1)
            bWork |= pRoot->DriveMultiTouchHitting(true, e.Finger, KitPoint{e.X, e.Y});
        else if (e.State == 2)
            bWork |= pRoot->DriveMultiTouchMovement(e.Finger, KitPoint{e.X, e.Y});
        else if (e.State == 3)
            bWork |= pRoot->DriveMultiTouchHitting(false, e.Finger, KitPoint{e.X, e.Y});
    }
    return bWork;
}

namespace
{
// The canvas of the viewport it was made for; a program global, so it holds
// the canvas against reclamation.
struct SRedrawCanvas
{
    // Only compared with the viewport of the next redraw, to tell whether the canvas still fits.
    KitViewport* Viewport = nullptr;
    KitRef<GraphicsCanvas> Canvas;
};
SRedrawCanvas g_Redraw;
}  // namespace

void DisplayLoop_DoneRedraw()
{
    g_Redraw.Canvas = nullptr;
    g_Redraw.Viewport = nullptr;
}

void DisplayLoop_Redraw(CoreRoot* pRoot, KitViewport* pViewport, int iLockFile)
{
    if (!pRoot || !pRoot->DoesNeedUpdate() || !pViewport)
        return;
    if (!g_Redraw.Canvas || g_Redraw.Viewport != pViewport)
    {
        g_Redraw.Canvas = static_cast<GraphicsCanvas*>(EwNewObjectIndirect(GraphicsCanvas::Class(), 0));
        g_Redraw.Viewport = pViewport;
    }
    GraphicsCanvas* pCanvas = g_Redraw.Canvas;
    // The update is begun only when there is a canvas to draw with, and a failed begin returns
    // before the lock is taken, so no exit leaves the lock held.
    KitBitmap* pBitmap = pCanvas ? EwBeginUpdate(pViewport) : nullptr;
    if (!pBitmap)
        return;
    // Waits until other holders of the lock have let go, which can hold up the GUI thread.
    if (iLockFile >= 0)
        ::flock(iLockFile, LOCK_EX);
    pCanvas->AttachBitmap(pBitmap);
    const KitRect rect = pRoot->UpdateGE20(pCanvas);
    // The canvas outlives this frame, so it must not keep the bitmap attached once the update
    // ends.
    pCanvas->DetachBitmap();
    EwEndUpdate(pViewport, rect);
    if (iLockFile >= 0)
        ::flock(iLockFile, LOCK_UN);
}

int32_t DisplayLoop_IdleWaitMs(const SDisplayLoopKeys& keys, uint64_t u64NowMs)
{
    int32_t iWait = std::min(EwNextTimerExpiration(), kDisplayLoopIdleWaitMaxMs);
    if (keys.Previous != 0)
    {
        // The repeat's clock, as DisplayLoop_Keys reads it.
        const uint32_t u32Held = static_cast<uint32_t>(u64NowMs) - static_cast<uint32_t>(keys.PressTime);
        // The comparison comes first because the subtraction is unsigned and would wrap once the
        // repeat is overdue. Held for 600 ms, the key allows at most 150 ms of sleep; held for 800
        // ms, it allows none.
        iWait = std::min(iWait, u32Held >= kKeyRepeatMs ? 0 : static_cast<int32_t>(kKeyRepeatMs - u32Held));
    }
    // A negative timer value also becomes 0, meaning no sleep.
    return std::max(iWait, 0);
}

uint64_t getMillisTimestamp()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    // The fraction is cut, not rounded: 5 s and 999999999 ns give 5999.
    return static_cast<uint64_t>(static_cast<double>(ts.tv_nsec) / 1e6 + static_cast<double>(ts.tv_sec) * 1000.0);
}

void DisplayLoop_PrintSystemInfo(const DisplayInfo& info, const void* pMemory, int32_t iMemorySize, int32_t iScreenWidth,
                                 int32_t iScreenHeight)
{
    const char* pszLine = "---------------------------------------------";
    auto item = [](const char* pszLabel, const std::string& strValue) { std::printf("%-45s%s\n", pszLabel, strValue.c_str()); };
    auto address = [](const void* p) {
        char sz[32];
        // Two hex digits per pointer byte, with leading zeros: on a 64-bit system 0x1000 prints as
        // 0x0000000000001000. That is 18 characters and the terminator, well within the buffer.
        std::snprintf(sz, sizeof(sz), "0x%0*" PRIXPTR, static_cast<int>(sizeof(void*) * 2), reinterpret_cast<uintptr_t>(p));
        return std::string(sz);
    };
    auto size = [](int32_t w, int32_t h) { return std::to_string(w) + " x " + std::to_string(h); };
    std::printf("%s\n", pszLine);
    item("Target system", "Generic");
    item("Color format", "RGBA8888");
    item("MemoryPool address", address(pMemory));
    item("MemoryPool size", std::to_string(iMemorySize) + " bytes");
    item("Framebuffer address", address(info.FrameBuffer));
    item("Doublebuffer address", address(info.DoubleBuffer));
    item("Off-screen buffer", "used");
    item("Framebuffer size", size(info.BufferWidth, info.BufferHeight));
    item("EwScreeenSize", size(iScreenWidth, iScreenHeight));
    item("Graphics accelerator", "none");
    item("Vector graphics support", "enabled");
    item("Warp function support", "enabled");
    item("Index8 bitmap resource format", "enabled");
    item("RGB565 bitmap resource format", "enabled");
    item("Bidirectional text support", "enabled");
    item("Operating system", "Embedded Linux");
    item("Toolchain", "GCC");
    item("C-Compiler version", __VERSION__);
    // The compiler fills these in when it compiles this source file, so they do not move when only
    // other files are rebuilt.
    item("Build date and time", std::string(__DATE__) + ", " + __TIME__);
    item("Runtime Environment (RTE) version", "10.00");
    item("Graphics Engine (GFX) version", "10.00");
    item("Max surface cache size", "4194304 bytes");
    item("Glyph cache size", "256 x 256");
    item("Max issue tasks", "256");
    item("Surface rotation", "0");
    std::printf("%s\n", pszLine);
    std::fflush(stdout);
}

bool DisplayLoop_ClaimProgram(const char* pszProgram, void (*pfnTerminate)(int))
{
    ::signal(SIGPIPE, SIG_IGN);
    // Held until the process ends.
    static Qor_Engine::CInstanceLock s_Instance;
    // claim hands back the reason for a refusal; an empty text means that this process now holds
    // the lock.
    if (const std::string strRefusal = s_Instance.claim(pszProgram); !strRefusal.empty())
    {
        std::fprintf(stderr, "%s %s\n", pszProgram, strRefusal.c_str());
        return false;
    }
    // The handlers are installed only after the claim, so a refused copy keeps the default ones.
    // Zeroed flags leave out SA_RESTART, which lets a signal interrupt a blocking call.
    // pfnTerminate runs in signal context and may do only what is allowed there.
    struct sigaction terminate{};
    terminate.sa_handler = pfnTerminate;
    ::sigaction(SIGTERM, &terminate, nullptr);
    ::sigaction(SIGINT, &terminate, nullptr);
    return true;
}
