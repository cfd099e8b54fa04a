#pragma once
// The seven octave bands of the speech-intelligibility analysis, numbered as
// the analysis numbers them: band 0 is 8 kHz, band 6 is 125 Hz. Payload
// arrays run the other way (index 0 is 125 Hz): band b sits at index 6 - b.
//
// A constant table, read by the live analysis of the signal-processing
// thread and by the index calculation of the post-processing thread.

#include <cstdint>

namespace Qor_Engine
{
constexpr unsigned STIPA_OCTAVE_BANDS = 7;

class CSTIPABandDescr
{
public:
    struct SBand
    {
        float f32CenterHz;
        float f32SampleRateHz;  // the rate the band is analysed at
        float f32Fm1Hz;         // the two modulation frequencies of the band
        float f32Fm2Hz;
        // The absolute speech reception threshold of the octave as an
        // intensity 10^(L/10).
        float f32ReceptionThreshold;
        uint32_t u32Decimation;  // relative to 48 kHz
        uint32_t u32Count;       // carried, not used by the analysis
        // The size of the band's slice in the filtered-sample buffer.
        uint32_t u32SamplesPerBlock;
    };

    static const SBand m_STIPABandDescrTable[STIPA_OCTAVE_BANDS];

    // The band's row; an index outside 0..6 logs the assertion and reads band 0.
    static const SBand& Get(unsigned u32BandIdx);
    // Where band b's slice starts: the sum of the slices of bands 0..b-1.
    static unsigned SliceOffset(unsigned u32BandIdx);
    // All slices together.
    static constexpr unsigned FILTERED_SAMPLES_N = 960;
};
}  // namespace Qor_Engine
