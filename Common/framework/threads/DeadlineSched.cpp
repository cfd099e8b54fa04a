#include "threads/DeadlineSched.h"

#include <cerrno>
#include <cstring>
#include <linux/sched/types.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Qor_Engine::DeadlineSched
{
int applyToCallingThread(uint64_t u64RuntimeNs, uint64_t u64DeadlineNs)
{
    struct sched_attr attr;
    std::memset(&attr, 0, sizeof(attr));
    // The first published layout: the kernel reads no more than this.
    attr.size = SCHED_ATTR_SIZE_VER0;
    attr.sched_policy = 6;  // SCHED_DEADLINE
    attr.sched_flags = 0;
    attr.sched_nice = 0;
    attr.sched_priority = 0;
    attr.sched_runtime = u64RuntimeNs;
    attr.sched_deadline = u64DeadlineNs;
    attr.sched_period = u64DeadlineNs;
    if (syscall(SYS_sched_setattr, 0, &attr, 0) != 0)
        return errno;
    return 0;
}
}  // namespace Qor_Engine::DeadlineSched
