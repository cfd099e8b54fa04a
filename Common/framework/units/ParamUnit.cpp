/*
 * Finds the native unit and the chosen unit of a parameter by following its entry in the unit-set
 * tables, then passes values on to UnitConv. Stored values are read through a replaceable
 * function, which answers with the defaults until another is set. The overloads that take a
 * parameter look up its unit pair and call the ones that take a pair.
 */
#include "units/ParamUnit.h"

#include "DefaultValue.h"
#include "ParamDataTypes.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/Units.h"

namespace Qor_Engine
{
CParamUnit ParamUnit;

unsigned int CParamUnit::readDefaultValue(CParams::Enum eParam)
{
    return CDefaultValue::get(eParam);
}

void CParamUnit::setParamValueReader(FParamValueReader fReader)
{
    m_fReadValue = fReader != nullptr ? fReader : readDefaultValue;
}

CParamUnit::SUnit CParamUnit::getUnitFromParam(CParams::Enum eParam) const
{
    SUnit unit{CUnits::NONE, CUnits::NONE};
    // The number indexes two tables below, so one out of range leaves with NONE for both units,
    // which UnitConv treats as nothing to convert.
    if (eParam >= CParams::ENUM_N)
        return unit;

    CParams::Enum eUnitParam = CParams::m_eUnitParamTable[eParam];
    if (CParams::m_eDataTypeTable[eParam] == CParamDataTypes::DT_SlmLevelType)
    {
        // A level-type parameter without a stored value (the remote level
        // requests) keeps its own unit-set entry.
        const unsigned int u32Level = m_fReadValue(eParam);
        if (u32Level < CSlmLevelType::ENUM_N)
            eUnitParam = CSlmLevelType::m_eUnitSetTable[u32Level];
    }
    if (eUnitParam >= CParams::ENUM_N)
        return unit;

    // The cast yields null both for a missing object and for a data type that is no unit set, so
    // one test covers both.
    const auto* pSet = dynamic_cast<const CDataTypeUnitSet*>(
        CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eUnitParam]));
    if (pSet == nullptr)
        return unit;
    unit.m_u32InUnit = pSet->getNativeUnit();
    unit.m_u32OutUnit = pSet->getCurrentUnit(m_fReadValue(eUnitParam));
    return unit;
}

bool CParamUnit::convertValueInplace(const SUnit* pUnit, float* pf32Value) const
{
    // No unit pair means no conversion is wanted: the value stays and the call counts as a
    // success.
    if (pUnit == nullptr)
        return true;
    return UnitConv::convertInPlace(pf32Value, static_cast<CUnits::Enum>(pUnit->m_u32InUnit),
                                    static_cast<CUnits::Enum>(pUnit->m_u32OutUnit), &m_MicSensitivity,
                                    &m_f64RefImpedance);
}

bool CParamUnit::convertVectorInPlace(const SUnit* pUnit, float* pf32Values, int iCount) const
{
    if (pUnit == nullptr)
        return true;
    return UnitConv::convertVectorInPlace(pf32Values, iCount, static_cast<CUnits::Enum>(pUnit->m_u32InUnit),
                                          static_cast<CUnits::Enum>(pUnit->m_u32OutUnit), &m_MicSensitivity,
                                          &m_f64RefImpedance);
}

bool CParamUnit::convertValueInplace(CParams::Enum eParam, float* pf32Value) const
{
    const SUnit unit = getUnitFromParam(eParam);
    return convertValueInplace(&unit, pf32Value);
}

bool CParamUnit::convertVectorInPlace(CParams::Enum eParam, float* pf32Values, int iCount) const
{
    const SUnit unit = getUnitFromParam(eParam);
    return convertVectorInPlace(&unit, pf32Values, iCount);
}
}  // namespace Qor_Engine
