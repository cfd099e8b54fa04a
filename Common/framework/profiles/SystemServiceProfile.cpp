/*
 * Selects g_SystemServiceProfile at link time, as the program's answer to programProfile().
 */
#include "ProgramProfile.h"

namespace Qor_Engine
{
const SProgramProfile& programProfile()
{
    return g_SystemServiceProfile;
}
}  // namespace Qor_Engine
