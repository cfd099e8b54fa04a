/*
 * Makes programProfile() answer with g_MeasurementProfile; a program can link only one such
 * definition.
 */
#include "ProgramProfile.h"

namespace Qor_Engine
{
const SProgramProfile& programProfile()
{
    return g_MeasurementProfile;
}
}  // namespace Qor_Engine
