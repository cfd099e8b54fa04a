/*
 * Keeps one fixed array of 2000 plain pointers indexed by parameter id, and puts the same range
 * check before each access. A taken slot refuses a second object until the first is unregistered.
 */
#include "ParamRegistry.h"

#include <cstdio>

namespace
{
constexpr int32_t kMaxParameters = 2000;
ParameterParameter* Parameters[kMaxParameters] = {};

// The cast turns a negative id into a huge one, -1 into 4294967295, so one comparison rejects both
// ends.
bool inRange(int32_t iId)
{
    return static_cast<uint32_t>(iId) < static_cast<uint32_t>(kMaxParameters);
}
}  // namespace

bool I_RegisterParameter(int32_t iId, ParameterParameter* pObject)
{
    if (!inRange(iId))
        return false;
    if (Parameters[iId] != nullptr)
    {
        std::printf("Error: Parameter %i already registered! \n", iId);
        return false;
    }
    Parameters[iId] = pObject;
    return true;
}

bool I_UnregisterParameter(int32_t iId)
{
    if (!inRange(iId))
        return false;
    if (Parameters[iId] == nullptr)
    {
        std::printf("Error: Parameter %i was already unregistered! \n", iId);
        return false;
    }
    Parameters[iId] = nullptr;
    return true;
}

bool I_CheckIfParameterIsRegistered(int32_t iId)
{
    return inRange(iId) && Parameters[iId] != nullptr;
}

int32_t I_GetMaxParameters()
{
    return kMaxParameters;
}

ParameterParameter* I_GetRegisteredParameter(int32_t iId)
{
    return inRange(iId) ? Parameters[iId] : nullptr;
}
