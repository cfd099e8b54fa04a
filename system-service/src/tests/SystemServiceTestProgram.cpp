#include "tests/SystemServiceTestProgram.h"

#include "Core/CoreParamHandler.h"
#include "LogCapture.h"
#include "ThreadIdsSystemService.h"
#include "threads/ThreadCommItf.h"

namespace zeltest
{
SSystemServiceTestObjects& systemServiceTestObjects()
{
    static SSystemServiceTestObjects objects;
    return objects;
}

int registerCoreHandlersOnce()
{
    static const int s_iErrors = [] {
        CLogCapture log;
        Qor_Engine::CCoreParamHandler::initDispatchTable();
        return static_cast<int>(log.count(Qor_Engine::ERROR, "could not register parameter object at index"));
    }();
    return s_iErrors;
}

SSeenMsg seen(Qor_Engine::CStdMsg& msg)
{
    SSeenMsg s;
    s.u32Id = msg.id();
    s.u32Source = msg.source();
    s.u32Client = msg.getClient();
    s.u32Ctrl = msg.ctrl();
    s.u64Value = msg.getUInt64();
    if (msg.hasPayload())
    {
        const Qor_Engine::hheapobj_t h = msg.hheapobj();
        if (h.dataptr() != nullptr)
        {
            const auto* p = static_cast<const uint8_t*>(h.dataptr());
            s.payload.assign(p, p + h.getAllocatedSize());
        }
        msg.freePayload();
    }
    return s;
}
}  // namespace zeltest

namespace Qor_Engine
{
namespace
{
// An id whose receiver the test did not build: every message is lost.
class CLostReceiver final : public CThreadCommBase
{
public:
    explicit CLostReceiver(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}
    int send(CStdMsg& msg) override
    {
        msg.freePayload();
        return -1;
    }

protected:
    void _run() override {}
};

template <EThreadXID eId>
CThreadCommBase* lost()
{
    static CLostReceiver receiver(eId);
    return &receiver;
}

CThreadCommBase* orLost(CThreadCommBase* p, CThreadCommBase* pLost)
{
    return p != nullptr ? p : pLost;
}

zeltest::SSystemServiceTestObjects& objects()
{
    return zeltest::systemServiceTestObjects();
}

// The registry is filled once; its receivers ask the accessor at each send.
template <EThreadXID eId, CThreadCommBase* (*pfnAccessor)()>
CThreadCommBase* forwarding()
{
    class CForwarder final : public CThreadCommBase
    {
    public:
        CForwarder() : CThreadCommBase(eId, 0, POLICY_OTHER) {}
        int send(CStdMsg& msg) override { return pfnAccessor()->send(msg); }

    protected:
        void _run() override {}
    };
    static CForwarder forwarder;
    return &forwarder;
}
}  // namespace

CThreadCommBase* ICommQSCore() { return orLost(objects().pCore, lost<OSCORE>()); }
CThreadCommBase* ICommQSMfCoreCtl() { return orLost(objects().pMfCore, lost<MFCORECTL>()); }
CThreadCommBase* ICommQSLocalUICtrl() { return lost<LOCALUI>(); }
CThreadCommBase* ICommQSRemoteUICtrl() { return lost<REMOTEUI>(); }
CThreadCommBase* ICommQSPeriodicEvent() { return lost<PEVENT>(); }
CPeriodicEvent* PeriodicEventThread() { return objects().pPeriodicEvent; }
CThreadCommBase* ICommQSNWMCtrl() { return orLost(objects().pNwm, lost<NWMGR>()); }
CThreadCommBase* ICommQSRSvcCtrl() { return orLost(objects().pRootService, lost<ROOTSVC>()); }
CThreadCommBase* ICommQSARCtrl() { return orLost(objects().pKoltSetup, lost<ARSOCK>()); }
CThreadCommBase* ICommQSARCCtrl() { return lost<ARCFGSOCK>(); }
CThreadCommBase* ICommQSFileExplorer() { return orLost(objects().pFileExplorer, lost<FILEEXPL>()); }
CThreadBase* IBaseShippingMode()
{
    return zeltest::systemServiceTestObjects().pShippingMode;
}
CThreadFileExplorer* IThreadFileExplorer()
{
    return zeltest::systemServiceTestObjects().pFileExplorerThread;
}
CThrdBattStatus* IBaseBatteryStatus()
{
    return zeltest::systemServiceTestObjects().pBatteryStatus;
}
CDisplayLinks* UICtrl()
{
    static zeltest::CRecordingDisplays s_Displays;
    return objects().pDisplays != nullptr ? objects().pDisplays : &s_Displays;
}

namespace
{
constexpr ThreadCommItf::SReceiver kaTestReceivers[] = {
    {OSCORE, &forwarding<OSCORE, &ICommQSCore>},
    {MFCORECTL, &forwarding<MFCORECTL, &ICommQSMfCoreCtl>},
    {NWMGR, &forwarding<NWMGR, &ICommQSNWMCtrl>},
    {ROOTSVC, &forwarding<ROOTSVC, &ICommQSRSvcCtrl>},
    {FILEEXPL, &forwarding<FILEEXPL, &ICommQSFileExplorer>},
    {ARSOCK, &forwarding<ARSOCK, &ICommQSARCtrl>},
};
}  // namespace

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    static const ThreadCommItf::SReceiverList list = {"PavoCore", kaTestReceivers};
    return list;
}
}  // namespace Qor_Engine
