#pragma once
// The private root and IPC prefix that every test process of the measurement
// program runs under from its start (TestProcessRoot.cpp).

#include "RuntimeEnv.h"

#include <chrono>
#include <string>

namespace zeltest
{
const char* processRoot();
const char* processIpcPrefix();
// Sets both again, after a test's own root (CTempRoot) has removed them.
void restoreProcessRoot();
// Removes the queues of the program's thread table under the prefix: a
// program that was killed, or a child that died, leaves them behind.
void removeProgramQueues(const char* pszIpcPrefix);

// A test that opens the program's queues, in this process or in a started
// program, says so by holding this: it takes this process's queue-quota slot
// (QueueQuotaGate.h) before the first queue is opened, waiting up to two
// minutes for its turn. A test that does not get it fails, saying so
// (std::runtime_error from the constructor). The slot stays with the
// process until it ends.
class CQueueQuotaLock
{
public:
    static constexpr std::chrono::minutes WAIT{5};

    explicit CQueueQuotaLock(std::chrono::milliseconds wait = WAIT);
};
}  // namespace zeltest
