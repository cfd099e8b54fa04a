#pragma once
// The DSP handlers that drive the level engine as a whole: the measurement
// function (which starts the set-up handshake), the core's run-state events,
// the live-data switch and a new sensor. Signal-processing thread only.

#include "DSP/Thread/DspParamHandler.h"

namespace Qor_Engine
{
// MEAS_FUNCTION: stops the run states and asks the core for the function's
// set-up; results stay off the displays until it has arrived.
class CDspMeasFunction final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;
};

// CORE_RUNSTAT_EVENT: to the level meter's run-state control, or, for
// reverberation time, to its own control and on to the post-processing thread.
class CPhDspRunStatus final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;
};

// SLM_LUMEX_LIVE_DATA_ACTIVE: the level engine's live-data switch.
class CLumexLiveDataActiveHandler final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;
};

// SENSOR_DATA (the core passes on every new sensor record): the decay
// analysis of the reverberation-time bands starts again with the new sensor.
// A message without its record changes nothing.
class CDspVmdSensorDataHandler final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;
};

extern CDspMeasFunction DspMeasFunction;
extern CPhDspRunStatus PhDspRunStatus;
extern CLumexLiveDataActiveHandler LumexLiveDataActiveHandler;
extern CDspVmdSensorDataHandler DspVmdSensorDataHandler;
}  // namespace Qor_Engine
