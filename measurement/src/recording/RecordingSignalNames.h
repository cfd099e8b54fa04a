#pragma once
// The names that the noise-monitoring stream files give the level signals
// and spectra they record (in their information chunk), and the fixed order
// in which the recorded spectra are walked. Recording thread only.

#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CRecordingSignalNames
{
public:
    static constexpr unsigned BUFFER_SIZE = 128;

    // The name of a broadband level: the gliding time or the percentile
    // level in place of the marks, "_dt" for an interval level when the
    // time-series mark is asked for, then the k-value text. Valid until the
    // next call on this object.
    const char* getWbSignalText(CSlmLevelType::Enum eType, const CGlidingTime::Enum* peGlidingTimes,
                                const float* pf32Percentiles, bool bTimeSeries);
    static int isGlidingEq(CSlmLevelType::Enum eType);
    static int isPrecentile(CSlmLevelType::Enum eType);
    // For example "3OCT_CSMAX"; valid until the next call on this object.
    const char* getNoiseMonitoringSpectrumSignalName(CSlmRecordingSpectrumSignals::Enum eSignal,
                                                     CSlmSpectrumFwtwVisualize::Enum eWeighting,
                                                     CTwelfthSpectrumOctRes::Enum eResolution);

private:
    char m_szBuffTemp[BUFFER_SIZE] = {};
};

// Walks the recorded spectra of a spectrum mode (CRecordingSpectrum) in
// file order: eq, min, max, E, the seven percentiles, inst.
class RecordingSpectrumSignalLoopCtrl
{
public:
    explicit RecordingSpectrumSignalLoopCtrl(uint32_t u32Mode) : m_u32Mode(u32Mode) {}
    // True and the next recorded spectrum; false at the end.
    bool nextSignal(CSlmSpectrumSignalSelect::Enum& eSignal);

private:
    static constexpr unsigned BEFORE_FIRST = CSlmRecordingSpectrumSignals::ENUM_N;
    uint32_t m_u32Mode;
    unsigned m_u32Index = BEFORE_FIRST;
};
}  // namespace Qor_Engine
