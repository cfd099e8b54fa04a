#pragma once
// The run-status manager with the real core pieces around it: parameter
// memory, global state words, popup queue; what it sends to the signal
// processing is read from the DSP queue, what it sends to the displays, the
// system service and the remote service from the links' captures.

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "Unattended/AutorunRestartTimer.h"
#include "Unattended/DailyMeasManager.h"
#include "Unattended/PowerSaveSleep.h"
#include "Unattended/SchedulerTools.h"
#include "pevent/PeriodicEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zeltest
{
// A recording function that records when told so: its level-meter setup goes
// to the signal processing at the start and to the recording thread once the
// start is acknowledged, so that files are open at the end.
class CRecordingTestMember final : public Qor_Engine::CRecordingFcnBase
{
public:
    using SSetup = Qor_Engine::CRecordingSlmSetup::SData;

    int64_t* getpStartTime(Qor_Engine::hheapobj_t h) override
    {
        return &static_cast<SSetup*>(h.dataptr())->GeneralSetup.StartTime;
    }
    Qor_Engine::CRecordingPathSetup::SData* getPathSetup(Qor_Engine::hheapobj_t h) override
    {
        return &static_cast<SSetup*>(h.dataptr())->PathSetup;
    }
    Qor_Engine::hheapobj_t getNewSetup() override
    {
        if (!m_bRecords)
            return {};
        ++m_iSetups;
        const Qor_Engine::hheapobj_t h = Qor_Engine::hheapobj_t::alloc(sizeof(SSetup));
        if (h.dataptr() != nullptr)
            std::memset(h.dataptr(), 0, sizeof(SSetup));
        return h;
    }
    bool isRecordingOn() override { return m_bRecords; }
    Qor_Engine::CParams::Enum getSetupParam() override { return Qor_Engine::CParams::SLM_RECORDING_WB_SETUP; }
    void handleMeasStop() override { ++m_iMeasStops; }
    // As the managers that end their own recording: the files count as
    // closed only once the signal processing has stopped.
    void abortRecording() override { ++m_iAborts; }

    bool m_bRecords = false;
    int m_iAborts = 0;
    int m_iSetups = 0;
    int m_iMeasStops = 0;
};

class CRunStatusTest : public CCoreTest
{
protected:
    CRunStatusTest()
    {
        using namespace Qor_Engine;
        resetRunStatus();
        PopupManager.cleanAllPopups();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        GlobalStateB.setWord(CGlobalStateSetB::INITIAL);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::OFF);
        setStored(CParams::PROGRAM_LOST, 0);
        setStored(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, 0);
        setStored(CParams::RUN_STATUS, 0);
        watchQueue(m_Dsp);
        watchQueue(m_Recording);
        RecordingManagerObj.setFunctionManager(CMeasFunction::SLM, &m_RecordingMember);
        RecordingManagerObj.changeRecordingFcn(CMeasFunction::SLM);
        m_Links.clear();
    }
    void TearDown() override
    {
        // What the recording manager still holds goes back before the heap
        // is counted.
        using namespace Qor_Engine;
        RecordingManagerObj.closeFiles();
        RecordingManagerObj.setFunctionManager(CMeasFunction::SLM, nullptr);
        RecordingManagerObj.changeRecordingFcn(CMeasFunction::SLM);
        PopupManager.cleanAllPopups();
        CCoreTest::TearDown();
    }
    ~CRunStatusTest() override
    {
        using namespace Qor_Engine;
        CSaveDialog::m_bStayOpen = false;
        CSaveDialog::m_bAutoSaveRequest = false;
        CSaveDialog::m_bRemote = false;
        setDailyScheduler(false);
        SaveDialogObj.reset();
        setMedium(false);
        PopupManager.cleanAllPopups();
        resetRunStatus();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        GlobalStateB.setWord(CGlobalStateSetB::INITIAL);
    }

    // The daily scheduler on, with a window of the whole day (00:00 to 00:00
    // lasts a day less 5 s) around a clock at noon UTC and timers of its own;
    // or off, as after a program start.
    void setDailyScheduler(bool bOn)
    {
        using namespace Qor_Engine;
        setStored(CParams::SLM_DAILY_MEAS_ON, bOn ? 1u : 0u);
        DailyMeasManagerObj.reset();
        PowerSaveSleep.reset();
        AutorunRestartTimerObj.reset();
        if (!bOn)
        {
            CSchedulerTools::setClock(nullptr);
            setCoreTimers(nullptr);
            return;
        }
        for (CParams::Enum eId : {CParams::SLM_DAILY_MEAS_START_HOUR, CParams::SLM_DAILY_MEAS_START_MINUTE,
                                  CParams::SLM_DAILY_MEAS_END_HOUR, CParams::SLM_DAILY_MEAS_END_MINUTE,
                                  CParams::SLM_DAILY_MEAS_POWER_SAVE})
            setStored(eId, 0);
        CSchedulerTools::setClock([] { return int64_t{1717243200000}; });  // 2024-06-01 12:00 UTC
        setCoreTimers(&m_SchedulerTimers);
    }

    // CORE_RUNSTAT_EVENT values that reached the signal processing since the
    // last call.
    std::vector<uint32_t> takeDspEvents()
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Dsp.takeAll())
            if (s.u32Id == Qor_Engine::CParams::CORE_RUNSTAT_EVENT)
                au32.push_back(s.low());
        return au32;
    }

    // The values of the messages of the id that went to one link.
    std::vector<uint32_t> sentValues(EThreadXID eTo, Qor_Engine::CParams::Enum eId) const
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Links.to(eTo))
            if (s.u32Id == eId)
                au32.push_back(s.low());
        return au32;
    }

    // REMOTE_SET_RESPONSE codes for UI_RUNSTAT_EVENT.
    std::vector<uint32_t> remoteAnswers() const
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Links.to(KOLT))
            if (s.u32Id == Qor_Engine::CParams::REMOTE_SET_RESPONSE)
            {
                EXPECT_EQ(s.low(), static_cast<uint32_t>(Qor_Engine::CParams::UI_RUNSTAT_EVENT));
                au32.push_back(s.high());
            }
        return au32;
    }

    // The medium that the system service announced: "/media/SdCard1" with
    // that much free space (negative: its space cannot be read), or none.
    void setMedium(bool bMedium, double dFreeMiB = 1000.0)
    {
        using namespace Qor_Engine;
        CStorageDeviceItem::SData item{};
        if (bMedium)
        {
            CStorageDeviceItem::setMountPath(item, "/media/SdCard1");
            const std::string strFolder = RuntimeEnv::path("/media/SdCard1");
            std::filesystem::create_directories(strFolder);
            std::ofstream space(strFolder + ".space");
            if (dFreeMiB < 0.0)
                space << "fail\n";
            else
                space << "total 34359738368\nfree " << static_cast<uint64_t>(std::floor(dFreeMiB * 1048576.0)) << "\n";
        }
        StorageSelectorObj.setStorage(&item);
        m_Recording.drain();  // the push-lock removal of a new medium
    }

    Qor_Engine::CPeriodicEvent m_SchedulerTimers{
        PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? Qor_Engine::ICommQSCore() : nullptr; }};
    CRecordingTestMember m_RecordingMember;
    CQueueReader m_Dsp{(Qor_Engine::ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_Recording{(Qor_Engine::ICommQSRecording(), "qorQueueRecording")};
};
}  // namespace zeltest
