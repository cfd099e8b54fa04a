#pragma once
// The registry of the running program: for each thread id, the object whose
// send() delivers a message to that thread (a queue thread, or the socket pair
// that stands for another program). Threads address each other by id only.
//
// Each program supplies its list of receivers, programThreadReceivers(),
// defined once per program as programProfile() is; the registry is built from
// it on its first lookup and never changes. A test process thus opens only the
// queues of the threads it uses. The accessors of the list return objects
// whose addresses never change, so building the registry early is safe even
// while those objects are still being constructed.

#include "threads/ThreadBase.h"
#include "threads/ThreadXID.h"

#include <array>
#include <cstdint>
#include <span>

namespace Qor_Engine
{
class ThreadCommItf
{
public:
    struct SThreadCommEntry
    {
        uint32_t entryXid;
        CThreadCommBase* pThreadComm;  // nullptr: nobody receives for the id
    };
    // Room for the largest thread table of the programs.
    static constexpr uint32_t TABLE_CAPACITY = 31;
    using Table = std::array<SThreadCommEntry, TABLE_CAPACITY>;

    // One id with a receiver, as a program lists it.
    struct SReceiver
    {
        uint32_t u32Xid;
        CThreadCommBase* (*pfnAccessor)();
    };
    struct SReceiverList
    {
        const char* pszProgramName;  // must be the running program's
        std::span<const SReceiver> aReceivers;
    };

    // The receiver of the id; nullptr for ids outside 1 .. UNKNOWN - 1 and for
    // ids without one.
    static CThreadCommBase* getThreadCommBaseByXId(EThreadXID eXid);
    // The id when it lies in 1 .. UNKNOWN - 1, else -1.
    static int findThreadByXId(EThreadXID eXid);

    // Row i stands for thread id i; the rows past the program's table stay
    // empty. Complete on return, also during static initialisation.
    static const Table& threadInfoTable();

private:
    static void fill();

    // Constant-initialised with the ids and no receivers, so that the table
    // exists before any code runs; fill() enters the receivers once.
    static Table m_ThreadInfoTable;
};

// Defined once per program.
const ThreadCommItf::SReceiverList& programThreadReceivers();
}  // namespace Qor_Engine
