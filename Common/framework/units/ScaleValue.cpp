/*
 * Splits a value into a number and a decimal prefix, and multiplies the two together again. Both
 * directions use the same scale table, so the prefix index is all that has to travel with the
 * number.
 */
#include "units/ScaleValue.h"

#include "DataTypeBase.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SpectrumSelections.h"

#include <bit>
#include <cmath>

namespace Qor_Engine
{
namespace
{
bool isUndefined(float f32Value)
{
    return std::bit_cast<uint32_t>(f32Value) == FLOAT_UNDEF_BITS || std::isnan(f32Value);
}

const float kf32Undefined = std::bit_cast<float>(FLOAT_UNDEF_BITS);
}  // namespace

CMeasVal::SData CScaleValue::getScaled(float f32Value)
{
    CMeasVal::SData result{};
    result.Value = kf32Undefined;
    result.Attr.UnitScale = CUnitScale::X1;
    if (isUndefined(f32Value))
        return result;
    const float f32Magnitude = std::fabs(f32Value);
    // The first threshold above the magnitude wins, so the table has to ascend. When none is above
    // it, as for infinity, the undefined result prepared before the loop is returned.
    for (unsigned int i = 0; i < CUnitScale::ENUM_N; ++i)
    {
        if (f32Magnitude < CUnitScale::m_f32ThreshTable[i])
        {
            result.Attr.UnitScale = static_cast<uint8_t>(i);
            result.Attr.State = CResultErrorState::OK;
            result.Value = f32Value / CUnitScale::m_f32ScaleTable[i];
            break;
        }
    }
    return result;
}

float CScaleValue::getLinear(const CMeasVal::SData* pValue)
{
    if (pValue == nullptr || isUndefined(pValue->Value) || pValue->Attr.UnitScale >= CUnitScale::ENUM_N)
        return kf32Undefined;
    return pValue->Value * CUnitScale::m_f32ScaleTable[pValue->Attr.UnitScale];
}
}  // namespace Qor_Engine
