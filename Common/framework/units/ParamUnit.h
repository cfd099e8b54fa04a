#pragma once
// The unit converter of a parameter's values: from the native unit of the
// parameter's quantity into the unit that the user chose for it, with the
// microphone sensitivity and the reference impedance of the program.

#include "CParams.h"
#include "units/UnitConv.h"

#include <cstdint>

namespace Qor_Engine
{
class CParamUnit
{
public:
    struct SUnit
    {
        uint32_t m_u32InUnit;   // CUnits: the native unit of the quantity
        uint32_t m_u32OutUnit;  // CUnits: the unit of the user's current choice
    };

    // Reads the stored value of a parameter (its first 32-bit word); members
    // without a stored value answer 0x7FFFFFFF.
    using FParamValueReader = unsigned int (*)(CParams::Enum eParam);

    static constexpr double DEFAULT_SENSITIVITY_V_PER_PA = 0.02;
    static constexpr double DEFAULT_REF_IMPEDANCE_OHM = 8.0;

    CParamUnit() = default;
    virtual ~CParamUnit() = default;

    // The unit-set parameter of eParam gives both units; a parameter that
    // holds a level type takes the unit set of the level it holds. A
    // parameter without a unit set answers NONE for both (no conversion).
    SUnit getUnitFromParam(CParams::Enum eParam) const;

    bool convertValueInplace(const SUnit* pUnit, float* pf32Value) const;
    bool convertVectorInPlace(const SUnit* pUnit, float* pf32Values, int iCount) const;
    bool convertValueInplace(CParams::Enum eParam, float* pf32Value) const;
    bool convertVectorInPlace(CParams::Enum eParam, float* pf32Values, int iCount) const;

    // The measurement core keeps this equal to the current microphone sensitivity.
    CMicSensitivity& micSensitivity() { return m_MicSensitivity; }
    const CMicSensitivity& micSensitivity() const { return m_MicSensitivity; }
    double getRefImpedance() const { return m_f64RefImpedance; }

    // Until the measurement core hands over its parameter memory, the values
    // read are the parameters' defaults. nullptr restores the defaults.
    void setParamValueReader(FParamValueReader fReader);

private:
    CMicSensitivity m_MicSensitivity{DEFAULT_SENSITIVITY_V_PER_PA};
    double m_f64RefImpedance = DEFAULT_REF_IMPEDANCE_OHM;
    FParamValueReader m_fReadValue = readDefaultValue;

    static unsigned int readDefaultValue(CParams::Enum eParam);
};

// The measurement program's one converter.
extern CParamUnit ParamUnit;
}  // namespace Qor_Engine
