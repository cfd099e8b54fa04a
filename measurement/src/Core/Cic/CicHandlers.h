#pragma once
// The core's parameter handlers of the CIC check: the sensor's switch and
// its answers, the signal processing's levels, the reference's store in the
// sensor, the displays' buttons and views, and the scheduler's timers.
//
// Core thread only.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
class CSensorCicSupportedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SENSOR_CIC_SUPPORTED); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSensorCalSwitchSetHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SENSOR_CAL_SWITCH_SET); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CSensorCalSwitchSetResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE); }
    void handleHardwareParam(CStdMsg& msg) override;
};

class CCicMeasDataHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_DSP_CIC_DATA); }
    void handleDspParam(CStdMsg& msg) override;
};

// The time-out of a wait of the check (the core's timer carries this id).
class CCicMeasTimeoutHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_DSP_CIC_DATA_REQUEST); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CSensorCicRefStoreErrorHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SENSOR_CIC_REF_STORE_ERROR); }
    void handleHardwareParam(CStdMsg& msg) override;
};

class CCicAutoExecWarningHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_CIC_AUTO_EXEC_WARNING); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// Views of the reference and the verification: answered on request.
class CCicViewHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CCicRefMeasBtnHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_CIC_REF_MEASURE_BTN); }
    void handleUiParam(CStdMsg& msg) override;
};

class CCicVrfMeasBtnHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_CIC_VERIFY_MEASURE_BTN); }
    void handleUiParam(CStdMsg& msg) override;
};

class CCicAutoVrfTriggerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_CIC_AUTO_VERIFY_TRIGGER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CCicAutoMeasStartHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_CIC_AUTO_MEAS_RESTART_TRIGGER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

extern CSensorCicSupportedHandler SensorCicSupportedHandler;
extern CCicMeasDataHandler CicMeasDataHandler;
}  // namespace Qor_Engine
