// The audio clock synchronisation block by block, with the PCM status time
// stamps fed by the test and the master clock's control on the fallback
// mixer.

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Audio/AudioSyncRegulation.h"
#include "DSP/Audio/tests/AlsaSim.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <alsa/asoundlib.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace audio_sync_regulation_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
int tuning()
{
    int iValue = -1;
    AlsaControl.get_ctl_value<int>("name='MCLK Tune'", &iValue);
    return iValue;
}

// Time stamps as the test sets them: the audio clock runs ahead of the
// system clock by m_i64ErrorNs.
class CFedRegulation final : public CAudioSyncRegulation
{
public:
    int GetHRAudioAlsaTimeToSystemTimeParams() override
    {
        if (m_iResult < 0)
            return m_iResult;
        if (m_bReadTrigger)
        {
            m_TriggerTs = m_bTrigger ? timespec{1000, 0} : timespec{0, 0};
            m_bReadTrigger = false;
        }
        m_i64AudioNs += 10000000;  // a block later
        m_AudioTs = {static_cast<time_t>(m_i64AudioNs / 1000000000), static_cast<long>(m_i64AudioNs % 1000000000)};
        if (!m_bAudioTime)
            m_AudioTs = {0, 0};  // the system clock still moves on
        const long long i64System = 1000000000000LL + m_i64AudioNs - m_i64ErrorNs;
        m_SystemTs = {static_cast<time_t>(i64System / 1000000000), static_cast<long>(i64System % 1000000000)};
        return 0;
    }
    long long m_i64ErrorNs = 0;
    long long m_i64AudioNs = 0;
    int m_iResult = 0;
    bool m_bTrigger = true;
    bool m_bAudioTime = true;
};

struct SSent
{
    int32_t i32Ms;
    int iTuningThen;
};
std::vector<SSent> g_aSent;
void capture(CStdMsg& msg)
{
    g_aSent.push_back({static_cast<int32_t>(msg.getUInt()), tuning()});
}

class CAudioSyncTest : public ::testing::Test
{
protected:
    CAudioSyncTest()
    {
        g_aSent.clear();
        m_Sync.SetSend(&capture);
        m_Sync.Reset(CAudioSyncRegulation::RESET_ON_STARTUP);
        AlsaControl.set_ctl_value("name='MCLK Tune'", "1");
    }
    void blocks(unsigned uCount)
    {
        for (unsigned i = 0; i < uCount; ++i)
            m_Sync.Run();
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CAlsaSim m_Sim{m_Root.path() / "alsa"};
    CFedRegulation m_Sync;
};
}  // namespace

TEST_F(CAudioSyncTest, TheTuningWordOfTheRegulatorOutput)
{
    struct SCase
    {
        float f32ShiftSeconds;
        int32_t i32Tuning;
    };
    // y = x for the first step: -200100 steps per second of shift, plus 0.5
    // cut toward zero, around 2048: -200.1 + 0.5 is -199, 200.1 + 0.5 is 200.
    const SCase kaCases[] = {{0.0f, 2048}, {1e-3f, 2048 - 199}, {-1e-3f, 2048 + 200}, {0.5f, 0}, {-0.5f, 4095}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.f32ShiftSeconds);
        CFedRegulation fresh;
        EXPECT_EQ(fresh.RegulationControl(c.f32ShiftSeconds), c.i32Tuning);
        EXPECT_EQ(tuning(), c.i32Tuning);
    }
    // The integral part: 0.0009995 of each earlier input.
    CFedRegulation integrating;
    integrating.RegulationControl(1e-3f);
    EXPECT_EQ(integrating.RegulationControl(1e-3f), 2048 - static_cast<int>(std::trunc(200.1 * (1 + 0.0009995) - 0.5)));
}

TEST_F(CAudioSyncTest, OneStepEvery2000BlocksAndOnlyWhileMeasuring)
{
    m_Sync.m_i64ErrorNs = 5000000;
    blocks(4001);  // calibration, then two intervals, disabled
    EXPECT_EQ(tuning(), 1);
    m_Sync.Enable(true);
    m_Sync.m_i64ErrorNs = 5000000 + 1000000;  // 1 ms since the reference
    blocks(1998);
    EXPECT_EQ(tuning(), 1);
    blocks(1);
    EXPECT_EQ(tuning(), 2048 - 199);
    EXPECT_NEAR(m_Sync.GetTimeShiftNs(), 1e6, 1.0);
    EXPECT_TRUE(g_aSent.empty());
}

TEST_F(CAudioSyncTest, AShiftBeyond1100MsAsksForARestartBeforeTheTuning)
{
    struct SCase
    {
        long long i64ShiftNs;
        std::vector<int32_t> ai32Sent;  // ms: plus 0.5, cut toward zero
    };
    for (const SCase& c : {SCase{1200000000LL, {1200}}, SCase{1100000000LL, {}}, SCase{-1300000000LL, {-1299}}})
    {
        SCOPED_TRACE(c.i64ShiftNs);
        g_aSent.clear();
        AlsaControl.set_ctl_value("name='MCLK Tune'", "1");
        m_Sync.Reset(CAudioSyncRegulation::RESET_ON_STARTUP);
        m_Sync.Enable(true);
        m_Sync.m_i64ErrorNs = 0;
        blocks(1);  // calibrates against 0
        m_Sync.m_i64ErrorNs = c.i64ShiftNs;
        blocks(2000);
        std::vector<int32_t> ai32;
        for (const SSent& s : g_aSent)
        {
            ai32.push_back(s.i32Ms);
            EXPECT_EQ(s.iTuningThen, 1);  // sent before the tuning word was written
        }
        EXPECT_EQ(ai32, c.ai32Sent);
        EXPECT_NE(tuning(), 1);
    }
}

TEST_F(CAudioSyncTest, AfterAnOverrunTheShiftIsMeasuredAgainstTheNewReference)
{
    m_Sync.Enable(true);
    m_Sync.m_i64ErrorNs = 0;
    blocks(1000);
    // The clocks have parted by 2 s when the overrun happens.
    m_Sync.m_i64ErrorNs = 2000000000LL;
    m_Sync.Reset(CAudioSyncRegulation::RESET_ON_OVERRUN);
    EXPECT_EQ(m_Log.count(WARNING, "Audio Sync To System Time Regulator: Reset  on Alsa Overrun."), 1u);
    blocks(1);  // recalibrates
    EXPECT_EQ(m_Sync.GetReferenceErrorNs(), 2000000000LL);
    m_Sync.m_i64ErrorNs = 2000000000LL + 2000000;
    blocks(1998);
    EXPECT_EQ(tuning(), 1);  // 20 s after the new reference, not earlier
    blocks(1);
    EXPECT_NEAR(m_Sync.GetTimeShiftNs(), 2e6, 1.0);
    EXPECT_TRUE(g_aSent.empty());
}

TEST_F(CAudioSyncTest, AFailedReadingIsNoMeasurement)
{
    m_Sync.Enable(true);
    m_Sync.m_i64ErrorNs = 300000000LL;
    // The calibration's reading fails: it waits for the next block.
    m_Sync.m_iResult = -5;
    blocks(3);
    EXPECT_TRUE(m_Sync.IsCalibrationPending());
    m_Sync.m_iResult = 0;
    blocks(1);
    EXPECT_FALSE(m_Sync.IsCalibrationPending());
    EXPECT_EQ(m_Sync.GetReferenceErrorNs(), 300000000LL);

    // The step's reading fails: no shift of minus the reference, no restart,
    // no tuning.
    m_Sync.m_iResult = -5;
    blocks(2000);
    EXPECT_TRUE(g_aSent.empty());
    EXPECT_EQ(tuning(), 1);
    EXPECT_EQ(m_Sync.GetTimeShiftNs(), 0.0f);

    // A stream without a trigger time stamp: the same.
    CFedRegulation untriggered;
    untriggered.SetSend(&capture);
    untriggered.m_bTrigger = false;
    untriggered.Reset(CAudioSyncRegulation::RESET_ON_STARTUP);
    untriggered.Enable(true);
    for (int i = 0; i < 4001; ++i)
        untriggered.Run();
    EXPECT_TRUE(g_aSent.empty());
    EXPECT_EQ(tuning(), 1);
    EXPECT_TRUE(untriggered.IsCalibrationPending());
    // Tried every block, but logged once at ERROR.
    EXPECT_EQ(m_Log.count(ERROR, "No Valid Start of Audio Sream"), 1u);
}

TEST_F(CAudioSyncTest, ADeviceWithoutAudioTimeIsNotMeasured)
{
    // The trigger and the status stamps run on the system clock, the audio
    // time stays 0 (as alsa-lib's external plugins, the simulated card among
    // them, report it): measured, the error would fall by the 19.99 s between
    // the calibration and the step and restart the measurement with -19990.
    m_Sync.m_bAudioTime = false;
    m_Sync.Enable(true);
    blocks(3 * 2000 + 1);
    EXPECT_TRUE(g_aSent.empty());
    EXPECT_EQ(tuning(), 1);
    EXPECT_TRUE(m_Sync.IsCalibrationPending());
    // Said once, not in every block's retry.
    EXPECT_EQ(m_Log.count(WARNING, "reports no audio time stamp"), 1u);
    EXPECT_EQ(m_Log.count("reports no audio time stamp"), 1u);

    // Once the audio time comes, the reference is taken from it and the
    // step measures the drift alone.
    m_Sync.m_bAudioTime = true;
    m_Sync.m_i64ErrorNs = 0;
    blocks(1);
    EXPECT_FALSE(m_Sync.IsCalibrationPending());
    m_Sync.m_i64ErrorNs = 1000000;
    // The first step is 20 s after the reference, not at once for the
    // blocks waited.
    blocks(1998);
    EXPECT_EQ(tuning(), 1);
    blocks(1);
    EXPECT_TRUE(g_aSent.empty());
    EXPECT_NEAR(m_Sync.GetTimeShiftNs(), 1e6, 1.0);
    EXPECT_EQ(tuning(), 2048 - 199);
}

namespace
{
// The time stamps the real status read took from a device.
class CStampedRegulation final : public CAudioSyncRegulation
{
public:
    static long long ns(const timespec& ts) { return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec; }
    long long triggerNs() const { return ns(m_TriggerTs); }
    long long systemNs() const { return ns(m_SystemTs); }
    long long audioNs() const { return ns(m_AudioTs); }
};

long long realtimeNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return CStampedRegulation::ns(ts);
}
}  // namespace

TEST_F(CAudioSyncTest, TheSimulatedCardsStampsAreOnTheSystemClockAndItsAudioTimeIsNoneOrTheConvertersTime)
{
    // The measurement input as the program opens it: 4 channels of S32_LE at
    // 96 kHz, blocks of 10 ms; an empty file, silence.
    m_Sim.writeCapture({});
    snd_pcm_t* pPcm = nullptr;
    ASSERT_EQ(snd_pcm_open(&pPcm, RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Capture).c_str(),
                           SND_PCM_STREAM_CAPTURE, 0),
              0);
    ASSERT_EQ(snd_pcm_set_params(pPcm, SND_PCM_FORMAT_S32_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 4, 96000, 0, 100000), 0);
    CStampedRegulation sync;
    sync.SetADCHandleToReadTimestamps(pPcm);
    const long long i64Before = realtimeNs();
    std::vector<int32_t> ai32Block(960 * 4);
    constexpr long long kBlocks = 50;
    for (long long i = 0; i < kBlocks; ++i)
        ASSERT_EQ(snd_pcm_readi(pPcm, ai32Block.data(), 960), 960);
    long long i64AudioNs = 0;
    long long i64ErrorNs = 0;
    const bool bMeasured = sync.CalcAudioClkToSystemTimeError(&i64AudioNs, &i64ErrorNs);
    const long long i64After = realtimeNs();
    sync.SetADCHandleToReadTimestamps(nullptr);
    snd_pcm_close(pPcm);

    // Trigger and status time on the clock the sync compares with, the
    // system time of day, not another epoch.
    EXPECT_GE(sync.triggerNs(), i64Before - 1000000000LL);
    EXPECT_LE(sync.triggerNs(), i64Before + 100000000LL);
    EXPECT_GE(sync.systemNs(), sync.triggerNs() + (kBlocks - 2) * 10000000LL);
    EXPECT_LE(sync.systemNs(), i64After);
    // The audio time: either none (alsa-lib's external plugins, which the
    // card is made of, report none), and then nothing is measured; or the
    // converter's time since the trigger, and then the error is no more than
    // a block or two, not the time since the start.
    EXPECT_EQ(bMeasured, sync.audioNs() != 0);
    if (bMeasured)
    {
        EXPECT_NEAR(static_cast<double>(i64ErrorNs), 0.0, 2e7);
        EXPECT_NEAR(static_cast<double>(i64AudioNs), static_cast<double>(sync.systemNs() - sync.triggerNs()), 2e7);
    }
}
}  // namespace audio_sync_regulation_test
