// The reverberation-time results on the core side: the records that the
// post-processing's messages leave in the core database (read back by
// Python's sqlite3, apart from the program's code), the order rules, the
// load back into the post-processing and the hand-over to the recording
// thread when the result is saved.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Recording/Rt60ResultDataManager.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/MeasSeries.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/Resume/ResumeHandlers.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/Time/TimeStampParam.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DataBase/tests/DbTestTools.h"
#include "Payloads/StorageExplorer.h"
#include "PythonOracle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace rt60_result_data_manager_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The start time of a loaded measurement as the displays read it.
int64_t loadedStartTime()
{
    // Milliseconds since 1970 need more than 32 bits, so the time lies in two parameters, a lower
    // and an upper half, which are joined here into one signed 64-bit number.
    return CTimeStampParamReadOnly(CParams::MEAS_START_TIME_LOWER_LOAD, CParams::MEAS_START_TIME_UPPER_LOAD).get();
}

// The value ends in 250 ms, so one that went through a stored set-up can be told apart: it comes
// back as 1714558530000, on the whole second.
constexpr int64_t kStartMs = 1714558530250;  // 2024-05-01 10:15:30.250 UTC
// Not a whole second either: a set-up read from the database gives 12000, and so does the one
// forwarded to the recording thread during a series.
constexpr uint32_t kDurationMs = 12345;

// Drives the global result manager through the dispatch table with the messages the
// post-processing would send, and reads what the core posts to the post-processing and recording
// queues. The manager, the save path, the storage selector and the stored parameters are globals
// that outlive a test, so the constructor sets them up and the destructor puts them back.
class CRt60ResultDataTest : public CCoreTest
{
protected:
    CRt60ResultDataTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
        setStored(CParams::RT60_OCTAVE_RESOLUTION, CTwelfthSpectrumOctRes::OCT_1_1);
        setStored(CParams::RT60_RESULT_SELECT_T30, 0);
        // T20 and EDT are selected, T30 and T15 are not. The core copies these selections into the
        // set-up it hands to the recording thread, where the saving test looks for exactly this
        // pattern.
        setStored(CParams::RT60_RESULT_SELECT_T20, 1);
        setStored(CParams::RT60_RESULT_SELECT_T15, 0);
        setStored(CParams::RT60_RESULT_SELECT_EDT, 1);
        setStored(CParams::RT60_MEAS_SERIES_ENABLED, 0);
        setStored(CParams::RT60_RECORDING_AUDIO_MODE, 0);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        CStorageDeviceItem::SData item{};
        CStorageDeviceItem::setMountPath(item, "/media/SdCard1");
        StorageSelectorObj.setStorage(&item);
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        SavePathObj.setCreateTime(kStartMs);
        SavePathObj.setup();
        // Assigning a new object forgets only what the manager holds in memory. Rows already in
        // the database stay, which is what the load tests use to imitate a restart.
        Rt60ResultDataManagerObj = CRt60ResultDataManager();
        ReportComment.clear();
        // The handlers form a linked list of global objects. They must be registered before a test
        // calls handleParam(), because the dispatch table is the only way the messages of
        // fromPostProc() reach them.
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_PostProc);
        watchQueue(m_Recording);
        m_Links.clear();
        // What opening the program's queues and sockets logged (a desktop
        // user cannot give the socket files away) is not the results' doing.
        m_Log.clear();
    }
    ~CRt60ResultDataTest() override
    {
        // The next test may belong to another fixture, so the measurement function returns to SLM
        // and an empty storage item replaces the mounted card.
        Rt60ResultDataManagerObj = CRt60ResultDataManager();
        CStorageDeviceItem::SData none{};
        StorageSelectorObj.setStorage(&none);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        SavePathObj = CSavePath();
        ReportComment.clear();
    }

    // A message of the post-processing with its record, as the core's loop
    // hands it to the dispatch table and frees it afterwards.
    template <class TData>
    static void fromPostProc(CParams::Enum eId, const TData& record)
    {
        // The record travels as a handle to a heap buffer, as between the program's threads, and
        // not as a pointer to the caller's object. The byte copy requires TData to be a plain
        // record without owned memory.
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
        // A fatal assertion leaves only this helper. The calling test goes on, without the message
        // having been handled.
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &record, sizeof(TData));
        CStdMsg msg(eId, POSTPROC, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    // Chosen only for an argument that is already unsigned, hence the 0u in the calls. A plain 0
    // is an int, which the template above matches better, and it would be sent as a four-byte heap
    // record instead of a value.
    static void fromPostProc(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, POSTPROC, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
    }

    // As the post-processing sends them: the set-up with only its start and
    // duration, lines with T20 and EDT values and statuses in the octave
    // bands (display indexes 3..10).
    static CRt60ReportSetup::SData setup()
    {
        // The fields not set here stay zero. Resolution, selections, comment and path are filled
        // in by the core, so a test that finds them in a forwarded set-up knows that the core
        // completed it.
        CRt60ReportSetup::SData s{};
        s.GeneralSetup.StartTime = kStartMs;
        s.Duration = kDurationMs;
        return s;
    }
    // Builds the four result blocks from one base value. Bands 3 to 10 of T20 get base + 0.01 *
    // band, so base 2 gives 2.03 in band 3 and 2.05 in band 5, and a shifted band shows up as a
    // wrong number. EDT is base - 0.1 in the same bands. T30, T15 and the other bands stay
    // undefined.
    static CRt60ReportData::SData data(float f32Base)
    {
        CRt60ReportData::SData d{};
        // Each block's floats undefined. (A range-for over a braced list of
        // the blocks' addresses loses the stores after it with GCC 12 -O2.)
        CRt60Result::SData* const apBlocks[] = {&d.T30, &d.T20, &d.T15, &d.EDT};
        // Negative zero marks an undefined value. It compares equal to 0.0f, so only its bit
        // pattern 0x80000000 tells it from a real zero.
        for (CRt60Result::SData* p : apBlocks)
            for (float& f : p->Data)
                f = -0.0f;
        for (unsigned i = 3; i <= 10; ++i)
        {
            d.T20.Data[i] = f32Base + 0.01f * static_cast<float>(i);
            d.T20.Status[i] = CToplineStatus::MEAS_OK;
            d.EDT.Data[i] = f32Base - 0.1f;
            d.EDT.Status[i] = CToplineStatus::DECAY_TOO_SHORT;
        }
        return d;
    }
    static CRt60ReportCycle::SData cycle(uint32_t u32Cycle, float f32Base)
    {
        CRt60ReportCycle::SData c{};
        c.StartMs = 1000 * u32Cycle;
        c.Cycle = u32Cycle;
        c.NumValidBands = 12;
        c.Data = data(f32Base);
        return c;
    }
    // The position time lies one minute per position after the start, so position 2 is 120000 ms
    // later. Unlike the start in the set-up, it is stored with its milliseconds.
    static CRt60MeasSeriesPosition::SData position(uint32_t u32Position, bool bUsed, float f32Base)
    {
        CRt60MeasSeriesPosition::SData p{};
        p.PositionTime = kStartMs + 60000 * u32Position;
        p.Duration = 20000;
        p.Position = u32Position;
        p.NumValidBands = 12;
        p.Data = data(f32Base);
        p.Used = bUsed ? 1 : 0;
        return p;
    }
    // A measurement of three cycles and their average, as reported.
    static void measurement()
    {
        // The order is part of the protocol: a cycle needs an open set-up and an average needs at
        // least one cycle, otherwise the manager logs a warning and drops the line. The average
        // closes the measurement.
        fromPostProc(CParams::RT60_REPORT_SETUP, setup());
        for (uint32_t c = 1; c <= 3; ++c)
            fromPostProc(CParams::RT60_REPORT_CYCLE, cycle(c, static_cast<float>(c)));
        // Base 2 is the mean of the bases 1, 2 and 3 of the cycles, so the average can be told
        // from cycles 1 and 3 by its values and from cycle 2 by its number.
        fromPostProc(CParams::RT60_REPORT_AVERAGE, cycle(CRt60ReportCycle::AVERAGE_CYCLE, 2.0f));
    }
    // Position 2 is switched off, so the average carries the values of position 1 alone, the only
    // one used.
    static void series()
    {
        fromPostProc(CParams::RT60_MEAS_SERIES_REP_SETUP, setup());
        fromPostProc(CParams::RT60_MEAS_SERIES_REP_POSITION, position(1, true, 1.0f));
        fromPostProc(CParams::RT60_MEAS_SERIES_REP_POSITION, position(2, false, 2.0f));
        fromPostProc(CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, position(CRt60MeasSeriesPosition::AVERAGE_POSITION, true, 1.0f));
    }

    std::string database() const { return RuntimeEnv::path("/root/ZelCore.sqlite3"); }

    // The comma operator runs the accessor first and drops its result; the reader is then built
    // from the name. This way the queue's accessor has been called before the reader looks for the
    // queue. The same holds for the other readers.
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
};

// The frame of every record as an outside reader finds it: tag, size,
// version and flags, one chunk of the stated length, the numbers the rows
// are keyed by; start and duration in whole seconds.
const char* const kRecordReader = R"(
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
def rows(t): return sorted(db.execute('SELECT blob_id, blob FROM "%s"' % t).fetchall())
out = []
for t in sys.argv[2:]:
    for i, b in rows(t):
        tag, size, version, flags = struct.unpack_from('<4sIII', b, 0)
        chunk, length = struct.unpack_from('<4sI', b, 16)
        assert size == len(b) == 24 + length, (t, i, size, len(b), length)
        line = '%s %d %s %d %s %d v%d f%d' % (t, i, tag.decode(), size, chunk.decode(), length, version, flags)
        if tag == b'RTSP':
            start, = struct.unpack_from('<q', b, 24)
            duration, resolution = struct.unpack_from('<II', b, 24 + 44)
            line += ' %d %d %d' % (start, duration, resolution)
        elif tag == b'RTCL':
            line += ' #%d' % struct.unpack_from('<I', b, 24 + 4)
        else:
            line += ' #%d' % struct.unpack_from('<I', b, 24 + 12)
        out.append(line)
print('\n'.join(out))
)";

// Checks the stored bytes from outside and then through the storage class, so that an error made
// alike in writing and reading cannot hide.
TEST_F(CRt60ResultDataTest, RecordsOfAMeasurementAndASeries)
{
    measurement();
    series();
    const SPythonResult rows = runPythonScript(
        kRecordReader, {database(), "Rt60CyclesHeader", "Rt60CyclesData", "Rt60SeriesHeader", "Rt60SeriesData"});
    ASSERT_EQ(rows.iExitCode, 0) << rows.strOutput;
    // The sizes are 24 bytes of frame plus the chunk: 24 + 56 = 80 for a set-up, 24 + 1168 = 1192
    // for a cycle and 24 + 1176 = 1200 for a position. Set-ups have the key -1. Averages lie in
    // row 0 and also carry the number 0 inside the record. The flag value 2 on series row 2 marks
    // the position that is not used.
    EXPECT_EQ(rows.strOutput,
              "Rt60CyclesHeader -1 RTSP 80 SETP 56 v0 f0 1714558530000 12000 0\n"
              "Rt60CyclesData 0 RTCL 1192 CYCL 1168 v0 f0 #0\n"
              "Rt60CyclesData 1 RTCL 1192 CYCL 1168 v0 f0 #1\n"
              "Rt60CyclesData 2 RTCL 1192 CYCL 1168 v0 f0 #2\n"
              "Rt60CyclesData 3 RTCL 1192 CYCL 1168 v0 f0 #3\n"
              "Rt60SeriesHeader -1 RTSP 80 SETP 56 v0 f0 1714558530000 12000 0\n"
              "Rt60SeriesData 0 RTPS 1200 SPOS 1176 v0 f0 #0\n"
              "Rt60SeriesData 1 RTPS 1200 SPOS 1176 v0 f0 #1\n"
              "Rt60SeriesData 2 RTPS 1200 SPOS 1176 v0 f2 #2\n");
    EXPECT_TRUE(Rt60ResultDataManagerObj.isResultValid());
    EXPECT_EQ(m_Log.count(WARNING, ""), 0u);

    // What was stored reads back as it was sent.
    CRt60ResultDataStorage& storage = Rt60ResultDataManagerObj.storage();
    // The storage object works on one pair of tables at a time. The series came last, so the cycle
    // tables have to be selected again before a cycle is read.
    storage.setReportTableName(CMeasFunction::REVERBERATION_TIME);
    CRt60ReportCycle::SData back{};
    storage.readCycle(back, 2);
    const CRt60ReportCycle::SData sent = cycle(2, 2.0f);
    // Comparing bytes also covers the undefined floats, since a negative zero that came back as a
    // plain zero would pass a comparison of values.
    EXPECT_EQ(std::memcmp(&back, &sent, sizeof(back)), 0);
    storage.setSeriesTableName(CMeasFunction::REVERBERATION_TIME);
    CRt60MeasSeriesPosition::SData disabled{};
    storage.readSeriesPosition(disabled, 2);
    // The record was stored with the flag value 2; reading it turns that flag back into Used = 0.
    EXPECT_EQ(disabled.Used, 0);
    EXPECT_EQ(disabled.PositionTime, kStartMs + 120000);
    EXPECT_FLOAT_EQ(disabled.Data.T20.Data[5], 2.05f);
    // Band 11 lies just outside the filled bands 3 to 10 and must still hold the mark for
    // undefined, which is why its bits are compared.
    EXPECT_EQ(std::bit_cast<uint32_t>(disabled.Data.T20.Data[11]), 0x80000000u);
    EXPECT_EQ(disabled.Data.EDT.Status[4], static_cast<uint32_t>(CToplineStatus::DECAY_TOO_SHORT));
}

// A sound insulation keeps its reverberation-time parts apart, in the
// tables its result files carry.
TEST_F(CRt60ResultDataTest, SoundInsulationUsesItsOwnTables)
{
    // The function has to be set before the first message, because it decides which tables the
    // records go to.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    measurement();
    series();
    const std::string strCount = python("import sqlite3\ndb = sqlite3.connect('" + database() +
                                        "')\nprint(*[db.execute('SELECT count(*) FROM \"%s\"' % t).fetchone()[0] for t "
                                        "in ('SiRt60CyclesHeader', 'SiRt60CyclesData', 'SiT2Header', 'SiT2Data')])");
    // One set-up and four cycle rows (three cycles and the average), then one set-up and three
    // series rows (two positions and the average).
    EXPECT_EQ(strCount, "1 4 1 3");
    EXPECT_EQ(Rt60ResultDataManagerObj.storage().dataTable(), "SiT2Data");
}

TEST_F(CRt60ResultDataTest, LinesOutOfOrderAreDropped)
{
    // Nothing is stored yet, so both lines are dropped, each with its own warning, and no valid
    // result comes of them.
    fromPostProc(CParams::RT60_REPORT_CYCLE, cycle(1, 1.0f));
    fromPostProc(CParams::RT60_REPORT_AVERAGE, cycle(CRt60ReportCycle::AVERAGE_CYCLE, 1.0f));
    EXPECT_EQ(m_Log.count(WARNING, "received RT cycle result without having setup data"), 1u);
    EXPECT_EQ(m_Log.count(WARNING, "received RT average result without having any cycle data"), 1u);
    EXPECT_FALSE(Rt60ResultDataManagerObj.isResultValid());

    measurement();
    // The average has closed the measurement, so a late cycle gets the same warning as one without
    // a set-up. The log is not cleared in between, hence the count of 2. The cycle count stays at
    // 3: neither the late cycle nor the average in row 0 is counted.
    fromPostProc(CParams::RT60_REPORT_CYCLE, cycle(4, 4.0f));
    EXPECT_EQ(m_Log.count(WARNING, "received RT cycle result without having setup data"), 2u);
    EXPECT_EQ(Rt60ResultDataManagerObj.storage().getNumOfCycles(), 3);

    fromPostProc(CParams::RT60_MEAS_SERIES_REP_POSITION, position(1, true, 1.0f));
    fromPostProc(CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, position(0, true, 1.0f));
    EXPECT_EQ(m_Log.count(WARNING, "received RT position result without having setup data"), 1u);
    EXPECT_EQ(m_Log.count(WARNING, "received RT series average result without having any position data"), 1u);

    // A set-up that follows an unfinished one says so.
    fromPostProc(CParams::RT60_REPORT_SETUP, setup());
    // Only this second set-up warns. The one before it follows a measurement that its average had
    // completed, so the count is 1 and not 2.
    fromPostProc(CParams::RT60_REPORT_SETUP, setup());
    EXPECT_EQ(m_Log.count(WARNING, "last RT result was not stored completely"), 1u);
}

// The cases run one after the other on the same database, so each first removes what the previous
// one stored.
TEST_F(CRt60ResultDataTest, LoadingSendsTheStoredLinesBetweenStartAndEnd)
{
    struct SCase
    {
        const char* pszName;
        unsigned u32Cycles;  // 0 with a set-up only; ~0 with nothing stored
        std::vector<uint32_t> ids;
    };
    const uint32_t S = CParams::RT60_MEAS_SERIES_LOAD_START, E = CParams::RT60_MEAS_SERIES_LOAD_END,
                   C = CParams::RT60_REPORT_CYCLE, A = CParams::RT60_REPORT_ABORT;
    const SCase aCases[] = {
        {"three cycles", 3, {S, C, C, C, E}},
        {"set-up without cycles", 0, {S, E}},
        {"nothing stored", ~0u, {A}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Both steps are needed: resetResult() removes the stored rows, without which the last
        // case would find the set-up of the case before, and the new object drops the state in
        // memory.
        Rt60ResultDataManagerObj.resetResult();
        Rt60ResultDataManagerObj = CRt60ResultDataManager();
        if (c.u32Cycles != ~0u)
            fromPostProc(CParams::RT60_REPORT_SETUP, setup());
        // The first condition is not redundant: with ~0u as the limit, n <= ~0u holds for any
        // 32-bit number and the loop would not end.
        for (uint32_t n = 1; c.u32Cycles != ~0u && n <= c.u32Cycles; ++n)
            fromPostProc(CParams::RT60_REPORT_CYCLE, cycle(n, static_cast<float>(n)));
        m_PostProc.drain();

        // Both displays are put to other values first, so the start time and duration checked
        // below can only come from the load.
        MeasStartTimeStrLoadHandler.setUndefined();
        TimeSinceStartLoadHandler.setElapsedMs(0);
        Rt60ResultDataManagerObj.loadResult();
        const std::vector<SSent> sent = m_PostProc.takeAll();
        EXPECT_EQ(idsOf(sent), c.ids);
        // Skips the start and end messages. With five messages i runs from 1 to 3, with two or one
        // not at all; writing i + 1 < size() also keeps an empty vector from wrapping around.
        for (std::size_t i = 1; i + 1 < sent.size(); ++i)
        {
            const auto line = recordOf<CRt60ReportCycle::SData>(sent[i]);
            const CRt60ReportCycle::SData expected = cycle(static_cast<uint32_t>(i), static_cast<float>(i));
            EXPECT_EQ(std::memcmp(&line, &expected, sizeof(line)), 0) << i;
        }
        if (c.u32Cycles != ~0u)
        {
            EXPECT_EQ(loadedStartTime(), 1714558530000);
            EXPECT_EQ(TimeSinceStartLoadHandler.getElapsedMs(), 12000u);
        }
    }
}

TEST_F(CRt60ResultDataTest, LoadingASeriesSendsItsPositionsAndTheNextPosition)
{
    series();
    m_PostProc.drain();
    // With the manager's memory gone, the positions sent below can only come from the database.
    Rt60ResultDataManagerObj = CRt60ResultDataManager();
    Rt60ResultDataManagerObj.loadSeries();
    const std::vector<SSent> sent = m_PostProc.takeAll();
    // The stored average in row 0 is not sent, only the positions. The position to show follows
    // after the end of the load.
    ASSERT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::RT60_MEAS_SERIES_LOAD_START, CParams::RT60_MEAS_SERIES_REP_POSITION,
                                               CParams::RT60_MEAS_SERIES_REP_POSITION, CParams::RT60_MEAS_SERIES_LOAD_END,
                                               CParams::RT60_MEAS_SERIES_VISIBLE_POSITION}));
    EXPECT_EQ(recordOf<CRt60MeasSeriesPosition::SData>(sent[1]).Used, 1);
    EXPECT_EQ(recordOf<CRt60MeasSeriesPosition::SData>(sent[2]).Used, 0);
    EXPECT_EQ(recordOf<CRt60MeasSeriesPosition::SData>(sent[2]).Position, 2u);
    EXPECT_EQ(sent[4].low(), 3u);  // no position shown yet: the next one
    // Two positions are stored, so the folder index continues from 2, whether or not a position is
    // used.
    EXPECT_EQ(MeasSeriesFolderIdxObj.get(), 2);
    EXPECT_EQ(TimeSinceStartLoadHandler.getElapsedMs(), 0x7FFFFFFFu);

    // Without a stored series the post-processing resets its own.
    Rt60ResultDataManagerObj.resetResult();
    Rt60ResultDataManagerObj.loadSeries();
    EXPECT_EQ(idsOf(m_PostProc.takeAll()), (std::vector<uint32_t>{CParams::RT60_MEAS_SERIES_RESET}));
}

TEST_F(CRt60ResultDataTest, SavingSendsSetUpCyclesAndAverageOnceAndRemembersIt)
{
    // The comment is 33 characters long. The test compares the first 20, "Hall 2, position 17,",
    // which needs no terminating zero in the record.
    const std::string strComment = "Hall 2, position 17, the long one";
    ReportComment.setString(strComment);
    measurement();
    ASSERT_FALSE(Rt60ResultDataManagerObj.isAlreadyStoredToReport());
    // Until this call a single measurement has posted nothing to the recording thread. The stored
    // records are now read back and sent, with the average last although it lies in row 0.
    Rt60ResultDataManagerObj.sendResultToRecording(true);
    const std::vector<SSent> sent = m_Recording.takeAll();
    ASSERT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::RT60_REPORT_SETUP, CParams::RT60_REPORT_CYCLE,
                                               CParams::RT60_REPORT_CYCLE, CParams::RT60_REPORT_CYCLE,
                                               CParams::RT60_REPORT_AVERAGE}));
    // The start and duration are the whole seconds of the stored set-up, which shows that the
    // record was built from the database and not from the message received.
    const auto reportSetup = recordOf<CRt60ReportSetup::SData>(sent[0]);
    EXPECT_EQ(reportSetup.GeneralSetup.StartTime, 1714558530000);
    EXPECT_EQ(reportSetup.Duration, 12000u);
    EXPECT_EQ(reportSetup.OctaveResolution, static_cast<uint32_t>(CTwelfthSpectrumOctRes::OCT_1_1));
    EXPECT_EQ(reportSetup.SelectT20, 1u);
    EXPECT_EQ(reportSetup.SelectT30, 0u);
    EXPECT_EQ(reportSetup.SelectEDT, 1u);
    EXPECT_EQ(std::string(reportSetup.GeneralSetup.ReportComment, 20), strComment.substr(0, 20));
    EXPECT_EQ(reportSetup.PathSetup.MeasSeriesPos, CRecordingPathSetup::NONE);
    EXPECT_EQ(reportSetup.PathSetup.PushLock, 0);
    for (uint32_t c = 1; c <= 3; ++c)
        EXPECT_EQ(recordOf<CRt60ReportCycle::SData>(sent[c]).Cycle, c);
    // The average is row 0, whatever number it came with.
    EXPECT_EQ(recordOf<CRt60ReportCycle::SData>(sent[4]).Cycle, 0u);
    EXPECT_FLOAT_EQ(recordOf<CRt60ReportCycle::SData>(sent[4]).Data.T20.Data[3], 2.03f);
    EXPECT_TRUE(Rt60ResultDataManagerObj.isAlreadyStoredToReport());

    // After a restart the flag comes back with the stored set-up.
    Rt60ResultDataManagerObj = CRt60ResultDataManager();
    // The new object does not know that the result was saved until loadResult() reads the set-up
    // with its flags.
    EXPECT_FALSE(Rt60ResultDataManagerObj.isAlreadyStoredToReport());
    Rt60ResultDataManagerObj.loadResult();
    m_PostProc.drain();
    EXPECT_TRUE(Rt60ResultDataManagerObj.isAlreadyStoredToReport());
    // Tag, size and version take four bytes each, so the flags start at byte 12. Bit 0 is the
    // remembered "already stored".
    EXPECT_EQ(python("import sqlite3, struct\nb = sqlite3.connect('" + database() +
                     "').execute('SELECT blob FROM Rt60CyclesHeader').fetchone()[0]\nprint(struct.unpack_from('<I', b, "
                     "12)[0] & 1)"),
              "1");
}

TEST_F(CRt60ResultDataTest, NothingToSaveSendsNothingAndAFullHeapAborts)
{
    fromPostProc(CParams::RT60_REPORT_SETUP, setup());
    // A set-up without cycles is no result: neither a set-up nor an abort goes to the recording
    // thread.
    Rt60ResultDataManagerObj.sendResultToRecording(true);
    EXPECT_TRUE(m_Recording.takeAll().empty());

    fromPostProc(CParams::RT60_REPORT_CYCLE, cycle(1, 1.0f));
    fromPostProc(CParams::RT60_REPORT_AVERAGE, cycle(0, 1.0f));
    // Uses up the heap with buffers of the size the set-up needs, so that the next allocation of
    // that size fails. The handles are kept because the heap is shared and has to be given back
    // before anything else needs it.
    std::vector<hheapobj_t> taken;
    for (int i = 0; i < 5000; ++i)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CRt60ReportSetup::SData));
        if (h.dataptr() == nullptr)
            break;
        taken.push_back(h);
    }
    Rt60ResultDataManagerObj.sendResultToRecording(true);
    for (hheapobj_t& h : taken)
        h.free();
    const std::vector<SSent> sent = m_Recording.takeAll();
    ASSERT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::RT60_REPORT_ABORT}));
    EXPECT_EQ(sent[0].low(), 0u);
    EXPECT_EQ(m_Log.count(WARNING, "could not get heap buffer for RT result setup data"), 1u);
    // An aborted save must not count as stored, so the result can still be saved later.
    EXPECT_FALSE(Rt60ResultDataManagerObj.isAlreadyStoredToReport());
}

TEST_F(CRt60ResultDataTest, SeriesMessagesGoOnToTheRecordingThread)
{
    CRt60ReportSetup::SData s = setup();
    s.PathSetup.SeriesStarted = 1;
    // In a series the records go on to the recording thread as they arrive, while the cycles of a
    // single measurement wait for the save.
    SavePathObj.startMeasSeries();
    fromPostProc(CParams::RT60_MEAS_SERIES_REP_SETUP, s);
    fromPostProc(CParams::RT60_MEAS_SERIES_REP_POSITION, position(1, true, 1.0f));
    fromPostProc(CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, position(7, true, 1.0f));
    const std::vector<SSent> sent = m_Recording.takeAll();
    ASSERT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::RT60_MEAS_SERIES_REP_SETUP,
                                               CParams::RT60_MEAS_SERIES_REP_POSITION,
                                               CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE}));
    const auto forwarded = recordOf<CRt60ReportSetup::SData>(sent[0]);
    // The core completes the set-up; the series itself has no position, and
    // outside a sound insulation the report does not keep the work folder.
    EXPECT_EQ(forwarded.PathSetup.MeasSeriesPos, CRecordingPathSetup::NONE);
    EXPECT_EQ(forwarded.PathSetup.SeriesStarted, 0);
    EXPECT_EQ(forwarded.PathSetup.MeasFunction, static_cast<uint32_t>(CMeasFunction::REVERBERATION_TIME));
    EXPECT_EQ(forwarded.Duration, 12000u);
    // Stored as position 0.
    EXPECT_EQ(recordOf<CRt60MeasSeriesPosition::SData>(sent[2]).Position, 0u);

    // The end of the series, an abort without a stored set-up.
    MeasSeriesButtonEventHandlerObj.setSeriesActive();
    // A series that starts resets the post-processing's and activates it.
    EXPECT_EQ(idsOf(m_PostProc.takeAll()),
              (std::vector<uint32_t>{CParams::RT60_MEAS_SERIES_RESET, CParams::RT60_MEAS_SERIES_ACTIVATE}));
    // The post-processing's finish message is what ends the series in the core; the button handler
    // then no longer reports it as active.
    fromPostProc(CParams::RT60_MEAS_SERIES_FINISH, 0u);
    EXPECT_FALSE(MeasSeriesButtonEventHandlerObj.isSeriesActive());
    fromPostProc(CParams::RT60_REPORT_ABORT, 0u);
    const std::vector<SSent> toPostProc = m_PostProc.takeAll();
    // With no measurement set-up stored, the abort concerns the last position of the series: the
    // post-processing gets an action with the value 1, and the recording thread gets the abort as
    // well.
    ASSERT_EQ(idsOf(toPostProc), (std::vector<uint32_t>{CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION}));
    EXPECT_EQ(toPostProc[0].low(), 1u);
    EXPECT_EQ(idsOf(m_Recording.takeAll()), (std::vector<uint32_t>{CParams::RT60_REPORT_ABORT}));
}

// The counterpart to an abort without a set-up: the post-processing gets no message back, the
// recording thread is told, and the cycle already stored is removed.
TEST_F(CRt60ResultDataTest, AnAbortAfterTheSetUpDiscardsTheStoredCycles)
{
    fromPostProc(CParams::RT60_REPORT_SETUP, setup());
    fromPostProc(CParams::RT60_REPORT_CYCLE, cycle(1, 1.0f));
    fromPostProc(CParams::RT60_REPORT_ABORT, 0u);
    EXPECT_TRUE(m_PostProc.takeAll().empty());
    EXPECT_EQ(idsOf(m_Recording.takeAll()), (std::vector<uint32_t>{CParams::RT60_REPORT_ABORT}));
    EXPECT_EQ(Rt60ResultDataManagerObj.storage().getNumOfCycles(), 0);
    EXPECT_FALSE(Rt60ResultDataManagerObj.isResultValid());
}

// The stored mode is only a wish. A bit in the global state or the sound insulation function makes
// it read as 0, and the result manager and the recording manager follow.
TEST_F(CRt60ResultDataTest, AudioModeReadsOffWhereNoAudioMayBeRecorded)
{
    setStored(CParams::RT60_RECORDING_AUDIO_MODE, 1);
    EXPECT_TRUE(Rt60ResultDataManagerObj.isRecordingData());
    EXPECT_TRUE(Rt60RecordingManager.isRecordingOn());
    GlobalStateA.setBits(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
    EXPECT_FALSE(Rt60ResultDataManagerObj.isRecordingData());
    // Even a display that asks for audio while it is disabled reads back 0.
    CStdMsg msg(CParams::RT60_RECORDING_AUDIO_MODE, LOCALUI, 1u);
    msg.setClient(CLIENT_ID_LOCAL_UI);
    ParamDispatchTabObj.handleParam(msg, "test");
    EXPECT_EQ(ParamData.getValue(CParams::RT60_RECORDING_AUDIO_MODE), 0u);
    GlobalStateA.setWord(CGlobalStateSetA::INITIAL);

    setStored(CParams::RT60_RECORDING_AUDIO_MODE, 1);
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    EXPECT_EQ(Rt60RecordingAudioModeHandler.getValue(CParams::RT60_RECORDING_AUDIO_MODE), 0u);
    EXPECT_FALSE(Rt60RecordingManager.isRecordingOn());
}
}  // namespace

namespace
{
// The recording manager asks the signal processing for the function's
// cursor mode and hands no set-up to the recording thread; the sound
// insulation's import takes the stored T2 average under the T2 entry.
TEST_F(CRt60ResultDataTest, NoRecordingSetUpAndTheT2AverageForTheImport)
{
    CQueueReader dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    watchQueue(dsp);
    EXPECT_EQ(Rt60RecordingManager.getNewSetup().dataptr(), nullptr);
    const std::vector<SSent> toDsp = dsp.takeAll();
    ASSERT_EQ(idsOf(toDsp), (std::vector<uint32_t>{CParams::SLM_SPECTRUM_CURSOR_MODE}));
    EXPECT_EQ(toDsp[0].low(), 1u);

    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    // An entry other than T2 is selected on purpose: the import files the average under T2, and
    // this selection must be unchanged afterwards.
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_2);
    series();
    // Clears the averages, so the T2 value checked below comes from this load.
    SiAverageManagerObj.forget();
    setStored(CParams::SI_RT_MODE, CSiRtMode::T20);
    Rt60ResultDataManagerObj.loadSiAverage();
    // Both positions count, also the one that is not used.
    EXPECT_EQ(ParamData.getValue(CParams::SI_NUM_OF_POSITIONS_T2), 2u);
    // The series average (position 0) is the receiving room's T2.
    EXPECT_FLOAT_EQ(SiAverageManagerObj.record().T2.Rt60.Data[3], 1.03f);
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), static_cast<uint32_t>(CSiTopMenuSelect::L1_2));
    // The fixture's destructor does not restore this parameter, so the test does.
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
}
}  // namespace
}  // namespace rt60_result_data_manager_test
