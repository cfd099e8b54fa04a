#pragma once
// The constant tables of the analyser: the band parameters of the octave and
// third-octave analysis (highest band first, the broadband band last) and the
// evaluation ranges of the decay fits.

#include "DSP/PostProc/RT60/Analyzer/RT60BandParameters.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CRT60ParametersModel
{
public:
    static constexpr int OCTAVE_BANDS_N = 9;        // 8 octaves and the broadband band
    static constexpr int THIRD_OCTAVE_BANDS_N = 25;  // 24 third octaves and the broadband band

    static const CRT60BandParameters RT60OctaveBandParameters[OCTAVE_BANDS_N];
    static const CRT60BandParameters RT60TerzBandParameters[THIRD_OCTAVE_BANDS_N];
};

// The band parameter access: the table of a resolution.
class CRT60Parameters
{
public:
    // nullptr and 0 rows for a resolution the analyser does not offer.
    static const CRT60BandParameters* GetTable(CTwelfthSpectrumOctRes::Enum eResolution, int& i32Rows);
};

// One evaluation range: four levels relative to the excitation level (start,
// middle, end and margin point of the fit) and its measure.
struct CRT60Threshold
{
    float af32Level[4];  // dB
    CRT60TMeas::Enum eMeasure;
};

class CRT60Thresholds
{
public:
    static constexpr int RANGES_N = 4;
    static const CRT60Threshold m_RT60Thresholds[RANGES_N];

    // The row of EDT .. T30; std::range_error for any other measure.
    static const CRT60Threshold& GetAt(CRT60TMeas::Enum eMeasure);
};
}  // namespace Qor_Engine
