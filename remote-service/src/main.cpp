// Kolt, the remote control and streaming service: its global objects, the
// accessors by which its units find them, and the order in which main
// creates, starts and stops their threads.

#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "StandIns/KoltStandIns.h"
#include "api/RemoteSocketServer.h"
#include "core/KoltMain.h"
#include "core/RemCoreSocket.h"
#include "core/ThreadRemoteCore.h"
#include "links/AppClientSocket.h"
#include "mirror/KoltMirrorLinks.h"
#include "mirror/MirrorData.h"
#include "threads/msgtrace/MsgTracing.h"
#include "threads/ThreadCommItf.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
// Built before main in this order, never destroyed before exit.
CRemoteSocketServer remotesocksvr(KOLTREMOTE, CRemoteSocketServer::CONTROL_API_PORT);
CAppClientSocketCtrl appclisockctrl;
CControllerStandIn streamsvrctrl("stream servers (BSTREAM1, BSTREAM2, TSTREAM1, TSTREAM2)");
CControllerStandIn recstreamsockctrl("recording-stream socket (RECSTRSOCK)");
CQueueThreadStandIn thread_streamcore(STREAMCORE, 256);
CQueueThreadStandIn thread_weather(WEATHER, 256);
CThreadRemoteCore thread_remoteCore;
CRemCoreSocketCtrl remcoresockctrl;

CConfigSocketsStandIn configsocketsctrl;
CReceiverStandIn recordingStreamSocket(RECSTRSOCK);
CReceiverStandIn dataStreamServer(BSTREAM1);
CReceiverStandIn audioStreamServer(BSTREAM2);
CReceiverStandIn textStreamServer(TSTREAM1);
CReceiverStandIn secondTextStreamServer(TSTREAM2);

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
        create("configuration sockets", *configSockets()),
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
        start("configuration sockets", *configSockets()),
        start("streamsvrctrl", streamsvrctrl),
        start("thread_weather", thread_weather),
    };
    plan.aStop = {
        stop("thread_weather", thread_weather),
        stop("streamsvrctrl", streamsvrctrl),
        stop("remcoresockctrl", remcoresockctrl),
        stop("configuration sockets", *configSockets()),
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
    {BSTREAM1, &ICommQSRemDataStream},
    {BSTREAM2, &ICommQSRemAudioStream},
    {TSTREAM1, &ICommQSRemTextStream},
    {TSTREAM2, &ICommQSRem2ndTextStream},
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
CThreadCommBase* ICommQSRecording() { return &recordingStreamSocket; }
CThreadCommBase* ICommQSRemDataStream() { return &dataStreamServer; }
CThreadCommBase* ICommQSRemAudioStream() { return &audioStreamServer; }
CThreadCommBase* ICommQSRemTextStream() { return &textStreamServer; }
CThreadCommBase* ICommQSRem2ndTextStream() { return &secondTextStreamServer; }
CConfigSocketsStandIn* configSockets() { return &configsocketsctrl; }

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    return kKoltReceiverList;
}
}  // namespace Qor_Engine

int main()
{
    // Before any thread runs: the control worker and the control socket use them.
    Qor_Engine::remoteMirrorData.setLinks(&Qor_Engine::koltMirrorLinks);
    return Qor_Engine::CKoltMain::run(Qor_Engine::koltPlan());
}
