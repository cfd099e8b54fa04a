// The under-range sign and the gliding-Leq maxima from the outside: ZelNonTA
// on the simulated sound card, its input a 1 kHz tone that the test changes
// while the program runs (a named pipe the test feeds), the system service
// and the local display played on their real socket pairs.
//
// The tone is written at the default sensitivity of 0.02 V/Pa; A and C
// weight 1 kHz with 0 dB, so every A, C and Z level of a steady tone reads
// the tone's level, and its C peak 3.01 dB more (a sine's crest factor).

#include "DSP/Ranging/UnderAndOverload.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "ToneWords.h"
#include "ValueSets/LevelTypes.h"
#include "sensor/SensorModel.h"
#include "tests/SimulatedCardProcessTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace end_to_end_range_and_gliding_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CSlmLevelType;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kRunningDeadline = 30s;
constexpr auto kStopDeadline = 20s;
constexpr double kSensitivity = 0.02;  // V/Pa, the program's default
constexpr uint8_t kRangeIn = 0;
constexpr uint8_t kRangeUnder = 1;

uint32_t wireOfLevel(CSlmLevelType::Enum eType)
{
    return CSlmLevelType::m_u32IdTable[eType];
}

std::string historyText(const std::vector<uint32_t>& history)
{
    std::ostringstream out;
    for (uint32_t u32 : history)
        out << u32 << " (" << runStatusText(u32) << ") ";
    return out.str();
}

// The measurement input through a named pipe for as long as the test runs: a
// 1 kHz tone whose level the test plans in steps of whole milliseconds (one
// period each, so a change falls on a zero crossing). Between plans the last
// level holds. The pipe is held open for reading as well, so that the card
// may close and open it again and nothing here blocks; the card hears what is
// written here about the pipe's content later (at most 0.7 s).
class CSteppedToneCapture
{
public:
    struct SStep
    {
        double dSeconds;
        double dLevelDb;
    };

    CSteppedToneCapture(const std::filesystem::path& fifo, double dHoldDb) : m_dHoldDb(dHoldDb)
    {
        if (::mkfifo(fifo.c_str(), 0600) != 0)
            return;
        m_iFd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_iFd < 0)
            return;
        ::fcntl(m_iFd, F_SETPIPE_SZ, 1 << 20);
        m_Thread = std::thread([this] { feed(); });
    }
    ~CSteppedToneCapture()
    {
        m_bStop = true;
        if (m_Thread.joinable())
            m_Thread.join();
        if (m_iFd >= 0)
            ::close(m_iFd);
    }
    bool isOpen() const { return m_iFd >= 0; }

    // The steps after what is planned already, then dHoldDb until the next plan.
    void play(const std::vector<SStep>& steps, double dHoldDb)
    {
        const std::lock_guard lock(m_Mutex);
        for (const SStep& s : steps)
            m_Plan.push_back({static_cast<unsigned>(std::lround(s.dSeconds * 1000.0)), s.dLevelDb});
        m_Plan.push_back({0, dHoldDb});
        m_bPlanDone = false;
    }
    // Whether every planned step has been written (the hold after it has begun).
    bool isPlanWritten() const
    {
        const std::lock_guard lock(m_Mutex);
        return m_bPlanDone;
    }

private:
    struct SPlanned
    {
        unsigned u32Periods;  // 0: the hold
        double dLevelDb;
    };

    // The level of the next period.
    double nextLevel()
    {
        const std::lock_guard lock(m_Mutex);
        while (!m_Plan.empty() && m_Plan.front().u32Periods == 0)
        {
            m_dHoldDb = m_Plan.front().dLevelDb;
            m_Plan.pop_front();
            m_bPlanDone = m_Plan.empty();
        }
        if (m_Plan.empty())
            return m_dHoldDb;
        --m_Plan.front().u32Periods;
        return m_Plan.front().dLevelDb;
    }

    const std::vector<int32_t>& periodOf(double dLevelDb)
    {
        auto it = m_Periods.find(dLevelDb);
        if (it == m_Periods.end())
        {
            using namespace Qor_Engine::SimInput;
            it = m_Periods
                     .emplace(dLevelDb, sineFrames(peakVoltsOf(dLevelDb, kSensitivity), 1000.0, SAMPLE_RATE_HZ / 1000))
                     .first;
        }
        return it->second;
    }

    void feed()
    {
        constexpr unsigned kPeriodsPerWrite = 10;
        std::vector<int32_t> words;
        while (!m_bStop)
        {
            words.clear();
            for (unsigned i = 0; i < kPeriodsPerWrite; ++i)
            {
                const std::vector<int32_t>& period = periodOf(nextLevel());
                words.insert(words.end(), period.begin(), period.end());
            }
            const auto* pu8 = reinterpret_cast<const uint8_t*>(words.data());
            std::size_t u32Left = words.size() * sizeof(int32_t);
            while (u32Left > 0 && !m_bStop)
            {
                pollfd p{m_iFd, POLLOUT, 0};
                if (::poll(&p, 1, 100) <= 0)
                    continue;
                const ssize_t n = ::write(m_iFd, pu8, u32Left);
                if (n > 0)
                {
                    pu8 += n;
                    u32Left -= static_cast<std::size_t>(n);
                }
            }
        }
    }

    int m_iFd = -1;
    std::atomic<bool> m_bStop{false};
    mutable std::mutex m_Mutex;
    std::deque<SPlanned> m_Plan;
    double m_dHoldDb;
    bool m_bPlanDone = true;
    std::map<double, std::vector<int32_t>> m_Periods;  // feeder thread only
    std::thread m_Thread;
};

// One panel value as it arrived.
struct SShown
{
    float f32Value;
    uint8_t u8Range;
    std::chrono::steady_clock::time_point at;
};

class CEndToEndRangeAndGlidingTest : public zeltest::CSimulatedCardProcessTest
{
protected:
    // The program on a tone of dHoldDb; false (and the test skipped or
    // failed) when its displays do not open.
    bool startOnTone(double dHoldDb)
    {
        m_pCapture = std::make_unique<CSteppedToneCapture>(m_CaptureFile, dHoldDb);
        EXPECT_TRUE(m_pCapture->isOpen());
        if (!m_pCapture->isOpen())
            return false;
        m_Display.onPanel = [&](unsigned u32Panel, const SPanelValue& v) {
            m_aShown[u32Panel].push_back({v.f32Value, v.au8Attr[0], v.at});
        };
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

    void showOnPanels(const CSlmLevelType::Enum (&aeTypes)[5])
    {
        ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_1_VISIBLE, 1));
        for (unsigned p = 0; p < 5; ++p)
            ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_SIGNAL[p], wireOfLevel(aeTypes[p])));
    }

    // Every panel has shown a value that arrived after the time.
    bool eachPanelShownSince(Clock::time_point since) const
    {
        for (const std::vector<SShown>& shown : m_aShown)
            if (shown.empty() || shown.back().at <= since)
                return false;
        return true;
    }

    void startMeasurement()
    {
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
        ASSERT_TRUE(
            pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
            << historyText(m_Display.runStatusHistory()) << "\n"
            << log();
    }

    // The stop asks whether to keep the measurement (auto-save "prompt", the
    // default); the user keeps it, and the run ends once it is saved. The
    // display asks for the status again each second, in case a burst of
    // datagrams after the stop lost it.
    void stopAndKeep()
    {
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
        auto nextAsk = Clock::now() + 1s;
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (Clock::now() >= nextAsk)
                {
                    m_Display.request(WIRE_RUN_STATUS);
                    nextAsk = Clock::now() + 1s;
                }
                return m_Display.runStatus() == RUN_STATUS_SAVING;
            },
            kStopDeadline))
            << historyText(m_Display.runStatusHistory()) << "\n"
            << log();
        ASSERT_TRUE(m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE));
        ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED; }, kStopDeadline))
            << historyText(m_Display.runStatusHistory()) << "\n"
            << log();
    }

    std::unique_ptr<CSteppedToneCapture> m_pCapture;
    std::vector<SShown> m_aShown[5];
    bool m_bNoQueues = false;
};

// The under-range limit of a level type in dB SPL, as the instrument derives
// it from its sensor model row: the power sum of the preamplifier's noise,
// the microphone's self-noise (at the sensitivity) and the input's own noise
// of the level's weighting, raised by the linear-range margin of the
// microphone's class; a peak level's limit lies 25 times (14 dB) higher.
double underRangeLimitDb(uint32_t u32SensorModel, CSlmLevelType::Enum eType)
{
    using Qor_Engine::CUnderAndOverload;
    const Qor_Engine::SSensorRangeModel model = Qor_Engine::CQorModelData::rangeModel(u32SensorModel);
    const bool bPeak = eType == CSlmLevelType::LCPEAK;
    const unsigned w = eType == CSlmLevelType::LAF || eType == CSlmLevelType::LAS ? 0
                       : eType == CSlmLevelType::LZF                              ? 2
                                                                                  : 1;
    const double dPre = model.af32PreampNoiseV[w];
    const double dMic = model.af32MicNoisePa[w] * kSensitivity;
    const double dVoltsSqr = (dPre * dPre + dMic * dMic + CUnderAndOverload::m_ZelNoiseVSqr[w]) *
                             CUnderAndOverload::m_LinRangePnltyTable[model.u32MicClass] *
                             (bPeak ? CUnderAndOverload::PEAK_FACTOR : 1.0);
    return 10.0 * std::log10(dVoltsSqr / (kSensitivity * kSensitivity) / 4e-10);
}
}  // namespace

// The input lowered in 1 dB steps of 1.23 s (so that a step falls anywhere
// between two panel values) through the under-range limit of each panel's
// level, then raised above them all at once. No sensor is connected on the
// simulated card: the limits are those of the fallback model row. The sign
// goes with the value the panel shows: none at or above its limit carries it
// on the way down, every one below does, and after the rise it stays for a
// second from the first value above the limit, then goes.
TEST_F(CEndToEndRangeAndGlidingTest, EachPanelsUnderRangeSignGoesWithTheValueItShowsOnAFallingInput)
{
    const CSlmLevelType::Enum kaPanels[5] = {CSlmLevelType::LAF, CSlmLevelType::LAS, CSlmLevelType::LCF,
                                             CSlmLevelType::LZF, CSlmLevelType::LCPEAK};
    double adLimitDb[5];
    for (unsigned p = 0; p < 5; ++p)
        adLimitDb[p] = underRangeLimitDb(0, kaPanels[p]);
    // From 3 dB above the highest limit of what the panels show (C peak:
    // 3.01 dB above the tone) to 3 dB below the lowest.
    constexpr double kTopDb = 36.0;
    constexpr double kBottomDb = 16.0;
    ASSERT_GT(kTopDb + 3.01, adLimitDb[4] + 3.0);
    for (unsigned p = 0; p < 4; ++p)
        ASSERT_LT(kBottomDb, adLimitDb[p] - 3.0) << "panel " << p + 1;

    if (!startOnTone(kTopDb))
    {
        if (m_bNoQueues)
            GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                            "processes); run again alone";
        return;
    }
    ASSERT_NO_FATAL_FAILURE(showOnPanels(kaPanels));
    const auto shownSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return eachPanelShownSince(shownSince + 2s); }, 10s)) << log();
    ASSERT_NEAR(m_aShown[0].back().f32Value, kTopDb, 0.2) << "LAF of the tone";
    for (std::vector<SShown>& shown : m_aShown)
        shown.clear();

    std::vector<CSteppedToneCapture::SStep> steps;
    for (double dDb = kTopDb - 1.0; dDb >= kBottomDb; dDb -= 1.0)
        steps.push_back({1.23, dDb});
    m_pCapture->play(steps, kTopDb);
    ASSERT_TRUE(pumpUntil([&] { return m_pCapture->isPlanWritten(); }, 40s));
    const auto riseWrittenAt = Clock::now();
    pump(3500ms);
    ASSERT_FALSE(m_pProgram->hasExited()) << log();

    // Values this close to the limit are not judged (the program compares
    // squared volts in float); nor is a value this close to the end of the
    // hold, whose arrival may lag its showing (a value comes each 0.5 s).
    // Should the rise have shown first within that band, the hold began one
    // value earlier than seen here, and is not judged.
    constexpr double kTolDb = 0.1;
    constexpr auto kArrivalSlack = 400ms;
    for (unsigned p = 0; p < 5; ++p)
    {
        SCOPED_TRACE(testing::Message() << "panel " << p + 1 << " (" << CSlmLevelType::m_pi8ReportTextTable[kaPanels[p]]
                                        << "), limit " << adLimitDb[p] << " dB");
        const std::vector<SShown>& shown = m_aShown[p];
        unsigned u32Above = 0, u32Below = 0, u32Held = 0, u32Cleared = 0;
        bool bWentBelow = false;
        bool bRoseWithinBand = false;
        std::optional<Clock::time_point> roseAt;
        std::ostringstream trace;
        for (const SShown& v : shown)
        {
            trace << v.f32Value << "/" << int(v.u8Range) << " ";
            const bool bClearlyAbove = v.f32Value >= adLimitDb[p] + kTolDb;
            const bool bClearlyBelow = v.f32Value < adLimitDb[p] - kTolDb;
            if (bWentBelow && !roseAt && bClearlyAbove)
                roseAt = v.at;
            if (bWentBelow && !roseAt && !bClearlyBelow)
                bRoseWithinBand = true;
            if (roseAt && !bRoseWithinBand)
            {
                // After the rise: held for a second from the first value
                // above the limit, then in range.
                if (v.at < *roseAt + 1s - kArrivalSlack)
                {
                    ++u32Held;
                    EXPECT_EQ(v.u8Range, kRangeUnder)
                        << v.f32Value << " dB, " << (v.at - *roseAt) / 1ms << " ms after the rise showed";
                }
                else if (v.at > *roseAt + 1s + kArrivalSlack)
                {
                    ++u32Cleared;
                    EXPECT_EQ(v.u8Range, kRangeIn)
                        << v.f32Value << " dB, " << (v.at - *roseAt) / 1ms << " ms after the rise showed";
                }
                continue;
            }
            if (roseAt)
                continue;
            if (bClearlyAbove)
            {
                ++u32Above;
                EXPECT_EQ(v.u8Range, kRangeIn) << v.f32Value << " dB on the way down";
            }
            else if (bClearlyBelow)
            {
                ++u32Below;
                bWentBelow = true;
                EXPECT_EQ(v.u8Range, kRangeUnder) << v.f32Value << " dB on the way down";
            }
        }
        SCOPED_TRACE(trace.str());
        EXPECT_GT(u32Above, 2u) << "the steps started above the limit";
        EXPECT_GT(u32Below, 2u) << "the steps went below the limit";
        ASSERT_TRUE(roseAt.has_value()) << "the rise never showed";
        EXPECT_LT(*roseAt - riseWrittenAt, 2s) << "the rise showed with the next panel values";
        if (!bRoseWithinBand)
        {
            EXPECT_GT(u32Held, 0u);
            EXPECT_GT(u32Cleared, 0u);
        }
    }

    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
}

namespace
{
constexpr uint32_t WIRE_SLM_GLIDLEQ[4] = {24, 25, 26, 27};
constexpr uint32_t WIRE_SLM_K1 = 153;
constexpr uint32_t WIRE_SLM_K2 = 154;

std::vector<uint8_t> floatPayload(float f32)
{
    std::vector<uint8_t> payload(4);
    std::memcpy(payload.data(), &f32, 4);
    return payload;
}

// The largest gliding level of a gliding time over a measurement whose
// levels are given per whole second: the gliding levels are kept one mean
// square per second of the running measurement, and a gliding level counts
// towards the maximum once it spans its whole time.
double largestGlidingLevel(const std::vector<double>& adSecondDb, unsigned u32Seconds)
{
    double dBest = -1e9;
    for (std::size_t e = u32Seconds; e <= adSecondDb.size(); ++e)
    {
        double dSum = 0.0;
        for (std::size_t k = e - u32Seconds; k < e; ++k)
            dSum += std::pow(10.0, adSecondDb[k] / 10.0);
        dBest = std::max(dBest, 10.0 * std::log10(dSum / u32Seconds));
    }
    return dBest;
}
}  // namespace

// A measurement with the gliding times 60 s, 5 s, 1 s and 10 s over a 60 dB
// tone with 20 s of 80 dB early in it, stopped after 66 s of running. The
// 60 s maximum is the 60 s that hold the whole loud part,
// 10·lg((20·10^8 + 40·10^6) / 60) = 75.31 dB, wherever in the first minute
// that part fell; the others are 80 dB. At the stop the gliding levels no
// longer hold the maxima (the 60 s level about 1 dB below, the others at
// 60 dB), so a maximum that followed anything but the whole running
// measurement shows. The result file and the panels carry the maxima for A
// and C and with K1 (A) and K2 (C) added, the report (of all signals, the
// default) those of A and C; a louder tone after the stop moves no maximum.
TEST_F(CEndToEndRangeAndGlidingTest, GlidingMaximaAreTheLargestGlidingLevelsWhileTheMeasurementRuns)
{
    using T = CSlmLevelType;
    constexpr double kQuietDb = 60.0, kLoudDb = 80.0, kLouderDb = 90.0;
    constexpr double kLoudSeconds = 20.0;
    constexpr auto kRunning = 66s;
    constexpr float kK1Db = 2.5f, kK2Db = -1.5f;
    const Qor_Engine::CGlidingTime::Enum kaTimes[4] = {
        Qor_Engine::CGlidingTime::MINUTES_1, Qor_Engine::CGlidingTime::SECONDS_5, Qor_Engine::CGlidingTime::SECONDS_1,
        Qor_Engine::CGlidingTime::SECONDS_10};
    const unsigned kau32Seconds[4] = {60, 5, 1, 10};
    const T::Enum kaAMax[4] = {T::LAEQG1MAX, T::LAEQG2MAX, T::LAEQG3MAX, T::LAEQG4MAX};
    const T::Enum kaAMaxK1[4] = {T::LAEQG1MAX_K1, T::LAEQG2MAX_K1, T::LAEQG3MAX_K1, T::LAEQG4MAX_K1};
    const T::Enum kaCMax[4] = {T::LCEQG1MAX, T::LCEQG2MAX, T::LCEQG3MAX, T::LCEQG4MAX};
    const T::Enum kaCMaxK2[4] = {T::LCEQG1MAX_K2, T::LCEQG2MAX_K2, T::LCEQG3MAX_K2, T::LCEQG4MAX_K2};

    // The oracle: the loud part within the first minute, quiet around it
    // (where in the first minute it falls moves none of the maxima).
    std::vector<double> adSecondDb(66, kQuietDb);
    std::fill(adSecondDb.begin() + 2, adSecondDb.begin() + 22, kLoudDb);
    double adWant[4];
    for (unsigned i = 0; i < 4; ++i)
        adWant[i] = largestGlidingLevel(adSecondDb, kau32Seconds[i]);
    ASSERT_NEAR(adWant[0], 75.31, 0.005);

    // The expected value of every maximum by its level type.
    std::map<T::Enum, double> want;
    for (unsigned i = 0; i < 4; ++i)
    {
        want[kaAMax[i]] = adWant[i];
        want[kaAMaxK1[i]] = adWant[i] + kK1Db;
        want[kaCMax[i]] = adWant[i];
        want[kaCMaxK2[i]] = adWant[i] + kK2Db;
    }

    if (!startOnTone(kQuietDb))
    {
        if (m_bNoQueues)
            GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                            "processes); run again alone";
        return;
    }
    for (unsigned i = 0; i < 4; ++i)
        ASSERT_TRUE(m_Display.set(WIRE_SLM_GLIDLEQ[i], Qor_Engine::CGlidingTime::m_u32IdTable[kaTimes[i]]));
    ASSERT_TRUE(m_Display.set(WIRE_SLM_K1, floatPayload(kK1Db)));
    ASSERT_TRUE(m_Display.set(WIRE_SLM_K2, floatPayload(kK2Db)));
    const T::Enum kaPanels[5] = {T::LAEQG1MAX, T::LAEQG2MAX_K1, T::LCEQG3MAX, T::LCEQG4MAX_K2, T::LCEQG1MAX_K2};
    ASSERT_NO_FATAL_FAILURE(showOnPanels(kaPanels));
    pump(1s);

    ASSERT_NO_FATAL_FAILURE(startMeasurement());
    const auto runningSince = Clock::now();
    // The loud part begins a second into the measurement (and reaches the
    // card within the pipe's 0.7 s).
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince >= 1s; }, 3s));
    m_pCapture->play({{kLoudSeconds, kLoudDb}}, kQuietDb);
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince >= kRunning; }, kRunning + 5s));
    ASSERT_TRUE(m_Display.runStatus() && isRunning(*m_Display.runStatus()))
        << historyText(m_Display.runStatusHistory()) << "\n"
        << log();

    // On a machine too busy for real time the simulated card overruns and
    // drops audio, perhaps of the loud part: the oracle no longer holds.
    if (log().find("INPUT Buffer Overrun Occured") != std::string::npos)
        GTEST_SKIP() << "the simulated card overran, so the measurement missed audio: the machine is too busy for "
                        "real time";

    // While it runs, past the first minute: the panels show the maxima.
    const auto checkPanels = [&](const char* pszWhen) {
        for (unsigned p = 0; p < 5; ++p)
        {
            ASSERT_FALSE(m_aShown[p].empty()) << "panel " << p + 1;
            EXPECT_NEAR(m_aShown[p].back().f32Value, want[kaPanels[p]], 0.1)
                << "panel " << p + 1 << " (" << T::m_pi8ReportTextTable[kaPanels[p]] << ") " << pszWhen;
        }
    };
    checkPanels("while running");

    ASSERT_NO_FATAL_FAILURE(stopAndKeep());
    // Stopped: a louder tone moves the gliding levels, not the maxima.
    m_pCapture->play({}, kLouderDb);
    const auto louderAt = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return eachPanelShownSince(louderAt + 3s); }, 8s)) << log();
    checkPanels("after the stop, with a louder tone");
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();

    // The saved measurement: its result file and its report.
    std::filesystem::path resultFile, reportFile;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root / "/media/SdCard1"))
    {
        const std::string strName = entry.path().filename().string();
        if (strName.ends_with("_SLM_0001.zel"))
            resultFile = entry.path();
        else if (strName.ends_with("_SLM_0001_Report.txt"))
            reportFile = entry.path();
    }
    ASSERT_FALSE(resultFile.empty()) << log();
    ASSERT_FALSE(reportFile.empty()) << log();

    // The result file's levels: {u32 level type, f32 value} pairs of its
    // wideband chunk, each level type by its wire id.
    const zeltest::SPythonResult stored = zeltest::runPythonScript(R"(
import sqlite3, struct, sys
blob, = sqlite3.connect(sys.argv[1]).execute("SELECT data FROM SlmData").fetchone()
assert struct.unpack_from("<4sI", blob, 88) == (b"WBDT", 1176)
for m in range(142):
    level_type, value = struct.unpack_from("<If", blob, 136 + 8 * m)
    print(level_type, repr(value))
)",
                                                                   {resultFile.string()});
    ASSERT_EQ(stored.iExitCode, 0) << stored.strOutput;
    std::map<uint32_t, double> inFile;
    {
        std::istringstream in(stored.strOutput);
        uint32_t u32Type = 0;
        double dValue = 0.0;
        while (in >> u32Type >> dValue)
            inFile[u32Type] = dValue;
    }
    for (const auto& [eType, dWant] : want)
    {
        SCOPED_TRACE(T::m_pi8ReportTextTable[eType]);
        const uint32_t u32Wire = wireOfLevel(eType);
        ASSERT_TRUE(inFile.count(u32Wire)) << "level type " << u32Wire << " not in the result file";
        EXPECT_NEAR(inFile[u32Wire], dWant, 0.1) << "the result file, level type " << u32Wire;
    }

    // The report: its result line (" #01") under the header of its
    // columns, by name ("LAeq_g<time>max"). Its default list of all signals
    // holds no level with a K value added.
    const zeltest::SPythonResult report = zeltest::runPythonScript(R"(
import sys
lines = open(sys.argv[1], encoding='latin-1', newline='').read().split('\r\n')
row = next(l for l in lines if '\t #01 ' in l).split('\t')
header = next(l for l in lines if len(l.split('\t')) == len(row) and 'LAeq' in l).split('\t')
for name, value in zip(header, row):
    name = name.strip()
    if name.startswith('LAeq_g') or name.startswith('LCeq_g'):
        print(name, value.strip().replace(',', '.'))
)",
                                                                   {reportFile.string()});
    ASSERT_EQ(report.iExitCode, 0) << report.strOutput;
    std::map<std::string, std::string> inReport;
    {
        std::istringstream in(report.strOutput);
        std::string strName, strValue;
        while (in >> strName >> strValue)
            inReport[strName] = strValue;
    }
    SCOPED_TRACE(report.strOutput);
    const char* const kapszTime[4] = {"1'", "5\"", "1\"", "10\""};  // minutes ', seconds "
    for (unsigned i = 0; i < 4; ++i)
    {
        const std::string strTime = kapszTime[i];
        for (const std::string& strColumn : {"LAeq_g" + strTime + "max", "LCeq_g" + strTime + "max"})
        {
            ASSERT_TRUE(inReport.count(strColumn)) << strColumn << " not in the report";
            // An undefined value reads "-.-".
            char* pszEnd = nullptr;
            const double dValue = std::strtod(inReport[strColumn].c_str(), &pszEnd);
            EXPECT_TRUE(pszEnd != nullptr && *pszEnd == '\0') << strColumn << " reads " << inReport[strColumn];
            EXPECT_NEAR(dValue, adWant[i], 0.1) << strColumn << " in the report";
        }
    }
}
}  // namespace end_to_end_range_and_gliding_test
