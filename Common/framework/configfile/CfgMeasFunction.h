#pragma once
// The measurement-function set as the configuration-file header needs it:
// members, wire ids and configuration keywords. The data model's own set
// (CMeasFunction, singleton MeasFunction) does not exist in this tree yet;
// the header uses this copy through the one alias MeasFunctionEnum, so that
// moving over to the model's set is a change of two lines.

#include "ValueSet.h"

#include <cstdint>

namespace Qor_Engine
{
class CCfgHdrMeasFunction : public TValueSet<CCfgHdrMeasFunction>
{
public:
    enum Enum : uint32_t
    {
        SLM = 0,
        SOUND_INSULATION = 1,
        REVERBERATION_TIME = 2,
        STIPA = 3,
        NOISE_CURVES = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = SLM;
    static constexpr const char* CLASS_NAME = "CMeasFunction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const char* const m_pi8ConfigTextTable[ENUM_N];
};

extern const CCfgHdrMeasFunction CfgHdrMeasFunction;

using MeasFunctionEnum = CCfgHdrMeasFunction::Enum;
}  // namespace Qor_Engine
