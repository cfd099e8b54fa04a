#pragma once
// The whole system as a user meets it on a PC, under one private root, IPC
// prefix and port offset: ZelNonTA on the simulated sound card, PavoCore
// with one simulated SD card, Frontis on a file frame and, when asked, Pavo
// (before the service programs or after Frontis) and Kolt. The keypad and
// both touch panels are named pipes held open by the fixture, so that a
// program's reader never meets their end; keys, touches and the end of
// onboarding go in through the input tool (display/tools/DisplayInput), as
// they do by hand. Snapshots of both frames come from FrontisSnapshot.
// Every wait is bounded; the programs are stopped, and what they leave in
// the IPC name space removed, however the test ends.
//
//   class MyEndToEndTest : public displaytest::DisplayProgramsFixture {};
//   TEST_F(MyEndToEndTest, ...)
//   {
//       ASSERT_TRUE(startPrograms({.bPavo = true}));
//       ASSERT_TRUE(reportOnboarded());
//       KitPngImage frame;
//       ASSERT_TRUE(snapshot(EFrame::Frontis, frame));
//   }
//
// Needs ZEL_NONTA_PATH, ZEL_PAVOCORE_PATH, ZEL_FRONTIS_PATH, ZEL_PAVO_PATH,
// ZEL_KOLT_PATH, ZEL_FRONTIS_SNAPSHOT_PATH, ZEL_DISPLAY_INPUT_PATH,
// ZEL_ALSA_SIM_CONF and the face files (zel_kit_font_files).

#include "BuildPaths.h"
#include "FakeInputDevices.h"
#include "FramePixels.h"
#include "FreeTypeAdvance.h"
#include "PollUntil.h"
#include "ProgramProcess.h"
#include "ServicePrograms.h"
#include "ShadowFrameBuffer.h"
#include "TempRoot.h"
#include "fb/FrameBufferDevice.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <mqueue.h>
#include <semaphore.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace displaytest
{
struct SDisplayPrograms
{
    bool bPavo = true;
    // Pavo first, before PavoCore; otherwise after Frontis.
    bool bPavoFirst = false;
    bool bKolt = false;
    // Frontis before ZelNonTA (after PavoCore), or only once ZelNonTA has
    // opened its displays; otherwise right after ZelNonTA starts.
    bool bFrontisFirst = false;
    bool bFrontisLast = false;
    // The measurement input (raw S32_LE, 4 channels at 96 kHz): a file or a
    // named pipe; silence by default.
    std::string strCapture = "/dev/zero";
};

enum class EFrame
{
    Frontis,  // what the measurement display shows
    Pavo,     // the frame the system display committed last
};

class DisplayProgramsFixture : public ::testing::Test
{
protected:
    using Clock = std::chrono::steady_clock;
    // The level meter's control bar: its run-state text (left of the save
    // key, whose face begins at x 175 when saving is by hand), and the bar's
    // ground beside it.
    static constexpr KitRect kRunStateArea{{20, 720}, {175, 760}};
    static constexpr KitPoint kControlBarGround{200, 715};
    // The measurement program's start-up waits for its signal processing.
    static constexpr std::chrono::seconds kStartDeadline{90};
    static constexpr int32_t kWidth = 480;
    static constexpr int32_t kHeight = 800;
    // Where the system display reads its touches (its EW_TOUCHDEVICE); the
    // measurement display reads the default "/dev/input/event2".
    static constexpr char kPavoTouchPanel[] = "/dev/input/event2.pavo";

    class CInputPipe : public CFakeDevice
    {
    public:
        CInputPipe(const zeltest::CTempRoot& root, const char* pszDevice) : CFakeDevice(root, pszDevice) {}
    };

    DisplayProgramsFixture()
    {
        prepareServiceRoot(m_Root);
        addSimulatedSdCard(m_Root);
        m_bFrame = Qor_Engine::createFileFrame((m_Root / "/dev/fb0").string(), kWidth, kHeight, 32);
        m_Keypad = std::make_unique<CInputPipe>(m_Root, "/dev/input/event0");
        m_FrontisTouch = std::make_unique<CInputPipe>(m_Root, "/dev/input/event2");
        m_PavoTouch = std::make_unique<CInputPipe>(m_Root, kPavoTouchPanel);
    }
    void TearDown() override
    {
        // The displays first, then the measurement program while the system
        // service still reads what it sends as it stops.
        m_pPavo.reset();
        m_pFrontis.reset();
        m_pKolt.reset();
        if (m_pMeasurement)
            m_pMeasurement->end(std::chrono::seconds(20));
        m_pMeasurement.reset();
        m_pSystemService.reset();
        removeServiceProgramQueues();
        for (const char* pszQueue : {"/Socket_Messages_Pavo", "/Socket_Messages_Ui", "/qorQueueRemoteCore",
                                     "/qorQueueWeather", "/qorQueueWITmr", "/qorKoltQMsgTrace"})
            ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName(pszQueue).c_str());
        if (m_pShared)
            ::munmap(m_pShared, ShadowFrameBuffer_Size(kWidth, kHeight));
        removeSharedObjects();
    }

    // Starts the programs in the order asked for and waits until both
    // display programs run their loops. False (with the logs reported, or
    // the test skipped when the service programs got no message queues)
    // when a program did not get there.
    bool startPrograms(const SDisplayPrograms& programs)
    {
        EXPECT_TRUE(m_bFrame) << "no file frame under the root";
        if (!m_bFrame)
            return false;
        if (programs.bPavo && programs.bPavoFirst && !startPavo())
            return false;
        m_pSystemService =
            std::make_unique<zeltest::CProgramProcess>(zeltest::SProgramStart{.strPath = ZEL_PAVOCORE_PATH,
                                                                              .astrEnv = programEnvironment(m_Root),
                                                                              .astrDropPrefixes = {"ZEL_", "ALSA_"}});
        const std::filesystem::path listening = m_Root / Qor_Engine::SocketPath::FromMFCoreToPavoCore;
        if (!zeltest::pollUntil([&] { return std::filesystem::exists(listening) || m_pSystemService->hasExited(); },
                                std::chrono::seconds(20)) ||
            !std::filesystem::exists(listening))
            return noQueuesOr("PavoCore did not bind its link to ZelNonTA");
        m_strCapture = programs.strCapture;
        if (programs.bFrontisFirst && !startFrontis())
            return false;
        startMeasurement();
        if (programs.bKolt)
            m_pKolt = std::make_unique<zeltest::CProgramProcess>(
                zeltest::SProgramStart{.strPath = ZEL_KOLT_PATH,
                                       .astrEnv = programEnvironment(m_Root),
                                       .astrDropPrefixes = {"ZEL_", "ALSA_"}});
        if (programs.bFrontisLast &&
            (!zeltest::pollUntil([&] { return measurementOpen() || m_pMeasurement->hasExited(); }, kStartDeadline) ||
             !measurementOpen()))
            return noQueuesOr("ZelNonTA did not open its displays");
        if (!programs.bFrontisFirst && !startFrontis())
            return false;
        if (programs.bPavo && !programs.bPavoFirst && !startPavo())
            return false;
        return true;
    }

    // ZelNonTA on the simulated sound card, also again after a test ended it.
    void startMeasurement()
    {
        m_pMeasurement = std::make_unique<zeltest::CProgramProcess>(
            zeltest::SProgramStart{.strPath = ZEL_NONTA_PATH,
                                   .astrEnv = measurementEnvironment(m_Root, m_strCapture),
                                   .astrDropPrefixes = {"ZEL_", "ALSA_"}});
    }

    // Until the condition holds, a program ended or the deadline passed:
    // the condition's last word.
    template <class TPred>
    bool waitFor(TPred done, Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        bool bDone = false;
        while (!(bDone = done()) && Clock::now() < end && !anyEnded())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return bDone;
    }

    // A frame as PNG, read by FrontisSnapshot as a user takes it.
    bool snapshot(EFrame frame, KitPngImage& image)
    {
        const bool bPavo = frame == EFrame::Pavo;
        const std::string strPng = (m_Root / (bPavo ? "/pavo.png" : "/frontis.png")).string();
        std::vector<std::string> args{strPng};
        if (bPavo)
            args.insert(args.begin(), "--system-display");
        zeltest::CProgramProcess tool(ZEL_FRONTIS_SNAPSHOT_PATH, programEnvironment(m_Root), args);
        return tool.waitForExit(std::chrono::seconds(10)) && WIFEXITED(tool.status()) &&
               WEXITSTATUS(tool.status()) == 0 && KitReadPng(strPng, image);
    }
    // Whether the two frames agree in every pixel of the rows from iFromRow
    // up to iToRow (the last row when negative).
    static bool sameRows(const KitPngImage& a, const KitPngImage& b, int32_t iFromRow = 0, int32_t iToRow = -1)
    {
        if (a.Width != b.Width || a.Height != b.Height)
            return false;
        for (int32_t y = iFromRow; y < (iToRow < 0 ? a.Height : iToRow); ++y)
            for (int32_t x = 0; x < a.Width; ++x)
                if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                    return false;
        return true;
    }
    // Until two snapshots of Frontis in a row agree in the rows from iFromRow
    // up to iToRow (the last row when negative): a popup's or a menu's
    // transition is over and nothing moves what a finger aims at. The last
    // snapshot stays in frame.
    bool waitUntilRowsStill(KitPngImage& frame, int32_t iFromRow, int32_t iToRow = -1,
                            Clock::duration deadline = std::chrono::seconds(10))
    {
        KitPngImage last;
        bool bHaveLast = false;
        return waitFor(
            [&] {
                if (!snapshot(EFrame::Frontis, frame))
                    return false;
                const bool bStill = bHaveLast && sameRows(last, frame, iFromRow, iToRow);
                last = frame;
                bHaveLast = true;
                return bStill;
            },
            deadline);
    }
    // Both frames were read, and Frontis shows Pavo's committed frame in the
    // rows from iFromRow on (bShown), or not (a read that failed is neither).
    bool frontisShowsPavo(bool bShown, int32_t iFromRow = 0)
    {
        KitPngImage frontis;
        KitPngImage pavo;
        return snapshot(EFrame::Pavo, pavo) && snapshot(EFrame::Frontis, frontis) &&
               sameRows(frontis, pavo, iFromRow) == bShown;
    }

    // The input tool under the fixture's root; true when it says it
    // delivered.
    bool input(const std::vector<std::string>& args)
    {
        zeltest::CProgramProcess tool(ZEL_DISPLAY_INPUT_PATH, programEnvironment(m_Root), args);
        const bool bDone =
            tool.waitForExit(std::chrono::seconds(20)) && WIFEXITED(tool.status()) && WEXITSTATUS(tool.status()) == 0;
        EXPECT_TRUE(bDone) << "DisplayInput" << [&] {
            std::string s;
            for (const auto& a : args)
                s += " " + a;
            return s;
        }() << ":\n" << tool.err();
        return bDone;
    }
    // The switch to the level meter: onboarding completed, reported on the
    // system display's link as its last setup page does.
    bool reportOnboarded() { return input({"onboarded"}); }
    // Pavo's first-start page on Frontis's screen, then the end of the
    // onboarding reported: the way of every test that begins on the level
    // meter.
    bool passTheFirstStartPage()
    {
        return waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline) && reportOnboarded();
    }

    // The level meter's control bar reads "READY": ink as wide as the word
    // in the bar's 24 px face, and nothing else, in its run-state area.
    static bool barReadsReady(const KitPngImage& frame)
    {
        // The run state is written in the T5 role.
        static const int32_t iReady = freeTypeAdvance(ResFontT5, "READY");
        const auto [iFirst, iLast] = inkColumns(frame, kRunStateArea, kControlBarGround);
        const int32_t iWidth = iLast - iFirst + 1;
        return iReady > 0 && iFirst >= 0 && iWidth <= iReady && iWidth > iReady * 3 / 4;
    }
    // Until the bar reads "READY" (the frame that did, in frame). Only then
    // does a key reach the measurement program, and a start find it ready:
    // after onboarding, the system display keeps the input until the
    // measurement display shows its own screen again, and a frame of it
    // that differs from the system display's may be no more than the copy
    // of one that the system display has just replaced.
    bool waitForReady(KitPngImage& frame, Clock::duration deadline = std::chrono::seconds(20))
    {
        const bool bReady = waitFor([&] { return snapshot(EFrame::Frontis, frame) && barReadsReady(frame); }, deadline);
        EXPECT_TRUE(bReady) << "no \"READY\" in the control bar\n" << logs();
        return bReady;
    }
    bool waitForReady()
    {
        KitPngImage frame;
        return waitForReady(frame);
    }

    // The control block of the shared frame (the words both display
    // programs look at).
    SlaveInfo* shared()
    {
        if (!m_pShared)
            m_pShared = ShadowFrameBuffer_Map(ShadowFrameBuffer_Size(kWidth, kHeight));
        return static_cast<SlaveInfo*>(m_pShared);
    }

    // Kolt's control API (the system's 51300 moved by the root's offset),
    // where a test speaks as a remote user, to switch the measurement
    // function for one.
    static uint16_t koltControlPort() { return Qor_Engine::RuntimeEnv::port(51300); }

    std::string logs() const
    {
        // The display programs write both streams into one.
        const auto oneStream = [](const std::unique_ptr<zeltest::CProgramProcess>& p) { return p ? p->out() : std::string(); };
        return "ZelNonTA:\n" + zeltest::logOf(m_pMeasurement) + "\nPavoCore:\n" + zeltest::logOf(m_pSystemService) +
               "\nFrontis:\n" + oneStream(m_pFrontis) + "\nPavo:\n" + oneStream(m_pPavo) +
               (m_pKolt ? "\nKolt:\n" + zeltest::logOf(m_pKolt) : "");
    }

#ifdef ZEL_SIM_TONE_PATH
    // ZelSimTone's 1 kHz 94 dB tone without end through a named pipe under
    // the root, as scripts/run.sh feeds it: the capture to start with.
    std::string startTone()
    {
        std::filesystem::create_directories(m_Root / "/sim");
        const std::string strFifo = (m_Root / "/sim/capture.fifo").string();
        EXPECT_EQ(::mkfifo(strFifo.c_str(), 0600), 0) << strFifo;
        m_pTone = std::make_unique<zeltest::CProgramProcess>(ZEL_SIM_TONE_PATH, std::vector<std::string>{},
                                                             std::vector<std::string>{"--loop", strFifo});
        return strFifo;
    }
#endif

    zeltest::CTempRoot m_Root;
    // Destroyed after TearDown has stopped the programs that read it.
    std::unique_ptr<zeltest::CProgramProcess> m_pTone;
    std::unique_ptr<zeltest::CProgramProcess> m_pSystemService;
    std::unique_ptr<zeltest::CProgramProcess> m_pMeasurement;
    std::unique_ptr<zeltest::CProgramProcess> m_pFrontis;
    std::unique_ptr<zeltest::CProgramProcess> m_pPavo;
    std::unique_ptr<zeltest::CProgramProcess> m_pKolt;

private:
    std::string m_strCapture = "/dev/zero";
    // Its announcement to the displays has left.
    bool measurementOpen() const
    {
        return zeltest::logOf(m_pMeasurement).find("start-up synchronisation complete: displays open") != std::string::npos;
    }
    bool startFrontis()
    {
        m_pFrontis = std::make_unique<zeltest::CProgramProcess>(
            zeltest::SProgramStart{.strPath = ZEL_FRONTIS_PATH,
                                   .astrEnv = programEnvironment(m_Root),
                                   .astrDropPrefixes = {"ZEL_", "ALSA_", "EW_"},
                                   .bOneStream = true});
        if (!runsItsLoop(*m_pFrontis))
            return noQueuesOr("Frontis did not reach its main loop");
        return true;
    }
    bool startPavo()
    {
        m_pPavo = std::make_unique<zeltest::CProgramProcess>(
            zeltest::SProgramStart{.strPath = ZEL_PAVO_PATH,
                                   .astrEnv = pavoEnvironment(),
                                   .astrDropPrefixes = {"ZEL_", "ALSA_", "EW_"},
                                   .bOneStream = true});
        if (!runsItsLoop(*m_pPavo))
            return noQueuesOr("Pavo did not reach its main loop");
        return true;
    }
    std::vector<std::string> pavoEnvironment() const
    {
        std::vector<std::string> env = programEnvironment(m_Root);
        env.push_back(std::string("EW_TOUCHDEVICE=") + kPavoTouchPanel);
        return env;
    }
    static bool runsItsLoop(zeltest::CProgramProcess& program)
    {
        auto started = [&] { return program.out().find("Surface rotation") != std::string::npos; };
        return zeltest::pollUntil([&] { return started() || program.hasExited(); }, std::chrono::seconds(30)) &&
               started();
    }
    bool anyEnded()
    {
        for (auto* p : {&m_pSystemService, &m_pMeasurement, &m_pFrontis, &m_pPavo, &m_pKolt})
            if (*p && (*p)->hasExited())
                return true;
        return false;
    }
    // The user's queue memory is shared by every process: a program that got
    // none skips the test; any other failure fails it.
    bool noQueuesOr(const char* pszWhat)
    {
        const std::string strLogs = logs();
        if (strLogs.find("Failed to create queue") != std::string::npos)
            [] {
                GTEST_SKIP() << "a program got no message queues (the user's queue memory is taken by other "
                                "processes); run again alone";
            }();
        else
            ADD_FAILURE() << pszWhat << "\n" << strLogs;
        return false;
    }

    bool m_bFrame = false;
    std::unique_ptr<CInputPipe> m_Keypad;
    std::unique_ptr<CInputPipe> m_FrontisTouch;
    std::unique_ptr<CInputPipe> m_PavoTouch;
    void* m_pShared = nullptr;
};
}  // namespace displaytest
