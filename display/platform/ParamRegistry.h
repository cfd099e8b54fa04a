#pragma once
// The parameter registry: which parameter object stands for which wire id.
// One slot per id 0..1999; a slot is filled when an object is given its id
// and cleared when the object is destroyed. The registry does not keep an
// object alive. GUI thread only.

#include <cstdint>

class ParameterParameter;

bool I_RegisterParameter(int32_t iId, ParameterParameter* pObject);
bool I_UnregisterParameter(int32_t iId);
// Callers pass 0..1999; any other id is not registered.
bool I_CheckIfParameterIsRegistered(int32_t iId);
int32_t I_GetMaxParameters();
// The object of the id, null when none.
ParameterParameter* I_GetRegisteredParameter(int32_t iId);
