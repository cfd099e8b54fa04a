#include "Frontis.h"

#include "Application/ApplicationStandIn.h"
#include "Components/ComponentsGroup.h"
#include "DeviceDriver.h"
#include "Enums/Enums.h"
#include "Menus/Menus.h"
#include "ShadowFrameBuffer.h"
#include "Utils/UtilsGlobalStateDescription.h"

#include <chrono>
#include <csignal>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

CoreRoot* RootObject = nullptr;

namespace
{
// EwScreenSize, the GUI size of the project.
constexpr int32_t kScreenWidth = 480;
constexpr int32_t kScreenHeight = 800;
constexpr int32_t kEwMemorySize = 0x800000;

DisplayInfo g_DisplayInfo;
KitViewport* g_pViewport = nullptr;
int g_mq = -1;
int g_fd_lock = -1;
uint8_t g_previousKey = 0;
uint64_t g_TimestampFirstPress = 0;
alignas(16) uint8_t EwMemory[kEwMemorySize];
uint64_t (*g_pfnClock)() = nullptr;
// SIGTERM or SIGINT (a desktop run's end): the loop ends as after a global
// shutdown, but alone, so the queue, the socket file and the console are
// put back.
volatile std::sig_atomic_t g_bTerminate = 0;

void onTerminate(int)
{
    g_bTerminate = 1;
}
void (*g_pfnSleep)(int32_t) = nullptr;

void label(const char* pszText, int iWidth)
{
    std::printf("%-*s", iWidth, pszText);
    std::fflush(stdout);
}

bool result(bool bOk)
{
    std::printf(bOk ? "[OK]\n" : "[failed]\n");
    std::fflush(stdout);
    return bOk;
}

uint64_t now()
{
    return g_pfnClock ? g_pfnClock() : getMillisTimestamp();
}

void sleepMs(int32_t iMs)
{
    if (g_pfnSleep)
        g_pfnSleep(iMs);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(iMs));
}

bool press(uint8_t u8Code, bool bDown)
{
    return RootObject && RootObject->DriveKeyboardHitting(u8Code, 0, bDown);
}
}  // namespace

void FrontisSetClock(uint64_t (*pfnMillis)())
{
    g_pfnClock = pfnMillis;
}

void FrontisSetSleep(void (*pfnSleepMs)(int32_t))
{
    g_pfnSleep = pfnSleepMs;
}

void FrontisSetQueue(int iQueue)
{
    g_mq = iQueue;
}

uint64_t getMillisTimestamp()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<uint64_t>(static_cast<double>(ts.tv_nsec) / 1e6 + static_cast<double>(ts.tv_sec) * 1000.0);
}

bool EwInit()
{
    label("Initialize KeyPad...", 44);
    EwBspKeyPadInit();
    result(true);

    label("Initialize Display...", 45);
    if (!result(EwBspDisplayInit(&g_DisplayInfo)))
        return false;

    label("Initialize Touch Driver...", 45);
    EwBspTouchInit(kScreenWidth, kScreenHeight, g_DisplayInfo.DisplayWidth, g_DisplayInfo.DisplayHeight);
    result(true);

    label("Initialize Memory Manager...", 45);
    EwInitHeap(0);
    EwAddHeapMemoryPool(EwMemory, kEwMemorySize);
    result(true);

    label("Initialize Graphics Engine...", 45);
    if (!result(EwInitGraphicsEngine(0)))
        return false;

    label("Create Embedded Wizard Root Object...", 45);
    // The blocking tooltip belongs to the popups unit, which is not built
    // yet: until it is, DeviceTooltipClass stays null and the device shows
    // no tooltip. The units below the screens name neither the menus nor
    // the reason texts: they are handed down here.
    EnumsTopMenuProviderClasses = MenusTopMenuClasses();
    ComponentsDisabledReason = &UtilsDisabledReason;
    auto* pRoot = static_cast<CoreRoot*>(EwNewObjectIndirect(ApplicationApplication::Class(), 0));
    if (!result(pRoot != nullptr))
        return false;
    EwLockObject(pRoot);
    pRoot->Initialize(KitPoint{kScreenWidth, kScreenHeight});
    RootObject = pRoot;

    label("Create Embedded Wizard Viewport...", 45);
    g_pViewport = EwInitViewport(KitPoint{kScreenWidth, kScreenHeight},
                                 EwNewRect(0, 0, g_DisplayInfo.BufferWidth, g_DisplayInfo.BufferHeight), 0, 255,
                                 g_DisplayInfo.FrameBuffer, g_DisplayInfo.DoubleBuffer, nullptr, nullptr);
    if (!result(g_pViewport != nullptr))
        return false;

    SlaveView_Initialize(g_DisplayInfo.BufferWidth, g_DisplayInfo.BufferHeight);
    g_mq = DeviceDriver_Initialize(kMeasurementDisplayLink);
    // The lock a screenshot reader shares: the device in use, never created.
    g_fd_lock = ::open(EwBspDisplayDevicePath().c_str(), O_RDONLY | O_CLOEXEC);

    std::printf("Starting Embedded Wizard main loop - press <p> to shutdown application...\n");
    std::fflush(stdout);
    return true;
}

int EwProcess()
{
    int32_t iWork = DeviceDriver_ProcessData();
    if (GetGlobalShutdownVal() != 0 || g_bTerminate != 0)
        return -69;

    const uint8_t u8Key = EwBspGetKey();
    const uint8_t u8Prev = g_previousKey;
    if (u8Prev == 0 && u8Key != 0)
    {
        iWork |= press(u8Key, true);
        g_TimestampFirstPress = now();
    }
    else if (u8Prev != 0 && u8Key == 0)
        iWork |= press(u8Prev, false);
    else if (u8Prev != 0 && u8Key != u8Prev)
    {
        const bool bReleased = press(u8Prev, false);
        const bool bPressed = press(u8Key, true);
        iWork |= static_cast<uint8_t>(bReleased | bPressed);
    }
    else if (u8Key != 0)
    {
        const uint64_t u64Now = now();
        if (static_cast<uint32_t>(static_cast<uint32_t>(u64Now) - static_cast<uint32_t>(g_TimestampFirstPress)) > 749)
        {
            iWork |= press(u8Key, true);
            g_TimestampFirstPress = u64Now;
        }
    }
    g_previousKey = u8Key;

    TouchEvent* pEvents = nullptr;
    const int iEvents = EwBspTouchGetEvents(&pEvents);
    for (int i = 0; i < iEvents && RootObject; ++i)
    {
        const TouchEvent& e = pEvents[i];
        if (e.State == 1)
            iWork |= RootObject->DriveMultiTouchHitting(true, e.Finger, KitPoint{e.X, e.Y});
        else if (e.State == 2)
            iWork |= RootObject->DriveMultiTouchMovement(e.Finger, KitPoint{e.X, e.Y});
        else if (e.State == 3)
            iWork |= RootObject->DriveMultiTouchHitting(false, e.Finger, KitPoint{e.X, e.Y});
    }

    iWork |= EwProcessTimers();
    // A pass that applied a message does not sleep: at start-up hundreds of
    // answers wait, one per pass.
    const bool bApplied = DeviceDriver_ApplyOneMessage(g_mq);
    iWork |= EwProcessSignals();

    if (iWork == 0 && !bApplied)
    {
        const int32_t iNext = EwNextTimerExpiration();
        const int32_t iSleep = iNext <= 10 ? iNext : 10;
        if (iSleep > 0)
            sleepMs(iSleep);
        return 1;
    }

    if (RootObject && RootObject->DoesNeedUpdate() && g_pViewport)
    {
        auto* pCanvas = static_cast<GraphicsCanvas*>(EwNewObjectIndirect(GraphicsCanvas::Class(), 0));
        KitBitmap* pBitmap = pCanvas ? EwBeginUpdate(g_pViewport) : nullptr;
        if (pBitmap)
        {
            if (g_fd_lock >= 0)
                ::flock(g_fd_lock, LOCK_EX);
            pCanvas->AttachBitmap(pBitmap);
            const KitRect rect = RootObject->UpdateGE20(pCanvas);
            pCanvas->DetachBitmap();
            EwEndUpdate(g_pViewport, rect);
            if (g_fd_lock >= 0)
                ::flock(g_fd_lock, LOCK_UN);
        }
    }
    EwReclaimMemory();
    return 1;
}

void EwDone()
{
    SlaveView_Deinitialize();
    DeviceDriver_Deinitialize();

    label("Shutting down Application...", 45);
    EwDoneViewport(g_pViewport);
    g_pViewport = nullptr;
    if (RootObject)
        EwUnlockObject(RootObject);
    RootObject = nullptr;
    EwReclaimMemory();
    result(true);

    label("Deinitialize Graphics Engine...", 45);
    EwDoneGraphicsEngine();
    result(true);

    EwDoneHeap();

    label("Deinitialize Touch Driver...", 45);
    EwBspTouchDone();
    result(true);

    label("Deinitialize KeyPad...", 39);
    EwBspKeyPadDone();
    result(true);

    EwBspDisplayDone();
    if (g_fd_lock >= 0)
        ::close(g_fd_lock);
    g_fd_lock = -1;
}

void EwPrintSystemInfo()
{
    const char* pszLine = "---------------------------------------------";
    auto item = [](const char* pszLabel, const std::string& strValue) { std::printf("%-45s%s\n", pszLabel, strValue.c_str()); };
    auto address = [](const void* p) {
        char sz[32];
        std::snprintf(sz, sizeof(sz), "0x%0*" PRIXPTR, static_cast<int>(sizeof(void*) * 2), reinterpret_cast<uintptr_t>(p));
        return std::string(sz);
    };
    auto size = [](int32_t w, int32_t h) { return std::to_string(w) + " x " + std::to_string(h); };
    std::printf("%s\n", pszLine);
    item("Target system", "Generic");
    item("Color format", "RGBA8888");
    item("MemoryPool address", address(EwMemory));
    item("MemoryPool size", std::to_string(kEwMemorySize) + " bytes");
    item("Framebuffer address", address(g_DisplayInfo.FrameBuffer));
    item("Doublebuffer address", address(g_DisplayInfo.DoubleBuffer));
    item("Off-screen buffer", "used");
    item("Framebuffer size", size(g_DisplayInfo.BufferWidth, g_DisplayInfo.BufferHeight));
    item("EwScreeenSize", size(kScreenWidth, kScreenHeight));
    item("Graphics accelerator", "none");
    item("Vector graphics support", "enabled");
    item("Warp function support", "enabled");
    item("Index8 bitmap resource format", "enabled");
    item("RGB565 bitmap resource format", "enabled");
    item("Bidirectional text support", "enabled");
    item("Operating system", "Embedded Linux");
    item("Toolchain", "GCC");
    item("C-Compiler version", __VERSION__);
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

int FrontisMain()
{
    struct sigaction terminate{};
    terminate.sa_handler = &onTerminate;
    ::sigaction(SIGTERM, &terminate, nullptr);
    ::sigaction(SIGINT, &terminate, nullptr);
    EwBspConsoleInit();
    if (!EwInit())
        return 1;
    EwPrintSystemInfo();
    int iResult = 1;
    while ((iResult = EwProcess()) > 0)
    {
    }
    EwDone();
    EwBspConsoleDone();
    return iResult;
}
