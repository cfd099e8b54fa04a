#pragma once
// The parameter handlers of the post-processing thread.
//
// One global object per handler class; construction appends it to the
// family's list, and when the thread starts it walks the list and lets each
// object claim the slots of its parameters in the thread's own dispatch
// table. Everything here runs in the post-processing thread.
//
// The family's own members: the request handler (PARAM_REQUEST: the handler
// registered for the requested id answers the requesting client), the four
// set-up handlers (a function's set-up list, each value dispatched as a
// message of its own) and the end of the set-up handshake.

#include "CParams.h"
#include "DspInit.h"
#include "threads/ParamHandlerBase.h"
#include "threads/SelfRegistering.h"

#include <cstddef>

namespace Qor_Engine
{
class CPostProcParamHandler : public CParamHandlerBase, public TSelfRegistering<CPostProcParamHandler>
{
public:
    // Handler objects live until exit; a shorter-lived one (a test's) takes
    // itself out of the list (firstObj, nextObj: construction order).
    CPostProcParamHandler() = default;
    ~CPostProcParamHandler() override = default;

    // By default nothing.
    void handleParam(CStdMsg& msg) override;
    // Claims the object's parameters; true when every claim succeeded.
    bool registerObjectToDispatcher() override = 0;
    // Answers a read request of the client; by default nothing.
    virtual void requestParam(unsigned u32ClientId);

protected:
    // Claims the slot of the id in the post-processing dispatch table.
    bool registerMyParam(CParams::Enum eId);
    // In the order given, stopping at the first that fails.
    template <std::size_t N>
    bool registerMyParams(const CParams::Enum (&aeIds)[N])
    {
        for (CParams::Enum eId : aeIds)
            if (!registerMyParam(eId))
                return false;
        return true;
    }
};

// A handler of a fixed set of parameters.
template <CParams::Enum... eIds>
class TPostProcHandlerFor : public CPostProcParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
};

class CPostProcParamRequestHandler final : public TPostProcHandlerFor<CParams::PARAM_REQUEST>
{
public:
    // Word 4 the requested id, word 3 the requesting client.
    void handleParam(CStdMsg& msg) override;
};

// One function's set-up list: the core sends its values as one payload of
// u32 words in list order.
class CPostProcInitSetupHandler final : public CPostProcParamHandler
{
public:
    CPostProcInitSetupHandler(CParams::Enum eId, const CDspInitBase& list) : m_eId(eId), m_List(list) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    // Each value to the handler of its parameter (client 0), the payload
    // freed, the calculation server told, the post-processing set-up done.
    void handleParam(CStdMsg& msg) override;

private:
    CParams::Enum m_eId;
    const CDspInitBase& m_List;
};

class CPOSTPROCSetupFinished final : public TPostProcHandlerFor<CParams::SYNC_SETUP_FINISHED>
{
public:
    // From the signal processing its set-up is done, from anyone else the core's.
    void handleParam(CStdMsg& msg) override;
};

extern CPostProcParamRequestHandler PostProcParamRequestHandler;
extern CPostProcInitSetupHandler PostProcSlmInitSetupHandler;
extern CPostProcInitSetupHandler PostProcRt60InitSetupHandler;
extern CPostProcInitSetupHandler PostProcSiInitSetupHandler;
extern CPostProcInitSetupHandler PostProcStipaInitSetupHandler;
extern CPOSTPROCSetupFinished POSTPROCSetupFinished;
}  // namespace Qor_Engine
