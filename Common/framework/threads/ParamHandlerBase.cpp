/*
 * Supplies the do-nothing defaults and the object whose address means an empty slot.
 */
#include "threads/ParamHandlerBase.h"

namespace Qor_Engine
{
CParamHandlerBase ParamHandlerBaseObj;

void CParamHandlerBase::handleParam(CStdMsg&) {}

bool CParamHandlerBase::registerObjectToDispatcher()
{
    return false;
}
}  // namespace Qor_Engine
