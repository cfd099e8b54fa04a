// The STIPA results on the core side: the records that the post-processing's
// messages leave in the core database (read back by Python's sqlite3), the
// order rules, the load back into the post-processing, the hand-over to the
// recording thread, and the STIPA recording manager's set-up of the signal
// processing.

#include "Core/Recording/StipaResultDataManager.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/Stipa/StipaResults.h"
#include "Core/ScreenFocus/tests/ScreenStackReset.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "Payloads/StorageExplorer.h"
#include "PythonOracle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace stipa_result_data_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr int64_t kStartMs = 1714558530567;  // 2024-05-01 10:15:30.567 UTC

class CStipaResultDataTest : public CCoreTest
{
protected:
    CStipaResultDataTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::STIPA);
        setStored(CParams::STIPA_EDITION, CStipaEdition::EDITION_4);
        setStored(CParams::UNITS_STI, 0);
        setStored(CParams::STIPA_NOISE_ADDED, 0);
        setStored(CParams::STIPA_MEAS_SERIES_ENABLED, 0);
        // Assisted saving, the program's default: an average opens the save
        // dialog. Under manual saving it would give the name's index back
        // and leave no path to save under; the run-status tests before
        // these leave manual saving set.
        setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::DEFAULT);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        resetPopupsAndScreens();
        CStorageDeviceItem::SData item{};
        CStorageDeviceItem::setMountPath(item, "/media/SdCard1");
        StorageSelectorObj.setStorage(&item);
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        SavePathObj.setCreateTime(kStartMs);
        SavePathObj.setup();
        StipaResultDataManagerObj = CStipaResultDataManager();
        StipaResultDataManagerObj.storage().clear();
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_PostProc);
        watchQueue(m_Recording);
        watchQueue(m_Dsp);
        m_Links.clear();
        m_Log.clear();
    }
    ~CStipaResultDataTest() override
    {
        StipaResultDataManagerObj.storage().clear();
        StipaResultDataManagerObj = CStipaResultDataManager();
        if (StipaVisibleHandler.isLocked())
            StipaVisibleHandler.unlockPostProcForwarding();
        // An average opens the save dialog's popup, which would stay on top
        // of the next test's screens.
        SaveDialogObj.reset();
        resetPopupsAndScreens();
        CStorageDeviceItem::SData none{};
        StorageSelectorObj.setStorage(&none);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        SavePathObj = CSavePath();
    }

    template <class TData>
    static void fromPostProc(CParams::Enum eId, const TData& record)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &record, sizeof(TData));
        CStdMsg msg(eId, POSTPROC, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }

    static CStipaReportSetup::SData setup()
    {
        CStipaReportSetup::SData s{};
        s.GeneralSetup.StartTime = kStartMs;
        return s;
    }
    static CStipaReportCycle::SData cycle(uint32_t u32Cycle, float f32Sti)
    {
        CStipaReportCycle::SData c{};
        c.Cycle = u32Cycle;
        c.Sti = {f32Sti, {0, 0, 1, 4}};
        c.StiCorrected = {f32Sti - 0.01f, {0, 0, 1, 4}};
        c.Result.StartTime = kStartMs + 20000 * u32Cycle;
        c.Result.ElapsedMs = 16010;
        c.Result.State = CResultErrorState::OK;
        c.Result.LAeq = {70.0f, {0, 0, 0, 4}};
        for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        {
            c.Result.MfTable.LZeq[j] = 60.0f + static_cast<float>(j);
            c.Result.MfTable.MF1[j] = f32Sti;
            c.Result.MfTable.MF2[j] = f32Sti;
            c.Result.MfTable.Status[j] = CResultErrorState::OK;
        }
        return c;
    }
    static void series(unsigned u32Cycles)
    {
        fromPostProc(CParams::STIPA_REPORT_SETUP, setup());
        for (uint32_t c = 1; c <= u32Cycles; ++c)
            fromPostProc(CParams::STIPA_REPORT_CYCLE, cycle(c, 0.5f + 0.1f * static_cast<float>(c)));
        fromPostProc(CParams::STIPA_REPORT_AVERAGE, cycle(0, 0.7f));
    }
    std::string database() const { return RuntimeEnv::path("/root/ZelCore.sqlite3"); }
    // The save button's states as the local display was shown them.
    std::vector<uint32_t> shownSaveButton() const
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == CParams::SAVE_BUTTON_STATE)
                au32.push_back(s.low());
        return au32;
    }

    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
};

const char* const kRecordReader = R"(
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
out = []
for t in sys.argv[2:]:
    for i, b in sorted(db.execute('SELECT blob_id, blob FROM "%s"' % t).fetchall()):
        tag, size, version, flags = struct.unpack_from('<4sIII', b, 0)
        chunk, length = struct.unpack_from('<4sI', b, 16)
        assert size == len(b) == 24 + length, (t, i, size, len(b), length)
        line = '%s %d %s %d %s %d v%d f%d' % (t, i, tag.decode(), size, chunk.decode(), length, version, flags)
        if tag == b'STSP':
            line += ' %d' % struct.unpack_from('<q', b, 24)
        else:
            cyc, sti = struct.unpack_from('<If', b, 24)
            line += ' #%d %.3f' % (cyc, sti)
        out.append(line)
print('\n'.join(out))
)";
}  // namespace

// Three cycles: the set-up as row -1, the cycles 1..3 and the average 0;
// the start time cut to its whole second.
TEST_F(CStipaResultDataTest, RecordsOfASeriesOfThreeCycles)
{
    series(3);
    const SPythonResult rows = runPythonScript(kRecordReader, {database(), "StipaCyclesHeader", "StipaCyclesData"});
    ASSERT_EQ(rows.iExitCode, 0) << rows.strOutput;
    EXPECT_EQ(rows.strOutput,
              "StipaCyclesHeader -1 STSP 64 SETP 40 v0 f0 1714558530000\n"
              "StipaCyclesData 0 STCL 184 CYCL 160 v0 f0 #0 0.700\n"
              "StipaCyclesData 1 STCL 184 CYCL 160 v0 f0 #1 0.600\n"
              "StipaCyclesData 2 STCL 184 CYCL 160 v0 f0 #2 0.700\n"
              "StipaCyclesData 3 STCL 184 CYCL 160 v0 f0 #3 0.800\n");
    EXPECT_TRUE(StipaResultDataManagerObj.isResultValid());
    EXPECT_EQ(StipaResultDataManagerObj.keptSetup().GeneralSetup.StartTime, 1714558530000);
    // The save button shows unsaved data.
    EXPECT_EQ(shownSaveButton(), std::vector<uint32_t>{CSaveButtonState::SAVE_DATA_AVAILABLE});
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), static_cast<uint32_t>(CSaveButtonState::SAVE_DATA_AVAILABLE));

    // What was stored reads back as it was sent.
    CStipaReportCycle::SData back{};
    StipaResultDataManagerObj.storage().setReportTableName();
    StipaResultDataManagerObj.storage().readCycle(back, 2);
    const CStipaReportCycle::SData sent = cycle(2, 0.7f);
    EXPECT_EQ(std::memcmp(&back, &sent, sizeof(back)), 0);
}

TEST_F(CStipaResultDataTest, ACycleBeforeAnySetupIsDropped)
{
    fromPostProc(CParams::STIPA_REPORT_CYCLE, cycle(1, 0.6f));
    EXPECT_EQ(m_Log.count(WARNING, "received STIPA cycle result without having setup data"), 1u);
    const SPythonResult rows = runPythonScript(kRecordReader, {database(), "StipaCyclesData"});
    ASSERT_EQ(rows.iExitCode, 0) << rows.strOutput;
    EXPECT_EQ(rows.strOutput, "\n");
}

// Loading: a single measurement as one average with cycle 0x7FFFFFFF, a
// series as load start, the cycles and load finish 0; no set-up ends the
// load with finish 1.
TEST_F(CStipaResultDataTest, LoadingBackIntoThePostProcessing)
{
    struct SCase
    {
        const char* pszWhat;
        int iCycles;  // -1: no set-up at all, 0: a single measurement
        bool bAverage;
        std::vector<uint32_t> aExpected;
    };
    const SCase kaCases[] = {
        {"single measurement", 0, true, {CParams::STIPA_REPORT_AVERAGE}},
        {"three cycles", 3, true,
         {CParams::STIPA_REPORT_LOAD_START, CParams::STIPA_REPORT_CYCLE, CParams::STIPA_REPORT_CYCLE,
          CParams::STIPA_REPORT_CYCLE, CParams::STIPA_REPORT_LOAD_FINISH}},
        {"a set-up alone", 0, false, {CParams::STIPA_REPORT_LOAD_START, CParams::STIPA_REPORT_LOAD_FINISH}},
        {"nothing stored", -1, false, {CParams::STIPA_REPORT_LOAD_FINISH}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        StipaResultDataManagerObj.storage().clear();
        if (c.iCycles >= 0)
        {
            fromPostProc(CParams::STIPA_REPORT_SETUP, setup());
            for (int i = 1; i <= c.iCycles; ++i)
                fromPostProc(CParams::STIPA_REPORT_CYCLE, cycle(static_cast<uint32_t>(i), 0.6f));
            if (c.bAverage)
                fromPostProc(CParams::STIPA_REPORT_AVERAGE, cycle(0, 0.6f));
        }
        m_PostProc.drain();
        m_Log.clear();
        StipaResultDataManagerObj.loadResult();
        const std::vector<SSent> sent = m_PostProc.takeAll();
        EXPECT_EQ(idsOf(sent), c.aExpected);
        const SSent& last = sent.back();
        if (last.u32Id == CParams::STIPA_REPORT_LOAD_FINISH)
        {
            EXPECT_EQ(last.low(), c.iCycles < 0 ? 1u : 0u);
        }
        if (c.iCycles == 0 && c.bAverage)
        {
            EXPECT_EQ(recordOf<CStipaReportCycle::SData>(last).Cycle, 0x7FFFFFFFu);
        }
        for (unsigned i = 1; c.iCycles == 3 && i <= 3; ++i)
            EXPECT_EQ(recordOf<CStipaReportCycle::SData>(sent[i]).Cycle, i);
        EXPECT_EQ(StipaResultDataManagerObj.isResultValid(), c.iCycles >= 0);
        EXPECT_EQ(m_Log.count(INFO, "could not get STIPA setup from data base"), c.iCycles < 0 ? 1u : 0u);
    }
}

// A stored set-up whose ids are out of their sets fails to load.
TEST_F(CStipaResultDataTest, StoredIdsOutsideTheirSetsFailTheLoad)
{
    struct SCase
    {
        std::size_t offset;  // in the record: header 16, chunk head 8
        uint32_t u32Value;
        const char* pszText;
    };
    const SCase kaCases[] = {{24 + 36, 5, "CSensitivityStatus: Id > 5"}, {24 + 20, 9, "CUnitScale: Id > 9"}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszText);
        series(1);
        // The row is rewritten outside the program, with a digest of its own
        // as the blob model computes it (MD5 of id, record and size).
        const SPythonResult r = runPythonScript(R"(
import sqlite3, struct, sys, hashlib
db = sqlite3.connect(sys.argv[1])
b = bytearray(db.execute('SELECT blob FROM StipaCyclesHeader WHERE blob_id = -1').fetchone()[0])
struct.pack_into('<I', b, int(sys.argv[2]), int(sys.argv[3]))
h = hashlib.md5(struct.pack('<i', -1) + bytes(b) + struct.pack('<i', len(b))).hexdigest()
db.execute('UPDATE StipaCyclesHeader SET blob = ?, blob_hash = ? WHERE blob_id = -1', (bytes(b), h))
db.commit()
)",
                                                {database(), std::to_string(c.offset), std::to_string(c.u32Value)});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
        m_PostProc.drain();
        m_Log.clear();
        StipaResultDataManagerObj.loadResult();
        EXPECT_EQ(m_Log.count(INFO, c.pszText), 1u);
        const std::vector<SSent> sent = m_PostProc.takeAll();
        ASSERT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::STIPA_REPORT_LOAD_FINISH}));
        EXPECT_EQ(sent[0].low(), 1u);
        EXPECT_FALSE(StipaResultDataManagerObj.isResultValid());
    }
}

// Saving: set-up, cycles and the average to the recording thread, indices
// in the chosen unit; the flag of the stored report reaches the database.
TEST_F(CStipaResultDataTest, SavingSendsTheStoredResultToTheRecordingThread)
{
    setStored(CParams::UNITS_STI, 1);
    // The ambient noise was set on 2024-04-30 10:15:30 UTC: the low word and
    // the high word of its time stamp, as the parameter memory keeps them.
    const uint32_t u32AnLower = ParamData.getValue(CParams::STIPA_AN_TIME_LOWER);
    const uint32_t u32AnUpper = ParamData.getValue(CParams::STIPA_AN_TIME_UPPER);
    setStored(CParams::STIPA_AN_TIME_LOWER, 0x2E8095D0);
    setStored(CParams::STIPA_AN_TIME_UPPER, 0x18F);
    series(2);
    m_Recording.drain();
    m_Log.clear();
    m_Links.clear();
    StipaResultDataManagerObj.sendResultToRecording(true);
    const std::vector<SSent> sent = m_Recording.takeAll();
    EXPECT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::STIPA_REPORT_SETUP, CParams::STIPA_REPORT_CYCLE,
                                                CParams::STIPA_REPORT_CYCLE, CParams::STIPA_REPORT_AVERAGE}));
    const auto s = recordOf<CStipaReportSetup::SData>(sent[0]);
    EXPECT_EQ(s.GeneralSetup.StartTime, 1714558530000);
    EXPECT_EQ(s.StiUnit, 1u);
    EXPECT_EQ(s.Edition, CStipaEdition::EDITION_4);
    EXPECT_EQ(s.AmbientNoiseTime, 1714472130000);
    setStored(CParams::STIPA_AN_TIME_LOWER, u32AnLower);
    setStored(CParams::STIPA_AN_TIME_UPPER, u32AnUpper);
    const auto c1 = recordOf<CStipaReportCycle::SData>(sent[1]);
    EXPECT_EQ(c1.Cycle, 1u);
    // CIS = 1 + log10(STI), three decimals: 0.6 gives 0.778.
    EXPECT_FLOAT_EQ(c1.Sti.Value, 0.778f);
    EXPECT_EQ(recordOf<CStipaReportCycle::SData>(sent[3]).Cycle, 0u);
    EXPECT_TRUE(StipaResultDataManagerObj.isAlreadyStoredToReport());
    const SPythonResult rows = runPythonScript(kRecordReader, {database(), "StipaCyclesHeader"});
    ASSERT_EQ(rows.iExitCode, 0) << rows.strOutput;
    EXPECT_EQ(rows.strOutput, "StipaCyclesHeader -1 STSP 64 SETP 40 v0 f1 1714558530000\n");
    // Saved: the button offers a plain save again.
    EXPECT_EQ(shownSaveButton(), std::vector<uint32_t>{CSaveButtonState::SAVE});
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), static_cast<uint32_t>(CSaveButtonState::SAVE));
}

// The set-up of the signal processing: the five values without checks, the
// measure mode and the timer of an index run or of the ambient-noise time.
TEST_F(CStipaResultDataTest, RecordingManagerSetsUpTheSignalProcessing)
{
    struct SCase
    {
        uint32_t u32Screen;
        uint32_t u32AnTime;
        uint32_t u32Mode;
        uint32_t u32TimerMs;
    };
    const SCase kaCases[] = {
        {CScreens::STIPA_NUMERICAL, 0, 0, 16000},
        {CScreens::STIPA_AMBIENT_NOISE, CStipaAnMeasureTime::REPEAT_5_SEC, 1, 5000},
        {CScreens::STIPA_AMBIENT_NOISE, CStipaAnMeasureTime::REPEAT_10_MIN, 1, 600000},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.u32TimerMs);
        setStored(CParams::STIPA_SCREEN, c.u32Screen);
        setStored(CParams::STIPA_AN_MEASURE_TIME, c.u32AnTime);
        m_Dsp.drain();
        m_PostProc.drain();
        const hheapobj_t h = StipaRecordingManagerObj.getNewSetup();
        EXPECT_EQ(h.dataptr(), nullptr);
        std::vector<std::pair<uint32_t, uint32_t>> dsp;
        for (const SSent& s : m_Dsp.takeAll())
            dsp.emplace_back(s.u32Id, s.low());
        const std::vector<std::pair<uint32_t, uint32_t>> kaExpected = {
            {CParams::SLM_TIMER_MODE, 1},      {CParams::SLM_SPECTRUM_FWTW, 4},
            {CParams::SLM_SPECTRUM_OCTRES, 0}, {CParams::SLM_RECORDING_ON, 0},
            {CParams::SLM_RECORDING_AUDIO_MODE, 0}, {CParams::STIPA_MEASURE_MODE, c.u32Mode},
            {CParams::SLM_TIMER_SET, c.u32TimerMs},
        };
        EXPECT_EQ(dsp, kaExpected);
        const std::vector<uint32_t> post = idsOf(m_PostProc.takeAll());
        ASSERT_GE(post.size(), 3u);
        EXPECT_EQ(post[0], CParams::STIPA_AN_SET_SPECTRUM);
        EXPECT_EQ(post[1], CParams::STIPA_NOISE_ADDED);
        EXPECT_EQ(post[2], CParams::SENSOR_SENSITIVITY);
        // An ambient-noise run shows its progress popup until it stops, which
        // also gives its measurement index back.
        EXPECT_EQ(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID == 136u, c.u32Mode == 1);
        SavePathObj.setup();
        CRecordingPathSetup::SData taken{};
        SavePathObj.get(&taken);
        StipaRecordingManagerObj.handleMeasStop();
        EXPECT_NE(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID, 136u);
        EXPECT_EQ(SavePathObj.isValid(), c.u32Mode == 0);
        // The next measurement takes the index again that the run gave back.
        SavePathObj.setup();
        CRecordingPathSetup::SData next{};
        SavePathObj.get(&next);
        EXPECT_EQ(next.MeasIdx, c.u32Mode == 1 ? taken.MeasIdx : taken.MeasIdx + 1);
        StipaVisibleHandler.unlockPostProcForwarding();
    }
}

// The STIPA series switch works as the other functions' switches: from a
// display it goes to the post-processing and to the displays, drops the
// stored result (it belongs to the other mode), and while STIPA is the
// function it sets the series bit and the save button.
TEST_F(CStipaResultDataTest, SeriesSwitchDropsTheStoredResult)
{
    series(2);
    ASSERT_TRUE(StipaResultDataManagerObj.isResultValid());
    ASSERT_EQ(StipaResultDataManagerObj.storage().getNumOfDbEntries(), 3);
    // The user has left the save prompt of that result: nothing is running.
    SaveDialogObj.reset();
    resetPopupsAndScreens();
    resetRunStatus();
    m_PostProc.drain();
    m_Links.clear();

    CStdMsg msg(CParams::STIPA_MEAS_SERIES_ENABLED, LOCALUI, 1u);
    ParamDispatchTabObj.handleParam(msg, "test");
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_MEAS_SERIES_ENABLED), 1u);
    const std::vector<SSent> toPostProc = m_PostProc.takeAll();
    ASSERT_EQ(idsOf(toPostProc), std::vector<uint32_t>{CParams::STIPA_MEAS_SERIES_ENABLED});
    EXPECT_EQ(toPostProc[0].low(), 1u);
    EXPECT_FALSE(StipaResultDataManagerObj.isResultValid());
    EXPECT_EQ(StipaResultDataManagerObj.storage().getNumOfDbEntries(), 0);
    EXPECT_TRUE(GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED));
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), static_cast<uint32_t>(CSaveButtonState::START_SERIES));

    CStdMsg off(CParams::STIPA_MEAS_SERIES_ENABLED, LOCALUI, 0u);
    ParamDispatchTabObj.handleParam(off, "test");
    EXPECT_FALSE(GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED));
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), static_cast<uint32_t>(CSaveButtonState::SAVE));
    // The post-processing keeps no series to reset.
    EXPECT_EQ(idsOf(m_PostProc.takeAll()), std::vector<uint32_t>{CParams::STIPA_MEAS_SERIES_ENABLED});
    setStored(CParams::STIPA_MEAS_SERIES_ENABLED, 0);
}
}  // namespace stipa_result_data_test
