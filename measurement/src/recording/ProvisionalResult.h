#pragma once
// The files a single level-meter measurement that runs would be saved as if
// it ended now: its report (with the spectrum report when it has one) and
// its result file, rewritten at each provisional result of the signal
// processing under the hidden names that the measurement's files have while
// it runs. Each is written whole beside the last one and then renamed over
// it, so that a power loss leaves one whole set; the next start finishes and
// shows it with the rest of the measurement (recording/UnfinishedMeasurements.h).
// At the measurement's end they are removed: the report and result file
// written then, as always, take their place, and a measurement that is not
// kept leaves none of them. Recording thread only.

#include "Payloads/SlmResults.h"
#include "recording/SpectrumFiles.h"

#include <set>
#include <string>

namespace Qor_Engine
{
class CProvisionalResult
{
public:
    // The files of the record; false when one of them could not be written
    // (the last one of that file stays as it was).
    bool write(const CSlmResult::SData& result);
    // Every file written since the last discard removed.
    void discard();
    bool hasFiles() const { return !m_Files.empty(); }

private:
    template <class TFile, class FRow>
    bool writeText(TFile& file, const CSlmResult::SData& result, FRow&& fnRow);
    void remember(const std::string& strInstrumentPath);

    CWidebandReportFile m_Wideband;
    CSpectrumReportFile m_Spectrum;
    std::set<std::string> m_Files;  // instrument paths, hidden names
};
}  // namespace Qor_Engine
