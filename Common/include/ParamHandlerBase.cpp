#include "ParamHandlerBase.h"

namespace Qor_Engine
{
CParamHandlerBase ParamHandlerBaseObj;

void CParamHandlerBase::handleParam(CStdMsg&) {}
}  // namespace Qor_Engine
