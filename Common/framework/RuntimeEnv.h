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
#include <string>
#include <string_view>

namespace Qor_Engine::RuntimeEnv
{
// "/root/ZelCore.sqlite3" -> "$ZEL_ROOT/root/ZelCore.sqlite3". A relative
// path is returned unchanged.
std::string path(std::string_view absolutePath);

// As path(), and creates the missing parent folders under the root first;
// for the places where the program itself creates the file.
std::string pathForCreate(std::string_view absolutePath);

// "/qorQueueMfCore" -> "/<prefix>qorQueueMfCore". A name without the
// leading slash gets one.
std::string ipcName(std::string_view name);

// A TCP or UDP port of the system shifted by ZEL_PORT_OFFSET.
uint16_t port(uint16_t specifiedPort);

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

// ZEL_TRACE_CONSOLE_ADDR: the address the message-trace console binds to
// instead of the loopback address; empty when not set.
std::string traceConsoleAddress();

// The root folder, empty when the real root is used.
const std::string& root();

// Tests change the environment between cases; the values are otherwise read
// once and kept.
void reload();
}  // namespace Qor_Engine::RuntimeEnv
