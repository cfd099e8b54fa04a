#include "Frontis.h"
#include "FrontisPopupTable.h"

#include "Application/ApplicationAboutThisSettingsScreen.h"
#include "Application/ApplicationAccessoryScreens.h"
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationBattManagementScreen.h"
#include "Application/ApplicationContentContainer.h"
#include "Application/ApplicationControlBarRT60.h"
#include "Application/ApplicationControlBarSLM.h"
#include "Application/ApplicationControlBarSTIPA.h"
#include "Application/ApplicationControlBarSoundInsulation.h"
#include "Application/ApplicationGeneral_MicCalibViewer.h"
#include "Application/ApplicationGeneral_NetworkManagerMenu.h"
#include "Application/ApplicationGeneral_Overview.h"
#include "Application/ApplicationMeasurementExplorer.h"
#include "Application/ApplicationOnboardScreen.h"
#include "Application/ApplicationRT_Main_Screen.h"
#include "Application/ApplicationRT_Settings.h"
#include "Application/ApplicationRT_TableScreen.h"
#include "Application/ApplicationRT_TimeScreen.h"
#include "Application/ApplicationSI_ChartResultScreen.h"
#include "Application/ApplicationSI_RT_BarScreen.h"
#include "Application/ApplicationSI_RT_TableScreen.h"
#include "Application/ApplicationSI_RT_TimeScreen.h"
#include "Application/ApplicationSI_SLM_LineScreen.h"
#include "Application/ApplicationSI_SettingsScreen.h"
#include "Application/ApplicationSI_TableResultScreen.h"
#include "Application/ApplicationSLM_CIC_Settings.h"
#include "Application/ApplicationSLM_NumericalContenScreen.h"
#include "Application/ApplicationSLM_RTAContentScreen.h"
#include "Application/ApplicationSLM_Set_Averages.h"
#include "Application/ApplicationSLM_Set_K_Set.h"
#include "Application/ApplicationSLM_Set_MarkerPages.h"
#include "Application/ApplicationSLM_Set_ReportRecording.h"
#include "Application/ApplicationSLM_SettingsScreen.h"
#include "Application/ApplicationSLM_XTContentScreen.h"
#include "Application/ApplicationSTIPA_AmbientNoiseContentScreen.h"
#include "Application/ApplicationSTIPA_MFTableContentScreen.h"
#include "Application/ApplicationSTIPA_NumericalContenScreen.h"
#include "Application/ApplicationSTIPA_Settings.h"
#include "Application/ApplicationSettings_General.h"
#include "Application/ApplicationWifiSettingsScreen.h"
#include "Components/ComponentsChart.h"
#include "Components/ComponentsGroup.h"
#include "DeviceDriver.h"
#include "DisplayLoop.h"
#include "Enums/Enums.h"
#include "FWTWSelector/FWTWSelector.h"
#include "LevelSelector/LevelSelector.h"
#include "Menus/Menus.h"
#include "Popups/PopupsCyclesPositionsPopup.h"
#include "Popups/PopupsStatus.h"
#include "ReadingSelector/ReadingSelector.h"
#include "ShadowFrameBuffer.h"
#include "Units/Units.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsGlobalStateDescription.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "Utils/UtilsStrings.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

#include <csignal>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CoreRoot* RootObject = nullptr;

namespace
{
// EwScreenSize, the GUI size of the project.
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
// SIGTERM or SIGINT (a desktop run's end): the loop ends as after a global
// shutdown, but alone, so the queue, the socket file and the console are
// put back.
volatile std::sig_atomic_t g_bTerminate = 0;

void onTerminate(int)
{
    g_bTerminate = 1;
    EwBspWakeGui();
}
void (*g_pfnSleep)(int32_t) = nullptr;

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

void label(const char* pszText, int iWidth)
{
    DisplayLoop_Label(pszText, iWidth);
}

bool result(bool bOk)
{
    return DisplayLoop_Result(bOk);
}

// The system display announced an area or came or went: the root's slave
// view takes it. True when there was a view to take it.
bool updateSlaveView()
{
    auto* pApplication = EwCastObject<ApplicationApplication>(RootObject);
    if (!pApplication || !pApplication->SlaveView)
        return false;
    pApplication->SlaveView->UpdateSlave(nullptr);
    return true;
}
}  // namespace

void FrontisSetClock(uint64_t (*pfnMillis)())
{
    g_pfnClock = pfnMillis;
}

void FrontisSetSleep(void (*pfnSleepMs)(int32_t))
{
    g_pfnSleep = pfnSleepMs;
}

void FrontisSetQueue(int iQueue)
{
    g_mq = iQueue;
}

bool EwInit()
{
    label("Initialize KeyPad...", 44);
    EwBspKeyPadInit();
    result(true);

    label("Initialize Display...", 45);
    if (!result(EwBspDisplayInit(&g_DisplayInfo)))
        return false;

    label("Initialize Touch Driver...", 45);
    EwBspTouchInit(kScreenWidth, kScreenHeight, g_DisplayInfo.DisplayWidth, g_DisplayInfo.DisplayHeight);
    result(true);

    label("Initialize Memory Manager...", 45);
    EwInitHeap(0);
    EwAddHeapMemoryPool(EwMemory, kEwMemorySize);
    result(true);

    label("Initialize Graphics Engine...", 45);
    if (!result(EwInitGraphicsEngine(0)))
        return false;

    label("Create Embedded Wizard Root Object...", 45);
    // The step's line says [failed] after the ids without a class.
    if (!FrontisChooseClasses())
        return result(false);
    auto* pRoot = static_cast<CoreRoot*>(EwNewObjectIndirect(ApplicationApplication::Class(), 0));
    if (!result(pRoot != nullptr))
        return false;
    EwLockObject(pRoot);
    pRoot->Initialize(KitPoint{kScreenWidth, kScreenHeight});
    RootObject = pRoot;
    g_aFrameHelpers[0] = EwGetAutoObject(UtilsConvert);
    g_aFrameHelpers[1] = EwGetAutoObject(UtilsValueHelper);
    g_aFrameHelpers[2] = EwGetAutoObject(UtilsStrings);
    g_aFrameHelpers[3] = EwGetAutoObject(UnitsUnits);

    label("Create Embedded Wizard Viewport...", 45);
    g_pViewport = EwInitViewport(KitPoint{kScreenWidth, kScreenHeight},
                                 EwNewRect(0, 0, g_DisplayInfo.BufferWidth, g_DisplayInfo.BufferHeight), 0, 255,
                                 g_DisplayInfo.FrameBuffer, g_DisplayInfo.DoubleBuffer, nullptr, nullptr);
    if (!result(g_pViewport != nullptr))
        return false;

    SlaveView_Initialize(g_DisplayInfo.BufferWidth, g_DisplayInfo.BufferHeight);
    g_mq = DeviceDriver_Initialize(kMeasurementDisplayLink);
    // Without them the display would show its first screen and never hear
    // of the measurement program; the line above says which one failed.
    if (g_mq < 0)
    {
        std::fprintf(stderr, "Frontis cannot start without its receive queue and its link to the measurement program\n");
        return false;
    }
    // The lock a screenshot reader shares: the device in use, never created.
    g_fd_lock = ::open(EwBspDisplayDevicePath().c_str(), O_RDONLY | O_CLOEXEC);
    SlaveView_StartWatch();

    std::printf("Starting Embedded Wizard main loop - press <p> to shutdown application...\n");
    std::fflush(stdout);
    return true;
}

int EwProcess()
{
    int32_t iWork = DeviceDriver_ProcessData();
    if (GetGlobalShutdownVal() != 0 || g_bTerminate != 0)
        return -69;
    // From here on a key, a contact or a signal wakes the next idle wait.
    EwBspWakeClear();

    iWork |= static_cast<int32_t>(DisplayLoop_Keys(RootObject, g_Keys, EwBspGetKey(), now()));
    iWork |= static_cast<int32_t>(DisplayLoop_Touch(RootObject));
    if (SlaveView_TakeNews())
        iWork |= static_cast<int32_t>(updateSlaveView());

    iWork |= EwProcessTimers();
    // A pass that applied a message does not sleep: at start-up hundreds of
    // answers wait, one per pass.
    const bool bApplied = DeviceDriver_ApplyOneMessage(g_mq);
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
    SlaveView_StopWatch();
    SlaveView_Deinitialize();
    DeviceDriver_Deinitialize();

    label("Shutting down Application...", 45);
    DisplayLoop_DoneRedraw();
    for (KitRef<KitObject>& helper : g_aFrameHelpers)
        helper = nullptr;
    EwDoneViewport(g_pViewport);
    g_pViewport = nullptr;
    if (RootObject)
        EwUnlockObject(RootObject);
    RootObject = nullptr;
    EwReclaimMemory();
    result(true);

    label("Deinitialize Graphics Engine...", 45);
    EwDoneGraphicsEngine();
    result(true);

    EwDoneHeap();

    label("Deinitialize Touch Driver...", 45);
    EwBspTouchDone();
    result(true);

    label("Deinitialize KeyPad...", 39);
    EwBspKeyPadDone();
    result(true);

    EwBspDisplayDone();
    if (g_fd_lock >= 0)
        ::close(g_fd_lock);
    g_fd_lock = -1;
}

void EwPrintSystemInfo()
{
    DisplayLoop_PrintSystemInfo(g_DisplayInfo, EwMemory, kEwMemorySize, kScreenWidth, kScreenHeight);
}

int FrontisMain()
{
    if (!DisplayLoop_ClaimProgram("Frontis", &onTerminate))
        return 1;
    EwBspConsoleInit();
    if (!EwInit())
        return 1;
    EwPrintSystemInfo();
    int iResult = 1;
    while ((iResult = EwProcess()) > 0)
    {
    }
    EwDone();
    EwBspConsoleDone();
    return iResult;
}
