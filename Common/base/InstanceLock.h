#pragma once
// The claim of one copy of a program: held from its start to its end, by
// locks that the kernel lets go of when the process ends, however it ends.
//
// Two scopes, each taken whatever the other is: the root (ZEL_ROOT), whose
// socket files and settings a second copy on another IPC prefix would take
// over, and the IPC prefix (ZEL_IPC_PREFIX), whose queues a second copy on
// another root would remove and recreate. The root's lock is the file
// "/run/zel/<program>.lock" under the root; the prefix's is the
// shared-memory object "/<prefix><program>.lock", named as the program's
// queues are. Both are made with mode 0600: another user who could open
// them could hold them locked and keep the program from starting.

#include <string>

namespace Qor_Engine
{
class CInstanceLock
{
public:
    CInstanceLock() = default;
    // Gives the prefix's name back (the root's file stays, in a folder the
    // instrument empties at every boot); the locks go with the descriptors.
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // Takes both locks for the program's name. Empty when they are held;
    // otherwise one line that says why not, to follow the program's name:
    // "already running with pid N (lock L)" when another copy holds one,
    // "cannot start: the folder F is not writable (...)" or
    // "cannot start: cannot create|lock L: ...". Nothing is kept of a claim
    // that failed.
    std::string claim(const char* pszProgram);

    // The root's lock file of the program, and the prefix's object name.
    static std::string rootLockPath(const char* pszProgram);
    static std::string prefixLockName(const char* pszProgram);

private:
    int m_iRootFd = -1;
    int m_iPrefixFd = -1;
    std::string m_strPrefixName;
};
}  // namespace Qor_Engine
