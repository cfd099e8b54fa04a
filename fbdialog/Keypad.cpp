#include "Keypad.h"

#include "RuntimeEnv.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace Pixdlg
{
namespace
{
constexpr int kLastInputEntry = 8;
constexpr size_t kMaxNameBytes = 256;

bool readName(const std::string& strPath, std::string& strName)
{
    FILE* f = std::fopen(strPath.c_str(), "re");
    if (f == nullptr)
        return false;
    char acBuffer[kMaxNameBytes];
    const size_t n = std::fread(acBuffer, 1, sizeof(acBuffer), f);
    std::fclose(f);
    strName.assign(acBuffer, n);
    return true;
}
}  // namespace

CKeypad::CKeypad() = default;

CKeypad::~CKeypad()
{
    if (m_iFd >= 0)
        ::close(m_iFd);
}

int CKeypad::getKey()
{
    return 0;
}

int CKeypad::FindDevice(const char* pszName)
{
    m_strDevicePath.reset();
    if (pszName == nullptr)
        return -2;
    const size_t uLength = std::strlen(pszName);
    for (int n = 0; n <= kLastInputEntry; ++n)
    {
        std::string strName;
        if (!readName(Qor_Engine::RuntimeEnv::path("/sys/class/input/input" + std::to_string(n) + "/name"), strName))
            continue;
        // The name file ends with a line feed; only the start is compared.
        if (strName.compare(0, uLength, pszName) == 0 && strName.size() >= uLength)
        {
            m_strDevicePath = "/dev/input/event" + std::to_string(n);
            return 0;
        }
    }
    return -2;
}

int CKeypad::OpenDevice()
{
    if (!m_strDevicePath)
        return -2;
    // Not blocking: every read follows a poll, and opening a device node
    // that is a FIFO without writer must not hang the host.
    const int iFd = ::open(Qor_Engine::RuntimeEnv::path(*m_strDevicePath).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFd < 0)
        return -2;
    if (m_iFd >= 0)
        ::close(m_iFd);
    m_iFd = iFd;
    return 0;
}

int CKeypad::WaitKeyEvent(float fTimeout)
{
    using Clock = std::chrono::steady_clock;
    // NaN and negative times poll once; a day is as long as anyone waits.
    const double dTimeout = std::isnan(fTimeout) ? 0.0 : std::clamp(static_cast<double>(fTimeout), 0.0, 86400.0);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dTimeout));
    pollfd pfd{m_iFd, POLLIN, 0};  // a descriptor of -1 is not watched: the whole time passes
    for (;;)
    {
        const auto remaining = std::max(deadline - Clock::now(), Clock::duration::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining);
        const timespec ts{static_cast<time_t>(seconds.count()),
                          static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(remaining - seconds).count())};
        const int iReady = ::ppoll(&pfd, 1, &ts, nullptr);
        if (iReady < 0 && errno == EINTR)
            continue;
        if (iReady != 1)
            return -1;
        break;
    }
    if ((pfd.revents & POLLIN) == 0)
    {
        // Hung up or failed: nothing will come, and answering at once would
        // make a caller that waits for a key spin. Let the time pass.
        std::this_thread::sleep_until(deadline);
        return -1;
    }
    input_event event{};
    ssize_t n = 0;
    do
        n = ::read(m_iFd, &event, sizeof(event));
    while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(sizeof(event)) || event.type != EV_KEY || event.value != 1)
        return -1;
    return event.code;
}

CTCA8418Keypad::CTCA8418Keypad()
{
    FindDevice("tca8418");
    m_KeyMap = {
        {152, kKeyLeave},   {150, kKeyCancel}, {149, kKeyChoose}, {50, kKeyChooseToo},
        {6, kKeyPrevious}, {7, kKeyNext},     {53, kKeyQuit},
    };
}

int CTCA8418Keypad::WaitKeyEvent(float fTimeout)
{
    const int iCode = CKeypad::WaitKeyEvent(fTimeout);
    if (iCode < 1)
        return -1;
    const auto it = m_KeyMap.find(iCode);
    return it != m_KeyMap.end() ? it->second : iCode;
}
}  // namespace Pixdlg
