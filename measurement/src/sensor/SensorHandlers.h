#pragma once
// The core handlers of the sensor parameters: what the displays, the remote
// service, the system service, the sensor data thread, the signal processing
// and the software-test tool ask of the microphone state and what they set.
// Each class is one global object, registered when the core thread starts.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "pevent/TimeOut.h"
#include "sensor/VmdData.h"

#include <cstdint>

namespace Qor_Engine
{
// A handler of one parameter or a few, by the shapes below.
template <CParams::Enum... eIds>
class TSensorHandler : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
};

// Requests answered from the parameter memory (the base's answers).
class CSensorDetectedHandler final : public TSensorHandler<CParams::SENSOR_DETECTED>
{
};
class CSensStatusHandler final
    : public TSensorHandler<CParams::SENSOR_CALIB_STAT, CParams::SENSOR_SENSITIVITY_SOURCE,
                            CParams::SENSOR_FACTORY_SENSITIVITY_SOURCE, CParams::SENSOR_FACTORY_CALIB_STATUS>
{
};

class CVmdDataHandler final : public CCoreParamHandler
{
public:
    // How long a software-test record hides the real ones.
    static constexpr uint64_t SW_TEST_HOLD_OFF_MS = 10000;

    bool registerObjectToDispatcher() override;
    void handleHardwareParam(CStdMsg& msg) override;
    void handleSwTestParam(CStdMsg& msg) override;
    // A synchronisation asked for: the sensor thread's next data count at once.
    void endSwTestHoldOff() { m_SwTestHoldOff.set(0); }

private:
    void updateVmdData(CStdMsg& msg);

    CTimeOut m_SwTestHoldOff;  // starts elapsed
};

class CVmdModelStringHandler final : public TSensorHandler<CParams::SENSOR_MODEL_STRING>
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleAsciiRemoteRequest(CParams::Enum eId) override;
};

class CVmdModelStringLoadHandler final : public TSensorHandler<CParams::SENSOR_MODEL_STRING_LOAD>
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The displayed value of one sensitivity: a display sets it by hand, or asks.
template <CParams::Enum eUiParam>
class CUiSensitivityHandler : public TSensorHandler<eUiParam>
{
public:
    explicit CUiSensitivityHandler(CSensitivity& sensitivity) : m_Sensitivity(sensitivity) {}
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

protected:
    CSensitivity& m_Sensitivity;
};

class CCurrentUiSensitivityHandler final : public CUiSensitivityHandler<CParams::SENSOR_UI_SENSITIVITY>
{
public:
    CCurrentUiSensitivityHandler() : CUiSensitivityHandler(CurrentSensitivity) {}
    // With the adapter the entry is the user's sensitivity as well.
    void handleUiParam(CStdMsg& msg) override;
};
using CFactoryUiSensitivityHandler = CUiSensitivityHandler<CParams::SENSOR_UI_FACTORY_SENSITIVITY>;
using CUserUiSensitivityHandler = CUiSensitivityHandler<CParams::SENSOR_UI_USER_SENSITIVITY>;

class CUiSensitivityLoadHandler final : public TSensorHandler<CParams::SENSOR_UI_SENSITIVITY_LOAD>
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

template <CParams::Enum eTimeStr>
class CCalibTimeStrHandler final : public TSensorHandler<eTimeStr>
{
public:
    explicit CCalibTimeStrHandler(CSensitivity& sensitivity) : m_Sensitivity(sensitivity) {}
    void handleUiRequest(CParams::Enum, uint32_t u32Client) override { m_Sensitivity.sendTimeStampToUi(u32Client); }

private:
    CSensitivity& m_Sensitivity;
};

class CSensorMenuOpenHandler final : public TSensorHandler<CParams::SENSOR_CALIB_MENU_OPEN>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

class CSensorCalibStartHandler final : public TSensorHandler<CParams::SENSOR_CALIB_START_BUTTON>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

class CSensorModelSelectHandler final : public TSensorHandler<CParams::SENSOR_MODEL_SELECT>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

class CNewSensitivityHandler final : public TSensorHandler<CParams::SENSOR_CALIB_NEW_SENSITIVITY>
{
public:
    void handleDspParam(CStdMsg& msg) override;
};

class CCalibratorLevelHandler final : public TSensorHandler<CParams::SENSOR_CALIBRATOR_LEVEL>
{
public:
    static constexpr float MAX_LEVEL_DB = 200.0f;
    void handleUiParam(CStdMsg& msg) override;
};

template <CParams::Enum eParam>
class CPopupCalibDeltaHandler final : public TSensorHandler<eParam>
{
public:
    explicit CPopupCalibDeltaHandler(CCalibDelta& delta) : m_Delta(delta) {}
    void handleUiRequest(CParams::Enum, uint32_t u32Client) override { m_Delta.sendPopupValueToClient(u32Client); }

private:
    CCalibDelta& m_Delta;
};
using CPopupInitialCalibDeltaHandler = CPopupCalibDeltaHandler<CParams::SENSOR_CALIB_DELTA_INITIAL_POPUP>;
using CPopupLastCalibDeltaHandler = CPopupCalibDeltaHandler<CParams::SENSOR_CALIB_DELTA_LAST_POPUP>;

template <CParams::Enum eParam>
class CPersistentCalibDeltaHandler final : public TSensorHandler<eParam>
{
public:
    explicit CPersistentCalibDeltaHandler(CCalibDelta& delta) : m_Delta(delta) {}
    void handleUiRequest(CParams::Enum, uint32_t u32Client) override
    {
        m_Delta.sendPersistentValueToClient(u32Client);
    }

private:
    CCalibDelta& m_Delta;
};
using CPersistentInitialCalibDeltaHandler = CPersistentCalibDeltaHandler<CParams::SENSOR_CALIB_DELTA_INITIAL>;
using CPersistentLastCalibDeltaHandler = CPersistentCalibDeltaHandler<CParams::SENSOR_CALIB_DELTA_LAST>;

class CUiSensitivityStatusHandler final : public TSensorHandler<CParams::SENSOR_UI_SENSITIVITY_STATUS>
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSerialNumberHandler final : public TSensorHandler<CParams::SENSOR_SERIAL_NUMBER>
{
public:
    void handleAsciiRemoteRequest(CParams::Enum eId) override;
};

class CRestoreInitialSensitvityHandler final : public TSensorHandler<CParams::SENSOR_RESTORE_INITIAL_SENSITIVITY>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

// A correction from a display: a member that does not fit the microphone is
// replaced by the first one above it that does; from a configuration it is
// refused with the error.
template <class TCorrections, CRemoteResponseError::Enum eError>
class CCorrectionHandler final : public TSensorHandler<TCorrections::PARAM>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
};
using CAccessoryCorrectionHandler =
    CCorrectionHandler<CAccessoryTypes, CRemoteResponseError::CFG_LOAD_ERR_ACCESSORY_CORR_MISMATCH_TO_MIC>;
using CSoundFieldCorrectionHandler =
    CCorrectionHandler<CSoundFieldTypes, CRemoteResponseError::CFG_LOAD_ERR_DIFF_FIELD_CORR_MISMATCH_TO_MIC>;

class CCorrectionSetHandler final : public TSensorHandler<CParams::SENSOR_CORRECTION_SET>
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CPhantomPowerHandler final : public TSensorHandler<CParams::PHANTOM_POWER>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

class CPhantomPoweAtStartuprHandler final : public TSensorHandler<CParams::PHANTOM_POWER_AT_STARTUP>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

class CVmdDataWriteFailureHandler final : public TSensorHandler<CParams::SENSOR_CALDATA_WRITE_FAILURE>
{
public:
    void handleHardwareParam(CStdMsg& msg) override;
    void handleSwTestParam(CStdMsg& msg) override;
};

// From the software-test tool: on to the sensor data thread unchanged.
template <CParams::Enum eParam>
class THistoryDataHandler final : public TSensorHandler<eParam>
{
public:
    void handleSwTestParam(CStdMsg& msg) override;
};
using CSensorCalibHistoryDataHandler = THistoryDataHandler<CParams::SENSOR_CALIB_HISTORY_DATA>;
using CSensorCicHistoryDataHandler = THistoryDataHandler<CParams::SENSOR_CIC_HISTORY_DATA>;

extern CVmdDataHandler VmdDataHandlerrObj;
extern CCurrentUiSensitivityHandler CurrentSensitivityHandler;
extern CFactoryUiSensitivityHandler FactorySensitivityHandler;
extern CUserUiSensitivityHandler UserSensitivityHandler;
extern CAccessoryCorrectionHandler AccessoryCorrectionHandler;
extern CSoundFieldCorrectionHandler SoundFieldCorrectionHandler;
extern CSensorModelSelectHandler SensorModelSelectHandler;
extern CSensorMenuOpenHandler SensorMenuOpenHandler;
extern CSensorCalibStartHandler SensorCalibStartHandler;
extern CNewSensitivityHandler NewSensitivityHandler;
extern CPhantomPowerHandler PhantomPowerHandler;
extern CSerialNumberHandler SerialNumberHandler;
extern CVmdDataWriteFailureHandler VmdDataWriteFailureHandler;
}  // namespace Qor_Engine
