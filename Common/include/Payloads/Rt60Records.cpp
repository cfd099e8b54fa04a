/*
 * Defines the reverberation-time descriptors once; the header's extern declarations give these
 * const objects external linkage.
 */
#include "Payloads/Rt60Records.h"

namespace Qor_Engine
{
const CRt60Result Rt60Result;
const CRt60ReportData Rt60ReportData;
const CRt60ResultTable Rt60ResultTable;
const CRt60ReportSetup Rt60ReportSetup;
const CRt60ReportCycle Rt60ReportCycle;
const CRt60MeasSeriesPosition Rt60MeasSeriesPosition;
}  // namespace Qor_Engine
