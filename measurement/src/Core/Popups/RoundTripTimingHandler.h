#pragma once
// A display measures the time its messages take through the program: the
// record it sends comes back to it unchanged.

#include "Core/CoreOutbox.h"
#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// ROUNDTRIP_TIMING (CRoundTripTiming::SData payload).
class CRoundTripTimingHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::ROUNDTRIP_TIMING); }
    // Back to the sending display only.
    void handleUiParam(CStdMsg& msg) override { CoreOutbox.sendToUi(msg); }
};

extern CRoundTripTimingHandler RoundTripTimingHandler;
}  // namespace Qor_Engine
