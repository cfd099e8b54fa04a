#pragma once
// The private root and IPC prefix that every test process of the measurement
// program runs under from its start (TestProcessRoot.cpp).

#include "RuntimeEnv.h"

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

// POSIX queue memory is counted per user across every process, and one set
// of the program's queues takes a good part of the usual allowance. Tests
// that open the program's queues, in this process or in a started program,
// hold this lock so that at most one such test runs at a time; it waits up to
// two minutes for its turn and then goes on regardless.
class CQueueQuotaLock
{
public:
    CQueueQuotaLock();
    ~CQueueQuotaLock();
    CQueueQuotaLock(const CQueueQuotaLock&) = delete;
    CQueueQuotaLock& operator=(const CQueueQuotaLock&) = delete;

private:
    int m_iFd = -1;
};
}  // namespace zeltest
