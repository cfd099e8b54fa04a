#pragma once
// One display panel of the level meter: which level it shows, whether it is
// visible, its limits and the under-range hold of the values it shows. The
// level meter's settings keep five of them (panel order 0 .. 4); the panel
// parameter handlers of the signal-processing thread set them and the
// wideband levels read them when they send the panel values.

#include "CParams.h"
#include "DSP/Ranging/UnderAndOverload.h"
#include "ValueSets/LevelTypes.h"

#include <cstdint>
#include <optional>

namespace Qor_Engine
{
class CWidebandPanel
{
public:
    static constexpr unsigned PANELS_N = 5;

    CWidebandPanel() { m_ULHold.emplace(); }

    // Binds panel i's parameters and takes the default of its signal.
    void initDefault(unsigned u32Panel);
    // A new level type starts without a held under-range indication.
    void setSignal(CSlmLevelType::Enum eType);

    CParams::Enum getSignalParam() const { return m_eSignalParam; }
    CParams::Enum getValueParam() const { return m_eValueParam; }
    CSlmLevelType::Enum getLevelType() const { return m_eLevelType; }
    // The unit set whose current unit the value is shown in.
    CParams::Enum getUnitSet() const { return m_eUnitSet; }
    // With each value the panel shows (linear, before its unit) and the time
    // it is shown: whether that value carries the under-range sign.
    bool showsUnderload(float f32LevelSqr, uint64_t u64NowMs)
    {
        return m_ULHold->IsUnderload(f32LevelSqr, m_eLevelType, u64NowMs);
    }

    uint32_t m_u32Visible = 1;
    uint32_t m_u32LimitsOn = 0;
    float m_f32RedLimit = 100.0f;    // in the panel's unit
    float m_f32AmberLimit = 90.0f;

private:
    CParams::Enum m_eSignalParam = CParams::SLM_PANEL_1_SIGNAL;
    CParams::Enum m_eValueParam = CParams::SLM_PANEL_1_VALUE;
    CSlmLevelType::Enum m_eLevelType = CSlmLevelType::DEFAULT;
    CParams::Enum m_eUnitSet = CParams::UNITS_LEVEL_SLM;
    // Rebuilt in place for a new level type (it holds a reference to the
    // limits, so it cannot be assigned).
    std::optional<CULHold> m_ULHold;
};
}  // namespace Qor_Engine
