#pragma once
// The keypad and the touch panel of a display program as a test plays them:
// named pipes at the devices' paths under a root of their own, written by the
// test, read by the board support's reader threads. Those threads are
// process-wide and start once, so each device is one per test process, with
// its own mapping of the control block of its root (the words the readers
// and getters look at).

#include "BoardSupport.h"
#include "PollUntil.h"
#include "ShadowFrameBuffer.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <linux/input.h>
#include <ostream>
#include <semaphore.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

namespace displaytest
{
inline void removeSharedObjects()
{
    ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
    ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
    ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
}

// A pipe at strDevice under the root: one end kept open for reading, so that
// the writer never blocks and the reader thread's open never waits.
class CFakeDevice
{
public:
    // Bytes written that no reader has taken yet.
    int unread() const
    {
        int iBytes = -1;
        ::ioctl(m_iReader, FIONREAD, &iBytes);
        return iBytes;
    }

protected:
    CFakeDevice(const zeltest::CTempRoot& root, const char* pszDevice)
    {
        std::filesystem::create_directories(root.path() / "dev/input");
        const std::string strFifo = (root.path() / std::string(pszDevice).substr(1)).string();
        ::mkfifo(strFifo.c_str(), 0600);
        m_iReader = ::open(strFifo.c_str(), O_RDONLY | O_NONBLOCK);
        m_iWriter = ::open(strFifo.c_str(), O_WRONLY | O_NONBLOCK);
    }
    void write(const std::vector<input_event>& events) const
    {
        const auto uBytes = static_cast<ssize_t>(events.size() * sizeof(input_event));
        ASSERT_EQ(::write(m_iWriter, events.data(), static_cast<size_t>(uBytes)), uBytes);
    }
    // Returns once the reader thread has dealt with everything written so
    // far, or after maxWait where it does not read (a reader that leaves the
    // device to another program). An event that no reader acts on goes in
    // after what was written, and the reader takes it only after it has
    // gone through the reads before it; what it has read of that, it has
    // also handled.
    void settle(std::chrono::milliseconds maxWait) const
    {
        const auto deadline = std::chrono::steady_clock::now() + maxWait;
        auto readAll = [&] {
            while (unread() != 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            return unread() == 0;
        };
        if (readAll())
        {
            write({event(EV_MSC, MSC_SCAN, 0)});
            readAll();
        }
    }
    static input_event event(uint16_t u16Type, uint16_t u16Code, int32_t iValue)
    {
        input_event e{};
        e.type = u16Type;
        e.code = u16Code;
        e.value = iValue;
        return e;
    }

    int m_iReader = -1;
    int m_iWriter = -1;
};

class CFakeKeypad : public CFakeDevice
{
public:
    static CFakeKeypad& instance()
    {
        static CFakeKeypad s_Keypad(root());
        return s_Keypad;
    }
    // value 1 press, 0 release, 2 the device's repeat.
    void send(uint16_t u16Code, int32_t iValue) const { write({event(EV_KEY, u16Code, iValue)}); }
    // Returns once the reader has handled every key sent, bounded for a
    // reader that leaves the keys to another program.
    void settle() const { CFakeDevice::settle(std::chrono::seconds(2)); }
    // The control block the keypad looks at.
    SlaveInfo* info() const { return m_pInfo; }

private:
    static zeltest::CTempRoot& root()
    {
        static zeltest::CTempRoot s_Root;   // lives with the keypad thread
        return s_Root;
    }
    explicit CFakeKeypad(const zeltest::CTempRoot& root) : CFakeDevice(root, "/dev/input/event0")
    {
        m_pInfo = ShadowFrameBuffer_MapControlBlock();
        EwBspKeyPadInit();
        std::atexit(removeSharedObjects);
    }
    SlaveInfo* m_pInfo = nullptr;
};

class CFakeTouchPanel : public CFakeDevice
{
public:
    // The panel's raw size: the first call decides (the GUI is 480 x 800).
    static CFakeTouchPanel& instance(int32_t iRawWidth, int32_t iRawHeight)
    {
        static CFakeTouchPanel s_Panel(root(), iRawWidth, iRawHeight);
        return s_Panel;
    }
    // Multi-touch protocol B: the slot, its tracking id (-1 lifts) and
    // position; then the reader's turn.
    void contact(int32_t iSlot, int32_t iId, int32_t x = 0, int32_t y = 0) const
    {
        std::vector<input_event> events{event(EV_ABS, ABS_MT_SLOT, iSlot), event(EV_ABS, ABS_MT_TRACKING_ID, iId)};
        if (iId >= 0)
        {
            events.push_back(event(EV_ABS, ABS_MT_POSITION_X, x));
            events.push_back(event(EV_ABS, ABS_MT_POSITION_Y, y));
        }
        events.push_back(event(EV_SYN, SYN_REPORT, 0));
        write(events);
        settle(std::chrono::milliseconds(50));
    }
    // A press and its lift in one write, as a quick tap reaches the reader
    // between two reads of the GUI.
    void tap(int32_t iSlot, int32_t iId, int32_t x, int32_t y) const
    {
        write({event(EV_ABS, ABS_MT_SLOT, iSlot), event(EV_ABS, ABS_MT_TRACKING_ID, iId),
               event(EV_ABS, ABS_MT_POSITION_X, x), event(EV_ABS, ABS_MT_POSITION_Y, y), event(EV_SYN, SYN_REPORT, 0),
               event(EV_ABS, ABS_MT_TRACKING_ID, -1), event(EV_SYN, SYN_REPORT, 0)});
    }
    SlaveInfo* info() const { return m_pInfo; }

private:
    static zeltest::CTempRoot& root()
    {
        static zeltest::CTempRoot s_Root;   // lives with the touch thread
        return s_Root;
    }
    CFakeTouchPanel(const zeltest::CTempRoot& root, int32_t iRawWidth, int32_t iRawHeight) : CFakeDevice(root, "/dev/input/event2")
    {
        m_pInfo = ShadowFrameBuffer_MapControlBlock();
        EwBspTouchInit(480, 800, iRawWidth, iRawHeight);
        std::atexit(removeSharedObjects);
    }
    SlaveInfo* m_pInfo = nullptr;
};

// Chords and single keys as the GUI sees them, one table for both forms of
// the board support, run while the program's GUI takes the input.
inline void expectTheKeypadTable(const CFakeKeypad& keypad)
{
    using namespace std::chrono_literals;
    struct SChordCase
    {
        const char* Name;
        std::vector<std::pair<uint16_t, int32_t>> Events;   // (code, value); value -1: wait 100 ms
        uint8_t Expected;
        // What the GUI reads after it has read Expected once: a key still
        // held, or none when the key was released before the GUI looked.
        bool bHeld = true;
    };
    const SChordCase aCases[] = {
        {"6 and 7 within the window", {{6, 1}, {7, 1}}, 85},
        {"7 and 6", {{7, 1}, {6, 1}}, 85},
        {"150 and 152", {{150, 1}, {152, 1}}, 86},
        {"152 and 150", {{152, 1}, {150, 1}}, 86},
        {"6 and 9: no chord", {{6, 1}, {9, 1}}, 0},
        {"released within the window", {{6, 1}, {6, 0}}, 0},
        {"a single key", {{9, 1}}, 9},
        {"the device's repeats change nothing", {{9, 1}, {9, 2}, {0, -1}, {9, 2}}, 9},
        {"a repeat within the window ends no chord", {{6, 1}, {6, 2}, {7, 1}}, 85},
        // A chord is reported with its second press, so its release comes
        // before the GUI's read.
        {"a key released before the GUI looked is read once", {{6, 1}, {7, 1}, {7, 0}}, 85, false},
    };
    // Once the reader has handled the row, a key still waiting for its
    // chord partner is decided at its next read, a millisecond later; a row
    // that comes to no key is looked at again after that.
    constexpr auto kDecided = 20ms;
    for (const SChordCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        for (const auto& [u16Code, iValue] : c.Events)
        {
            if (iValue < 0)
                std::this_thread::sleep_for(100ms);
            else
                keypad.send(u16Code, iValue);
        }
        keypad.settle();
        if (c.Expected != 0)
            EXPECT_TRUE(zeltest::pollUntil([&] { return EwBspGetKey() == c.Expected; }, 1s));
        else
            std::this_thread::sleep_for(kDecided);
        EXPECT_EQ(EwBspGetKey(), c.bHeld ? c.Expected : 0);
        keypad.send(1, 0);   // any release clears
        keypad.settle();
        EXPECT_EQ(EwBspGetKey(), 0);
    }
}

struct STouch
{
    int32_t X, Y, Finger, State;
    bool operator==(const STouch&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const STouch& t)
{
    return out << "{" << t.X << ", " << t.Y << ", finger " << t.Finger << ", state " << t.State << "}";
}

// The events of one pass of the GUI.
inline std::vector<STouch> touchEvents()
{
    TouchEvent* pEvents = nullptr;
    const int n = EwBspTouchGetEvents(&pEvents);
    std::vector<STouch> out;
    for (int i = 0; i < n; ++i)
        out.push_back({pEvents[i].X, pEvents[i].Y, pEvents[i].Finger, pEvents[i].State});
    return out;
}
}  // namespace displaytest
