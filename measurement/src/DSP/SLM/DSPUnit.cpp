/*
 * Keeps a native and a currently selected unit for each unit set, and converts values in place
 * from the first to the second using the microphone sensitivity and load impedance held here. The
 * conversion overloads narrow down step by step: a level type leads to a unit set, a unit set to
 * its table entry, an entry to a pair of units, and that last step calls the converter and applies
 * the level floor. The table is filled on first use, so each lookup or selection goes through
 * ensureDefaults before touching it.
 */
#include "DSP/SLM/DSPUnit.h"

#include "ParamDataTypes.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CDSPUnit DSPUnit;

namespace
{
// The position in this list is the index into m_aUnits. Entry 0 doubles as the fallback for ids
// not listed, and SPECTRUM_ENTRY must keep naming the place of UNITS_LEVEL_SLM_SPECTRUM.
constexpr CParams::Enum kaeUnitSets[CDSPUnit::UNIT_SETS_N] = {
    CParams::UNITS_NONE,    CParams::UNITS_LEVEL,      CParams::UNITS_LEVEL_SLM_SPECTRUM,
    CParams::UNITS_LEVEL_SLM, CParams::UNITS_DB,       CParams::UNITS_PROMINENCE,
    CParams::UNITS_PERCENTILE, CParams::UNITS_SENSITIVITY, CParams::UNITS_FREQUENCY,
};
constexpr int SPECTRUM_ENTRY = 2;

const CDataTypeUnitSet* unitSetType(CParams::Enum eUnitSet)
{
    // The id indexes the table unchecked, so callers pass one below ENUM_N. The cast gives null
    // when the parameter's data type is not a unit set.
    return dynamic_cast<const CDataTypeUnitSet*>(
        CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eUnitSet]));
}
}  // namespace

CDSPUnit::CDSPUnit()
    : m_f32OutputScale(static_cast<float>(OUTPUT_SCALE_NUMERATOR / DEFAULT_SENSITIVITY_V_PER_PA))
{
}

void CDSPUnit::ensureDefaults() const
{
    if (m_bDefaultsLoaded)
        return;
    m_bDefaultsLoaded = true;
    for (unsigned i = 0; i < UNIT_SETS_N; ++i)
    {
        const CDataTypeUnitSet* pSet = unitSetType(kaeUnitSets[i]);
        // A set without a unit-set data type gets NONE on both sides, so its native and current
        // unit are equal.
        m_aUnits[i] = pSet != nullptr ? SUnit{pSet->getNativeUnit(), pSet->getDefault(), 0}
                                      : SUnit{CUnits::NONE, CUnits::NONE, 0};
    }
    m_eSpectrumUnitCopy = m_aUnits[SPECTRUM_ENTRY].eCurrent;
}

int CDSPUnit::indexOf(CParams::Enum eUnitSet)
{
    for (unsigned i = 0; i < UNIT_SETS_N; ++i)
        if (kaeUnitSets[i] == eUnitSet)
            return static_cast<int>(i);
    return -1;
}

bool CDSPUnit::convertValueInplace(const SUnit* pUnit, float* pf32Value) const
{
    // A null entry counts as success and leaves the value untouched.
    return pUnit == nullptr || convertValueInplace(pUnit->eNative, pUnit->eCurrent, pf32Value);
}

bool CDSPUnit::convertVectorInPlace(const SUnit* pUnit, float* pf32Values, int iCount) const
{
    return pUnit == nullptr || convertVectorInPlace(pUnit->eNative, pUnit->eCurrent, pf32Values, iCount);
}

namespace
{
// A level in dBV, dBu or dB SPL never lies below the floor that stands for
// no signal at all: a decaying time-weighted or peak value of a few
// denormal volts would otherwise read -300 dB.
bool isAbsoluteLevel(CUnits::Enum eUnit)
{
    return eUnit == CUnits::DBV || eUnit == CUnits::DBU || eUnit == CUnits::DBSPL;
}

void clampToFloor(float* pf32Value)
{
    constexpr float FLOOR = static_cast<float>(UnitConv::DB_FLOOR);
    // The undefined -0.0 lies above the floor and stays as it is.
    if (*pf32Value < FLOOR)
        *pf32Value = FLOOR;
}
}  // namespace

bool CDSPUnit::convertValueInplace(CUnits::Enum eFrom, CUnits::Enum eTo, float* pf32Value) const
{
    const bool bOk = UnitConv::convertInPlace(pf32Value, eFrom, eTo, &m_Sensitivity, &m_f64LoadImpedance);
    // Equal units skip the floor, so a value that is not being converted keeps whatever it held.
    if (pf32Value != nullptr && eFrom != eTo && isAbsoluteLevel(eTo))
        clampToFloor(pf32Value);
    return bOk;
}

bool CDSPUnit::convertVectorInPlace(CUnits::Enum eFrom, CUnits::Enum eTo, float* pf32Values, int iCount) const
{
    const bool bOk =
        UnitConv::convertVectorInPlace(pf32Values, iCount, eFrom, eTo, &m_Sensitivity, &m_f64LoadImpedance);
    if (pf32Values != nullptr && eFrom != eTo && isAbsoluteLevel(eTo))
        for (int i = 0; i < iCount; ++i)
            clampToFloor(&pf32Values[i]);
    return bOk;
}

int CDSPUnit::convertValueInplace(CParams::Enum eUnitSet, float* pf32Value)
{
    const SUnit unit = GetUnitofUnitSet(eUnitSet);
    return convertValueInplace(&unit, pf32Value) ? 0 : -1;
}

bool CDSPUnit::convertVectorInPlace(CParams::Enum eUnitSet, float* pf32Values, int iCount)
{
    const SUnit unit = GetUnitofUnitSet(eUnitSet);
    return convertVectorInPlace(&unit, pf32Values, iCount);
}

bool CDSPUnit::convertValueInplace(CSlmLevelType::Enum eType, float* pf32Value)
{
    // The range check must come before the type is used as a table index.
    if (eType >= CSlmLevelType::ENUM_N)
        return false;
    return convertValueInplace(CSlmLevelType::m_eUnitSetTable[eType], pf32Value) == 0;
}

CUnits::Enum CDSPUnit::GetCurrentUnit(CParams::Enum eUnitSet) const
{
    return GetUnitofUnitSet(eUnitSet).eCurrent;
}

void CDSPUnit::SetUnitIdxForUnitSet(CParams::Enum eUnitSet, unsigned u32Index)
{
    ensureDefaults();
    const int iEntry = indexOf(eUnitSet);
    const unsigned u32Entry = iEntry >= 0 ? static_cast<unsigned>(iEntry) : 0u;
    // The range test precedes the lookup because unitSetType indexes a table with the id. Without
    // a unit-set type the entry keeps its former units.
    const CDataTypeUnitSet* pSet = eUnitSet < CParams::ENUM_N ? unitSetType(eUnitSet) : nullptr;
    if (pSet == nullptr)
        return;
    m_aUnits[u32Entry] = {pSet->getNativeUnit(), pSet->getCurrentUnit(u32Index), u32Index};
    if (static_cast<int>(u32Entry) == SPECTRUM_ENTRY)
        m_eSpectrumUnitCopy = m_aUnits[u32Entry].eCurrent;
}

CDSPUnit::SUnit CDSPUnit::GetUnitofUnitSet(CParams::Enum eUnitSet) const
{
    ensureDefaults();
    const int iEntry = indexOf(eUnitSet);
    if (iEntry < 0)
    {
        // After the assertion the caller still gets a valid entry, that of index 0.
        ZEL_ASSERT(false, "0", "CODE_FILE=../src/DSP/DSPUnit");
        return m_aUnits[0];
    }
    return m_aUnits[iEntry];
}

void CDSPUnit::SetSensitivity(double f64VperPa)
{
    m_Sensitivity.setValueVperPA(f64VperPa);
    // Zero or a negative sensitivity leaves the former scale in place, as the quotient would be
    // infinite or negative. At 0.02 V/Pa the scale is about 0.0555, at 0.04 V/Pa half of that.
    if (f64VperPa > 0.0)
        m_f32OutputScale = static_cast<float>(OUTPUT_SCALE_NUMERATOR / f64VperPa);
}
}  // namespace Qor_Engine
