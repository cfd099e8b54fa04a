#pragma once
// The base of every parameter handler of the service programs (the core,
// signal-processing and post-processing families derive from it). A handler
// object is registered in a thread's CParamDispatchTable for each parameter it
// serves and receives every dispatched message of those parameters.

#include "threads/NoExceptObj.h"

namespace Qor_Engine
{
class CStdMsg;

class CParamHandlerBase : public CNoExceptObj
{
public:
    CParamHandlerBase() = default;
    ~CParamHandlerBase() override = default;

    // A message of a parameter the handler is registered for; the base
    // version does nothing.
    virtual void handleParam(CStdMsg& msg);
    // Claims the dispatch-table slots of the handler's parameters when its
    // thread starts; true when every claim succeeded. Each family makes it
    // pure again; the base version claims nothing and answers false, so that
    // the object of the empty slots can be built.
    virtual bool registerObjectToDispatcher();
};

// A plain base handler that never handles anything: it marks the empty slots
// of every dispatch table.
extern CParamHandlerBase ParamHandlerBaseObj;
}  // namespace Qor_Engine
