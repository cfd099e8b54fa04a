#pragma once
// The run-status manager with the real core pieces around it: parameter
// memory, global state words, popup queue; what it sends to the signal
// processing is read from the DSP queue, what it sends to the displays, the
// system service and the remote service from the stand-in links.

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "StandIns/CoreCollaboratorStandIns.h"
#include "StandIns/RunStatusNeighbourStandIns.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeltest
{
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
        m_Links.clear();
    }
    ~CRunStatusTest() override
    {
        using namespace Qor_Engine;
        CSaveDialog::m_bStayOpen = false;
        CSaveDialog::m_bAutoSaveRequest = false;
        CSaveDialog::m_bRemote = false;
        CDailyMeasManager::m_bEnabled = false;
        RecordingManager.m_bFilesOpen = false;
        CStorageSelector::m_pfnFreeMiB = &CStorageSelector::freeMiBOf;
        PopupManager.cleanAllPopups();
        resetRunStatus();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        GlobalStateB.setWord(CGlobalStateSetB::INITIAL);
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

    CQueueReader m_Dsp{(Qor_Engine::ICommQSDsp(), "qorQueueSignalProc")};
};
}  // namespace zeltest
