// The sound-insulation averages on the core thread: the "SIAV" blob as an
// outside reader (Python's sqlite3) finds it, its checks, the level and
// reverberation results it takes, the averages sent to the post-processing,
// and the final report's messages to the recording thread.

#include "Core/Recording/SiAverageManager.h"

#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/SI/PartitionStartTime.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"
#include "Payloads/StorageExplorer.h"
#include "PythonOracle.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/Rt60ResultDataStorage.h"
#include "Core/Recording/SlmResultDataManager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace si_average_manager_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The final report's test relies on the 250 ms at the end: it expects the set-up's start time cut
// to whole seconds.
constexpr int64_t kStartMs = 1714558530250;

// The EQ bands get one value and the MAX bands another, so that a band read back later shows which
// of the two spectra the manager took. T20 and T30 in the next helper are kept apart for the same
// reason.
std::unique_ptr<CSlmResult::SData> levelResult(float f32Leq, float f32Max, uint32_t u32ElapsedMs, bool bEnabled)
{
    auto p = std::make_unique<CSlmResult::SData>();
    p->Setup.GeneralSetup.StartTime = kStartMs;
    p->WbData.ElapsedMs = u32ElapsedMs;
    for (float& f : p->SpectrumData.Spectra[CSlmSpectrumSignalSelect::EQ].Band)
        f = f32Leq;
    for (float& f : p->SpectrumData.Spectra[CSlmSpectrumSignalSelect::MAX].Band)
        f = f32Max;
    p->PositionEnabled = bEnabled ? 1 : 0;
    return p;
}

CRt60MeasSeriesPosition::SData rt60Position(uint32_t u32Position, float f32T20, float f32T30, uint32_t u32DurationMs)
{
    CRt60MeasSeriesPosition::SData p{};
    p.PositionTime = kStartMs + 1000 * u32Position;
    p.Duration = u32DurationMs;
    p.Position = u32Position;
    p.Used = 1;
    for (float& f : p.Data.T20.Data)
        f = f32T20;
    for (float& f : p.Data.T30.Data)
        f = f32T30;
    return p;
}

// The tests call SiAverageManagerObj directly or hand a SI_FINAL_RESULT message to
// ParamDispatchTabObj, and read the outcome from the two watched queues, the log or the database.
// These objects are global and outlive a test, so constructor and destructor both bring them to a
// known state.
class CSiAverageManagerTest : public CCoreTest
{
protected:
    CSiAverageManagerTest()
    {
        // With L1_2 selected and an airborne partition, a level result goes to Spectra[1] with its
        // EQ values. Tests that need another kind, source or mode change the stored parameter
        // before they call the manager.
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
        setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_2);
        setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::AIRBORNE);
        setStored(CParams::SI_IMPACT_SOURCE, CSiImpactSource::TAPPING_MACHINE);
        setStored(CParams::SI_RT_MODE, CSiRtMode::T20);
        for (uint32_t k = 0; k <= CSiTopMenuSelect::T2; ++k)
            setStored(CSiTopMenuSelect::m_eNumOfPositionsParamTable[k], 0);
        CStorageDeviceItem::SData item{};
        CStorageDeviceItem::setMountPath(item, "/media/SdCard1");
        StorageSelectorObj.setStorage(&item);
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        SavePathObj.setCreateTime(kStartMs);
        SavePathObj.setup();
        // The averages exist twice, as a blob in the database and as a copy in memory. Both have
        // to go: after forget() alone the next send would load the blob of an earlier test.
        SiAverageManagerObj.storage().clear();
        SiAverageManagerObj.forget();
        clearPositions();
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_PostProc);
        watchQueue(m_Recording);
    }
    ~CSiAverageManagerTest() override
    {
        setFileSwitch(CFileSwitchManager::FS_EXPORT_DECAYS, false);
        SiAverageManagerObj.storage().clear();
        SiAverageManagerObj.forget();
        clearPositions();
        CStorageDeviceItem::SData none{};
        StorageSelectorObj.setStorage(&none);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        SavePathObj = CSavePath();
    }
    std::string database() const { return RuntimeEnv::path("/root/ZelCore.sqlite3"); }
    // The positions of the base measurements, kept as the level-meter and
    // reverberation-time stores keep them: row n of the base's data table.
    static void clearPositions()
    {
        // The enum values from L1_1 to T2 inclusive serve as table indices, so the enum has to
        // stay contiguous and in step with the table of names.
        for (uint32_t u32Base = CSiBaseMeasurement::L1_1; u32Base <= CSiBaseMeasurement::T2; ++u32Base)
            CDataBlobModel(CSiBaseMeasurement::m_pi8DbDataTableNameTable[u32Base]).DeleteBlob(CDataBlobModel::ALL_BLOBS);
    }
    static void storeSlmPosition(uint32_t u32Kind, int i32Position, const CSlmResult::SData& result)
    {
        // The record comes from the result storage's own encoder, so the report decodes the format
        // it also meets for measured positions. Row 0 holds the average, the rows from 1 on the
        // positions.
        const std::vector<unsigned char> record = SlmResultDataManagerObj.storage().makeSeriesPositionRecord(result);
        const uint32_t u32Base = CSiTopMenuSelect::m_eBaseMeasurementTable[u32Kind];
        // An ASSERT in a helper leaves just the helper: the failure is recorded, but the calling
        // test goes on.
        ASSERT_EQ(CDataBlobModel(CSiBaseMeasurement::m_pi8DbDataTableNameTable[u32Base])
                      .Serialize(i32Position, record.data(), static_cast<int>(record.size())),
                  0);
    }
    static void storeRt60Position(int i32Position, const CRt60MeasSeriesPosition::SData& position)
    {
        const std::vector<unsigned char> record = CRt60ResultDataStorage().makePositionRecord(position);
        ASSERT_EQ(CDataBlobModel("SiT2Data").Serialize(i32Position, record.data(), static_cast<int>(record.size())), 0);
    }
    // Position lines (kind, position) as they reached the recording thread.
    static std::vector<std::pair<uint32_t, uint32_t>> lines(const std::vector<SSent>& sent)
    {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const SSent& s : sent)
        {
            if (s.u32Id != CParams::SI_REPORT_RESULT_LINE)
                continue;
            CSiReportResultLine::SData l{};
            std::memcpy(&l, s.au8Payload.data(), sizeof(l));
            v.emplace_back(l.Rating, l.Position);
        }
        return v;
    }

    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
};
}  // namespace

// The blob as an outside reader finds it: "SIAV", 5720 bytes, nine spectrum
// chunks of 592 bytes from offset 16 and the T2 chunk of 296 at 5416.
TEST_F(CSiAverageManagerTest, BlobLayout)
{
    const auto p = levelResult(60.0f, 70.0f, 10000, true);
    ASSERT_TRUE(SiAverageManagerObj.setSlmResult(p.get()));
    // Each chunk has 8 bytes of tag and length before its data: 16 + 9 * (8 + 592) = 5416, and
    // 5416 + 8 + 296 = 5720. Band 9 of L1_2, the kind selected by the fixture, lies at 16 + 600 +
    // 8 + 9 * 4 = 660. The '<' formats read little-endian without padding, whatever the C++ struct
    // looks like.
    const SPythonResult r = runPythonScript(R"(
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute('SELECT blob_id, blob FROM SiAverages').fetchall()
assert len(rows) == 1 and rows[0][0] == -1
b = rows[0][1]
tag, size, version, flags = struct.unpack_from('<4sIII', b, 0)
out = ['%s %d %d %d %d' % (tag.decode(), size, len(b), version, flags)]
off = 16
for i in range(10):
    t, n = struct.unpack_from('<4sI', b, off)
    out.append('%d %s %d' % (off, t.rstrip(b'\0').decode(), n))
    off += 8 + n
band9, = struct.unpack_from('<f', b, 16 + 600 + 8 + 9 * 4)
out.append('%.1f' % band9)
print(' | '.join(out))
)",
                                            {database()});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    EXPECT_EQ(r.strOutput,
              "SIAV 5720 5720 0 0 | 16 L1_1 592 | 616 L1_2 592 | 1216 L1_3 592 | 1816 L1_4 592 | 2416 L2_1 592 | "
              "3016 L2_2 592 | 3616 L2_3 592 | 4216 L2_4 592 | 4816 B2 592 | 5416 T2 296 | 60.0\n");
}

TEST_F(CSiAverageManagerTest, DamagedBlobsAreRefused)
{
    auto pAverages = std::make_unique<CSiMeasAverages::SData>();
    std::vector<unsigned char> blob = CSiAverageStorage::makeBlob(*pAverages, false);
    ASSERT_EQ(blob.size(), 5720u);
    // The B2 chunk's length word at 4816 + 4.
    std::vector<unsigned char> shortB2 = blob;
    // One byte less than the layout's 592, while the blob as a whole keeps its 5720 bytes: what is
    // refused is the chunk's length, not the total.
    const uint32_t u32Short = 591;
    std::memcpy(&shortB2[4820], &u32Short, 4);
    try
    {
        // The call has to throw, so ADD_FAILURE is reached only if the blob was accepted. try and
        // catch stand here instead of EXPECT_THROW because the text is checked as well, and it
        // tells the refusals apart.
        CSiAverageStorage::parseData(shortB2.data(), static_cast<unsigned>(shortB2.size()), *pAverages);
        ADD_FAILURE() << "a B2 chunk of 591 bytes was taken";
    }
    catch (const CTempLoadException& ex)
    {
        EXPECT_STREQ(ex.what(), "B2data chunk size does not fit");
    }
    std::vector<unsigned char> wrongTag = blob;
    wrongTag[0] = 'X';
    try
    {
        CSiAverageStorage::parseData(wrongTag.data(), static_cast<unsigned>(wrongTag.size()), *pAverages);
        ADD_FAILURE() << "a blob of another tag was taken";
    }
    catch (const CTempLoadException& ex)
    {
        EXPECT_STREQ(ex.what(), "Blob is not an SI Data blob");
    }
    // The intact blob with a stated length one byte short; the buffer behind it still has its 5720
    // bytes.
    EXPECT_THROW(CSiAverageStorage::parseData(blob.data(), 5719, *pAverages), CTempLoadException);
}

// Level results by impact source, nothing for a result view; reverberation
// results by the mode; after a restart the first send loads the blob.
TEST_F(CSiAverageManagerTest, ResultsTakenAndSentToThePostProcessing)
{
    setStored(CParams::SI_NUM_OF_POSITIONS_L1_2, 3);
    auto p = levelResult(60.0f, 70.0f, 10000, true);
    ASSERT_TRUE(SiAverageManagerObj.setSlmResult(p.get()));
    // Index 1 is L1_2, and 60.0 is the EQ value: an airborne partition does not take the 70.0 of
    // the MAX spectrum.
    EXPECT_EQ(SiAverageManagerObj.record().Spectra[1].Spectrum.Band[20], 60.0f);
    EXPECT_EQ(SiAverageManagerObj.record().Spectra[1].NumOfAverages, 3u);
    EXPECT_EQ(SiAverageManagerObj.record().Spectra[1].Valid, 1u);

    // Partition type and source are both changed, together with the kind. The same result p now
    // gives 70.0, its MAX value, in Spectra[4], which is L2_1 after the four L1 kinds.
    setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::IMPACT);
    setStored(CParams::SI_IMPACT_SOURCE, CSiImpactSource::RUBBER_BALL);
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L2_1);
    EXPECT_TRUE(SiAverageManagerObj.isRubberBall());
    ASSERT_TRUE(SiAverageManagerObj.setSlmResult(p.get()));
    EXPECT_EQ(SiAverageManagerObj.record().Spectra[4].Spectrum.Band[20], 70.0f);
    // B2 is never a rubber-ball maximum.
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::B2);
    EXPECT_FALSE(SiAverageManagerObj.isRubberBall());
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::DNT);
    EXPECT_FALSE(SiAverageManagerObj.setSlmResult(p.get()));

    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::T2);
    // The same average is written twice, first with 0.8 from T20, then with 0.9 from T30. The last
    // pass decides what the blob holds when it is loaded again further down.
    for (uint32_t u32Mode : {uint32_t{CSiRtMode::T20}, uint32_t{CSiRtMode::T30}})
    {
        setStored(CParams::SI_RT_MODE, u32Mode);
        const CRt60MeasSeriesPosition::SData t = rt60Position(0, 0.8f, 0.9f, 20000);
        ASSERT_TRUE(SiAverageManagerObj.setRt60Result(&t));
        EXPECT_EQ(SiAverageManagerObj.record().T2.Rt60.Data[15], u32Mode == CSiRtMode::T20 ? 0.8f : 0.9f);
    }

    // A restart: nothing in memory, the first send loads the blob.
    SiAverageManagerObj.forget();
    EXPECT_FALSE(SiAverageManagerObj.isLoaded());
    m_PostProc.drain();
    SiAverageManagerObj.sendAveragesToPostProc();
    std::vector<SSent> sent = m_PostProc.takeAll();
    ASSERT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::SI_MEAS_AVERAGES}));
    ASSERT_GE(sent[0].au8Payload.size(), sizeof(CSiMeasAverages::SData));
    auto pSent = std::make_unique<CSiMeasAverages::SData>();
    std::memcpy(pSent.get(), sent[0].au8Payload.data(), sizeof(*pSent));
    // These values were taken by separate calls, for L1_2, L2_1 and T2. Finding them together
    // after forget() shows that each call saved its result without wiping the others.
    EXPECT_EQ(pSent->Spectra[1].Spectrum.Band[20], 60.0f);
    EXPECT_EQ(pSent->Spectra[4].Spectrum.Band[20], 70.0f);
    EXPECT_EQ(pSent->T2.Rt60.Data[15], 0.9f);
    EXPECT_EQ(pSent->Spectra[1].NumOfAverages, 3u);

    // A reset deletes the blob and sends zeroed averages.
    SiAverageManagerObj.resetResult();
    sent = m_PostProc.takeAll();
    ASSERT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::SI_MEAS_AVERAGES}));
    std::memcpy(pSent.get(), sent[0].au8Payload.data(), sizeof(*pSent));
    EXPECT_EQ(pSent->Spectra[1].Spectrum.Band[20], 0.0f);
    m_Log.clear();
    // The reset has removed the blob, so there is nothing to load: no message goes out, and the
    // miss is logged as INFO, not as an error.
    SiAverageManagerObj.sendAveragesToPostProc();
    EXPECT_TRUE(m_PostProc.takeAll().empty());
    EXPECT_EQ(m_Log.count(INFO, "Loading SI Average temp data failed: could not get SI Averages from data base"), 1u);
}

// The final report: the set-up, the positions of each level kind and its
// average, the T2 positions and average, the final result; each line with
// its position's duration.
TEST_F(CSiAverageManagerTest, FinalReportMessagesToTheRecordingThread)
{
    // ASTM together with a facade makes the report put the angle into the field SendingRoomVolume.
    // Angle 35 and volume 80 differ, so the check below shows which one was used.
    setStored(CParams::SI_STANDARD, CSiStandard::ASTM);
    setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::FACADE);
    const float f32Angle = 35.0f;
    const float f32Volume = 80.0f;
    ParamData.setValue(CParams::SI_ANGLE_OF_INCIDENCE, &f32Angle, 4);
    ParamData.setValue(CParams::SI_SENDING_ROOM_VOLUME, &f32Volume, 4);
    // One minute before kStartMs is 1714558470250; the set-up has to show 1714558470000.
    PartitionStartTime.set(kStartMs - 60000);
    // L1-1: two positions and the average, L2-1: one, the rest none; T2: two.
    auto add = [](unsigned k, unsigned u32Positions) {
        // The loop includes u32Positions because row 0 is the average: add(L1_1, 2) writes rows 0,
        // 1 and 2 with levels 50, 51, 52 and 5000, 6000, 7000 ms. Value and duration thus show
        // from which row a report line was made.
        for (unsigned i = 0; i <= u32Positions; ++i)
            storeSlmPosition(k, static_cast<int>(i), *levelResult(50.0f + i, 60.0f, 5000 + 1000 * i, true));
    };
    add(CSiTopMenuSelect::L1_1, 2);
    add(CSiTopMenuSelect::L2_1, 1);
    for (uint32_t i = 0; i <= 2; ++i)
        storeRt60Position(static_cast<int>(i), rt60Position(i, 0.5f, 0.6f, 20000 + i));
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::DNT);

    for (const bool bExportDecays : {false, true})
    {
        SCOPED_TRACE(bExportDecays ? "ExportDecays.txt" : "no switch file");
        setFileSwitch(CFileSwitchManager::FS_EXPORT_DECAYS, bExportDecays);
        m_Recording.drain();
        auto pFinal = std::make_unique<CSiFinalResult::SData>();
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiFinalResult::SData));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), pFinal.get(), sizeof(*pFinal));
        CStdMsg msg(CParams::SI_FINAL_RESULT, POSTPROC, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        const std::vector<SSent> sent = m_Recording.takeAll();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front().u32Id, CParams::SI_REPORTING_SETUP);
        EXPECT_EQ(sent.back().u32Id, CParams::SI_FINAL_RESULT);
        CSiReportingSetup::SData setup{};
        std::memcpy(&setup, sent.front().au8Payload.data(), sizeof(setup));
        EXPECT_EQ(setup.SendingRoomVolume, 35.0f) << "ASTM facade: the angle of incidence";
        EXPECT_EQ(setup.GeneralSetup.StartTime, kStartMs - 60000 - 250);
        EXPECT_EQ(setup.PathSetup.MeasSeriesPos, 0x7FFFFFFF);
        EXPECT_EQ(setup.PathSetup.SiBaseMeasurement, 0u);

        // Within a kind the positions come first and the average, position 0, last. Kinds without
        // rows, such as L1_2 or B2, give no line and no error.
        std::vector<std::pair<uint32_t, uint32_t>> expected = {
            {CSiTopMenuSelect::L1_1, 1}, {CSiTopMenuSelect::L1_1, 2}, {CSiTopMenuSelect::L1_1, 0},
            {CSiTopMenuSelect::L2_1, 1}, {CSiTopMenuSelect::L2_1, 0},
        };
        // With the switch file the T2 positions arrive as SI_STORE_T2_CYCLES_TO_REPORT triggers
        // instead of lines; the T2 average remains a line in both passes.
        if (!bExportDecays)
        {
            expected.insert(expected.end(), {{CSiTopMenuSelect::T2, 1}, {CSiTopMenuSelect::T2, 2}});
        }
        expected.emplace_back(CSiTopMenuSelect::T2, 0);
        EXPECT_EQ(lines(sent), expected);
        unsigned u32Triggers = 0;
        for (const SSent& s : sent)
        {
            if (s.u32Id == CParams::SI_STORE_T2_CYCLES_TO_REPORT)
            {
                CSiT2CyclesOfPosReportTrigger::SData t{};
                std::memcpy(&t, s.au8Payload.data(), sizeof(t));
                EXPECT_EQ(t.PathSetup.SiBaseMeasurement, CSiBaseMeasurement::T2);
                // The counter is raised inside the comparison, so the triggers have to name
                // positions 1 and 2 in this order.
                EXPECT_EQ(t.PathSetup.MeasSeriesPos, static_cast<int32_t>(++u32Triggers));
                continue;
            }
            if (s.u32Id != CParams::SI_REPORT_RESULT_LINE)
                continue;
            CSiReportResultLine::SData l{};
            std::memcpy(&l, s.au8Payload.data(), sizeof(l));
            if (l.Rating == CSiTopMenuSelect::T2)
            {
                EXPECT_EQ(l.Unit, 26u);
                EXPECT_EQ(l.Duration, 20000u + l.Position);
                // 0.5 is the T20 value. The rows also hold 0.6 as T30, which the mode set in the
                // constructor leaves out.
                EXPECT_EQ(l.Data.Spectrum.Band[5], 0.5f);
            }
            else
            {
                EXPECT_EQ(l.Unit, 4u);
                EXPECT_EQ(l.Duration, 5000u + 1000u * l.Position) << "the position's duration";
                // Position 2 must show 52.0 with 7000 ms; 60.0 would mean that the MAX spectrum
                // was reported.
                EXPECT_EQ(l.Data.Spectrum.Band[5], 50.0f + static_cast<float>(l.Position));
            }
            // The stored averages have their used flag set too, yet the line of position 0 reports
            // 0.
            EXPECT_EQ(l.Used, l.Position == 0 ? 0u : 1u);
            EXPECT_EQ(l.Cycle, 0x7FFFFFFFu);
            EXPECT_EQ(l.Data.Rating, l.Rating);
        }
        EXPECT_EQ(u32Triggers, bExportDecays ? 2u : 0u);
        EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), CSiTopMenuSelect::DNT) << "put back";
    }

}

// A position that cannot be read (here the reverberation average, which the
// store does not hold) ends the report: the abort instead of the final
// result, the error logged, the top menu put back.
TEST_F(CSiAverageManagerTest, AReadErrorAbortsTheReport)
{
    // L1_1 has an average and one position; the other level kinds have no rows and are passed
    // over. The missing T2 average, in contrast, is an error for the report and not an empty kind.
    storeSlmPosition(CSiTopMenuSelect::L1_1, 0, *levelResult(50.0f, 60.0f, 1000, true));
    storeSlmPosition(CSiTopMenuSelect::L1_1, 1, *levelResult(51.0f, 60.0f, 1000, true));
    // L2_3 is neither the fixture's L1_2 nor the T2 at which the report stops, so the last check
    // shows that the menu is restored after an abort too.
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L2_3);
    m_Recording.drain();
    m_Log.clear();
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiFinalResult::SData));
    ASSERT_NE(h.dataptr(), nullptr);
    std::memset(h.dataptr(), 0, sizeof(CSiFinalResult::SData));
    CStdMsg msg(CParams::SI_FINAL_RESULT, POSTPROC, h);
    ParamDispatchTabObj.handleParam(msg, "test");
    msg.freePayload();
    const std::vector<SSent> sent = m_Recording.takeAll();
    EXPECT_EQ(idsOf(sent), (std::vector<uint32_t>{CParams::SI_REPORTING_SETUP, CParams::SI_REPORT_RESULT_LINE,
                                                 CParams::SI_REPORT_RESULT_LINE, CParams::SI_REPORT_ERROR_ABORT}));
    EXPECT_EQ(m_Log.count(ERROR, "Error sending report data to recording: RT position read from database failed"), 1u);
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), CSiTopMenuSelect::L2_3);
}

// No heap buffer for the set-up: the abort and the allocation's error.
TEST_F(CSiAverageManagerTest, AnAllocationFailureAbortsTheReport)
{
    // The message's own payload has to be taken first, because the loop below uses up the heap.
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiFinalResult::SData));
    ASSERT_NE(h.dataptr(), nullptr);
    std::memset(h.dataptr(), 0, sizeof(CSiFinalResult::SData));
    CStdMsg msg(CParams::SI_FINAL_RESULT, POSTPROC, h);
    std::vector<hheapobj_t> aTaken;
    for (;;)
    {
        int iErr = 0;
        const hheapobj_t hBlock = hheapobj_t::thePayloadHeap().alloc(sizeof(CSiReportingSetup::SData), &iErr);
        if (hBlock == INVALID_PAYLOAD_HEAPOBJECT)
            break;
        aTaken.push_back(hBlock);
    }
    // Queue and log are emptied after the heap has run out, so that nothing from the filling loop
    // is counted.
    m_Recording.drain();
    m_Log.clear();
    ParamDispatchTabObj.handleParam(msg, "test");
    for (hheapobj_t hBlock : aTaken)
        hBlock.free();
    msg.freePayload();
    // The abort gets through although no block of the set-up's size was left, and it comes alone,
    // without a line or a final result.
    EXPECT_EQ(idsOf(m_Recording.takeAll()), (std::vector<uint32_t>{CParams::SI_REPORT_ERROR_ABORT}));
    EXPECT_EQ(m_Log.count(ERROR, "Error sending report data to recording: SI Setup could not get a heap buffer"), 1u);
}
}  // namespace si_average_manager_test
