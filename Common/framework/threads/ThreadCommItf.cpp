#include "threads/ThreadCommItf.h"

#include "ProgramProfile.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr ThreadCommItf::Table idsWithoutReceivers()
{
    ThreadCommItf::Table table{};
    for (uint32_t i = 0; i < table.size(); ++i)
        table[i] = {i, nullptr};
    return table;
}

// The ids with a receiver: 1 .. UNKNOWN - 1 of the running program.
bool isReceiverId(uint32_t u32Xid)
{
    const uint32_t u32Unknown = programProfile().unknownThread();
    return u32Xid >= 1 && u32Xid < u32Unknown && u32Xid < ThreadCommItf::TABLE_CAPACITY;
}
}  // namespace

constinit ThreadCommItf::Table ThreadCommItf::m_ThreadInfoTable = idsWithoutReceivers();

void ThreadCommItf::fill()
{
    const SReceiverList& list = programThreadReceivers();
    const SProgramProfile& profile = programProfile();
    ZEL_ASSERT(profile.u32ThreadCount <= TABLE_CAPACITY);
    // A program that links another program's list would address the wrong
    // threads by every id.
    ZEL_ASSERT(std::strcmp(list.pszProgramName, profile.pszProgramName) == 0);
    if (std::strcmp(list.pszProgramName, profile.pszProgramName) != 0)
        return;
    for (const SReceiver& receiver : list.aReceivers)
    {
        ZEL_ASSERT(isReceiverId(receiver.u32Xid));
        if (isReceiverId(receiver.u32Xid))
            m_ThreadInfoTable[receiver.u32Xid].pThreadComm = receiver.pfnAccessor();
    }
}

const ThreadCommItf::Table& ThreadCommItf::threadInfoTable()
{
    static const bool bFilled = (fill(), true);
    (void)bFilled;
    return m_ThreadInfoTable;
}

CThreadCommBase* ThreadCommItf::getThreadCommBaseByXId(EThreadXID xid)
{
    if (!isReceiverId(xid))
        return nullptr;
    threadInfoTable();  // filled before anyone reads it
    const uint32_t index = xid;
    ZEL_ASSERT(m_ThreadInfoTable[index].entryXid == xid);
    return m_ThreadInfoTable[index].pThreadComm;
}

int ThreadCommItf::findThreadByXId(EThreadXID xid)
{
    if (!isReceiverId(xid))
        return -1;
    threadInfoTable();
    const uint32_t index = xid;
    ZEL_ASSERT(m_ThreadInfoTable[index].entryXid == xid);
    return static_cast<int>(index);
}
}  // namespace Qor_Engine
