#pragma once
// The system service's shutdown request: the instrument is marked as shutting
// down, a running measurement is stopped and saved without asking the user,
// and only then is the system service told that it may switch off.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// CORE_SYSTEM_SHUTDOWN_REQUEST.
class CShutdownHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CORE_SYSTEM_SHUTDOWN_REQUEST); }
    void handlePavoCoreParam(CStdMsg& msg) override;
    // The software-test tool plays the system service.
    void handleSwTestParam(CStdMsg& msg) override { handlePavoCoreParam(msg); }

    // The silent stop's finishing step: the M8 pin 2 output off, the answer
    // to the system service, and the displays shut out.
    static void forwardShutDownMsg();

private:
    void finish();
};

extern CShutdownHandler ShutdownHandler;
}  // namespace Qor_Engine
