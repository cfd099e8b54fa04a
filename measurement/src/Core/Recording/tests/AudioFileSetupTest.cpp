// The core's completion of audio setups: the numbered event folders, the
// file index of splits, the 9999-event limit, and the format each function
// records with.

#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/AudioFileSetupHandlers.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/StartTime.h"
#include "LogCapture.h"
#include "TempRoot.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RecordingSelections.h"

#include <gtest/gtest.h>

#include <memory>

namespace zeltest
{
namespace audio_file_setup_test
{
namespace
{
// Milliseconds since the epoch. The tests derive event times from it: a sample position adds one
// millisecond per 96 samples, so position 48000 gives kStart + 500.
constexpr int64_t kStart = 1714557600000;  // 2024-05-01 10:00 UTC
// The constructor clears this whole list before it sets one marker, so button 3 alone decides
// whether a marker is active.
constexpr CParams::Enum kMarkers[] = {
    CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE, CParams::SLM_MARKER_BUTTON_3_ACTIVE,
    CParams::SLM_MARKER_BUTTON_4_ACTIVE, CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
    CParams::SLM_MARKER_LVL_ACTIVE,      CParams::SLM_MARKER_PERIODIC_ACTIVE};

// The store takes an address and a byte count, so each value goes in as a full 32-bit word. Enum
// arguments convert to uint32_t at the call.
void setStored(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}

// The setup is completed from process-wide objects (ParamData, SavePathObj, StartTime), not from
// arguments. The constructor therefore puts all of them into a known state and the destructor puts
// them back, or one test's settings would leak into the next. GoogleTest builds a new fixture for
// each test, and m_Root, being a member, exists before the constructor body touches the save path.
class CAudioFileSetupTest : public testing::Test
{
protected:
    CAudioFileSetupTest()
    {
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        SavePathObj.setCreateTimeToNow();
        StartTime.set(kStart);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::SLM_RECORDING_AUDIO_MODE, CRecordingAudioMode::EVENTS);
        // This has to come before button 3 is set below, since the list contains that button too.
        for (CParams::Enum e : kMarkers)
            setStored(e, 0);
        setStored(CParams::SLM_MARKER_BUTTON_3_ACTIVE, 1);
        setStored(CParams::SLM_RECORDING_AUDIO_FORMAT, CRecordingAudioFormat::INT_24BIT);
        setStored(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CRecordingAudioSampleRate::KHZ_48);
        // Deliberately different from the 7 that complete() puts into the setup: a 2 afterwards
        // shows that the stored value was copied in, a 7 that the field was left alone.
        setStored(CParams::SLM_RECORDING_AUDIO_ADPCM_0DBFS, 2);
        m_Handler.resetFileIndex();
    }
    ~CAudioFileSetupTest() override
    {
        for (CParams::Enum e : {CParams::MEAS_FUNCTION, CParams::SLM_RECORDING_AUDIO_MODE,
                                CParams::SLM_MARKER_BUTTON_3_ACTIVE, CParams::SLM_RECORDING_AUDIO_FORMAT,
                                CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CParams::SLM_RECORDING_AUDIO_ADPCM_0DBFS})
            ParamData.setValueToDefault(e);
        for (CParams::Enum e : kMarkers)
            ParamData.setValueToDefault(e);
        // The destructor body runs before the members are destroyed, so the global path and start
        // time are reset while the temporary root still exists.
        StartTime.setInvalid();
        SavePathObj = CSavePath();
    }

    // A setup as the signal processing sends it, completed.
    bool complete(CParams::Enum eId, uint64_t u64SamplePos = 0)
    {
        // One buffer serves every call. Zeroing it first means that a non-zero field, apart from
        // the two set below, was filled in by this completion and not by an earlier one.
        std::memset(m_pSetup.get(), 0, sizeof(*m_pSetup));
        m_pSetup->SamplePos = u64SamplePos;
        m_pSetup->Adpcm0dBFS = 7;
        return m_Handler.completeSetup(eId, m_pSetup.get());
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CAudioFileSetupHandler m_Handler;
    std::unique_ptr<CRecordingAudioSetup::SData> m_pSetup = std::make_unique<CRecordingAudioSetup::SData>();
};

TEST_F(CAudioFileSetupTest, EventsFillFoldersOfAHundredAndASplitStaysInItsEvent)
{
    // A reference into the shared buffer, so it shows the result of the latest complete() without
    // being fetched again.
    const CRecordingPathSetup::SData& path = m_pSetup->PathSetup;
    for (uint32_t u32Event = 1; u32Event <= 100; ++u32Event)
    {
        ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_START, 96000ULL * u32Event));
        ASSERT_EQ(path.EventCount, u32Event);
        ASSERT_EQ(path.EventFolderIdx, 1u);
        // The sub-index is the last event number of the folder, not the current one: event 1
        // already gets 1 and 100.
        ASSERT_EQ(path.EventFolderSubIdx, 100u);
    }
    EXPECT_EQ(path.EventRecording, 1u);
    // Event 100 starts at sample 9,600,000; at 96 samples per millisecond that is 100,000 ms after
    // the start. The 48 kHz chosen for the file does not enter into it.
    EXPECT_EQ(path.EventTime, kStart + 100 * 1000);
    EXPECT_EQ(m_pSetup->GeneralSetup.FileNumber, 1u);
    EXPECT_EQ(m_pSetup->GeneralSetup.StartTime, kStart);
    EXPECT_EQ(m_pSetup->AudioFormat, uint32_t{CRecordingAudioFormat::INT_24BIT});
    EXPECT_EQ(m_pSetup->SampleRate, uint32_t{CRecordingAudioSampleRate::KHZ_48});
    EXPECT_EQ(m_pSetup->Adpcm0dBFS, 2u);

    // The first event past a full hundred opens the next folder, 101 to 200. Its sample position
    // is lower than the one before, which shows that the folder follows the count and not the
    // time.
    ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_START, 48000));
    EXPECT_EQ(path.EventCount, 101u);
    EXPECT_EQ(path.EventFolderIdx, 101u);
    EXPECT_EQ(path.EventFolderSubIdx, 200u);
    EXPECT_EQ(path.EventTime, kStart + 500);

    // The next part of event 101.
    ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_SPLITTING, 96000 * 60));
    EXPECT_EQ(path.EventCount, 101u);
    EXPECT_EQ(path.EventFolderIdx, 101u);
    // A split raises only the file number. The next start raises the event count and takes the
    // file number back to 1.
    EXPECT_EQ(m_pSetup->GeneralSetup.FileNumber, 2u);
    ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_START));
    EXPECT_EQ(path.EventCount, 102u);
    EXPECT_EQ(m_pSetup->GeneralSetup.FileNumber, 1u);
}

TEST_F(CAudioFileSetupTest, NothingGoesOnAfterTheLastEvent)
{
    for (uint32_t u32Event = 1; u32Event <= 9999; ++u32Event)
        ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_START)) << u32Event;
    // The last folder starts at 9901 and would end at 10000, but its upper number is capped at the
    // highest event allowed.
    EXPECT_EQ(m_pSetup->PathSetup.EventFolderIdx, 9901u);
    EXPECT_EQ(m_pSetup->PathSetup.EventFolderSubIdx, 9999u);
    // Reaching 9999 does not set the flag; the refused start after it does. From then on splits
    // are refused as well, until resetFileIndex() clears the state.
    EXPECT_FALSE(m_Handler.eventPath().isLimitPassed());
    EXPECT_FALSE(complete(CParams::RECORDING_AUDIO_START)) << "event 10000 is not begun";
    EXPECT_TRUE(m_Handler.eventPath().isLimitPassed()) << "so neither data nor stops follow";
    EXPECT_FALSE(complete(CParams::RECORDING_AUDIO_SPLITTING));
    EXPECT_FALSE(complete(CParams::RECORDING_AUDIO_START));
    m_Handler.resetFileIndex();
    ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_START));
    EXPECT_EQ(m_pSetup->PathSetup.EventCount, 1u) << "a new measurement counts from 1";
}

TEST_F(CAudioFileSetupTest, OnlyEventDrivenAudioWithAMarkerGetsAnEventFolder)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Mode;
        uint32_t u32Marker;
        uint32_t u32EventFolder;
    };
    // An event folder needs both conditions: a mode of EVENTS or MARKERS, and at least one active
    // marker. Dropping either one gives 0.
    const SCase cases[] = {
        {"events with a marker", CRecordingAudioMode::EVENTS, 1, 1},
        {"markers with a marker", CRecordingAudioMode::MARKERS, 1, 1},
        {"audio on", CRecordingAudioMode::ON, 1, 0},
        {"no marker", CRecordingAudioMode::EVENTS, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        setStored(CParams::SLM_RECORDING_AUDIO_MODE, c.u32Mode);
        setStored(CParams::SLM_MARKER_BUTTON_3_ACTIVE, c.u32Marker);
        ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_START));
        EXPECT_EQ(m_pSetup->PathSetup.EventRecording, c.u32EventFolder);
    }

    // The formats of the other functions.
    struct SFunction
    {
        CMeasFunction::Enum eFunction;
        uint32_t u32Format, u32Rate, u32Adpcm;
    };
    // These functions do not take the stored format, rate or ADPCM level. The reverberation time
    // leaves the level at the 7 from complete(), while the other two write 0 over it.
    for (const SFunction& f : {SFunction{CMeasFunction::REVERBERATION_TIME, 1, 1, 7}, SFunction{CMeasFunction::STIPA, 3, 3, 0},
                               SFunction{CMeasFunction::SOUND_INSULATION, 3, 3, 0}})
    {
        SCOPED_TRACE(f.eFunction);
        setStored(CParams::MEAS_FUNCTION, f.eFunction);
        ASSERT_TRUE(complete(CParams::RECORDING_AUDIO_START));
        EXPECT_EQ(m_pSetup->AudioFormat, f.u32Format);
        EXPECT_EQ(m_pSetup->SampleRate, f.u32Rate);
        EXPECT_EQ(m_pSetup->Adpcm0dBFS, f.u32Adpcm);
        EXPECT_EQ(m_pSetup->PathSetup.EventRecording, 0u);
    }
}
}  // namespace
}  // namespace audio_file_setup_test
}  // namespace zeltest
