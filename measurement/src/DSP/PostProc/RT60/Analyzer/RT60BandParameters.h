#pragma once
// What the analyser knows of one band: its parameter record and the view of
// the band that its decay buffers and their evaluation need.

#include <cstdint>

namespace Qor_Engine
{
// One band's constants (the octave and third-octave tables); never changed
// after start-up.
struct CRT60BandParameters
{
    int32_t i32BandIndex;        // 0 for the highest band; the last row is the broadband band
    float f32NominalFrequency;   // Hz, 0 for the broadband band
    float f32ExactFrequency;     // Hz, base-2 mid-band frequency, 0 for the broadband band
    float f32Bandwidth;          // Hz, effective bandwidth of the band filter (the B x T rule)
    float f32SampleRate;         // analyser inputs per second
    int32_t i32RmsWindow;        // inputs of the running level
    float f32TimeLimit;          // s, lower limit of a decay time in this band
    int32_t i32ResolutionFlag;   // 0 octave, 1 third octave
};

// The band a decay buffer is bound to, as the buffer and its evaluation see it.
class CRT60BandIdentity
{
public:
    virtual ~CRT60BandIdentity() = default;
    virtual int GetBandID() const = 0;
    // Whether this is the broadband band of its container.
    virtual bool IsWideband() const = 0;
    // The number of fractional bands in use in the band's container; the
    // broadband band has this id.
    virtual int GetBandCount() const = 0;
    virtual const CRT60BandParameters& GetParameters() const = 0;
};
}  // namespace Qor_Engine
