#pragma once
// A small reset group of its own, apart from the level-block groups: the
// reverberation level markers and the sound-insulation top-line status. An
// object is reset with the reverberation function, with the level meter, or
// both; the level-meter ones also follow the spectrum's band count.

#include "DSP/SLM/LevelBlocks.h"

#include <cstdint>

namespace Qor_Engine
{
class CMarkerAndTopLineStatReset
{
public:
    static constexpr unsigned MAXOBJECTS = 4;

    CMarkerAndTopLineStatReset(uint32_t u32MaxBands, uint32_t u32Bands, bool bResetWithRT60, bool bResetWithSLM);
    virtual ~CMarkerAndTopLineStatReset();
    CMarkerAndTopLineStatReset(const CMarkerAndTopLineStatReset&) = delete;
    CMarkerAndTopLineStatReset& operator=(const CMarkerAndTopLineStatReset&) = delete;

    virtual void Reset() = 0;

    uint32_t getMaxBands() const { return m_u32MaxBands; }
    uint32_t getnBands() const { return m_u32nBands; }

    // Level-meter objects take n (at most their maximum) without a reset.
    static void setnBands(uint32_t n);
    // The objects of the active measurement function: reverberation time or
    // the level meter; other functions reset nothing.
    static void ResetObjects();

protected:
    uint32_t m_u32MaxBands;
    uint32_t m_u32nBands;
    bool m_bResetWithRT60;
    bool m_bResetWithSLM;

private:
    static TBlockRegistry<CMarkerAndTopLineStatReset, MAXOBJECTS> m_Registry;
};
}  // namespace Qor_Engine
