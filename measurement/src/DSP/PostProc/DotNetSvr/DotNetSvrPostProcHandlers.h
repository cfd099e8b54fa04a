/*
 * Declares one handler class per parameter id, tied to it by the template argument, and one shared
 * object of each class. handleParam takes an arriving message; requestParam, overridden by two
 * classes, takes a request for the current value. The classes add no data of their own: the
 * controller is looked up anew on each call, so a handler never keeps a pointer to one that has
 * gone.
 */
#pragma once
// The post-processing handlers of the calculation-server link: the server's
// replies go to the state machine (a message counts as the server's only
// with the link's client id), its statuses on to the core, and the core's
// start-up announcement, language and set-ups to the server.

#include "DSP/PostProc/PostProcParamHandler.h"

namespace Qor_Engine
{
class CDotNetSvrStatusHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_STATUS>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CDotNetSvrStatusStringHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_STATUS_STRING>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CDotNetSvrVersionStringHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_NXR_VERSION_STRING>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CDotNetSvrNXRStatusStringHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_NXR_STATUS_STRING>
{
public:
    void handleParam(CStdMsg& msg) override;
    // The client id is not used: a stored text goes to all clients, not just to the one that
    // asked.
    void requestParam(unsigned u32ClientId) override;
};
// Status changes reach the displays by way of the core, while an answer given by requestParam goes
// to them directly.
class CDotNetSvrNXRCalcStatusHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_NXR_CALC_STATUS>
{
public:
    void handleParam(CStdMsg& msg) override;
    void requestParam(unsigned u32ClientId) override;
};
class CDotNetSvrNXRCalcResultsHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_NXR_CALC_RESULTS>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CDotNetSvrNXRCalcSetupHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_NXR_CALC_SETUP>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CDotNetSvrIsStartedHandler final : public TPostProcHandlerFor<CParams::DOTNETSVR_IS_STARTED>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Relays the announcement through the controller's own send, with no event for the state machine.
class CDotNetSvrCoreIsStartedHandler final : public TPostProcHandlerFor<CParams::CORE_IS_STARTED>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CDotNetSvrApperanceLanguageHandler final : public TPostProcHandlerFor<CParams::APPERANCE_LANGUAGE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CDotNetSvrRoundTripTimingHandler final : public TPostProcHandlerFor<CParams::ROUNDTRIP_TIMING>
{
public:
    void handleParam(CStdMsg& msg) override;
};

// Defined in the matching .cpp; a new handler class needs its declaration here and its definition
// there.
extern CDotNetSvrStatusHandler DotNetSvrStatusHandler;
extern CDotNetSvrStatusStringHandler DotNetSvrStatusStringHandler;
extern CDotNetSvrVersionStringHandler DotNetSvrVersionStringHandler;
extern CDotNetSvrNXRStatusStringHandler DotNetSvrNXRStatusStringHandler;
extern CDotNetSvrNXRCalcStatusHandler DotNetSvrNXRCalcStatusHandler;
extern CDotNetSvrNXRCalcResultsHandler DotNetSvrNXRCalcResultsHandler;
extern CDotNetSvrNXRCalcSetupHandler DotNetSvrNXRCalcSetupHandler;
extern CDotNetSvrIsStartedHandler DotNetSvrIsStartedHandler;
extern CDotNetSvrCoreIsStartedHandler DotNetSvrCoreIsStartedHandler;
extern CDotNetSvrApperanceLanguageHandler DotNetSvrApperanceLanguageHandler;
extern CDotNetSvrRoundTripTimingHandler DotNetSvrRoundTripTimingHandler;
}  // namespace Qor_Engine
