// Plays the instrument's keypad and touch panel into the display programs'
// input pipes under the root, reports onboarding completed as the system
// display does, and the network manager's presence as it would, for tests
// and for runs by hand.
//   DisplayInput key <code> press|release|tap|hold <ms>
//   DisplayInput touch <x> <y> [drag <x2> <y2>]
//   DisplayInput onboarded
//   DisplayInput network-available
// The keypad is one pipe ("/dev/input/event0"): the program that shows
// reads it, the other leaves it alone. Each program has a touch pipe of its
// own, the measurement display's "/dev/input/event2" and the system
// display's "/dev/input/event2.pavo" (its EW_TOUCHDEVICE). A touch goes to
// the pipe of the program that has the input by the words of the control
// block, the rule both readers follow: a reader that does not have it
// holds back what it reads until it has, so a touch made on the other
// program's screen would come to it later as a tap of its own.
#include "RunSettings.h"
#include "RuntimeEnv.h"
#include "SlaveInfo.h"
#include "threads/sockets/SocketPaths.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <string>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr char kKeypad[] = "/dev/input/event0";
constexpr const char* kapszTouchPanels[] = {"/dev/input/event2", "/dev/input/event2.pavo"};
// The keypad's reader waits this long after a press for a second key of a
// chord and drops a press released meanwhile; a tap holds the key past it
// and past a pass of the GUI.
constexpr int kTapMs = 150;
// A drag moves in steps of this many pixels, one report each, at the
// panel's report rate.
constexpr int kDragStep = 8;
constexpr int kReportMs = 16;
constexpr uint32_t kOnboardingCompleted = 467;
constexpr uint32_t kNmAvailable = 254;

input_event event(uint16_t u16Type, uint16_t u16Code, int32_t iValue)
{
    input_event e{};
    e.type = u16Type;
    e.code = u16Code;
    e.value = iValue;
    return e;
}

// An input pipe open for writing, or -1 with the reason printed: no such
// pipe, or no program reading it.
int openPipe(const char* pszDevice)
{
    const std::string strPath = Qor_Engine::RuntimeEnv::path(pszDevice);
    const int iFd = ::open(strPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFd < 0)
        std::fprintf(stderr, "%s: %s\n", strPath.c_str(),
                     errno == ENXIO ? "no program reads it" : std::strerror(errno));
    return iFd;
}

// Whole reports or none: a reader must never see half an event.
bool write(int iFd, const std::vector<input_event>& events)
{
    const size_t uBytes = events.size() * sizeof(input_event);
    return ::write(iFd, events.data(), uBytes) == static_cast<ssize_t>(uBytes);
}

void sleepMs(int iMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(iMs));
}

bool parseInt(const char* psz, int& iValue)
{
    char* pEnd = nullptr;
    errno = 0;
    const long l = std::strtol(psz, &pEnd, 10);
    if (errno != 0 || pEnd == psz || *pEnd != '\0' || l < 0 || l > 0xFFFF)
        return false;
    iValue = static_cast<int>(l);
    return true;
}

int key(int iCode, const std::string& strAction, int iHoldMs)
{
    const int iFd = openPipe(kKeypad);
    if (iFd < 0)
        return 1;
    const auto u16Code = static_cast<uint16_t>(iCode);
    bool bOk = true;
    if (strAction == "press" || strAction == "tap" || strAction == "hold")
        bOk = write(iFd, {event(EV_KEY, u16Code, 1), event(EV_SYN, SYN_REPORT, 0)});
    if (bOk && (strAction == "tap" || strAction == "hold"))
        sleepMs(strAction == "tap" ? kTapMs : iHoldMs);
    if (bOk && strAction != "press")
        bOk = write(iFd, {event(EV_KEY, u16Code, 0), event(EV_SYN, SYN_REPORT, 0)});
    if (!bOk)
        std::fprintf(stderr, "%s: %s\n", kKeypad, std::strerror(errno));
    ::close(iFd);
    return bOk ? 0 : 1;
}

// Whether the system display has the input: it is alive and shown. Without
// a control block (no display program has made it yet) the measurement
// display has it.
bool systemDisplayHasTheInput()
{
    const int iFd = ::shm_open(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (iFd < 0)
        return false;
    struct stat st{};
    void* p = MAP_FAILED;
    if (::fstat(iFd, &st) == 0 && st.st_size >= static_cast<off_t>(sizeof(SlaveInfo)))
        p = ::mmap(nullptr, sizeof(SlaveInfo), PROT_READ, MAP_SHARED, iFd, 0);
    ::close(iFd);
    if (p == MAP_FAILED)
        return false;
    const auto* pInfo = static_cast<const volatile SlaveInfo*>(p);
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const bool bHas = pInfo->Active == 1 && SlaveInfo_KeepAliveIsFresh(pInfo->KeepAlive, now.tv_sec);
    ::munmap(p, sizeof(SlaveInfo));
    return bHas;
}

// One contact in slot 0: down at the first point, through the path, lifted
// at its end; the pipe of the program that has the input when it comes
// down gets each report.
int touch(const std::vector<std::pair<int, int>>& path)
{
    int iFd = openPipe(kapszTouchPanels[systemDisplayHasTheInput() ? 1 : 0]);
    if (iFd < 0)
        return 1;
    auto report = [&](const std::vector<input_event>& events) {
        if (iFd >= 0 && !write(iFd, events))
        {
            // A reader that does not keep up loses the contact.
            std::fprintf(stderr, "a touch pipe: %s\n", std::strerror(errno));
            ::close(iFd);
            iFd = -1;
        }
    };
    auto at = [](int x, int y) {
        return std::vector<input_event>{event(EV_ABS, ABS_MT_SLOT, 0), event(EV_ABS, ABS_MT_POSITION_X, x),
                                        event(EV_ABS, ABS_MT_POSITION_Y, y), event(EV_SYN, SYN_REPORT, 0)};
    };
    std::vector<input_event> down = at(path.front().first, path.front().second);
    down.insert(down.begin() + 1, event(EV_ABS, ABS_MT_TRACKING_ID, 1));
    report(down);
    sleepMs(kReportMs);
    for (size_t u = 1; u < path.size(); ++u)
    {
        const auto [x0, y0] = path[u - 1];
        const auto [x1, y1] = path[u];
        const int iSteps = std::max(1, std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / kDragStep);
        for (int i = 1; i <= iSteps; ++i)
        {
            report(at(x0 + (x1 - x0) * i / iSteps, y0 + (y1 - y0) * i / iSteps));
            sleepMs(kReportMs);
        }
    }
    // A tap is held for a few reports, as a finger is.
    if (path.size() == 1)
        sleepMs(5 * kReportMs);
    report({event(EV_ABS, ABS_MT_SLOT, 0), event(EV_ABS, ABS_MT_TRACKING_ID, -1), event(EV_SYN, SYN_REPORT, 0)});
    if (iFd < 0)
        return 1;
    ::close(iFd);
    return 0;
}

// One value datagram to the system service on a peer's link.
int sendToPavoCore(const char* pszLink, uint32_t u32Wire, uint32_t u32Value)
{
    const std::string strPath = Qor_Engine::RuntimeEnv::path(pszLink);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (strPath.size() >= sizeof(addr.sun_path))
    {
        std::fprintf(stderr, "%s: the path is too long for a socket\n", strPath.c_str());
        return 1;
    }
    std::memcpy(addr.sun_path, strPath.c_str(), strPath.size() + 1);
    const uint32_t au32Datagram[4] = {0, 0, u32Wire, u32Value};
    const int iFd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool bSent =
        iFd >= 0 && ::sendto(iFd, au32Datagram, sizeof(au32Datagram), 0, reinterpret_cast<const sockaddr*>(&addr),
                             sizeof(addr)) == static_cast<ssize_t>(sizeof(au32Datagram));
    if (!bSent)
        std::fprintf(stderr, "%s: %s (is PavoCore running under this root?)\n", strPath.c_str(), std::strerror(errno));
    if (iFd >= 0)
        ::close(iFd);
    return bSent ? 0 : 1;
}

// ONBOARDING_COMPLETED 1 on the system display's link to the system
// service, as the last page of the first-start setup sends it.
int onboarded()
{
    return sendToPavoCore(Qor_Engine::SocketPath::FromOSLocalUIToPavoCore, kOnboardingCompleted, 1);
}

// NM_AVAILABLE 1 on the network manager's link to the system service: the
// first-start setup waits for it on its first page, and a run without the
// network manager never sends it.
int networkAvailable()
{
    return sendToPavoCore(Qor_Engine::SocketPath::FromNWMgrToMFCore, kNmAvailable, 1);
}

int usage(const char* pszName)
{
    std::fprintf(stderr,
                 "usage: %s key <code> press|release|tap|hold <ms>\n"
                 "       %s touch <x> <y> [drag <x2> <y2>]\n"
                 "       %s onboarded\n"
                 "       %s network-available\n",
                 pszName, pszName, pszName, pszName);
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    AdoptRunSettings();
    if (const std::string strError = Qor_Engine::RuntimeEnv::settingsError(); !strError.empty())
    {
        std::fprintf(stderr, "%s\n", strError.c_str());
        return 2;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    int a = 0;
    int b = 0;
    if (args.size() == 1 && args[0] == "onboarded")
        return onboarded();
    if (args.size() == 1 && args[0] == "network-available")
        return networkAvailable();
    if (args.size() >= 3 && args[0] == "key" && parseInt(argv[2], a))
    {
        if (args.size() == 3 && (args[2] == "press" || args[2] == "release" || args[2] == "tap"))
            return key(a, args[2], 0);
        if (args.size() == 4 && args[2] == "hold" && parseInt(argv[4], b))
            return key(a, args[2], b);
    }
    if (!args.empty() && args[0] == "touch" && (args.size() == 3 || args.size() == 6) && parseInt(argv[2], a) &&
        parseInt(argv[3], b))
    {
        std::vector<std::pair<int, int>> path{{a, b}};
        int c = 0;
        int d = 0;
        if (args.size() == 6 && !(args[3] == "drag" && parseInt(argv[5], c) && parseInt(argv[6], d)))
            return usage(argv[0]);
        if (args.size() == 6)
            path.emplace_back(c, d);
        return touch(path);
    }
    return usage(argv[0]);
}
