// The M8 connector: the pin functions as mixer controls and GPIO lines, and
// the I/O adapter on a simulated second one-wire bus (its sysfs files under
// the test root; a small thread plays the kernel's search).

#include "Core/tests/CoreTestSupport.h"
#include "DSP/Audio/AlsaControl.h"
#include "DSP/Audio/tests/AlsaSim.h"
#include "DSP/M8/M8FunctionControl.h"
#include "DSP/M8/M8OneWire.h"
#include "FileSwitch/FileSwitchManager.h"
#include "PollUntil.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace m8_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kMaster = "/sys/devices/w1_bus_master2";
constexpr const char* kAdapter = "29-0000001c2f3a";

// The 99 is an index that no test expects, so a read that leaves the variable alone fails the
// comparison instead of passing as item 0 or 1.
unsigned item(const char* pszControl)
{
    unsigned u = 99;
    AlsaControl.get_ctl_value<unsigned>(pszControl, &u);
    return u;
}
int integer(const char* pszControl)
{
    int i = -1;
    AlsaControl.get_ctl_value<int>(pszControl, &i);
    return i;
}

// A file that is missing or cannot be opened gives an empty string. The tests' substr(0, 1) on
// that is empty too, so their comparison fails without an exception.
std::string read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
// The stream is a temporary, closed at the end of its statement, so the text is in the file when
// the function returns. Between truncation and writing another thread can find the file empty.
void write(const std::filesystem::path& path, const std::string& strText)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << strText;
}

// The kernel's second bus master: a search lists the adapter when it is
// plugged and sets the count back to 0.
class CFakeMaster2
{
public:
    // The four files are written before the thread starts, so its first look at the search file
    // already finds the idle "0".
    CFakeMaster2()
    {
        write(RuntimeEnv::path(std::string(kMaster) + "/w1_master_search"), "0");
        write(RuntimeEnv::path(std::string(kMaster) + "/w1_master_slaves"), "");
        write(RuntimeEnv::path(std::string(kMaster) + "/w1_master_slave_count"), "0\n");
        write(RuntimeEnv::path(std::string(kMaster) + "/w1_master_remove"), "");
        m_Thread = std::thread([this] {
            while (!m_bStop)
            {
                std::this_thread::sleep_for(2ms);
                const std::string strSearch = read(RuntimeEnv::path(std::string(kMaster) + "/w1_master_search"));
                // Empty means the file was caught between truncation and writing; it counts as no
                // request, and the next look 2 ms later decides.
                if (strSearch.empty() || strSearch[0] == '0')
                    continue;
                // One load of the flag serves both files, so the list and the count agree even if
                // plug() runs in the middle of a search.
                const bool bPlugged = m_bPlugged;
                write(RuntimeEnv::path(std::string(kMaster) + "/w1_master_slaves"),
                      bPlugged ? std::string(kAdapter) + "\n" : "");
                write(RuntimeEnv::path(std::string(kMaster) + "/w1_master_slave_count"), bPlugged ? "1\n" : "0\n");
                ++m_uSearches;
                // This comes last because the "0" ends the search: whoever waits for it must find
                // the list, the count and the search counter already up to date.
                write(RuntimeEnv::path(std::string(kMaster) + "/w1_master_search"), "0");
            }
        });
    }
    ~CFakeMaster2()
    {
        // The flag must be set before the join, or the loop would not end. Without the join,
        // destroying a running std::thread would terminate the program.
        m_bStop = true;
        m_Thread.join();
    }
    // The adapter on the bus with its line levels (inputs high: released).
    void plug(uint8_t u8State = 0xFF)
    {
        // The state and output files are created before the flag is set, so a search that lists
        // the adapter implies that both can be opened.
        setState(u8State);
        write(output(), std::string(1, '\xFF'));
        m_bPlugged = true;
    }
    void setState(uint8_t u8State)
    {
        // The driver's file holds one raw byte, not text: 0xDF is written as a single character
        // whose bit 5 is cleared.
        write(RuntimeEnv::path(std::string(kMaster) + "/" + kAdapter + "/state"),
              std::string(1, static_cast<char>(u8State)));
    }
    std::filesystem::path output() const { return RuntimeEnv::path(std::string(kMaster) + "/" + kAdapter + "/output"); }
    std::size_t searches() const { return m_uSearches; }

private:
    std::atomic<std::size_t> m_uSearches{0};
    std::atomic<bool> m_bPlugged{false};
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};

// The adapter thread fills it while the thread test polls it: one lock.
class COutputsCapture final : public CM8OneWireOutputs
{
public:
    // The fields are copied out, since the message belongs to the caller and may be gone when the
    // test looks.
    struct SMsg
    {
        uint32_t u32Id;
        uint64_t u64Value;
        uint32_t u32Client;
    };
    void sendToCore(CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aCore.push_back({msg.id(), msg.getUInt64(), msg.getClient()});
    }
    void sendToDisplays(CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aDisplays.push_back({msg.id(), msg.getUInt64(), msg.getClient()});
    }
    // Returns copies in order of arrival, made under the lock, so a test can walk through the
    // result while the adapter thread goes on adding messages.
    std::vector<SMsg> core(CParams::Enum eId) const
    {
        std::lock_guard lock(m_Lock);
        std::vector<SMsg> out;
        for (const SMsg& m : m_aCore)
            if (m.u32Id == eId)
                out.push_back(m);
        return out;
    }
    // Mutable because core() is const and still has to lock.
    mutable std::mutex m_Lock;
    // The adapter test reads and clears these two lists directly. It never starts the adapter
    // thread, so there the calls all come from the test's own thread; a test with a running thread
    // has to go through core().
    std::vector<SMsg> m_aCore;
    std::vector<SMsg> m_aDisplays;
};

class CM8Test : public CCoreTest
{
protected:
    CM8Test()
    {
        // No file switch is set at the start; the production bit would otherwise turn each
        // converted pin 4 setting into the production function.
        setStored(CParams::FILE_SWITCH, 0);
        // The lines as the kernel shows them once exported.
        for (const char* pszLine : {"gpio137", "gpio49"})
        {
            write(RuntimeEnv::path(std::string("/sys/class/gpio/") + pszLine + "/value"), "0\n");
            write(RuntimeEnv::path(std::string("/sys/class/gpio/") + pszLine + "/direction"), "out\n");
        }
    }
    CAlsaSim m_Sim{m_Root.path() / "alsa"};
};
}  // namespace

TEST_F(CM8Test, PinFunctionsAsMixerControlsAndLines)
{
    const std::filesystem::path gpio137 = RuntimeEnv::path("/sys/class/gpio/gpio137/value");
    CM8FunctionControl control;
    control.SetPpsWait(0ms);
    // Before the reset nothing is touched.
    AlsaControl.set_ctl_value("name='S/PDIF'", "Enable");
    control.M8Pin2Set(CM8DigiIoPin2::SDI12);
    EXPECT_EQ(item("name='S/PDIF'"), 1u);
    EXPECT_EQ(read(gpio137).substr(0, 1), "0");

    control.Reset();
    EXPECT_EQ(item("name='S/PDIF'"), 0u);  // SDI-12
    control.M8Pin2Set(CM8DigiIoPin2::SPDIF_OUT);
    EXPECT_EQ(item("name='S/PDIF'"), 1u);   // "Enable"
    EXPECT_EQ(item("name='Chn Sel'"), 1u);  // "Ch2+Ch01"
    EXPECT_EQ(item("name='TESTMUX'"), 1u);  // "S/PDIF"
    EXPECT_EQ(read(gpio137).substr(0, 1), "0");
    control.M8Pin2Set(CM8DigiIoPin2::SDI12);
    EXPECT_EQ(item("name='S/PDIF'"), 0u);
    EXPECT_EQ(item("name='TESTMUX'"), 0u);
    EXPECT_EQ(read(gpio137).substr(0, 1), "1");

    // The expected items of the two controls that tell the pin 4 functions apart.
    struct SCase
    {
        CM8Pin4::Enum eFunction;
        unsigned u32DacInput, u32Pps;
    };
    // Starts at 0 so that the 255 checked below can only come from selecting the S/PDIF input.
    AlsaControl.set_ctl_value("name='Master Playback Volume'", "0");
    for (const SCase& c : {SCase{CM8Pin4::SPDIF_IN, 1, 0}, SCase{CM8Pin4::PPS_IN, 0, 1}, SCase{CM8Pin4::ONE_WIRE, 0, 0},
                           SCase{CM8Pin4::BATT_PACK_PRODUCTION, 0, 0}})
    {
        SCOPED_TRACE(c.eFunction);
        // The order of the cases matters: after S/PDIF input the DAC input has to go back from 1
        // to 0, and after PPS the 1PPS control has to do the same, so leaving a function is
        // checked as well as entering it.
        control.M8Pin4Set(c.eFunction);
        EXPECT_EQ(item("name='DAC Input Select'"), c.u32DacInput);
        EXPECT_EQ(item("name='1PPS En'"), c.u32Pps);
        if (c.eFunction == CM8Pin4::SPDIF_IN)
        {
            EXPECT_EQ(item("name='HPOUT PWR'"), 1u);  // "High"
            EXPECT_EQ(integer("name='Master Playback Volume'"), 255);
            EXPECT_EQ(item("name='Ref->HPOut'"), 0u);  // "Off"
        }
    }

    // The settings and their functions; with the production switch every
    // setting is production.
    EXPECT_EQ(M8Conversions::convert(CM8DigiIoPin4::ONE_WIRE), CM8Pin4::ONE_WIRE);
    EXPECT_EQ(M8Conversions::convert(CM8DigiIoPin4::SPDIF_IN), CM8Pin4::SPDIF_IN);
    EXPECT_EQ(M8Conversions::convert(CM8DigiIoPin4::PPS_IN), CM8Pin4::PPS_IN);
    // The stored value is a bit mask and the constant a bit number, hence the shift.
    setStored(CParams::FILE_SWITCH, 1u << CFileSwitchManager::FS_BATT_PACK_PRODUCTION);
    for (const CM8DigiIoPin4::Enum e : {CM8DigiIoPin4::ONE_WIRE, CM8DigiIoPin4::SPDIF_IN, CM8DigiIoPin4::PPS_IN})
        EXPECT_EQ(M8Conversions::convert(e), CM8Pin4::BATT_PACK_PRODUCTION);
}

// The thread is never started here. The test calls the set-up, the cycles and the message dispatch
// itself, so searches and reports can be counted exactly per cycle.
TEST_F(CM8Test, TheAdapterIsSearchedPolledAndDriven)
{
    CFakeMaster2 master;
    COutputsCapture outputs;
    CM8OneWire thread(&outputs);
    const std::filesystem::path line49 = RuntimeEnv::path("/sys/class/gpio/gpio49/value");

    // Pin 4 to S/PDIF input and back: line 49 high, the master detached;
    // then low again and a search at the next cycle.
    thread.setupPin4(CM8Pin4::ONE_WIRE);
    EXPECT_TRUE(thread.master().isAttached());
    thread.setupPin4(CM8Pin4::SPDIF_IN);
    EXPECT_EQ(read(line49).substr(0, 1), "1");
    EXPECT_FALSE(thread.master().isAttached());
    EXPECT_FALSE(thread.isOneWireMode());
    // The cycle period keeps its default in this test, because the waiting time after the line
    // change is itself measured.
    const auto back = std::chrono::steady_clock::now();
    thread.setupPin4(CM8Pin4::ONE_WIRE);
    EXPECT_GE(std::chrono::steady_clock::now() - back, 100ms);
    EXPECT_EQ(read(line49).substr(0, 1), "0");
    EXPECT_TRUE(thread.isOneWireMode());

    // No adapter: a search every 15 cycles, no status until it changes.
    for (int i = 0; i < 31; ++i)
        thread.oneWireCycle();
    EXPECT_EQ(master.searches(), 3u);  // cycles 0, 15 and 30
    EXPECT_TRUE(outputs.core(CParams::ACCESSORY_KEYPAD_STATUS).empty());

    master.plug();
    // Fifteen are just enough: cycles 0 to 30 have run, these are 31 to 45, and the next search
    // falls on cycle 45, the last of them. The same cycle must also report the presence.
    for (int i = 0; i < 15; ++i)
        thread.oneWireCycle();
    ASSERT_TRUE(thread.isAdapterPresent());
    EXPECT_EQ(outputs.core(CParams::ACCESSORY_KEYPAD_STATUS).size(), 1u);
    EXPECT_EQ(outputs.core(CParams::ACCESSORY_KEYPAD_STATUS)[0].u64Value, 1u);
    const std::size_t uSearches = master.searches();
    // Twenty cycles are more than one search period of 15, so a search that still took place would
    // show in the count.
    for (int i = 0; i < 20; ++i)
        thread.oneWireCycle();
    EXPECT_EQ(master.searches(), uSearches);  // present: no more searches

    // Input 2 pressed (line 5 low), then released.
    master.setState(0xDF);
    thread.oneWireCycle();
    master.setState(0xFF);
    thread.oneWireCycle();
    const auto events = outputs.core(CParams::M8_DIGI_IO_INPUT_EVENT);
    ASSERT_EQ(events.size(), 2u);
    // The low four bytes carry presses and the high four releases, one byte for each input. Input
    // 2 is byte 1 when pressed and byte 4 + 1 = 5 when released.
    EXPECT_EQ(events[0].u64Value, 0x0000000000000100ull);
    EXPECT_EQ(events[1].u64Value, 0x0000010000000000ull);
    const auto inputs = outputs.core(CParams::ACCESSORY_KEYPAD_INPUT_STATUS_DATA);
    ASSERT_EQ(inputs.size(), 2u);
    // Here the low four bytes hold the present state and the high four what has changed, so a
    // release leaves byte 1 at 0 while byte 5 is set again.
    EXPECT_EQ(inputs[0].u64Value, 0x0000010000000100ull);  // input 2 active, changed
    EXPECT_EQ(inputs[1].u64Value, 0x0000010000000000ull);  // released, changed

    // Output 3 on: latch bit 2 cleared, reported on and changed.
    outputs.m_aCore.clear();
    CStdMsg on(CParams::ACCESSORY_IO_ADAPTER_OUTPUT_3, MFCORE, 1u);
    // The message goes straight to the handler on the test's thread, so latch, file and reports
    // are complete when the call returns.
    thread.dispatchMessage(on);
    EXPECT_EQ(thread.getOutputLatch(), 0xFB);
    EXPECT_EQ(read(master.output()), std::string(1, '\xFB'));
    const auto status = outputs.core(CParams::ACCESSORY_KEYPAD_OUTPUT_STATUS_DATA);
    // One switch gives two reports: the first with the change flag in byte 4 + 2 = 6, the second
    // with the flag taken back and the state in byte 2 kept.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].u64Value, 0x0001000000010000ull);  // output 3 on, changed
    EXPECT_EQ(status[1].u64Value, 0x0000000000010000ull);  // on, nothing changed since
    ASSERT_EQ(outputs.m_aDisplays.size(), 1u);
    EXPECT_EQ(outputs.m_aDisplays[0].u32Id, static_cast<uint32_t>(CParams::ACCESSORY_IO_ADAPTER_OUTPUT_3));
    EXPECT_EQ(outputs.m_aDisplays[0].u64Value, 1u);

    // A display asks for output 3 and for something else.
    outputs.m_aDisplays.clear();
    // The value of a request is the id of the wanted parameter. The client number set next must
    // come back in the answer, so that only the asking display receives it.
    CStdMsg ask(CParams::PARAM_REQUEST, MFCORE, static_cast<unsigned>(CParams::ACCESSORY_IO_ADAPTER_OUTPUT_3));
    ask.setClient(0x10000);
    thread.dispatchMessage(ask);
    ASSERT_EQ(outputs.m_aDisplays.size(), 1u);
    EXPECT_EQ(outputs.m_aDisplays[0].u64Value, 1u);
    EXPECT_EQ(outputs.m_aDisplays[0].u32Client, 0x10000u);

    // The keypad LED (output 4) through the LED command.
    outputs.m_aDisplays.clear();
    // Four value bytes, then four mask bytes. Only output 4 has its mask set, so the 0 for output
    // 3 is ignored and that output stays on: 0xFB with bit 3 cleared is 0xF3.
    const uint8_t au8Led[8] = {0, 0, 0, 1, 0, 0, 0, 1};
    uint64_t u64Led = 0;
    std::memcpy(&u64Led, au8Led, sizeof(u64Led));
    CStdMsg led(CParams::M8_DIGI_IO_LED_OUT, MFCORE, u64Led);
    thread.dispatchMessage(led);
    EXPECT_EQ(thread.getOutputLatch(), 0xF3);
    // A single message shows that the three outputs outside the mask are not reported again.
    ASSERT_EQ(outputs.m_aDisplays.size(), 1u);
    EXPECT_EQ(outputs.m_aDisplays[0].u32Id, static_cast<uint32_t>(CParams::ACCESSORY_IO_ADAPTER_OUTPUT_4));

    // Unplugged: the failed read makes it absent, reported once.
    std::filesystem::remove(RuntimeEnv::path(std::string(kMaster) + "/" + kAdapter + "/state"));
    outputs.m_aCore.clear();
    thread.oneWireCycle();
    // The second cycle finds the adapter still absent and must stay silent, since only a change of
    // presence is reported.
    thread.oneWireCycle();
    ASSERT_EQ(outputs.core(CParams::ACCESSORY_KEYPAD_STATUS).size(), 1u);
    EXPECT_EQ(outputs.core(CParams::ACCESSORY_KEYPAD_STATUS)[0].u64Value, 0u);
}

TEST_F(CM8Test, TheThreadPollsOnlyInOneWireModeAndEndsOnTerminate)
{
    CFakeMaster2 master;
    master.plug();
    COutputsCapture outputs;
    // The prefix holds only while the object is built, so that its queue gets a name belonging to
    // this test's root. The process's own prefix is put back at once, with a reload after either
    // change.
    setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
    RuntimeEnv::reload();
    CM8OneWire thread(&outputs);
    setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
    RuntimeEnv::reload();
    thread.setCyclePeriod(10ms);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    thread.notify1wireInitComplete();
    // Ten cycle periods of 10 ms pass with the adapter plugged in, so a thread that polled
    // regardless of the mode would have searched by now.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(master.searches(), 0u);  // not in one-wire mode yet
    // Goes through the thread's queue, unlike the direct calls of the test above, so the mode
    // changes on the adapter thread itself.
    CStdMsg pin4(CParams::M8_DIGI_IO_PIN4, DSP, 0u);
    thread.send(pin4);
    // Not an assertion: the thread must be stopped whatever happened.
    EXPECT_TRUE(
        pollUntil([&] { return master.searches() > 0 && !outputs.core(CParams::ACCESSORY_KEYPAD_STATUS).empty(); }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.terminate(), 0);
    // Well under the 3 s that a search may last, so ending must not sit out a full search limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
}
}  // namespace m8_test
