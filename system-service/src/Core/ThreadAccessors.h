#pragma once
// How the units of the system service reach its threads and links. Each is
// defined once, in the file that wires the program (main.cpp), or by a test
// executable's own wiring; the units see interfaces only.

namespace Qor_Engine
{
class CDisplayLinks;
class CPeriodicEvent;
class CThreadBase;
class CThreadCommBase;
class CThrdBattStatus;
class CThreadFileExplorer;

// The core thread's queue.
CThreadCommBase* ICommQSCore();
// The socket pair to the measurement program.
CThreadCommBase* ICommQSMfCoreCtl();
// The local and the remote display socket pair.
CThreadCommBase* ICommQSLocalUICtrl();
CThreadCommBase* ICommQSRemoteUICtrl();
// The periodic-event thread, as a receiver and with its timer operations.
CThreadCommBase* ICommQSPeriodicEvent();
CPeriodicEvent* PeriodicEventThread();
// The socket pairs to the network manager and the root service.
CThreadCommBase* ICommQSNWMCtrl();
CThreadCommBase* ICommQSRSvcCtrl();
// The configuration-setup and the configuration socket pair to the remote
// service.
CThreadCommBase* ICommQSARCtrl();
CThreadCommBase* ICommQSARCCtrl();
// The file-explorer thread's queue, and the thread itself for the entry
// points that act while it is busy.
CThreadCommBase* ICommQSFileExplorer();
CThreadFileExplorer* IThreadFileExplorer();
// The display controller.
CDisplayLinks* UICtrl();
// The battery-status thread, whose status reads the shipping mode shares.
CThrdBattStatus* IBaseBatteryStatus();
// The shipping-mode thread, which main does not start.
CThreadBase* IBaseShippingMode();
}  // namespace Qor_Engine
