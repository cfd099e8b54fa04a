/*
 * Checks the constant tables of the reverberation analysis, the container that spreads spectrum
 * levels over its bands, and the start, pause and stop handling of the whole analyser. The
 * container tests feed known levels or force states and then look at single bands, with the
 * broadband band always directly behind the fractional ones. The run-state tests drive the
 * program's shared analyser through AddSample, so it is reset before and after each of them. Run
 * requests and dump requests are only noted when they are made and are carried out at the next
 * input, which is why many checks come in pairs around one input.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"

#include "DSP/PostProc/RT60/Analyzer/tests/RT60AnalyzerTestSupport.h"
#include "LogCapture.h"
#include "ScreenFocus/CoreUiLink.h"
#include "FileSwitch/FileSwitchManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace rt60_bands_container_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::meanSquare;
using K = CRT60DecayDetectionFSM;

// The tables against the textbook: base-2 mid-band frequencies, the
// bandwidth of an ideal octave or third-octave filter, ranges whose end lies
// 10, 15, 20 or 30 dB below their start.
TEST(RT60Tables, BandsFollowTheBase2SeriesAndIdealBandwidths)
{
    struct STable
    {
        const CRT60BandParameters* pRows;
        int iRows;
        int iStepsPerOctave;
        int iFirstStep;  // of the highest band, in steps above 1 kHz
        int iFlag;
    };
    for (const STable& t : {STable{CRT60ParametersModel::RT60OctaveBandParameters, 9, 1, 3, 0},
                            STable{CRT60ParametersModel::RT60TerzBandParameters, 25, 3, 10, 1}})
    {
        SCOPED_TRACE(t.iRows);
        // The width relative to the mid-band frequency: about 0.707 for octaves and 0.232 for
        // third octaves.
        const double f64IdealWidth = std::pow(2.0, 0.5 / t.iStepsPerOctave) - std::pow(2.0, -0.5 / t.iStepsPerOctave);
        for (int i = 0; i < t.iRows; ++i)
        {
            const CRT60BandParameters& row = t.pRows[i];
            EXPECT_EQ(row.i32BandIndex, i);
            EXPECT_EQ(row.f32SampleRate, 100.0f);
            EXPECT_EQ(row.i32RmsWindow, 10);
            EXPECT_EQ(row.i32ResolutionFlag, t.iFlag);
            // The last row of each table is the broadband band, which leaves 8 octave and 24
            // third-octave rows for the series check.
            if (i == t.iRows - 1)
            {
                // The broadband band: no frequency, no time limit.
                EXPECT_EQ(row.f32NominalFrequency, 0.0f);
                EXPECT_EQ(row.f32ExactFrequency, 0.0f);
                EXPECT_EQ(row.f32TimeLimit, 0.0f);
                EXPECT_GT(row.f32Bandwidth, 10000.0f);
                continue;
            }
            // Rows run from high to low frequency. Octave row 0 is 8000 Hz and row 3 is 1000 Hz;
            // third-octave row 0 is about 10079 Hz and row 10 is 1000 Hz.
            const double f64Exact = 1000.0 * std::pow(2.0, static_cast<double>(t.iFirstStep - i) / t.iStepsPerOctave);
            EXPECT_NEAR(row.f32ExactFrequency, f64Exact, 0.05) << i;
            EXPECT_NEAR(row.f32NominalFrequency / row.f32ExactFrequency, 1.0, 0.02) << i;
            EXPECT_NEAR(row.f32Bandwidth / row.f32ExactFrequency, f64IdealWidth, 0.02 * f64IdealWidth) << i;
            EXPECT_GT(row.f32TimeLimit, 0.0f);
            if (i > 0)
            {
                // Strictly falling, so a swapped or doubled row is caught even where the
                // tolerances would let it pass.
                EXPECT_LT(row.f32ExactFrequency, t.pRows[i - 1].f32ExactFrequency);
            }
        }
    }
    // Rows the evaluation relies on (the B x T rule of the lowest bands).
    EXPECT_EQ(CRT60ParametersModel::RT60TerzBandParameters[22].f32Bandwidth, 14.56f);
    EXPECT_EQ(CRT60ParametersModel::RT60OctaveBandParameters[3].f32Bandwidth, 704.59f);
}

TEST(RT60Tables, EvaluationRanges)
{
    const float af32Span[4] = {10.0f, 15.0f, 20.0f, 30.0f};
    for (int r = 0; r < CRT60Thresholds::RANGES_N; ++r)
    {
        // The range enum is one above the row index, so row 0 belongs to enum value 1.
        const CRT60Threshold& row = CRT60Thresholds::GetAt(static_cast<CRT60TMeas::Enum>(r + 1));
        // Compares addresses: GetAt has to return the table row itself, not a copy.
        EXPECT_EQ(&row, &CRT60Thresholds::m_RT60Thresholds[r]);
        const float* L = row.af32Level;
        // The levels are ordered start, middle, end, margin, in dB relative to the excitation. For
        // T30 they are -5, -20, -35 and -45.
        EXPECT_EQ(L[0] - L[2], af32Span[r]) << r;
        EXPECT_EQ(L[1], (L[0] + L[2]) / 2.0f) << r;  // the middle point
        EXPECT_EQ(L[2] - L[3], 10.0f) << r;          // the margin
        EXPECT_LE(L[0], -2.0f);
    }
    EXPECT_EQ(CRT60Thresholds::GetAt(CRT60TMeas::T30).af32Level[2], -35.0f);
    try
    {
        CRT60Thresholds::GetAt(CRT60TMeas::OFF);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::range_error& e)
    {
        EXPECT_STREQ(e.what(), "GetAt: GetAt index out of range");
    }
}

// A container of its own: 25 more live buffers from the program's pool.
class CBandsContainerTest : public ::testing::Test
{
protected:
    // Ten inputs of levels[i] = -j dB at spectrum index j, then each band's
    // filtered level tells which index it was fed.
    void feedIndexedLevels()
    {
        // Sized for the third-octave spectrum of 36 bands. The octave resolution uses 12, so the
        // same array serves both.
        std::array<float, 36> af32Levels{};
        for (int j = 0; j < 36; ++j)
            af32Levels[j] = meanSquare(-static_cast<float>(j));
        // Ten inputs match the RMS window length in the band tables, so the filtered level has
        // settled on the constant input when it is read.
        for (int i = 0; i < 10; ++i)
            m_Container.AddSamples(af32Levels.data(), m_Attr, 0.0f, meanSquare(-50.0f));
    }
    float filteredLevel(int iBand)
    {
        // Reads the live buffer, the one the real-time stage is writing at the moment.
        return m_Container.GetBand(iBand).GetRealtime().GetLiveBuffer()->EvalInfo().m_f32FilteredLevel;
    }

    CRT60BandsContainer m_Container;
    CMeasAttr::SData m_Attr{};
    zeltest::CLogCapture m_Log;
};

TEST_F(CBandsContainerTest, ThirdOctavesTakeSpectrumBands3To26AndTheBroadbandLevel)
{
    EXPECT_EQ(m_Container.GetBandCount(), 24);
    EXPECT_EQ(m_Container.GetFirstSpectrumIndex(), 3);
    EXPECT_EQ(m_Container.GetSpectrumBandCount(), 36);
    feedIndexedLevels();
    // Band i is fed from spectrum index 3 + i, so band 0 shows -3 dB and band 23 shows -26 dB.
    for (int i = 0; i < 24; ++i)
        EXPECT_NEAR(filteredLevel(i), -static_cast<float>(3 + i), 1e-3f) << i;
    // The broadband band has the index GetBandCount(), because the count covers the fractional
    // bands only. Its -50 dB lies outside the 0 to -35 dB of the spectrum, so a mix-up would show.
    EXPECT_NEAR(filteredLevel(24), -50.0f, 1e-3f);
    EXPECT_TRUE(m_Container.GetBand(24).IsWideband());
    EXPECT_FALSE(m_Container.GetBand(23).IsWideband());
}

TEST_F(CBandsContainerTest, OctavesTakeSpectrumBands1To8AndTheBroadbandLevel)
{
    m_Container.SetResolution(CTwelfthSpectrumOctRes::OCT_1_1);
    EXPECT_EQ(m_Container.GetBandCount(), 8);
    EXPECT_EQ(m_Container.GetSpectrumBandCount(), 12);
    feedIndexedLevels();
    // The spectrum offset changes with the resolution: octave band 0 takes index 1, and band 7
    // takes index 8.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(filteredLevel(i), -static_cast<float>(1 + i), 1e-3f) << i;
    EXPECT_NEAR(filteredLevel(8), -50.0f, 1e-3f);
    // Band 8 is now the broadband band with its octave-table record.
    EXPECT_TRUE(m_Container.GetBand(8).IsWideband());
    EXPECT_EQ(m_Container.GetBand(8).GetParameters().f32Bandwidth, 10758.115f);
    EXPECT_EQ(m_Container.GetBand(8).GetRealtime().GetLiveBuffer()->GetResolutionFlag(), 0);
    // The limit follows the current resolution. Index 9 was a valid third-octave band before the
    // switch and is now refused.
    EXPECT_THROW(m_Container.GetBand(9), std::range_error);
}

TEST_F(CBandsContainerTest, IllegalResolutionLeavesNoFractionalBand)
{
    try
    {
        // The resolution exists in the enum, but the analysis has no band table for it.
        m_Container.SetResolution(CTwelfthSpectrumOctRes::OCT_1_6);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::range_error& e)
    {
        EXPECT_STREQ(e.what(), "SetResolutionIllegal value for CTwelfthSpectrumOctRes::Enum");
    }
    EXPECT_EQ(m_Log.count(CRIT, "Undefined bands resolution"), 1u);
    EXPECT_EQ(m_Container.GetBandCount(), 0);
    // With no bands to count, each bucket is zero, and that reads as ARMED.
    EXPECT_EQ(m_Container.GetBandsRunStatus(), COnRt60DspRunstatEvent::ARMED);
    // A legal resolution brings the bands back.
    m_Container.SetResolution(CTwelfthSpectrumOctRes::OCT_1_3);
    EXPECT_EQ(m_Container.GetBandCount(), 24);
}

TEST_F(CBandsContainerTest, BandOutOfRangeThrows)
{
    // One step beyond each end: 24 is the broadband band and still valid, as the last check shows.
    for (int iIndex : {25, -1})
    {
        try
        {
            m_Container.GetBand(iIndex);
            ADD_FAILURE() << "no exception for " << iIndex;
        }
        catch (const std::range_error& e)
        {
            EXPECT_EQ(std::string(e.what()), "GetBand: Band ID out of range: " + std::to_string(iIndex));
        }
    }
    // One critical log entry for each of the two refused indices.
    EXPECT_EQ(m_Log.count(CRIT, "Band index out of range"), 2u);
    EXPECT_EQ(m_Container.GetBand(24).GetBandID(), 24);
}

TEST(RT60BandsRunStatus, MostBandsWinTiesGoToTheLowerBucket)
{
    struct SCase
    {
        std::array<int, 3> aiBuckets;
        COnRt60DspRunstatEvent::Enum eExpected;
    };
    // The buckets are ordered armed, noise, decay. A later bucket wins only with strictly more
    // bands: {0, 2, 2} stays at NOISE, while {0, 1, 5} goes to DECAY.
    const SCase aCases[] = {
        {{3, 3, 0}, COnRt60DspRunstatEvent::ARMED}, {{0, 2, 2}, COnRt60DspRunstatEvent::NOISE},
        {{1, 1, 1}, COnRt60DspRunstatEvent::ARMED}, {{0, 1, 5}, COnRt60DspRunstatEvent::DECAY},
        {{2, 3, 3}, COnRt60DspRunstatEvent::NOISE}, {{0, 0, 0}, COnRt60DspRunstatEvent::ARMED},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CRT60BandsContainer::RunStatusOfBuckets(c.aiBuckets.data()), c.eExpected)
            << c.aiBuckets[0] << " " << c.aiBuckets[1] << " " << c.aiBuckets[2];
}

TEST_F(CBandsContainerTest, RunStatusCountsTheFractionalBandsOnly)
{
    m_Container.SetResolution(CTwelfthSpectrumOctRes::OCT_1_1);
    // Two waiting, three in an excitation, three in a decay; the broadband
    // band in a decay does not count.
    const int aiKeys[9] = {K::KEY_MEAS_FLOOR, K::KEY_MEAS_SWING_IN, K::KEY_MEAS_NOISE, K::KEY_MEAS_NOISE,
                           K::KEY_MEAS_NOISE, K::KEY_MEAS_DECAY,   K::KEY_MEAS_WAIT_FOR_FLOOR, K::KEY_MEAS_DECAY,
                           K::KEY_MEAS_DECAY};
    for (int i = 0; i < 9; ++i)
        m_Container.GetBand(i).GetRealtime().GetDecayDetection().Transition(aiKeys[i]);
    EXPECT_EQ(m_Container.GetBandsRunStatus(), COnRt60DspRunstatEvent::NOISE);
    // Moves one band from armed to decay. The buckets become {1, 3, 4}, and DECAY now has the
    // majority.
    m_Container.GetBand(0).GetRealtime().GetDecayDetection().Transition(K::KEY_MEAS_DECAY);
    EXPECT_EQ(m_Container.GetBandsRunStatus(), COnRt60DspRunstatEvent::DECAY);
}

TEST_F(CBandsContainerTest, ResetOfTheRealTimeProcessingOnlyWhileRunning)
{
    // The run mode is static and shared with the other tests, so it is saved here and restored at
    // the end.
    const int32_t i32RunMode = K::m_RunMode;
    for (int32_t i32Mode : {K::RUN_MODE_PAUSED, K::RUN_MODE_STOPPED, K::RUN_MODE_RUNNING})
    {
        SCOPED_TRACE(i32Mode);
        K::m_RunMode = i32Mode;
        // The trigger and the bands are put into states that a reset does not lead to. A skipped
        // reset can then be told from one that was carried out. They are set again for each mode.
        m_Container.GetTrigger().Transition(CRT60WidebandTriggerFSM::KEY_ARMED);
        for (int i = 0; i <= 24; ++i)
            m_Container.GetBand(i).GetRealtime().GetDecayDetection().Transition(K::KEY_MEAS_FLOOR);
        m_Container.ResetRealtimeProcessing();
        const bool bRunning = i32Mode == K::RUN_MODE_RUNNING;
        EXPECT_EQ(m_Container.GetTrigger().GetCurrentStateKey(),
                  bRunning ? CRT60WidebandTriggerFSM::KEY_INHIBITED : CRT60WidebandTriggerFSM::KEY_ARMED);
        for (int i = 0; i <= 24; ++i)
        {
            EXPECT_EQ(m_Container.GetBand(i).GetRealtime().GetDecayDetection().GetCurrentStateKey(),
                      bRunning ? K::KEY_MEAS_SWING_IN : K::KEY_MEAS_FLOOR);
        }
    }
    K::m_RunMode = i32RunMode;
}

TEST_F(CBandsContainerTest, LiveBuffersAreDumpedAtTheNextInputWhenTheSwitchIsOn)
{
    // Removes dumps left by earlier runs, since the checks below rely on the folder being absent.
    CRT60BandDecayBufferPool::DeleteDecayBuffers();
    const std::filesystem::path folder =
        RuntimeEnv::path(CRT60BandDecayBufferPool::DUMP_FOLDER) + "/Cycle_Without_Timestamp";
    m_Container.DumpLiveDecayBuffers();  // switch off: no request
    // These inputs would carry out a pending dump, so the missing folder proves that no request
    // was stored while the switch was off.
    feedIndexedLevels();
    EXPECT_FALSE(std::filesystem::exists(folder));

    // The switches are bits of one parameter, and the switch constant is the bit position.
    coreUiLink().setParamValue(CParams::FILE_SWITCH, 1u << CFileSwitchManager::FS_RT_DUMP_BUF);
    m_Container.DumpLiveDecayBuffers();
    EXPECT_FALSE(std::filesystem::exists(folder));  // written by the thread that writes the buffers
    feedIndexedLevels();
    coreUiLink().setParamValue(CParams::FILE_SWITCH, 0);
    // Covers the 24 third-octave bands and the broadband band, hence the inclusive limit.
    for (int i = 0; i <= 24; ++i)
    {
        char szName[64];
        std::snprintf(szName, sizeof(szName), "RT60LiveBandDecayBuffer%02d.bin", i);
        EXPECT_TRUE(std::filesystem::exists(folder / szName)) << szName;
    }
    // Counts the directory entries, so an extra file fails the test as well as a missing one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 25);
    CRT60BandDecayBufferPool::DeleteDecayBuffers();
}

// The program's analyser driven through its entry, as the spectrum stage does.
class CRT60RunStateTest : public ::testing::Test
{
protected:
    // The bands, the run mode and the start time belong to the program and outlive the fixture.
    // Resetting at both ends keeps a test from seeing its predecessor's state and from leaving its
    // own behind.
    CRT60RunStateTest() { zeltest::resetProgramAnalyser(); }
    ~CRT60RunStateTest() override { zeltest::resetProgramAnalyser(); }

    // Gives every spectrum band and the broadband level the same value, so the bands change state
    // together and the majority is clear.
    void input(float f32Db = 20.0f, float f32Peak = 0.01f)
    {
        m_af32Levels.fill(meanSquare(f32Db));
        m_RT60.AddSample(m_af32Levels.data(), m_Attr, f32Peak, meanSquare(f32Db));
    }
    // Band 5 stands for the others, since input feeds them all alike. The count grows with each
    // input, including those that arrive while stopped or paused.
    int bandHistory() { return RT60BandsContainer.GetBand(5).GetRealtime().GetLiveBuffer()->GetFullHistoryCount(); }

    CRT60 m_RT60;
    std::array<float, 36> m_af32Levels{};
    CMeasAttr::SData m_Attr{};
    zeltest::CRunStatusRecorder m_Statuses;
};

TEST_F(CRT60RunStateTest, OnlyAStartFromStoppedTakesTheTimeAndClears)
{
    for (int i = 0; i < 20; ++i)
        input();
    EXPECT_EQ(bandHistory(), 20);
    m_RT60.SetStartStopStatus(CRT60::RT60_START, 1714558530250ull);
    // The timestamp and the clearing take effect within the call, unlike the run mode, which waits
    // for the next input.
    EXPECT_EQ(CRT60::m_StartTimestamp, 1714558530250ull);
    EXPECT_EQ(bandHistory(), 0);  // cleared
    // The run mode and the trigger change at the next input.
    EXPECT_EQ(K::m_RunMode, K::RUN_MODE_STOPPED);
    EXPECT_EQ(RT60BandsContainer.GetTrigger().GetCurrentStateKey(), CRT60WidebandTriggerFSM::KEY_STOP);
    input();
    EXPECT_EQ(K::m_RunMode, K::RUN_MODE_RUNNING);
    EXPECT_EQ(RT60BandsContainer.GetTrigger().GetCurrentStateKey(), CRT60WidebandTriggerFSM::KEY_BELOW);
    for (int i = 0; i < 9; ++i)
        input();

    m_RT60.SetStartStopStatus(CRT60::RT60_PAUSE, 0);
    input();
    EXPECT_EQ(K::m_RunMode, K::RUN_MODE_PAUSED);
    EXPECT_EQ(RT60BandsContainer.GetTrigger().GetCurrentStateKey(), CRT60WidebandTriggerFSM::KEY_STOP);
    // Resuming from a pause passes 0 as the time, which must not replace the start time stored
    // earlier.
    m_RT60.SetStartStopStatus(CRT60::RT60_START, 0);  // resume
    input();
    EXPECT_EQ(K::m_RunMode, K::RUN_MODE_RUNNING);
    EXPECT_EQ(CRT60::m_StartTimestamp, 1714558530250ull);
    // Ten inputs after the start, one after the pause and one after the resume.
    EXPECT_EQ(bandHistory(), 12);  // not cleared

    m_RT60.SetStartStopStatus(CRT60::RT60_STOP, 0);
    input();
    EXPECT_EQ(K::m_RunMode, K::RUN_MODE_STOPPED);
    // A second stop changes nothing, not even the pending request.
    m_RT60.SetStartStopStatus(CRT60::RT60_STOP, 0);
    // The first stop was carried out by the input above. Asking again in the stopped mode must
    // leave no request behind, and the history has grown only by that one input, to 13.
    EXPECT_EQ(RT60BandsContainer.GetPendingRunRequest(), CRT60BandsContainer::NO_RUN_REQUEST);
    EXPECT_EQ(bandHistory(), 13);
}

TEST_F(CRT60RunStateTest, EachChangeOfTheBandsStatusIsPassedOnOnce)
{
    m_RT60.SetStartStopStatus(CRT60::RT60_START, 1000);
    // Three seconds of a constant 20 dB. The start itself accounts for the single status 0
    // recorded so far.
    for (int i = 0; i < 300; ++i)  // the background is learned
        input(20.0f);
    EXPECT_EQ(m_Statuses.statuses(), (std::vector<int>{0}));
    // Two seconds at 60 dB above the background.
    for (int i = 0; i < 200; ++i)  // an excitation in every band
        input(80.0f);
    EXPECT_EQ(m_Statuses.statuses(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m_RT60.GetRunStatus(), COnRt60DspRunstatEvent::NOISE);
    // 0.6 dB per input at 100 inputs per second. The level is back at 20 dB after 100 inputs, and
    // the other 200 give the bands time to return to the armed state.
    for (int i = 0; i < 300; ++i)  // decays 60 dB/s, then the background again
        input(std::max(20.0f, 80.0f - 0.6f * static_cast<float>(i)));
    // Decay and the wait for the background both show as decay.
    EXPECT_EQ(m_Statuses.statuses(), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(m_RT60.GetRunStatus(), COnRt60DspRunstatEvent::ARMED);
}

TEST_F(CRT60RunStateTest, StoppedTheAnalyserReportsNoExcitation)
{
    m_RT60.SetStartStopStatus(CRT60::RT60_START, 1000);
    for (int i = 0; i < 300; ++i)
        input(20.0f);
    for (int i = 0; i < 200; ++i)
        input(80.0f);
    m_RT60.SetStartStopStatus(CRT60::RT60_STOP, 0);
    // Holds straight after the call, before any input has carried out the stop, although the bands
    // themselves were last seen in an excitation.
    EXPECT_EQ(m_RT60.GetRunStatus(), COnRt60DspRunstatEvent::ARMED);
    // The bands go on detecting; every change of state now reads 0, passed
    // on once.
    for (int i = 0; i < 300; ++i)
        input(std::max(20.0f, 80.0f - 0.6f * static_cast<float>(i)));
    // The same fall that gave 2 and then 0 in the running analyser adds a single 0 here; the decay
    // status is not passed on.
    EXPECT_EQ(m_Statuses.statuses(), (std::vector<int>{0, 1, 0}));
}
}  // namespace
}  // namespace rt60_bands_container_test
