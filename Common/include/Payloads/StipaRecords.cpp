/*
 * Defines the one const object of each speech-intelligibility record type, which other records
 * pass to v.record() when they nest that type. The extern declarations in the header give these
 * const objects external linkage.
 */
#include "Payloads/StipaRecords.h"

namespace Qor_Engine
{
const CStipaMfTable StipaMfTable;
const CStipaMeasResult StipaMeasResult;
const CStiRating StiRating;
const CStipaAveragingCycle StipaAveragingCycle;
const CStipaAveraging StipaAveraging;
const CStipaAvrgCycleDelete StipaAvrgCycleDelete;
const CStipaReportCycle StipaReportCycle;
const CStipaAmbientNoiseSpectrum StipaAmbientNoiseSpectrum;
const CStipaReportSetup StipaReportSetup;
const CStipaAmbientNoiseExport StipaAmbientNoiseExport;
const CStipaAmbientNoiseImport StipaAmbientNoiseImport;
const CStipaAmbientNoiseEntry StipaAmbientNoiseEntry;
const CStipaAmbientNoiseEntriesList StipaAmbientNoiseEntriesList;
}  // namespace Qor_Engine
