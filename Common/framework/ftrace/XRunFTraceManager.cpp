/*
 * Records what the scheduler and locks did around an audio overrun. Enable sets up events, buffer
 * size and tracer; Gotcha then has the kernel take a snapshot and copies it to a numbered file.
 * The methods return 0 even when a step fails.
 */
#include "ftrace/XRunFTraceManager.h"

#include "RuntimeEnv.h"

#include <cstdio>
#include <memory>

namespace Qor_Engine
{
namespace
{
constexpr const char* kapszOverrunEvents[] = {
    "printk",
    "sched/sched_switch",
    "sched/sched_rt_throttling",
    "sched/sched_pi_setprio",
    "sched/sched_setprio_with_lock",
    "sched/sched_migrate_task",
    "sched/sched_wakeup",
    "sched/sched_waking",
    "lock/lock_acquired",
    "lock/lock_contended",
    "snd_pcm",
};

constexpr std::size_t kCopyChunk = 64 * 1024;

// unique_ptr calls this only for a non-null pointer, so a failed fopen needs no check here.
struct SFileCloser
{
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};
using FilePtr = std::unique_ptr<std::FILE, SFileCloser>;
}  // namespace

CXRunFTraceManager XRunFTraceManager;

int CXRunFTraceManager::Enable()
{
    // An event whose switch cannot be written is skipped, and the others are still enabled.
    for (const char* pszEvent : kapszOverrunEvents)
        EnableEvent(pszEvent);
    SetBufferSizeKB(BUFFER_SIZE_KB);
    EnableTracing();
    return 0;
}

int CXRunFTraceManager::Gotcha(int32_t i32Count)
{
    DoSnapshot();
    CopySnapshotFile(i32Count);
    return 0;
}

int CXRunFTraceManager::CopySnapshotFile(int32_t i32Count)
{
    char szTarget[64];
    std::snprintf(szTarget, sizeof(szTarget), SNAPSHOT_COPY_FORMAT, static_cast<int>(i32Count));

    // Logged while the tracer still runs, since a marker written after the stop would not be
    // recorded.
    Log("Disabling tracing for snapshot generation");
    DisableTracing();
    {
        // The card's path as it is: an absent card must not get its mount
        // folder created here.
        FilePtr snapshot(std::fopen(RuntimeEnv::path(SnapshotFile).c_str(), "rb"));
        // Opened only when the snapshot could be, so a missing snapshot leaves no empty copy.
        FilePtr target(snapshot ? std::fopen(RuntimeEnv::path(szTarget).c_str(), "wb") : nullptr);
        if (snapshot && target)
        {
            const std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
            std::size_t got = 0;
            while ((got = std::fread(buffer.get(), 1, kCopyChunk, snapshot.get())) > 0)
            {
                if (std::fwrite(buffer.get(), 1, got, target.get()) != got)
                    break;  // card full or gone: what was copied stays
            }
        }
        // Reached after a failed open or a short copy too, so tracing resumes for the next
        // overrun.
        EnableTracing();
        Log("Tracing enabled again");
    }
    return 0;
}
}  // namespace Qor_Engine
