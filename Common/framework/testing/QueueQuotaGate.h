#pragma once
// POSIX message-queue memory (RLIMIT_MSGQUEUE, 800 KiB, not raisable without
// privileges) is counted per real user across every process of the user,
// and one whole system's queues take most of it. So a test process that
// opens a queue, or starts a program that opens its own, first takes one of
// the queue-quota slots, and keeps it until it ends; tests that never touch
// a queue run beside them unhindered.
//
// Where the test run may change its user (root), there are four slots per
// core (the test script starts two tests per core) and each slot is a
// user of its own: the queues of the process that holds slot k, and of the
// programs it starts, are charged to user
// queueQuotaSlotUser(k). Only while a queue is made does a thread take that
// real user, and everything else runs as before; the programs get the same
// through QueueCharge.c, which the slot preloads into them. Each test
// process also has a queue namespace of its own, so the per-namespace count
// of queues is not shared either. Elsewhere there is one slot, and the test
// processes of the user take turns.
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
// The user that the queues of a process in slot k are charged to, where
// slots are users of their own.
uid_t queueQuotaSlotUser(std::size_t k);
// The user this process's queues are charged to: its slot's, or its own.
uid_t queueQuotaUser();
// Makes uid the real user of the calling thread alone (0, or -1 with errno).
int chargeToUser(uid_t uid);
}  // namespace zeltest
