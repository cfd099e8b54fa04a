#pragma once
// The program's sync objects and the waits of the commands that go to
// ZelNonTA. Each sync has one waiting thread and one setting thread.

#include "links/RemoteSync.h"

#include <cstdint>

namespace Qor_Engine
{
// Error numbers of the waits.
constexpr uint32_t REMOTE_ERR_CORE_TIMEOUT = 300;
constexpr uint32_t REMOTE_ERR_CONFIG_CHANNEL_TIMEOUT = 301;
constexpr uint32_t REMOTE_ERR_OSCORE_TIMEOUT = 302;
constexpr uint32_t REMOTE_ERR_MIRROR_UPDATE_TIMEOUT = 303;

// A requested time-out below this is replaced by the sync's default.
constexpr int64_t REMOTE_MIN_TIMEOUT_MS = 100;

extern CRemoteSync koltsync;                         // 2500 ms, answers on the data socket
extern CRemoteSync koltctrlsync;                     // 1000 ms, mirror answers on the control socket
extern CRemoteSync koltsync_backupexport;            // 2500 ms, the answer to BACKUP_EXPORT
extern CRemoteSync configMfCoreCtrlSync;             // 2500 ms, configuration socket to ZelNonTA
extern CRemoteSync configPavoCoreCtrlSync;           // 2500 ms, configuration socket to PavoCore
extern CRemoteSync configSynchronousMirrorDataSync;  // 10000 ms, a synchronous mirror sync
extern CRemoteSync configLoadFromFileFinishedSync;   // 10000 ms, PavoCore loaded a configuration by name
extern CRemoteSync measFuncLoadFinishedSync;         // 10000 ms, PavoCore loaded a measurement function
extern CRemoteSync measFuncLoadMirrorUpdatedSync;    // 1000 ms, the mirrored measurement function arrived

// The answer's error number, or 300 when none came in time. A time-out below
// 100 ms (0 included) is koltsync's default.
uint32_t remoteWaitForResponseFromCore(int64_t i64TimeoutMs);
void resetRemoteWaitForResponseFromCore();
// The same on koltsync_backupexport; a time-out is also logged.
uint32_t remoteWaitForBackupResponseResponseFromCore(int64_t i64TimeoutMs);
void resetRemoteWaitForBackupResponseResponseFromCore();
}  // namespace Qor_Engine
