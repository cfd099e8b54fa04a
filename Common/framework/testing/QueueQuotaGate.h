#pragma once
// POSIX message-queue memory (RLIMIT_MSGQUEUE, 800 KiB, not raisable without
// privileges) is counted per real user across every process of the user,
// and one whole system's queues take most of it. So a test process that
// opens a queue, or starts a program that opens its own, first takes one of
// the queue-quota slots, and keeps it until it ends; tests that never touch
// a queue run beside them unhindered.
//
// Where the test run may change its user (root), there is a slot per core
// and each slot is a user of its own: the process that takes slot k goes on
// as real user slotUser(k) (its effective user stays, so it writes where it
// wrote before) and its programs inherit that. Each test process also has
// a queue namespace of its own, so the per-namespace count of queues is not
// shared either. Elsewhere there is one slot, and the test processes of the
// user take turns.
//
// Every test executable links mq_open through the gate (--wrap=mq_open), so
// no test has to remember it.

#include <chrono>
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace zeltest
{
// Takes a slot for this process unless it holds one already. False, with the
// reason in *pstrWhy, when none came free within the wait.
bool holdQueueQuotaSlot(std::chrono::milliseconds wait, std::string* pstrWhy = nullptr);
bool holdsQueueQuotaSlot();
// How many slots the test processes of this user share.
std::size_t queueQuotaSlotCount();
// The lock file of slot k, shared by every test process of the user.
std::string queueQuotaSlotPath(std::size_t k);
// The real user a process in slot k runs as where slots are users of their
// own.
uid_t queueQuotaSlotUser(std::size_t k);
}  // namespace zeltest
