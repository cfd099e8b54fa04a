#include "sensor/SensorHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "sensor/SensorCalibration.h"
#include "sensor/SensorModel.h"
#include "units/ScaleValue.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Qor_Engine
{
namespace
{
uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}

// The CMeasVal a display set carries in its value words.
CMeasVal::SData measValOf(const CStdMsg& msg)
{
    CMeasVal::SData value{};
    uint32_t u32Available = 0;
    const void* pValue = CCoreParamHandler::valueOf(msg, u32Available);
    if (pValue != nullptr)
        std::memcpy(&value, pValue, std::min<uint32_t>(u32Available, sizeof(value)));
    return value;
}

constexpr uint32_t kMicSizeBits = 0x300000;  // the half- and quarter-inch bits of word A
}  // namespace

// ---------------------------------------------------------------- the sensor record

bool CVmdDataHandler::registerObjectToDispatcher()
{
    // The size bits follow the stored model before the first record comes.
    CVmdData::updateGlobalState_MicSize();
    return registerMyParam(CParams::SENSOR_DATA);
}

void CVmdDataHandler::handleHardwareParam(CStdMsg& msg)
{
    if (m_SwTestHoldOff.isElapsed())
        updateVmdData(msg);
}

void CVmdDataHandler::handleSwTestParam(CStdMsg& msg)
{
    m_SwTestHoldOff.set(SW_TEST_HOLD_OFF_MS);
    updateVmdData(msg);
}

void CVmdDataHandler::updateVmdData(CStdMsg& msg)
{
    const hheapobj_t hPayload = msg.hasPayload() ? msg.hheapobj() : hheapobj_t(0xFFFFFFFFu);
    const auto* pRecord = static_cast<const CSensorData::SData*>(hPayload.dataptr());
    if (pRecord == nullptr || hPayload.getAllocatedSize() < sizeof(CSensorData::SData))
        return;
    VmdData.storeSensorData(pRecord);
    // The signal processing takes the record too; the send consumes the payload.
    CoreOutbox.sendToDspBypassChecks(msg);
}

void CVmdModelStringHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    CVmdData::sendModelStringToClient(u32Client, CVmdData::DST_UI);
}

void CVmdModelStringHandler::handlePavoCoreRequest(CParams::Enum, uint32_t u32Client)
{
    CVmdData::sendModelStringToClient(u32Client, CVmdData::DST_PAVO_CORE);
}

void CVmdModelStringHandler::handleAsciiRemoteRequest(CParams::Enum)
{
    CVmdData::sendModelStringToAsciiRemote();
}

void CVmdModelStringLoadHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    hheapobj_t hPayload = hheapobj_t::alloc(CVmdData::TEXT_SIZE);
    auto* pszText = static_cast<char*>(hPayload.dataptr());
    if (pszText == nullptr)
        return;
    std::memset(pszText, 0, CVmdData::TEXT_SIZE);
    CVmdData::createModelStringLoad(pszText, CVmdData::TEXT_SIZE);
    CoreOutbox.send(CCoreOutbox::UI, eId, hPayload, u32Client);
}

// ---------------------------------------------------------------- sensitivities

template <CParams::Enum eUiParam>
void CUiSensitivityHandler<eUiParam>::handleUiParam(CStdMsg& msg)
{
    m_Sensitivity.storeManually(measValOf(msg));
}

template <CParams::Enum eUiParam>
void CUiSensitivityHandler<eUiParam>::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    m_Sensitivity.sendToUi(u32Client);
}

void CCurrentUiSensitivityHandler::handleUiParam(CStdMsg& msg)
{
    const CMeasVal::SData value = measValOf(msg);
    if (stored(CParams::SENSOR_MODEL_NUMBER) == CQorModelData::ADAPTER_MODEL)
        UserSensitivity.storeNew(CScaleValue::getLinear(&value), CSensitivitySource::MANUALLY_SET);
    CurrentSensitivity.storeManually(value);
}

void CUiSensitivityLoadHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const CMeasVal::SData value = CScaleValue::getScaled(std::bit_cast<float>(stored(CParams::SENSOR_SENSITIVITY_LOAD)));
    CoreOutbox.sendToUi(eId, &value, u32Client);
}

void CUiSensitivityStatusHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    CurrentSensitivity.sendUiStatusToClient(u32Client);
}

void CSerialNumberHandler::handleAsciiRemoteRequest(CParams::Enum eId)
{
    CoreOutbox.sendToAsciiRemote(eId, CVmdData::isSensorDetected() ? stored(CParams::SENSOR_SERIAL_NUMBER) : 0u);
}

// ---------------------------------------------------------------- calibration

void CSensorMenuOpenHandler::handleUiParam(CStdMsg& msg)
{
    SensorCalibRunStatus.handleMenuOpen(msg.getUInt());
}

void CSensorCalibStartHandler::handleUiParam(CStdMsg& msg)
{
    (void)msg;
    SensorCalibRunStatus.handleStartButton();
}

void CSensorModelSelectHandler::handleUiParam(CStdMsg& msg)
{
    (void)msg;
    if (RunStatusManager.isMeasurementRunning())
        return;
    SensorReset.requestClear();
}

void CNewSensitivityHandler::handleDspParam(CStdMsg& msg)
{
    const uint64_t u64Value = msg.getUInt64();
    SensorCalibResult.handleNewSensitivity(std::bit_cast<float>(static_cast<uint32_t>(u64Value)),
                                           static_cast<uint32_t>(u64Value >> 32));
}

void CCalibratorLevelHandler::handleUiParam(CStdMsg& msg)
{
    float f32Level = msg.getFloat();
    // A NaN becomes 0 as well.
    f32Level = f32Level > MAX_LEVEL_DB ? MAX_LEVEL_DB : (f32Level >= 0.0f ? f32Level : 0.0f);
    storeAndSendToAllUis(CParams::SENSOR_CALIBRATOR_LEVEL, f32Level);
    CoreOutbox.sendToDsp(CParams::SENSOR_CALIBRATOR_LEVEL, f32Level);
}

void CRestoreInitialSensitvityHandler::handleUiParam(CStdMsg& msg)
{
    (void)msg;
    SensorReset.deleteUserCalib();
}

// ---------------------------------------------------------------- corrections

template <class TCorrections, CRemoteResponseError::Enum eError>
void CCorrectionHandler<TCorrections, eError>::handleUiParam(CStdMsg& msg)
{
    const uint32_t u32Set = CCorrectionSet::get();
    const uint32_t u32Wanted = msg.getUInt();
    if constexpr (TCorrections::PARAM == CParams::SENSOR_ACCESSORY_CORRECTION)
    {
        const uint32_t u32Member = CCorrectionSet::isAccessoryAllowed(u32Set, u32Wanted)
                                       ? u32Wanted
                                       : CCorrectionSet::firstAllowedAccessory(u32Set, u32Wanted + 1);
        CCorrectionManager::applyAccessory(u32Member);
        if (CCorrectionSet::resetsSoundField(u32Member))
            CCorrectionManager::setSoundFieldToDefault();
    }
    else
    {
        const uint32_t u32Member = CCorrectionSet::isSoundFieldAllowed(u32Set, u32Wanted)
                                       ? u32Wanted
                                       : CCorrectionSet::firstAllowedSoundField(u32Set, u32Wanted + 1);
        CCorrectionManager::applySoundField(u32Member);
    }
}

template <class TCorrections, CRemoteResponseError::Enum eError>
void CCorrectionHandler<TCorrections, eError>::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    if (this->isGlobalStateDisable(msg, kMicSizeBits))
    {
        this->sendAsciiRemoteConfigSetResponse(msg.getParam(), eError);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

void CCorrectionSetHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    CCorrectionSet::sendToClient(u32Client);
}

// ---------------------------------------------------------------- phantom power and failures

void CPhantomPowerHandler::handleUiParam(CStdMsg& msg)
{
    CPhantomPower::setFromUi(msg.getUInt() == COffOn::ON ? COffOn::ON : COffOn::OFF);
}

void CPhantomPoweAtStartuprHandler::handleUiParam(CStdMsg& msg)
{
    CPhantomPower::setStartupBehavior(msg.getUInt() == CPhantomPwrAtStartup::KEEP_OFF ? CPhantomPwrAtStartup::KEEP_OFF
                                                                                        : CPhantomPwrAtStartup::RESTORE_LAST);
}

void CVmdDataWriteFailureHandler::handleHardwareParam(CStdMsg& msg)
{
    (void)msg;
    PopupManager.storePopup(CPopupWindow::CAL_DATA_WRITE_FAILURE, nullptr, nullptr);
}

void CVmdDataWriteFailureHandler::handleSwTestParam(CStdMsg& msg)
{
    handleHardwareParam(msg);
}

template <CParams::Enum eParam>
void THistoryDataHandler<eParam>::handleSwTestParam(CStdMsg& msg)
{
    CoreOutbox.sendToVmd(msg);
}

// ---------------------------------------------------------------- the objects

CVmdDataHandler VmdDataHandlerrObj;
CSensorDetectedHandler SensorDetectedHandler;
CSensStatusHandler SensStatusHandler;
CVmdModelStringHandler VmdModelStringHandler;
CVmdModelStringLoadHandler VmdModelStringLoadHandler;
CCurrentUiSensitivityHandler CurrentSensitivityHandler;
CFactoryUiSensitivityHandler FactorySensitivityHandler(FactorySensitivity);
CUserUiSensitivityHandler UserSensitivityHandler(UserSensitivity);
CUiSensitivityLoadHandler UiSensitivityLoadHandler;
CCalibTimeStrHandler<CParams::SENSOR_CALIB_TIME_STR> CurrentCalibTimeStrHandler(CurrentSensitivity);
CCalibTimeStrHandler<CParams::SENSOR_FACTORY_CALIB_TIME_STR> FactoryCalibTimeStrHandler(FactorySensitivity);
CCalibTimeStrHandler<CParams::SENSOR_USER_CALIB_TIME_STR> UserCalibTimeStrHandler(UserSensitivity);
CSensorMenuOpenHandler SensorMenuOpenHandler;
CSensorCalibStartHandler SensorCalibStartHandler;
CSensorModelSelectHandler SensorModelSelectHandler;
CNewSensitivityHandler NewSensitivityHandler;
CCalibratorLevelHandler CalibratorLevelHandler;
CPopupInitialCalibDeltaHandler PopupInitialCalibDeltaHandler(InitialCalibDelta);
CPopupLastCalibDeltaHandler PopupLastCalibDeltaHandler(LastCalibDelta);
CPersistentInitialCalibDeltaHandler PersistentInitialCalibDeltaHandler(InitialCalibDelta);
CPersistentLastCalibDeltaHandler PersistentLastCalibDeltaHandler(LastCalibDelta);
CUiSensitivityStatusHandler UiSensitivityStatusHandler;
CSerialNumberHandler SerialNumberHandler;
CRestoreInitialSensitvityHandler RestoreInitialSensitvityHandler;
CAccessoryCorrectionHandler AccessoryCorrectionHandler;
CSoundFieldCorrectionHandler SoundFieldCorrectionHandler;
CCorrectionSetHandler CorrectionSetHandler;
CPhantomPowerHandler PhantomPowerHandler;
CPhantomPoweAtStartuprHandler PhantomPoweAtStartuprHandler;
CVmdDataWriteFailureHandler VmdDataWriteFailureHandler;
CSensorCalibHistoryDataHandler SensorCalibHistoryDataHandler;
CSensorCicHistoryDataHandler SensorCicHistoryDataHandler;
}  // namespace Qor_Engine
