#pragma once
// The units and the microphone sensitivity of the signal-processing thread:
// levels are computed as mean-square volts and become the user's unit only
// on their way out (panels, live data, remote answers).
//
// Signal-processing thread only (DSPUnit); the post-processing thread has
// its own object.

#include "CParams.h"
#include "DSP/SLM/WidebandLinks.h"
#include "ValueSets/LevelTypes.h"
#include "units/UnitConv.h"

#include <cstdint>

namespace Qor_Engine
{
class CDSPUnit final : public CWidebandUnits
{
public:
    struct SUnit
    {
        CUnits::Enum eNative;
        CUnits::Enum eCurrent;
        uint32_t u32Index;  // member of the unit set
    };
    static constexpr unsigned UNIT_SETS_N = 9;
    static constexpr double DEFAULT_SENSITIVITY_V_PER_PA = 0.02;
    static constexpr double OUTPUT_SCALE_NUMERATOR = 0.0011097611526421866;
    static constexpr double LOAD_IMPEDANCE_OHM = 8.0;

    CDSPUnit();

    // From the entry's native unit to its current unit, in place; the
    // converter's success.
    bool convertValueInplace(const SUnit* pUnit, float* pf32Value) const;
    bool convertVectorInPlace(const SUnit* pUnit, float* pf32Values, int iCount) const;
    bool convertValueInplace(CUnits::Enum eFrom, CUnits::Enum eTo, float* pf32Value) const;
    bool convertVectorInPlace(CUnits::Enum eFrom, CUnits::Enum eTo, float* pf32Values, int iCount) const;
    bool convertVectorInPlace(CParams::Enum eUnitSet, float* pf32Values, int iCount);
    bool convertValueInplace(CSlmLevelType::Enum eType, float* pf32Value);
    // CWidebandUnits: 0 converted, -1 not.
    int convertValueInplace(CParams::Enum eUnitSet, float* pf32Value) override;
    CUnits::Enum GetCurrentUnit(CParams::Enum eUnitSet) const override;

    // A unit-set parameter's new member; an id outside the nine lands in the
    // entry of UNITS_NONE.
    void SetUnitIdxForUnitSet(CParams::Enum eUnitSet, unsigned u32Index);
    SUnit GetUnitofUnitSet(CParams::Enum eUnitSet) const;

    // V/Pa; the output scale follows.
    void SetSensitivity(double f64VperPa);
    const CMicSensitivity& GetSensitivity() const { return m_Sensitivity; }
    float GetOutputScale() const { return m_f32OutputScale; }
    CUnits::Enum GetSpectrumUnitCopy() const
    {
        ensureDefaults();
        return m_eSpectrumUnitCopy;
    }

private:
    static int indexOf(CParams::Enum eUnitSet);
    // The unit sets' data types are global objects of another unit: they are
    // read on first use, not while the program's globals are being built.
    void ensureDefaults() const;

    CMicSensitivity m_Sensitivity{DEFAULT_SENSITIVITY_V_PER_PA};
    float m_f32OutputScale;
    double m_f64LoadImpedance = LOAD_IMPEDANCE_OHM;
    mutable SUnit m_aUnits[UNIT_SETS_N]{};
    mutable CUnits::Enum m_eSpectrumUnitCopy = CUnits::NONE;
    mutable bool m_bDefaultsLoaded = false;
};

extern CDSPUnit DSPUnit;
}  // namespace Qor_Engine
