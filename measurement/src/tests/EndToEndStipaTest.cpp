// A STIPA measurement from the outside: ZelNonTA started as a process on the
// simulated sound card, the synthetic STIPA signal as its input, the system
// service choosing the function and the local display starting the
// measurement and reading the index it shows; the ASCII remote's reads and
// sets over the remote service's data pair, played by a raw datagram peer.
//
// The signal: in each octave band a carrier at the band centre whose
// intensity is modulated at the band's two frequencies with the transfer r
// of the channel, 1.789 mV of carrier amplitude per band at the input. With
// the default sensitivity of 0.02 V/Pa each band carries
// 0.001789 / sqrt(2) / 0.02 Pa, 70.0 dB SPL: well above the reception
// thresholds, and low enough that the masking by the next lower band stays
// below the 15 dB to which the signal-to-noise ratios are clipped. For r = 1
// every modulation survives and the index is 1; for a room of T = 1 s,
// r = 1 / sqrt(1 + (2 pi F T / 13.8)^2), and the index is what an
// IEC 60268-16 computation in Python gives for those transfers and levels.

#include "CParams.h"
#include "DSP/PostProc/STIPA/tests/StipaOracle.h"
#include "DSP/STIPA/tests/StipaTestSignal.h"
#include "AsciiRemoteCtrl/tests/RemoteWire.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "RawPeer.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "tests/SimulatedCardProcessTest.h"
#include "tests/TestProcessRoot.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace end_to_end_stipa_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

// Wire ids of the STIPA parameters and the function.
constexpr uint32_t WIRE_MEAS_FUNCTION = 3;
constexpr uint32_t WIRE_STIPA_VALUE = 532;
constexpr uint32_t WIRE_STIPA_NUMERIC_SCREEN_VISIBLE = 554;
constexpr uint32_t MEAS_FUNCTION_STIPA = 3;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kRunningDeadline = 30s;
constexpr auto kResultDeadline = 60s;  // 15 s of analysis, its settling and the hand-over
constexpr double kCarrierVolts = 0.001789;
constexpr double kSensitivity = 0.02;

// The capture file of the simulated card: four channels of 32-bit words at
// 96 kHz, the high-gain path, the reference path, the low-gain path and a
// silent one (the gains of the card's ranging).
void writeStipaCapture(const std::filesystem::path& file, zeltest::CStipaTestSignal signal, double dSeconds)
{
    constexpr double FULL_SCALE = 17.89527;
    constexpr double GAINS[3] = {15.995581, 1.0, 0.06251727};
    std::ofstream out(file, std::ios::binary);
    const auto frames = static_cast<unsigned>(dSeconds * zeltest::CStipaTestSignal::RATE_HZ);
    std::vector<float> volts(9600);
    std::vector<int32_t> words(4 * volts.size());
    for (unsigned done = 0; done < frames; done += static_cast<unsigned>(volts.size()))
    {
        signal.fill(volts.data(), static_cast<unsigned>(volts.size()));
        for (std::size_t i = 0; i < volts.size(); ++i)
        {
            for (unsigned c = 0; c < 3; ++c)
            {
                const double w = std::round(volts[i] / FULL_SCALE * GAINS[c] * 8388608.0);
                words[4 * i + c] = static_cast<int32_t>(std::max(std::min(w, 8388607.0), -8388608.0)) * 256;
            }
            words[4 * i + 3] = 0;
        }
        out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
    }
}

class CEndToEndStipaTest : public zeltest::CSimulatedCardProcessTest
{
protected:
    // The index the display shows once the measurement has ended by itself;
    // NaN when none came.
    float measure(const zeltest::CStipaTestSignal& signal)
    {
        writeStipaCapture(m_CaptureFile, signal, 70.0);
        startProgram();
        const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
        if (log().find("Failed to create queue") != std::string::npos)
        {
            m_bNoQueues = true;
            return NAN;
        }
        EXPECT_TRUE(bOpen) << log();
        if (!bOpen)
            return NAN;
        EXPECT_TRUE(m_SystemService.set(WIRE_MEAS_FUNCTION, MEAS_FUNCTION_STIPA));
        pump(2s);
        EXPECT_TRUE(m_Display.set(WIRE_STIPA_NUMERIC_SCREEN_VISIBLE, 1));
        EXPECT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
        const bool bRunning = pumpUntil(
            [&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline);
        EXPECT_TRUE(bRunning) << log();
        if (!bRunning)
            return NAN;
        const unsigned u32Before = m_Display.count(WIRE_STIPA_VALUE);
        const bool bEnded = pumpUntil(
            [&] { return m_Display.runStatus() == RUN_STATUS_STOPPED && m_Display.count(WIRE_STIPA_VALUE) > u32Before; },
            kResultDeadline);
        EXPECT_TRUE(bEnded) << log();
        pump(1s);
        const std::optional<std::vector<uint8_t>> value = m_Display.last(WIRE_STIPA_VALUE);
        if (!value || value->size() < 4)
            return NAN;
        float f32Sti = NAN;
        std::memcpy(&f32Sti, value->data(), 4);
        return f32Sti;
    }

    // The remote service's end of the data pair, on the real paths.
    void bindRemote()
    {
        std::filesystem::create_directories(m_Root.path() / "sockets_unpriv");
        m_pRemote = std::make_unique<zeltest::CRawPeer>((m_Root.path() / "sockets_unpriv/FromMFCoreToKolt").string());
        ASSERT_TRUE(m_pRemote->isBound());
    }
    bool toProgram(const zeltest::Bytes& datagram)
    {
        return m_pRemote->sendTo((m_Root.path() / "sockets_unpriv/FromKoltToMFCore").string(), datagram);
    }
    // The program's next datagram of the parameter on the data pair, the
    // peers kept running meanwhile; nothing when none comes in time.
    std::optional<zeltest::SRemoteMsg> remoteAnswer(Qor_Engine::CParams::Enum eId)
    {
        std::optional<zeltest::SRemoteMsg> found;
        pumpUntil(
            [&] {
                while (const std::optional<zeltest::Bytes> d = m_pRemote->receive(0ms))
                {
                    const std::optional<zeltest::SRemoteMsg> msg = zeltest::decodeRemote(*d);
                    if (msg && msg->eId == eId)
                        found = msg;
                }
                return found.has_value();
            },
            10s);
        return found;
    }
    // A started program whose displays are open; false (and m_bNoQueues)
    // when it got no queues.
    bool startIdle()
    {
        writeStipaCapture(m_CaptureFile, zeltest::CStipaTestSignal(1.0, kCarrierVolts), 20.0);
        startProgram();
        const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
        if (log().find("Failed to create queue") != std::string::npos)
        {
            m_bNoQueues = true;
            return false;
        }
        EXPECT_TRUE(bOpen) << log();
        return bOpen;
    }

    std::unique_ptr<zeltest::CRawPeer> m_pRemote;
    bool m_bNoQueues = false;
};
}  // namespace

TEST_F(CEndToEndStipaTest, FullModulationShowsAnIndexOfOne)
{
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    const float f32Sti = measure(zeltest::CStipaTestSignal(1.0, kCarrierVolts));
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
    EXPECT_NEAR(f32Sti, 1.0, 0.02) << log();
}

TEST_F(CEndToEndStipaTest, AReverberantRoomShowsTheIecIndexOfItsTransfer)
{
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    const zeltest::CStipaTestSignal signal = zeltest::CStipaTestSignal::reverberant(1.0, kCarrierVolts);
    // The oracle's inputs run from 125 Hz up, the signal's bands from 8 kHz down.
    std::ostringstream m1;
    std::ostringstream m2;
    for (int b = 6; b >= 0; --b)
    {
        m1 << signal.r(static_cast<unsigned>(b), 0) << (b > 0 ? "," : "");
        m2 << signal.r(static_cast<unsigned>(b), 1) << (b > 0 ? "," : "");
    }
    const double dLevel = 20.0 * std::log10(kCarrierVolts / std::sqrt(2.0) / kSensitivity / 20e-6);
    const zeltest::SPythonResult expected = zeltest::runPythonScript(
        zeltest::stipaOraclePython() + "\nL = [" + std::to_string(dLevel) + "] * 7\nprint('%.4f' % sti(0, L, [" +
        m1.str() + "], [" + m2.str() + "]))\n");
    ASSERT_EQ(expected.iExitCode, 0) << expected.strOutput;
    const double dExpected = std::stod(expected.strOutput);
    ASSERT_LT(dExpected, 0.9) << "the room must lower the index to tell it from full modulation";

    const float f32Sti = measure(signal);
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
    EXPECT_NEAR(f32Sti, dExpected, 0.02) << log();
}

// The ASCII remote's reads and sets on the remote service's data pair, the
// service played by a raw datagram peer on the real paths: the modulation
// table goes through the post-processing and back to the remote only, and
// the STIPA settings are taken from the remote while no measurement is
// being saved.
TEST_F(CEndToEndStipaTest, TheAsciiRemoteReadsTheModulationTableAndSetsTheSettings)
{
    using Qor_Engine::CParams;
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    bindRemote();
    if (!startIdle())
    {
        if (m_bNoQueues)
            GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
        return;
    }
    ASSERT_TRUE(m_SystemService.set(WIRE_MEAS_FUNCTION, MEAS_FUNCTION_STIPA));
    pump(2s);

    const unsigned u32ShownBefore = m_Display.count(CParams::m_u32IdTable[CParams::STIPA_MF_TABLE_DATA]);
    ASSERT_TRUE(toProgram(zeltest::remoteDatagram(CParams::PARAM_REQUEST, static_cast<uint32_t>(CParams::STIPA_MF_TABLE_DATA))));
    const std::optional<zeltest::SRemoteMsg> table = remoteAnswer(CParams::STIPA_MF_TABLE_DATA);
    ASSERT_TRUE(table.has_value()) << log();
    EXPECT_EQ(table->payload.size(), 112u);
    // No measurement yet: the default table, every level undefined.
    EXPECT_EQ(table->word(0), 0x80000000u);
    pump(500ms);
    EXPECT_EQ(m_Display.count(CParams::m_u32IdTable[CParams::STIPA_MF_TABLE_DATA]), u32ShownBefore);

    struct SSet
    {
        CParams::Enum eId;
        uint32_t u32Value;
    };
    for (const SSet& c : {SSet{CParams::STIPA_EDITION, 2}, SSet{CParams::STIPA_NOISE_ADDED, 1},
                          SSet{CParams::UNITS_STI, 1}})
    {
        SCOPED_TRACE(c.eId);
        ASSERT_TRUE(toProgram(zeltest::remoteDatagram(c.eId, c.u32Value)));
        const std::optional<zeltest::SRemoteMsg> answer = remoteAnswer(CParams::REMOTE_SET_RESPONSE);
        ASSERT_TRUE(answer.has_value()) << log();
        EXPECT_EQ(answer->word(0), static_cast<uint32_t>(c.eId));
        EXPECT_EQ(answer->word(1), 0u);
        ASSERT_TRUE(toProgram(zeltest::remoteDatagram(CParams::PARAM_REQUEST, static_cast<uint32_t>(c.eId))));
        const std::optional<zeltest::SRemoteMsg> value = remoteAnswer(c.eId);
        ASSERT_TRUE(value.has_value()) << log();
        EXPECT_EQ(value->word(0), c.u32Value);
    }
}

// While the core saves a measurement (the save dialog of a stopped
// level-meter measurement is open: run status 10) the remote's sets of the
// STIPA settings are refused with error 2 and change nothing.
TEST_F(CEndToEndStipaTest, TheRemotesSetsOfTheSettingsAreRefusedWhileSaving)
{
    using Qor_Engine::CParams;
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    bindRemote();
    if (!startIdle())
    {
        if (m_bNoQueues)
            GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
        return;
    }
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << log();
    pump(1s);
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_SAVING; }, kRunningDeadline)) << log();

    struct SSet
    {
        CParams::Enum eId;
        uint32_t u32Value;
    };
    for (const SSet& c : {SSet{CParams::STIPA_EDITION, 2}, SSet{CParams::STIPA_NOISE_ADDED, 1},
                          SSet{CParams::UNITS_STI, 1}})
    {
        SCOPED_TRACE(c.eId);
        ASSERT_TRUE(toProgram(zeltest::remoteDatagram(CParams::PARAM_REQUEST, static_cast<uint32_t>(c.eId))));
        const std::optional<zeltest::SRemoteMsg> before = remoteAnswer(c.eId);
        ASSERT_TRUE(before.has_value()) << log();
        ASSERT_NE(before->word(0), c.u32Value);
        ASSERT_TRUE(toProgram(zeltest::remoteDatagram(c.eId, c.u32Value)));
        const std::optional<zeltest::SRemoteMsg> answer = remoteAnswer(CParams::REMOTE_SET_RESPONSE);
        ASSERT_TRUE(answer.has_value()) << log();
        EXPECT_EQ(answer->word(0), static_cast<uint32_t>(c.eId));
        EXPECT_EQ(answer->word(1), 2u);
        ASSERT_TRUE(toProgram(zeltest::remoteDatagram(CParams::PARAM_REQUEST, static_cast<uint32_t>(c.eId))));
        const std::optional<zeltest::SRemoteMsg> after = remoteAnswer(c.eId);
        ASSERT_TRUE(after.has_value()) << log();
        EXPECT_EQ(after->word(0), before->word(0));
    }
}
}  // namespace end_to_end_stipa_test
