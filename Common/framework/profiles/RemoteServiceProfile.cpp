/*
 * Makes programProfile() answer with g_RemoteServiceProfile, by reference and without a copy.
 */
#include "ProgramProfile.h"

namespace Qor_Engine
{
const SProgramProfile& programProfile()
{
    return g_RemoteServiceProfile;
}
}  // namespace Qor_Engine
