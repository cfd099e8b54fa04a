/*
 * Defines the sync objects on which a command's thread blocks until a receiving thread reports the
 * answer, and gives two of them a wait that returns an error number. Each number in the
 * definitions is that sync's default time-out in milliseconds.
 */
#include "links/AnswerSyncs.h"

#include "ZelLog.h"

#include <ctime>

namespace Qor_Engine
{
CRemoteSync koltsync("koltsync", 2500);
CRemoteSync koltctrlsync("koltctrlsync", 1000);
CRemoteSync koltsync_backupexport("koltsync_backupexport", 2500);
CRemoteSync configMfCoreCtrlSync("configMfCoreCtrlSync", 2500);
CRemoteSync configPavoCoreCtrlSync("configPavoCoreCtrlSync", 2500);
CRemoteSync configSynchronousMirrorDataSync("configSynchronousMirrorDataSync", 10000);
CRemoteSync configLoadFromFileFinishedSync("configLoadFromFileFinishedSync", 10000);
CRemoteSync measFuncLoadFinishedSync("measFuncLoadFinishedSync", 10000);
CRemoteSync measFuncLoadMirrorUpdatedSync("measFuncLoadMirrorUpdatedSync", 1000);

namespace
{
// Microseconds of the monotonic clock, the time base of the message trace.
unsigned long long traceTimestamp()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds are widened before the multiplication, and the division drops the remainder: 3 s and
    // 5000999 ns give 3005000.
    return static_cast<unsigned long long>(ts.tv_sec) * 1000000ULL +
           static_cast<unsigned long long>(ts.tv_nsec) / 1000ULL;
}

// With koltsync, 0, 99 or a negative time gives 2500, while 100 is taken as it is.
int64_t effectiveTimeout(const CRemoteSync& sync, int64_t i64TimeoutMs)
{
    return i64TimeoutMs < REMOTE_MIN_TIMEOUT_MS ? sync.defaultTimeout() : i64TimeoutMs;
}
}  // namespace

uint32_t remoteWaitForResponseFromCore(int64_t i64TimeoutMs)
{
    if (!koltsync.wait(effectiveTimeout(koltsync, i64TimeoutMs)))
        return REMOTE_ERR_CORE_TIMEOUT;
    // Read only after a successful wait; a time-out has already returned 300.
    return koltsync.returnedError();
}

void resetRemoteWaitForResponseFromCore()
{
    koltsync.reset();
}

uint32_t remoteWaitForBackupResponseResponseFromCore(int64_t i64TimeoutMs)
{
    if (!koltsync_backupexport.wait(effectiveTimeout(koltsync_backupexport, i64TimeoutMs)))
    {
        ZEL_LOG(ERROR, "[%012llu] Ascii Remote BackupExport Sync wait timed out", traceTimestamp());
        return REMOTE_ERR_CORE_TIMEOUT;
    }
    return koltsync_backupexport.returnedError();
}

void resetRemoteWaitForBackupResponseResponseFromCore()
{
    koltsync_backupexport.reset();
}
}  // namespace Qor_Engine
