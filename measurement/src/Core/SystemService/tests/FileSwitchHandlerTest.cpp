// The hand-over of the file switches from the system service, and the audio
// split interval from the switch file "AudioFileSplitSetup.txt".

#include "Core/ParamMemory/ParamData.h"
#include "Core/SystemService/FileSwitchHandler.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "FileSwitch/FileSwitchManager.h"
#include "RuntimeEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace file_switch_handler_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
constexpr uint32_t kSplitSwitch = 1u << CFileSwitchManager::FS_AUDIO_FILE_SPLIT_SETUP;

class CFileSwitchHandlerTest : public CCoreTest
{
protected:
    CFileSwitchHandlerTest() { watchQueue(m_DspQueue); }
    ~CFileSwitchHandlerTest() override { fileSwitch(0); }

    static void fileSwitch(uint32_t u32Bits)
    {
        CStdMsg msg(CParams::FILE_SWITCH, PAVOCORE, u32Bits);
        FileSwitchHandler.handleParam(msg);
    }
    void writeSplitFile(const std::string& strText)
    {
        std::ofstream(RuntimeEnv::pathForCreate("/media/SdCard1/AudioFileSplitSetup.txt")) << strText;
    }

    // The program's signal-processing object, whose queue the handler sends to.
    bool m_bDspBuilt = (ICommQSDsp(), true);
    CQueueReader m_DspQueue{"/qorQueueSignalProc"};
};

TEST_F(CFileSwitchHandlerTest, SwitchesArriveStoredAndWakeTheWaiter)
{
    fileSwitch(0);
    // Nothing counts as received: each wait takes its 100 ms.
    EXPECT_FALSE(FileSwitchHandler.switchesReceived());
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(FileSwitchHandler.waitForFileSwitches());
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 100ms);

    // Arriving during a wait: that wait answers true. A busy machine may
    // start the sender after the first wait has ended, so the waits go on as
    // the program's start-up goes on with them, a bounded number of times.
    std::thread pavoCore([] {
        std::this_thread::sleep_for(30ms);
        fileSwitch(0x1000);
    });
    bool bReceived = false;
    for (int iRound = 0; iRound < 100 && !bReceived; ++iRound)
        bReceived = FileSwitchHandler.waitForFileSwitches();
    pavoCore.join();
    EXPECT_TRUE(bReceived);
    EXPECT_TRUE(FileSwitchHandler.switchesReceived());
    // Once received, a wait does not take its time.
    t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(FileSwitchHandler.waitForFileSwitches());
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(CFileSwitchHandler::WAIT_MS));

    // Stored where the program reads its switches.
    EXPECT_EQ(ParamData.getValue(CParams::FILE_SWITCH), 0x1000u);
    EXPECT_TRUE(FileSwitchManager.isOn(CFileSwitchManager::FS_LOG_ALSA_XRUNS));
    EXPECT_FALSE(FileSwitchManager.isOn(CFileSwitchManager::FS_SERVICE_TEST));
    // The M8 pin-4 setting goes to the signal processing again, every time.
    const std::vector<SSent> toDsp = m_DspQueue.takeAll();
    ASSERT_EQ(toDsp.size(), 2u);
    for (const SSent& s : toDsp)
    {
        EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::M8_DIGI_IO_PIN4));
        EXPECT_EQ(s.u32Source, static_cast<uint32_t>(MFCORE));
        EXPECT_EQ(s.low(), ParamData.getValue(CParams::M8_DIGI_IO_PIN4));
    }
}

TEST_F(CFileSwitchHandlerTest, TheSplitIntervalComesFromAValidSwitchFileOnly)
{
    struct SCase
    {
        const char* pszFile;
        uint32_t u32Switches;
        uint32_t u32Seconds;
        bool bFromCard;
        const char* pszInfo;  // the reason logged for a refused value
    };
    const SCase kaCases[] = {
        {"5", kSplitSwitch, 5, true, nullptr},
        {"3600", kSplitSwitch, 3600, true, nullptr},
        {"900\n", kSplitSwitch, 900, true, nullptr},
        {"7", kSplitSwitch, 3600, false, "audio split interval of 7 seconds is not a natural divider of 3600 seconds, "
                                         "interval is set to 3600 seconds"},
        {"3601", kSplitSwitch, 3600, false, "audio split interval of 3601 seconds is higher than the maximum split "
                                            "interval of 3600 seconds, interval is set to 3600 seconds"},
        {"4", kSplitSwitch, 3600, false, "audio split interval of 4 seconds is smaller than the minimum split interval "
                                         "of 5 seconds, interval is set to 3600 seconds"},
        {"-60", kSplitSwitch, 3600, false, "smaller than the minimum"},
        {"ten", kSplitSwitch, 3600, false, nullptr},
        {"60 s", kSplitSwitch, 3600, false, nullptr},
        {"", kSplitSwitch, 3600, false, nullptr},
        // Only the first 9 characters are read: "000000060".
        {"0000000600", kSplitSwitch, 60, true, nullptr},
        {"60", 0x1000, 3600, false, nullptr},  // switch off: the file is not read
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "\"" << c.pszFile << "\" with switches " << c.u32Switches);
        writeSplitFile(c.pszFile);
        m_Log.clear();
        fileSwitch(c.u32Switches);
        EXPECT_EQ(AudioFileSplitSetup.getIntervalSeconds(), c.u32Seconds);
        EXPECT_EQ(AudioFileSplitSetup.isFromCard(), c.bFromCard);
        if (c.pszInfo != nullptr)
            EXPECT_EQ(m_Log.count(INFO, c.pszInfo), 1u);
        else
            EXPECT_EQ(m_Log.count(INFO, "audio split interval"), 0u);
        m_DspQueue.drain();
    }
}
}  // namespace
}  // namespace file_switch_handler_test
