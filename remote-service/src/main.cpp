// Kolt, the remote control and streaming service: its global objects, the
// accessors by which its units find them, and the order in which main
// creates, starts and stops their threads. This is the one place that
// chooses a real object or its stand-in; the units see interfaces.

#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "api/RemoteSocketServer.h"
#include "core/KoltMain.h"
#include "core/RemCoreSocket.h"
#include "core/ThreadRemoteCore.h"
#include "api/KoltMirrorLinks.h"
#include "api/PavoCommandHandlers.h"
#include "api/RemoteResponseHandlers.h"
#include "configuration/ConfigSockets.h"
#include "links/AppClientSocket.h"
#include "mirror/MirrorData.h"
#include "mirror/RemCtrlResponseHandlers.h"
#include "mirror/ThrdCtrlWorker.h"
#include "stream/AppStreamSocket.h"
#include "stream/StreamSocketServer.h"
#include "stream/ThrdStreamCore.h"
#include "process/ProgramInstance.h"
#include "threads/msgtrace/MsgTracing.h"
#include "threads/ThreadCommItf.h"
#include "weather/ThreadWeather.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
// Before every other global: no queue, socket or database of the program is
// touched until it holds its instance.
[[maybe_unused]] const CProgramInstance g_Instance __attribute__((init_priority(101)));

// Built before main in this order, never destroyed before exit.
CRemoteSocketServer remotesocksvr(KOLTREMOTE, CRemoteSocketServer::CONTROL_API_PORT);
// The answer handlers and the control worker outlive the sockets that use
// them: built before, destroyed after.
CRemoteResponseHandlers remoteResponseHandlers(remoteMirrorData);
CRemCtrlResponseHandlers remCtrlResponseHandlers(remoteMirrorData);
CThrdCtrlWorker thread_ctrlWorker(CTRLWORKER, remoteMirrorData);
CAppClientSocketCtrl appclisockctrl(remoteResponseHandlers, remCtrlResponseHandlers, thread_ctrlWorker);
StreamSvrCtrl streamsvrctrl;
CAppRecStreamSocketCtrl recstreamsockctrl;
CThrdStreamCore thread_streamcore;
CThreadWeather thread_weather;
CThreadRemoteCore thread_remoteCore;
CRemCoreSocketCtrl remcoresockctrl;

// PavoCore's configuration-setup requests; outlive the socket that uses them.
PavoCommandHandlers pavoCommandHandlers;
CConfigurationSocketsCtrl configsocketsctrl(pavoCommandHandlers);

// How the mirror reaches ZelNonTA, the control worker and the stream core.
CKoltMirrorLinks koltMirrorLinks;

CKoltMain::SStep create(const char* pszName, CThreadCtrlBase& ctrl)
{
    return {pszName, [&ctrl] { ctrl.createThread(); }};
}
CKoltMain::SStep start(const char* pszName, CThreadCtrlBase& ctrl)
{
    return {pszName, [&ctrl] { ctrl.start(); }};
}
CKoltMain::SStep stop(const char* pszName, CThreadCtrlBase& ctrl)
{
    return {pszName, [&ctrl] { ctrl.terminate(); }};
}

CKoltMain::SPlan koltPlan()
{
    CKoltMain::SPlan plan;
    plan.aCreate = {
        {"message tracing", [] { createMessageTracing(); }},
        create("appclisockctrl", appclisockctrl),
        create("remotesocksvr", remotesocksvr),
        create("streamsvrctrl", streamsvrctrl),
        create("configuration sockets", configsocketsctrl),
        create("remcoresockctrl", remcoresockctrl),
        create("recstreamsockctrl", recstreamsockctrl),
        create("thread_streamcore", thread_streamcore),
        create("thread_weather", thread_weather),
        create("thread_remoteCore", thread_remoteCore),
    };
    plan.aStart = {
        {"message tracing", [] { startMessageTracing(); }},
        start("remotesocksvr", remotesocksvr),
        start("recstreamsockctrl", recstreamsockctrl),
        start("remcoresockctrl", remcoresockctrl),
        start("thread_streamcore", thread_streamcore),
        start("thread_remoteCore", thread_remoteCore),
        start("appclisockctrl", appclisockctrl),
        start("configuration sockets", configsocketsctrl),
        start("streamsvrctrl", streamsvrctrl),
        start("thread_weather", thread_weather),
    };
    plan.aStop = {
        stop("thread_weather", thread_weather),
        stop("streamsvrctrl", streamsvrctrl),
        stop("remcoresockctrl", remcoresockctrl),
        stop("configuration sockets", configsocketsctrl),
        stop("remotesocksvr", remotesocksvr),
        stop("thread_remoteCore", thread_remoteCore),
        stop("recstreamsockctrl", recstreamsockctrl),
        stop("thread_streamcore", thread_streamcore),
        stop("appclisockctrl", appclisockctrl),
        {"message tracing", [] { terminateMessageTracing(); }},
    };
    return plan;
}

CThreadCommBase* dataSocket()
{
    return &appclisockctrl.dataSocket();
}
CThreadCommBase* controlSocket()
{
    return &appclisockctrl.controlSocket();
}
CThreadCommBase* controlWorker()
{
    return &appclisockctrl.worker();
}

constexpr ThreadCommItf::SReceiver kaKoltReceivers[] = {
    {MFCORESOCK, &dataSocket},
    {MFCCTLSOCK, &controlSocket},
    {CTRLWORKER, &controlWorker},
    {RECSTRSOCK, &ICommQSRecording},
    {STREAMCORE, &ICommQSStreamCore},
    {WEATHER, &ICommQSWeather},
    {REMOTECORE, &ICommQSRemCore},
    {REMCORSOCK, &ICommQSMfCore},
};
constexpr ThreadCommItf::SReceiverList kKoltReceiverList = {"Kolt", kaKoltReceivers};
}  // namespace

CAppClientSocketCtrl* appclisock() { return &appclisockctrl; }
CThreadCommBase* ICommQSMfCore() { return &remcoresockctrl.socket(); }
CThreadCommBase* ICommQSRemCore() { return &thread_remoteCore; }
CThreadCommBase* ICommQSWeather() { return &thread_weather; }
CThreadCommBase* ICommQSStreamCore() { return &thread_streamcore; }
CThreadCommBase* ICommQSRecording() { return &recstreamsockctrl.socket(); }
CStreamClientItf* ICommQSRemDataStream() { return &streamsvrctrl.dataServer(); }
CStreamClientItf* ICommQSRemAudioStream() { return &streamsvrctrl.audioServer(); }
CStreamClientItf* ICommQSRemTextStream() { return &streamsvrctrl.textServer(); }
CStreamClientItf* ICommQSRem2ndTextStream() { return &streamsvrctrl.secondTextServer(); }
CConfigSocketsItf* configSockets() { return &configsocketsctrl; }

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    return kKoltReceiverList;
}
}  // namespace Qor_Engine

int main()
{
    // Before any thread runs: the control worker and the control socket use them.
    Qor_Engine::remoteMirrorData.setLinks(&Qor_Engine::koltMirrorLinks);
    if (!Qor_Engine::CProgramInstance::everyQueueOpen())
        return Qor_Engine::CProgramInstance::NOT_STARTED_STATUS;
    return Qor_Engine::CKoltMain::run(Qor_Engine::koltPlan());
}
