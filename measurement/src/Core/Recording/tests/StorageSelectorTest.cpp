// The storage medium on the core thread: starts refused without a medium or
// room, the storage popups that close by themselves, the recording thread's
// free-space reports, the push-lock decision and the storage handlers.

#include "Core/Recording/StorageSelector.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "ValueSets/ControlSelections.h"
#include "pevent/PeriodicEvent.h"

#include <gtest/gtest.h>

#include <cstring>

namespace storage_selector_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CRunStatusManager;

// The periodic-event thread's timers, ticked by the test; due timers go to
// the core queue.
class CCoreTimers
{
public:
    CCoreTimers() { setCoreTimers(&m_Timers); }
    ~CCoreTimers() { setCoreTimers(nullptr); }
    CPeriodicEvent& timers() { return m_Timers; }

private:
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
};

class CStorageSelectorTest : public CRunStatusTest
{
protected:
    CStorageSelectorTest() { watchQueue(m_Core); }

    static void startFromDisplay()
    {
        CStdMsg msg(CParams::UI_RUNSTAT_EVENT, LOCALUI, 1u);
        UiRunstatEventHandlerObj.handleParam(msg);
    }
    // The messages of the id in the core queue since the last call.
    std::vector<SSent> coreMessages(CParams::Enum eId)
    {
        std::vector<SSent> found;
        for (const SSent& s : m_Core.takeAll())
            if (s.u32Id == eId)
                found.push_back(s);
        return found;
    }

    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};

TEST_F(CStorageSelectorTest, AStartNeedsAMediumWithFiftyMebibytesAndThePopupClosesAfterTenSeconds)
{
    struct SCase
    {
        const char* pszName;
        bool bMedium;
        double dFreeMiB;
        uint32_t u32Popup;  // 0: the start goes ahead
    };
    const SCase aCases[] = {
        {"49.9 MiB free", true, 49.9, 18},
        {"50.0 MiB free", true, 50.0, 0},
        {"no medium", false, 0.0, 17},
        {"a medium whose space cannot be read", true, -1.0, 17},
    };
    CCoreTimers coreTimers;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        resetRunStatus();
        PopupManager.cleanAllPopups();
        setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::ON);  // the files are needed
        setMedium(c.bMedium, c.dFreeMiB);
        startFromDisplay();
        EXPECT_EQ(RunStatusManager.getStatus(), c.u32Popup == 0 ? S::STARTING : S::STOPPED);
        ASSERT_EQ(PopupManager.isPopupCurrent(), c.u32Popup != 0);
        if (c.u32Popup == 0)
            continue;
        EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), c.u32Popup);

        // A second attempt while it is shown queues nothing.
        const uint32_t u32Instance = PopupManager.getCurrentInstance();
        startFromDisplay();
        EXPECT_EQ(PopupManager.getCurrentInstance(), u32Instance);
        EXPECT_EQ(PopupManager.getQueuedCount(), 0u);
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

        // 10 s of 100 ms ticks: the close event comes, not before.
        for (int i = 0; i < 99; ++i)
            coreTimers.timers().tick();
        EXPECT_TRUE(coreMessages(CParams::RECORDING_ERROR_POPUP_CLOSE).empty());
        std::vector<SSent> fired;
        for (int i = 0; i < 3 && fired.empty(); ++i)
        {
            coreTimers.timers().tick();
            fired = coreMessages(CParams::RECORDING_ERROR_POPUP_CLOSE);
        }
        ASSERT_EQ(fired.size(), 1u);
        CStdMsg close(CParams::RECORDING_ERROR_POPUP_CLOSE, PEVENT, fired[0].low());
        StorageErrorPopupHandler.handleParam(close);
        EXPECT_FALSE(PopupManager.isPopupCurrent());
        EXPECT_FALSE(StorageSelectorObj.isPopupQueued());

        // The next refusal shows it again.
        startFromDisplay();
        EXPECT_TRUE(PopupManager.isPopupCurrent());
        EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), c.u32Popup);
        // Confirmed by the user: forgotten, its timer removed.
        PopupManager.confirmCurrentPopup(static_cast<CPopupButton::Enum>(0), PopupManager.getCurrentInstance());
        EXPECT_FALSE(StorageSelectorObj.isPopupQueued());
        for (int i = 0; i < 110; ++i)
            coreTimers.timers().tick();
        EXPECT_TRUE(coreMessages(CParams::RECORDING_ERROR_POPUP_CLOSE).empty());
    }
}

TEST_F(CStorageSelectorTest, TheRecordingThreadsReportStopsForAMissingOrFullDisk)
{
    struct SCase
    {
        float f32MiB;
        const char* pszLog;  // null: the measurement goes on
        S::EDiskStatus eDisk;
    };
    const SCase aCases[] = {
        {-1.0f, "Measurement stopped because of missing disk", S::DISK_MISSING},
        {10.0f, "Measurement stopped because of full disk", S::DISK_FULL},
        {49.9f, "Measurement stopped because of full disk", S::DISK_FULL},
        {60.0f, nullptr, S::DISK_NONE},
    };
    setMedium(true);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32MiB);
        setMeasurementRunning(true);
        ASSERT_EQ(RunStatusManager.getStatus(), S::RUNNING);
        m_Log.clear();
        uint32_t u32Bits = 0;
        std::memcpy(&u32Bits, &c.f32MiB, sizeof(u32Bits));
        CStdMsg report(CParams::FREE_MEGABYTES_ON_DISK, REC, u32Bits);
        FreeMegabytesOnDiskHandler.handleParam(report);
        EXPECT_EQ(StorageSelectorObj.getStateOfHealthFreeMiB(), c.f32MiB);
        EXPECT_EQ(RunStatusManager.getDiskStatus(), c.eDisk);
        if (c.pszLog == nullptr)
        {
            EXPECT_EQ(RunStatusManager.getStatus(), S::RUNNING);
            EXPECT_EQ(m_Log.count(INFO, "Measurement stopped because of"), 0u);
        }
        else
        {
            EXPECT_NE(RunStatusManager.getStatus(), S::RUNNING);
            EXPECT_EQ(m_Log.count(INFO, c.pszLog), 1u);
        }
    }
}

TEST_F(CStorageSelectorTest, ThePushLockIsDecidedAtEachStart)
{
    struct SCase
    {
        const char* pszName;
        CMeasFunction::Enum eFunction;
        uint32_t u32AutoSave;
        uint32_t u32Interval;  // SLM_RECORDING_INTERVAL
        uint32_t u32Timer;
        uint32_t u32SlmSeries;
        uint32_t u32RtAudio;
        bool bLock;
    };
    using F = CMeasFunction;
    const SCase aCases[] = {
        {"level meter, no logging, single timer, manually", F::SLM, CAutoSaveMode::OFF, 0, CTimerMode::SINGLE, 0, 0,
         false},
        {"the same with a logging interval", F::SLM, CAutoSaveMode::OFF, 1000, CTimerMode::SINGLE, 0, 0, true},
        {"no logging, repeated timer", F::SLM, CAutoSaveMode::OFF, 0, CTimerMode::REPEATED, 0, 0, true},
        {"automatic saving, series off", F::SLM, CAutoSaveMode::ON, 1000, CTimerMode::REPEATED, 0, 0, false},
        {"automatic saving in a series", F::SLM, CAutoSaveMode::ON, 1000, CTimerMode::REPEATED, 1, 0, true},
        {"reverberation time without audio", F::REVERBERATION_TIME, CAutoSaveMode::OFF, 1000, 0, 0, 0, false},
        {"reverberation time with audio", F::REVERBERATION_TIME, CAutoSaveMode::OFF, 0, 0, 0, 1, true},
        {"sound insulation", F::SOUND_INSULATION, CAutoSaveMode::OFF, 1000, CTimerMode::REPEATED, 0, 1, false},
        {"stipa, automatic saving", F::STIPA, CAutoSaveMode::ON, 0, 0, 0, 0, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        setStored(CParams::MEAS_FUNCTION, c.eFunction);
        setStored(CParams::AUTO_SAVE_MODE, c.u32AutoSave);
        setStored(CParams::SLM_RECORDING_INTERVAL, c.u32Interval);
        setStored(CParams::SLM_TIMER_MODE, c.u32Timer);
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, c.u32SlmSeries);
        setStored(CParams::RT60_MEAS_SERIES_ENABLED, 0);
        setStored(CParams::RT60_RECORDING_AUDIO_MODE, c.u32RtAudio);
        PushLockStateObj.set(true);
        EXPECT_EQ(PushLockStateObj.isLockNeeded(), c.bLock);
        // And it reaches the measurement's path setup.
        SavePathObj.setCreateTimeToNow();
        EXPECT_EQ(SavePathObj.currentSetup().PushLock, c.bLock ? 1 : 0);
        PushLockStateObj.set(false);
        EXPECT_FALSE(PushLockStateObj.isLockNeeded());
    }
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
}

TEST_F(CStorageSelectorTest, TheSystemServicesMediumReachesTheSelectorAndTheRecordingThread)
{
    CCoreTimers coreTimers;
    CStorageDeviceItem::SData item{};
    item.Type = 2;
    item.FreeSpace = 200.0f * 1048576.0f;
    CStorageDeviceItem::setMountPath(item, "/media/SdCard1");
    const hheapobj_t h = hheapobj_t::alloc(sizeof(item));
    std::memcpy(h.dataptr(), &item, sizeof(item));
    CStdMsg msg(CParams::STORAGE_DEVICE_CURRENT, PAVOCORE, h);
    m_Log.clear();
    SetStorageHandler.handleParam(msg);
    msg.freePayload();

    EXPECT_EQ(m_Log.count(INFO, "Storage set to /media/SdCard1"), 1u);
    EXPECT_EQ(StorageSelectorObj.getMountPath(), "/media/SdCard1");
    EXPECT_EQ(StorageSelectorObj.getStateOfHealthFreeMiB(), 200.0f);
    // First the push lock of the save path goes, then the medium itself.
    const std::vector<SSent> toRecording = m_Recording.takeAll();
    ASSERT_EQ(toRecording.size(), 2u);
    EXPECT_EQ(toRecording[0].u32Id, static_cast<uint32_t>(CParams::REMOVE_PUSH_LOCK_FILE));
    EXPECT_GE(toRecording[0].au8Payload.size(), sizeof(CRecordingPathSetup::SData));
    EXPECT_EQ(toRecording[1].u32Id, static_cast<uint32_t>(CParams::STORAGE_DEVICE_CURRENT));
    ASSERT_GE(toRecording[1].au8Payload.size(), sizeof(item));
    EXPECT_EQ(std::memcmp(toRecording[1].au8Payload.data(), &item, sizeof(item)), 0);

    // A display asks: the whole item.
    m_Links.clear();
    SetStorageHandler.handleUiRequest(CParams::STORAGE_DEVICE_CURRENT, CLIENT_ID_LOCAL_UI);
    const std::vector<SSent> answers = m_Links.to(LOCALUI);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_GE(answers[0].au8Payload.size(), sizeof(item));
    EXPECT_EQ(std::memcmp(answers[0].au8Payload.data(), &item, sizeof(item)), 0);

    // Every 10 s the recording thread is asked for the medium's space.
    EXPECT_TRUE(SpaceInfoTriggerHandler.registerObjectToDispatcher());
    coreTimers.timers().tick();
    const CPeriodicEvent::STimer* pTimer = coreTimers.timers().getTimer(CParams::STORAGE_INFO_REQUEST_TRIGGER);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_PERIODIC);
    EXPECT_EQ(pTimer->u32Delay, 100u);
    CStdMsg trigger(CParams::STORAGE_INFO_REQUEST_TRIGGER, PEVENT, 0u);
    SpaceInfoTriggerHandler.handleParam(trigger);
    const std::vector<SSent> requests = m_Recording.takeAll();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].u32Id, static_cast<uint32_t>(CParams::CURRENT_STORAGE_REQUEST));
    EXPECT_EQ(std::memcmp(requests[0].au8Payload.data(), &item, sizeof(item)), 0);

    // Without a medium: nothing is asked.
    m_Log.clear();
    setMedium(false);
    EXPECT_EQ(m_Log.count(INFO, "Storage set to invalid -> no storage available"), 1u);
    SpaceInfoTriggerHandler.handleParam(trigger);
    EXPECT_TRUE(m_Recording.takeAll().empty());
}
}  // namespace
}  // namespace storage_selector_test
