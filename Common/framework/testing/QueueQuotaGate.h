#pragma once
// POSIX message-queue memory (RLIMIT_MSGQUEUE, 800 KiB, not raisable without
// privileges) is counted per user across every process of the user, and one
// program's queues take a good part of it. So a test process that opens a
// queue, or starts a program that opens its own, first takes a queue-quota
// slot shared by every test process of the user, and keeps it until it
// ends; tests that never touch a queue run beside them unhindered.
//
// Every test executable links mq_open through the gate (--wrap=mq_open), so
// no test has to remember it.

#include <chrono>
#include <string>

namespace zeltest
{
// Takes the slot for this process unless it holds it already. False, with the
// reason in *pstrWhy, when it did not come free within the wait.
bool holdQueueQuotaSlot(std::chrono::milliseconds wait, std::string* pstrWhy = nullptr);
bool holdsQueueQuotaSlot();
// The lock file, shared by every test process of the user.
std::string queueQuotaSlotPath();

// The sanitizer build (ZEL_FUZZ) runs the unit tests once more, side by side,
// and has no time for the queue tests' turns at the one slot. There a test
// process that would take it (to open a queue, or to start a program that
// opens its own) says why on one line and ends with this code, which the
// tests of that build count as skipped (SKIP_RETURN_CODE).
inline constexpr int QUEUE_SLOT_SKIP_CODE = 77;
// True in the build whose queue tests skip.
bool queueSlotTestsSkip();
// Ends the process as skipped there, naming what the test does ("opens the
// message queue /x"); returns everywhere else. A death test's child runs on
// its parent's turn and is never ended here.
void skipTestThatNeedsQueueSlot(const std::string& strWhat);
}  // namespace zeltest
