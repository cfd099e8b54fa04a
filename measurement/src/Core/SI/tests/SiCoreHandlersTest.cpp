// The sound-insulation handlers of the core, driven through the core's
// dispatch table as a display, the post-processing and the recording thread
// would: partitions, the top menu, the settings and views, the series
// deletion and the import. What they pass on is read from the displays'
// links, the system service's link and the program's queues.

#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/Rt60ResultDataManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/SI/PartitionStartTime.h"
#include "Core/SI/SiImport.h"
#include "Core/SI/SiPartition.h"
#include "Core/SI/SiSettings.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "Payloads/StorageExplorer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace si_core_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Fixed and in the past, so that a creation time renewed from the clock is sure to differ from it.
constexpr int64_t kCreateMs = 1714558530000;
// The two state bits that a running partition sets and its end clears, checked together as one
// mask.
constexpr uint32_t kA16A17 = CGlobalStateSetA::MEAS_SERIES_ACTIVE | CGlobalStateSetA::SI_PARTITION_ACTIVE;

// The ten position counters: four for L1, four for L2, one each for B2 and T2. The tests fill and
// check them as a group, because starting a partition has to clear them all.
const CParams::Enum kaePositions[10] = {
    CParams::SI_NUM_OF_POSITIONS_L1_1, CParams::SI_NUM_OF_POSITIONS_L1_2, CParams::SI_NUM_OF_POSITIONS_L1_3,
    CParams::SI_NUM_OF_POSITIONS_L1_4, CParams::SI_NUM_OF_POSITIONS_L2_1, CParams::SI_NUM_OF_POSITIONS_L2_2,
    CParams::SI_NUM_OF_POSITIONS_L2_3, CParams::SI_NUM_OF_POSITIONS_L2_4, CParams::SI_NUM_OF_POSITIONS_B2,
    CParams::SI_NUM_OF_POSITIONS_T2,
};

// Brings the global objects that the handlers share into a known state before a test and cleans up
// after it. A test sends messages through the dispatch table, then reads the outcome from the
// parameter memory, the displays' links, the log and the three queue readers.
class CSiCoreHandlersTest : public CCoreTest
{
protected:
    // Order matters at the end: the handlers are registered first, then the queues are watched,
    // and the links and the log are cleared last. What the preparation itself sends or logs is
    // thus not mistaken for the work of a test.
    CSiCoreHandlersTest()
    {
        resetRunStatus();
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
        setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
        for (CParams::Enum eId : kaePositions)
            setStored(eId, 0);
        setStored(CParams::SI_STANDARD, CSiStandard::ISO_16283);
        setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::AIRBORNE);
        setStored(CParams::SI_IMPACT_SOURCE, CSiImpactSource::TAPPING_MACHINE);
        setStored(CParams::SI_FACADE_METHOD, CSiFacadeMethod::ELEMENT_SPEAKERS);
        setMedium(true);
        // Starts from a new object, so that neither an index nor a series mode of an earlier test
        // is left in the path.
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        SavePathObj.setCreateTime(kCreateMs);
        SavePathObj.setup();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        GlobalStateA.publish();
        forgetAll();
        PopupManager.cleanAllPopups();
        // Averages left by an earlier test must not count as data of this test's partition.
        SiAverageManagerObj.storage().clear();
        SiAverageManagerObj.forget();
        // Walks the chain of handler objects and lets each enter its parameters in the dispatch
        // table, which handleParam() and request() rely on to find them.
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_PostProc);
        watchQueue(m_Dsp);
        watchQueue(m_Recording);
        m_Links.clear();
        m_Log.clear();
    }
    // The handlers and managers are globals that outlive the fixture, so what a test left behind
    // would reach the next one. The function goes back to SLM here, not to the sound insulation
    // chosen by the constructor.
    ~CSiCoreHandlersTest() override
    {
        PopupManager.cleanAllPopups();
        // Takes away popup layers from the top and stops at the first layer without a popup. The
        // last layer stays in any case.
        while (ScreenFocusSelectManagerMf.getTopLayer().Popup.ID != 0 && ScreenFocusSelectManagerMf.getNumOfLayers() > 1)
            ScreenFocusSelectManagerMf.removeTopLayer();
        forgetAll();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        SiAverageManagerObj.storage().clear();
        SiAverageManagerObj.forget();
        setMedium(false);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        SavePathObj = CSavePath();
        resetRunStatus();
    }
    // Resets what the handlers keep outside the parameter memory: a running or pending partition,
    // a pending selection, the visible positions and the live-values flag. The import flag is
    // static and, left set, would hold back the imports of the next test.
    static void forgetAll()
    {
        PartitionBtnPressedHandlerObj.forget();
        TopMenuSelectHandlerObj.forget();
        SiVisibleSeriesPositionObj.reset();
        SiToggleLiveValuesVisibilityHandlerObj.setVisible(false);
        CSiImportHandlerBase::m_PopupIsOpen = false;
    }
    static void setMedium(bool bMedium)
    {
        // Without a mount path the item stays empty, which selects no medium.
        CStorageDeviceItem::SData item{};
        if (bMedium)
            CStorageDeviceItem::setMountPath(item, "/media/SdCard1");
        StorageSelectorObj.setStorage(&item);
    }
    // A message from the local display carries that display's client id; one from another thread
    // carries client 0.
    void from(EThreadXID eFrom, CParams::Enum eId, uint64_t u64Value)
    {
        CStdMsg msg(eId, eFrom);
        msg.setUInt64(u64Value);
        msg.setClient(eFrom == LOCALUI ? CLIENT_ID_LOCAL_UI : 0);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    void fromUi(CParams::Enum eId, uint64_t u64Value) { from(LOCALUI, eId, u64Value); }
    // Builds the layout that the room and area handlers read: attribute in the high word, bits of
    // the float in the low word. 5.0 with the default attribute becomes 0x0401000040A00000.
    void fromUiFloat(CParams::Enum eId, float f32Value, uint32_t u32Attr = 0x04010000)
    {
        fromUi(eId, (static_cast<uint64_t>(u32Attr) << 32) | std::bit_cast<uint32_t>(f32Value));
    }
    // A read does not pass through handleParam(): the handler is looked up in the table and asked
    // directly, with the local display as the client.
    void request(CParams::Enum eId)
    {
        static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId))->handleUiRequest(eId, CLIENT_ID_LOCAL_UI);
    }
    // The instance is read at the moment of the call, so the answer belongs to the popup that is
    // current then.
    void confirmPopup(CPopupButton::Enum eButton)
    {
        PopupManager.confirmCurrentPopup(eButton, PopupManager.getCurrentInstance());
    }
    // Filters the local display's messages by parameter and keeps their order, so that a test can
    // count one parameter without caring what else was sent.
    std::vector<SSent> shown(CParams::Enum eId)
    {
        std::vector<SSent> v;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    // The same filter for messages already taken from a queue. takeAll() empties the queue, so a
    // test that looks for several parameters must keep the vector and filter it repeatedly.
    static std::vector<SSent> of(const std::vector<SSent>& sent, CParams::Enum eId)
    {
        std::vector<SSent> v;
        for (const SSent& s : sent)
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    // The base measurements of the DELETE_MEASUREMENT records, in order.
    static std::vector<uint32_t> deletedBases(const std::vector<SSent>& sent)
    {
        std::vector<uint32_t> v;
        for (const SSent& s : of(sent, CParams::DELETE_MEASUREMENT))
        {
            // Copied into a zeroed record and limited to the shorter of both sizes: a short
            // payload leaves the remaining fields 0 and is not read past its end.
            CRecordingPathSetup::SData r{};
            std::memcpy(&r, s.au8Payload.data(), std::min(sizeof(r), s.au8Payload.size()));
            v.push_back(r.SiBaseMeasurement);
        }
        return v;
    }
    // The partition started from the button and its popup's OK.
    void startPartition()
    {
        // Two steps as at the display: the button opens the question, the response starts the
        // partition. It needs a medium and no running measurement. A failed assertion leaves only
        // this helper; the calling test goes on.
        fromUi(CParams::SI_PARTITION_BUTTON_PRESSED, 1);
        fromUi(CParams::SI_PARTITION_START_RESPONSE, CPopupButton::OK);
        ASSERT_TRUE(PartitionBtnPressedHandlerObj.isPartitionRunning());
    }
    // A level result kept as the selected entry's average.
    static void storeLevelAverage()
    {
        // Only the EQ spectrum gets values. The top-menu entry has to be stored before the call,
        // since it decides where the average goes.
        auto p = std::make_unique<CSlmResult::SData>();
        for (float& f : p->SpectrumData.Spectra[CSlmSpectrumSignalSelect::EQ].Band)
            f = 55.0f;
        ASSERT_TRUE(SiAverageManagerObj.setSlmResult(p.get()));
    }

    // The comma expression calls the accessor first and then hands only the name to the reader, so
    // the accessor has run before the reader is built.
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
};

// A test handler whose question can never be queued.
class CUnqueuableRcvSelectHandler final : public CSiImportListRcvSelectHandler
{
public:
    // Claims success without registering, so the program's own handler stays in the dispatch
    // table. The test calls this object directly.
    bool registerObjectToDispatcher() override { return true; }

protected:
    // Fails where the question would be queued, which lets the test see whether the caller catches
    // the exception and takes back its open flag.
    void queueQuestion() override { throw std::runtime_error("popup queue refused"); }
};
}  // namespace

// The partition button: nothing while measuring; with a medium the save
// path's creation time is renewed and the start popup opens; its OK sets
// A16 and A17 (the word sent once), activates the post-processing and
// clears the positions; pressed again, the end question; without a medium
// the disk-missing window.
TEST_F(CSiCoreHandlersTest, PartitionButtonStartsAPartition)
{
    // A level measurement runs (a sound insulation could not start one
    // without its partition).
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    setMeasurementRunning(true);
    ASSERT_TRUE(RunStatusManager.isMeasurementRunning());
    // Switched back only after the measurement has started, so the button is pressed in sound
    // insulation with a measurement running.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    const int64_t i64Running = SavePathObj.getCreateTime();
    fromUi(CParams::SI_PARTITION_BUTTON_PRESSED, 1);
    EXPECT_EQ(SavePathObj.getCreateTime(), i64Running);
    EXPECT_EQ(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID, 0u);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    resetRunStatus();
    // Back to the known time, so that the renewal by the next press shows as a difference.
    SavePathObj.setCreateTime(kCreateMs);

    fromUi(CParams::SI_PARTITION_BUTTON_PRESSED, 1);
    EXPECT_NE(SavePathObj.getCreateTime(), kCreateMs);
    // The start question is a layer of the screen focus, not a window of PopupManager. Its answer
    // therefore arrives as SI_PARTITION_START_RESPONSE and not through confirmPopup().
    EXPECT_EQ(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID, static_cast<uint32_t>(CPopups::AUTO_SAVE_PARTITION));

    // Counters other than 0, so that the clearing at the start can be seen.
    for (CParams::Enum eId : kaePositions)
        setStored(eId, 3);
    m_Links.clear();
    m_PostProc.drain();
    m_Dsp.drain();
    fromUi(CParams::SI_PARTITION_START_RESPONSE, CPopupButton::OK);
    EXPECT_EQ(GlobalStateA.getCurrentWord() & kA16A17, kA16A17);
    // Exactly one message for both bits: publishing after each bit would give two.
    EXPECT_EQ(of(m_Links.to(PAVOCORE), CParams::GLOBAL_STATE_SET_A).size(), 1u);
    EXPECT_EQ(shown(CParams::GLOBAL_STATE_SET_A).size(), 1u);
    const std::vector<SSent> toPostProc = m_PostProc.takeAll();
    ASSERT_FALSE(of(toPostProc, CParams::SI_PARTITION_ACTIVATE).empty());
    // The last message in the queue: the display's answer is passed on after the activation.
    EXPECT_EQ(toPostProc.back().u32Id, CParams::SI_PARTITION_START_RESPONSE) << "the answer goes on";
    // The whole list is compared, so the order counts: the level series is reset before it is
    // activated, and nothing else may go to the signal processing.
    EXPECT_EQ(idsOf(m_Dsp.takeAll()), (std::vector<uint32_t>{CParams::SLM_MEAS_SERIES_RESET, CParams::SLM_MEAS_SERIES_ACTIVATE,
                                                            CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT}));
    for (CParams::Enum eId : kaePositions)
        EXPECT_EQ(ParamData.getValue(eId), 0u) << CParams::m_pi8ParamNameTable[eId];
    // The save button's state is 5 while the partition runs; EndingAPartition expects 4 after the
    // end.
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), 5u);
    EXPECT_NE(PartitionStartTime.get(), 0u);

    // The same button now asks about the end, because a partition is running. This question is a
    // PopupManager window and is answered through confirmPopup().
    fromUi(CParams::SI_PARTITION_BUTTON_PRESSED, 1);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::END_PARTITION);
    confirmPopup(CPopupButton::CANCEL);
    EXPECT_TRUE(PartitionBtnPressedHandlerObj.isPartitionRunning());
    EXPECT_EQ(m_Log.count(DEBUG, "partition stays active"), 1u);

    // Drops the running flag without going through the end of a partition, so that the next press
    // counts as a start again.
    PartitionBtnPressedHandlerObj.forget();
    setMedium(false);
    fromUi(CParams::SI_PARTITION_BUTTON_PRESSED, 1);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_MISSING_PROJECT_START);

    // A start popup answered with anything but OK steps the index back.
    setMedium(true);
    PopupManager.cleanAllPopups();
    // A valid path is needed first: only then does the step back after CANCEL show as an invalid
    // one.
    SavePathObj.setSeriesMode(false);
    SavePathObj.setup();
    ASSERT_TRUE(SavePathObj.isValid());
    fromUi(CParams::SI_PARTITION_START_RESPONSE, CPopupButton::CANCEL);
    EXPECT_FALSE(SavePathObj.isValid());
    EXPECT_FALSE(PartitionBtnPressedHandlerObj.isPartitionRunning());
}

// Ending a partition: an empty one is discarded (its folder deleted, the
// index stepped back, no report); from a series entry the series ends first;
// with data the averages and the finish go to the post-processing, whose
// answer clears A16 and A17.
TEST_F(CSiCoreHandlersTest, EndingAPartition)
{
    // Empty, from a result entry: at once.
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::D);
    startPartition();
    CRecordingPathSetup::SData used{};
    SavePathObj.get(&used);  // the partition's folder is in use
    m_PostProc.drain();
    m_Recording.drain();
    fromUi(CParams::SI_PARTITION_BUTTON_PRESSED, 1);
    confirmPopup(CPopupButton::OK);
    EXPECT_EQ(m_Log.count(DEBUG, "partition has no data -> no report generated"), 1u);
    // OFF names no single series; with it the one record stands for the partition's whole folder.
    EXPECT_EQ(deletedBases(m_Recording.takeAll()), (std::vector<uint32_t>{CSiBaseMeasurement::OFF}));
    EXPECT_FALSE(SavePathObj.isValid()) << "the index stepped back";
    EXPECT_TRUE(of(m_PostProc.takeAll(), CParams::SI_PARTITION_FINISH).empty());
    // Cleared at once: without a report there is no answer of the post-processing to wait for.
    EXPECT_EQ(GlobalStateA.getCurrentWord() & kA16A17, 0u);
    EXPECT_FALSE(PartitionBtnPressedHandlerObj.isPartitionRunning());

    // From a series entry with data: the series first.
    SavePathObj.setup();
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
    startPartition();
    // Has to follow startPartition(), which clears the counters. Together with the average stored
    // next it gives the partition data to report.
    setStored(CParams::SI_NUM_OF_POSITIONS_L1_1, 2);
    storeLevelAverage();
    m_PostProc.drain();
    fromUi(CParams::SI_PARTITION_BUTTON_PRESSED, 1);
    confirmPopup(CPopupButton::OK);
    EXPECT_EQ(m_Log.count(DEBUG, "finish SLM measurement series"), 1u);  // an L1/L2 entry is a level series
    // The confirmed end waits for the series. Nothing may reach the post-processing before the
    // signal processing has reported that the series is over.
    EXPECT_TRUE(PartitionBtnPressedHandler().isPartitionFinishPending());
    EXPECT_TRUE(m_PostProc.takeAll().empty());
    // The signal processing reports the series ended: the partition ends.
    from(DSP, CParams::SLM_MEAS_SERIES_FINISH, 0);
    // The averages come first, so the post-processing has them when it is told to finish.
    EXPECT_EQ(idsOf(m_PostProc.takeAll()), (std::vector<uint32_t>{CParams::SI_MEAS_AVERAGES, CParams::SI_PARTITION_FINISH}));
    EXPECT_FALSE(PartitionBtnPressedHandler().isPartitionFinishPending());
    EXPECT_TRUE(PartitionBtnPressedHandlerObj.isPartitionRunning()) << "until the post-processing answers";

    m_Recording.drain();
    m_Log.clear();
    // The same parameter runs in both directions: from the core it is the order to finish, from
    // the post-processing the answer that the work is done. Only the answer clears the bits and
    // the running flag.
    from(POSTPROC, CParams::SI_PARTITION_FINISH, 0);
    EXPECT_EQ(idsOf(m_Recording.takeAll()), (std::vector<uint32_t>{CParams::SI_IMPORT_RESET_EXPLORER_LIST}));
    EXPECT_EQ(GlobalStateA.getCurrentWord() & kA16A17, 0u);
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), 4u);
    EXPECT_FALSE(PartitionBtnPressedHandlerObj.isPartitionRunning());
}

// The partition settings, the room and area values, the duration and the
// reverberation views that follow the sound insulation's.
TEST_F(CSiCoreHandlersTest, SettingsClampClearAndMap)
{
    // u32Value is what the display sends and u32Stored what must be kept and echoed. bPartition
    // runs the row inside an active partition, where the stored value wins; bCleared tells whether
    // the position counters fall to 0.
    struct SCase
    {
        const char* pszName;
        CParams::Enum eId;
        uint32_t u32Value;
        bool bPartition;
        bool bCleared;
        uint32_t u32Stored;
    };
    // The second row sends the value that is already stored: it is echoed and passed on like a
    // change, but must not cost the user the measured positions.
    const SCase kaCases[] = {
        {"new standard", CParams::SI_STANDARD, CSiStandard::ASTM, false, true, CSiStandard::ASTM},
        {"same standard", CParams::SI_STANDARD, CSiStandard::ISO_16283, false, false, CSiStandard::ISO_16283},
        {"new partition type", CParams::SI_PARTITION_TYPE, CSiPartitionType::IMPACT, false, true,
         CSiPartitionType::IMPACT},
        {"new impact source", CParams::SI_IMPACT_SOURCE, CSiImpactSource::RUBBER_BALL, false, true,
         CSiImpactSource::RUBBER_BALL},
        {"new facade method", CParams::SI_FACADE_METHOD, CSiFacadeMethod::FLUSH, false, true, CSiFacadeMethod::FLUSH},
        {"partition active", CParams::SI_STANDARD, CSiStandard::ASTM, true, false, CSiStandard::ISO_16283},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        // Stored anew for each row, so that no row starts from the change made by the one before.
        setStored(CParams::SI_STANDARD, CSiStandard::ISO_16283);
        setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::AIRBORNE);
        setStored(CParams::SI_IMPACT_SOURCE, CSiImpactSource::TAPPING_MACHINE);
        setStored(CParams::SI_FACADE_METHOD, CSiFacadeMethod::ELEMENT_SPEAKERS);
        // The B2 counter serves as the probe: 4 remains if nothing was cleared, 0 if it was.
        setStored(CParams::SI_NUM_OF_POSITIONS_B2, 4);
        if (c.bPartition)
            GlobalStateA.setBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
        m_Links.clear();
        m_Dsp.drain();
        m_PostProc.drain();
        fromUi(c.eId, c.u32Value);
        // Taken back in the loop, so that an active partition does not carry over into the next
        // row.
        GlobalStateA.clearBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
        EXPECT_EQ(ParamData.getValue(CParams::SI_NUM_OF_POSITIONS_B2), c.bCleared ? 0u : 4u);
        EXPECT_EQ(ParamData.getValue(c.eId), c.u32Stored);
        const std::vector<SSent> echo = shown(c.eId);
        ASSERT_EQ(echo.size(), 1u);
        // A refused change is echoed too: with the partition active, the display that sent ASTM
        // gets ISO_16283 back.
        EXPECT_EQ(echo[0].low(), c.u32Stored);
        EXPECT_EQ(of(m_PostProc.takeAll(), c.eId).size(), 1u);
        EXPECT_EQ(of(m_Dsp.takeAll(), c.eId).size(), c.bPartition ? 0u : 1u) << "a replaced value is not passed on";
    }

    struct SLimit
    {
        CParams::Enum eUi, eInternal;
        float f32In, f32Out;
    };
    // The rows cover both sides of a range and its inside: 5 lies below the volume limit 10, 25000
    // above 20000, and 120.5 passes unchanged. An area of 0 is raised to 0.01 and an angle of 95
    // lowered to 90.
    for (const SLimit& c : {SLimit{CParams::SI_RECEIVING_ROOM_VOLUME_UI, CParams::SI_RECEIVING_ROOM_VOLUME, 5.0f, 10.0f},
                            SLimit{CParams::SI_RECEIVING_ROOM_VOLUME_UI, CParams::SI_RECEIVING_ROOM_VOLUME, 25000.0f,
                                   20000.0f},
                            SLimit{CParams::SI_SENDING_ROOM_VOLUME_UI, CParams::SI_SENDING_ROOM_VOLUME, 120.5f, 120.5f},
                            SLimit{CParams::SI_PARTITION_AREA_SIZE_UI, CParams::SI_PARTITION_AREA_SIZE, 0.0f, 0.01f},
                            SLimit{CParams::SI_ANGLE_OF_INCIDENCE_UI, CParams::SI_ANGLE_OF_INCIDENCE, 95.0f, 90.0f}})
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eUi]);
        m_Links.clear();
        m_PostProc.drain();
        // An attribute that differs from the default, so that the word kept in the echo can be
        // told from the one a later read fills in.
        fromUiFloat(c.eUi, c.f32In, 0x04010003);
        const std::vector<SSent> echo = shown(c.eUi);
        ASSERT_EQ(echo.size(), 1u);
        EXPECT_EQ(std::bit_cast<float>(echo[0].low()), c.f32Out);
        EXPECT_EQ(echo[0].high(), 0x04010003u) << "the attribute word stays";
        EXPECT_EQ(std::bit_cast<float>(ParamData.getValue(c.eInternal)), c.f32Out);
        // The post-processing gets the clamped value under the internal parameter, not under the
        // display's.
        const std::vector<SSent> toPostProc = of(m_PostProc.takeAll(), c.eInternal);
        ASSERT_EQ(toPostProc.size(), 1u);
        EXPECT_EQ(std::bit_cast<float>(toPostProc[0].low()), c.f32Out);
        m_Links.clear();
        // The answer is built from the stored float alone, which is why the attribute is
        // 0x04010000 again and the 3 sent before is gone.
        request(c.eUi);
        ASSERT_EQ(shown(c.eUi).size(), 1u);
        EXPECT_EQ(std::bit_cast<float>(shown(c.eUi)[0].low()), c.f32Out);
        EXPECT_EQ(shown(c.eUi)[0].high(), 0x04010000u);
    }

    // The duration reaches the level meter only while sound insulation is active.
    for (const bool bSi : {false, true})
    {
        setStored(CParams::MEAS_FUNCTION, bSi ? CMeasFunction::SOUND_INSULATION : CMeasFunction::SLM);
        m_Dsp.drain();
        m_Links.clear();
        // The index is stored in both rounds; only the message to the level meter depends on the
        // active function.
        fromUi(CParams::SI_MEAS_DURATION, CSiMeasDuration::SEC_30);
        EXPECT_EQ(ParamData.getValue(CParams::SI_MEAS_DURATION), static_cast<uint32_t>(CSiMeasDuration::SEC_30));
        const std::vector<SSent> timer = of(m_Dsp.takeAll(), CParams::SLM_TIMER_SET);
        ASSERT_EQ(timer.size(), bSi ? 1u : 0u);
        if (bSi)
        {
            EXPECT_EQ(timer[0].low(), 30000u);
        }
    }

    // The reverberation views read the sound insulation's while it is active.
    setStored(CParams::SI_SPECTRUM_ZOOM_X_START_IDX, 11);
    // Two different values show which parameter was read: 11 is the sound insulation's, 3 the
    // reverberation's own.
    setStored(CParams::RT60_ZOOM_X_START_IDX, 3);
    // The handler has to be asked, since its getValue() does the mapping; the parameter memory
    // would give the stored 3 in both cases.
    CCoreParamHandler* pMap = static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(CParams::RT60_ZOOM_X_START_IDX));
    EXPECT_EQ(pMap->getValue(CParams::RT60_ZOOM_X_START_IDX), 11u);
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    EXPECT_EQ(pMap->getValue(CParams::RT60_ZOOM_X_START_IDX), 3u);
}

// A trigger level sent while a sound-insulation measurement runs is
// replaced by the stored one, which goes to the displays and the analyser.
TEST_F(CSiCoreHandlersTest, TriggerLevelIsKeptWhileMeasuring)
{
    setStored(CParams::SI_MINIMUM_TRIGGER_LEVEL, 40);
    setMeasurementRunning(true);
    m_Dsp.drain();
    m_Links.clear();
    fromUi(CParams::SI_MINIMUM_TRIGGER_LEVEL, 55);
    EXPECT_EQ(ParamData.getValue(CParams::SI_MINIMUM_TRIGGER_LEVEL), 40u);
    // The display that sent 55 has to learn that 40 still holds, so the replaced value is echoed
    // exactly once.
    ASSERT_EQ(shown(CParams::SI_MINIMUM_TRIGGER_LEVEL).size(), 1u);
    EXPECT_EQ(shown(CParams::SI_MINIMUM_TRIGGER_LEVEL)[0].low(), 40u);
    const std::vector<SSent> level = of(m_Dsp.takeAll(), CParams::RT60_MINIMUM_TRIGGER_LEVEL);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].low(), 40u);
    resetRunStatus();
}

// T2 selected from L1-1: the level series off, the function underneath
// switched to reverberation time and its series on.
TEST_F(CSiCoreHandlersTest, TopMenuSwitchesTheFunctionUnderneath)
{
    m_Links.clear();
    fromUi(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::T2);
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), static_cast<uint32_t>(CSiTopMenuSelect::T2));
    // Both queues are emptied once and the vectors kept, as several parameters are looked up in
    // each of them.
    const std::vector<SSent> toDsp = m_Dsp.takeAll();
    const std::vector<SSent> toPostProc = m_PostProc.takeAll();
    const std::vector<SSent> seriesOff = of(toDsp, CParams::SLM_MEAS_SERIES_ENABLED);
    ASSERT_EQ(seriesOff.size(), 1u);
    EXPECT_EQ(seriesOff[0].low(), 0u);
    // The signal processing and the post-processing must agree on the function underneath, so each
    // gets the change exactly once.
    for (const std::vector<SSent>* p : {&toDsp, &toPostProc})
    {
        const std::vector<SSent> function = of(*p, CParams::MEAS_FUNCTION);
        ASSERT_EQ(function.size(), 1u);
        EXPECT_EQ(function[0].low(), static_cast<uint32_t>(CMeasFunction::REVERBERATION_TIME));
    }
    // The level series is switched at the signal processing, the reverberation series at the
    // post-processing, so switching off and switching on are found in different queues.
    const std::vector<SSent> seriesOn = of(toPostProc, CParams::RT60_MEAS_SERIES_ENABLED);
    ASSERT_EQ(seriesOn.size(), 1u);
    EXPECT_EQ(seriesOn[0].low(), 1u);
    EXPECT_EQ(of(toPostProc, CParams::SI_TOP_MENU_SELECT).size(), 1u);
    // Only the last value shown counts here; earlier messages of the same parameter are allowed.
    EXPECT_EQ(shown(CParams::SI_TOP_MENU_SELECT).back().low(), static_cast<uint32_t>(CSiTopMenuSelect::T2));
    EXPECT_EQ(ParamData.getValue(CParams::SI_SCREEN), static_cast<uint32_t>(CScreens::SOUND_INS_RT_BAR));
    // The flag covers only the switching itself and must be down again when the selection is done.
    EXPECT_FALSE(TopMenuSelectHandlerObj.isMeasFunctionChangeInProgress());

    // With the function not active the selection is refused: the stored one goes back.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    m_Links.clear();
    fromUi(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::B2);
    // T2 is still stored from the first part, and the refused B2 must not replace it.
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), static_cast<uint32_t>(CSiTopMenuSelect::T2));
    ASSERT_EQ(shown(CParams::SI_TOP_MENU_SELECT).size(), 1u);
    EXPECT_EQ(shown(CParams::SI_TOP_MENU_SELECT)[0].low(), static_cast<uint32_t>(CSiTopMenuSelect::T2));

    // In an active partition a series entry is left only after its series.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_2);
    GlobalStateA.setBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    m_Log.clear();
    fromUi(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L2_1);
    EXPECT_EQ(m_Log.count(DEBUG, "finish SLM measurement series"), 1u);  // an L1/L2 entry is a level series
    // The selection of L2-1 is remembered, but L1-2 stays stored until the signal processing
    // reports the end of the series.
    EXPECT_TRUE(TopMenuSelectHandler().isSelectionChangePending());
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), static_cast<uint32_t>(CSiTopMenuSelect::L1_2));
    // This report completes the pending selection without any further message from the display.
    from(DSP, CParams::SLM_MEAS_SERIES_FINISH, 0);
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), static_cast<uint32_t>(CSiTopMenuSelect::L2_1));
    EXPECT_FALSE(TopMenuSelectHandler().isSelectionChangePending());
    GlobalStateA.clearBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
}

// Leaving T2 inside a partition ends its reverberation series only: the
// partition goes on under the new selection.
TEST_F(CSiCoreHandlersTest, LeavingTheReverberationEntryKeepsThePartition)
{
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::T2);
    startPartition();
    m_Log.clear();
    fromUi(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::D);
    EXPECT_EQ(m_Log.count(DEBUG, "finish RT60 measurement series"), 1u);
    m_PostProc.drain();
    // The end of a reverberation series is reported by the post-processing, that of a level series
    // by the signal processing.
    from(POSTPROC, CParams::RT60_MEAS_SERIES_FINISH, 0);
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), static_cast<uint32_t>(CSiTopMenuSelect::D));
    // In EndingAPartition such a report also ends the partition, because its end was pending. Here
    // only a selection is pending, and the report must complete that alone.
    EXPECT_TRUE(PartitionBtnPressedHandlerObj.isPartitionRunning());
    // Neither way of ending may have been taken: not the discarding of an empty partition, and not
    // the finish with a report.
    EXPECT_EQ(m_Log.count(DEBUG, "partition has no data -> no report generated"), 0u);
    EXPECT_TRUE(of(m_PostProc.takeAll(), CParams::SI_PARTITION_FINISH).empty());
}

// Series deletion: B2 gets the default background spectrum for L2; the
// receiving room goes as L2, B2, T2; only series with positions are deleted.
TEST_F(CSiCoreHandlersTest, DeletingSeries)
{
    // Rows of the core database's tables, as the series left them.
    const auto addRows = [](const char* pszTable, int i32Rows) {
        // Fills a table with rows that hold its own name and the row number, such as SiB2Data0. An
        // assertion that fails in here leaves only the lambda.
        CDataBlobModel table(pszTable);
        for (int i = 0; i < i32Rows; ++i)
        {
            const std::string strRecord = std::string(pszTable) + std::to_string(i);
            ASSERT_EQ(table.Serialize(i, reinterpret_cast<const unsigned char*>(strRecord.data()),
                                      static_cast<int>(strRecord.size())),
                      0);
        }
    };
    const auto rows = [](const char* pszTable) { return CDataBlobModel(pszTable).GetCount(true); };
    addRows("SiB2Data", 3);
    // These two rows must survive: deleting the B2 series may not touch the table of another one.
    addRows("SiL1_1Data", 2);
    GlobalStateA.setBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    setStored(CParams::SI_NUM_OF_POSITIONS_B2, 2);
    m_Dsp.drain();
    fromUi(CParams::SI_DELETE_MEAS_SERIES, 1);
    EXPECT_EQ(deletedBases(m_Recording.takeAll()), (std::vector<uint32_t>{CSiBaseMeasurement::B2}));
    EXPECT_EQ(ParamData.getValue(CParams::SI_NUM_OF_POSITIONS_B2), 0u);
    EXPECT_EQ(shown(CParams::SI_NUM_OF_POSITIONS_B2).back().low(), 0u);
    EXPECT_EQ(rows("SiB2Data"), 0);
    EXPECT_EQ(rows("SiL1_1Data"), 2);
    // The signal processing's L2 loses its background: every band undefined,
    // no averages, not valid.
    const std::vector<SSent> b2 = of(m_Dsp.takeAll(), CParams::SI_SEND_B2_MEAS_IN_L2);
    ASSERT_EQ(b2.size(), 1u);
    CSiSpectrumData::SData background{};
    // Checked before the copy, which would otherwise read past the end of a short payload.
    ASSERT_GE(b2[0].au8Payload.size(), sizeof(background));
    std::memcpy(&background, b2[0].au8Payload.data(), sizeof(background));
    // The bits are compared, not the floats: 0x80000000 is minus zero, which compares equal to
    // 0.0, so a comparison of floats would also accept a plain zero.
    for (float f : background.Spectrum.Band)
        EXPECT_EQ(std::bit_cast<uint32_t>(f), 0x80000000u);
    EXPECT_EQ(background.NumOfAverages, 0u);
    EXPECT_EQ(background.Valid, 0u);
    // A T2 series has rows in two tables, and both must be empty after the deletion.
    addRows("SiT2Data", 6);
    addRows("SiRt60CyclesData", 2);

    // L2-2 and L2-4 keep 0 positions on purpose, so that a record for either of them would show as
    // an error.
    setStored(CParams::SI_NUM_OF_POSITIONS_L2_1, 1);
    setStored(CParams::SI_NUM_OF_POSITIONS_L2_3, 1);
    setStored(CParams::SI_NUM_OF_POSITIONS_B2, 1);
    setStored(CParams::SI_NUM_OF_POSITIONS_T2, 5);
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::T2);
    m_PostProc.drain();
    m_Log.clear();
    // The reverberation-time manager works on its own report tables, and its
    // result is in a report: clearing T2 leaves both as they are.
    CRt60ResultDataStorage& rt60 = Rt60ResultDataManagerObj.storage();
    rt60.setReportTableName(CMeasFunction::REVERBERATION_TIME);
    // A flag and table names unlike those of a cleared manager, so that an unwanted reset would be
    // noticed below.
    rt60.setStoredToReport(true);
    fromUi(CParams::SI_DELETE_MEAS_SERIES, 4);
    EXPECT_EQ(rt60.headerTable(), CRt60ResultDataStorage::RT60_CYCLES_HEADER);
    EXPECT_EQ(rt60.dataTable(), CRt60ResultDataStorage::RT60_CYCLES_DATA);
    EXPECT_TRUE(rt60.isStoredToReport());
    // The manager is a global object, so the flag is taken back for the tests that follow.
    rt60.setStoredToReport(false);
    // The comparison covers the order as well: L2 first, then B2, then T2, with one record for
    // each series that had positions.
    EXPECT_EQ(deletedBases(m_Recording.takeAll()),
              (std::vector<uint32_t>{CSiBaseMeasurement::L2_1, CSiBaseMeasurement::L2_3, CSiBaseMeasurement::B2,
                                     CSiBaseMeasurement::T2}));
    for (CParams::Enum eId : kaePositions)
        EXPECT_EQ(ParamData.getValue(eId), 0u) << CParams::m_pi8ParamNameTable[eId];
    EXPECT_EQ(rows("SiT2Data"), 0);
    EXPECT_EQ(rows("SiRt60CyclesData"), 0);
    EXPECT_EQ(of(m_PostProc.takeAll(), CParams::RT60_MEAS_SERIES_RESET).size(), 1u) << "T2 is selected";

    // Without an active partition nothing is deleted.
    GlobalStateA.clearBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    // A counter above 0 leaves the cleared partition bit as the only reason for not deleting.
    setStored(CParams::SI_NUM_OF_POSITIONS_B2, 2);
    fromUi(CParams::SI_DELETE_MEAS_SERIES, 1);
    EXPECT_TRUE(m_Recording.takeAll().empty());
    EXPECT_EQ(ParamData.getValue(CParams::SI_NUM_OF_POSITIONS_B2), 2u);
}

// Import: nothing without an active partition; B2 and T2 into a partition
// with only T2 positions asks once, with the kind T2, and deletes only T2;
// CANCEL keeps everything; the copy-finished event reloads the averages
// and the selected series.
TEST_F(CSiCoreHandlersTest, ImportAsksBeforeReplacing)
{
    // The action sits in the high word. The low word only has to arrive unchanged at the recording
    // thread after the question is answered.
    const uint64_t u64B2AndT2 = (static_cast<uint64_t>(CSiImportAction::B2_AND_T2) << 32) | 4;
    // Scrolling, reading the content and the import action are all tried, and none of them may
    // reach the recording thread.
    fromUi(CParams::SI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX, 3);
    request(CParams::SI_IMPORT_RCV_ROOM_CONTENT);
    fromUi(CParams::SI_IMPORT_RCV_ROOM_ACTION, u64B2AndT2);
    EXPECT_TRUE(m_Recording.takeAll().empty());

    GlobalStateA.setBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    request(CParams::SI_IMPORT_SRC_ROOM_CONTENT);
    const std::vector<SSent> content = m_Recording.takeAll();
    // The folder has to come before the request, so that the recording thread knows it when it
    // answers.
    ASSERT_EQ(idsOf(content), (std::vector<uint32_t>{CParams::CURRENT_MEASUREMENT_FOLDER, CParams::PARAM_REQUEST}));
    EXPECT_EQ(content[0].au8Payload.size() >= 232, true);
    EXPECT_EQ(content[1].low(), static_cast<uint32_t>(CParams::SI_IMPORT_SRC_ROOM_CONTENT));
    EXPECT_EQ(content[1].u32Client, CLIENT_ID_LOCAL_UI);

    // Only T2 has positions. B2 could be imported without a loss, so the question is narrowed from
    // B2 and T2 to T2.
    setStored(CParams::SI_NUM_OF_POSITIONS_T2, 3);
    // CANCEL goes first: it changes nothing, so the round with OK finds the same positions and
    // asks the same question.
    for (const CPopupButton::Enum eAnswer : {CPopupButton::CANCEL, CPopupButton::OK})
    {
        SCOPED_TRACE(eAnswer == CPopupButton::OK ? "OK" : "CANCEL");
        fromUi(CParams::SI_IMPORT_RCV_ROOM_ACTION, u64B2AndT2);
        // The destination path goes out before the question is answered, while the action itself
        // is held back.
        EXPECT_EQ(idsOf(m_Recording.takeAll()), (std::vector<uint32_t>{CParams::SI_IMPORT_DST_PATH_SETUP}));
        ASSERT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::SI_IMPORT_CONTAINS_DATA);
        EXPECT_EQ(ParamData.getValue(CParams::SI_IMPORT_OVERWRITE_REQUEST), static_cast<uint32_t>(CSiImportAction::T2));
        // While the question is open every other request waits.
        fromUi(CParams::SI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX, 1);
        fromUi(CParams::SI_IMPORT_RCV_ROOM_ACTION, u64B2AndT2);
        EXPECT_TRUE(m_Recording.takeAll().empty());
        confirmPopup(eAnswer);
        const std::vector<SSent> after = m_Recording.takeAll();
        if (eAnswer == CPopupButton::CANCEL)
        {
            EXPECT_TRUE(after.empty());
            continue;
        }
        // Only the series the question was about is deleted; B2 had no positions and gets no
        // record.
        EXPECT_EQ(deletedBases(after), (std::vector<uint32_t>{CSiBaseMeasurement::T2}));
        const std::vector<SSent> action = of(after, CParams::SI_IMPORT_RCV_ROOM_ACTION);
        ASSERT_EQ(action.size(), 1u);
        // After the OK the request goes on as the display sent it, for B2 and T2, and not narrowed
        // to the kind in the question.
        EXPECT_EQ(action[0].u64Value, u64B2AndT2);
        // The action has to be the last message: with the deletion behind it, the data just copied
        // would be removed again.
        EXPECT_EQ(after.back().u32Id, CParams::SI_IMPORT_RCV_ROOM_ACTION);
    }

    // The copy is done: B2 and the selected L1-1 reloaded, the series too.
    // The copied tables: L1-1 with two positions, T2 with three.
    for (const auto& [pszTable, i32Rows] : {std::pair{"SiL1_1Data", 3}, std::pair{"SiT2Data", 4}})
    {
        // Each table gets one row more than it has positions: 3 rows are counted as 2 positions, 4
        // rows as 3.
        CDataBlobModel table(pszTable);
        for (int i = 0; i < i32Rows; ++i)
        {
            const std::string strRecord = std::string(pszTable) + std::to_string(i);
            ASSERT_EQ(table.Serialize(i, reinterpret_cast<const unsigned char*>(strRecord.data()),
                                      static_cast<int>(strRecord.size())),
                      0);
        }
    }
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
    // The copied tables are named by their base measurement in the first and third word; the other
    // two are 0 here.
    const uint32_t au32Copied[4] = {CSiBaseMeasurement::L1_1, 0, CSiBaseMeasurement::T2, 0};
    const hheapobj_t h = hheapobj_t::alloc(sizeof(au32Copied));
    ASSERT_NE(h.dataptr(), nullptr);
    std::memcpy(h.dataptr(), au32Copied, sizeof(au32Copied));
    CStdMsg done(CParams::SI_COPY_TABLE_FINISHED_EVT, REC, h);
    m_Links.clear();
    m_Log.clear();
    m_Dsp.drain();
    ParamDispatchTabObj.handleParam(done, "test");
    // The payload still belongs to the sender after the dispatch, so it is freed here, and only
    // once the handler has run.
    done.freePayload();
    // The copied tables' positions are counted again and shown.
    EXPECT_EQ(ParamData.getValue(CParams::SI_NUM_OF_POSITIONS_L1_1), 2u);
    // Asserted first, because back() on an empty vector is undefined.
    ASSERT_FALSE(shown(CParams::SI_NUM_OF_POSITIONS_L1_1).empty());
    EXPECT_EQ(shown(CParams::SI_NUM_OF_POSITIONS_L1_1).back().low(), 2u);
    EXPECT_EQ(ParamData.getValue(CParams::SI_NUM_OF_POSITIONS_T2), 3u);
    ASSERT_FALSE(shown(CParams::SI_NUM_OF_POSITIONS_T2).empty());
    EXPECT_EQ(shown(CParams::SI_NUM_OF_POSITIONS_T2).back().low(), 3u);
    // The selected L1-1 is a level series, so its reload shows as exactly one message at the
    // signal processing.
    EXPECT_EQ(of(m_Dsp.takeAll(), CParams::SLM_MEAS_SERIES_FINISH).size(), 1u);
    EXPECT_EQ(shown(CParams::SI_IMPORT_DONE).size(), 1u);
}

// A question that cannot be queued leaves the imports open.
TEST_F(CSiCoreHandlersTest, AnUnqueuedQuestionDoesNotBlockLaterImports)
{
    GlobalStateA.setBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    // Positions in B2 make the import of B2 a replacement, which leads the handler to the
    // question.
    setStored(CParams::SI_NUM_OF_POSITIONS_B2, 1);
    CUnqueuableRcvSelectHandler handler;
    CStdMsg msg(CParams::SI_IMPORT_RCV_ROOM_ACTION, LOCALUI);
    msg.setUInt64(static_cast<uint64_t>(CSiImportAction::B2) << 32);
    // Called on the object itself, since the dispatch table leads to the program's own handler.
    // The exception must not come out of this call.
    handler.handleUiParam(msg);
    // A flag left at true would hold back later imports, as if the question were still open.
    EXPECT_FALSE(CSiImportHandlerBase::m_PopupIsOpen);
    EXPECT_TRUE(CSiImportHandlerBase::isImportAllowed());
    EXPECT_EQ(m_Log.count(ERROR, "the overwrite question could not be queued"), 1u);
}

// The visible series position is kept per base measurement, only while the
// partition is active; the stop before the start gives a duration of 0.
TEST_F(CSiCoreHandlersTest, VisiblePositionAndPartitionDuration)
{
    // No partition is active yet, so this 4 must not be taken over.
    SiVisibleSeriesPositionObj.set(4);
    EXPECT_EQ(SiVisibleSeriesPositionObj.get(), 0u);
    GlobalStateA.setBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    SiVisibleSeriesPositionObj.set(4);
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::B2);
    // The largest signed value is not kept as a position: B2 reads 0 afterwards.
    SiVisibleSeriesPositionObj.set(0x7FFFFFFF);
    EXPECT_EQ(SiVisibleSeriesPositionObj.get(), 0u);
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
    // L1-1 has its own 4 back, untouched by what was set while B2 was selected.
    EXPECT_EQ(SiVisibleSeriesPositionObj.get(), 4u);
    EXPECT_EQ(SiVisibleSeriesPositionObj.getCurrentIdx(), CSiBaseMeasurement::L1_1);

    // A local object, so the start time of the global PartitionStartTime is not involved.
    CPartitionStartTime times;
    times.set(kCreateMs);
    times.setStop(kCreateMs + 61500);
    EXPECT_EQ(times.getTimeSinceStart(), 61500u);
    // One second before the start. An unchecked difference of -1000 would read as 4294966296 in an
    // unsigned 32-bit word.
    times.setStop(kCreateMs - 1000);
    EXPECT_EQ(times.getTimeSinceStart(), 0u);
}

// The live-values switch: shown, the dash signal is the live level; hidden,
// the rubber ball's maximum or the equivalent level.
TEST_F(CSiCoreHandlersTest, LiveValuesSwitchTheDashSignal)
{
    struct SCase
    {
        // u32Dash is the signal expected at the signal processing: 0 for the live level, 1 for the
        // equivalent level, 3 for the maximum.
        uint32_t u32Toggle, u32Type, u32Source, u32Dash;
    };
    for (const SCase& c : {SCase{1, CSiPartitionType::AIRBORNE, CSiImpactSource::TAPPING_MACHINE, 0},
                           SCase{0, CSiPartitionType::AIRBORNE, CSiImpactSource::TAPPING_MACHINE, 1},
                           SCase{0, CSiPartitionType::IMPACT, CSiImpactSource::RUBBER_BALL, 3}})
    {
        // Type and source are stored before the toggle, because the dash signal is chosen from
        // them at that moment.
        setStored(CParams::SI_PARTITION_TYPE, c.u32Type);
        setStored(CParams::SI_IMPACT_SOURCE, c.u32Source);
        m_Dsp.drain();
        m_Links.clear();
        fromUi(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY, c.u32Toggle);
        const std::vector<SSent> dash = of(m_Dsp.takeAll(), CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH);
        ASSERT_EQ(dash.size(), 1u);
        EXPECT_EQ(dash[0].low(), c.u32Dash);
        EXPECT_EQ(shown(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY).size(), 1u);
        m_Links.clear();
        // The read is answered from the flag inside the handler, so it must give back what the
        // toggle has just set.
        request(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY);
        ASSERT_EQ(shown(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY).size(), 1u);
        EXPECT_EQ(shown(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY)[0].low(), c.u32Toggle);
    }
}
}  // namespace si_core_handlers_test
