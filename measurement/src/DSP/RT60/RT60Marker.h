#pragma once
// The level markers of the reverberation-time live view: when a marker is
// set, every band of the analyser takes its current level as the base from
// which its decay is judged, and the view shows per band a lower marker at
// that base and an upper one at the base plus the selected range's offset.
// Levels are dBV (the analyser's); they become dB on their way out.
//
// Reset with the reverberation function only. Signal-processing thread only.

#include "DSP/Spectrum/MarkerAndTopLineStatReset.h"
#include "ValueSets/AcousticsSets.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CMarker final : public CMarkerAndTopLineStatReset
{
public:
    static constexpr uint32_t MAX_BANDS = 24;
    static constexpr float NO_OFFSET_DB = -144.4944f;

    explicit CMarker(uint32_t u32MaxBands = MAX_BANDS);

    // Every band of the analyser restarts its background at its current
    // level; those levels are the new bases, and the markers become valid.
    void SetNewMarker();
    // From the bases, the offset selected and the validity.
    void UpdateMarkers();
    void Reset() override;

    // The evaluation range whose offset marks the upper marker (0: none).
    void SetSelectedOffset(CRT60TMeas::Enum eRange) { m_eSelectedOffset = eRange; }

    // Analyser band order (0 the highest band); undefined where unset.
    const float* GetUpperMarkers() const { return m_af32Upper.data(); }
    const float* GetLowerMarkers() const { return m_af32Lower.data(); }
    bool IsValid() const { return m_bValid; }
    float GetOffset(CRT60TMeas::Enum eRange) const;

private:
    std::array<float, MAX_BANDS> m_af32Upper{};
    std::array<float, MAX_BANDS> m_af32Lower{};
    std::array<float, MAX_BANDS + 1> m_af32Base{};  // with the broadband band
    bool m_bValid = false;
    std::array<float, 4> m_af32Offset{};  // EDT, T15, T20, T30
    CRT60TMeas::Enum m_eSelectedOffset = CRT60TMeas::OFF;
};
}  // namespace Qor_Engine
