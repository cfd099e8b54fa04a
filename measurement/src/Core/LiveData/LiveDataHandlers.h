#pragma once
// The live result for the live-data service outside the system: the signal
// processing measures it, the core completes it with the settings a remote
// viewer needs to label it and passes it to the live-data pair. The service
// in turn switches the live result on and off.
//
// Core thread only.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// SLM_LUMEX_LIVE_DATA_RESULT from the signal processing.
class CLiveDataDspHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_LUMEX_LIVE_DATA_RESULT); }
    void handleDspParam(CStdMsg& msg) override;
};

// SLM_LUMEX_LIVE_DATA_ACTIVE from the live-data service.
class CLiveDataCommCoreHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE); }
    void handleLumexLivaDataParam(CStdMsg& msg) override;
    // The stored switch to the signal processing.
    void initAtStartup();
};

extern CLiveDataDspHandler LiveDataDspHandler;
extern CLiveDataCommCoreHandler LiveDataCommCoreHandler;
}  // namespace Qor_Engine
