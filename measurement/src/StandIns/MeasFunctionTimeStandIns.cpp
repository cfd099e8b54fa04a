#include "StandIns/MeasFunctionTimeStandIns.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
}  // namespace Qor_Engine
