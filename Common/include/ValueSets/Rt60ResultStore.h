#pragma once
// The reverberation-time result store as the data model reaches it. The
// accessors of AcousticsSets.h (getRt60ResultEdt ...) and the function tables
// of CRT60TMeas go through the store that the program installs before its
// threads start; a program without one behaves as a store without a result
// object: getters answer null, setters other than the Off ones assert.

#include "ValueSets/AcousticsSets.h"

namespace Qor_Engine
{
class CRt60ResultStoreItf
{
public:
    virtual ~CRt60ResultStoreItf() = default;
    // Band results (float per band) and band status (CToplineStatus per
    // band) of the decay range by measurement cycle, cycle 0 being the
    // current result.
    virtual float* getResult(CRT60TMeas::Enum eRange, unsigned u32Cycle) = 0;
    virtual void setResult(CRT60TMeas::Enum eRange, float* pf32Values, unsigned u32Cycle) = 0;
    virtual unsigned* getStatus(CRT60TMeas::Enum eRange, unsigned u32Cycle) = 0;
    virtual void setStatus(CRT60TMeas::Enum eRange, unsigned* pu32Status, unsigned u32Cycle) = 0;
    // The same of the multi-position average.
    virtual float* getMSAvgResult(CRT60TMeas::Enum eRange) = 0;
    virtual void setMSAvgResult(CRT60TMeas::Enum eRange, float* pf32Values) = 0;
    virtual unsigned* getMSAvgStatus(CRT60TMeas::Enum eRange) = 0;
    virtual void setMSAvgStatus(CRT60TMeas::Enum eRange, unsigned* pu32Status) = 0;
};

// Before the program's threads start; nullptr: no store.
void setRt60ResultStore(CRt60ResultStoreItf* pStore);
}  // namespace Qor_Engine
