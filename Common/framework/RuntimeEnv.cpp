#include "RuntimeEnv.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <system_error>

namespace Qor_Engine::RuntimeEnv
{
namespace
{
struct SSettings
{
    std::string strRoot;
    std::string strIpcPrefix;
    int iPortOffset = 0;
    bool bLogToStderr = false;
    std::string astrAlsa[4];
    std::string strTraceConsoleAddr;
};

std::string envOr(const char* pszName, const char* pszDefault)
{
    const char* pszValue = std::getenv(pszName);
    return (pszValue != nullptr && *pszValue != '\0') ? std::string(pszValue) : std::string(pszDefault);
}

SSettings readSettings()
{
    SSettings s;
    s.strRoot = envOr("ZEL_ROOT", "");
    while (s.strRoot.size() > 1 && s.strRoot.back() == '/')
        s.strRoot.pop_back();
    if (s.strRoot == "/")
        s.strRoot.clear();
    s.strIpcPrefix = envOr("ZEL_IPC_PREFIX", "");
    const std::string strOffset = envOr("ZEL_PORT_OFFSET", "0");
    int iOffset = 0;
    const auto [ptr, ec] = std::from_chars(strOffset.data(), strOffset.data() + strOffset.size(), iOffset);
    s.iPortOffset = (ec == std::errc() && ptr == strOffset.data() + strOffset.size()) ? iOffset : 0;
    s.bLogToStderr = envOr("ZEL_LOG_STDERR", "0") == "1";
    s.astrAlsa[static_cast<int>(EAlsaDevice::Capture)] = envOr("ZEL_ALSA_CAPTURE", "hw:qoraudioasoccar,0");
    s.astrAlsa[static_cast<int>(EAlsaDevice::Voice)] = envOr("ZEL_ALSA_VOICE", "hw:qoraudioasoccar,3");
    s.astrAlsa[static_cast<int>(EAlsaDevice::Playback)] = envOr("ZEL_ALSA_PLAYBACK", "hw:0,2");
    s.astrAlsa[static_cast<int>(EAlsaDevice::MixerCard)] = envOr("ZEL_ALSA_MIXER_CARD", "default");
    s.strTraceConsoleAddr = envOr("ZEL_TRACE_CONSOLE_ADDR", "");
    return s;
}

// Never destroyed: destructors of global objects that run after this unit's
// statics are gone still resolve their paths under the same root.
std::shared_mutex& settingsLock()
{
    static auto* pLock = new std::shared_mutex;
    return *pLock;
}

SSettings& settings()
{
    static auto* pSettings = new SSettings(readSettings());
    return *pSettings;
}

template <typename F>
auto withSettings(F&& f)
{
    std::shared_lock lock(settingsLock());
    return f(settings());
}
}  // namespace

std::string path(std::string_view absolutePath)
{
    if (absolutePath.empty() || absolutePath.front() != '/')
        return std::string(absolutePath);
    return withSettings([&](const SSettings& s) { return s.strRoot + std::string(absolutePath); });
}

std::string pathForCreate(std::string_view absolutePath)
{
    std::string strPath = path(absolutePath);
    const std::filesystem::path parent = std::filesystem::path(strPath).parent_path();
    if (!parent.empty())
    {
        std::error_code ec;  // a failure shows up when the caller opens the file
        std::filesystem::create_directories(parent, ec);
    }
    return strPath;
}

std::string ipcName(std::string_view name)
{
    if (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    return withSettings([&](const SSettings& s) { return "/" + s.strIpcPrefix + std::string(name); });
}

uint16_t port(uint16_t specifiedPort)
{
    return withSettings([&](const SSettings& s) { return static_cast<uint16_t>(specifiedPort + s.iPortOffset); });
}

bool logToStderr()
{
    return withSettings([](const SSettings& s) { return s.bLogToStderr; });
}

std::string alsaDevice(EAlsaDevice device)
{
    return withSettings([&](const SSettings& s) { return s.astrAlsa[static_cast<int>(device)]; });
}

std::string traceConsoleAddress()
{
    return withSettings([](const SSettings& s) { return s.strTraceConsoleAddr; });
}

const std::string& root()
{
    std::shared_lock lock(settingsLock());
    return settings().strRoot;
}

void reload()
{
    std::unique_lock lock(settingsLock());
    settings() = readSettings();
}
}  // namespace Qor_Engine::RuntimeEnv
