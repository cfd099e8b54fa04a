#include "threads/ParamDispatchTable.h"

#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <exception>

namespace Qor_Engine
{
bool CParamDispatchTable::registerParam(CParams::Enum member, CParamHandlerBase* handler)
{
    if (member >= CParams::ENUM_N)
        return false;
    // A null handler would be called on the first message of the parameter.
    ZEL_ASSERT(handler != nullptr);
    if (handler == nullptr)
        return false;
    CParamHandlerBase*& rSlot = m_apHandlerTable[member];
    if (rSlot != &ParamHandlerBaseObj && rSlot != handler)
    {
        ZEL_LOG(ERROR, "parameter %s is already registered to dispatcher", CParams::m_pi8ParamNameTable[member]);
        return false;
    }
    rSlot = handler;
    return true;
}

void CParamDispatchTable::handleParam(CStdMsg& msg, const char* /*text*/)
{
    const uint32_t u32Member = msg.id();
    if (u32Member >= CParams::ENUM_N)
        return;
    CParamHandlerBase* pHandler = m_apHandlerTable[u32Member];
    // An empty slot does nothing. A registered handler that keeps the base
    // handleParam is called and does nothing too.
    if (pHandler == &ParamHandlerBaseObj)
        return;
    try
    {
        pHandler->handleParam(msg);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "unhandled MFCore Exception: %s", e.what());
        ZEL_ASSERT(0);
    }
}

CParamHandlerBase* CParamDispatchTable::getObj(CParams::Enum member)
{
    return member < CParams::ENUM_N ? m_apHandlerTable[member] : &ParamHandlerBaseObj;
}
}  // namespace Qor_Engine
