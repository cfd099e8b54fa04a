// STAND-IN for the reverberation-time result store, which does not exist yet:
// it behaves as the store does while no result object exists. Delete this file
// when the store lands with its own definitions of these accessors.

#include "ValueSets/AcousticsSets.h"
#include "ZelLog.h"

namespace Qor_Engine
{
namespace
{
// Writing results needs a result object; the store asserts without one.
void noResultObject()
{
    ZEL_ASSERT(false);
}
}  // namespace

float* getRt60ResultOff(unsigned) { return nullptr; }
float* getRt60ResultEdt(unsigned) { return nullptr; }
float* getRt60ResultT15(unsigned) { return nullptr; }
float* getRt60ResultT20(unsigned) { return nullptr; }
float* getRt60ResultT30(unsigned) { return nullptr; }
void setRt60ResultOff(float*, unsigned) {}
void setRt60ResultEdt(float*, unsigned) { noResultObject(); }
void setRt60ResultT15(float*, unsigned) { noResultObject(); }
void setRt60ResultT20(float*, unsigned) { noResultObject(); }
void setRt60ResultT30(float*, unsigned) { noResultObject(); }
unsigned* getRt60StatusOff(unsigned) { return nullptr; }
unsigned* getRt60StatusEdt(unsigned) { return nullptr; }
unsigned* getRt60StatusT15(unsigned) { return nullptr; }
unsigned* getRt60StatusT20(unsigned) { return nullptr; }
unsigned* getRt60StatusT30(unsigned) { return nullptr; }
void setRt60StatusOff(unsigned*, unsigned) {}
void setRt60StatusEdt(unsigned*, unsigned) { noResultObject(); }
void setRt60StatusT15(unsigned*, unsigned) { noResultObject(); }
void setRt60StatusT20(unsigned*, unsigned) { noResultObject(); }
void setRt60StatusT30(unsigned*, unsigned) { noResultObject(); }
float* getRt60ResOffMSAvg() { return nullptr; }
float* getRt60ResEdtMSAvg() { return nullptr; }
float* getRt60ResT15MSAvg() { return nullptr; }
float* getRt60ResT20MSAvg() { return nullptr; }
float* getRt60ResT30MSAvg() { return nullptr; }
void setRt60ResOffMSAvg(float*) {}
void setRt60ResEdtMSAvg(float*) { noResultObject(); }
void setRt60ResT15MSAvg(float*) { noResultObject(); }
void setRt60ResT20MSAvg(float*) { noResultObject(); }
void setRt60ResT30MSAvg(float*) { noResultObject(); }
unsigned* getRt60StatOffMSAvg() { return nullptr; }
unsigned* getRt60StatEdtMSAvg() { return nullptr; }
unsigned* getRt60StatT15MSAvg() { return nullptr; }
unsigned* getRt60StatT20MSAvg() { return nullptr; }
unsigned* getRt60StatT30MSAvg() { return nullptr; }
void setRt60StatOffMSAvg(unsigned*) {}
void setRt60StatEdtMSAvg(unsigned*) { noResultObject(); }
void setRt60StatT15MSAvg(unsigned*) { noResultObject(); }
void setRt60StatT20MSAvg(unsigned*) { noResultObject(); }
void setRt60StatT30MSAvg(unsigned*) { noResultObject(); }
}  // namespace Qor_Engine
