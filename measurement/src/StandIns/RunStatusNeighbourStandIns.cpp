#include "StandIns/RunStatusNeighbourStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CSlmAutoRunHandler StandIn::SlmAutoRunHandler;
CResumeMeasurementHandler StandIn::ResumeMeasurementHandler;
CLoadedMeasurementTime StandIn::LoadedMeasurementTime;
CConfigLoadStateHandler StandIn::ConfigLoadStateHandler;

}  // namespace Qor_Engine
