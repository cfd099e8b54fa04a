#include "FileExplorer/ExplorerSends.h"

#include "Core/Display/DisplayLinks.h"
#include "Core/ThreadAccessors.h"
#include "ThreadIdsSystemService.h"
#include "ZelLog.h"
#include "threads/ThreadBase.h"
#include "time/TimeStamp.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// A refused message is counted and logged by the receiver's queue or pair.
void post(CThreadCommBase* pTarget, CStdMsg& msg)
{
    msg.setSource(FILEEXPL);
    if (pTarget == nullptr || pTarget->send(msg) != 0)
        msg.freePayload();
}
}  // namespace

namespace ExplorerSends
{
void toClient(CStdMsg& msg)
{
    msg.setSource(FILEEXPL);
    UICtrl()->sendToClient(msg);
}

void toAllClients(CStdMsg& msg)
{
    msg.setSource(FILEEXPL);
    UICtrl()->sendToAllClients(msg);
}

void toCore(CStdMsg& msg)
{
    post(ICommQSCore(), msg);
}

void toMfCore(CStdMsg& msg)
{
    post(ICommQSMfCoreCtl(), msg);
}

void toKoltSetup(CStdMsg& msg)
{
    post(ICommQSARCtrl(), msg);
}

bool preparePayload(CStdMsg& msg, CParams::Enum eId, std::size_t size, uint32_t u32Client)
{
    msg.setup(eId, FILEEXPL, u32Client);
    const hheapobj_t h = hheapobj_t::alloc(static_cast<unsigned>(size));
    if (h.dataptr() == nullptr)
        return false;
    std::memset(h.dataptr(), 0, size);
    msg.setHHeapobj(h);
    return true;
}
}  // namespace ExplorerSends

uint64_t monotonicUs()
{
    return CTimeStamp::GetUpTimeInUs();
}
}  // namespace Qor_Engine
