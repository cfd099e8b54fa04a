#pragma once
// The evaluation of one handed-over decay buffer: three backward passes of
// the decay post-processing machine, each once per range (EDT, T15, T20,
// T30) -- over the raw delayed levels, over the filtered levels, and over
// the Schroeder curve, the backward integral of the delayed energy from the
// noise-floor crossing, normalised so that it passes through the measured
// level at the filtered T15 middle point -- then the record's choice of one
// method per range.
//
// Post-processing thread only, on a buffer it owns.

#include "DSP/PostProc/RT60/Analyzer/RT60DecayPostProcessingFSM.h"

namespace Qor_Engine
{
class CRT60BandPostProcessing
{
public:
    CRT60BandPostProcessing() = default;
    virtual ~CRT60BandPostProcessing() = default;
    CRT60BandPostProcessing(const CRT60BandPostProcessing&) = delete;
    CRT60BandPostProcessing& operator=(const CRT60BandPostProcessing&) = delete;

    // The whole evaluation of the buffer (bound to its band); 1.
    int PostProcess(CRT60BandDecayBuffer* pBuffer);
    // The passes on the machine's current buffer; each 1. Without a buffer
    // they throw std::runtime_error "CStateMachine<T>::GetContext null pointer".
    int PostProcessRawSamples();
    int PostProcessFilteredSamples();
    int PostProcessSBI();
    // The linear series becomes the normalised Schroeder curve in dB; 1.
    int ComputeSBI();

    CRT60DecayPostProcessingFSM& GetMachine() { return m_Machine; }

private:
    // One pass: for each range, MeasFloor, then the walk from i32First down
    // to 0 until the range is finished or failed.
    void pass(const float* pf32Series, int i32First, CRT60SignalSmoothing::Enum eMethod);

    CRT60DecayPostProcessingFSM m_Machine;
};
}  // namespace Qor_Engine
