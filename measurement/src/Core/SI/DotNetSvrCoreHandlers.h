#pragma once
// The calculation server's state on the core: its status, the state of the
// calculation and the calculation's message text. The post-processing,
// which alone speaks to the server, passes each one on; the core keeps it
// and shows it on every display. A display that asks for one is answered by
// the post-processing, which knows the server's latest state.
//
// A status outside its value set is logged and dropped: the displays look
// their texts up by it. Core thread only.

#include "Core/CoreParamHandler.h"
#include "ValueSets/AcousticsSets.h"

#include <cstdint>

namespace Qor_Engine
{
class CDotNetSvrCoreParamHandler : public CCoreParamHandler
{
public:
    // Whatever the sender: stored, then sent to every display.
    void handleParam(CStdMsg& msg) override;
    void handleUiParam(CStdMsg& msg) override;
    // PARAM_REQUEST for the parameter to the post-processing, with the
    // requesting client.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

protected:
    // False (logged) for a message the displays cannot show.
    virtual bool isShowable(const CStdMsg& msg) const = 0;
};

// An enumerated status: its value is a member of TSet.
template <CParams::Enum eId, class TSet>
class TDotNetSvrStatusCoreHandler : public CDotNetSvrCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eId); }

protected:
    bool isShowable(const CStdMsg& msg) const override;
};

class CDotNetSvrStatusCoreHandler final
    : public TDotNetSvrStatusCoreHandler<CParams::DOTNETSVR_STATUS, CDotNetSvrStatus> {};
class CDotNetSvrNXRCalcStatusCoreHandler final
    : public TDotNetSvrStatusCoreHandler<CParams::DOTNETSVR_NXR_CALC_STATUS, CDotNetSvrNXRCalcStatus> {};

// The calculation's message text: a CLongString payload.
class CDotNetSvrNXRStatusStringCoreHandler final : public CDotNetSvrCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::DOTNETSVR_NXR_STATUS_STRING); }

protected:
    bool isShowable(const CStdMsg& msg) const override;
};

extern CDotNetSvrNXRStatusStringCoreHandler DotNetSvrNXRStatusStringCoreHandler;
extern CDotNetSvrNXRCalcStatusCoreHandler DotNetSvrNXRCalcStatusCoreHandler;
extern CDotNetSvrStatusCoreHandler DotNetSvrStatusCoreHandler;
}  // namespace Qor_Engine
