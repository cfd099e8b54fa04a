// The level meter's recording on the core: the recording settings as the
// displays and a configuration set them, splits, the wideband signal lists,
// the routing of level results and the loading of stored results and series.

#include "AsciiRemoteCtrl/KoltCoreSocket.h"
#include "Core/Remote/ConfigLoadHandlers.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultsIndexHelper.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/Recording/SlmRecordingManager.h"
#include "Core/Recording/SlmRecordingDbInterface.h"
#include "Core/Recording/SlmResultDataManager.h"
#include "Core/Recording/TimeShiftRestartHandlers.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace slm_recording_manager_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr int64_t kStart = 1714557600000;  // 2024-05-01 10:00 UTC

// Messages are handed to the dispatcher as if they came from a display, a configuration or the
// signal processing. Their effect is read back from ParamData, from m_Links, which holds what
// displays and remote links were sent, or from the queues m_Dsp and m_Recording. The work is done
// when handleParam returns, so the checks follow at once.
class CSlmRecordingTest : public CRunStatusTest
{
protected:
    CSlmRecordingTest()
    {
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        RecordingManagerObj.setFunctionManager(CMeasFunction::SLM, &SlmRecordingManager);
        RecordingManagerObj.changeRecordingFcn(CMeasFunction::SLM);
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        setMedium(true);
        setStored(CParams::SLM_RECORDING_AUDIO_FORMAT, CRecordingAudioFormat::FLOAT_32BIT);
        setStored(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_96);
        setStored(CParams::SLM_RECORDING_AUDIO_MODE, CRecordingAudioMode::OFF);
        setStored(CParams::SLM_RECORDING_INTERVAL_UI, CRecordingInterval::SEC1);
        setStored(CParams::SLM_RECORDING_ON, 1);
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, 0);
        setStored(CParams::SLM_TIMER_MODE, CTimerMode::CONTINUOUS);
        setStored(CParams::SLM_RECORDING_ALL_SIGNALS, 1);
        // OFF_STD marks an unused slot. The signal list test fills six of the slots and counts on
        // the others being skipped.
        for (unsigned i = 0; i < CRecordingSelectedSignals::SIGNALS_N; ++i)
            setStored(CSlmWbSelectedSignals::getSelectParam(i), CSlmLevelType::OFF_STD);
        for (CParams::Enum eId :
             {CParams::SLM_MARKER_PERIODIC_ACTIVE, CParams::SLM_MARKER_LVL_ACTIVE, CParams::SLM_MARKER_BUTTON_1_ACTIVE,
              CParams::SLM_MARKER_BUTTON_2_ACTIVE, CParams::SLM_MARKER_BUTTON_3_ACTIVE,
              CParams::SLM_MARKER_BUTTON_4_ACTIVE, CParams::SLM_MARKER_BUTTON_5_ACTIVE,
              CParams::SLM_MARKER_BUTTON_6_ACTIVE})
            setStored(eId, 0);
        PushLockStateObj.set(false);
        // No rubber ball, and no averages kept from an earlier test.
        setStored(CParams::SI_PARTITION_TYPE, 0u);
        SiAverageManagerObj.forget();
        SlmResultDataManagerObj.storage().clearSlm();
        m_Links.clear();
    }
    ~CSlmRecordingTest() override
    {
        // The audio test sets m_iLoading to 1 and leaves it to this destructor to end the loading
        // state, which would otherwise last into the next test.
        ConfigurationLoadStatusObj.m_iLoading = 0;
        StartTime.setInvalid();
        SavePathObj = CSavePath();
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    }

    static void fromUi(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(LOCALUI, eId, u32Value, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    static void fromConfig(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(KOLTCONFIG, eId, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // Chosen for uint32_t arguments, since a non-template function wins over the template below on
    // an equal match. A plain int would pick the template and travel as a four-byte payload
    // instead of a value in the message.
    static void fromDsp(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(DSP, eId, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    template <class TData>
    static void fromDsp(CParams::Enum eId, const TData& data)
    {
        // The struct travels in a payload heap block that this helper frees after the dispatch, so
        // the caller may change and send the same object again.
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
        std::memcpy(h.dataptr(), &data, sizeof(TData));
        CStdMsg msg(eId, DSP, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    // The value the local display was last sent, or 99.
    uint32_t shown(CParams::Enum eId) const
    {
        // None of the checks expects 99, so a display that was sent nothing cannot pass for one
        // that was sent the right value.
        const std::vector<uint32_t> au32 = sentValues(LOCALUI, eId);
        return au32.empty() ? 99u : au32.back();
    }
    // REMOTE_SET_RESPONSE codes the configuration channel got for the id.
    std::vector<uint32_t> configAnswers(CParams::Enum eId) const
    {
        std::vector<uint32_t> au32;
        // The response has the parameter id in its low word and the code in its high word. The
        // codes collect in order since the last m_Links.clear(): a refused and then an accepted
        // value give {22, 0}.
        for (const SSent& s : m_Links.to(KOLTCONFIG))
            if (s.u32Id == CParams::REMOTE_SET_RESPONSE && s.low() == static_cast<uint32_t>(eId))
                au32.push_back(s.high());
        return au32;
    }
    static std::vector<uint32_t> idsOf(const std::vector<SSent>& sent)
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : sent)
            au32.push_back(s.u32Id);
        return au32;
    }
    static std::vector<uint32_t> signalsOf(const CRecordingSlmSetup::SData& setup)
    {
        // The two pointers limit the copy to the first NumOfSignals entries; what lies behind them
        // in the array does not belong to the list.
        return {setup.Signals, setup.Signals + setup.NumOfSignals};
    }
    // The status decides where a result goes. The tests use 0 for an end, 1 for a split, 2 for a
    // cycle, 3 for a cycle in a series and 4 for the end of a series. The memset is needed because
    // the same object is filled again and again.
    static void makeResult(CSlmResult::SData& r, uint32_t u32Status, float f32Laeq)
    {
        std::memset(&r, 0, sizeof(r));
        r.Setup.GeneralSetup.StartTime = kStart;
        r.Setup.GeneralSetup.ReportIndex = 1;
        r.Setup.ReportStatus = u32Status;
        r.WbData.Levels[CSlmLevelType::LAEQ] = f32Laeq;
        r.PositionEnabled = 1;
    }
    static CSlmResult::SData resultOf(const SSent& sent)
    {
        CSlmResult::SData r{};
        EXPECT_GE(sent.au8Payload.size(), sizeof(r));
        // The EXPECT above does not stop at a short payload, so the copy is limited to what is
        // there and the rest of r stays zero.
        std::memcpy(&r, sent.au8Payload.data(), std::min(sizeof(r), sent.au8Payload.size()));
        return r;
    }

    std::unique_ptr<CRecordingSlmSetup::SData> m_pSetup = std::make_unique<CRecordingSlmSetup::SData>();
    std::unique_ptr<CSlmResult::SData> m_pResult = std::make_unique<CSlmResult::SData>();
};

TEST_F(CSlmRecordingTest, AudioSettingsKeepTheirFormatsSampleRatesAndTheSystemsVeto)
{
    // A compressed format raises a sample rate it cannot take, on every display.
    setStored(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_96);
    // ADPCM cannot keep 96 kHz, so taking over the format brings the rate down to 24 kHz, enum
    // value 2, which is sent once to the local and once to the remote display.
    fromUi(CParams::SLM_RECORDING_AUDIO_FORMAT, CRecordingAudioFormat::COMPRESSED_ADPCM);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), CRecordingAudioSampleRate::KHZ_24);
    EXPECT_EQ(sentValues(LOCALUI, CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), std::vector<uint32_t>{2});
    EXPECT_EQ(sentValues(REMOTEUI, CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), std::vector<uint32_t>{2});
    EXPECT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::COMPRESSED_AUDIO_FORMAT));
    // A display's 48 kHz under it becomes 24 kHz.
    fromUi(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_48);
    // A display gets no refusal: its request is corrected and the corrected rate sent back.
    EXPECT_EQ(shown(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), 2u);

    // A configuration's 48 kHz under "ADPCM_AGC" is refused with code 22.
    ConfigurationLoadStatusObj.m_iLoading = 1;
    fromConfig(CParams::SLM_RECORDING_AUDIO_FORMAT, CRecordingAudioFormat::COMPRESSED_4BIT);
    m_Links.clear();
    uint32_t u32ShadowBefore = 0;
    // The shadow copy is read before and after the refused request and has to be the same: a value
    // answered with 22 leaves no trace there.
    ShadowParamData.at(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE).element().get(&u32ShadowBefore, 4);
    fromConfig(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_48);
    EXPECT_EQ(configAnswers(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), std::vector<uint32_t>{22});
    uint32_t u32Shadow = 0;
    ShadowParamData.at(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE).element().get(&u32Shadow, 4);
    EXPECT_EQ(u32Shadow, u32ShadowBefore);
    fromConfig(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_12);
    // The answers were not cleared in between, so the 0 for the accepted 12 kHz follows the 22.
    EXPECT_EQ(configAnswers(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), (std::vector<uint32_t>{22, 0}));

    // Recording disabled by the system: the mode reads 0, a display's "on"
    // is stored as 0 and a configuration's 1 is answered with 55.
    setStored(CParams::SLM_RECORDING_AUDIO_MODE, CRecordingAudioMode::ON);
    // getValue of the handler gives the mode in force, ParamData the stored one. Once the
    // disabling bit is set, the handler turns the stored 1 into 0.
    EXPECT_EQ(SlmRecordingAudioModeHandler.getValue(CParams::SLM_RECORDING_AUDIO_MODE), 1u);
    GlobalStateA.setBits(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
    EXPECT_EQ(SlmRecordingAudioModeHandler.getValue(CParams::SLM_RECORDING_AUDIO_MODE), 0u);
    fromUi(CParams::SLM_RECORDING_AUDIO_MODE, CRecordingAudioMode::ON);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_RECORDING_AUDIO_MODE), 0u);
    m_Links.clear();
    fromConfig(CParams::SLM_RECORDING_AUDIO_MODE, CRecordingAudioMode::ON);
    EXPECT_EQ(configAnswers(CParams::SLM_RECORDING_AUDIO_MODE), std::vector<uint32_t>{55});
    // The veto has to go before the next checks, which would otherwise read 0 because of it and
    // not because logging is off.
    GlobalStateA.clearBits(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
    // No logging, no audio either; sound insulation records neither.
    setStored(CParams::SLM_RECORDING_AUDIO_MODE, CRecordingAudioMode::ON);
    setStored(CParams::SLM_RECORDING_ON, 0);
    EXPECT_EQ(SlmRecordingAudioModeHandler.getValue(CParams::SLM_RECORDING_AUDIO_MODE), 0u);
    setStored(CParams::SLM_RECORDING_ON, 1);
    // SLM_RECORDING_ON is still stored as 1, so the 0 read back comes from the measurement
    // function.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    EXPECT_EQ(SlmRecordingOnHandler.getValue(CParams::SLM_RECORDING_ON), 0u);
    EXPECT_EQ(SlmRecordingSpectraHandler.getValue(CParams::SLM_RECORDING_SPECTRA), 2u);
}

TEST_F(CSlmRecordingTest, TheLoggingIntervalSetsOnOffAndTheStateBitsAndStaysWhileRunning)
{
    struct SCase
    {
        uint32_t u32Ui;
        uint32_t u32On;
        uint32_t u32Ms;
        bool bLoggingOffBit;
    };
    // Entry 0 switches logging off but leaves 1000 ms in SLM_RECORDING_INTERVAL, not 0. Entry 2
    // means 100 ms and entry 1 means 1000 ms; coming after the 0, they also have to switch logging
    // on and clear the state bit.
    for (const SCase& c : {SCase{0, 0, 1000, true}, SCase{2, 1, 100, false}, SCase{1, 1, 1000, false}})
    {
        SCOPED_TRACE(c.u32Ui);
        fromUi(CParams::SLM_RECORDING_INTERVAL_UI, c.u32Ui);
        EXPECT_EQ(ParamData.getValue(CParams::SLM_RECORDING_ON), c.u32On);
        EXPECT_EQ(ParamData.getValue(CParams::SLM_RECORDING_INTERVAL), c.u32Ms);
        EXPECT_EQ(GlobalStateB.isSet(CGlobalStateSetB::DATA_LOGGING_OFF), c.bLoggingOffBit);
        EXPECT_EQ(shown(CParams::SLM_RECORDING_INTERVAL_UI), c.u32Ui);
    }
    // Forwarded to the signal processing while stopped.
    std::vector<SSent> toDsp = m_Dsp.takeAll();
    EXPECT_NE(std::find(idsOf(toDsp).begin(), idsOf(toDsp).end(), CParams::SLM_RECORDING_INTERVAL), idsOf(toDsp).end());

    // Markers can be set only with an interval and an active marker.
    setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 1);
    setStored(CParams::SLM_MARKER_BUTTON_SOURCE, 0);
    // Three combinations follow: marker with interval, marker without interval, interval without
    // marker. Just the first one sets MARKERS_ENABLED. Before each check an interval message is
    // sent, and the bit is read after it.
    fromUi(CParams::SLM_RECORDING_INTERVAL_UI, 1);
    EXPECT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED));
    fromUi(CParams::SLM_RECORDING_INTERVAL_UI, 0);
    EXPECT_FALSE(GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED));
    setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 0);
    fromUi(CParams::SLM_RECORDING_INTERVAL_UI, 1);
    EXPECT_FALSE(GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED));

    // While a measurement runs the change comes back as the current value.
    startMeasurement();
    // Cleared so that shown() finds the answer to the next request and not an older value. The
    // display asks for 2 and has to be sent 1, or it would go on showing a setting that is not in
    // force.
    m_Links.clear();
    fromUi(CParams::SLM_RECORDING_INTERVAL_UI, 2);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_RECORDING_INTERVAL_UI), 1u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_RECORDING_INTERVAL), 1000u);
    EXPECT_EQ(shown(CParams::SLM_RECORDING_INTERVAL_UI), 1u);
    resetRunStatus();

    // The split interval: every interval but "daily" sets bit 12 of word A.
    fromUi(CParams::SLM_SPLIT_INTERVAL, 1);
    EXPECT_TRUE(GlobalStateA.isSet(1u << 12));
    fromUi(CParams::SLM_SPLIT_INTERVAL, 0);
    EXPECT_FALSE(GlobalStateA.isSet(1u << 12));
}

TEST_F(CSlmRecordingTest, RowsReachTheRecordingThreadOnlyWhileFilesAreOpen)
{
    auto pRow = std::make_unique<CRecordingSlmWbData::SData>();
    std::memset(pRow.get(), 0, sizeof(*pRow));
    fromDsp(CParams::SLM_RECORDING_WB_DATA, *pRow);
    EXPECT_TRUE(m_Recording.takeAll().empty());

    StartTime.set(kStart);
    // The start time is set first, then comes the set-up, then the files. The recording queue is
    // drained after that, so that messages from the opening are not mistaken for rows.
    RecordingManagerObj.setupDsp();
    RecordingManagerObj.openFiles();
    ASSERT_TRUE(RecordingManagerObj.areFilesOpen());
    m_Recording.drain();
    pRow->Levels[0] = 42.0f;
    fromDsp(CParams::SLM_RECORDING_WB_DATA, *pRow);
    fromDsp(CParams::SLM_RECORDING_WB_DATA_FINAL, *pRow);
    const std::vector<SSent> rows = m_Recording.takeAll();
    EXPECT_EQ(idsOf(rows), (std::vector<uint32_t>{CParams::SLM_RECORDING_WB_DATA, CParams::SLM_RECORDING_WB_DATA_FINAL}));
    ASSERT_FALSE(rows.empty());
    float f32Level = 0.0f;
    // Takes Levels[0] out of the raw bytes by its offset. The 42.0 shows that the row was passed
    // on with its content and not merely announced.
    std::memcpy(&f32Level, rows[0].au8Payload.data() + offsetof(CRecordingSlmWbData::SData, Levels), 4);
    EXPECT_EQ(f32Level, 42.0f);
}

TEST_F(CSlmRecordingTest, TheSetupCarriesTheSettingsAndTheValidFlagLast)
{
    setStored(CParams::SLM_RECORDING_INTERVAL, 100);
    setStored(CParams::SLM_WEATHER_RECORDING_INTERVAL, 3);
    // The two words form one 64-bit stamp: 0x12 << 32 | 0x34 gives 0x1200000034.
    setStored(CParams::SLM_K_SET_DATE_TIME_UPPER, 0x12);
    setStored(CParams::SLM_K_SET_DATE_TIME_LOWER, 0x34);
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 0);
    (void)AudioClockTimeShiftHandler.takeTimeShift();  // no drift (the restart test gives one)
    const hheapobj_t h = SlmRecordingManager.getNewSetup();
    ASSERT_NE(h.dataptr(), nullptr);
    // The returned block belongs to the caller. It is copied and freed before the checks, so that
    // a failed one cannot keep it.
    std::memcpy(m_pSetup.get(), h.dataptr(), sizeof(*m_pSetup));
    h.free();
    EXPECT_EQ(m_pSetup->RecordingOn, 1u);
    EXPECT_EQ(m_pSetup->RecordingInterval, 100u);
    EXPECT_EQ(m_pSetup->WeatherInterval, 3u);
    EXPECT_EQ(m_pSetup->KSetTimeStamp, 0x1200000034LL);
    EXPECT_EQ(m_pSetup->AudioClockShift, 0);
    EXPECT_EQ(m_pSetup->HasClockShift, 0u);
    EXPECT_EQ(m_pSetup->IsSplit, 0u);
    EXPECT_STREQ(m_pSetup->MarkerSetup.Name[6].String, "Zel Periodic");
    EXPECT_STREQ(m_pSetup->MarkerSetup.Name[7].String, "Zel Level");
    EXPECT_EQ(m_pSetup->Valid, 1u);
    EXPECT_EQ(SlmRecordingManager.getSetupParam(), CParams::SLM_RECORDING_WB_SETUP);
    EXPECT_EQ(SlmRecordingManager.getpStartTime(hheapobj_t()), nullptr);

    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    const hheapobj_t hSi = SlmRecordingManager.getNewSetup();
    ASSERT_NE(hSi.dataptr(), nullptr);
    // The stored 0x12 and 0x34 are still there, but sound insulation does not use them: the upper
    // word becomes 0x7FFFFFFF and the lower one 0.
    EXPECT_EQ(static_cast<CRecordingSlmSetup::SData*>(hSi.dataptr())->KSetTimeStamp, 0x7FFFFFFF00000000LL);
    hSi.free();
}

TEST_F(CSlmRecordingTest, ASplitClosesTheFilesAndOpensTheNextWithTheWeather)
{
    CKoltCoreSocket& remoteCore = dynamic_cast<CKoltCoreSocket&>(*ICommKoltCoreCtrl());
    // Where the link hands the answered requests back.
    CQueueReader core((ICommQSCore(), "qorQueueMfCore"));
    ASSERT_TRUE(core.isOpen()) << core.whyNotOpen();
    struct SCase
    {
        uint32_t u32Type;
        bool bSeries;
        bool bPushLock;
        int32_t i32Position;
    };
    // Type 0 with the lock comes first, then type 1 plain, in a series, and with the lock. Type 1
    // moves a running series from index 1, set in the loop, to 2. With the lock it also has the
    // lock file removed, which type 0 does not.
    for (const SCase& c : {SCase{0, false, true, CRecordingPathSetup::NONE},
                           SCase{1, false, false, CRecordingPathSetup::NONE}, SCase{1, true, false, 2},
                           SCase{1, false, true, CRecordingPathSetup::NONE}})
    {
        SCOPED_TRACE(testing::Message() << "type " << c.u32Type << " series " << c.bSeries << " lock " << c.bPushLock);
        // The remote service has announced itself: its link passes the
        // weather file requests on.
        remoteCore.notifyRemoteHasStarted();
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, c.bSeries ? 1 : 0);
        // A logging interval asks for the push lock.
        PushLockStateObj.set(c.bPushLock);
        ASSERT_EQ(PushLockStateObj.isLockNeeded(), c.bPushLock);
        // Set for the series case and cleared at the end of the pass, because the case after it
        // must run without a series.
        if (c.bSeries)
            GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
        MeasSeriesFolderIdxObj.set(1);
        SavePathObj.setCreateTime(kStart);
        SavePathObj.setup();
        StartTime.set(kStart);
        m_Links.clear();
        m_Recording.drain();

        fromDsp(CParams::SLM_RECORDING_SPLIT, c.u32Type);

        const std::vector<SSent> toRecording = m_Recording.takeAll();
        // A new series index gives the lock of the old one back first.
        std::vector<uint32_t> au32Expected = {CParams::SLM_RECORDING_SPLIT, CParams::SLM_RECORDING_WB_SETUP};
        // Inserted at index 1, so the removal has to come after the split message and before the
        // new set-up.
        if (c.u32Type == 1 && c.bPushLock)
            au32Expected.insert(au32Expected.begin() + 1, CParams::REMOVE_PUSH_LOCK_FILE);
        ASSERT_EQ(idsOf(toRecording), au32Expected);
        EXPECT_GE(toRecording[0].au8Payload.size(), sizeof(CRecordingPathSetup::SData));
        std::memcpy(m_pSetup.get(), toRecording.back().au8Payload.data(), sizeof(*m_pSetup));
        EXPECT_EQ(m_pSetup->IsSplit, 1u);
        EXPECT_EQ(m_pSetup->GeneralSetup.StartTime, kStart);
        EXPECT_EQ(m_pSetup->PathSetup.MeasIdxFcn, 0u);
        EXPECT_EQ(m_pSetup->PathSetup.MeasSeriesPos, c.i32Position);
        EXPECT_EQ(m_pSetup->Valid, 1u);
        // The remote service's weather files split, then resume with the
        // new setup: both go to its core as loop commands, told apart by
        // their sync id.
        std::vector<uint32_t> au32Sync;
        for (const SSent& s : m_Links.to(REMCORSOCK))
            if (s.u32Id == CParams::SLM_KOLT_REC_WEATHER_LOOP_CMD)
            {
                // The sync id sits in the lower 16 bits of the message's high word; the check
                // after the loop wants the split before the resume.
                au32Sync.push_back(s.high() & 0xFFFF);
                // The service's answer ends the link's transaction and
                // gives the request's payload back.
                CStdMsg answer(CParams::SLM_KOLT_REC_WEATHER_LOOP_RESP, REMCORSOCK);
                // The answer returns the request's 64-bit value unchanged, sync id included, and
                // translateAndSend has to accept it with 0.
                answer.setValue64ByRef(&s.u64Value);
                EXPECT_EQ(remoteCore.translateAndSend(answer), 0);
            }
        EXPECT_EQ(au32Sync, (std::vector<uint32_t>{CKoltWeatherSyncId::RECORDING_SPLIT,
                                                   CKoltWeatherSyncId::RECORDING_RESUME}));
        core.drain();
        GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
    }
}

TEST_F(CSlmRecordingTest, SignalListsAddWhatTheAnalysisNeedsAndNothingTwice)
{
    // LAeq's running value, LAFmax twice, LAS (not loggable), the impulse
    // onset rate and LAFmax-LAeq: the pair's first, each once, then the
    // fixed companions after every chosen level.
    const uint32_t au32Selection[] = {24, 8, 8, 0, 139, 131};
    for (unsigned i = 0; i < std::size(au32Selection); ++i)
        setStored(CSlmWbSelectedSignals::getSelectParam(i), au32Selection[i]);
    std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
    CSlmWbRecordingSignals::fillSelectedWbSignals(*m_pSetup);
    // 24 brings 23 in front of it, the second 8 and the 0 drop out, 139 and 131 stay in the order
    // chosen, and 140 and 141 come at the end.
    EXPECT_EQ(signalsOf(*m_pSetup), (std::vector<uint32_t>{23, 24, 8, 139, 131, 140, 141}));
    // The report lists the chosen levels only.
    std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
    CSlmResultDataManager::fillSellectedWbSignals(*m_pSetup);
    // The same slots go through the same filter, but without 23, 140 and 141, which are added for
    // the recording.
    EXPECT_EQ(signalsOf(*m_pSetup), (std::vector<uint32_t>{24, 8, 139, 131}));

    // All signals: the 73 level types that can be logged.
    std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
    CSlmWbRecordingSignals::fillAllWbSignals(*m_pSetup);
    EXPECT_EQ(m_pSetup->NumOfSignals, 73u);

    // Sound insulation: Z and A levels, maxima for the rubber ball.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
    CSlmWbRecordingSignals::fillWbSignals(*m_pSetup);
    EXPECT_EQ(signalsOf(*m_pSetup), (std::vector<uint32_t>{115, 116, 23, 24}));
    setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::IMPACT);
    setStored(CParams::SI_IMPACT_SOURCE, CSiImpactSource::RUBBER_BALL);
    std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
    CSlmWbRecordingSignals::fillWbSignals(*m_pSetup);
    // With the rubber ball 106 takes the place of 115 and 116, while 23 and 24 remain. The
    // report's list for the same settings, checked next, goes without 24.
    EXPECT_EQ(signalsOf(*m_pSetup), (std::vector<uint32_t>{106, 23, 24}));
    std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
    CSlmResultDataManager::fillWbSignals(*m_pSetup);
    EXPECT_EQ(signalsOf(*m_pSetup), (std::vector<uint32_t>{106, 23}));

    // The kept list is built once per function.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    CSlmWbRecordingSignals kept;
    std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
    // This first get() builds the list. Slot 0 is then changed from 24 to 46, and the second get()
    // still has to return the first list. There is no memset between the calls: get() replaces
    // what is in the set-up instead of adding to it.
    kept.get(*m_pSetup);
    const std::vector<uint32_t> au32Slm = signalsOf(*m_pSetup);
    setStored(CSlmWbSelectedSignals::getSelectParam(0), 46);
    kept.get(*m_pSetup);
    EXPECT_EQ(signalsOf(*m_pSetup), au32Slm) << "kept";
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    kept.get(*m_pSetup);
    EXPECT_EQ(signalsOf(*m_pSetup), (std::vector<uint32_t>{106, 23, 24})) << "another function empties it";
}

TEST_F(CSlmRecordingTest, TheSelectionOfTheDisplaysKeepsLoggableLevelsOnce)
{
    CRecordingSelectedSignals::SData selection{};
    // The count claims two entries more than the array has, so the handler has to stop at ten
    // whatever the message says.
    selection.NumOfActiveSignals = 12;  // more than ten
    const uint32_t au32[] = {8, 8, 0, 130, 23, 46, 2, 4, 10, 12};
    std::copy(std::begin(au32), std::end(au32), selection.Signals);
    const hheapobj_t h = hheapobj_t::alloc(sizeof(selection));
    std::memcpy(h.dataptr(), &selection, sizeof(selection));
    CStdMsg msg(CParams::SLM_RECORDING_SELECTED_SIGNALS, LOCALUI, h);
    msg.setClient(CLIENT_ID_LOCAL_UI);
    ParamDispatchTabObj.handleParam(msg, "test");
    msg.freePayload();
    // Of the ten entries the second 8, the 0 and the 130 drop out. The seven that are left close
    // up, so the slots with index 7 to 9 are filled with 130.
    const std::vector<uint32_t> au32Expected = {8, 23, 46, 2, 4, 10, 12};
    for (unsigned i = 0; i < CRecordingSelectedSignals::SIGNALS_N; ++i)
        EXPECT_EQ(ParamData.getValue(CSlmWbSelectedSignals::getSelectParam(i)),
                  i < au32Expected.size() ? au32Expected[i] : 130u)
            << i;
    const std::vector<SSent> shownList = m_Links.to(LOCALUI);
    ASSERT_FALSE(shownList.empty());
    // The display is sent the filtered list, not its own one: first the count 7, then the seven
    // levels.
    EXPECT_EQ(shownList.back().words(8), (std::vector<uint32_t>{7, 8, 23, 46, 2, 4, 10, 12}));
}

TEST_F(CSlmRecordingTest, LevelResultsAreRoutedByTheirTypeWord)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Status;
        uint32_t u32TimerMode;
        std::vector<uint32_t> au32ToRecording;
        bool bSeriesStored;
    };
    // Status 1 sends an end report; 3 and 4 send theirs and store into the series as well. A plain
    // end, status 0, depends on the timer: nothing is sent for a single timer, an end report for a
    // repeated one.
    const SCase aCases[] = {
        {"split", 1, CTimerMode::CONTINUOUS, {CParams::SLM_REPORT_RESULT_END}, false},
        {"series end", 4, CTimerMode::CONTINUOUS, {CParams::SLM_REPORT_RESULT_END}, true},
        {"series cycle", 3, CTimerMode::CONTINUOUS, {CParams::SLM_REPORT_RESULT_REPEAT}, true},
        {"end, single timer", 0, CTimerMode::SINGLE, {}, false},
        {"end, repeated timer", 0, CTimerMode::REPEATED, {CParams::SLM_REPORT_RESULT_END}, false},
        {"cycle, repeated timer", 2, CTimerMode::REPEATED, {CParams::SLM_REPORT_RESULT_REPEAT}, false},
    };
    SavePathObj.setCreateTime(kStart);
    SavePathObj.setup();
    SeriesStartTime.set(kStart);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        setStored(CParams::SLM_TIMER_MODE, c.u32TimerMode);
        // Emptied before each case, since the count below would otherwise still see the rows of
        // the series cases.
        SlmResultDataManagerObj.storage().clearSlm();
        makeResult(*m_pResult, c.u32Status, 55.5f);
        m_Recording.drain();
        fromDsp(CParams::SLM_RESULT, *m_pResult);
        const std::vector<SSent> sent = m_Recording.takeAll();
        EXPECT_EQ(idsOf(sent), c.au32ToRecording);
        if (!sent.empty())
        {
            EXPECT_EQ(resultOf(sent[0]).WbData.Levels[CSlmLevelType::LAEQ], 55.5f);
        }
        EXPECT_EQ(CDataBlobModel("SlmSeriesData").GetCount(true) > 0, c.bSeriesStored);
        EXPECT_TRUE(SlmResultDataManagerObj.isResultValid());
    }
    // The end of a series is stored as the average, position 0.
    EXPECT_EQ(CDataBlobModel("SlmSeriesData").GetCount(true), 0);
    makeResult(*m_pResult, 4, 60.0f);
    // The index must not decide the row: the end of a series goes to row 0 in spite of the 5.
    m_pResult->Setup.GeneralSetup.ReportIndex = 5;
    fromDsp(CParams::SLM_RESULT, *m_pResult);
    m_Recording.drain();
    int i32Size = 0;
    EXPECT_NE(CDataBlobModel("SlmSeriesData").Deserialize(0, i32Size), nullptr);
    // Under sound insulation the average goes to the averages too.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    fromDsp(CParams::SLM_RESULT, *m_pResult);
    m_Recording.drain();
    // The fixture's partition type 0 rules out the rubber ball, so the spectrum to compare is EQ
    // and not MAX.
    const CSiSpectrumData::SData* pAverage = SiAverageManagerObj.getpSpectrumAverage();
    ASSERT_NE(pAverage, nullptr);
    EXPECT_EQ(std::memcmp(&pAverage->Spectrum, &m_pResult->SpectrumData.Spectra[CSlmSpectrumSignalSelect::EQ],
                          sizeof(pAverage->Spectrum)),
              0);
}

TEST_F(CSlmRecordingTest, StoredResultsAndSeriesLoadIntoTheSignalProcessing)
{
    // Nothing stored: the series is only reset.
    m_Dsp.drain();
    SlmResultDataManagerObj.loadSeries();
    EXPECT_EQ(idsOf(m_Dsp.takeAll()), std::vector<uint32_t>{CParams::SLM_MEAS_SERIES_RESET});

    // Three positions and the average.
    CSlmResultDataStorage& storage = SlmResultDataManagerObj.storage();
    SeriesStartTime.set(kStart);
    for (int i = 1; i <= 3; ++i)
    {
        // The levels 41, 42 and 43 carry their position number, so the order of the loaded results
        // can be read from them. The average gets 50 and must not turn up among them.
        makeResult(*m_pResult, 3, 40.0f + static_cast<float>(i));
        m_pResult->Setup.GeneralSetup.ReportIndex = i;
        ASSERT_TRUE(storage.writeSeries(*m_pResult));
    }
    makeResult(*m_pResult, 4, 50.0f);
    ASSERT_TRUE(storage.writeSeries(*m_pResult));
    SlmResultDataManagerObj.loadSeries();
    const std::vector<SSent> series = m_Dsp.takeAll();
    // The three positions are framed by start and end; the average is not sent.
    EXPECT_EQ(idsOf(series), (std::vector<uint32_t>{CParams::SLM_MEAS_SERIES_LOAD_START, CParams::SLM_RESULT,
                                                    CParams::SLM_RESULT, CParams::SLM_RESULT,
                                                    CParams::SLM_MEAS_SERIES_LOAD_END,
                                                    CParams::SLM_MEAS_SERIES_VISIBLE_POSITION}));
    ASSERT_EQ(series.size(), 6u);
    for (int i = 1; i <= 3; ++i)
    {
        const CSlmResult::SData r = resultOf(series[static_cast<std::size_t>(i)]);
        EXPECT_EQ(r.WbData.Levels[CSlmLevelType::LAEQ], 40.0f + static_cast<float>(i));
        EXPECT_EQ(r.Setup.GeneralSetup.ReportIndex, i);
        EXPECT_EQ(r.Setup.ReportStatus, 3u);
    }
    // 3 + 1 = 4: the series goes on behind the last stored position, while the folder index stays
    // at 3, the last one in use.
    EXPECT_EQ(series[5].low(), 4u) << "the position after the last";
    EXPECT_EQ(MeasSeriesFolderIdxObj.get(), 3);

    // A stored single result goes to the signal processing, its overload
    // to the displays.
    makeResult(*m_pResult, 0, 70.0f);
    // The display is shown 1 and not this 2: what it gets is a yes or no.
    m_pResult->SpectrumData.RangeViolation = 2;
    storage.setStoredToReport(false);
    ASSERT_TRUE(storage.write(*m_pResult));
    m_Links.clear();
    SlmResultDataManagerObj.loadResult();
    const std::vector<SSent> single = m_Dsp.takeAll();
    ASSERT_EQ(idsOf(single), std::vector<uint32_t>{CParams::SLM_RESULT});
    EXPECT_EQ(resultOf(single[0]).WbData.Levels[CSlmLevelType::LAEQ], 70.0f);
    EXPECT_EQ(shown(CParams::MEASUREMENT_OVERLOAD), 1u);
    EXPECT_TRUE(SlmResultDataManagerObj.isResultValid());

    // A damaged record leaves the result invalid.
    CSlmRecordingDbInterface().SetBlob(reinterpret_cast<const unsigned char*>("junk"), 4);
    // The result was valid a moment ago, so the false below shows that a failed load takes the
    // valid state back. The four bytes cause a warning, and nothing goes to the signal processing.
    m_Log.clear();
    SlmResultDataManagerObj.loadResult();
    EXPECT_EQ(m_Log.count(WARNING, "Loading SLM temp result failed"), 1u);
    EXPECT_FALSE(SlmResultDataManagerObj.isResultValid());
    EXPECT_TRUE(m_Dsp.takeAll().empty());
}
}  // namespace
}  // namespace slm_recording_manager_test
