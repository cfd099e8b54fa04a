/*
 * Gives the report texts in the order of the enum's values.
 */
#include "files/FilesStandIns.h"

namespace Qor_Engine
{
const char* const CFilesMeasFunction::m_pi8ReportTextTable[ENUM_N] = {"SLM", "SI", "RT", "STIPA", "NC"};
}  // namespace Qor_Engine
