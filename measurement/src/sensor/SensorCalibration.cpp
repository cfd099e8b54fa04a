#include "sensor/SensorCalibration.h"

#include "Core/CoreOutbox.h"
#include "Core/CoreParamHandler.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "ZelLog.h"
#include "sensor/SensorModel.h"
#include "sensor/SensorNeighbours.h"
#include "sensor/VmdData.h"
#include "threads/MsgPayloadHeap.h"
#include "time/SystemTime.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
CSensorCalibRunStatus SensorCalibRunStatus;
CSensorCalibResult SensorCalibResult;
CSensorReset SensorReset;

namespace
{
uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}
float storedFloat(CParams::Enum eId)
{
    return std::bit_cast<float>(ParamData.getValue(eId));
}
void storeWord(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}

// A popup whose emit and confirm do nothing.
void queuePlainPopup(CPopupWindow::Enum eWindow)
{
    PopupManager.storePopup(eWindow, nullptr, nullptr);
}
}  // namespace

// ---------------------------------------------------------------- the calibration screen

void CSensorCalibRunStatus::sendCoreEventToDsp(COnCoreSensorCalstatEvent::Enum eEvent)
{
    CoreOutbox.sendToDsp(CParams::SENSOR_CALIB_ON_CORE_STAT_EVENT, eEvent);
}

void CSensorCalibRunStatus::handleMenuOpen(uint32_t u32Open)
{
    if (u32Open == 1 && m_eState == IDLE)
    {
        m_eState = MENU_OPEN;
        sendCoreEventToDsp(COnCoreSensorCalstatEvent::MENU_OPENED);
    }
    else if (u32Open == 0 && m_eState == MENU_OPEN)
    {
        m_eState = IDLE;
        sendCoreEventToDsp(COnCoreSensorCalstatEvent::MENU_CLOSED);
    }
}

void CSensorCalibRunStatus::handleStartButton()
{
    if (RunStatusManager.isMeasurementRunning())
    {
        queuePlainPopup(CPopupWindow::CALIB_NOT_STARTED_WHILE_RUNNING);
        return;
    }
    if (m_eState != MENU_OPEN)
        return;
    m_u32PopupHandle = PopupManager.storePopup(
        CPopupWindow::CALIBRATION_RUNNING,
        new CTypedEmit<CSensorCalibRunStatus>(*this, &CSensorCalibRunStatus::handleRunningPopupOpen),
        new CTypedConfirm<CSensorCalibRunStatus>(*this, &CSensorCalibRunStatus::handleMeasureAbort));
    m_bPopupOpen = true;
}

void CSensorCalibRunStatus::handleRunningPopupOpen()
{
    m_eState = MEASURING;
    sendCoreEventToDsp(COnCoreSensorCalstatEvent::MEAS_RUNNING);
}

void CSensorCalibRunStatus::handleMeasureAbort(CPopupButton::Enum eButton)
{
    (void)eButton;
    if (m_eState == MEASURING)
    {
        m_eState = MENU_OPEN;
        sendCoreEventToDsp(COnCoreSensorCalstatEvent::MEAS_ABORTED);
    }
    m_bPopupOpen = false;
}

void CSensorCalibRunStatus::closePopup()
{
    m_eState = MENU_OPEN;
    if (m_bPopupOpen)
    {
        PopupManager.closePopup(m_u32PopupHandle);
        m_bPopupOpen = false;
    }
}

// ---------------------------------------------------------------- the result

float CSensorCalibResult::getDelta_dB(float f32A, float f32B)
{
    return Qor_Engine::getDelta_dB(f32A, f32B);
}

float CSensorCalibResult::getMaxCalibDiff()
{
    const uint32_t u32Class = CQorModelData::getModel(stored(CParams::SENSOR_MODEL_NUMBER)).u32MicClass;
    return CMicClass::m_MaxCalibDiffTable[u32Class < 3 ? u32Class : 2];
}

void CSensorCalibResult::handleNewSensitivity(float f32Sensitivity, uint32_t u32Status)
{
    SensorCalibRunStatus.closePopup();
    switch (u32Status)
    {
    case CCalibResultStatus::VALID: handleValidResult(f32Sensitivity); break;
    case CCalibResultStatus::FAILURE_1: openErrorPopup(CPopupWindow::CALIB_ERR_INPUT_SIGNAL); break;
    case CCalibResultStatus::FAILURE_2: openErrorPopup(CPopupWindow::CALIB_ERR_SENS_RANGE); break;
    case CCalibResultStatus::FAILURE_3: openErrorPopup(CPopupWindow::CALIB_ERR_INPUT_OVERLOAD); break;
    default: break;
    }
}

void CSensorCalibResult::handleValidResult(float f32Sensitivity)
{
    LastCalibDelta.setPopupValue(getDelta_dB(f32Sensitivity, storedFloat(CParams::SENSOR_SENSITIVITY)));
    const float f32Factory = storedFloat(CParams::SENSOR_FACTORY_SENSITIVITY);
    if (isUndefinedFloat(f32Factory))
    {
        openSuccessPopup(CPopupWindow::CALIBRATION_FINISHED_LAST, f32Sensitivity);
        return;
    }
    const float f32Initial = getDelta_dB(f32Sensitivity, f32Factory);
    InitialCalibDelta.setPopupValue(f32Initial);
    // A deviation equal to the limit passes.
    if (getMaxCalibDiff() < std::fabs(f32Initial))
        openErrorPopup(CPopupWindow::CALIB_ERR_DELTA_TO_BIG);
    else
        openSuccessPopup(CPopupWindow::CALIBRATION_FINISHED, f32Sensitivity);
}

void CSensorCalibResult::openErrorPopup(CPopupWindow::Enum eWindow)
{
    PopupManager.storePopup(eWindow, new CTypedEmit<CSensorCalibResult>(*this, &CSensorCalibResult::emitNothing),
                            new CTypedConfirm<CSensorCalibResult>(*this, &CSensorCalibResult::onErrorConfirm));
}

void CSensorCalibResult::openSuccessPopup(CPopupWindow::Enum eWindow, float f32Sensitivity)
{
    m_f32NewSensitivity = f32Sensitivity;
    PopupManager.storePopup(eWindow, new CTypedEmit<CSensorCalibResult>(*this, &CSensorCalibResult::emitNothing),
                            new CTypedConfirm<CSensorCalibResult>(*this, &CSensorCalibResult::onSuccessConfirm));
}

void CSensorCalibResult::onErrorConfirm(CPopupButton::Enum eButton)
{
    (void)eButton;
    SensorAdjustmentLock().updateGlobalState();
}

void CSensorCalibResult::onSuccessConfirm(CPopupButton::Enum eButton)
{
    bool bAdjusted = false;
    if (eButton == CPopupButton::APPLY && !GlobalStateB.isSet(CGlobalStateSetB::CEM_ENABLED))
    {
        storeWord(CParams::SENSOR_CALIB_STAT, CSensorCalibStat::USER);
        CurrentSensitivity.storeNew(m_f32NewSensitivity, CSensitivitySource::CALIBRATED);
        UserSensitivity.storeNew(m_f32NewSensitivity, CSensitivitySource::CALIBRATED);
        LastCalibDelta.setPersistentValue(LastCalibDelta.getPopupValue());
        InitialCalibDelta.setPersistentValue(InitialCalibDelta.getPopupValue());
        VmdData.sendUserDataToSensor();
        bAdjusted = true;
        // The sensitivity is kept in V/Pa; people read it in mV/Pa.
        ZEL_LOG(INFO, "calibration applied: sensitivity %.3f mV/Pa", static_cast<double>(m_f32NewSensitivity) * 1000.0);
    }
    if (SensorAdjustmentLock().isLockEnabled())
        SensorAdjustmentLock().updateGlobalState();
    logCalibConfirmation(bAdjusted ? CSensorCalibType::ADJUSTMENT : CSensorCalibType::VERIFICATION);
    SensorAdjustmentLock().resetAdjusterNumber();
}

void CSensorCalibResult::logCalibConfirmation(CSensorCalibType::Enum eType)
{
    hheapobj_t hPayload = hheapobj_t::alloc(sizeof(CSensorCalibHistoryData::SData));
    auto* pEntry = static_cast<CSensorCalibHistoryData::SData*>(hPayload.dataptr());
    if (pEntry == nullptr)
        return;
    std::memset(pEntry, 0, sizeof(*pEntry));
    pEntry->Time = static_cast<int64_t>(CSystemTime::nowSinceEpoch());
    pEntry->TimeZone = stored(CParams::TIME_ZONE);
    pEntry->Operator = SensorAdjustmentLock().getAdjusterNumber();
    pEntry->ModelNumber = stored(CParams::SENSOR_MODEL_NUMBER);
    pEntry->ManufacturerId = stored(CParams::SENSOR_MANUFACTURER_ID);
    pEntry->SerialNumber = stored(CParams::SENSOR_SERIAL_NUMBER);
    pEntry->Sensitivity = storedFloat(CParams::SENSOR_SENSITIVITY);
    pEntry->Deviation = LastCalibDelta.getPopupValue();
    pEntry->CalType = eType;
    pEntry->VmdPresent = stored(CParams::SENSOR_DETECTED);
    pEntry->CalibratorLevel = storedFloat(CParams::SENSOR_CALIBRATOR_LEVEL);
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_CALIB_HISTORY_DATA, hPayload, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToVmd(msg);
}

// ---------------------------------------------------------------- restore and clear

const CParams::Enum CSensorReset::ResetTable[RESET_N] = {
    CParams::SENSOR_SENSITIVITY,
    CParams::SENSOR_MANUFACTURER_ID,
    CParams::SENSOR_MODEL_NUMBER,
    CParams::SENSOR_SERIAL_NUMBER,
    CParams::SENSOR_CALIB_TIME_LOWER,
    CParams::SENSOR_CALIB_TIME_UPPER,
    CParams::SENSOR_CALIB_STAT,
    CParams::SENSOR_SENSITIVITY_SOURCE,
    CParams::SENSOR_FACTORY_SENSITIVITY,
    CParams::SENSOR_FACTORY_CALIB_TIME_LOWER,
    CParams::SENSOR_FACTORY_CALIB_TIME_UPPER,
    CParams::SENSOR_FACTORY_SENSITIVITY_SOURCE,
    CParams::SENSOR_FACTORY_CALIB_STATUS,
    CParams::SENSOR_USER_SENSITIVITY,
    CParams::SENSOR_USER_CALIB_TIME_LOWER,
    CParams::SENSOR_USER_CALIB_TIME_UPPER,
    CParams::SENSOR_CALIB_DELTA_LAST_MEM,
};

const CParams::Enum CSensorReset::UiUpdateTable[UI_UPDATE_N] = {
    CParams::SENSOR_UI_SENSITIVITY,         CParams::SENSOR_SERIAL_NUMBER,
    CParams::SENSOR_CALIB_TIME_STR,         CParams::SENSOR_UI_SENSITIVITY_STATUS,
    CParams::SENSOR_UI_FACTORY_SENSITIVITY, CParams::SENSOR_FACTORY_CALIB_TIME_STR,
    CParams::SENSOR_CALIB_DELTA_LAST,       CParams::SENSOR_CORRECTION_SET,
};

void CSensorReset::requestClear()
{
    if (CVmdData::isSensorDetected())
    {
        VmdData.setSensorModelSelect(CSensorModelSelect::QOR_SENSOR);
        return;
    }
    if (stored(CParams::SENSOR_MODEL_SELECT) == CSensorModelSelect::QOR_SENSOR)
        PopupManager.storePopup(CPopupWindow::CALIB_CLEAR_ALL_SENSOR_DATA, nullptr,
                                new CTypedConfirm<CSensorReset>(*this, &CSensorReset::handleClearAllConfirm));
}

void CSensorReset::handleClearAllConfirm(CPopupButton::Enum eButton)
{
    if (eButton != CPopupButton::OK || CVmdData::isSensorDetected())
        return;
    VmdData.setSensorModelSelect(CSensorModelSelect::OTHER);
    resetSensorParamters();
    updateUi();
    updateDsp();
    GlobalStateB.clearBits(CGlobalStateSetB::OTHER_SENSOR_IN_USE);
    GlobalStateB.publish();
}

void CSensorReset::resetSensorParamters()
{
    for (CParams::Enum eId : ResetTable)
        ParamData.setValueToDefault(eId);
}

void CSensorReset::updateUi()
{
    InitialCalibDelta.setPersistentValue(kSensorUndefined);
    for (CParams::Enum eId : UiUpdateTable)
    {
        auto* pHandler = dynamic_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId));
        if (pHandler != nullptr)
            pHandler->handleUiRequest(eId, CCoreOutbox::CLIENT_ALL);
    }
}

void CSensorReset::updateDsp()
{
    CoreOutbox.sendToDsp(CParams::SENSOR_SENSITIVITY, storedFloat(CParams::SENSOR_SENSITIVITY));
    CoreOutbox.sendToDsp(CParams::SENSOR_MODEL_NUMBER, stored(CParams::SENSOR_MODEL_NUMBER));
}

void CSensorReset::deleteUserCalib()
{
    PopupManager.storePopup(CPopupWindow::CALIB_DELETE_VMD_USR_DATA, nullptr,
                            new CTypedConfirm<CSensorReset>(*this, &CSensorReset::handleUsrDataDeleteConfirm));
}

void CSensorReset::handleUsrDataDeleteConfirm(CPopupButton::Enum eButton)
{
    const float f32Factory = storedFloat(CParams::SENSOR_FACTORY_SENSITIVITY);
    if (eButton != CPopupButton::OK || isUndefinedFloat(f32Factory))
        return;
    const auto eFactorySource = static_cast<CSensitivitySource::Enum>(stored(CParams::SENSOR_FACTORY_SENSITIVITY_SOURCE));
    storeWord(CParams::SENSOR_CALIB_STAT, stored(CParams::SENSOR_FACTORY_CALIB_STATUS));
    CurrentSensitivity.storeExisting(f32Factory, FactorySensitivity.getTime(), eFactorySource);
    UserSensitivity.storeExisting(kSensorUndefined, CTimeStampParam::UNDEFINED, eFactorySource);
    LastCalibDelta.setPersistentValue(kSensorUndefined);
    InitialCalibDelta.setPersistentValue(kSensorUndefined);
    // The sensor's own user calibration is overwritten with the undefined values.
    if (CVmdData::isSensorDetected())
        VmdData.sendUserDataToSensor();
}
}  // namespace Qor_Engine
