/*
 * Turns the instrument's own paths, IPC names, ports and devices into those of the current run.
 * The environment is read into one settings record on first use, and reload() is what replaces it
 * later. Accessors read that record under a shared lock, and reload() writes it under the
 * exclusive one. Commands, free-space queries and frame-buffer queries build on path() and root(),
 * so under a private root they look there first. The replaceable command runner has a lock of its
 * own, apart from the settings.
 */
#include "RuntimeEnv.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <mutex>
#include <shared_mutex>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

// Handed to posix_spawn below, so a started program inherits the ZEL_ variables and resolves its
// own paths under the same root.
extern char** environ;

namespace Qor_Engine::RuntimeEnv
{
namespace
{
// The ports the system's own servers use lie between these two (the first
// trace console's and the last stream server's); an offset must keep every
// one of them a port.
constexpr int kLowestSystemPort = 50400;
constexpr int kHighestSystemPort = 51313;

// One complete reading of the environment. reload() assigns a whole new record, so a reader under
// the lock never sees old and new values mixed.
struct SSettings
{
    std::string strRoot;
    std::string strIpcPrefix;
    int iPortOffset = 0;
    std::string strError;  // what makes the settings unusable; empty when they are good
    bool bLogToStderr = false;
    // Indexed by EAlsaDevice; a new enumerator needs a larger array and a line in readSettings().
    std::string astrAlsa[4];
    std::string strTraceConsoleAddr;
    SFrameBufferGeometry fbGeometry;
    unsigned uProvisionalResultSeconds = 30;
};

// A variable that is set but empty counts as not set, so "ZEL_ROOT=" gives the default just as a
// missing ZEL_ROOT does.
std::string envOr(const char* pszName, const char* pszDefault)
{
    const char* pszValue = std::getenv(pszName);
    return (pszValue != nullptr && *pszValue != '\0') ? std::string(pszValue) : std::string(pszDefault);
}

// "480x800x32"; anything else keeps the default.
SFrameBufferGeometry parseGeometry(const std::string& str)
{
    uint32_t au[3] = {};
    const char* p = str.data();
    const char* const pEnd = str.data() + str.size();
    for (int i = 0; i < 3; ++i)
    {
        const auto [ptr, ec] = std::from_chars(p, pEnd, au[i]);
        // The first two numbers must be followed by 'x' and the third must end the text. "480x800"
        // fails at its second number, "480x800x32b" at its third, and a zero fails anywhere. The
        // result is then the complete default geometry, never a partly read one.
        if (ec != std::errc() || au[i] == 0 || (i < 2 ? (ptr == pEnd || *ptr != 'x') : ptr != pEnd))
            return {};
        p = ptr + (i < 2 ? 1 : 0);
    }
    return {au[0], au[1], au[2]};
}

// Does not fail: a bad port offset is reported through strError, while a bad geometry or a bad
// number of seconds silently keeps its default.
SSettings readSettings()
{
    SSettings s;
    s.strRoot = envOr("ZEL_ROOT", "");
    // Paths are appended with their own leading slash, so trailing ones go: "/tmp/t//" becomes
    // "/tmp/t". The loop leaves a last single "/", which is then cleared, because an empty root is
    // what the rest of the unit takes for the real one.
    while (s.strRoot.size() > 1 && s.strRoot.back() == '/')
        s.strRoot.pop_back();
    if (s.strRoot == "/")
        s.strRoot.clear();
    s.strIpcPrefix = envOr("ZEL_IPC_PREFIX", "");
    const std::string strOffset = envOr("ZEL_PORT_OFFSET", "0");
    int iOffset = 0;
    // from_chars accepts a minus sign but no plus sign and no leading blank. The end pointer is
    // compared as well, because "100x" would otherwise pass as 100.
    const auto [ptr, ec] = std::from_chars(strOffset.data(), strOffset.data() + strOffset.size(), iOffset);
    if (ec != std::errc() || ptr != strOffset.data() + strOffset.size())
    {
        s.strError = "ZEL_PORT_OFFSET=" + strOffset + " is not a whole number";
    }
    else
    {
        // Kept even when out of range: a test process that plays an outside
        // peer (the GPS daemon) may shift only that peer's port onto a free
        // one; a program refuses to start on such an offset.
        s.iPortOffset = iOffset;
        // With 50400 and 51313 as the ends, the offsets that pass are -50399 to 14222.
        if (kLowestSystemPort + iOffset < 1 || kHighestSystemPort + iOffset > 65535)
            s.strError = "ZEL_PORT_OFFSET=" + strOffset + " moves the system's ports (" +
                         std::to_string(kLowestSystemPort) + " to " + std::to_string(kHighestSystemPort) +
                         ") outside 1 to 65535";
    }
    s.bLogToStderr = envOr("ZEL_LOG_STDERR", "0") == "1";
    s.astrAlsa[static_cast<int>(EAlsaDevice::Capture)] = envOr("ZEL_ALSA_CAPTURE", "hw:qoraudioasoccar,0");
    s.astrAlsa[static_cast<int>(EAlsaDevice::Voice)] = envOr("ZEL_ALSA_VOICE", "hw:qoraudioasoccar,3");
    s.astrAlsa[static_cast<int>(EAlsaDevice::Playback)] = envOr("ZEL_ALSA_PLAYBACK", "hw:0,2");
    s.astrAlsa[static_cast<int>(EAlsaDevice::MixerCard)] = envOr("ZEL_ALSA_MIXER_CARD", "default");
    s.strTraceConsoleAddr = envOr("ZEL_TRACE_CONSOLE_ADDR", "");
    s.fbGeometry = parseGeometry(envOr("ZEL_FB_GEOMETRY", ""));
    const std::string strProvisional = envOr("ZEL_PROVISIONAL_RESULT_SECONDS", "");
    unsigned uSeconds = 0;
    const auto [pEnd, err] =
        std::from_chars(strProvisional.data(), strProvisional.data() + strProvisional.size(), uSeconds);
    // An empty text, "0", "3601" and "10s" all fail this test and leave the 30 seconds in place.
    if (err == std::errc() && pEnd == strProvisional.data() + strProvisional.size() && uSeconds >= 1 &&
        uSeconds <= 3600)
        s.uProvisionalResultSeconds = uSeconds;
    return s;
}

// Never destroyed in a program: destructors of global objects that run
// after this unit's statics are gone still resolve their paths under the
// same root. A library that a host loads and unloads again (Pixdlg, built
// with ZEL_RUNTIME_ENV_UNLOADS) gives them back with itself instead: once
// it is gone nothing points to them, and each load would lose them anew.
#ifdef ZEL_RUNTIME_ENV_UNLOADS
#define ZEL_RUNTIME_ENV_STATIC(type, name, ...)                                                                       \
    static type name##Object{__VA_ARGS__};                                                                            \
    type* const name = &name##Object
#else
#define ZEL_RUNTIME_ENV_STATIC(type, name, ...) static auto* const name = new type{__VA_ARGS__}
#endif

std::shared_mutex& settingsLock()
{
    ZEL_RUNTIME_ENV_STATIC(std::shared_mutex, pLock);
    return *pLock;
}

// The static is initialised at the first call. Several threads may arrive here together holding
// only the shared lock; the language lets one of them run readSettings() while the others wait.
SSettings& settings()
{
    ZEL_RUNTIME_ENV_STATIC(SSettings, pSettings, readSettings());
    return *pSettings;
}

// The plain auto return type makes the result a copy that is finished before the lock is released,
// so no reference into the record gets out. f must not call anything that takes the settings lock
// again: one thread may not lock a std::shared_mutex twice.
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
    // A bare file name has no parent, so there is nothing to create. Without a root, missing
    // folders of the real path are created too.
    if (!parent.empty())
    {
        std::error_code ec;  // a failure shows up when the caller opens the file
        std::filesystem::create_directories(parent, ec);
    }
    return strPath;
}

std::string ipcName(std::string_view name)
{
    // With the prefix "t1_", both "/jobs" and "jobs" become "/t1_jobs": the prefix has to stand
    // behind the one leading slash.
    if (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    return withSettings([&](const SSettings& s) { return "/" + s.strIpcPrefix + std::string(name); });
}

uint16_t port(uint16_t specifiedPort)
{
    // The sum is formed as an int and then cut to 16 bits. An offset of 100 moves 50400 to 50500;
    // readSettings() checks the offset only against the system's own range of ports.
    return withSettings([&](const SSettings& s) { return static_cast<uint16_t>(specifiedPort + s.iPortOffset); });
}

std::string settingsError()
{
    return withSettings([](const SSettings& s) { return s.strError; });
}

bool logToStderr()
{
    return withSettings([](const SSettings& s) { return s.bLogToStderr; });
}

std::string alsaDevice(EAlsaDevice device)
{
    return withSettings([&](const SSettings& s) { return s.astrAlsa[static_cast<int>(device)]; });
}

unsigned provisionalResultSeconds()
{
    return withSettings([](const SSettings& s) { return s.uProvisionalResultSeconds; });
}

std::string traceConsoleAddress()
{
    return withSettings([](const SSettings& s) { return s.strTraceConsoleAddr; });
}

SFrameBufferGeometry frameBufferGeometry()
{
    return withSettings([](const SSettings& s) { return s.fbGeometry; });
}

namespace
{
std::mutex& runnerLock()
{
    ZEL_RUNTIME_ENV_STATIC(std::mutex, pLock);
    return *pLock;
}
FCommandRunner& runner()
{
    ZEL_RUNTIME_ENV_STATIC(FCommandRunner, pRunner);
    return *pRunner;
}

// Blocks until the program has ended. While bStarted is false, iErrno holds the reason and
// iExitCode stays -1.
SCommandResult spawnAndWait(const std::vector<std::string>& args, ECommandPrivilege ePrivilege)
{
    SCommandResult result;
    if (args.empty())
    {
        result.iErrno = EINVAL;
        return result;
    }
    if (ePrivilege == ECommandPrivilege::Root && ::geteuid() != 0)
    {
        result.iErrno = EPERM;
        return result;
    }
    // Only the program's name is resolved under the root. The other arguments go through as they
    // are, so a caller that passes a path among them must resolve it first.
    const std::string strProgram = path(args.front());
    // The pointers borrow the text of strProgram and args, which both outlive the spawn. The list
    // has to end with a null pointer.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    argv.push_back(const_cast<char*>(strProgram.c_str()));
    for (std::size_t i = 1; i < args.size(); ++i)
        argv.push_back(const_cast<char*>(args[i].c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int iSpawn = ::posix_spawn(&pid, strProgram.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself instead of setting errno.
    if (iSpawn != 0)
    {
        result.iErrno = iSpawn;
        return result;
    }
    int iStatus = 0;
    pid_t waited = -1;
    // A signal handled during the wait interrupts waitpid; without the retry the exit status would
    // be lost and the child left unreaped.
    do
        waited = ::waitpid(pid, &iStatus, 0);
    while (waited < 0 && errno == EINTR);
    if (waited < 0)
    {
        result.iErrno = errno;
        return result;
    }
    // posix_spawn reports a program that exists but cannot be executed as
    // exit status 127 of the child.
    if (WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 127 && ::access(strProgram.c_str(), X_OK) != 0)
    {
        // errno still comes from the access() call in the condition, so nothing may be called in
        // between. An executable program that itself exits with 127 does not get here and counts
        // as started.
        result.iErrno = errno;
        return result;
    }
    result.bStarted = true;
    // Without WUNTRACED, waitpid reports only ended children, so one that did not exit was killed
    // by a signal: signal 9 gives 137.
    result.iExitCode = WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : 128 + WTERMSIG(iStatus);
    return result;
}
}  // namespace

SCommandResult runCommand(const std::vector<std::string>& args, ECommandPrivilege ePrivilege)
{
    // The runner is copied under the lock and called outside it. A long command therefore does not
    // hold up setCommandRunner(), and a runner may itself call runCommand() without a deadlock.
    FCommandRunner fRunner;
    {
        std::lock_guard lock(runnerLock());
        fRunner = runner();
    }
    // A replaced runner gets the arguments unresolved and the privilege unchecked, since both
    // steps belong to spawnAndWait().
    return fRunner ? fRunner(args, ePrivilege) : spawnAndWait(args, ePrivilege);
}

void setCommandRunner(FCommandRunner fRunner)
{
    std::lock_guard lock(runnerLock());
    runner() = std::move(fRunner);
}

namespace
{
// A description file "<folder>.space": false when there is none; a
// description without both figures fails the query.
// The bytes of the regular files below a folder.
uint64_t bytesBelow(const std::filesystem::path& folder)
{
    std::error_code ec;
    uint64_t u64Used = 0;
    // The error_code forms keep a missing folder from throwing: the loop does not run and the sum
    // is 0.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec))
            u64Used += it->file_size(ec);
    return u64Used;
}

// False means that there is no such file and the caller should try the next folder up. True means
// the question is answered, even when the answer is a failed query with bOk false.
bool readSpaceDescription(const std::string& strFile, SSpaceInfo& info)
{
    std::ifstream in(strFile);
    if (!in)
        return false;
    info = SSpaceInfo{};
    bool bTotal = false;
    bool bFree = false;
    bool bTree = false;
    for (std::string strKey; in >> strKey;)
    {
        if (strKey == "fail")
            return true;  // a query that fails
        if (strKey == "tree")
        {
            // "tree" carries no number, so the loop goes on before one is read; it stands in for
            // the free figure.
            bTree = bFree = true;
            continue;
        }
        uint64_t u64 = 0;
        if (!(in >> u64))
        {
            info = SSpaceInfo{};  // a broken description fails the query too
            return true;
        }
        if (strKey == "total")
            bTotal = (info.u64Total = u64, true);
        else if (strKey == "free")
            bFree = (info.u64Free = info.u64Available = u64, true);
    }
    if (bTotal && bTree)
    {
        // Deleting files below the folder frees space, as on a real medium.
        const uint64_t u64Used = bytesBelow(strFile.substr(0, strFile.size() - std::strlen(".space")));
        // A total of 1000 with 300 bytes used leaves 700. With 1200 used the result is 0, where
        // the unsigned subtraction would wrap to a huge number.
        info.u64Free = info.u64Available = info.u64Total > u64Used ? info.u64Total - u64Used : 0;
    }
    if (!bTotal || !bFree)
        info = SSpaceInfo{};
    info.bOk = bTotal && bFree;
    return true;
}
}  // namespace

SSpaceInfo space(std::string_view absolutePath)
{
    const std::string strPath = path(absolutePath);
    const std::string strRoot = root();
    if (!strRoot.empty())
    {
        std::filesystem::path folder = std::filesystem::path(strPath).lexically_normal();
        // Under the root "/tmp/t", "/media/usb" tries "/tmp/t/media/usb.space", then
        // "/tmp/t/media.space", and stops at the root itself.
        while (!folder.empty() && folder.string().size() > strRoot.size() && folder.string().starts_with(strRoot))
        {
            std::string strFolder = folder.string();
            // With the slash left on, "usb/" would look for a file ".space" inside the folder
            // instead of "usb.space" beside it.
            while (strFolder.size() > 1 && strFolder.back() == '/')
                strFolder.pop_back();
            SSpaceInfo info;
            if (readSpaceDescription(strFolder + ".space", info))
                return info;
            const std::filesystem::path parent = std::filesystem::path(strFolder).parent_path();
            if (parent == std::filesystem::path(strFolder))
                break;
            folder = parent;
        }
    }
    // Reached without a root, or when no description was found on the way up; the query then goes
    // to the real file system that holds the resolved path.
    struct statvfs fs{};
    if (::statvfs(strPath.c_str(), &fs) != 0)
        return {};
    // The block counts of statvfs are in units of f_frsize, not of f_bsize.
    const uint64_t u64Block = fs.f_frsize;
    return {true, u64Block * fs.f_blocks, u64Block * fs.f_bfree, u64Block * fs.f_bavail};
}

int frameBufferIoctl(int fd, std::string_view absolutePath, unsigned long request, void* pArg)
{
    if (root().empty() || (request != FBIOGET_FSCREENINFO && request != FBIOGET_VSCREENINFO))
        return ::ioctl(fd, request, pArg);
    std::ifstream in(path(absolutePath) + ".info");
    if (!in)
    {
        // ENOTTY is what a real ioctl reports for a file that is no such device, so callers need
        // no special case.
        errno = ENOTTY;
        return -1;
    }
    fb_fix_screeninfo fix{};
    fb_var_screeninfo var{};
    // A file frame made by createFileFrame (fb/FrameBufferDevice.h) names
    // its fields in full and gives the colours' offsets only.
    bool bOffsetsOnly = false;
    for (std::string strKey; in >> strKey;)
    {
        uint32_t u32 = 0;
        uint32_t u32Length = 0;
        // A key without a readable number ends the reading; what was read before it still counts.
        if (!(in >> u32))
            break;
        // The virtual size, when given, comes after the size (the file
        // frame's keys are written in order).
        if (strKey == "xres")
            var.xres = var.xres_virtual = u32;
        else if (strKey == "yres")
            var.yres = var.yres_virtual = u32;
        else if (strKey == "xres_virtual")
            var.xres_virtual = u32;
        else if (strKey == "yres_virtual")
            var.yres_virtual = u32;
        else if (strKey == "bits_per_pixel")
            var.bits_per_pixel = u32;
        else if (strKey == "red_offset" || strKey == "green_offset" || strKey == "blue_offset" ||
                 strKey == "transp_offset")
        {
            // The condition above admits just four keys, so the first letter is enough to tell
            // them apart.
            fb_bitfield& field = strKey[0] == 'r'   ? var.red
                                 : strKey[0] == 'g' ? var.green
                                 : strKey[0] == 'b' ? var.blue
                                                    : var.transp;
            field.offset = u32;
            bOffsetsOnly = true;
        }
        else if (strKey == "xoffset")
            var.xoffset = u32;
        else if (strKey == "yoffset")
            var.yoffset = u32;
        else if (strKey == "bpp")
            var.bits_per_pixel = u32;
        else if (strKey == "line")
            fix.line_length = u32;
        else if (strKey == "smem")
            fix.smem_len = u32;
        else if ((strKey == "red" || strKey == "green" || strKey == "blue") && in >> u32Length)
        {
            fb_bitfield& field = strKey == "red" ? var.red : (strKey == "green" ? var.green : var.blue);
            field.offset = u32;
            field.length = u32Length;
        }
    }
    if (bOffsetsOnly)
    {
        // The lengths follow from the depth: 8 bits for each colour and for transparency from 32
        // bits up, otherwise 5, 6 and 5 with no transparency.
        const bool b32 = var.bits_per_pixel >= 32;
        var.red.length = b32 ? 8 : 5;
        var.green.length = b32 ? 8 : 6;
        var.blue.length = b32 ? 8 : 5;
        var.transp.length = b32 ? 8 : 0;
    }
    // Worked out only when the description gives no value, and in this order, because the memory
    // size uses the line length. 480 pixels of 32 bits give 1920 bytes per line, and 800 lines
    // give 1536000 bytes.
    if (fix.line_length == 0)
        fix.line_length = var.xres * ((var.bits_per_pixel + 7) / 8);
    if (fix.smem_len == 0)
        fix.smem_len = fix.line_length * var.yres_virtual;
    // Only the two screen-info requests get this far, and pArg must point to the structure that
    // belongs to the request.
    if (request == FBIOGET_FSCREENINFO)
        std::memcpy(pArg, &fix, sizeof(fix));
    else
        std::memcpy(pArg, &var, sizeof(var));
    return 0;
}

const std::string& root()
{
    std::shared_lock lock(settingsLock());
    return settings().strRoot;
}

void reload()
{
    std::unique_lock lock(settingsLock());
    // Runs with the lock held exclusively, so readSettings() must not call path() or any other
    // accessor that takes it.
    settings() = readSettings();
}
}  // namespace Qor_Engine::RuntimeEnv
