#pragma once
// Folder-private: deadline scheduling of the calling thread. Kept apart
// because the kernel's sched_attr header clashes with the C library's
// scheduling header.

#include <cstdint>

namespace Qor_Engine::DeadlineSched
{
// SCHED_DEADLINE with the runtime and the deadline (= period) in ns for the
// calling thread; 0, or the error number.
int applyToCallingThread(uint64_t u64RuntimeNs, uint64_t u64DeadlineNs);
}  // namespace Qor_Engine::DeadlineSched
