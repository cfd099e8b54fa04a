#pragma once
// The answer to PARAM_REQUEST: the requested id travels in the request's low
// value word, the requesting client in its client word. The request goes, by
// its sender, to the request operation of the handler registered for the
// requested id, or -- where no handler is registered -- to the base answer
// from the parameter memory, run on this handler. Requests from the recording
// thread and the software-test tool without a handler are not answered. A
// request from the remote control channel marks the answering handler as
// mirrored: its later changes reach that channel unasked.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
class CParamRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PARAM_REQUEST); }
    // No mirror step of its own.
    void handleParam(CStdMsg& msg) override;

    // The handler in the id's dispatch-table slot; nullptr for an empty slot.
    static CCoreParamHandler* getDispatcherObj(uint32_t u32Id);

    void handleUiParam(CStdMsg& msg) override;
    void handlePavoCoreParam(CStdMsg& msg) override;
    void handleDspParam(CStdMsg& msg) override;
    void handleAsciiRemoteParam(CStdMsg& msg) override;
    void handleAsciiRemoteCtrlParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    void handleSwTestParam(CStdMsg& msg) override;
    void handleRecordingParam(CStdMsg& msg) override;
};

extern CParamRequestHandler ParamRequestHandler;
}  // namespace Qor_Engine
