/*
 * Routes the per-range reverberation accessors to one program-wide store object chosen at run
 * time. Each public accessor fixes a decay range and passes its arguments to a helper in the
 * unnamed namespace, which reads the shared pointer once and then either calls the store or takes
 * the path for no store. On that path the Off setters silently do nothing, unlike the setters of
 * the other ranges. The store is borrowed, so it must outlive every accessor call that can reach
 * it.
 */
#include "ValueSets/Rt60ResultStore.h"

#include "ZelLog.h"

#include <atomic>

namespace Qor_Engine
{
namespace
{
// Nothing here deletes the object, and swapping the pointer does not wait for a call that is still
// running on the previous one. The null is a constant initialiser, so code that runs during static
// construction already finds a valid "no store" value.
std::atomic<CRt60ResultStoreItf*> g_pStore{nullptr};

// Writing results needs a result object, which a program without a store
// never has.
void noResultObject()
{
    // If ZEL_ASSERT returns, the calling setter returns as well, with nothing written.
    ZEL_ASSERT(false);
}

CRt60ResultStoreItf* store()
{
    // Acquire pairs with the release in setRt60ResultStore: a thread that sees the pointer also
    // sees what the installing thread wrote to the object beforehand. It does not order later
    // result writes between threads.
    return g_pStore.load(std::memory_order_acquire);
}

float* resultOf(CRT60TMeas::Enum eRange, unsigned u32Cycle)
{
    // One load into a local makes the null test and the call use the same pointer; calling store()
    // twice could test one value and dereference another.
    CRt60ResultStoreItf* pStore = store();
    return pStore != nullptr ? pStore->getResult(eRange, u32Cycle) : nullptr;
}
void setResultOf(CRT60TMeas::Enum eRange, float* pf32Values, unsigned u32Cycle)
{
    // For example, without a store setRt60ResultOff(p, 0) returns quietly, while
    // setRt60ResultT20(p, 0) ends in noResultObject().
    if (CRt60ResultStoreItf* pStore = store())
        pStore->setResult(eRange, pf32Values, u32Cycle);
    else if (eRange != CRT60TMeas::OFF)
        noResultObject();
}
unsigned* statusOf(CRT60TMeas::Enum eRange, unsigned u32Cycle)
{
    CRt60ResultStoreItf* pStore = store();
    // The cycle goes to the store without a range check here.
    return pStore != nullptr ? pStore->getStatus(eRange, u32Cycle) : nullptr;
}
void setStatusOf(CRT60TMeas::Enum eRange, unsigned* pu32Status, unsigned u32Cycle)
{
    if (CRt60ResultStoreItf* pStore = store())
        pStore->setStatus(eRange, pu32Status, u32Cycle);
    else if (eRange != CRT60TMeas::OFF)
        noResultObject();
}
float* avgResultOf(CRT60TMeas::Enum eRange)
{
    CRt60ResultStoreItf* pStore = store();
    // Callers must test the result before reading bands.
    return pStore != nullptr ? pStore->getMSAvgResult(eRange) : nullptr;
}
void setAvgResultOf(CRT60TMeas::Enum eRange, float* pf32Values)
{
    if (CRt60ResultStoreItf* pStore = store())
        pStore->setMSAvgResult(eRange, pf32Values);
    else if (eRange != CRT60TMeas::OFF)
        noResultObject();
}
unsigned* avgStatusOf(CRT60TMeas::Enum eRange)
{
    CRt60ResultStoreItf* pStore = store();
    return pStore != nullptr ? pStore->getMSAvgStatus(eRange) : nullptr;
}
void setAvgStatusOf(CRT60TMeas::Enum eRange, unsigned* pu32Status)
{
    if (CRt60ResultStoreItf* pStore = store())
        pStore->setMSAvgStatus(eRange, pu32Status);
    else if (eRange != CRT60TMeas::OFF)
        noResultObject();
}
}  // namespace

void setRt60ResultStore(CRt60ResultStoreItf* pStore)
{
    // Release publishes the finished object, so the store must be fully set up before this call.
    g_pStore.store(pStore, std::memory_order_release);
}

// The range sits in the body and not in the signature, so matching accessors of different ranges
// are interchangeable through a function pointer. A wrong enumerator would still compile and would
// reach another range's data.
float* getRt60ResultOff(unsigned cycle) { return resultOf(CRT60TMeas::OFF, cycle); }
void setRt60ResultOff(float* pf32Values, unsigned cycle) { setResultOf(CRT60TMeas::OFF, pf32Values, cycle); }
unsigned* getRt60StatusOff(unsigned cycle) { return statusOf(CRT60TMeas::OFF, cycle); }
void setRt60StatusOff(unsigned* pu32Status, unsigned cycle) { setStatusOf(CRT60TMeas::OFF, pu32Status, cycle); }
float* getRt60ResOffMSAvg() { return avgResultOf(CRT60TMeas::OFF); }
void setRt60ResOffMSAvg(float* pf32Values) { setAvgResultOf(CRT60TMeas::OFF, pf32Values); }
unsigned* getRt60StatOffMSAvg() { return avgStatusOf(CRT60TMeas::OFF); }
void setRt60StatOffMSAvg(unsigned* pu32Status) { setAvgStatusOf(CRT60TMeas::OFF, pu32Status); }
float* getRt60ResultEdt(unsigned cycle) { return resultOf(CRT60TMeas::EDT, cycle); }
void setRt60ResultEdt(float* pf32Values, unsigned cycle) { setResultOf(CRT60TMeas::EDT, pf32Values, cycle); }
unsigned* getRt60StatusEdt(unsigned cycle) { return statusOf(CRT60TMeas::EDT, cycle); }
void setRt60StatusEdt(unsigned* pu32Status, unsigned cycle) { setStatusOf(CRT60TMeas::EDT, pu32Status, cycle); }
float* getRt60ResEdtMSAvg() { return avgResultOf(CRT60TMeas::EDT); }
void setRt60ResEdtMSAvg(float* pf32Values) { setAvgResultOf(CRT60TMeas::EDT, pf32Values); }
unsigned* getRt60StatEdtMSAvg() { return avgStatusOf(CRT60TMeas::EDT); }
void setRt60StatEdtMSAvg(unsigned* pu32Status) { setAvgStatusOf(CRT60TMeas::EDT, pu32Status); }
float* getRt60ResultT15(unsigned cycle) { return resultOf(CRT60TMeas::T15, cycle); }
void setRt60ResultT15(float* pf32Values, unsigned cycle) { setResultOf(CRT60TMeas::T15, pf32Values, cycle); }
unsigned* getRt60StatusT15(unsigned cycle) { return statusOf(CRT60TMeas::T15, cycle); }
void setRt60StatusT15(unsigned* pu32Status, unsigned cycle) { setStatusOf(CRT60TMeas::T15, pu32Status, cycle); }
float* getRt60ResT15MSAvg() { return avgResultOf(CRT60TMeas::T15); }
void setRt60ResT15MSAvg(float* pf32Values) { setAvgResultOf(CRT60TMeas::T15, pf32Values); }
unsigned* getRt60StatT15MSAvg() { return avgStatusOf(CRT60TMeas::T15); }
void setRt60StatT15MSAvg(unsigned* pu32Status) { setAvgStatusOf(CRT60TMeas::T15, pu32Status); }
float* getRt60ResultT20(unsigned cycle) { return resultOf(CRT60TMeas::T20, cycle); }
void setRt60ResultT20(float* pf32Values, unsigned cycle) { setResultOf(CRT60TMeas::T20, pf32Values, cycle); }
unsigned* getRt60StatusT20(unsigned cycle) { return statusOf(CRT60TMeas::T20, cycle); }
void setRt60StatusT20(unsigned* pu32Status, unsigned cycle) { setStatusOf(CRT60TMeas::T20, pu32Status, cycle); }
float* getRt60ResT20MSAvg() { return avgResultOf(CRT60TMeas::T20); }
void setRt60ResT20MSAvg(float* pf32Values) { setAvgResultOf(CRT60TMeas::T20, pf32Values); }
unsigned* getRt60StatT20MSAvg() { return avgStatusOf(CRT60TMeas::T20); }
void setRt60StatT20MSAvg(unsigned* pu32Status) { setAvgStatusOf(CRT60TMeas::T20, pu32Status); }
float* getRt60ResultT30(unsigned cycle) { return resultOf(CRT60TMeas::T30, cycle); }
void setRt60ResultT30(float* pf32Values, unsigned cycle) { setResultOf(CRT60TMeas::T30, pf32Values, cycle); }
unsigned* getRt60StatusT30(unsigned cycle) { return statusOf(CRT60TMeas::T30, cycle); }
void setRt60StatusT30(unsigned* pu32Status, unsigned cycle) { setStatusOf(CRT60TMeas::T30, pu32Status, cycle); }
float* getRt60ResT30MSAvg() { return avgResultOf(CRT60TMeas::T30); }
void setRt60ResT30MSAvg(float* pf32Values) { setAvgResultOf(CRT60TMeas::T30, pf32Values); }
unsigned* getRt60StatT30MSAvg() { return avgStatusOf(CRT60TMeas::T30); }
void setRt60StatT30MSAvg(unsigned* pu32Status) { setAvgStatusOf(CRT60TMeas::T30, pu32Status); }
}  // namespace Qor_Engine
