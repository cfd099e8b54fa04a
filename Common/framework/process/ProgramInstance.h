#pragma once
// One copy of a service program per root and one per IPC prefix, started
// whole or not at all.
//
// A second copy on the same root would re-bind the first one's socket paths
// (whatever its prefix); one on the same prefix would take over its queues
// (whatever its root); a copy killed with SIGKILL leaves its queues behind,
// stale messages included, for the next run to find. So each program, before
// anything of it touches a queue, a socket or its database, claims its
// instance: it checks the environment's settings, takes the locks of its
// root and of its prefix (CInstanceLock), and removes the queues of its
// thread table that an earlier run left. Then it makes sure of its settings
// database: it waits a while for one that another process holds locked, and
// does not start at all with one it cannot have. After building its threads
// it asks whether every queue opened, and stops when one did not.

#include <chrono>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CProgramInstance
{
public:
    // Exit statuses of a refused start.
    static constexpr int BAD_SETTINGS_STATUS = 2;
    static constexpr int NOT_STARTED_STATUS = 1;
    // How long a start waits for a settings database that another process
    // holds locked.
    static constexpr std::chrono::seconds SETTINGS_LOCK_WAIT{10};

    // Claims the instance of the program of programProfile(), or ends the
    // process at once, touching nothing: with BAD_SETTINGS_STATUS when the
    // environment's settings are unusable, with NOT_STARTED_STATUS when
    // another copy holds the claim ("... already running with pid N"), the
    // lock file cannot be made (the message names a read-only folder) or
    // the settings database cannot be had (the message names it). Each
    // refusal is one line on standard error and in the log. Define the object
    // in the program's main file with the earliest initialisation priority,
    // so that it runs before every other global of the program.
    CProgramInstance();
    CProgramInstance(const CProgramInstance&) = delete;
    CProgramInstance& operator=(const CProgramInstance&) = delete;

    // True when every message queue this process asked for is open. Else one
    // CRIT names the queues, the user's queue-memory limit, the bytes the
    // program's queues need and how to raise the limit, and the caller ends
    // the program (returning from main removes the queues it made).
    static bool everyQueueOpen();

    // About the bytes of queue memory that the program's thread table asks
    // for, as the kernel charges them against RLIMIT_MSGQUEUE.
    static uint64_t queueBytesNeeded();
};
}  // namespace Qor_Engine
