/*
 * Gives checked access to one cycle's results by evaluation range and band; the writable overload
 * goes through the const one, so both apply the same limits.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60CycleResults.h"

#include <stdexcept>
#include <utility>
#include <string>

namespace Qor_Engine
{
const CRT60BandUIResult& CRT60UICycleResults::GetBandResult(CRT60TMeas::Enum eMeasure, int i32Band) const
{
    if (i32Band < 0 || i32Band >= BANDS_N)
        throw std::range_error(std::string("GetBandResult") + ": Band number out of range: " + std::to_string(i32Band));
    if (eMeasure < CRT60TMeas::EDT || eMeasure > CRT60TMeas::T30)
        throw std::range_error(std::string("GetBandResult") +
                               ": Measurement type out of range: " + std::to_string(eMeasure));
    // Subtracting EDT puts that range in row 0, whatever its enum value.
    return m_aResults[eMeasure - CRT60TMeas::EDT][i32Band];
}

CRT60BandUIResult& CRT60UICycleResults::GetBandResult(CRT60TMeas::Enum eMeasure, int i32Band)
{
    // Casting const away is legal because this overload needs a non-const object.
    return const_cast<CRT60BandUIResult&>(std::as_const(*this).GetBandResult(eMeasure, i32Band));
}
}  // namespace Qor_Engine
