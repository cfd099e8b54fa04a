#pragma once
// The level-result tables: for every level type (CSlmLevelType) a getter and
// a setter over the A, C and Z wideband objects, and a getter and a setter of
// the measurement-series average. The level types name their accessors by id
// (ESlmLevelAccessor, ESlmLevelMSAvgAccessor); this is where an id becomes
// get_<name>/set_<name>. The static columns (log type, unit set, ...) stay in
// the one table of CSlmLevelType.
//
// Values are linear (mean squares, or amplitude ratios for k values and
// differences); -0.0 is undefined. A getter returns a pointer that stays
// valid until the same getter, or any getter that computes its value (K
// variants, differences), runs again: copy the value at once.
//
// Signal-processing thread only; the computed results share one buffer.

#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/Wideband.h"
#include "ValueSets/LevelTypes.h"

namespace Qor_Engine
{
// The undefined value, -0.0 (bits 0x80000000).
extern const float gFloatUndefValue;
// The result of every getter that computes its value.
extern float TmpRes;

using FnLevelGetter = const float* (*)(EMeasType eType, EMaxHoldType eSlot);
using FnLevelSetter = void (*)(const float* pf32Value);

// The wideband objects the accessors work on; null until the level
// computation builds them (and for good in programs without one).
extern CSL_Wideband* pObjWB_AWeight;
extern CSL_Wideband* pObjWB_CWeight;
extern CSL_Wideband* pObjWB_ZWeight;
// Called by each wideband object's constructor; the clear by its destructor,
// so that no accessor reaches an object that is gone.
void setWidebandResultGetAndSetterReference(CSL_Wideband* pObj, eWeightingFilterType eType);
void clearWidebandResultGetAndSetterReference(const CSL_Wideband* pObj);

FnLevelGetter GetLevelGetter(ESlmLevelAccessor eId);
FnLevelSetter GetLevelSetter(ESlmLevelAccessor eId);
FnLevelGetter GetLevelMSAvgGetter(ESlmLevelMSAvgAccessor eId);
FnLevelSetter GetLevelMSAvgSetter(ESlmLevelMSAvgAccessor eId);

// Through the level type's columns. A level type outside the set gives the
// accessors of undef.
FnLevelGetter GetLevelGetter(CSlmLevelType::Enum eType);
FnLevelSetter GetLevelSetter(CSlmLevelType::Enum eType);
FnLevelGetter GetLevelMSAvgGetter(CSlmLevelType::Enum eType);
FnLevelSetter GetLevelMSAvgSetter(CSlmLevelType::Enum eType);

// sqrt(p / q) in TmpRes: the ratio of two mean squares as an amplitude ratio,
// so that the dB conversion gives the level difference. Undefined when either
// side is undefined, or when q holds no energy.
const float* CalculateDiff(const float* p, const float* q);
}  // namespace Qor_Engine
