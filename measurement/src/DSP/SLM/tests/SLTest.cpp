// The level engine block by block: a fake clock that advances one block
// period per block, and fakes for the displays, the core and the set-up gate.

#include "DSP/Filters/FloatMode.h"
#include "DSP/Ranging/UnderAndOverload.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/Time/DspSysTime.h"
#include "DSP/Time/TimeControl.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/SlmResults.h"
#include "threads/MsgPayloadHeap.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

namespace sl_test
{
namespace
{
using namespace Qor_Engine;

constexpr double L0_DB = 93.97940008672037;  // 1 Pa re 20 uPa
constexpr double SENSITIVITY_V_PER_PA = 0.02;  // the unit holder's until a sensor tells its own

double dbSpl(float f32MeanSquareVolts)
{
    return 10.0 * std::log10(static_cast<double>(f32MeanSquareVolts) / (SENSITIVITY_V_PER_PA * SENSITIVITY_V_PER_PA)) +
           L0_DB;
}

class CFakeClock final : public CRunStateClock
{
public:
    uint64_t monotonicMs() override { return m_u64Mono; }
    uint64_t epochMs() override { return m_u64Epoch; }
    void step(uint64_t u64Ms)
    {
        m_u64Mono += u64Ms;
        m_u64Epoch += u64Ms;
    }
    void set(uint64_t u64Mono, uint64_t u64Epoch)
    {
        m_u64Mono = u64Mono;
        m_u64Epoch = u64Epoch;
    }

    uint64_t m_u64Mono = 5000000;
    uint64_t m_u64Epoch = 1700000000250;
};

// The wall clock, which the fake clock above does not drive, places the
// intervals that end on multiples counted from the full hour (the tact
// maxima) and the day's split of a measurement: a test that counts them, or
// whose measurement must not be split (one run a minute before midnight
// was), fixes it at a whole second far from midnight.
struct SFixedWallClock
{
    SFixedWallClock() { DSPSysTime.setClock([] { return timespec{1700000000, 0}; }); }
    ~SFixedWallClock() { DSPSysTime.setClock(nullptr); }
};

class CFakeSink final : public CDspMsgSink
{
public:
    void send(CStdMsg& msg) override { msg.freePayload(); }
};

class CFakeGate final : public CDspSetupGate
{
public:
    bool isSetupPending() const override { return m_bPending; }
    bool m_bPending = false;
};

struct SSent
{
    CParams::Enum eId;
    float f32Value;
    uint64_t u64Block;
    uint32_t u32LiveDataError;
    uint8_t u8RangeViolation;
};

class CFakeOutput final : public CWidebandOutput
{
public:
    void sendToAllClients(CStdMsg& msg) override
    {
        CMeasVal::SData v{};
        msg.getValue64(&v);
        m_aDisplay.push_back({static_cast<CParams::Enum>(msg.id()), v.Value, *m_pu64Block, 0, v.Attr.RangeViolation});
    }
    void sendToCore(CStdMsg& msg) override
    {
        SSent s{static_cast<CParams::Enum>(msg.id()), 0.0f, *m_pu64Block, 0, 0};
        if (msg.hasPayload() && msg.id() == CParams::SLM_LUMEX_LIVE_DATA_RESULT)
        {
            const auto* pLive = static_cast<const CLumexLiveData::SData*>(msg.hheapobj().dataptr());
            s.u32LiveDataError = pLive->Error;
            m_aLiveRanges.push_back({*m_pu64Block, static_cast<uint8_t>(pLive->Spectrum.RangeViolation),
                                     pLive->WbPanels.Panels[0].Value.Attr.RangeViolation});
        }
        if (msg.hasPayload() && msg.id() == CParams::SLM_REM_WB_RESULT)
            s.u8RangeViolation = static_cast<const CRemSlmWbResult::SData*>(msg.hheapobj().dataptr())->Attr.RangeViolation;
        if (msg.hasPayload() && msg.id() == CParams::SLM_RESULT)
        {
            const auto* pResult = static_cast<const CSlmResult::SData*>(msg.hheapobj().dataptr());
            m_aResults.push_back(pResult->WbData);
        }
        msg.freePayload();
        m_aCore.push_back(s);
    }
    unsigned countDisplay(CParams::Enum eFrom, CParams::Enum eTo) const
    {
        unsigned n = 0;
        for (const SSent& s : m_aDisplay)
            n += (s.eId >= eFrom && s.eId <= eTo) ? 1u : 0u;
        return n;
    }
    std::vector<SSent> core(CParams::Enum eId) const
    {
        std::vector<SSent> v;
        for (const SSent& s : m_aCore)
            if (s.eId == eId)
                v.push_back(s);
        return v;
    }

    const uint64_t* m_pu64Block = nullptr;
    std::vector<SSent> m_aDisplay;
    std::vector<SSent> m_aCore;
    // Per live-data record: its block, the range of its spectrum and of its
    // first panel.
    struct SLiveRange
    {
        uint64_t u64Block;
        uint8_t u8Spectrum;
        uint8_t u8Panel;
    };
    std::vector<SLiveRange> m_aLiveRanges;
    // The wideband part of each report (the result file is written from it).
    std::vector<CRecordingSlmWbData::SData> m_aResults;
};

bool isPanelValue(CParams::Enum eId)
{
    for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
        if (CSlmPanel::m_eValueParamTable[i] == eId)
            return true;
    return false;
}

class CSLEngine : public testing::Test
{
protected:
    CSLEngine()
    {
        CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
        m_Out.m_pu64Block = &m_u64Block;
        m_eSavedFunction = SLMParam.m_eMeasFunction;
        m_eSavedAccessory = SLMParam.m_eAccessoryCorrection;
        m_eSavedSoundField = SLMParam.m_eSoundFieldCorrection;
        SLMParam.SetMeasFunction(CMeasFunction::SLM);
        DSPSLMRunState.setSink(m_Sink);
        DSPSLMRunState.setClock(m_Clock);
        DSPSLMRunState.Reset();
        build();
    }
    ~CSLEngine() override
    {
        m_pEngine.reset();
        DSPSLMRunState.Reset();
        DSPSLMRunState.setSink(DspToCore());
        DSPSLMRunState.setClock(SystemRunStateClock());
        SLMParam.SetMeasFunction(m_eSavedFunction);
        SLMParam.m_eAccessoryCorrection = m_eSavedAccessory;
        SLMParam.m_eSoundFieldCorrection = m_eSavedSoundField;
        CSL_Wideband::Setk1DB(0.0f);
        CSL_Wideband::Setk2DB(0.0f);
        for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
            SLMParam.m_aPanels[i].initDefault(i);
        std::copy(m_af32GlideTimes, m_af32GlideTimes + CLeqGlide::N_GLIDE_LEQ_RESULTS, CLeqGlide::m_LeqGlideTimeInSec);
        UnderAndOverload = m_SavedLimits;
        SLMParam.m_eSpectrumSignalBar = m_eSavedBar;
    }

    void build()
    {
        m_pEngine.reset();
        m_pEngine = std::make_unique<CSL>(DSP, SSLLinks{&m_Out, &m_Gate, &m_Clock});
        CBackErase::Init();
    }

    const float* run(const float* pf32Block, uint8_t u8Range = 0)
    {
        CMeasAttr::SData attr{u8Range, 0, 1, 4};
        const float* pOut = m_pEngine->RunSL(pf32Block, attr);
        m_Clock.step(10);
        ++m_u64Block;
        return pOut;
    }
    void runN(const float* pf32Block, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
            run(pf32Block);
    }

    // The block of a 1 kHz sine: ten whole periods, so every block is the same.
    static const float* sineBlock(double f64Peak)
    {
        static std::vector<float> block(CNSamples::MAX_NSAMPLES);
        for (unsigned i = 0; i < block.size(); ++i)
            block[i] = static_cast<float>(f64Peak * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 96000.0));
        return block.data();
    }
    static std::vector<float> noiseBlock(unsigned u32Seed)
    {
        std::mt19937 gen(u32Seed);
        std::normal_distribution<float> dist(0.0f, 0.02f);
        std::vector<float> v(CNSamples::MAX_NSAMPLES);
        for (float& f : v)
            f = dist(gen);
        return v;
    }

    // Start and run until the first running block has been processed.
    void startMeasurement(const float* pf32Block)
    {
        DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        for (unsigned i = 0; i < 3000 && DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING; ++i)
            run(pf32Block);
        ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::RUNNING);
    }

    float level(CSlmLevelType::Enum eType) { return *GetLevelGetter(eType)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE); }

    CFakeClock m_Clock;
    CFakeSink m_Sink;
    CFakeGate m_Gate;
    CFakeOutput m_Out;
    uint64_t m_u64Block = 0;
    std::unique_ptr<CSL> m_pEngine;
    CMeasFunction::Enum m_eSavedFunction;
    CSensorAccessoryCorrections::Enum m_eSavedAccessory;
    CSensorSoundFieldCorrections::Enum m_eSavedSoundField;
    float m_af32GlideTimes[CLeqGlide::N_GLIDE_LEQ_RESULTS] = {
        CLeqGlide::m_LeqGlideTimeInSec[0], CLeqGlide::m_LeqGlideTimeInSec[1], CLeqGlide::m_LeqGlideTimeInSec[2],
        CLeqGlide::m_LeqGlideTimeInSec[3]};
    const CUnderAndOverload m_SavedLimits = UnderAndOverload;
    const CSlmSpectrumSignalSelect::Enum m_eSavedBar = SLMParam.m_eSpectrumSignalBar;
};

// Ten whole periods of a 1 kHz tone of the level in dB SPL at the default
// sensitivity, so that every block is the same.
std::vector<float> toneBlock(double f64Db)
{
    const double f64Peak = std::sqrt(2.0) * 20e-6 * std::pow(10.0, f64Db / 20.0) * SENSITIVITY_V_PER_PA;
    std::vector<float> block(CNSamples::MAX_NSAMPLES);
    for (unsigned i = 0; i < block.size(); ++i)
        block[i] = static_cast<float>(f64Peak * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 96000.0));
    return block;
}

int panelOf(CParams::Enum eId)
{
    for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
        if (CSlmPanel::m_eValueParamTable[i] == eId)
            return static_cast<int>(i);
    return -1;
}

TEST_F(CSLEngine, SetupPendingKeepsResultsOffTheDisplaysButLevelsComputed)
{
    const std::vector<float> noise = noiseBlock(7);
    struct SRun
    {
        bool bPending;
        float f32Laf;
        std::size_t nDisplay;
    } aRuns[] = {{true, 0.0f, 0}, {false, 0.0f, 0}};
    for (SRun& r : aRuns)
    {
        build();
        m_Out.m_aDisplay.clear();
        m_pEngine->SetLumexLiveDataEnabled(1);
        m_Gate.m_bPending = r.bPending;
        runN(noise.data(), 120);
        r.f32Laf = level(CSlmLevelType::LAF);
        r.nDisplay = m_Out.m_aDisplay.size();
    }
    EXPECT_EQ(aRuns[0].nDisplay, 0u);
    EXPECT_GT(aRuns[1].nDisplay, 0u);
    EXPECT_GT(aRuns[0].f32Laf, 0.0f);
    EXPECT_FLOAT_EQ(aRuns[0].f32Laf, aRuns[1].f32Laf);
}

TEST_F(CSLEngine, RemoteSnapshotCarriesOverloadOnceOnly)
{
    const float* pBlock = sineBlock(0.02);
    runN(pBlock, 5);
    run(pBlock, 2);  // overloaded
    runN(pBlock, 5);
    struct SStep
    {
        const char* pszWhat;
        uint8_t u8Expected;
    } aSteps[] = {{"first snapshot after the overload", 2}, {"next snapshot", 0}};
    for (const SStep& s : aSteps)
    {
        SCOPED_TRACE(s.pszWhat);
        m_pEngine->SetRemoteSnapshotEvent();
        run(pBlock);
        m_Out.m_aCore.clear();
        m_pEngine->GetWideband().SendWidebandResultsToRemote(MEAS_TYPE_MEASUREMENT, CSlmLevelType::LAF);
        const auto results = m_Out.core(CParams::SLM_REM_WB_RESULT);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].u8RangeViolation, s.u8Expected);
        EXPECT_EQ(m_pEngine->GetSpectrum().GetLastSnapshotOverload(), s.u8Expected == 2);
    }
}

TEST_F(CSLEngine, BackEraseWhilePausedGoesBackOnlyAsFarAsSlicesWereWritten)
{
    const float* pBlock = sineBlock(0.02);
    runN(pBlock, 100);
    startMeasurement(pBlock);
    // Slices at 1.11 s and 2.11 s of running time; the third would come at 3.11 s.
    runN(pBlock, 250);
    ASSERT_EQ(CBackErase::m_BackEraseArchive.GetSlicesWritten(), 2u);

    m_Out.m_aDisplay.clear();
    m_pEngine->ReadSLBackErase(3.0f);  // running: passed on unchanged
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::PAUSE_START);
    runN(pBlock, 2);
    ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::PAUSED);
    m_pEngine->ReadSLBackErase(3.0f);

    std::vector<float> aAnswers;
    for (const SSent& s : m_Out.m_aDisplay)
        if (s.eId == CParams::SLM_BACK_ERASE)
            aAnswers.push_back(s.f32Value);
    ASSERT_EQ(aAnswers.size(), 2u);
    EXPECT_FLOAT_EQ(aAnswers[0], 3.0f);
    EXPECT_FLOAT_EQ(aAnswers[1], 2.0f);
}

TEST_F(CSLEngine, CorrectionsTouchTheBlockOnlyForMembersWithAFilter)
{
    struct SCase
    {
        uint32_t u32SoundField;
        uint32_t u32Accessory;
        bool bChanged;
    };
    const SCase aCases[] = {
        {0, 0, false},  {0, 4, false}, {0, 9, false}, {3, 12, false},
        {1, 19, true},  {2, 19, true},  {0, 1, true},  {0, 3, true},  {0, 8, true}, {0, 10, true},
    };
    const std::vector<float> noise = noiseBlock(11);
    // Two blocks through a fresh engine; the weighting's DC high-pass works
    // on the block in place after the corrections, so the returned block is
    // compared with that of an engine without any correction.
    auto through = [&](uint32_t u32SoundField, uint32_t u32Accessory) {
        SLMParam.m_eSoundFieldCorrection = static_cast<CSensorSoundFieldCorrections::Enum>(u32SoundField);
        SLMParam.m_eAccessoryCorrection = static_cast<CSensorAccessoryCorrections::Enum>(u32Accessory);
        build();
        run(noise.data());
        const float* pOut = run(noise.data());
        return std::vector<float>(pOut, pOut + noise.size());
    };
    const std::vector<float> reference = through(0, 19);
    ASSERT_NE(reference, noise);  // the high-pass ran
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "sound field " << c.u32SoundField << ", accessory " << c.u32Accessory);
        EXPECT_EQ(through(c.u32SoundField, c.u32Accessory) != reference, c.bChanged);
    }
}

TEST_F(CSLEngine, ReverberationTimeStopsPanelsAndReportsNotInLevelMeterToTheViewer)
{
    const float* pBlock = sineBlock(0.02);
    struct SCase
    {
        CMeasFunction::Enum eFunction;
        uint32_t u32LiveData;
        bool bPanels;
        uint32_t u32Records;  // live-data records in 200 blocks
        uint32_t u32Error;
    };
    const SCase aCases[] = {
        {CMeasFunction::REVERBERATION_TIME, 1, false, 3, CLumexLiveDataError::NOTINSOUNDLEVELMETER},
        {CMeasFunction::REVERBERATION_TIME, 0, false, 0, 0},
        {CMeasFunction::SLM, 1, true, 3, CLumexLiveDataError::SUCCESS},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "function " << c.eFunction << ", live data " << c.u32LiveData);
        SLMParam.SetMeasFunction(c.eFunction);
        build();
        m_pEngine->SetLumexLiveDataEnabled(c.u32LiveData);
        m_Out.m_aDisplay.clear();
        m_Out.m_aCore.clear();
        const uint64_t u64First = m_u64Block;
        runN(pBlock, 200);
        unsigned nPanels = 0;
        for (const SSent& s : m_Out.m_aDisplay)
            nPanels += isPanelValue(s.eId) ? 1u : 0u;
        EXPECT_EQ(nPanels > 0, c.bPanels);
        const auto records = m_Out.core(CParams::SLM_LUMEX_LIVE_DATA_RESULT);
        ASSERT_EQ(records.size(), c.u32Records);
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            EXPECT_EQ(records[i].u32LiveDataError, c.u32Error);
            // 500 ms apart: 50 blocks of 10 ms, the first after a whole interval.
            EXPECT_EQ(records[i].u64Block - u64First, 50u * (i + 1));
        }
    }
}

TEST_F(CSLEngine, K1ScalesTheMeanSquareOfK1Levels)
{
    const float* pBlock = sineBlock(0.02);
    runN(pBlock, 20);
    struct SCase
    {
        float f32Db;
        double f64Factor;
    } const aCases[] = {{0.0f, 1.0}, {-3.0f, std::pow(10.0, -0.3)}, {6.0f, std::pow(10.0, 0.6)}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32Db);
        m_pEngine->Setk1DB(c.f32Db);
        EXPECT_NEAR(CSL_Wideband::m_k1Square, c.f64Factor, 1e-6 * c.f64Factor);
        EXPECT_NEAR(CSL_Wideband::m_k1, std::sqrt(c.f64Factor), 1e-6);
        const float f32Laf = level(CSlmLevelType::LAF);
        const float f32LafK1 = level(CSlmLevelType::LAF_K1);
        EXPECT_NEAR(f32LafK1 / f32Laf, c.f64Factor, 1e-5 * c.f64Factor);
    }
}

TEST_F(CSLEngine, OneKilohertzAt94dBGivesLAeq94AndExposureOverTheRunningTime)
{
    // 1 Pa RMS: peak sqrt(2) Pa, in volts at the default sensitivity.
    const float* pBlock = sineBlock(std::sqrt(2.0) * SENSITIVITY_V_PER_PA);
    runN(pBlock, 100);
    startMeasurement(pBlock);
    // The block that turned the state to running was not yet counted; count
    // exactly the blocks processed while running.
    unsigned u32Running = 0;
    while (u32Running < 500)
    {
        ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::RUNNING);
        run(pBlock);
        ++u32Running;
    }
    const double f64T = 5.0;
    const double f64Laeq = dbSpl(level(CSlmLevelType::LAEQ));
    const double f64Lae = dbSpl(level(CSlmLevelType::LAE));
    EXPECT_NEAR(f64Laeq, 94.0, 0.1);
    EXPECT_NEAR(f64Lae, f64Laeq + 10.0 * std::log10(f64T), 0.05);
}

// The viewer's spectrum carries the overload that the panels beside it in
// the same record show: held for a second after the last overloaded block.
TEST_F(CSLEngine, TheLiveDataSpectrumShowsTheOverloadOfItsPanels)
{
    const float* pBlock = sineBlock(0.02);
    m_pEngine->SetLumexLiveDataEnabled(1);
    runN(pBlock, 100);
    m_Out.m_aLiveRanges.clear();
    const uint64_t u64OverloadBlock = m_u64Block;
    run(pBlock, CRangeViolation::SIGNAL_OVERLOAD);
    runN(pBlock, 200);
    unsigned u32Held = 0, u32Clear = 0;
    for (const auto& r : m_Out.m_aLiveRanges)
    {
        // 10 ms per block
        const bool bHeld = (r.u64Block - u64OverloadBlock) * 10 < COVHold::HOLD_MS;
        (bHeld ? u32Held : u32Clear) += 1;
        EXPECT_EQ(r.u8Spectrum, r.u8Panel) << "block " << r.u64Block;
        EXPECT_EQ(r.u8Spectrum, bHeld ? CRangeViolation::SIGNAL_OVERLOAD : CRangeViolation::SIGNAL_IN_RANGE)
            << (r.u64Block - u64OverloadBlock) * 10 << " ms after the overload";
    }
    EXPECT_GT(u32Held, 0u);
    EXPECT_GT(u32Clear, 0u);
}

// An integrated spectrum in the viewer keeps an overload of the running
// measurement after the panels' second has passed, as the display's does; a
// live one shows the panels' range.
TEST_F(CSLEngine, TheLiveDataEquivalentSpectrumKeepsTheMeasurementsOverload)
{
    const float* pBlock = sineBlock(0.02);
    m_pEngine->SetLumexLiveDataEnabled(1);
    runN(pBlock, 100);
    startMeasurement(pBlock);
    run(pBlock, CRangeViolation::SIGNAL_OVERLOAD);
    runN(pBlock, 150);  // past the panels' second
    for (const auto eBar : {CSlmSpectrumSignalSelect::EQ, CSlmSpectrumSignalSelect::LIVE})
    {
        SCOPED_TRACE(testing::Message() << "bar signal " << eBar);
        SLMParam.m_eSpectrumSignalBar = eBar;
        m_Out.m_aLiveRanges.clear();
        runN(pBlock, 100);
        ASSERT_FALSE(m_Out.m_aLiveRanges.empty());
        for (const auto& r : m_Out.m_aLiveRanges)
        {
            EXPECT_EQ(r.u8Panel, CRangeViolation::SIGNAL_IN_RANGE);
            EXPECT_EQ(r.u8Spectrum, eBar == CSlmSpectrumSignalSelect::EQ ? CRangeViolation::SIGNAL_OVERLOAD
                                                                        : CRangeViolation::SIGNAL_IN_RANGE);
        }
    }
}

// A tone lowered in 1 dB steps through the under-range limit of each panel's
// level, then raised above them all at once. The sign belongs to the value a
// panel shows (the largest since its previous value): none at or above the
// limit carries it on the way down, every one below does, and after the rise
// it stays for a second from the first value above the limit.
TEST_F(CSLEngine, EachPanelsUnderRangeSignGoesWithTheValueItShows)
{
    SSensorRangeModel model;
    model.af32PreampNoiseV = {2e-5f, 3e-5f, 5e-5f};
    UnderAndOverload.UpdateLimits(model, CMicSensitivity(SENSITIVITY_V_PER_PA));
    struct SPanel
    {
        CSlmLevelType::Enum eType;
        double f64AboveToneDb;  // the panel's value against the tone's level
    } const kaPanels[CWidebandPanel::PANELS_N] = {
        {CSlmLevelType::LAF, 0.0}, {CSlmLevelType::LAS, 0.0}, {CSlmLevelType::LCF, 0.0},
        {CSlmLevelType::LZF, 0.0}, {CSlmLevelType::LCPEAK, 10.0 * std::log10(2.0)},
    };
    double af64LimitDb[CWidebandPanel::PANELS_N];
    double f64Highest = -1e9, f64Lowest = 1e9;
    for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
    {
        SLMParam.m_aPanels[i].setSignal(kaPanels[i].eType);
        SLMParam.m_aPanels[i].m_u32Visible = 1;
        af64LimitDb[i] = dbSpl(UnderAndOverload.GetULLimitSqr(kaPanels[i].eType));
        f64Highest = std::max(f64Highest, af64LimitDb[i] - kaPanels[i].f64AboveToneDb);
        f64Lowest = std::min(f64Lowest, af64LimitDb[i] - kaPanels[i].f64AboveToneDb);
    }
    const double f64Top = std::ceil(f64Highest) + 3.0;
    runN(toneBlock(f64Top).data(), 300);
    m_Out.m_aDisplay.clear();
    // Steps of 1.23 s, so that they fall anywhere between two panel values.
    for (double f64Db = f64Top; f64Db > f64Lowest - 3.0; f64Db -= 1.0)
        runN(toneBlock(f64Db).data(), 123);
    const uint64_t u64RiseBlock = m_u64Block;
    runN(toneBlock(f64Top).data(), 300);

    constexpr double kTolDb = 0.05;  // values this close to the limit are not judged
    for (unsigned p = 0; p < CWidebandPanel::PANELS_N; ++p)
    {
        SCOPED_TRACE(testing::Message() << "panel " << p << ", limit " << af64LimitDb[p] << " dB");
        unsigned u32Above = 0, u32Below = 0;
        uint64_t u64FirstUpBlock = 0;
        for (const SSent& v : m_Out.m_aDisplay)
        {
            if (panelOf(v.eId) != static_cast<int>(p))
                continue;
            const bool bAbove = v.f32Value >= af64LimitDb[p];
            if (v.u64Block >= u64RiseBlock && bAbove && u64FirstUpBlock == 0)
                u64FirstUpBlock = v.u64Block;
            if (v.u64Block >= u64RiseBlock && u64FirstUpBlock != 0)
            {
                // 10 ms per block
                const bool bHeld = (v.u64Block - u64FirstUpBlock) * 10 < CULHold::HOLD_MS;
                EXPECT_EQ(v.u8RangeViolation, bHeld ? CRangeViolation::SIGNAL_UNDERLOAD
                                                    : CRangeViolation::SIGNAL_IN_RANGE)
                    << v.f32Value << " dB, " << (v.u64Block - u64FirstUpBlock) * 10 << " ms after the rise showed";
                continue;
            }
            if (std::fabs(v.f32Value - af64LimitDb[p]) < kTolDb)
                continue;
            if (bAbove)
            {
                ++u32Above;
                EXPECT_EQ(v.u8RangeViolation, CRangeViolation::SIGNAL_IN_RANGE) << v.f32Value << " dB";
            }
            else
            {
                ++u32Below;
                EXPECT_EQ(v.u8RangeViolation, CRangeViolation::SIGNAL_UNDERLOAD) << v.f32Value << " dB";
            }
        }
        EXPECT_GT(u32Above, 2u) << "the steps started above the limit";
        EXPECT_GT(u32Below, 2u) << "the steps went below the limit";
        ASSERT_NE(u64FirstUpBlock, 0u);
        EXPECT_LT((u64FirstUpBlock - u64RiseBlock) * 10, 500u) << "the rise showed with the next panel value";
    }
}

// The largest gliding level of each of the four slots while the measurement
// runs, from the levels of its whole seconds (the history holds one mean
// square per second): a window counts once it covers the whole gliding time.
double largestGlidingLevel(const std::vector<double>& aSecondDb, unsigned u32Seconds)
{
    double f64Best = -1e9;
    for (std::size_t e = u32Seconds; e <= aSecondDb.size(); ++e)
    {
        double f64Sum = 0.0;
        for (std::size_t k = e - u32Seconds; k < e; ++k)
            f64Sum += std::pow(10.0, aSecondDb[k] / 10.0);
        f64Best = std::max(f64Best, 10.0 * std::log10(f64Sum / u32Seconds));
    }
    return f64Best;
}

// The measurement of the field report: gliding times 60 s, 5 s, 1 s and 10 s,
// 30 s of a 60 dB tone, then 80 dB until the stop after 60 s. Each maximum is
// the largest gliding level while the measurement ran, in the report (from
// which the result file is written) for the A and C levels and their K1 and
// K2 variants, and on the panels; a louder tone after the stop moves the
// gliding levels but no maximum.
TEST_F(CSLEngine, GlidingMaximaAreTheLargestGlidingLevelsWhileTheMeasurementRuns)
{
    SFixedWallClock fixedWallClock;
    const CGlidingTime::Enum kaTimes[CLeqGlide::N_GLIDE_LEQ_RESULTS] = {
        CGlidingTime::MINUTES_1, CGlidingTime::SECONDS_5, CGlidingTime::SECONDS_1, CGlidingTime::SECONDS_10};
    const unsigned kau32Seconds[CLeqGlide::N_GLIDE_LEQ_RESULTS] = {60, 5, 1, 10};
    for (unsigned i = 0; i < CLeqGlide::N_GLIDE_LEQ_RESULTS; ++i)
        m_pEngine->GetWideband().setLeqGlideTime(i, kaTimes[i]);
    constexpr float kK1Db = 2.5f, kK2Db = -1.5f;
    m_pEngine->Setk1DB(kK1Db);
    m_pEngine->Setk2DB(kK2Db);
    using T = CSlmLevelType;
    const T::Enum kaAMax[4] = {T::LAEQG1MAX, T::LAEQG2MAX, T::LAEQG3MAX, T::LAEQG4MAX};
    const T::Enum kaAMaxK1[4] = {T::LAEQG1MAX_K1, T::LAEQG2MAX_K1, T::LAEQG3MAX_K1, T::LAEQG4MAX_K1};
    const T::Enum kaCMax[4] = {T::LCEQG1MAX, T::LCEQG2MAX, T::LCEQG3MAX, T::LCEQG4MAX};
    const T::Enum kaCMaxK2[4] = {T::LCEQG1MAX_K2, T::LCEQG2MAX_K2, T::LCEQG3MAX_K2, T::LCEQG4MAX_K2};
    const T::Enum kaPanels[CWidebandPanel::PANELS_N] = {T::LAEQG1MAX, T::LAEQG2MAX, T::LAEQG3MAX, T::LAEQG4MAX,
                                                        T::LAEQG1MAX_K1};
    for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
    {
        SLMParam.m_aPanels[i].setSignal(kaPanels[i]);
        SLMParam.m_aPanels[i].m_u32Visible = 1;
    }

    const std::vector<float> quiet = toneBlock(60.0), loud = toneBlock(80.0), louder = toneBlock(90.0);
    runN(quiet.data(), 200);
    startMeasurement(quiet.data());
    runN(quiet.data(), 3000);
    runN(loud.data(), 2950);
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    for (unsigned i = 0; i < 500 && DSPSLMRunState.getState() != CDspRunStateCtrl::STOPPED; ++i)
        run(loud.data());
    ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::STOPPED);
    ASSERT_FALSE(m_Out.m_aResults.empty());
    const CRecordingSlmWbData::SData report = m_Out.m_aResults.back();
    ASSERT_EQ(report.ElapsedMs % 1000, 0u);

    std::vector<double> aSecondDb(report.ElapsedMs / 1000, 80.0);
    std::fill(aSecondDb.begin(), aSecondDb.begin() + 30, 60.0);
    double af64Want[4];
    for (unsigned i = 0; i < 4; ++i)
        af64Want[i] = largestGlidingLevel(aSecondDb, kau32Seconds[i]);
    if (report.ElapsedMs == 60000)
    {
        EXPECT_NEAR(af64Want[0], 77.03, 0.005);  // the field report's figures
        EXPECT_NEAR(af64Want[1], 80.0, 1e-9);
    }

    constexpr double kTolDb = 0.05;
    for (unsigned i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(testing::Message() << "gliding slot " << i + 1 << " (" << kau32Seconds[i] << " s)");
        EXPECT_NEAR(report.Levels[kaAMax[i]], af64Want[i], kTolDb);
        EXPECT_NEAR(report.Levels[kaAMaxK1[i]], af64Want[i] + kK1Db, kTolDb);
        EXPECT_NEAR(report.Levels[kaCMax[i]], af64Want[i], kTolDb);
        EXPECT_NEAR(report.Levels[kaCMaxK2[i]], af64Want[i] + kK2Db, kTolDb);
    }

    // Stopped: the gliding levels follow the louder tone, the maxima stand.
    m_Out.m_aDisplay.clear();
    runN(louder.data(), 1500);
    EXPECT_NEAR(dbSpl(level(T::LAEQG3)), 90.0, kTolDb);
    unsigned u32Shown = 0;
    for (const SSent& v : m_Out.m_aDisplay)
    {
        const int p = panelOf(v.eId);
        if (p < 0)
            continue;
        ++u32Shown;
        const double f64Want = (p == 4) ? af64Want[0] + kK1Db : af64Want[p];
        EXPECT_NEAR(v.f32Value, f64Want, kTolDb) << "panel " << p << " at block " << v.u64Block;
    }
    EXPECT_GT(u32Shown, 0u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_NEAR(dbSpl(level(kaAMax[i])), af64Want[i], kTolDb) << "slot " << i + 1;
}

TEST(CSLMParamTest, RunStateEventNamesAndSoundInsulationLimits)
{
    const char* const apszNames[] = {"MEAS_START", "MEAS_STOP", "PAUSE_START", "PAUSE_STOP", "FREEZE_START",
                                     "FREEZE_STOP", "???"};
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_STREQ(CSLMParam::GetOnCoreRunstatEventStr(static_cast<COnCoreRunstatEvent::Enum>(i)), apszNames[i]);

    struct SCase
    {
        CSiStandard::Enum eStandard;
        CSiPartitionType::Enum ePartition;
        float f32Adj, f32A, f32B;
    } const aCases[] = {
        {CSiStandard::ISO_16283, CSiPartitionType::AIRBORNE, 8.0f, 6.0f, 10.0f},
        {CSiStandard::ISO_140, CSiPartitionType::IMPACT, 8.0f, 6.0f, 10.0f},
        {CSiStandard::DOC_E, CSiPartitionType::AIRBORNE, 6.0f, 6.0f, 10.0f},
        {CSiStandard::ASTM, CSiPartitionType::AIRBORNE, 200.0f, 6.0f, 10.0f},
        {CSiStandard::ASTM, CSiPartitionType::IMPACT, 200.0f, 5.0f, 15.0f},
        {CSiStandard::ISO_10140, CSiPartitionType::AIRBORNE, 200.0f, 6.0f, 15.0f},
    };
    CSIIndication si;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "standard " << c.eStandard << ", partition " << c.ePartition);
        si.m_eStandard = c.eStandard;
        si.m_ePartitionType = c.ePartition;
        float a = 0.0f, b = 0.0f;
        si.GetSIL2BackgroundNoiseIndicationValue(a, b);
        EXPECT_EQ(si.GetSIL1AdjBandValue(), c.f32Adj);
        EXPECT_EQ(a, c.f32A);
        EXPECT_EQ(b, c.f32B);
    }
}
}  // namespace

namespace
{
// Every wideband level of the whole measurement and the live and
// equivalent spectra, as the engine holds them (mean squares). The
// percentiles are left out: their statistics are program-wide and go on
// from one engine to the next.
std::vector<float> allLevels(CSL& engine)
{
    std::vector<float> v;
    for (unsigned t = 0; t < CSlmLevelType::ENUM_N; ++t)
        if (t < CSlmLevelType::PERZ1 || t > CSlmLevelType::PERZ7)
            v.push_back(*GetLevelGetter(static_cast<CSlmLevelType::Enum>(t))(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE));
    for (CSlmSpectrumSignalSelect::Enum e : {CSlmSpectrumSignalSelect::LIVE, CSlmSpectrumSignalSelect::EQ})
    {
        const float* p = engine.GetSpectrum().GetBandArray(MEAS_TYPE_MEASUREMENT, e);
        v.insert(v.end(), p, p + engine.GetFilterBank().GetNumBands());
    }
    return v;
}
}  // namespace

// The signal-processing thread flushes subnormal numbers to zero, so that
// silence after sound does not leave the filters computing on them. The
// levels of a silent input stay what they were: from a silent start to the
// last bit; after sound the same within 1e-6 relative, or below the
// smallest normal float (1.2e-38, some 380 dB below 1 V^2) where today's
// value is a subnormal one; and no level becomes undefined (-0.0) or stops
// being so.
TEST_F(CSLEngine, SilentInputReadsTheSameWhenSubnormalsAreFlushed)
{
    const std::vector<float> noise = noiseBlock(7);
    const std::vector<float> silence(CNSamples::MAX_NSAMPLES, 0.0f);
    // Both runs start at one second.
    SFixedWallClock fixedWallClock;
    const auto measure = [&](bool bFlush, unsigned u32SoundBlocks) {
        std::vector<float> levels;
        std::thread([&] {
            if (bFlush)
                DspFloatMode::FlushSubnormals();
            EXPECT_EQ(DspFloatMode::FlushesSubnormals(), bFlush);
            m_Clock.set(1000000, 1700000000000);
            DSPSLMRunState.Reset();
            build();
            startMeasurement(u32SoundBlocks > 0 ? noise.data() : silence.data());
            runN(noise.data(), u32SoundBlocks);
            runN(silence.data(), 2000);
            levels = allLevels(*m_pEngine);
        }).join();
        return levels;
    };
    for (unsigned u32SoundBlocks : {0u, 300u})
    {
        SCOPED_TRACE(testing::Message() << u32SoundBlocks << " blocks of sound before the silence");
        const std::vector<float> today = measure(false, u32SoundBlocks);
        const std::vector<float> flushed = measure(true, u32SoundBlocks);
        ASSERT_EQ(today.size(), flushed.size());
        unsigned u32Subnormal = 0;
        for (std::size_t i = 0; i < today.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "value " << i << ": " << today[i] << " and " << flushed[i]);
            const bool bUndef = std::signbit(today[i]) && today[i] == 0.0f;
            EXPECT_EQ(std::signbit(flushed[i]) && flushed[i] == 0.0f, bUndef);
            if (u32SoundBlocks == 0 || bUndef)
            {
                EXPECT_EQ(std::bit_cast<uint32_t>(flushed[i]), std::bit_cast<uint32_t>(today[i]));
            }
            else if (std::fpclassify(today[i]) == FP_SUBNORMAL)
            {
                ++u32Subnormal;
                EXPECT_LT(flushed[i], std::numeric_limits<float>::min());
            }
            else
            {
                EXPECT_NEAR(flushed[i], today[i], 1e-6 * std::fabs(today[i]) + std::numeric_limits<float>::min());
            }
        }
        if (u32SoundBlocks > 0)
        {
            EXPECT_GT(u32Subnormal, 0u) << "the silence went into subnormal numbers";
        }
    }
}
}  // namespace sl_test
