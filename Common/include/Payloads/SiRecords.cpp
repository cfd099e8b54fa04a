/*
 * Defines the shared objects that the header declares for its records, and converts the
 * calculation server's results into report data, entry by entry.
 */
#include "Payloads/SiRecords.h"

#include <algorithm>

namespace Qor_Engine
{
// The header's extern declarations give these constants external linkage; a namespace-scope const
// would otherwise be local to this source file.
const CSiSpectrumData SiSpectrumData;
const CSiRt60Data SiRt60Data;
const CSiMeasAverages SiMeasAverages;
const CSiReportingSetup SiReportingSetup;
const CSiReportSetup SiReportSetup;
const CSiReportData SiReportData;
const CSiReportResultLine SiReportResultLine;
const CSiFinalResult SiFinalResult;
const CSiT2CyclesOfPosReportTrigger SiT2CyclesOfPosReportTrigger;
const CSiCopyTableFinishedEvt SiCopyTableFinishedEvt;
const CSiImportEntry SiImportEntry;
const CSiImportExplorerList SiImportExplorerList;
const CSiImportActionData SiImportActionData;
const CSiRatingResult SiRatingResult;

void CSiFinalResult::fromCalcResults(const CDotNetSvrNXRCalcResults::SData& results, uint32_t u32FirstBand,
                                     SData& d)
{
    // Negative zero compares equal to 0.0f, so only the sign bit tells undefined from a real zero.
    constexpr float UNDEFINED = -0.0f;
    for (unsigned r = 0; r < RESULTS_N; ++r)
    {
        const CDotNetSvrNXRCalcResult::SData& server = results.Results[r];
        CSiReportData::SData& line = d.Results[r];
        // Must precede the band copy, which may cover only part of the spectrum.
        std::fill(std::begin(line.Spectrum.Band), std::end(line.Spectrum.Band), UNDEFINED);
        line.Spectrum.Wb1 = UNDEFINED;
        line.Spectrum.Wb2 = UNDEFINED;
        // A first band from a set-up that does not fit the spectrum must not
        // write past it: only the bands the spectrum has are filled.
        for (unsigned i = 0; i < CALC_SERVER_BANDS_N && u32FirstBand < CSpectrumData::BANDS_N - i; ++i)
            line.Spectrum.Band[u32FirstBand + i] = server.Values[i];
        // Only NaN differs from itself.
        line.SingleNumber = server.SingleNumber != server.SingleNumber ? UNDEFINED : server.SingleNumber;
        // The server's array sets the length, so TermValues must be at least as long.
        std::copy(std::begin(server.TermValues), std::end(server.TermValues), std::begin(line.TermValues));
        line.Rating = server.Rating;
    }
}
}  // namespace Qor_Engine
