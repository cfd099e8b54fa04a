#pragma once
// Drives the program's run-status manager the way the displays and the
// signal processing do, for tests that need a measurement to run.

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartupMeasResume.h"

namespace zeltest
{
// A start from a display with manual saving (no storage needed), then the
// signal processing's start acknowledgement. A run, not a recording: the
// level meter's slot keeps the manager that records nothing, so no setup
// reaches the queues of the signal processing and the recording thread.
inline void startMeasurement()
{
    using namespace Qor_Engine;
    RecordingManagerObj.setFunctionManager(CMeasFunction::SLM, nullptr);
    RecordingManagerObj.changeRecordingFcn(getCurrentMeasFunction());
    const uint32_t u32Manual = CAutoSaveMode::OFF;
    ParamData.setValue(CParams::AUTO_SAVE_MODE, &u32Manual, sizeof(u32Manual));
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STARTED);
}

// Everything the manager, the silent stop and the resume manager keep, as
// at program start; the running bit of the state word B cleared.
inline void resetRunStatus()
{
    using namespace Qor_Engine;
    RunStatusManager = CRunStatusManager{};
    SilentStop = CSilentStop{};
    StartupMeasResumeManager = CStartupMeasResumeManager{};
    GlobalStateB.clearBits(CGlobalStateSetB::MEAS_RUNNING);
    GlobalStateB.publish();
}

// For a scope: running from construction, reset at the end.
inline void setMeasurementRunning(bool bRunning)
{
    resetRunStatus();
    if (bRunning)
        startMeasurement();
}
}  // namespace zeltest
