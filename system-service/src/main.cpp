// PavoCore, the system service: its global thread objects, the accessors by
// which its units reach them, the receivers of its thread registry and its
// start-up table. This is the one place that chooses which object stands
// behind an interface (the kernel's block devices or the simulated ones);
// the units see interfaces.

#include "BatteryStatus/ShippingMode.h"
#include "BatteryStatus/ThrdBattStatus.h"
#include "Core/Display/UIController.h"
#include "Core/ThrdCore.h"
#include "Core/ThreadAccessors.h"
#include "FileExplorer/ThreadFileExplorer.h"
#include "Main/PavoCoreMain.h"
#include "SocketCtl/AsciiRemote/AsciiRemoteController.h"
#include "SocketCtl/MfCore/MfCoreController.h"
#include "SocketCtl/Nwm/NWMController.h"
#include "SocketCtl/RootService/RootServiceController.h"
#include "RuntimeEnv.h"
#include "UdevMonitor/SimulatedStorage.h"
#include "UdevMonitor/ThrdUdevMonitor.h"
#include "ThreadIdsSystemService.h"
#include "pevent/PeriodicEvent.h"
#include "process/ProgramInstance.h"
#include "threads/ThreadCommItf.h"

#include <array>

namespace Qor_Engine
{
namespace
{
// Before every other global: no queue, socket or database of the program is
// touched until it holds its instance.
[[maybe_unused]] const CProgramInstance g_Instance __attribute__((init_priority(101)));

// Block devices: the kernel's on the instrument; under a private root
// (a test, the desktop) the simulated ones there, so that no device, mount
// or helper program of the machine is ever touched.
CSimulatedStorage SimulatedStorage;
CLibudevEventSource KernelDeviceEvents;
CProcessCommandRunner HelperPrograms;
CKernelMountOperations KernelMounts;

bool isPrivateRoot()
{
    return !RuntimeEnv::root().empty();
}
IDeviceEventSource& deviceEvents()
{
    return isPrivateRoot() ? static_cast<IDeviceEventSource&>(SimulatedStorage) : KernelDeviceEvents;
}
SStorageSeams storageSeams()
{
    if (isPrivateRoot())
        return {SimulatedStorage, SimulatedStorage};
    return {HelperPrograms, KernelMounts};
}

// Built before main in this order; they live until the process exits.
CThrdCore ThreadCore;
CMfCoreController ThreadMfCorCtl;
CUIController ThreadUiController;
CThrdBattStatus ThreadBatteryStatus;
CShippingModeServiceLink ShippingModeLink;
CThrdShippingMode ThreadShippingMode(ShippingModeLink);
CPeriodicEvent ThreadPeriodicEvent(PEVENT, OSCORE);
CNWMController ThreadNwmController;
CRootServiceController ThreadRootServiceController;
CThreadFileExplorer ThreadFileExplorer;
CAsciiRemoteController ThreadAsciiRemoteController;
CThrdUdevMonitor ThreadUdevMonitor(deviceEvents(), storageSeams());

using SThreadInfo = CPavoCoreMain::SThreadInfo;

// The start-up table: every id, in id order; the enabled ones are created
// and started by main, and stopped in reverse.
std::array<SThreadInfo, UNKNOWN + 1> threadInfoTable()
{
    return {{
        {MAIN, nullptr, false},
        {OSCORE, &ThreadCore, true},
        {BATTSTAT, &ThreadBatteryStatus, true},
        {MFCORECTL, &ThreadMfCorCtl.pair(), true},
        {LOCALUI, ThreadUiController.localPair(), true},
        {REMOTEUI, ThreadUiController.remotePair(), true},
        {PEVENT, &ThreadPeriodicEvent, true},
        {NWMGR, &ThreadNwmController.pair(), true},
        {ROOTSVC, &ThreadRootServiceController.pair(), true},
        {MTRACESOCK, nullptr, false},
        {MTRACE, nullptr, false},
        {FILEEXPL, &ThreadFileExplorer, true},
        {ARSOCK, &ThreadAsciiRemoteController.setupPair(), true},
        {ARCFGSOCK, &ThreadAsciiRemoteController.configPair(), true},
        {ASYNCSCAN, nullptr, false},
        {UDEVMON, &ThreadUdevMonitor, true},
        // Started by the shipping-mode logic when it needs it.
        {BATTSHIP, &ThreadShippingMode, false},
        {UNKNOWN, nullptr, false},
    }};
}

constexpr ThreadCommItf::SReceiver kaPavoReceivers[] = {
    {OSCORE, &ICommQSCore},
    {MFCORECTL, &ICommQSMfCoreCtl},
    {LOCALUI, &ICommQSLocalUICtrl},
    {REMOTEUI, &ICommQSRemoteUICtrl},
    {PEVENT, &ICommQSPeriodicEvent},
    {NWMGR, &ICommQSNWMCtrl},
    {ROOTSVC, &ICommQSRSvcCtrl},
    {FILEEXPL, &ICommQSFileExplorer},
    {ARSOCK, &ICommQSARCtrl},
    {ARCFGSOCK, &ICommQSARCCtrl},
};
constexpr ThreadCommItf::SReceiverList kPavoReceiverList = {"PavoCore", kaPavoReceivers};
}  // namespace

CThreadCommBase* ICommQSCore() { return &ThreadCore; }
CThreadCommBase* ICommQSMfCoreCtl() { return &ThreadMfCorCtl.pair(); }
CThreadCommBase* ICommQSLocalUICtrl() { return ThreadUiController.localPair(); }
CThreadCommBase* ICommQSRemoteUICtrl() { return ThreadUiController.remotePair(); }
CThreadCommBase* ICommQSPeriodicEvent() { return &ThreadPeriodicEvent; }
CPeriodicEvent* PeriodicEventThread() { return &ThreadPeriodicEvent; }
CThreadCommBase* ICommQSNWMCtrl() { return &ThreadNwmController.pair(); }
CThreadCommBase* ICommQSRSvcCtrl() { return &ThreadRootServiceController.pair(); }
CThreadCommBase* ICommQSARCtrl() { return &ThreadAsciiRemoteController.setupPair(); }
CThreadCommBase* ICommQSARCCtrl() { return &ThreadAsciiRemoteController.configPair(); }
CThreadCommBase* ICommQSFileExplorer() { return &ThreadFileExplorer; }
CThreadFileExplorer* IThreadFileExplorer() { return &ThreadFileExplorer; }
CDisplayLinks* UICtrl() { return &ThreadUiController; }
CThreadBase* IBaseShippingMode() { return &ThreadShippingMode; }
CThrdBattStatus* IBaseBatteryStatus() { return &ThreadBatteryStatus; }

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    return kPavoReceiverList;
}
}  // namespace Qor_Engine

int main()
{
    if (!Qor_Engine::CProgramInstance::everyQueueOpen())
        return Qor_Engine::CProgramInstance::NOT_STARTED_STATUS;
    const auto aTable = Qor_Engine::threadInfoTable();
    return Qor_Engine::CPavoCoreMain::run(aTable);
}
