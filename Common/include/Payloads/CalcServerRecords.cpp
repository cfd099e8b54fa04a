/*
 * Defines the calculation-server record objects; the header's earlier extern declarations give
 * these const objects external linkage.
 */
#include "Payloads/CalcServerRecords.h"

namespace Qor_Engine
{
const CDotNetSvrNXRCalcSetup DotNetSvrNXRCalcSetup;
const CDotNetSvrNXRMeasAverage DotNetSvrNXRMeasAverage;
const CDotNetSvrNXRMeasData DotNetSvrNXRMeasData;
const CDotNetSvrNXRCalcResult DotNetSvrNXRCalcResult;
const CDotNetSvrNXRCalcResults DotNetSvrNXRCalcResults;
}  // namespace Qor_Engine
