#include "configfile/CfgMeasFunction.h"

namespace Qor_Engine
{
const CCfgHdrMeasFunction CfgHdrMeasFunction;

const uint32_t CCfgHdrMeasFunction::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 5};

// Wire id 4 is the displays' "global settings" entry, which is no member.
const CCfgHdrMeasFunction::Enum CCfgHdrMeasFunction::m_eEnumTable[ID_N] = {
    SLM, SOUND_INSULATION, REVERBERATION_TIME, STIPA, static_cast<Enum>(5), NOISE_CURVES,
};

const char* const CCfgHdrMeasFunction::m_pi8ReportTextTable[ENUM_N] = {"SLM", "SI", "RT", "STIPA", "NC"};

const char* const CCfgHdrMeasFunction::m_pi8ConfigTextTable[ENUM_N] = {"SLM", "SI", "RT", "STIPA", "noise_curves"};
}  // namespace Qor_Engine
