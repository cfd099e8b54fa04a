/*
 * Constant tables behind the decay evaluation, with one lookup for the band rows of a resolution
 * and one for the level offsets of a range. Both hand out static data, so the results stay valid
 * and are not to be freed. They differ on unknown input: GetTable answers with nullptr and zero
 * rows, GetAt throws.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"

#include <stdexcept>
#include <string>

namespace Qor_Engine
{
// Index, nominal and exact (base-2) centre frequency in Hz, effective
// bandwidth in Hz, inputs per second, RMS window in inputs, time limit in s,
// resolution flag.
const CRT60BandParameters CRT60ParametersModel::RT60OctaveBandParameters[OCTAVE_BANDS_N] = {
    {0, 8000.0f, 8000.0f, 5596.77f, 100.0f, 10, 0.005001f, 0},
    {1, 4000.0f, 4000.0f, 2805.03f, 100.0f, 10, 0.005001f, 0},
    {2, 2000.0f, 2000.0f, 1405.85f, 100.0f, 10, 0.005001f, 0},
    {3, 1000.0f, 1000.0f, 704.59f, 100.0f, 10, 0.005001f, 0},
    {4, 500.0f, 500.0f, 353.13f, 100.0f, 10, 0.0062212637f, 0},
    {5, 250.0f, 250.0f, 176.99f, 100.0f, 10, 0.012466883f, 0},
    {6, 125.0f, 125.0f, 88.7f, 100.0f, 10, 0.024932362f, 0},
    {7, 63.0f, 62.5f, 44.46f, 100.0f, 10, 0.04981079f, 0},
    {8, 0.0f, 0.0f, 10758.115f, 100.0f, 10, 0.0f, 0},
};

// Rows run from high to low frequency, with the first column equal to the row's position, and the
// row with centre 0 comes last. A row left out would be zero-filled without a compile error.
// Bandwidth and time limit work together in MeasValid: at 50 Hz, 16 / 11.57 makes about 1.38 s the
// shortest accepted time; a rejected 1.0 s is reported as it is, a rejected 0.1 s as 0.13003553 s.
const CRT60BandParameters CRT60ParametersModel::RT60TerzBandParameters[THIRD_OCTAVE_BANDS_N] = {
    {0, 10000.0f, 10079.4f, 2307.68f, 100.0f, 10, 0.005001f, 1},
    {1, 8000.0f, 8000.0f, 1833.05f, 100.0f, 10, 0.005001f, 1},
    {2, 6300.0f, 6349.6f, 1456.04f, 100.0f, 10, 0.005001f, 1},
    {3, 5000.0f, 5039.7f, 1156.58f, 100.0f, 10, 0.005001f, 1},
    {4, 4000.0f, 4000.0f, 918.7f, 100.0f, 10, 0.005001f, 1},
    {5, 3150.0f, 3174.8f, 729.75f, 100.0f, 10, 0.005001f, 1},
    {6, 2500.0f, 2519.8f, 579.66f, 100.0f, 10, 0.005001f, 1},
    {7, 2000.0f, 2000.0f, 460.44f, 100.0f, 10, 0.0053674392f, 1},
    {8, 1600.0f, 1587.4f, 365.74f, 100.0f, 10, 0.005001f, 1},
    {9, 1250.0f, 1259.9f, 290.52f, 100.0f, 10, 0.0053343517f, 1},
    {10, 1000.0f, 1000.0f, 230.77f, 100.0f, 10, 0.010851988f, 1},
    {11, 800.0f, 793.7f, 183.31f, 100.0f, 10, 0.009279156f, 1},
    {12, 630.0f, 630.0f, 145.6f, 100.0f, 10, 0.010695628f, 1},
    {13, 500.0f, 500.0f, 115.66f, 100.0f, 10, 0.021882318f, 1},
    {14, 400.0f, 396.9f, 91.87f, 100.0f, 10, 0.018598927f, 1},
    {15, 315.0f, 315.0f, 72.98f, 100.0f, 10, 0.021393592f, 1},
    {16, 250.0f, 250.0f, 57.97f, 100.0f, 10, 0.04405254f, 1},
    {17, 200.0f, 198.4f, 46.04f, 100.0f, 10, 0.037223414f, 1},
    {18, 160.0f, 157.5f, 36.57f, 100.0f, 10, 0.042740133f, 1},
    {19, 125.0f, 125.0f, 29.05f, 100.0f, 10, 0.08860481f, 1},
    {20, 100.0f, 99.2f, 23.08f, 100.0f, 10, 0.07442214f, 1},
    {21, 80.0f, 78.7f, 18.33f, 100.0f, 10, 0.08533972f, 1},
    {22, 63.0f, 62.5f, 14.56f, 100.0f, 10, 0.10516911f, 1},
    {23, 50.0f, 49.6f, 11.57f, 100.0f, 10, 0.13003553f, 1},
    {24, 0.0f, 0.0f, 11189.395f, 100.0f, 10, 0.0f, 1},
};

// Start, middle, end and margin level below the excitation level.
const CRT60Threshold CRT60Thresholds::m_RT60Thresholds[RANGES_N] = {
    {{-2.0f, -7.0f, -12.0f, -22.0f}, CRT60TMeas::EDT},
    {{-5.0f, -12.5f, -20.0f, -30.0f}, CRT60TMeas::T15},
    {{-5.0f, -15.0f, -25.0f, -35.0f}, CRT60TMeas::T20},
    {{-5.0f, -20.0f, -35.0f, -45.0f}, CRT60TMeas::T30},
};

// Pointer and row count belong together, and the count is set on every path, so a loop over
// i32Rows does nothing for an unsupported resolution. Code that reads a row directly has to test
// the pointer first.
const CRT60BandParameters* CRT60Parameters::GetTable(CTwelfthSpectrumOctRes::Enum eResolution, int& i32Rows)
{
    switch (eResolution)
    {
    case CTwelfthSpectrumOctRes::OCT_1_1:
        i32Rows = CRT60ParametersModel::OCTAVE_BANDS_N;
        return CRT60ParametersModel::RT60OctaveBandParameters;
    case CTwelfthSpectrumOctRes::OCT_1_3:
        i32Rows = CRT60ParametersModel::THIRD_OCTAVE_BANDS_N;
        return CRT60ParametersModel::RT60TerzBandParameters;
    default:
        i32Rows = 0;
        return nullptr;
    }
}

// Searches by the stored range because CRT60TMeas starts at 1 for EDT: T20 is 3 but sits at index
// 2.
const CRT60Threshold& CRT60Thresholds::GetAt(CRT60TMeas::Enum eMeasure)
{
    for (const CRT60Threshold& row : m_RT60Thresholds)
        if (row.eMeasure == eMeasure)
            return row;
    // The state machine's enter() counts on this exception as its range check, so returning a
    // default row instead would let a bad range reach the trace shift.
    throw std::range_error(std::string("GetAt") + ": GetAt index out of range");
}
}  // namespace Qor_Engine
