#include "Payloads/StipaRecords.h"

namespace Qor_Engine
{
const CStipaMfTable StipaMfTable;
const CStiRating StiRating;
const CStipaAveragingCycle StipaAveragingCycle;
const CStipaAvrgCycleDelete StipaAvrgCycleDelete;
const CStipaAmbientNoiseSpectrum StipaAmbientNoiseSpectrum;
}  // namespace Qor_Engine
