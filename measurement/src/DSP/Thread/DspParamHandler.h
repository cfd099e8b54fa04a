#pragma once
// The base of every parameter handler of the signal-processing thread.
//
// One global object per parameter group; construction appends it to a list,
// and when the thread starts it walks the list and lets each object claim
// the slots of its parameters in the thread's own dispatch table (separate
// from the core's). Everything here runs in the signal-processing thread.

#include "CParams.h"
#include "threads/ParamHandlerBase.h"
#include "threads/SelfRegistering.h"

#include <cstddef>

namespace Qor_Engine
{
class CDspParamHandler : public CParamHandlerBase, public TSelfRegistering<CDspParamHandler>
{
public:
    // Handler objects live until exit; a shorter-lived one (a test's) takes
    // itself out of the list (firstObj, nextObj: construction order).
    CDspParamHandler() = default;
    ~CDspParamHandler() override = default;

    // A message of one of the object's parameters; by default nothing.
    void handleParam(CStdMsg& msg) override;
    // Claims the object's parameters; true when every claim succeeded.
    bool registerObjectToDispatcher() override = 0;
    // Answers a parameter request of the client; by default nothing.
    virtual void requestParam(unsigned u32ClientId);

protected:
    // Claims the slot of the id in the DSP dispatch table; the table's result.
    bool registerMyParam(CParams::Enum eId);
    template <std::size_t N>
    bool registerMyParams(const CParams::Enum (&aeIds)[N])
    {
        bool bAll = true;
        for (CParams::Enum eId : aeIds)
            bAll = registerMyParam(eId) && bAll;
        return bAll;
    }
};
}  // namespace Qor_Engine
