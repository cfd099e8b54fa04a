/*
 * Turns a level type or accessor id into function pointers that read or write one value of the A,
 * C or Z wideband object. Three global pointers name those objects and are looked up on each call,
 * so while an object is absent its getters give the undefined value and its setters store nothing.
 * Function templates, one per family of values, are instantiated by two macro lists, which expand
 * into named wrappers, pointer tables and id lists checked at compile time. A lookup goes from
 * level type through a column to an id, then to a table row. Computed results share TmpRes, so
 * copy one before asking for the next.
 */
#include "DSP/SLM/SlmLevelResults.h"

#include "ZelLog.h"

#include <cmath>
#include <iterator>

namespace Qor_Engine
{
// Getters return the address of this object when they have no value to offer, so their callers can
// dereference the result without a null test and check the value instead.
const float gFloatUndefValue = CUndefFloat::VALUE;
// Written by withK1, withK2 and CalculateDiff. A pointer kept from A_SLOW_Max_K1 shows the C value
// as soon as C_Eq_K2 is read, because both pointers are the address of this one variable.
float TmpRes = CUndefFloat::VALUE;

// Borrowed pointers: nothing here creates or deletes the objects. The code below must test for
// null on each use, since an object can come and go between two calls of the same accessor.
CSL_Wideband* pObjWB_AWeight = nullptr;
CSL_Wideband* pObjWB_CWeight = nullptr;
CSL_Wideband* pObjWB_ZWeight = nullptr;

// A later registration for the same weighting replaces the earlier one, and the accessors use the
// new object from their next call on. An unknown weighting asserts and leaves all three pointers
// as they were.
void setWidebandResultGetAndSetterReference(CSL_Wideband* pObj, eWeightingFilterType eType)
{
    switch (eType)
    {
    case WEIGHTING_A:
        pObjWB_AWeight = pObj;
        break;
    case WEIGHTING_C:
        pObjWB_CWeight = pObj;
        break;
    case WEIGHTING_Z:
        pObjWB_ZWeight = pObj;
        break;
    default:
        ZEL_ASSERT(0);
        break;
    }
}

// Compares addresses instead of taking a weighting, so an object can only remove itself. If a
// second A object has registered before the first one is destroyed, the first finds no match and
// the second stays in use.
void clearWidebandResultGetAndSetterReference(const CSL_Wideband* pObj)
{
    // Iterates over the addresses of the three globals, because the loop has to change the globals
    // themselves and not copies of them.
    for (CSL_Wideband** pp : {&pObjWB_AWeight, &pObjWB_CWeight, &pObjWB_ZWeight})
        if (*pp == pObj)
            *pp = nullptr;
}

// Example: mean squares of 4.0 and 1.0 give sqrt(4.0) = 2.0, which is about 6 dB as an amplitude
// ratio, the same as the 10*log10(4) difference of the two levels. Both arguments must point to
// readable values, as neither is tested for null.
const float* CalculateDiff(const float* p, const float* q)
{
    // Written as !(q > 0) and not q <= 0 so that a NaN divisor is also caught, since every ordered
    // comparison with NaN is false. The undefined value is a negative zero and equals 0.0 in a
    // comparison, so CUndefFloat::is is needed to tell an undefined p from a real zero.
    if (CUndefFloat::is(*p) || CUndefFloat::is(*q) || !(*q > 0.0f))
        TmpRes = CUndefFloat::VALUE;
    else
        TmpRes = std::sqrt(*p / *q);
    // The result sits in the shared buffer and is overwritten by the next difference or K variant.
    return &TmpRes;
}

namespace
{
// Short aliases for the template arguments in the accessor rows further down.
constexpr eWeightingFilterType WA = WEIGHTING_A;
constexpr eWeightingFilterType WC = WEIGHTING_C;
constexpr eWeightingFilterType WZ = WEIGHTING_Z;

// Picks the global at compile time but reads it at run time, so an accessor follows every change
// of registration. The result may be null and callers must test it. The last branch takes every
// weighting other than A and C, which in the rows below is only Z.
template <eWeightingFilterType W>
CSL_Wideband* obj()
{
    if constexpr (W == WEIGHTING_A)
        return pObjWB_AWeight;
    else if constexpr (W == WEIGHTING_C)
        return pObjWB_CWeight;
    else
        return pObjWB_ZWeight;
}

// Guards the arrays that are indexed by measurement type. It returns the result as well as
// asserting, so a caller still avoids the out-of-range element if the assert does not stop the
// program. Callers test the object first, so with no object a bad type is not even looked at.
bool typeOk(EMeasType t)
{
    ZEL_ASSERT(t < CSL_Wideband::N_MEAS_TYPES);
    return t < CSL_Wideband::N_MEAS_TYPES;
}

// Returns the first of the hold records for one time weighting. The array length is lost in the
// pointer, so the caller has to keep within it; setLive uses records 0 to 3.
template <ETimeWeight T>
CSL_Wideband::sDispHoldData* holdsOf(CSL_Wideband* p)
{
    if constexpr (T == FAST)
        return p->m_aFastHold;
    else if constexpr (T == SLOW)
        return p->m_aSlowHold;
    else
        return p->m_aImpulseHold;
}

// Returns the start of an array with one min/max entry per measurement type. Getters must pass
// typeOk before they index it, while setters use the fixed measurement entry.
template <ETimeWeight T>
CArrMinMax* minMaxOf(CSL_Wideband* p)
{
    if constexpr (T == FAST)
        return p->m_aFastMinMax;
    else if constexpr (T == SLOW)
        return p->m_aSlowMinMax;
    else
        return p->m_aImpulseMinMax;
}

// ---- getters, by family ----

const float* getUndef(EMeasType, EMaxHoldType)
{
    // Serves the rows that have no value source here, such as EvtCount and Prominence, so that
    // their ids still have a callable getter.
    return &gFloatUndefValue;
}

// The hold slot is handed on to the object together with the time weighting, while the measurement
// type plays no part. The slot is not range-checked here.
template <eWeightingFilterType W, ETimeWeight T>
const float* getLive(EMeasType, EMaxHoldType s)
{
    CSL_Wideband* p = obj<W>();
    return p ? p->getAndResetMax(T, s) : &gFloatUndefValue;
}

// The result points at what the min/max entry returns, with no copy made here. The null test must
// come before typeOk and the indexing, because minMaxOf dereferences the object.
template <eWeightingFilterType W, ETimeWeight T>
const float* getMax(EMeasType t, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return (p && typeOk(t)) ? minMaxOf<T>(p)[t].getMax(false) : &gFloatUndefValue;
}

// Same path as getMax, through the same array entry, but asking it for the minimum.
template <eWeightingFilterType W, ETimeWeight T>
const float* getMin(EMeasType t, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return (p && typeOk(t)) ? minMaxOf<T>(p)[t].getMin(false) : &gFloatUndefValue;
}

// Reads the max field of FAST hold record 0 in place, bypassing getAndResetMax. The FAST live
// setter writes this same field, so a loaded FAST live value is also what this getter returns,
// although its own rows have no setter.
template <eWeightingFilterType W>
const float* getInst(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return p ? &p->m_aFastHold[0].max : &gFloatUndefValue;
}

// Measurement type and slot both go to the object unchecked, since no array is indexed here.
template <eWeightingFilterType W>
const float* getPeak(EMeasType t, EMaxHoldType s)
{
    CSL_Wideband* p = obj<W>();
    return p ? p->get_PeakSquare(t, s) : &gFloatUndefValue;
}

template <eWeightingFilterType W>
const float* getPeakMax(EMeasType t, EMaxHoldType s)
{
    CSL_Wideband* p = obj<W>();
    return p ? p->get_PeakSquareMax(t, s) : &gFloatUndefValue;
}

// Exposure is kept per measurement type, so t selects the entry and must be in range; otherwise
// the undefined value is returned.
template <eWeightingFilterType W>
const float* getExpo(EMeasType t, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return (p && typeOk(t)) ? p->m_aExposure[t].getLE(false) : &gFloatUndefValue;
}

// Returns the equivalent level of the measurement type asked for. Only the entry for
// MEAS_TYPE_MEASUREMENT can be loaded through setEq.
template <eWeightingFilterType W>
const float* getEq(EMeasType t, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return (p && typeOk(t)) ? p->m_aLeq[t].getLeq(false) : &gFloatUndefValue;
}

// Ignores the type asked for and reads the whole-measurement entry every time, so it matches getEq
// only when t is MEAS_TYPE_MEASUREMENT. The fixed index needs no typeOk. It needs no setter of its
// own either, as setEq writes this same entry.
template <eWeightingFilterType W>
const float* getEqLogAbs(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return p ? p->m_aLeq[MEAS_TYPE_MEASUREMENT].getLeq(false) : &gFloatUndefValue;
}

// Unlike getEq, the object itself supplies the value through GetLeqdt, but the type is still
// checked first.
template <eWeightingFilterType W>
const float* getEqDt(EMeasType t, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return (p && typeOk(t)) ? p->GetLeqdt(t) : &gFloatUndefValue;
}

// There is a single such value per object, so neither the type nor the slot has any influence.
template <eWeightingFilterType W>
const float* getEqPre(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return p ? p->m_PreLeq.get() : &gFloatUndefValue;
}

// N counts from 1 as in the accessor names, while the result array counts from 0: GLeq_4 reads
// element 3. N must therefore be at least 1, as N - 1 would wrap around for an unsigned 0.
template <eWeightingFilterType W, unsigned N>
const float* getGLeq(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return p ? &p->m_LeqGlide.getResults()[N - 1] : &gFloatUndefValue;
}

// Uses the same 1-based N as getGLeq. Without the start-value test the large negative number would
// be returned as a level, and the K variants would go on to scale it.
template <eWeightingFilterType W, unsigned N>
const float* getGLeqMax(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    // A maximum still at its start value has not been reached by any result.
    if (!p || p->m_LeqGlide.getMax(N - 1) == -LARGEST_FLOAT)
        return &gFloatUndefValue;
    return &p->m_LeqGlide.getMaxima()[N - 1];
}

// Reads a separate array from getEq, so the impulse and the normal equivalent level of one
// measurement type exist side by side. LAIEQ_m_LAEQ compares the two.
template <eWeightingFilterType W>
const float* getImpulseEq(EMeasType t, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return (p && typeOk(t)) ? p->m_aImpulseLeq[t].getLeq(false) : &gFloatUndefValue;
}

// Returns a reference because the setters change the object through it. Every value other than 3
// selects the 5 s object, so a further interval needs its own branch here.
template <unsigned SECONDS>
CTactMax& tactOf(CSL_Wideband* p)
{
    if constexpr (SECONDS == 3)
        return p->m_TactMax3s;
    else
        return p->m_TactMax5s;
}

// Tied to the A weighting, so the rows pass only the interval.
template <unsigned SECONDS>
const float* getTactMax(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<WA>();
    return p ? tactOf<SECONDS>(p).getResult() : &gFloatUndefValue;
}

// The first getLeq gives the averaging object inside the interval maximum, the second reads its
// value. setTactMaxEq writes through the same inner object.
template <unsigned SECONDS>
const float* getTactMaxEq(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<WA>();
    return p ? tactOf<SECONDS>(p).getLeq().getLeq(false) : &gFloatUndefValue;
}

// The statistics are reached through the class and not through an object. The A pointer is only
// tested, to give the undefined value when no A object is registered. N is 1-based: Perz_P7 reads
// result 6.
template <unsigned N>
const float* getPercentile(EMeasType, EMaxHoldType)
{
    return obj<WA>() ? CSL_Wideband::m_SPL_LevelStat().getResult(N - 1) : &gFloatUndefValue;
}

// Returns the factor itself from a static member, whereas withK1 multiplies by m_k1Square. The A
// object serves only as the sign that level computation is present.
const float* getK1Value(EMeasType, EMaxHoldType)
{
    return obj<WA>() ? &CSL_Wideband::m_k1 : &gFloatUndefValue;
}

// The counterpart for C: this factor is shown only while a C object is registered, even though it
// too is a static member.
const float* getK2Value(EMeasType, EMaxHoldType)
{
    return obj<WC>() ? &CSL_Wideband::m_k2 : &gFloatUndefValue;
}

// A K variant: the base value times the factor; -0.0 stays -0.0.
template <FnLevelGetter BASE>
const float* withK1(EMeasType t, EMaxHoldType s)
{
    TmpRes = *BASE(t, s) * CSL_Wideband::m_k1Square;
    return &TmpRes;
}

// Example: a base of 2.0 and a factor of 1.21 give 2.42. An undefined base passes through only
// while the factor is not negative, because -0.0 times a negative number is +0.0, a defined zero.
// The base getter runs in full, so whatever it does to its hold slot also happens when the K
// variant is read.
template <FnLevelGetter BASE>
const float* withK2(EMeasType t, EMaxHoldType s)
{
    TmpRes = *BASE(t, s) * CSL_Wideband::m_k2Square;
    return &TmpRes;
}

// Differences: the first getter's level minus the second's. The first value
// is copied before the second getter runs, in case both share a buffer.
template <FnLevelGetter P, FnLevelGetter Q>
const float* getDiff(EMeasType t, EMaxHoldType s)
{
    // Both getters receive the same type and slot. P has to run and be copied before Q: if both
    // returned TmpRes, Q would overwrite P and the ratio would come out as 1.
    const float p = *P(t, s);
    return CalculateDiff(&p, Q(t, s));
}

// ---- setters, by family ----

void setNothing(const float*) {}

// Loads one value into the live result. Unlike the other setters it reports a missing object, but
// only in the instantiation for A and SLOW; the other eight return quietly.
template <eWeightingFilterType W, ETimeWeight T>
void setLive(const float* v)
{
    CSL_Wideband* p = obj<W>();
    if (!p)
    {
        // Stored results are loaded into a program without level computation.
        if constexpr (W == WEIGHTING_A && T == SLOW)
            ZEL_ASSERT(0);
        return;
    }
    // Fills both fields of all four records, so the loaded value is found whichever record is read
    // and no older result remains in one of them. The value is dereferenced here and must not be
    // null.
    CSL_Wideband::sDispHoldData* pRecords = holdsOf<T>(p);
    for (unsigned i = 0; i < 4; ++i)
        pRecords[i].max = pRecords[i].lastResult = *v;
}

// Setters have no type parameter, so a loaded value goes to the MEAS_TYPE_MEASUREMENT entry only.
// Reading it back needs that same type; the entries of other types keep what they had.
template <eWeightingFilterType W, ETimeWeight T>
void setMax(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        minMaxOf<T>(p)[MEAS_TYPE_MEASUREMENT].setMax(v, false);
}

template <eWeightingFilterType W, ETimeWeight T>
void setMin(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        minMaxOf<T>(p)[MEAS_TYPE_MEASUREMENT].setMin(v, false);
}

// Hands the pointer to the object, which alone decides where the value is kept.
template <eWeightingFilterType W>
void setPeak(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->set_PeakSquare(v);
}

template <eWeightingFilterType W>
void setPeakMax(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->set_PeakSquareMax(v);
}

// Loads the whole-measurement exposure and leaves those of the other measurement types alone.
template <eWeightingFilterType W>
void setExpo(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->m_aExposure[MEAS_TYPE_MEASUREMENT].set(v, false);
}

// The entry written here is read by getEq for the measurement type and by getEqLogAbs for every
// type, so one load serves both rows.
template <eWeightingFilterType W>
void setEq(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->m_aLeq[MEAS_TYPE_MEASUREMENT].set(v, false);
}

template <eWeightingFilterType W>
void setEqPre(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->m_PreLeq.set(v);
}

// N - 1 must match the index in getGLeq, or a loaded value would come back under another glide
// interval.
template <eWeightingFilterType W, unsigned N>
void setGLeq(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->m_LeqGlide.setResult(N - 1, *v);
}

// Stores the maximum separately from the current result, so loading one does not update the other
// here.
template <eWeightingFilterType W, unsigned N>
void setGLeqMax(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->m_LeqGlide.setMax(N - 1, *v);
}

template <eWeightingFilterType W>
void setImpulseEq(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        p->m_aImpulseLeq[MEAS_TYPE_MEASUREMENT].set(v, false);
}

// Passes the value itself, so v must be readable; with no A object it is not touched.
template <unsigned SECONDS>
void setTactMax(const float* v)
{
    if (CSL_Wideband* p = obj<WA>())
        tactOf<SECONDS>(p).setResult(*v);
}

template <unsigned SECONDS>
void setTactMaxEq(const float* v)
{
    if (CSL_Wideband* p = obj<WA>())
        tactOf<SECONDS>(p).getLeq().set(v, false);
}

// Writes to the shared statistics, not to the A object. The pointer test keeps a program without
// an A object from touching them.
template <unsigned N>
void setPercentile(const float* v)
{
    if (obj<WA>())
        CSL_Wideband::m_SPL_LevelStat().setResult(N - 1, v, false);
}

// ---- series averages ----

enum EAverage
{
    // These constants are used only as template arguments and compared by name in averageOf, so
    // their order and numbers carry no meaning.
    AVG_LEQ,
    AVG_SLOW_MAX,
    AVG_FAST_MAX,
};

// The last branch stands for AVG_FAST_MAX and would also take any constant added later without a
// branch of its own.
template <EAverage E>
CMSAverage& averageOf(CSL_Wideband* p)
{
    if constexpr (E == AVG_LEQ)
        return p->m_MSAvgLeq;
    else if constexpr (E == AVG_SLOW_MAX)
        return p->m_MSAvgSlowMax;
    else
        return p->m_MSAvgFastMax;
}

// An object holds one average of each kind, so the measurement type and slot are ignored.
template <eWeightingFilterType W, EAverage E>
const float* getAverage(EMeasType, EMaxHoldType)
{
    CSL_Wideband* p = obj<W>();
    return p ? averageOf<E>(p).getAverage() : &gFloatUndefValue;
}

template <eWeightingFilterType W, EAverage E>
void setAverage(const float* v)
{
    if (CSL_Wideband* p = obj<W>())
        averageOf<E>(p).Set(v, false);
}

// One table row. Both pointers are set in every row, with getUndef or setNothing as fillers, so
// callers can call either one without a null test.
struct SAccessors
{
    FnLevelGetter pfnGet;
    FnLevelSetter pfnSet;
};

// One row per accessor id, in the order of ESlmLevelAccessor (checked below).
// K variants, instantaneous, short and running-only values are read-only.
#define ZEL_LEVEL_ACCESSORS(X)                                                                 \
    X(A_SLOW_Live, (getLive<WA, SLOW>), (setLive<WA, SLOW>))                                   \
    X(A_SLOW_Live_K1, (withK1<getLive<WA, SLOW>>), setNothing)                                 \
    X(A_SLOW_Max, (getMax<WA, SLOW>), (setMax<WA, SLOW>))                                      \
    X(A_SLOW_Max_K1, (withK1<getMax<WA, SLOW>>), setNothing)                                   \
    X(A_SLOW_Min, (getMin<WA, SLOW>), (setMin<WA, SLOW>))                                      \
    X(A_SLOW_Min_K1, (withK1<getMin<WA, SLOW>>), setNothing)                                   \
    X(A_FAST_Live, (getLive<WA, FAST>), (setLive<WA, FAST>))                                   \
    X(A_FAST_Live_K1, (withK1<getLive<WA, FAST>>), setNothing)                                 \
    X(A_FAST_Max, (getMax<WA, FAST>), (setMax<WA, FAST>))                                      \
    X(A_FAST_Max_K1, (withK1<getMax<WA, FAST>>), setNothing)                                   \
    X(A_FAST_Min, (getMin<WA, FAST>), (setMin<WA, FAST>))                                      \
    X(A_FAST_Min_K1, (withK1<getMin<WA, FAST>>), setNothing)                                   \
    X(A_FAST_Inst, getInst<WA>, setNothing)                                                    \
    X(A_IMPULS_Live, (getLive<WA, IMPULSE>), (setLive<WA, IMPULSE>))                           \
    X(A_IMPULS_Live_K1, (withK1<getLive<WA, IMPULSE>>), setNothing)                            \
    X(A_IMPULS_Max, (getMax<WA, IMPULSE>), (setMax<WA, IMPULSE>))                              \
    X(A_IMPULS_Max_K1, (withK1<getMax<WA, IMPULSE>>), setNothing)                              \
    X(A_IMPULS_Min, (getMin<WA, IMPULSE>), (setMin<WA, IMPULSE>))                              \
    X(A_IMPULS_Min_K1, (withK1<getMin<WA, IMPULSE>>), setNothing)                              \
    X(A_PeakSquare, getPeak<WA>, setPeak<WA>)                                                  \
    X(A_PeakSquareMax, getPeakMax<WA>, setPeakMax<WA>)                                         \
    X(A_Expo, getExpo<WA>, setExpo<WA>)                                                        \
    X(A_Expo_K1, withK1<getExpo<WA>>, setNothing)                                              \
    X(A_Eq, getEq<WA>, setEq<WA>)                                                              \
    X(A_Eq_logabs, getEqLogAbs<WA>, setNothing)                                                \
    X(A_Eq_dt, getEqDt<WA>, setNothing)                                                        \
    X(A_Eq_K1, withK1<getEq<WA>>, setNothing)                                                  \
    X(A_Eq_logabs_K1, withK1<getEqLogAbs<WA>>, setNothing)                                     \
    X(A_Eq_Pre, getEqPre<WA>, setEqPre<WA>)                                                    \
    X(A_Eq_Pre_K1, withK1<getEqPre<WA>>, setNothing)                                           \
    X(A_GLeq_1, (getGLeq<WA, 1>), (setGLeq<WA, 1>))                                            \
    X(A_GLeq_1_K1, (withK1<getGLeq<WA, 1>>), setNothing)                                       \
    X(A_GLeq_1_Max, (getGLeqMax<WA, 1>), (setGLeqMax<WA, 1>))                                  \
    X(A_GLeq_1_Max_K1, (withK1<getGLeqMax<WA, 1>>), setNothing)                                \
    X(A_GLeq_2, (getGLeq<WA, 2>), (setGLeq<WA, 2>))                                            \
    X(A_GLeq_2_K1, (withK1<getGLeq<WA, 2>>), setNothing)                                       \
    X(A_GLeq_2_Max, (getGLeqMax<WA, 2>), (setGLeqMax<WA, 2>))                                  \
    X(A_GLeq_2_Max_K1, (withK1<getGLeqMax<WA, 2>>), setNothing)                                \
    X(A_GLeq_3, (getGLeq<WA, 3>), (setGLeq<WA, 3>))                                            \
    X(A_GLeq_3_K1, (withK1<getGLeq<WA, 3>>), setNothing)                                       \
    X(A_GLeq_3_Max, (getGLeqMax<WA, 3>), (setGLeqMax<WA, 3>))                                  \
    X(A_GLeq_3_Max_K1, (withK1<getGLeqMax<WA, 3>>), setNothing)                                \
    X(A_GLeq_4, (getGLeq<WA, 4>), (setGLeq<WA, 4>))                                            \
    X(A_GLeq_4_K1, (withK1<getGLeq<WA, 4>>), setNothing)                                       \
    X(A_GLeq_4_Max, (getGLeqMax<WA, 4>), (setGLeqMax<WA, 4>))                                  \
    X(A_GLeq_4_Max_K1, (withK1<getGLeqMax<WA, 4>>), setNothing)                                \
    X(A_IMPULS_Eq, getImpulseEq<WA>, setImpulseEq<WA>)                                         \
    X(A_IMPULS_Eq_K1, withK1<getImpulseEq<WA>>, setNothing)                                    \
    X(A_FAST_t3max, getTactMax<3>, setTactMax<3>)                                              \
    X(A_FAST_t3maxEq, getTactMaxEq<3>, setTactMaxEq<3>)                                        \
    X(A_FAST_t5max, getTactMax<5>, setTactMax<5>)                                              \
    X(A_FAST_t5maxEq, getTactMaxEq<5>, setTactMaxEq<5>)                                        \
    X(C_SLOW_Live, (getLive<WC, SLOW>), (setLive<WC, SLOW>))                                   \
    X(C_SLOW_Live_K2, (withK2<getLive<WC, SLOW>>), setNothing)                                 \
    X(C_SLOW_Max, (getMax<WC, SLOW>), (setMax<WC, SLOW>))                                      \
    X(C_SLOW_Max_K2, (withK2<getMax<WC, SLOW>>), setNothing)                                   \
    X(C_SLOW_Min, (getMin<WC, SLOW>), (setMin<WC, SLOW>))                                      \
    X(C_SLOW_Min_K2, (withK2<getMin<WC, SLOW>>), setNothing)                                   \
    X(C_FAST_Live, (getLive<WC, FAST>), (setLive<WC, FAST>))                                   \
    X(C_FAST_Live_K2, (withK2<getLive<WC, FAST>>), setNothing)                                 \
    X(C_FAST_Max, (getMax<WC, FAST>), (setMax<WC, FAST>))                                      \
    X(C_FAST_Max_K2, (withK2<getMax<WC, FAST>>), setNothing)                                   \
    X(C_FAST_Min, (getMin<WC, FAST>), (setMin<WC, FAST>))                                      \
    X(C_FAST_Min_K2, (withK2<getMin<WC, FAST>>), setNothing)                                   \
    X(C_FAST_Inst, getInst<WC>, setNothing)                                                    \
    X(C_IMPULS_Live, (getLive<WC, IMPULSE>), (setLive<WC, IMPULSE>))                           \
    X(C_IMPULS_Live_K2, (withK2<getLive<WC, IMPULSE>>), setNothing)                            \
    X(C_IMPULS_Max, (getMax<WC, IMPULSE>), (setMax<WC, IMPULSE>))                              \
    X(C_IMPULS_Max_K2, (withK2<getMax<WC, IMPULSE>>), setNothing)                              \
    X(C_IMPULS_Min, (getMin<WC, IMPULSE>), (setMin<WC, IMPULSE>))                              \
    X(C_IMPULS_Min_K2, (withK2<getMin<WC, IMPULSE>>), setNothing)                              \
    X(C_PeakSquare, getPeak<WC>, setPeak<WC>)                                                  \
    X(C_PeakSquare_K2, withK2<getPeak<WC>>, setNothing)                                        \
    X(C_PeakSquareMax, getPeakMax<WC>, setPeakMax<WC>)                                         \
    X(C_PeakSquareMax_K2, withK2<getPeakMax<WC>>, setNothing)                                  \
    X(C_Expo, getExpo<WC>, setExpo<WC>)                                                        \
    X(C_Expo_K2, withK2<getExpo<WC>>, setNothing)                                              \
    X(C_Eq, getEq<WC>, setEq<WC>)                                                              \
    X(C_Eq_logabs, getEqLogAbs<WC>, setNothing)                                                \
    X(C_Eq_dt, getEqDt<WC>, setNothing)                                                        \
    X(C_Eq_K2, withK2<getEq<WC>>, setNothing)                                                  \
    X(C_Eq_logabs_K2, withK2<getEqLogAbs<WC>>, setNothing)                                     \
    X(C_Eq_Pre, getEqPre<WC>, setEqPre<WC>)                                                    \
    X(C_Eq_Pre_K2, withK2<getEqPre<WC>>, setNothing)                                           \
    X(C_GLeq_1, (getGLeq<WC, 1>), (setGLeq<WC, 1>))                                            \
    X(C_GLeq_1_K2, (withK2<getGLeq<WC, 1>>), setNothing)                                       \
    X(C_GLeq_1_Max, (getGLeqMax<WC, 1>), (setGLeqMax<WC, 1>))                                  \
    X(C_GLeq_1_Max_K2, (withK2<getGLeqMax<WC, 1>>), setNothing)                                \
    X(C_GLeq_2, (getGLeq<WC, 2>), (setGLeq<WC, 2>))                                            \
    X(C_GLeq_2_K2, (withK2<getGLeq<WC, 2>>), setNothing)                                       \
    X(C_GLeq_2_Max, (getGLeqMax<WC, 2>), (setGLeqMax<WC, 2>))                                  \
    X(C_GLeq_2_Max_K2, (withK2<getGLeqMax<WC, 2>>), setNothing)                                \
    X(C_GLeq_3, (getGLeq<WC, 3>), (setGLeq<WC, 3>))                                            \
    X(C_GLeq_3_K2, (withK2<getGLeq<WC, 3>>), setNothing)                                       \
    X(C_GLeq_3_Max, (getGLeqMax<WC, 3>), (setGLeqMax<WC, 3>))                                  \
    X(C_GLeq_3_Max_K2, (withK2<getGLeqMax<WC, 3>>), setNothing)                                \
    X(C_GLeq_4, (getGLeq<WC, 4>), (setGLeq<WC, 4>))                                            \
    X(C_GLeq_4_K2, (withK2<getGLeq<WC, 4>>), setNothing)                                       \
    X(C_GLeq_4_Max, (getGLeqMax<WC, 4>), (setGLeqMax<WC, 4>))                                  \
    X(C_GLeq_4_Max_K2, (withK2<getGLeqMax<WC, 4>>), setNothing)                                \
    X(C_IMPULS_Eq, getImpulseEq<WC>, setImpulseEq<WC>)                                         \
    X(C_IMPULS_Eq_K2, withK2<getImpulseEq<WC>>, setNothing)                                    \
    X(Z_SLOW_Live, (getLive<WZ, SLOW>), (setLive<WZ, SLOW>))                                   \
    X(Z_SLOW_Max, (getMax<WZ, SLOW>), (setMax<WZ, SLOW>))                                      \
    X(Z_SLOW_Min, (getMin<WZ, SLOW>), (setMin<WZ, SLOW>))                                      \
    X(Z_FAST_Live, (getLive<WZ, FAST>), (setLive<WZ, FAST>))                                   \
    X(Z_FAST_Max, (getMax<WZ, FAST>), (setMax<WZ, FAST>))                                      \
    X(Z_FAST_Min, (getMin<WZ, FAST>), (setMin<WZ, FAST>))                                      \
    X(Z_FAST_Inst, getInst<WZ>, setNothing)                                                    \
    X(Z_IMPULS_Live, (getLive<WZ, IMPULSE>), (setLive<WZ, IMPULSE>))                           \
    X(Z_IMPULS_Max, (getMax<WZ, IMPULSE>), (setMax<WZ, IMPULSE>))                              \
    X(Z_IMPULS_Min, (getMin<WZ, IMPULSE>), (setMin<WZ, IMPULSE>))                              \
    X(Z_PeakSquare, getPeak<WZ>, setPeak<WZ>)                                                  \
    X(Z_PeakSquareMax, getPeakMax<WZ>, setPeakMax<WZ>)                                         \
    X(Z_Expo, getExpo<WZ>, setExpo<WZ>)                                                        \
    X(Z_Eq, getEq<WZ>, setEq<WZ>)                                                              \
    X(Z_Eq_logabs, getEqLogAbs<WZ>, setNothing)                                                \
    X(Z_Eq_dt, getEqDt<WZ>, setNothing)                                                        \
    X(Z_Eq_Pre, getEqPre<WZ>, setEqPre<WZ>)                                                    \
    X(Z_IMPULS_Eq, getImpulseEq<WZ>, setImpulseEq<WZ>)                                         \
    X(Perz_P1, getPercentile<1>, setPercentile<1>)                                             \
    X(Perz_P2, getPercentile<2>, setPercentile<2>)                                             \
    X(Perz_P3, getPercentile<3>, setPercentile<3>)                                             \
    X(Perz_P4, getPercentile<4>, setPercentile<4>)                                             \
    X(Perz_P5, getPercentile<5>, setPercentile<5>)                                             \
    X(Perz_P6, getPercentile<6>, setPercentile<6>)                                             \
    X(Perz_P7, getPercentile<7>, setPercentile<7>)                                             \
    X(k1, getK1Value, setNothing)                                                              \
    X(k2, getK2Value, setNothing)                                                              \
    X(EvtCount, getUndef, setNothing)                                                          \
    X(undef, getUndef, setNothing)                                                             \
    X(LAFTm5eq_m_LAEQ, (getDiff<getTactMaxEq<5>, getEq<WA>>), setNothing)                      \
    X(LAIEQ_m_LAEQ, (getDiff<getImpulseEq<WA>, getEq<WA>>), setNothing)                        \
    X(LCEQ_m_LAEQ, (getDiff<getEq<WC>, getEq<WA>>), setNothing)                                \
    X(GLCEQ_m_GLAEQ_1, (getDiff<getGLeq<WC, 1>, getGLeq<WA, 1>>), setNothing)                  \
    X(GLCEQ_m_GLAEQ_2, (getDiff<getGLeq<WC, 2>, getGLeq<WA, 2>>), setNothing)                  \
    X(GLCEQ_m_GLAEQ_3, (getDiff<getGLeq<WC, 3>, getGLeq<WA, 3>>), setNothing)                  \
    X(GLCEQ_m_GLAEQ_4, (getDiff<getGLeq<WC, 4>, getGLeq<WA, 4>>), setNothing)                  \
    X(Prominence, getUndef, setNothing)                                                        \
    X(ProminenceMax, getUndef, setNothing)                                                     \
    X(OnSetRate, getUndef, setNothing)                                                         \
    X(LevelDiff, getUndef, setNothing)

// Named as the level types name them: get_<name>, set_<name>.
#define ZEL_DEFINE_ACCESSORS(NAME, GET, SET)                                                   \
    const float* get_##NAME(EMeasType t, EMaxHoldType s) { return GET(t, s); }                \
    void set_##NAME(const float* v) { SET(v); }
// Creates one get_ and one set_ function per row. A row entry with a comma in its template list
// stands in parentheses, since the preprocessor would otherwise split it into two arguments; the
// parentheses do no harm in the call GET(t, s).
ZEL_LEVEL_ACCESSORS(ZEL_DEFINE_ACCESSORS)
#undef ZEL_DEFINE_ACCESSORS

#define ZEL_ACCESSOR_ROW(NAME, GET, SET) {&get_##NAME, &set_##NAME},
constexpr SAccessors kaAccessors[] = {ZEL_LEVEL_ACCESSORS(ZEL_ACCESSOR_ROW)};
#undef ZEL_ACCESSOR_ROW

// Expands the same list a third time, now to ids. Element i here and row i of kaAccessors come
// from the same list entry, so checking these ids also checks the order of the function pointers,
// which could not be compared with ids directly. A row name that is not an enumerator does not
// compile.
#define ZEL_ACCESSOR_ID(NAME, GET, SET) ESlmLevelAccessor::NAME,
constexpr ESlmLevelAccessor kaAccessorIds[] = {ZEL_LEVEL_ACCESSORS(ZEL_ACCESSOR_ID)};
#undef ZEL_ACCESSOR_ID

// The series averages: equivalent level, SLOW and FAST maximum per weighting,
// the K variants read-only.
#define ZEL_MSAVG_ACCESSORS(X)                                                                 \
    X(undef, getUndef, setNothing)                                                             \
    X(A_SLOW_Max_MSAvg, (getAverage<WA, AVG_SLOW_MAX>), (setAverage<WA, AVG_SLOW_MAX>))        \
    X(A_SLOW_Max_K1_MSAvg, (withK1<getAverage<WA, AVG_SLOW_MAX>>), setNothing)                 \
    X(A_FAST_Max_MSAvg, (getAverage<WA, AVG_FAST_MAX>), (setAverage<WA, AVG_FAST_MAX>))        \
    X(A_FAST_Max_K1_MSAvg, (withK1<getAverage<WA, AVG_FAST_MAX>>), setNothing)                 \
    X(A_Eq_MSAvg, (getAverage<WA, AVG_LEQ>), (setAverage<WA, AVG_LEQ>))                        \
    X(A_Eq_K1_MSAvg, (withK1<getAverage<WA, AVG_LEQ>>), setNothing)                            \
    X(C_SLOW_Max_MSAvg, (getAverage<WC, AVG_SLOW_MAX>), (setAverage<WC, AVG_SLOW_MAX>))        \
    X(C_SLOW_Max_K2_MSAvg, (withK2<getAverage<WC, AVG_SLOW_MAX>>), setNothing)                 \
    X(C_FAST_Max_MSAvg, (getAverage<WC, AVG_FAST_MAX>), (setAverage<WC, AVG_FAST_MAX>))        \
    X(C_FAST_Max_K2_MSAvg, (withK2<getAverage<WC, AVG_FAST_MAX>>), setNothing)                 \
    X(C_Eq_MSAvg, (getAverage<WC, AVG_LEQ>), (setAverage<WC, AVG_LEQ>))                        \
    X(C_Eq_K2_MSAvg, (withK2<getAverage<WC, AVG_LEQ>>), setNothing)                            \
    X(Z_SLOW_Max_MSAvg, (getAverage<WZ, AVG_SLOW_MAX>), (setAverage<WZ, AVG_SLOW_MAX>))        \
    X(Z_FAST_Max_MSAvg, (getAverage<WZ, AVG_FAST_MAX>), (setAverage<WZ, AVG_FAST_MAX>))        \
    X(Z_Eq_MSAvg, (getAverage<WZ, AVG_LEQ>), (setAverage<WZ, AVG_LEQ>))

namespace msavg
{
// The nested namespace is needed because both lists contain undef: a second get_undef and
// set_undef, and a second kaAccessors, would clash with those above.
#define ZEL_DEFINE_ACCESSORS(NAME, GET, SET)                                                   \
    const float* get_##NAME(EMeasType t, EMaxHoldType s) { return GET(t, s); }                \
    void set_##NAME(const float* v) { SET(v); }
ZEL_MSAVG_ACCESSORS(ZEL_DEFINE_ACCESSORS)
#undef ZEL_DEFINE_ACCESSORS

#define ZEL_ACCESSOR_ROW(NAME, GET, SET) {&get_##NAME, &set_##NAME},
constexpr SAccessors kaAccessors[] = {ZEL_MSAVG_ACCESSORS(ZEL_ACCESSOR_ROW)};
#undef ZEL_ACCESSOR_ROW

// Pairs the ids with the series rows in the same way, but takes them from the enum of the series
// averages.
#define ZEL_ACCESSOR_ID(NAME, GET, SET) ESlmLevelMSAvgAccessor::NAME,
constexpr ESlmLevelMSAvgAccessor kaAccessorIds[] = {ZEL_MSAVG_ACCESSORS(ZEL_ACCESSOR_ID)};
#undef ZEL_ACCESSOR_ID
}  // namespace msavg

#undef ZEL_LEVEL_ACCESSORS
#undef ZEL_MSAVG_ACCESSORS

// Row i must be the accessor with id i, or a level type would read another
// level's value.
template <class TId, std::size_t N>
constexpr bool rowsInIdOrder(const TId (&aeIds)[N])
{
    // If the rows with ids 3 and 4 were swapped, aeIds[3] would be 4, the function would return
    // false and the build would stop at the assert below.
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(aeIds[i]) != i)
            return false;
    return true;
}
// The order check alone would accept a list whose last rows are missing, so the length is compared
// too. It also ties the number of accessor ids to the number of level types.
static_assert(std::size(kaAccessorIds) == CSlmLevelType::ENUM_N);
static_assert(rowsInIdOrder(kaAccessorIds));
// The expected length comes from the last enumerator: the list has 16 rows, so Z_Eq_MSAvg must be
// 15. An enumerator added after it has to be named here instead, or its missing row would go
// unnoticed.
static_assert(std::size(msavg::kaAccessorIds) == static_cast<std::size_t>(ESlmLevelMSAvgAccessor::Z_Eq_MSAvg) + 1);
static_assert(rowsInIdOrder(msavg::kaAccessorIds));

// Returns a reference into a constant table, so it stays valid for the whole run.
const SAccessors& rowOf(ESlmLevelAccessor eId)
{
    const std::size_t i = static_cast<std::size_t>(eId);
    ZEL_ASSERT(i < std::size(kaAccessors));
    // An id out of range falls back to the undef row, which reads as undefined and ignores writes.
    // The row is found by its own id because row 0 of this table is A_SLOW_Live.
    return kaAccessors[i < std::size(kaAccessors) ? i : static_cast<std::size_t>(ESlmLevelAccessor::undef)];
}

const SAccessors& rowOf(ESlmLevelMSAvgAccessor eId)
{
    const std::size_t i = static_cast<std::size_t>(eId);
    ZEL_ASSERT(i < std::size(msavg::kaAccessors));
    // Row 0 is the undef row in this table; the order check above holds it there as long as undef
    // is the first id.
    return msavg::kaAccessors[i < std::size(msavg::kaAccessors) ? i : 0];
}

// Has to be asked before a level type is used as an index into the columns of CSlmLevelType.
bool levelTypeOk(CSlmLevelType::Enum eType)
{
    ZEL_ASSERT(eType < CSlmLevelType::ENUM_N);
    return eType < CSlmLevelType::ENUM_N;
}
}  // namespace

// The pointer may be kept, even from before the wideband objects exist: the function behind it
// looks up its object on every call.
FnLevelGetter GetLevelGetter(ESlmLevelAccessor eId)
{
    return rowOf(eId).pfnGet;
}

// For a read-only id this is a function that drops the value, so stored results can be loaded in
// one loop over all ids without sorting out which ones accept a value.
FnLevelSetter GetLevelSetter(ESlmLevelAccessor eId)
{
    return rowOf(eId).pfnSet;
}

FnLevelGetter GetLevelMSAvgGetter(ESlmLevelMSAvgAccessor eId)
{
    return rowOf(eId).pfnGet;
}

FnLevelSetter GetLevelMSAvgSetter(ESlmLevelMSAvgAccessor eId)
{
    return rowOf(eId).pfnSet;
}

FnLevelGetter GetLevelGetter(CSlmLevelType::Enum eType)
{
    // The conditional operator evaluates only the chosen side, so the column is not indexed with a
    // bad type. Its result is an accessor id, which selects the overload for ids and not this
    // function again.
    return GetLevelGetter(levelTypeOk(eType) ? CSlmLevelType::m_eGetterFcnTable[eType] : ESlmLevelAccessor::undef);
}

FnLevelSetter GetLevelSetter(CSlmLevelType::Enum eType)
{
    // Setters have a column of their own, so a level type can be read through one accessor and
    // written through another. A change to one column does not carry over to the other.
    return GetLevelSetter(levelTypeOk(eType) ? CSlmLevelType::m_eSetterFcnTable[eType] : ESlmLevelAccessor::undef);
}

FnLevelGetter GetLevelMSAvgGetter(CSlmLevelType::Enum eType)
{
    // Uses the series-average column and table. An entry of undef there makes the average of that
    // level type read as undefined.
    return GetLevelMSAvgGetter(levelTypeOk(eType) ? CSlmLevelType::m_eMSAvgGetterFcnTable[eType]
                                                  : ESlmLevelMSAvgAccessor::undef);
}

FnLevelSetter GetLevelMSAvgSetter(CSlmLevelType::Enum eType)
{
    // A bad type gets the setter of undef, so the caller can still call the result and the value
    // is discarded.
    return GetLevelMSAvgSetter(levelTypeOk(eType) ? CSlmLevelType::m_eMSAvgSetterFcnTable[eType]
                                                  : ESlmLevelMSAvgAccessor::undef);
}
}  // namespace Qor_Engine
