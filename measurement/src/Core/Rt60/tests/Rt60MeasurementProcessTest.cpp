// A reverberation-time measurement from the outside: ZelNonTA as a process
// on the simulated sound card fed with an interrupted signal, the system
// service choosing reverberation time, the local display starting and
// stopping the measurement. The decay times that the program stores in its
// core database are read back with Python's sqlite3 and struct and compared
// with the decay time the signal was made with.
//
// The input: one tone at the exact mid-band frequency of each octave
// (62.5 Hz .. 8 kHz), together 90 dB SPL at 0.02 V/Pa, on for 2 s, then
// falling exponentially with T = 0.8 s (60 dB in 0.8 s) to a floor 60 dB
// lower, which it keeps until the next excitation 5 s after the last. Every
// octave band then holds one steady tone with that envelope, so the ISO
// 3382-2 evaluation (T = -60 / slope of the least-squares line from -5 to
// -25 dB or to -35 dB) gives 0.80 s in every band. (Interrupted noise would
// do the same on average, but the decays of noise scatter: ISO 3382-2 puts
// the standard deviation of T20 from three decays at 0.09 s in the 63 Hz
// octave.) B·T >= 16 holds from the 63 Hz octave up.

#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "keystore/ProtectedSettings.h"
#include "ProgramProcess.h"
#include "tests/SimulatedCardProcessTest.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <bit>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace rt60_measurement_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

// Wire ids, written out so that this side does not learn them from the program.
constexpr uint32_t WIRE_MEAS_FUNCTION = 3;
constexpr uint32_t MEAS_FUNCTION_REVERBERATION_TIME = 2;
constexpr uint32_t WIRE_RT60_RESULT_TABLE = 398;
constexpr uint32_t WIRE_RT60_MINIMUM_TRIGGER_LEVEL = 388;

// The card's words as the program's ranging reads them (see the level
// meter's end-to-end test): three gain paths and an empty word per frame.
const char* const kInterruptedTones = R"(
import numpy, sys
path, seconds, level, sens, t60 = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])
fs, period, on = 96000, 5.0, 2.0
rms = 20e-6 * 10 ** (level / 20) * sens
t = numpy.arange(int(period * fs)) / fs
env = numpy.where(t < on, 1.0, numpy.maximum(10 ** (-3 * (t - on) / t60), 1e-3))
phases = numpy.random.default_rng(7).uniform(0, 2 * numpy.pi, 8)
tones = sum(numpy.sin(2 * numpy.pi * 1000 * 2.0 ** k * t + p) for k, p in zip(range(-4, 4), phases))
v = tones / numpy.sqrt(8 / 2) * rms * env
words = numpy.zeros((t.size, 4), dtype='<i4')
for k, gain in enumerate((15.995581, 1.0, 0.06251727)):
    words[:, k] = numpy.round(v / 17.89527 * gain * 2 ** 23).astype('<i4') * 256
with open(path, 'wb') as f:
    for _ in range(int(seconds / period)):
        f.write(words.tobytes())
)";

// The stored average (row 0) and the number of stored cycles: T30 and T20
// value and status of the octave bands (display indexes 3..10) as lines
// "T30 <values> | <statuses>".
const char* const kStoredResults = R"(
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
rows = dict(db.execute('SELECT blob_id, blob FROM Rt60CyclesData').fetchall())
print(len([i for i in rows if i > 0]))
average = rows[0][24:]
for name, block in (('T30', 0), ('T20', 1)):
    values = struct.unpack_from('<36f', average, 16 + block * 288)
    statuses = struct.unpack_from('<36I', average, 16 + block * 288 + 144)
    print(name, ' '.join('%.3f' % v for v in values[3:11]), '|', ' '.join(str(s) for s in statuses[3:11]))
)";

class CRt60MeasurementProcessTest : public zeltest::CSimulatedCardProcessTest
{
};

TEST_F(CRt60MeasurementProcessTest, AnInterruptedSignalStoresTheDecayTimeItWasMadeWith)
{
    // Debian's interpreter, where python3-numpy is installed.
    const zeltest::SCommandResult made =
        zeltest::runShell("/usr/bin/python3 -c " + zeltest::shellQuoted(kInterruptedTones) + " " +
                          zeltest::shellQuoted(m_CaptureFile.string()) + " 90 90 0.02 0.8 2>&1");
    ASSERT_EQ(made.iExitCode, 0) << made.strOutput;

    startProgram();
    ASSERT_TRUE(m_pProgram->isSpawned());
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, 40s);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_SystemService.set(WIRE_MEAS_FUNCTION, MEAS_FUNCTION_REVERBERATION_TIME));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_RT60_RESULT_TABLE) >= 1; }, 10s)) << log();
    // Each excitation's onset crosses 70 dB; the floor stays far below it.
    ASSERT_TRUE(m_Display.set(WIRE_RT60_MINIMUM_TRIGGER_LEVEL, std::bit_cast<uint32_t>(70.0f)));
    pumpUntil([] { return false; }, 500ms);

    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, 30s))
        << log();
    // Four excitations and their decays.
    pumpUntil([] { return false; }, 21s);
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
    // The stop asks whether to keep the measurement (auto-save "prompt", the
    // default); the user keeps it, and the run ends once it is saved.
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_SAVING; }, 20s)) << log();
    ASSERT_TRUE(m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED; }, 20s)) << log();
    // The report reaches the core's store after the post-processing's last pass.
    pumpUntil([] { return false; }, 2s);

    const zeltest::SPythonResult stored =
        zeltest::runPythonScript(kStoredResults, {(m_Root / "/root/ZelCore.sqlite3").string()});
    ASSERT_EQ(stored.iExitCode, 0) << stored.strOutput << log();
    std::istringstream lines(stored.strOutput);
    int iCycles = 0;
    lines >> iCycles;
    EXPECT_GE(iCycles, 3) << stored.strOutput;
    for (const char* pszMeasure : {"T30", "T20"})
    {
        SCOPED_TRACE(pszMeasure);
        std::string strName;
        lines >> strName;
        EXPECT_EQ(strName, pszMeasure);
        for (int i = 0; i < 8; ++i)
        {
            double dValue = 0.0;
            lines >> dValue;
            EXPECT_NEAR(dValue, 0.80, 0.02) << "band " << i << "\n" << stored.strOutput;
        }
        std::string strBar;
        lines >> strBar;
        for (int i = 0; i < 8; ++i)
        {
            uint32_t u32Status = 0;
            lines >> u32Status;
            EXPECT_EQ(u32Status, 2u) << "band " << i << "\n" << stored.strOutput;
        }
    }

    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(20s)) << log();
    EXPECT_TRUE(WIFEXITED(m_pProgram->status())) << log();
}
}  // namespace

namespace
{
// The average row of the report: per octave band the T30 and T20 columns and
// the band's status letters (the second and third character of its status
// column, blanks as "_"), as lines "<measure> <values>" and "status
// <letters>".
const char* const kReportedAverage = R"(
import sys
lines = open(sys.argv[1], encoding='latin-1', newline='').read().split('\r\n')
names = next(l for l in lines if l.startswith('\tComment')).split('\t')
average = next(l for l in lines if '\t av    \t' in l).split('\t')
for measure in ('T30', 'T20'):
    print(measure, ' '.join(average[i].strip() for i, n in enumerate(names) if n.strip() == measure))
print('status', ' '.join(average[i][1:3].replace(' ', '_') for i, n in enumerate(names) if n.strip() == 'Status'))
)";

// Saved automatically: the report of the measurement gives T30 and T20 of
// the decay in every octave band with the status letters of a good measure,
// and the result file opens with the cycles' tables.
TEST_F(CRt60MeasurementProcessTest, AnAutomaticallySavedMeasurementReportsTheDecayTimeAndKeepsItsResultFile)
{
    constexpr uint32_t WIRE_AUTO_SAVE_MODE = 233;
    constexpr uint32_t AUTO_SAVE_AUTOMATIC = 2;
    constexpr uint32_t WIRE_RT60_RESULT_SELECT_T30 = 391;
    namespace fs = std::filesystem;
    const zeltest::SCommandResult made =
        zeltest::runShell("/usr/bin/python3 -c " + zeltest::shellQuoted(kInterruptedTones) + " " +
                          zeltest::shellQuoted(m_CaptureFile.string()) + " 90 90 0.02 0.8 2>&1");
    ASSERT_EQ(made.iExitCode, 0) << made.strOutput;
    // The keys that sign the report and the result file.
    const fs::path settings = m_Root / Qor_Engine::ProtectedSettings::FILE_PATHNAME;
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << "text_checksum_key_secret = " << std::string(64, '1')
                            << "\ntext_checksum_iv = " << std::string(32, '2')
                            << "\nresult_file_key_block = " << std::string(64, '3')
                            << "\nresult_file_fixed_bytes = 0102030405060708\n";
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);

    startProgram();
    ASSERT_TRUE(m_pProgram->isSpawned());
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, 40s);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_SystemService.set(WIRE_MEAS_FUNCTION, MEAS_FUNCTION_REVERBERATION_TIME));
    ASSERT_TRUE(m_SystemService.set(WIRE_AUTO_SAVE_MODE, AUTO_SAVE_AUTOMATIC));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_RT60_RESULT_TABLE) >= 1; }, 10s)) << log();
    ASSERT_TRUE(m_Display.set(WIRE_RT60_MINIMUM_TRIGGER_LEVEL, std::bit_cast<uint32_t>(70.0f)));
    // T30 reported beside T20.
    ASSERT_TRUE(m_Display.set(WIRE_RT60_RESULT_SELECT_T30, 1));
    pumpUntil([] { return false; }, 500ms);

    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, 30s)) << log();
    pumpUntil([] { return false; }, 21s);
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
    // Saved without asking; the notice closes itself after its seconds.
    auto nextAsk = Clock::now() + 1s;
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (Clock::now() >= nextAsk)
            {
                m_Display.request(WIRE_RUN_STATUS);
                nextAsk = Clock::now() + 1s;
            }
            return m_Display.runStatus() == RUN_STATUS_STOPPED;
        },
        30s))
        << log();
    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(20s)) << log();

    std::vector<fs::path> reports;
    std::vector<fs::path> results;
    std::string strAll;
    for (const auto& entry : fs::recursive_directory_iterator(m_Root / "/media/SdCard1"))
    {
        strAll += entry.path().string() + "\n";
        const std::string strName = entry.path().filename().string();
        if (strName.ends_with("_RT_0001_Report.txt"))
            reports.push_back(entry.path());
        else if (strName.ends_with("_RT_0001.zel"))
            results.push_back(entry.path());
    }
    ASSERT_EQ(reports.size(), 1u) << strAll << log();
    ASSERT_EQ(results.size(), 1u) << strAll;

    const zeltest::SPythonResult reported = zeltest::runPythonScript(kReportedAverage, {reports[0].string()});
    ASSERT_EQ(reported.iExitCode, 0) << reported.strOutput;
    std::istringstream lines(reported.strOutput);
    for (const char* pszMeasure : {"T30", "T20"})
    {
        SCOPED_TRACE(pszMeasure);
        std::string strName;
        lines >> strName;
        EXPECT_EQ(strName, pszMeasure) << reported.strOutput;
        for (int i = 0; i < 8; ++i)
        {
            double dValue = 0.0;
            lines >> dValue;
            EXPECT_NEAR(dValue, 0.80, 0.02) << "band " << i << "\n" << reported.strOutput;
        }
    }
    // The bands' status letters of T30 and T20 read "-": measured, no fault.
    std::string strStatus;
    lines >> strStatus;
    EXPECT_EQ(strStatus, "status") << reported.strOutput;
    for (int i = 0; i < 8; ++i)
    {
        std::string strLetters;
        lines >> strLetters;
        EXPECT_EQ(strLetters, "--") << "band " << i << "\n" << reported.strOutput;
    }

    const zeltest::SCommandResult tables = zeltest::runShell("sqlite3 " + zeltest::shellQuoted(results[0].string()) +
                                                             " 'select name from sqlite_master order by rowid'");
    EXPECT_EQ(tables.iExitCode, 0);
    EXPECT_NE(tables.strOutput.find("Rt60CyclesData"), std::string::npos) << tables.strOutput;
}
}  // namespace
}  // namespace rt60_measurement_process_test
