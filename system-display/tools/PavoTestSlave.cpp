// A system display without screens, for tests of the shared frame against
// the real Frontis: the slave platform alone draws the given colours into the
// given areas, one update each through the kit's viewport, then keeps itself
// alive and prints the keys and touches it takes while Frontis shows it.
//   PavoTestSlave [x,y,width,height,RRGGBB]...
// Lines: "drawn x,y,width,height" per area, "ready", then "key <code> down",
// "key <code> up" and "touch <x> <y> <finger> <state>". Ends on the shared
// shutdown word (status 0) or SIGTERM.
#include "SlaveDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 800;

volatile std::sig_atomic_t g_bTerminate = 0;

void onTerminate(int)
{
    g_bTerminate = 1;
}

struct SArea
{
    KitRect Rect;
    KitColor Color;
};

bool parse(const char* psz, SArea& area)
{
    int x = 0, y = 0, w = 0, h = 0;
    unsigned int uRgb = 0;
    int iEnd = 0;
    if (std::sscanf(psz, "%d,%d,%d,%d,%6x%n", &x, &y, &w, &h, &uRgb, &iEnd) != 5 || psz[iEnd] != '\0' || w <= 0 || h <= 0)
        return false;
    area.Rect = EwNewRect(x, y, x + w, y + h);
    area.Color = KitColor{static_cast<uint8_t>(uRgb >> 16), static_cast<uint8_t>(uRgb >> 8), static_cast<uint8_t>(uRgb), 0xFF};
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    // Read line by line through a pipe by the test that started it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<SArea> areas;
    for (int i = 1; i < argc; ++i)
    {
        SArea area;
        if (!parse(argv[i], area))
        {
            std::fprintf(stderr, "usage: %s [x,y,width,height,RRGGBB]...\n", argv[0]);
            return 2;
        }
        areas.push_back(area);
    }
    struct sigaction terminate{};
    terminate.sa_handler = &onTerminate;
    ::sigaction(SIGTERM, &terminate, nullptr);
    ::sigaction(SIGINT, &terminate, nullptr);

    // The system display's order: display, touch, keypad.
    DisplayInfo info;
    info.DisplayWidth = kWidth;
    info.DisplayHeight = kHeight;
    if (!EwBspDisplayInit(&info))
        return 1;
    EwBspTouchInit(kWidth, kHeight, info.DisplayWidth, info.DisplayHeight);
    EwBspKeyPadInit();
    KitViewport* pViewport = EwInitViewport(KitPoint{kWidth, kHeight}, EwNewRect(0, 0, kWidth, kHeight), 0, 255, info.FrameBuffer,
                                            info.DoubleBuffer, nullptr, &GfxEndUpdate);
    if (!pViewport)
        return 1;
    // Drawn under the lock Frontis takes while it draws.
    const int iLock = ::open(EwBspDisplayDevicePath().c_str(), O_RDONLY | O_CLOEXEC);
    for (const SArea& area : areas)
    {
        KitBitmap* pBitmap = EwBeginUpdate(pViewport);
        if (iLock >= 0)
            ::flock(iLock, LOCK_EX);
        KitFillRectangle(pBitmap, 0, area.Rect, area.Rect, KitColors(area.Color), false);
        EwEndUpdate(pViewport, area.Rect);
        if (iLock >= 0)
            ::flock(iLock, LOCK_UN);
        const KitPoint size = KitRectSize(area.Rect);
        std::printf("drawn %d,%d,%d,%d\n", area.Rect.Point1.X, area.Rect.Point1.Y, size.X, size.Y);
    }
    std::printf("ready\n");

    uint8_t u8Previous = 0;
    while (GetGlobalShutdownVal() == 0 && g_bTerminate == 0)
    {
        EwBspKeepAlive();
        if (EwBspTouchSlaveAliveAndActive())
        {
            const uint8_t u8Key = EwBspGetKey();
            if (u8Key != u8Previous)
            {
                if (u8Previous != 0)
                    std::printf("key %u up\n", static_cast<unsigned>(u8Previous));
                if (u8Key != 0)
                    std::printf("key %u down\n", static_cast<unsigned>(u8Key));
                u8Previous = u8Key;
            }
            TouchEvent* pEvents = nullptr;
            const int iEvents = EwBspTouchGetEvents(&pEvents);
            for (int i = 0; i < iEvents; ++i)
                std::printf("touch %d %d %d %d\n", pEvents[i].X, pEvents[i].Y, pEvents[i].Finger, pEvents[i].State);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EwBspTouchDone();
    EwBspKeyPadDone();
    EwDoneViewport(pViewport);
    if (iLock >= 0)
        ::close(iLock);
    return 0;
}
