// Watches a running ZelNonTA from the local display's socket pair: waits
// until the program opens its displays, starts a measurement and prints the
// run status, the five level panels and the sound-insulation calculation
// server's state as they arrive, until Ctrl-C.
//
//   ZelSimDisplay [--system-service] [--no-start]
//
// --system-service also plays the system service (on a desktop without it
// the program never opens its displays). The panels show the program's
// stored selection (by default LAF, LAeq, LCpeak, LAFmin, LAFmax). The program's
// root and IPC prefix come from ZEL_ROOT and ZEL_IPC_PREFIX, as for the
// program itself.

#include "CParams.h"
#include "SimPeers.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/LevelTypes.h"

#include <csignal>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Qor_Engine::SimPeers;
using namespace std::chrono_literals;

volatile std::sig_atomic_t g_bStop = 0;

void onStop(int)
{
    g_bStop = 1;
}

int usage()
{
    std::fprintf(stderr, "usage: ZelSimDisplay [--system-service] [--no-start]\n");
    return 2;
}

constexpr Qor_Engine::CParams::Enum kaePanelSignal[5] = {
    Qor_Engine::CParams::SLM_PANEL_1_SIGNAL, Qor_Engine::CParams::SLM_PANEL_2_SIGNAL,
    Qor_Engine::CParams::SLM_PANEL_3_SIGNAL, Qor_Engine::CParams::SLM_PANEL_4_SIGNAL,
    Qor_Engine::CParams::SLM_PANEL_5_SIGNAL,
};

uint32_t wireIdOf(Qor_Engine::CParams::Enum eId)
{
    return Qor_Engine::CParams::m_u32IdTable[eId];
}

// The name of the level type that a panel shows ("LAeq"), from the program's
// answer to SLM_PANEL_n_SIGNAL; empty until it came.
std::string levelTypeOf(const CLocalDisplayPeer& display, unsigned u32Panel)
{
    using Qor_Engine::CSlmLevelType;
    const auto payload = display.last(wireIdOf(kaePanelSignal[u32Panel]));
    if (!payload || payload->size() != 4)
        return {};
    uint32_t u32Wire = 0;
    std::memcpy(&u32Wire, payload->data(), 4);
    if (u32Wire >= CSlmLevelType::ID_N)
        return "level type " + std::to_string(u32Wire);
    return CSlmLevelType::m_pi8ReportTextTable[CSlmLevelType::m_eEnumTable[u32Wire]];
}

// The text of a status's wire id; the number itself beyond the set.
template <class TSet>
std::string statusText(uint32_t u32Wire)
{
    if (u32Wire >= TSet::ID_N)
        return std::to_string(u32Wire);
    return TSet::m_pi8ReportTextTable[TSet::m_eEnumTable[u32Wire]];
}

// Whether a live process has bound the datagram socket at the path: binding
// over it would cut that process off (Frontis, another copy of this tool).
bool isSocketHeld(const std::string& strPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (strPath.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, strPath.c_str(), strPath.size() + 1);
    const int iSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (iSocket < 0)
        return false;
    const bool bHeld = ::connect(iSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(iSocket);
    return bHeld;
}

// "Frontis (pid 1234)" for the process that holds the socket bound at the
// path, from the kernel's socket table and the processes' descriptors that
// this user may read; "another process" when it cannot be told.
std::string socketHolder(const std::string& strPath)
{
    std::ifstream table("/proc/net/unix");
    std::string strLine;
    std::string strInode;
    std::getline(table, strLine);  // the heading
    while (std::getline(table, strLine))
    {
        std::istringstream fields(strLine);
        std::string astr[8];
        for (std::string& str : astr)
            fields >> str;
        if (astr[7] == strPath)
            strInode = astr[6];
    }
    if (strInode.empty())
        return "another process";
    const std::string strTarget = "socket:[" + strInode + "]";
    DIR* pProc = ::opendir("/proc");
    if (pProc == nullptr)
        return "another process";
    std::string strHolder = "another process";
    while (const dirent* pEntry = ::readdir(pProc))
    {
        const std::string strPid = pEntry->d_name;
        if (strPid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string strFds = "/proc/" + strPid + "/fd";
        DIR* pFds = ::opendir(strFds.c_str());
        if (pFds == nullptr)
            continue;
        bool bFound = false;
        while (const dirent* pFd = ::readdir(pFds))
        {
            char szLink[64] = {};
            const std::string strFd = strFds + "/" + pFd->d_name;
            if (::readlink(strFd.c_str(), szLink, sizeof(szLink) - 1) > 0 && strTarget == szLink)
                bFound = true;
        }
        ::closedir(pFds);
        if (bFound)
        {
            std::string strName;
            std::getline(std::ifstream("/proc/" + strPid + "/comm"), strName);
            strHolder = strName + " (pid " + strPid + ")";
            break;
        }
    }
    ::closedir(pProc);
    return strHolder;
}

// The calculation server's state as the program passes it on.
void printServerState(const SDatagram& d)
{
    using Qor_Engine::CParams;
    if (d.u32Wire == wireIdOf(CParams::DOTNETSVR_STATUS) && d.payload.size() == 4)
        std::printf("calculation server: %s\n", statusText<Qor_Engine::CDotNetSvrStatus>(d.u32()).c_str());
    else if (d.u32Wire == wireIdOf(CParams::DOTNETSVR_NXR_CALC_STATUS) && d.payload.size() == 4)
        std::printf("calculation: %s\n", statusText<Qor_Engine::CDotNetSvrNXRCalcStatus>(d.u32()).c_str());
    else if (d.u32Wire == wireIdOf(CParams::DOTNETSVR_NXR_STATUS_STRING))
        std::printf("calculation message: %.*s\n",
                    static_cast<int>(strnlen(reinterpret_cast<const char*>(d.payload.data()), d.payload.size())),
                    reinterpret_cast<const char*>(d.payload.data()));
    else
        return;
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv)
{
    bool bSystemService = false;
    bool bStart = true;
    for (int i = 1; i < argc; ++i)
    {
        const std::string strArg = argv[i];
        if (strArg == "--system-service")
            bSystemService = true;
        else if (strArg == "--no-start")
            bStart = false;
        else
            return usage();
    }

    struct sigaction stop{};
    stop.sa_handler = &onStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    std::unique_ptr<CSystemServicePeer> pSystemService;
    if (bSystemService)
    {
        pSystemService = std::make_unique<CSystemServicePeer>(Qor_Engine::RuntimeEnv::pathForCreate("/media/SdCard1/"));
        if (!pSystemService->isBound())
        {
            std::fprintf(stderr, "ZelSimDisplay: cannot bind the system service's socket (is PavoCore running?)\n");
            return 1;
        }
    }
    // One local display at a time: the measurement program sends to whoever
    // holds the socket.
    const std::string strDisplaySocket = Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToLocalUi);
    if (isSocketHeld(strDisplaySocket))
    {
        std::fprintf(stderr,
                     "ZelSimDisplay: the local display's socket %s is held by %s; one local display at a time: "
                     "stop it first (scripts/run.sh starts Frontis unless ZEL_RUN_WITHOUT_FRONTIS=1)\n",
                     strDisplaySocket.c_str(), socketHolder(strDisplaySocket).c_str());
        return 1;
    }
    CLocalDisplayPeer display;
    if (!display.isBound())
    {
        std::fprintf(stderr, "ZelSimDisplay: cannot bind the local display's socket\n");
        return 1;
    }
    display.onRunStatus = [](uint32_t u32Wire) {
        std::printf("RUN_STATUS %u %s\n", u32Wire, runStatusText(u32Wire).c_str());
        std::fflush(stdout);
    };
    display.onPanel = [&display](unsigned u32Panel, const SPanelValue& v) {
        const std::string strType = levelTypeOf(display, u32Panel);
        std::printf("panel %u: %s %.2f dB (range %u, limit %u)\n", u32Panel + 1,
                    strType.empty() ? "(level type not known yet)" : strType.c_str(), static_cast<double>(v.f32Value),
                    v.au8Attr[0], v.au8Attr[1]);
        std::fflush(stdout);
    };

    display.onDatagram = &printServerState;

    const std::string strRoot = Qor_Engine::RuntimeEnv::root().empty() ? "/" : Qor_Engine::RuntimeEnv::root();
    const std::string strPrefix = Qor_Engine::RuntimeEnv::ipcName("");
    std::printf("waiting for ZelNonTA (root %s, IPC prefix \"%s\") to open its displays...\n", strRoot.c_str(),
                strPrefix.substr(1).c_str());
    std::fflush(stdout);
    bool bStarted = false;
    unsigned uOpenings = 0;
    auto nextReminder = Clock::now() + 10s;
    while (!g_bStop)
    {
        if (pSystemService)
            pSystemService->pump(5ms);
        display.pump(50ms);
        if (!display.isOpen() && Clock::now() >= nextReminder)
        {
            // Most often a ZelNonTA that runs under another ZEL_ROOT or ZEL_IPC_PREFIX.
            std::printf("still waiting: nothing has come on %s; is ZelNonTA running with this ZEL_ROOT and "
                        "ZEL_IPC_PREFIX%s?\n",
                        Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToLocalUi).c_str(),
                        pSystemService ? "" : ", and a system service (PavoCore, or --system-service)");
            std::fflush(stdout);
            nextReminder = Clock::now() + 10s;
        }
        // Open again after the socket was bound anew: the panels are asked
        // for again, the measurement is not started twice.
        if (display.openings() != uOpenings)
        {
            uOpenings = display.openings();
            std::printf("displays open\n");
            for (const Qor_Engine::CParams::Enum eSignal : kaePanelSignal)
                display.request(wireIdOf(eSignal));
            // The numeric screen is shown: the level meter sends its panels.
            display.set(WIRE_SLM_PANEL_1_VISIBLE, 1);
            if (bStart && !bStarted)
                display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START);
            bStarted = true;
        }
    }
    return 0;
}
