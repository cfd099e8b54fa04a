#pragma once
// A band as a decay buffer and its record see it, for tests that need no
// bands container.

#include "DSP/PostProc/RT60/Analyzer/RT60BandParameters.h"

namespace zeltest
{
class CRT60TestBand final : public Qor_Engine::CRT60BandIdentity
{
public:
    // The 1 kHz third octave as band id of a container with 24 fractional bands.
    explicit CRT60TestBand(int i32Id, int i32BandCount = 24)
        : m_i32Id(i32Id), m_i32BandCount(i32BandCount),
          m_Parameters{i32Id, 1000.0f, 1000.0f, 230.77f, 100.0f, 10, 0.010851988f, 1}
    {
    }

    int GetBandID() const override { return m_i32Id; }
    bool IsWideband() const override { return m_i32Id == m_i32BandCount; }
    int GetBandCount() const override { return m_i32BandCount; }
    const Qor_Engine::CRT60BandParameters& GetParameters() const override { return m_Parameters; }

private:
    int m_i32Id;
    int m_i32BandCount;
    Qor_Engine::CRT60BandParameters m_Parameters;
};
}  // namespace zeltest
