#include "BoardSupport.h"
#include "BspForm.h"

#include "RuntimeEnv.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/input.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int kSlots = 10;

struct SFinger
{
    int32_t X = 0;
    int32_t Y = 0;
    uint32_t Time = 0;
    int32_t Id = -1;
    uint8_t State = 0;   // 0 free, 1 pressed, 2 moved, 3 released, 4 unchanged
};

// A slot's contact as one word, written by the touch thread and read by the
// GUI thread: a pass never sees the position of one report with the id of
// another. Raw coordinates are kept within 0..65535; beyond that they lie
// outside every touch area, clamped or not.
struct SContact
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Id = -1;
};

uint64_t pack(const SContact& c)
{
    auto coordinate = [](int32_t i) { return static_cast<uint64_t>(i < 0 ? 0 : i > 0xFFFF ? 0xFFFF : i); };
    return coordinate(c.X) | coordinate(c.Y) << 16 | static_cast<uint64_t>(static_cast<uint32_t>(c.Id)) << 32;
}

SContact unpack(uint64_t u64)
{
    return {static_cast<int32_t>(u64 & 0xFFFF), static_cast<int32_t>((u64 >> 16) & 0xFFFF), static_cast<int32_t>(static_cast<uint32_t>(u64 >> 32))};
}

std::atomic<uint64_t> g_TouchSlot[kSlots];
// Counted at the start of every read of the slots by the GUI: a contact
// stored before a change of the count is seen by the read that changed it.
std::atomic<uint32_t> g_u32SlotReads{0};
std::atomic<uint32_t> g_ShutDown{0};
int32_t g_GuiSizeWidth = 480;
int32_t g_GuiSizeHeight = 800;
int32_t g_TouchAreaWidth = 480;
int32_t g_TouchAreaHeight = 800;
SFinger g_TouchData[kSlots];
TouchEvent g_TouchEvent[kSlots];
volatile SlaveInfo* g_pTouchInfo = nullptr;
bool g_TouchStarted = false;

void TouchEventThread()
{
    const char* pszDevice = std::getenv("EW_TOUCHDEVICE");
    const std::string strPath = Qor_Engine::RuntimeEnv::path(pszDevice ? pszDevice : "/dev/input/event2");
    const int iFd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (iFd < 0)
    {
        std::printf("Error: failed to open touch input device %s.\n", strPath.c_str());
        std::fflush(stdout);
        return;
    }
    for (std::atomic<uint64_t>& slot : g_TouchSlot)
        slot = pack(SContact{});
    int32_t iSlot = 0;
    SContact current;
    // The GUI reads only each slot's latest contact. A press or lift that
    // the next one overwrote before the GUI's read would be lost: a quick
    // tap whole, or a lift followed by the next press under the same id
    // merged into one drag from the first key to the second. So a change of
    // contact waits for one read of the one before it, while this program's
    // GUI takes the panel (bounded: a GUI caught in a long pass must not
    // hold the panel's reader for good).
    uint32_t au32StoredAtRead[kSlots];
    for (uint32_t& u32Read : au32StoredAtRead)
        u32Read = g_u32SlotReads.load() - 1;
    const auto storeSlot = [&](int32_t i) {
        if (current.Id == unpack(g_TouchSlot[i]).Id)
        {
            const uint64_t u64Contact = pack(current);
            if (g_TouchSlot[i].exchange(u64Contact) != u64Contact)
                EwBspWakeGui();
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (g_u32SlotReads.load() == au32StoredAtRead[i] && BspForm_GuiTakesInput(g_pTouchInfo) && g_ShutDown == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_TouchSlot[i] = pack(current);
        au32StoredAtRead[i] = g_u32SlotReads.load();
        EwBspWakeGui();
    };
    input_event aEvents[64];
    while (g_ShutDown == 0)
    {
        const ssize_t n = ::read(iFd, aEvents, sizeof(aEvents));
        if (n < static_cast<ssize_t>(sizeof(input_event)))
            break;
        const size_t uCount = static_cast<size_t>(n) / sizeof(input_event);
        for (size_t i = 0; i < uCount; ++i)
        {
            const input_event& e = aEvents[i];
            const bool bStore = e.type == EV_SYN || e.type == EV_REL || (e.type == EV_ABS && e.code == ABS_MT_SLOT);
            if (bStore && iSlot >= 0 && iSlot < kSlots)
                storeSlot(iSlot);
            if (e.type == EV_ABS)
            {
                if (e.code == ABS_MT_POSITION_X)
                    current.X = e.value;
                else if (e.code == ABS_MT_POSITION_Y)
                    current.Y = e.value;
                else if (e.code == ABS_MT_TRACKING_ID)
                    current.Id = e.value;
                else if (e.code == ABS_MT_SLOT)
                {
                    iSlot = e.value;
                    if (iSlot >= 0 && iSlot < kSlots)
                        current = unpack(g_TouchSlot[iSlot]);
                }
            }
            BspForm_WaitWhileReaderIdles(g_pTouchInfo, g_ShutDown);
        }
    }
    ::close(iFd);
}

int32_t distance(int32_t a, int32_t b)
{
    return a > b ? a - b : b - a;
}
}  // namespace

void EwBspTouchInit(int32_t iGuiWidth, int32_t iGuiHeight, int32_t iTouchWidth, int32_t iTouchHeight)
{
    g_GuiSizeWidth = iGuiWidth;
    g_GuiSizeHeight = iGuiHeight;
    g_TouchAreaWidth = iTouchWidth;
    g_TouchAreaHeight = iTouchHeight;
    g_ShutDown = 0;
    for (auto& finger : g_TouchData)
        finger = SFinger{};
    for (std::atomic<uint64_t>& slot : g_TouchSlot)
        slot = pack(SContact{});
    if (!g_pTouchInfo)
        g_pTouchInfo = ShadowFrameBuffer_MapControlBlock();
    if (!g_pTouchInfo)
    {
        std::printf("Error: failed to open Shadow Frame Buffer device.\n");
        return;
    }
    // Detached: it blocks in read, and a failed start-up ends the program
    // without teardown.
    if (!g_TouchStarted)
        std::thread(TouchEventThread).detach();
    g_TouchStarted = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void EwBspTouchDone()
{
    g_ShutDown = 1;
    SlaveInfo_WakeActiveWaiters(g_pTouchInfo);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    g_TouchStarted = false;
}

int EwBspTouchGetEvents(TouchEvent** ppEvents)
{
    if (ppEvents)
        *ppEvents = g_TouchEvent;
    if (!BspForm_GuiTakesInput(g_pTouchInfo))
        return 0;
    g_u32SlotReads.fetch_add(1);
    const uint32_t u32Now = KitGetTicks();
    bool abMatched[kSlots] = {};
    for (int iSlot = 0; iSlot < kSlots; ++iSlot)
    {
        const auto [x, y, id] = unpack(g_TouchSlot[iSlot]);
        if (id < 0 || x < 1 || x > g_TouchAreaWidth || y < 1 || y > g_TouchAreaHeight)
            continue;
        const int32_t gx = g_GuiSizeWidth * x / g_TouchAreaWidth;
        const int32_t gy = g_GuiSizeHeight * y / g_TouchAreaHeight;
        int iFinger = -1;
        for (int i = 0; i < kSlots && iFinger < 0; ++i)
            if (g_TouchData[i].State != 0 && g_TouchData[i].Id == id)
                iFinger = i;
        if (iFinger < 0)
        {
            // A quick second touch at the same place keeps its finger number.
            for (int i = 0; i < kSlots; ++i)
            {
                const SFinger& f = g_TouchData[i];
                if (f.State == 0 && f.Time + 500 > u32Now && distance(f.X, gx) <= 15 && distance(f.Y, gy) <= 15)
                    iFinger = i;
            }
        }
        for (int i = 0; i < kSlots && iFinger < 0; ++i)
            if (g_TouchData[i].State == 0)
                iFinger = i;
        if (iFinger < 0)
            continue;
        SFinger& f = g_TouchData[iFinger];
        abMatched[iFinger] = true;
        if (f.State != 0)
            f.State = (f.X == gx && f.Y == gy) ? 4 : 2;
        else
            f.State = 1;
        f.X = gx;
        f.Y = gy;
        f.Time = u32Now;
        f.Id = id;
    }
    // Releases first: a finger that lifted and another that came down since
    // the last read reach the GUI in that order, whatever their numbers.
    int iCount = 0;
    for (int i = 0; i < kSlots; ++i)
    {
        SFinger& f = g_TouchData[i];
        if (f.State != 0 && !abMatched[i])
        {
            f.State = 0;
            g_TouchEvent[iCount++] = {f.X, f.Y, i, 3};
        }
    }
    for (int i = 0; i < kSlots; ++i)
        if (abMatched[i] && (g_TouchData[i].State == 1 || g_TouchData[i].State == 2))
            g_TouchEvent[iCount++] = {g_TouchData[i].X, g_TouchData[i].Y, i, g_TouchData[i].State};
    return iCount;
}

bool Touch_SlaveView_IsAlive()
{
    return SlaveInfo_IsAlive(g_pTouchInfo);
}

bool EwBspTouchSlaveAliveAndActive()
{
    return g_pTouchInfo && SlaveInfo_IsAlive(g_pTouchInfo) && g_pTouchInfo->Active == 1;
}

void DeviceScreenLock_set(int32_t iLocked)
{
    if (g_pTouchInfo)
        g_pTouchInfo->ScreenLock = iLocked != 0 ? 1 : 0;
    std::printf("Touchscreen/Keys %s\n", iLocked != 0 ? "LOCKED" : "UNLOCKED");
}

int32_t DeviceScreenLock_get()
{
    return g_pTouchInfo ? static_cast<int32_t>(g_pTouchInfo->ScreenLock) : 0;
}

bool DeviceBacklight_set(int32_t iOn)
{
    if (g_pTouchInfo)
        g_pTouchInfo->Backlight = iOn != 0 ? 1 : 0;
    return iOn != 0;
}

int32_t DeviceBacklight_get()
{
    return g_pTouchInfo ? static_cast<int32_t>(g_pTouchInfo->Backlight) : 0;
}
