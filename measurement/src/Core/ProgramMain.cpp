#include "Core/ProgramMain.h"

#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RestBeforeStop.h"
#include "Core/SignalHandling.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/ThreadAccessors.h"
#include "DSP/Thread/SignalProcThread.h"
#include "PavoCoreController/PavoCoreController.h"
#include "UIController/UIController.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"
#include "process/ProcessSignals.h"
#include "process/ProgramInstance.h"
#include "threads/NoExceptObj.h"
#include "threads/msgtrace/MsgTracing.h"
#include "units/ParamUnit.h"

#include <chrono>
#include <iostream>
#include <iterator>

namespace Qor_Engine
{
namespace
{
constexpr const char* kHello = "!!!Hello World from ZelNonTA!!!";
// A stop and save of a long logged measurement takes a few seconds; the
// threads' own stop comes on top, within the time run.sh allows (15 s).
constexpr std::chrono::milliseconds kRestTimeout{10000};

void startSignalProcessingIfNotRunning()
{
    // A DSP thread that still waits at its start gate would never read its
    // TERMINATE_THREAD; started now, it can be stopped like the others.
    if (SignalProcessThread()->isRunning())
        return;
    ZEL_LOG(DEBUG, "signal processing not running yet: started so that it can be stopped");
    SignalProcessThread()->start();
}

void writeOwedSettings()
{
    if (!ParamData.hasPendingDataBaseWrites())
        return;
    const uint32_t u32Left = ParamData.writePendingToDataBase();
    if (u32Left > 0)
        ZEL_LOG(ERROR, "%u setting(s) not written to the core database at the stop: the database stayed locked",
                static_cast<unsigned>(u32Left));
}

// clang-format off
constexpr SLifecycleStep kaStartSteps[] = {
    {"message tracing",           [] { startMessageTracing(); }},
    {"sensor interface",          [] { SensorInterface()->start(); }},
    {"headphone-jack events",     [] { HeadphonesJackEventThread()->start(); }},
    {"UI controller",             [] { UICtrl()->start(); }},
    {"periodic event",            [] { PeriodicEventThread()->start(); }},
    {"core",                      [] { ParamAndStatusThread()->start(); }},
    {"recording",                 [] { RecordingThread()->start(); }},
    {"ASCII-remote controller",   [] { ARCCtrl()->start(); }},
    {"system-service controller", [] { PavoCoreCtrl()->start(); }},
    {"weather-sensor controller", [] { WSCoreCtrl()->start(); }},
    {"remote-stream controller",  [] { RemoteStreamCtrl()->start(); }},
    {"remote-core controller",    [] { RemoteCoreCtrl()->start(); }},
    {"state-of-health ADC",       [] { SohAdcDataThread()->start(); }},
    {"live-data controller",      [] { LumexLiveDataCtrl()->start(); }},
    {"noise-locator controller",  [] { NoiseLocCtrl()->start(); }},
    {"post-processing",           [] { PostProceduresThread()->start(); }},
    {"voice-note recorder",       [] { VoiceNoteRecorderThread()->start(); }},
    {"signal processing",         [] { SignalProcessThread()->start(); }},
    {"software-test controller",  [] { STCCtrl()->start(); }},
};

constexpr SLifecycleStep kaStopSteps[] = {
    {"sensor interface",          [] { SensorInterface()->terminate(); }},
    {nullptr,                     &startSignalProcessingIfNotRunning},
    {"headphone-jack events",     [] { HeadphonesJackEventThread()->terminate(); }},
    {"remote-stream controller",  [] { RemoteStreamCtrl()->terminate(); }},
    {"noise-locator controller",  [] { NoiseLocCtrl()->terminate(); }},
    {"live-data controller",      [] { LumexLiveDataCtrl()->terminate(); }},
    {"state-of-health ADC",       [] { SohAdcDataThread()->terminate(); }},
    {"remote-core controller",    [] { RemoteCoreCtrl()->terminate(); }},
    {"weather-sensor controller", [] { WSCoreCtrl()->terminate(); }},
    {"system-service controller", [] { PavoCoreCtrl()->terminate(); }},
    {"software-test controller",  [] { STCCtrl()->terminate(); }},
    {"ASCII-remote controller",   [] { ARCCtrl()->terminate(); }},
    {"signal processing",         [] { SignalProcessThread()->terminate(); }},
    {"post-processing",           [] { PostProceduresThread()->terminate(); }},
    {"voice-note recorder",       [] { VoiceNoteRecorderThread()->terminate(); }},
    {"core",                      [] { ParamAndStatusThread()->terminate(); }},
    // With the core gone, its settings are no longer touched: a write the
    // database refused gets its last try.
    {nullptr,                     &writeOwedSettings},
    {"recording",                 [] { RecordingThread()->terminate(); }},
    {"message tracing",           [] { terminateMessageTracing(); }},
    {"UI controller",             [] { UICtrl()->terminate(); }},
    // Its tick loop has no queue of its own to stop it: the thread is cancelled.
    {"periodic event",            [] { PeriodicEventThread()->cancel(true); }},
};
// clang-format on

unsigned paramMemoryWord(CParams::Enum eParam)
{
    return ParamData.getValue(eParam);
}
}  // namespace

void createStaticThreads()
{
    UICtrl()->createThread();
    createMessageTracing();
    ParamAndStatusThread()->createThread();
    RecordingThread()->createThread();
    PeriodicEventThread()->createThread();
    SignalProcessThread()->createThread();
    PostProceduresThread()->createThread();
    VoiceNoteRecorderThread()->createThread();
    ARCCtrl()->createThread();
    SensorInterface()->createThread();
    STCCtrl()->createThread();
    PavoCoreCtrl()->createThread();
    WSCoreCtrl()->createThread();
    HeadphonesJackEventThread()->createThread();
    RemoteStreamCtrl()->createThread();
    RemoteCoreCtrl()->createThread();
    SohAdcDataThread()->createThread();
    LumexLiveDataCtrl()->createThread();
    NoiseLocCtrl()->createThread();
}

std::span<const SLifecycleStep> startSteps()
{
    return kaStartSteps;
}

std::span<const SLifecycleStep> stopSteps()
{
    return kaStopSteps;
}

void startStaticThreads()
{
    for (const SLifecycleStep& step : kaStartSteps)
    {
        ZEL_LOG(DEBUG, "Starting %s", step.pszName);
        step.pfnAction();
    }
}

void stopStaticThreads()
{
    for (const SLifecycleStep& step : kaStopSteps)
    {
        if (step.pszName != nullptr)
            ZEL_LOG(DEBUG, "Terminating %s", step.pszName);
        step.pfnAction();
    }
}

void reportConstructionResult()
{
    if (CNoExceptObj::getErrMsgsCount() > 0)
    {
        ZEL_LOG(ERROR, "CNoExceptObj: Something went wrong");
        CNoExceptObj::logErrorMessages();
    }
    else
    {
        ZEL_LOG(INFO, "All tracked initializations successful");
    }
}

int runZelNonTA()
{
    std::cout << kHello << std::endl;
    ZEL_LOG(DEBUG, "%s", kHello);
    // A program without its queues would run half-started for ever; no
    // thread exists yet, so there is nothing to stop.
    if (!CProgramInstance::everyQueueOpen())
        return CProgramInstance::NOT_STARTED_STATUS;

    CStopSignals::blockStopSignals();
    CStopSignals::installFaultHandler();
    CStopSignals stopSignals;
    stopSignals.launchWaitTask();

    lockMemory();
    // Unit conversions read the user's unit choices from the parameter memory.
    ParamUnit.setParamValueReader(&paramMemoryWord);
    createStaticThreads();
    reportConstructionResult();
    startStaticThreads();

    stopSignals.waitForStop();
    // Every thread still runs: the core stops and saves a running
    // measurement through the signal processing and the recording thread.
    if (!CRestBeforeStop::bringToRest(kRestTimeout))
        ZEL_LOG(ERROR, "The measurement did not come to rest within %lld s: stopping the threads all the same",
                static_cast<long long>(kRestTimeout.count() / 1000));
    stopStaticThreads();
    stopSignals.waitTaskResult();
    return 0;
}
}  // namespace Qor_Engine
