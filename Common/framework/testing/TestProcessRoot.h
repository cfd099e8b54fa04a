#pragma once
// A private root folder and IPC prefix for a whole test process, set before
// its first static constructor runs (TestProcessRoot.cpp, linked as the
// object library zel_test_process_root): a program's globals read their
// settings database and open queues while they are built, and must touch
// neither the machine's own nor another test process's.

namespace zeltest
{
const char* processRoot();
const char* processIpcPrefix();
// Sets both again, after a test's own root (CTempRoot) has removed them.
void restoreProcessRoot();
// Removes the queues of the running program's thread table, the prefix's
// instance lock of the program and the named semaphores under the prefix: a
// program that was killed, or a child that died, leaves them.
void removeProgramQueues(const char* pszIpcPrefix);
}  // namespace zeltest
