#pragma once
// The one place where the programs learn where the outside world is.
//
// Every absolute path, IPC name, network port and audio device of the system
// passes through here, so that a desktop run or a test can move the whole
// system under a private folder (ZEL_ROOT), give its queues and shared memory
// a private name space (ZEL_IPC_PREFIX) and shift its ports (ZEL_PORT_OFFSET)
// without root rights and without touching the real instrument's resources.
// With no variable set, every function returns the instrument's own value.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Qor_Engine::RuntimeEnv
{
// "/root/ZelCore.sqlite3" -> "$ZEL_ROOT/root/ZelCore.sqlite3". A relative
// path is returned unchanged.
std::string path(std::string_view absolutePath);

// As path(), and creates the missing parent folders under the root first;
// for the places where the program itself creates the file.
std::string pathForCreate(std::string_view absolutePath);

// "/queueName" -> "/<prefix>queueName". A name without the
// leading slash gets one.
std::string ipcName(std::string_view name);

// A TCP or UDP port of the system shifted by ZEL_PORT_OFFSET.
uint16_t port(uint16_t specifiedPort);

// Why the environment's settings cannot be used (a ZEL_PORT_OFFSET that is no
// number, or that would move a port outside 1 to 65535); empty when they can.
// The programs refuse to start on such settings: an offset read as 0 would
// put a test run on the instrument's real ports.
std::string settingsError();

// ZEL_LOG_STDERR=1: log lines are copied to standard error.
bool logToStderr();

enum class EAlsaDevice
{
    Capture,    // ZEL_ALSA_CAPTURE
    Voice,      // ZEL_ALSA_VOICE
    Playback,   // ZEL_ALSA_PLAYBACK
    MixerCard,  // ZEL_ALSA_MIXER_CARD
};
std::string alsaDevice(EAlsaDevice device);

// ZEL_PROVISIONAL_RESULT_SECONDS: the measuring time between two
// provisional results of a running measurement, which a power loss leaves
// to be finished at the next start; a whole number from 1 to 3600, 30 when
// not set or not such a number.
unsigned provisionalResultSeconds();

// ZEL_TRACE_CONSOLE_ADDR: the address the message-trace console binds to
// instead of the loopback address; empty when not set.
std::string traceConsoleAddress();

// ZEL_FB_GEOMETRY "<width>x<height>x<bits>": the screen of a frame buffer
// that a plain file stands in for (a real device reports its own).
struct SFrameBufferGeometry
{
    uint32_t uWidth = 480;
    uint32_t uHeight = 800;
    uint32_t uBitsPerPixel = 32;
};
SFrameBufferGeometry frameBufferGeometry();

// Outside programs run with an argument vector, never through a shell, so
// that no argument is ever read as shell syntax. The program is named by its
// instrument path ("/sbin/modprobe") and resolved under the root like every
// other path: a run under a private root starts the program that the root
// holds there, never the machine's own.
struct SCommandResult
{
    // False when the program could not be started (missing, not executable,
    // or a privileged program while the process is not root).
    bool bStarted = false;
    int iExitCode = -1;  // the exit status; 128 + n after signal n
    int iErrno = 0;      // why it did not start
};
enum class ECommandPrivilege
{
    User,  // anyone may run it
    Root,  // refused at once unless the process runs as root
};
SCommandResult runCommand(const std::vector<std::string>& args, ECommandPrivilege ePrivilege);

// Tests replace the runner; an empty function restores the real one.
using FCommandRunner = std::function<SCommandResult(const std::vector<std::string>& args, ECommandPrivilege)>;
void setCommandRunner(FCommandRunner fRunner);

// Size and free space of the file system that holds an absolute path
// (statvfs). Under a root, a description file beside the folder or one of
// its parents stands in for the file system, the nearest one first:
// "<folder>.space" with the lines "total <bytes>" and "free <bytes>", or
// "total <bytes>" and the word "tree" for a medium whose free space is what
// the files below the folder leave of the total, or the word "fail" for a
// query that fails. The instrument never reads one.
struct SSpaceInfo
{
    bool bOk = false;
    uint64_t u64Total = 0;      // bytes
    uint64_t u64Free = 0;       // bytes free, the reserved ones included
    uint64_t u64Available = 0;  // bytes free for an unprivileged writer
};
SSpaceInfo space(std::string_view absolutePath);

// The frame-buffer queries FBIOGET_FSCREENINFO and FBIOGET_VSCREENINFO of
// a descriptor opened on the absolute path. Under a root the path is a plain
// file, and a description beside it ("<path>.info") answers them, a line
// per key: "xres", "yres", "xoffset", "yoffset", "bpp", "line" (bytes per
// line), "smem" (bytes), and "red", "green", "blue" with offset and length.
// Other requests, and every request outside a root, are the real ioctl.
// The ioctl's result; -1 with errno for a description that cannot be read.
int frameBufferIoctl(int fd, std::string_view absolutePath, unsigned long request, void* pArg);

// The root folder, empty when the real root is used.
const std::string& root();

// Tests change the environment between cases; the values are otherwise read
// once and kept.
void reload();
}  // namespace Qor_Engine::RuntimeEnv
