#pragma once
// PARAM_REQUEST: a request names a parameter in its value. The handler
// registered for that parameter decides how it is answered (its request
// operation for the asker's kind); without one, a display and the
// measurement program get the value from the parameter memory, and the root
// service, the network manager and the file explorer get nothing.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
class CParamRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PARAM_REQUEST); }
    // A request naming PARAM_REQUEST itself is ignored.
    void handleParam(CStdMsg& msg) override;

    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreParam(CStdMsg& msg) override;
    void handleRootServiceParam(CStdMsg& msg) override;
    void handleNwmParam(CStdMsg& msg) override;
    void handleFileExplorerParam(CStdMsg& msg) override;
};

extern CParamRequestHandler ParamRequestHandler;
}  // namespace Qor_Engine
