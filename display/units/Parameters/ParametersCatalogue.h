#pragma once
// The catalogue of the display's parameter objects: one row per mirrored
// parameter. The row binds the object's name to the parameter's wire id
// (pid), names the class that mirrors the parameter's data type and, for a
// value with a unit, the unit-set object it takes its unit from.

#include "Parameter/Parameter.h"
#include "kit/Kit.h"

#include <cstdint>

struct SParametersRow
{
    const char* Name;        // the parameter's member name; the object is "Parameters" + Name
    int32_t Pid;             // its wire id
    const char* ClassName;   // the display class of its data type
    const char* UnitSet;     // "UNITS_..." or null
};

inline constexpr int32_t kParametersCount = 495;
extern const SParametersRow kaParametersCatalogue[kParametersCount];

// Every row's object, with its access.
struct SParametersAccess
{
    int32_t iRow;
    const KitAutoObjectBase* pEntry;
    ParameterParameter* (*pfnGet)();
};
inline constexpr int32_t kParametersAccessCount = kParametersCount;
extern const SParametersAccess kaParametersAccess[kParametersAccessCount];

// Null when no row has the name (pid).
const SParametersRow* ParametersRowByName(const char* pszName);
const SParametersRow* ParametersRowByPid(int32_t iPid);
// The object of the row, created at its first access; null when no row has
// the name.
ParameterParameter* ParametersObjectByName(const char* pszName);

// An object's initialisation: binds it to the row's pid and unit set. The
// pid comes first, so the value's request is posted before the unit set's.
void ParametersInitRow(ParameterParameter* pObject, int32_t iRow);
template <class T, int32_t iRow>
void ParametersInit(T* pObject)
{
    ParametersInitRow(pObject, iRow);
}
