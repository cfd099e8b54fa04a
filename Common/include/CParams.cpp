#include "CParams.h"

namespace Qor_Engine
{
const char* const CParams::m_pi8ParamNameTable[ENUM_N] = {"UNITS_NONE"};
}
