// The recording managers: the setup of a recording function from the start
// to the recording thread, the closing of its files, file errors as popups,
// the deletion of a discarded measurement and an aborted start.

#include "AsciiRemoteCtrl/KoltCoreSocket.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/ResultsIndexHelper.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "DefaultValue.h"
#include "recording/RecordingPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <string>

namespace recording_manager_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CRunStatusManager;
// Milliseconds since 1970: 1714557600 seconds fall on that day and hour. A fixed start lets the
// tests compare create and start times exactly instead of within a tolerance.
constexpr int64_t kStart = 1714557600000;  // 2024-05-01 10:00 UTC

// The managers under test are global objects, so the fixture brings them to a known state before
// each test: project P, a medium present. It also takes back what a test leaves in StartTime and
// SavePathObj, or the next test would begin with a start time already set.
class CRecordingManagerTest : public CRunStatusTest
{
protected:
    CRecordingManagerTest()
    {
        // A fresh object first, so that neither an index nor a create time from an earlier test
        // survives into init.
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        setMedium(true);
    }
    ~CRecordingManagerTest() override
    {
        StartTime.setInvalid();
        SavePathObj = CSavePath();
    }

    // Reads the path back from the parameter store, not from the code that formed it. strnlen
    // stops at the end of the field, so a text that fills it without a terminator is not read
    // beyond its bounds.
    static std::string storedErrorPath()
    {
        CString::SData text{};
        ParamData.get(CParams::REPORTING_ERROR_PATH, &text, sizeof(text));
        return std::string(text.String, strnlen(text.String, sizeof(text.String)));
    }
};

TEST_F(CRecordingManagerTest, ARecordingSetupGoesToTheSignalProcessingThenWithItsNameToTheRecordingThread)
{
    m_RecordingMember.m_bRecords = true;
    RecordingManagerObj.setupDsp();
    EXPECT_EQ(RecordingManagerObj.getMode(), 1u);

    // The signal processing gets the new setup; a copy of the same bytes is
    // kept in a buffer of its own.
    const std::vector<SSent> toDsp = m_Dsp.takeAll();
    // takeAll empties the queue as it reads. Each later call therefore shows just what was sent
    // since, which the empty check at the end of this test relies on.
    ASSERT_EQ(toDsp.size(), 1u);
    EXPECT_EQ(toDsp[0].u32Id, static_cast<uint32_t>(CParams::SLM_RECORDING_WB_SETUP));
    const hheapobj_t hKept = RecordingManagerObj.keptSetup();
    ASSERT_NE(hKept.dataptr(), nullptr);
    // The value of a payload message carries the buffer's handle in its low 32 bits. Two different
    // handles with equal bytes mean two buffers, so the receiver can free its own while the kept
    // one waits for the start.
    EXPECT_NE(static_cast<uint32_t>(hKept), static_cast<uint32_t>(toDsp[0].u64Value)) << "a deep copy";
    EXPECT_EQ(std::memcmp(hKept.dataptr(), toDsp[0].au8Payload.data(), sizeof(CRecordingSlmSetup::SData)), 0);

    // The start acknowledged: the name takes the start time, and the copy
    // goes to the recording thread with the start and the path filled in.
    StartTime.set(kStart);
    // StartTime has to be set before this call: openFiles takes the create time of the save path
    // and the start in the setup from it, as the checks for kStart below show.
    RecordingManagerObj.openFiles();
    EXPECT_TRUE(RecordingManagerObj.areFilesOpen());
    EXPECT_EQ(RecordingManagerObj.keptSetup().dataptr(), nullptr) << "handed over";
    EXPECT_EQ(SavePathObj.getCreateTime(), kStart);
    const std::vector<SSent> toRecording = m_Recording.takeAll();
    ASSERT_EQ(toRecording.size(), 1u);
    EXPECT_EQ(toRecording[0].u32Id, static_cast<uint32_t>(CParams::SLM_RECORDING_WB_SETUP));
    CRecordingSlmSetup::SData sent{};
    // The size is asserted before the copy, as memcpy would otherwise read past a payload that
    // came too short.
    ASSERT_GE(toRecording[0].au8Payload.size(), sizeof(sent));
    std::memcpy(&sent, toRecording[0].au8Payload.data(), sizeof(sent));
    EXPECT_EQ(sent.GeneralSetup.StartTime, kStart);
    EXPECT_EQ(sent.PathSetup.CreateTime, kStart);
    EXPECT_STREQ(sent.PathSetup.DrivePath.String, "/media/SdCard1");
    EXPECT_STREQ(sent.PathSetup.DateFolder.String, "P");
    // Index 1 because this is the first measurement of its project, day, function and prefix; a
    // second one under the same four would get 2.
    EXPECT_EQ(sent.PathSetup.MeasIdx, 1u);
    EXPECT_EQ(sent.PathSetup.MeasSeriesPos, CRecordingPathSetup::NONE);

    // The end: the recording thread closes its files, the remote service its
    // weather files. The remote service's core has announced itself, so the
    // close leaves as its request (sync id 5) at once.
    dynamic_cast<CKoltCoreSocket&>(*ICommKoltCoreCtrl()).notifyRemoteHasStarted();
    // Drops whatever the announcement itself caused, so that the weather list below holds only
    // what closeFiles sends.
    m_Links.clear();
    EXPECT_TRUE(RecordingManagerObj.closeFiles());
    EXPECT_EQ(RecordingManagerObj.getMode(), 0u);
    const std::vector<SSent> closes = m_Recording.takeAll();
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].u32Id, static_cast<uint32_t>(CParams::RECORDING_CLOSE_FILE));
    EXPECT_EQ(closes[0].low(), 0u);
    EXPECT_EQ(closes[0].u32Source, static_cast<uint32_t>(MFCORE));
    std::vector<uint32_t> weather;
    // Other messages can go to the same receiver, so the loop picks the weather commands by id.
    // The sync id is the low 16 bits of the upper word; the mask drops what lies above it.
    for (const SSent& s : m_Links.to(REMCORSOCK))
        if (s.u32Id == CParams::SLM_KOLT_REC_WEATHER_LOOP_CMD)
            weather.push_back(s.high() & 0xFFFF);
    EXPECT_EQ(weather, std::vector<uint32_t>{CKoltWeatherSyncId::RECORDING_CLOSE_FILE});
    // A second close finds nothing open.
    EXPECT_FALSE(RecordingManagerObj.closeFiles());
    // Still 1 after two calls of closeFiles: the function's manager hears of the stop only when
    // files were open.
    EXPECT_EQ(m_RecordingMember.m_iMeasStops, 1);
    EXPECT_TRUE(m_Recording.takeAll().empty());
}

TEST_F(CRecordingManagerTest, AFunctionWithoutItsOwnManagerRecordsNothingAndSavesAtOnce)
{
    // Null empties the slot of SLM, and changeRecordingFcn then selects that empty slot. Both have
    // to come before the start, since the start is where the setup would be sent.
    RecordingManagerObj.setFunctionManager(CMeasFunction::SLM, nullptr);
    RecordingManagerObj.changeRecordingFcn(CMeasFunction::SLM);
    setMeasurementRunning(true);
    EXPECT_FALSE(RecordingManagerObj.areFilesOpen());
    EXPECT_EQ(RecordingManagerObj.getMode(), 0u);
    // The queue is not empty here: the signal processing still gets its run status events. Only a
    // recording setup among them would be wrong.
    for (const SSent& s : m_Dsp.takeAll())
        EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::CORE_RUNSTAT_EVENT)) << "no setup";
    EXPECT_TRUE(m_Recording.takeAll().empty());
    // A stop takes two steps: the user's request, then the signal processing's report that it has
    // stopped. With a recording function the state would go on waiting for the files after the
    // second step.
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::STOP, S::SRC_LOCAL);
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    // No file to wait for: saved, and stopped.
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    EXPECT_TRUE(m_Recording.takeAll().empty());

    // Its aborted start reports the files closed: the abort ends at once.
    setMeasurementRunning(true);
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::DSP_ERROR_ABORT);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
}

TEST_F(CRecordingManagerTest, AFileErrorShowsThePopupOfItsKindAndWhen)
{
    // The name alone has 154 characters, so folder and name together overrun the text field and
    // the path is cut. The assertion on szExpected proves that the cases run with a completely
    // filled field, one terminator included.
    RecordingLastErrorPathname().set("/media/SdCard1/B7R-XXXXX_Projects/P/2024-05-01_SLM_0001",
                                     std::string(150, 'f') + ".txt");
    char szExpected[sizeof(CString::SData)];
    CLastErrorPathname::get(szExpected, sizeof(szExpected));
    ASSERT_EQ(std::strlen(szExpected), sizeof(szExpected) - 1);
    struct SCase
    {
        CFileError::Enum eError;
        bool bRunning;
        uint32_t u32Window;  // 0: none
    };
    // Each kind of error has a pair of windows, the odd number while measuring and the next even
    // one while saving: OPEN_PATH_ERROR gives 13 or 14. Write and close errors share 15 and 16.
    // NONE is listed for both states, as it must reset the recording without a popup.
    const SCase aCases[] = {
        {CFileError::NONE, true, 0},
        {CFileError::OPEN_PERMISSION_ERROR, true, 11},
        {CFileError::OPEN_PATH_ERROR, true, 13},
        {CFileError::WRITE_ERROR, true, 15},
        {CFileError::CLOSE_ERROR, true, 15},
        {CFileError::NONE, false, 0},
        {CFileError::OPEN_PERMISSION_ERROR, false, 12},
        {CFileError::OPEN_PATH_ERROR, false, 14},
        {CFileError::WRITE_ERROR, false, 16},
        {CFileError::CLOSE_ERROR, false, 16},
    };
    m_RecordingMember.m_bRecords = true;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(std::to_string(c.eError) + (c.bRunning ? " while measuring" : " while saving"));
        PopupManager.cleanAllPopups();
        ParamData.setValueToDefault(CParams::REPORTING_ERROR_PATH);
        // Gives each case an active mode and a kept setup again. Without it the checks for mode 0
        // and an empty handle would hold from the second case on, whatever setFileError did.
        RecordingManagerObj.setupDsp();
        m_Dsp.drain();
        RecordingManagerObj.setFileError(c.eError, c.bRunning);
        // These three hold for NONE as well: the call ends the recording whether or not there was
        // an error, and the kept copy is released with it.
        EXPECT_EQ(RecordingManagerObj.getMode(), 0u);
        EXPECT_FALSE(RecordingManagerObj.areFilesOpen());
        EXPECT_EQ(RecordingManagerObj.keptSetup().dataptr(), nullptr);
        EXPECT_EQ(PopupManager.isPopupCurrent(), c.u32Window != 0);
        if (c.u32Window == 0)
            continue;
        EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), c.u32Window);
        EXPECT_EQ(storedErrorPath(), szExpected);
        // Confirmed: the path goes back to its default.
        PopupManager.confirmCurrentPopup(static_cast<CPopupButton::Enum>(0), PopupManager.getCurrentInstance());
        CString::SData defaultText{};
        CDefaultValue::get(CParams::REPORTING_ERROR_PATH, &defaultText, sizeof(defaultText));
        EXPECT_EQ(storedErrorPath(), defaultText.String);
    }

    // During a silent stop: no popup and no error path; the stop still runs
    // to its end.
    PopupManager.cleanAllPopups();
    ParamData.setValueToDefault(CParams::REPORTING_ERROR_PATH);
    const std::string strDefaultPath = storedErrorPath();
    // A silent stop needs a running measurement to stop, so this comes before SilentStop.start.
    setMeasurementRunning(true);
    SilentStop.start(&CSilentStop::doNothing, CSilentStop::CIC_NORMAL);
    ASSERT_TRUE(SilentStop.isActive());
    // The error code travels in the upper 32 bits of the value. The cast to 64 bits must come
    // before the shift, as shifting a 32-bit value by 32 is undefined.
    CStdMsg error(CParams::FILE_RUNSTAT_EVENT, REC, static_cast<uint64_t>(CFileError::WRITE_ERROR) << 32);
    // The error arrives here as the recording thread's message, not as a direct call of
    // setFileError as in the cases above, so the run status handling takes part.
    FileRunstatEventHandlerObj.handleParam(error);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    EXPECT_EQ(storedErrorPath(), strDefaultPath);
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
}

TEST_F(CRecordingManagerTest, ADiscardedMeasurementIsDeletedAndAnAbortedStartGivesItsIndexBack)
{
    SavePathObj.setCreateTimeToNow();
    CRecordingPathSetup::SData expected{};
    // Taken before the deletion, so that the message is compared with the path as it stood when
    // the call was made.
    SavePathObj.get(&expected);
    RecordingManagerObj.deleteRecordedFiles();
    const std::vector<SSent> toRecording = m_Recording.takeAll();
    ASSERT_EQ(toRecording.size(), 1u);
    EXPECT_EQ(toRecording[0].u32Id, static_cast<uint32_t>(CParams::DELETE_MEASUREMENT));
    ASSERT_GE(toRecording[0].au8Payload.size(), sizeof(expected));
    CRecordingPathSetup::SData sent{};
    std::memcpy(&sent, toRecording[0].au8Payload.data(), sizeof(sent));
    EXPECT_EQ(sent.MeasIdx, expected.MeasIdx);
    EXPECT_EQ(sent.CreateTime, expected.CreateTime);
    EXPECT_STREQ(sent.DateFolder.String, "P");

    // Without a valid save path nothing is sent and the buffer goes back
    // (the heap is counted at the end of the test).
    SavePathObj.setSetupInvalid();
    EXPECT_THROW(RecordingManagerObj.deleteRecordedFiles(), std::exception);
    EXPECT_TRUE(m_Recording.takeAll().empty());

    // An aborted start gives the index it took back.
    SavePathObj.setCreateTimeToNow();
    // A measurement name begins with its day, ten characters as in 2024-05-01_SLM_0001. The index
    // is kept per day, so the key needs exactly this part.
    const std::string strDate = SavePathObj.getCurrentMeasName().substr(0, 10);
    const CRecordingPathSetup::SData& current = SavePathObj.currentSetup();
    // An empty prefix is counted under the word default. The text is copied into a string of its
    // own because current refers into SavePathObj, which abortRecording makes invalid before the
    // key is used again.
    const std::string strPrefix = current.NamePrefix.String[0] != '\0' ? current.NamePrefix.String : "default";
    // Builds a new helper at each call, so the number comes from the stored table and not from the
    // state of SavePathObj.
    const auto index = [&] {
        return CResultsIndexHelper().GetIndex(
            CResultsIndexHelper::MakeHash("P", strDate.c_str(), "SLM", strPrefix.c_str()));
    };
    // 2 because setCreateTimeToNow ran twice: the first call took 1, and neither the deletion nor
    // setSetupInvalid gave it back. The abort returns only the second, which leaves 1.
    ASSERT_EQ(index(), 2);
    RecordingManagerObj.abortRecording();
    EXPECT_EQ(m_RecordingMember.m_iAborts, 1);
    EXPECT_EQ(index(), 1);
    EXPECT_FALSE(SavePathObj.isValid());
}
}  // namespace

namespace
{
// Reads a member by its byte offset and not by its name, so a member that moves within the record
// fails the test even though the code still compiles. The copy works at unaligned offsets too. The
// caller must keep offset plus sizeof(T) within the record.
template <class T, class TRecord>
T fieldAt(const TRecord& record, std::size_t offset)
{
    T value{};
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof(T));
    return value;
}

// The field starts zeroed and the copy stops one short of its end, so the last byte stays 0 and a
// longer text is cut.
void setText(CParams::Enum eId, const char* pszText)
{
    CString::SData text{};
    std::strncpy(text.String, pszText, sizeof(text.String) - 1);
    ParamData.setValue(eId, &text, sizeof(text));
}

TEST_F(CRecordingManagerTest, TheSharedFillersTakeTheSettingsAtTheirOffsets)
{
    setStored(CParams::DECIMAL_SEPARATOR, 1);
    setStored(CParams::TIME_ZONE, 2);
    setText(CParams::CURRENT_CONFIG, "Traffic");
    CRecordingGeneralSetup::SData general;
    // A pattern other than 0, so that the zeros expected below prove that the filler wrote them.
    // StartTime is set after it, as the filler leaves that member alone.
    std::memset(&general, 0x5A, sizeof(general));
    general.StartTime = kStart;
    CRecordingFcnBase::fillGeneralSetupBuffer(&general);
    EXPECT_EQ(fieldAt<int64_t>(general, 0), kStart) << "the caller's";
    EXPECT_EQ(fieldAt<uint32_t>(general, 8), 1u);
    EXPECT_EQ(fieldAt<uint32_t>(general, 12), 2u);
    EXPECT_EQ(fieldAt<uint32_t>(general, 16), CRecordingFcnBase::isDaylightSavingTimeActive() ? 1u : 0u);
    EXPECT_EQ(fieldAt<uint32_t>(general, 20), 0u);
    EXPECT_EQ(fieldAt<uint8_t>(general, 48), 0u);
    EXPECT_EQ(fieldAt<uint8_t>(general, 49), 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(&general) + 50, "Traffic");

    setStored(CParams::SENSOR_MANUFACTURER_ID, 7);
    setStored(CParams::SENSOR_MODEL_NUMBER, 4189);
    setStored(CParams::SENSOR_SERIAL_NUMBER, 123456);
    setStored(CParams::SENSOR_SOUND_FIELD_CORRECTIONS, 1);
    setStored(CParams::SENSOR_ACCESSORY_CORRECTION, 2);
    setStored(CParams::SENSOR_DETECTED, 1);
    setText(CParams::SERIAL_NUMBER_STR, "B7R-12345-ABCDEFGHIJ");
    CRecordingHwsetup::SData hw;
    std::memset(&hw, 0x5A, sizeof(hw));
    CRecordingFcnBase::fillHwSetupBuffer(&hw);
    EXPECT_EQ(fieldAt<uint32_t>(hw, 20), 7u);
    EXPECT_EQ(fieldAt<uint32_t>(hw, 24), 4189u);
    EXPECT_EQ(fieldAt<uint32_t>(hw, 28), 123456u);
    EXPECT_EQ(fieldAt<uint32_t>(hw, 32), 1u);
    EXPECT_EQ(fieldAt<uint32_t>(hw, 36), 2u);
    // With its terminator the text takes bytes 40 to 55, right up to the flag at 56. Without that
    // 0 the string would run on into the flag.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&hw) + 40), "B7R-12345-ABCDE") << "15 characters and a 0";
    EXPECT_EQ(fieldAt<uint8_t>(hw, 56), 1u);
    // The sensitivity with its prefix: 0.05 V/Pa is 50 mV/Pa (milli is
    // member 3 of the unit scales).
    const float f32Sensitivity = 0.05f;
    ParamData.setValue(CParams::SENSOR_SENSITIVITY, &f32Sensitivity, sizeof(f32Sensitivity));
    CRecordingFcnBase::fillHwSetupBuffer(&hw);
    EXPECT_FLOAT_EQ(fieldAt<float>(hw, 0), 50.0f);
    EXPECT_EQ(fieldAt<uint8_t>(hw, 7), 3u);
    // The parameter store is shared between tests, so the changed sensitivity must not stay
    // behind.
    ParamData.setValueToDefault(CParams::SENSOR_SENSITIVITY);
}
}  // namespace
}  // namespace recording_manager_test
