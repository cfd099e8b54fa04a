/*
 * Defines the one shared LoadedMeasurementTime object; its methods are inline.
 */
#include "StandIns/RunStatusNeighbourStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CLoadedMeasurementTime StandIn::LoadedMeasurementTime;
}  // namespace Qor_Engine
