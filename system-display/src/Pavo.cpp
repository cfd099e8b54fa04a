// The one file that wires Pavo: it chooses the root and the classes of its
// screens and popups.
#include "Pavo.h"

#include "Application/ApplicationAboutThisSettingsScreen.h"
#include "Application/ApplicationAccessoryScreens.h"
#include "Application/ApplicationBattManagementScreen.h"
#include "Application/ApplicationGeneral_MicCalibViewer.h"
#include "Application/ApplicationGeneral_NetworkManagerMenu.h"
#include "Application/ApplicationGeneral_Overview.h"
#include "Application/ApplicationMeasurementExplorer.h"
#include "Application/ApplicationOnboardScreen.h"
#include "Application/ApplicationPavo.h"
#include "Application/ApplicationSettings_General.h"
#include "Application/ApplicationWifiSettingsScreen.h"
#include "Components/ComponentsGroup.h"
#include "DeviceDriver.h"
#include "Enums/Enums.h"
#include "LevelSelector/LevelSelector.h"
#include "Menus/Menus.h"
#include "PavoPopupTable.h"
#include "Popups/PopupsStatus.h"
#include "ReadingSelector/ReadingSelector.h"
#include "SlaveDisplay.h"
#include "Units/Units.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsGlobalStateDescription.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "Utils/UtilsStrings.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

CoreRoot* RootObject = nullptr;

namespace
{
constexpr int32_t kScreenWidth = 480;
constexpr int32_t kScreenHeight = 800;
constexpr int32_t kEwMemorySize = 0x800000;

DisplayInfo g_DisplayInfo;
KitViewport* g_pViewport = nullptr;
int g_mq = -1;
int g_fd_lock = -1;
SDisplayLoopKeys g_Keys;
// The stateless helpers every value text and chart frame asks for. They are
// auto-objects, which live while something refers to them: with nothing
// holding them, each drawn frame made them anew and the reclamation after
// it destroyed them again. Held from the start to the teardown.
KitRef<KitObject> g_aFrameHelpers[4];
alignas(16) uint8_t EwMemory[kEwMemorySize];
uint64_t (*g_pfnClock)() = nullptr;
void (*g_pfnSleep)(int32_t) = nullptr;
// SIGTERM or SIGINT (a desktop run's end): the loop ends as after a global
// shutdown, but alone, so the queue, the socket file and the console are
// put back.
volatile std::sig_atomic_t g_bTerminate = 0;

void onTerminate(int)
{
    g_bTerminate = 1;
    EwBspWakeGui();
}

uint64_t now()
{
    return g_pfnClock ? g_pfnClock() : getMillisTimestamp();
}

// Sleeps on the queue and the readers' wake-up until the next timer.
void waitMs(int32_t iMs)
{
    if (g_pfnSleep)
        g_pfnSleep(iMs);
    else
        EwBspWaitForWork(g_mq, iMs);
}
}  // namespace

bool PavoChooseClasses()
{
    // As in Frontis: the units below the screens name neither the menus,
    // the reason texts nor the selector trees. The system screens use no
    // frequency-weighting or percentile selector.
    DeviceTooltipClass = PopupsBlockingTooltip::Class();
    EnumsTopMenuProviderClasses = MenusTopMenuClasses();
    // The system screens only: a measurement screen's id leaves the system
    // display without a container, so it never opens a screen here.
    UtilsScreenClasses = {};
    UtilsScreenClasses[11] = ApplicationGeneral_Overview::Class();
    UtilsScreenClasses[15] = ApplicationSettings_General::Class();
    UtilsScreenClasses[17] = ApplicationAboutThisSettingsScreen::Class();
    UtilsScreenClasses[14] = ApplicationBattManagementScreen::Class();
    UtilsScreenClasses[41] = ApplicationAccessoriesList::Class();
    UtilsScreenClasses[42] = ApplicationAccessoryDetail::Class();
    UtilsScreenClasses[44] = ApplicationAccessoryDigitalIO::Class();
    UtilsScreenClasses[12] = ApplicationGeneral_NetworkManagerMenu::Class();
    UtilsScreenClasses[13] = ApplicationWifiSettingsScreen::Class();
    UtilsScreenClasses[9] = ApplicationGeneral_MicCalibViewer::Class();
    UtilsScreenClasses[20] = ApplicationMeasurementExplorer::Class();
    UtilsScreenClasses[29] = ApplicationOnboardScreen::Class();
    EnumsMenuBranches = {&LevelSelectorBranchByEnum, nullptr, &ReadingSelectorBranchByEnum, nullptr};
    ComponentsDisabledReason = &UtilsDisabledReason;
    ApplicationPopupClasses = PavoPopupClasses();

    // A row forgotten here would only show as a screen or popup that never
    // opens, far from its cause.
    return ApplicationEveryClassIsWired("Pavo", kPavoScreens, kPavoNoPopup, kPavoLastPopup + 1);
}

void PavoSetClock(uint64_t (*pfnMillis)())
{
    g_pfnClock = pfnMillis;
}

void PavoSetSleep(void (*pfnSleepMs)(int32_t))
{
    g_pfnSleep = pfnSleepMs;
}

bool EwInit()
{
    // The slave maps the shared object for frames of this size.
    g_DisplayInfo.DisplayWidth = kScreenWidth;
    g_DisplayInfo.DisplayHeight = kScreenHeight;

    DisplayLoop_Label("Initialize Display...", 45);
    if (!DisplayLoop_Result(EwBspDisplayInit(&g_DisplayInfo)))
        return false;

    DisplayLoop_Label("Initialize Touch Driver...", 45);
    EwBspTouchInit(kScreenWidth, kScreenHeight, g_DisplayInfo.DisplayWidth, g_DisplayInfo.DisplayHeight);
    DisplayLoop_Result(true);

    DisplayLoop_Label("Initialize KeyPad...", 46);
    EwBspKeyPadInit();
    DisplayLoop_Result(true);

    DisplayLoop_Label("Initialize Memory Manager...", 45);
    EwInitHeap(0);
    EwAddHeapMemoryPool(EwMemory, kEwMemorySize);
    DisplayLoop_Result(true);

    DisplayLoop_Label("Initialize Graphics Engine...", 45);
    if (!DisplayLoop_Result(EwInitGraphicsEngine(0)))
        return false;

    DisplayLoop_Label("Create Embedded Wizard Root Object...", 45);
    // The step's line says [failed] after the ids without a class.
    if (!PavoChooseClasses())
        return DisplayLoop_Result(false);
    auto* pRoot = static_cast<CoreRoot*>(EwNewObjectIndirect(ApplicationPavo::Class(), 0));
    if (!DisplayLoop_Result(pRoot != nullptr))
        return false;
    EwLockObject(pRoot);
    pRoot->Initialize(KitPoint{kScreenWidth, kScreenHeight});
    RootObject = pRoot;
    g_aFrameHelpers[0] = EwGetAutoObject(UtilsConvert);
    g_aFrameHelpers[1] = EwGetAutoObject(UtilsValueHelper);
    g_aFrameHelpers[2] = EwGetAutoObject(UtilsStrings);
    g_aFrameHelpers[3] = EwGetAutoObject(UnitsUnits);

    DisplayLoop_Label("Create Embedded Wizard Viewport...", 45);
    g_pViewport = EwInitViewport(KitPoint{kScreenWidth, kScreenHeight},
                                 EwNewRect(0, 0, g_DisplayInfo.DisplayWidth, g_DisplayInfo.DisplayHeight), 0, 255,
                                 g_DisplayInfo.FrameBuffer, g_DisplayInfo.DoubleBuffer, nullptr, &GfxEndUpdate);
    if (!DisplayLoop_Result(g_pViewport != nullptr))
        return false;

    // Without the link the loop runs on and shows what it has; the link's
    // own lines say what failed.
    g_mq = DeviceDriver_Initialize(kSystemDisplayLink);
    // The lock Frontis takes while it draws: the device in use, never created.
    g_fd_lock = ::open(EwBspDisplayDevicePath().c_str(), O_RDONLY | O_CLOEXEC);

    std::printf("Starting Embedded Wizard main loop - press <p> to shutdown application...\n");
    std::fflush(stdout);
    return true;
}

int EwProcess()
{
    EwBspKeepAlive();
    int32_t iWork = DeviceDriver_ProcessData();
    if (GetGlobalShutdownVal() != 0 || g_bTerminate != 0)
        return -69;
    // From here on a key, a contact or a signal wakes the next idle wait.
    EwBspWakeClear();

    // Input belongs to the program Frontis shows. A key held while Frontis
    // had the screen is released in the first shown pass that finds it up.
    if (EwBspTouchSlaveAliveAndActive())
    {
        iWork |= static_cast<int32_t>(DisplayLoop_Keys(RootObject, g_Keys, EwBspGetKey(), now()));
        iWork |= static_cast<int32_t>(DisplayLoop_Touch(RootObject));
    }

    iWork |= EwProcessTimers();
    // A pass that applied a message does not sleep: at start-up hundreds of
    // answers wait, one per pass.
    const bool bApplied = g_mq >= 0 && DeviceDriver_ApplyOneMessage(g_mq);
    iWork |= EwProcessSignals();

    if (iWork == 0 && !bApplied)
    {
        if (const int32_t iWait = DisplayLoop_IdleWaitMs(g_Keys, now()); iWait > 0)
            waitMs(iWait);
        return 1;
    }

    DisplayLoop_Redraw(RootObject, g_pViewport, g_fd_lock);
    EwReclaimMemory();
    return 1;
}

void EwDone()
{
    DeviceDriver_Deinitialize();

    DisplayLoop_Label("Shutting down Application...", 45);
    DisplayLoop_DoneRedraw();
    for (KitRef<KitObject>& helper : g_aFrameHelpers)
        helper = nullptr;
    EwDoneViewport(g_pViewport);
    g_pViewport = nullptr;
    if (RootObject)
        EwUnlockObject(RootObject);
    RootObject = nullptr;
    EwReclaimMemory();
    DisplayLoop_Result(true);

    DisplayLoop_Label("Deinitialize Graphics Engine...", 45);
    EwDoneGraphicsEngine();
    DisplayLoop_Result(true);

    EwDoneHeap();

    DisplayLoop_Label("Deinitialize Touch Driver...", 45);
    EwBspTouchDone();
    DisplayLoop_Result(true);

    DisplayLoop_Label("Deinitialize KeyPad...", 39);
    EwBspKeyPadDone();
    DisplayLoop_Result(true);

    EwBspDisplayDone();
    if (g_fd_lock >= 0)
        ::close(g_fd_lock);
    g_fd_lock = -1;
}

void EwPrintSystemInfo()
{
    DisplayLoop_PrintSystemInfo(g_DisplayInfo, EwMemory, kEwMemorySize, kScreenWidth, kScreenHeight);
}

int PavoMain()
{
    if (!DisplayLoop_ClaimProgram("Pavo", &onTerminate))
        return 1;
    EwBspConsoleInit();
    if (!EwInit())
    {
        EwBspConsoleDone();
        return 1;
    }
    EwPrintSystemInfo();
    int iResult = 1;
    while ((iResult = EwProcess()) > 0)
    {
    }
    EwDone();
    EwBspConsoleDone();
    return iResult;
}
