/*
 * Turns the sensor thread's record into the core's current sensor: the data goes into the
 * parameter memory and out to the displays, the DSP and the Pavo core. storeSensorData() keeps a
 * copy of the record and calls overtakeSensorData() directly when the sensor is the stored one;
 * otherwise the takeover waits for SilentStop to call back. The sensitivity, deviation and
 * correction classes read and write the same stored parameters, so a value has to be stored before
 * anything that derives a text, status or message from it runs. User calibration data takes the
 * opposite way, from the parameters to the sensor. Phantom power follows the record while a sensor
 * is detected and the displays otherwise.
 */
#include "sensor/VmdData.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "ZelLog.h"
#include "sensor/SensorModel.h"
#include "sensor/SensorNeighbours.h"
#include "threads/MsgPayloadHeap.h"
#include "units/ParamUnit.h"
#include "units/ScaleValue.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}
// Parameters are held as 32-bit words. Reinterpreting the bits instead of converting the number
// keeps special patterns such as the undefined value intact.
float storedFloat(CParams::Enum eId)
{
    return std::bit_cast<float>(ParamData.getValue(eId));
}
void storeWord(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}
void storeFloat(CParams::Enum eId, float f32Value)
{
    ParamData.setValue(eId, &f32Value, sizeof(f32Value));
}
// The displays are sent the value even when it equals the stored one, so this also serves to
// refresh them.
void storeAndShow(CParams::Enum eId, uint32_t u32Value)
{
    storeWord(eId, u32Value);
    CoreOutbox.sendToAllUis(eId, u32Value);
}

// A 116-byte text payload to one target.
bool sendText(CCoreOutbox::ETarget eTarget, CParams::Enum eId, const char* pszText, uint32_t u32Client)
{
    hheapobj_t hPayload = hheapobj_t::alloc(CVmdData::TEXT_SIZE);
    auto* pszBuffer = static_cast<char*>(hPayload.dataptr());
    if (pszBuffer == nullptr)
        return false;
    // The whole fixed-size payload is sent, so it is zeroed to keep old heap content out of the
    // bytes after the text. Text longer than 115 characters is cut to leave room for the
    // terminator.
    std::memset(pszBuffer, 0, CVmdData::TEXT_SIZE);
    std::snprintf(pszBuffer, CVmdData::TEXT_SIZE, "%s", pszText);
    CoreOutbox.send(eTarget, eId, hPayload, u32Client);
    return true;
}

// The entries are positional: value, source, display value, time text, lower and upper time word.
// The three tables differ only in which parameters they name, which lets one class serve all three
// sensitivities.
const CSensitivity::SSensParams kCurrentParams = {
    CParams::SENSOR_SENSITIVITY,      CParams::SENSOR_SENSITIVITY_SOURCE, CParams::SENSOR_UI_SENSITIVITY,
    CParams::SENSOR_CALIB_TIME_STR,   CParams::SENSOR_CALIB_TIME_LOWER,   CParams::SENSOR_CALIB_TIME_UPPER,
};
const CSensitivity::SSensParams kFactoryParams = {
    CParams::SENSOR_FACTORY_SENSITIVITY,      CParams::SENSOR_FACTORY_SENSITIVITY_SOURCE,
    CParams::SENSOR_UI_FACTORY_SENSITIVITY,   CParams::SENSOR_FACTORY_CALIB_TIME_STR,
    CParams::SENSOR_FACTORY_CALIB_TIME_LOWER, CParams::SENSOR_FACTORY_CALIB_TIME_UPPER,
};
const CSensitivity::SSensParams kUserParams = {
    CParams::SENSOR_USER_SENSITIVITY,      CParams::SENSOR_USER_SENSITIVITY_SOURCE,
    CParams::SENSOR_UI_USER_SENSITIVITY,   CParams::SENSOR_USER_CALIB_TIME_STR,
    CParams::SENSOR_USER_CALIB_TIME_LOWER, CParams::SENSOR_USER_CALIB_TIME_UPPER,
};
}  // namespace

// Objects in one source file are initialised from top to bottom, so the parameter tables above are
// ready when these constructors use them.
CCurrentSensitivity CurrentSensitivity;
CFactorySensitivity FactorySensitivity;
CUserSensitivity UserSensitivity;
CInitialCalibDelta InitialCalibDelta;
CLastCalibDelta LastCalibDelta;
CVmdData VmdData;
CPhantomPower PhantomPowerCtrl;

bool isUndefinedFloat(float f32Value)
{
    // 0x80000000 is the bit pattern of negative zero. A comparison with == could not tell it from
    // an ordinary 0.0, so the bits are compared; NaN counts as undefined too.
    return std::bit_cast<uint32_t>(f32Value) == 0x80000000u || std::isnan(f32Value);
}

// Level of A relative to B, so swapping the arguments flips the sign: 0.055 against 0.05 is a
// ratio of 1.1 and gives about +0.83 dB. Undefined, zero and negative inputs yield
// kSensorUndefined and never reach the logarithm.
float getDelta_dB(float f32A, float f32B)
{
    if (isUndefinedFloat(f32A) || isUndefinedFloat(f32B) || !(f32A > 0.0f) || !(f32B > 0.0f))
        return kSensorUndefined;
    return 20.0f * std::log10(f32A / f32B);
}

// ---------------------------------------------------------------- sensitivities

CSensitivity::CSensitivity(const SSensParams& params)
    : m_Params(params), m_Time(params.eTimeLower, params.eTimeUpper, CTimeStampParam::modeTzLess)
{
}

float CSensitivity::get() const
{
    return storedFloat(m_Params.eValue);
}

CSensitivitySource::Enum CSensitivity::getSource() const
{
    return static_cast<CSensitivitySource::Enum>(stored(m_Params.eSource));
}

// Takes over a value together with the time it was calibrated. Unlike storeNew() it does not call
// onChanged(); CCurrentSensitivity overrides it because its value also has to reach the
// measurement.
void CSensitivity::storeExisting(float f32Value, int64_t i64Time, CSensitivitySource::Enum eSource)
{
    store(i64Time, f32Value, eSource);
}

// Stamps the value with the present time. The result is false when value and source are both as
// before; the new time is stored and shown even then, but onChanged() is skipped.
bool CSensitivity::storeNew(float f32Value, CSensitivitySource::Enum eSource)
{
    // A calibration or a display's entry is measured with at once, as a
    // sensor's stored value is: otherwise the displays would show the new
    // sensitivity while the levels and range limits kept the old one.
    if (!store(m_Time.getNow(), f32Value, eSource))
        return false;
    onChanged(f32Value);
    return true;
}

bool CSensitivity::store(int64_t i64Time, float f32Value, CSensitivitySource::Enum eSource)
{
    // Both comparisons have to be made before anything is written, or they would compare the new
    // data with itself. Comparing bits lets an undefined or NaN value equal its own stored copy.
    const bool bValueChanged = std::bit_cast<uint32_t>(f32Value) != stored(m_Params.eValue);
    const bool bSourceChanged = eSource != getSource();
    m_Time.store(i64Time);
    if (bSourceChanged || bValueChanged)
    {
        storeFloat(m_Params.eValue, f32Value);
        storeWord(m_Params.eSource, eSource);
        sendToUi(CCoreOutbox::CLIENT_ALL);
    }
    // The time is sent even if the value stayed the same, since repeating a calibration with the
    // same result still moves its date. The text is built from the stored time, hence after
    // m_Time.store().
    sendTimeStampToUi(CCoreOutbox::CLIENT_ALL);
    return bSourceChanged || bValueChanged;
}

void CSensitivity::sendToUi(uint32_t u32Client)
{
    const CMeasVal::SData value = CScaleValue::getScaled(get());
    CoreOutbox.sendToUi(m_Params.eUiValue, &value, u32Client);
}

void CSensitivity::sendTimeStampToUi(uint32_t u32Client)
{
    char szText[CVmdData::TEXT_SIZE] = {};
    // When no text can be made, nothing is sent and the display keeps what it last received.
    if (getCalibTimeStr(szText, sizeof(szText)))
        sendText(CCoreOutbox::UI, m_Params.eTimeStr, szText, u32Client);
}

void CSensitivity::storeManually(const CMeasVal::SData& value)
{
    if (!isManualSetAllowed())
    {
        // A refused entry is answered with the stored value, so that displays showing the typed
        // number return to the valid one.
        sendToUi(CCoreOutbox::CLIENT_ALL);
        return;
    }
    storeNew(CScaleValue::getLinear(&value), CSensitivitySource::MANUALLY_SET);
    VmdData.sendUserDataToSensor();
}

CCurrentSensitivity::CCurrentSensitivity() : CSensitivity(kCurrentParams) {}

// Unit scaling, status and DSP are updated only if value or source differ, so plugging the same
// sensor in again leaves them alone.
void CCurrentSensitivity::storeExisting(float f32Value, int64_t i64Time, CSensitivitySource::Enum eSource)
{
    if (store(i64Time, f32Value, eSource))
        onChanged(f32Value);
}

// Runs after store(), because the status sent here is worked out from the source just stored. The
// unit conversion and the DSP receive the same value, which keeps displayed levels and processing
// in agreement.
void CCurrentSensitivity::onChanged(float f32Value)
{
    ParamUnit.micSensitivity().setValueVperPA(f32Value);
    sendUiStatusToClient(CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDsp(CParams::SENSOR_SENSITIVITY, f32Value);
}

// A user calibration is shown to the minute, any other with its date only. SENSOR_CALIB_STAT must
// therefore be up to date before the sensitivity is stored.
bool CCurrentSensitivity::getCalibTimeStr(char* pszBuffer, uint32_t u32Length)
{
    return stored(CParams::SENSOR_CALIB_STAT) == CSensorCalibStat::USER ? time().getTimeStrMinutes(pszBuffer, u32Length)
                                                                       : time().getDateStr(pszBuffer, u32Length);
}

bool CCurrentSensitivity::isManualSetAllowed() const
{
    // A detected sensor brings its own sensitivity, so manual entry is closed while one is
    // present. The adapter model is the exception and accepts an entry although it is detected.
    return !CVmdData::isSensorDetected() || stored(CParams::SENSOR_MODEL_NUMBER) == CQorModelData::ADAPTER_MODEL;
}

// The source decides first; the sensor's calibration status counts only for SOURCE_3, which
// overtakeSensorData() sets. CALIBRATED thus gives CALIBRATOR whatever the status says, while
// SOURCE_3 gives it only together with USER.
CSensitivityStatus::Enum CCurrentSensitivity::getSensitivityStatus() const
{
    switch (getSource())
    {
    case CSensitivitySource::CALIBRATED: return CSensitivityStatus::CALIBRATOR;
    case CSensitivitySource::MANUALLY_SET: return CSensitivityStatus::MANUALLY_SET;
    case CSensitivitySource::SOURCE_3:
        switch (stored(CParams::SENSOR_CALIB_STAT))
        {
        case CSensorCalibStat::INITIAL: return CSensitivityStatus::FACTORY;
        case CSensorCalibStat::CAL_CENTER: return CSensitivityStatus::CAL_CENTER;
        case CSensorCalibStat::USER: return CSensitivityStatus::CALIBRATOR;
        default: return CSensitivityStatus::NOT_CALIBRATED;
        }
    default: return CSensitivityStatus::NOT_CALIBRATED;
    }
}

void CCurrentSensitivity::sendUiStatusToClient(uint32_t u32Client)
{
    CoreOutbox.sendToUi(CParams::SENSOR_UI_SENSITIVITY_STATUS, getSensitivityStatus(), u32Client);
}

CFactorySensitivity::CFactorySensitivity() : CSensitivity(kFactoryParams) {}

bool CFactorySensitivity::getCalibTimeStr(char* pszBuffer, uint32_t u32Length)
{
    if (stored(CParams::SENSOR_FACTORY_SENSITIVITY_SOURCE) != CSensitivitySource::SOURCE_3)
        return time().getTimeStrMinutes(pszBuffer, u32Length);
    if (stored(CParams::SENSOR_FACTORY_CALIB_STATUS) < CSensorCalibStat::CAL_CENTER)
    {
        if (u32Length < 17)
            return false;
        // Sixteen blanks plus the terminator need the 17 bytes checked above. Returning true makes
        // the caller send the blanks, which replace an older date on the display.
        std::snprintf(pszBuffer, u32Length, "%16s", "");
        return true;
    }
    return time().getDateStr(pszBuffer, u32Length);
}

bool CFactorySensitivity::isManualSetAllowed() const
{
    return !CVmdData::isSensorDetected();
}

// Reuses the factory class with the user parameters. The time text is replaced below, so the blank
// text for low factory statuses does not occur here.
CUserSensitivity::CUserSensitivity() : CFactorySensitivity(kUserParams) {}

bool CUserSensitivity::getCalibTimeStr(char* pszBuffer, uint32_t u32Length)
{
    return time().getTimeStrMinutes(pszBuffer, u32Length);
}

// ---------------------------------------------------------------- deviations

void CCalibDelta::sendValueToClient(CParams::Enum eParam, float f32Value, uint32_t u32Client)
{
    // Fields not set below stay zero through the value initialisation.
    CMeasVal::SData value{};
    value.Value = f32Value;
    value.Attr.State = 1;
    value.Attr.UnitScale = 4;  // the default attribute 0x04010000
    const CMeasVal::SData* pValue = &value;
    CoreOutbox.sendToUi(eParam, pValue, u32Client);
}

void CCalibDelta::setPopupValue(float f32Value)
{
    // The member has to be set first, as the send function reads the value from there; it also
    // allows sending it again later to a single client.
    m_f32PopupValue = f32Value;
    sendPopupValueToClient(CCoreOutbox::CLIENT_ALL);
}

void CCalibDelta::sendPopupValueToClient(uint32_t u32Client)
{
    sendValueToClient(getPopupParam(), m_f32PopupValue, u32Client);
}

void CCalibDelta::sendPersistentValueToClient(uint32_t u32Client)
{
    sendValueToClient(getPersistentParam(), getPersistentValue(), u32Client);
}

void CInitialCalibDelta::setPersistentValue(float f32Value)
{
    // Held in the object and not in the parameter memory, since overtakeSensorData() works it out
    // anew from each record it takes over.
    m_f32Persistent = f32Value;
    sendPersistentValueToClient(CCoreOutbox::CLIENT_ALL);
}

void CLastCalibDelta::setPersistentValue(float f32Value)
{
    // This deviation cannot be derived from the sensor's record, so it goes into the parameter
    // memory. storeSensorData() sets it to undefined when a changed sensor arrives.
    storeFloat(CParams::SENSOR_CALIB_DELTA_LAST_MEM, f32Value);
    sendPersistentValueToClient(CCoreOutbox::CLIENT_ALL);
}

float CLastCalibDelta::getPersistentValue() const
{
    return storedFloat(CParams::SENSOR_CALIB_DELTA_LAST_MEM);
}

// ---------------------------------------------------------------- corrections

CSensorCorrectionSet::Enum CCorrectionSet::get()
{
    const uint32_t u32Set = CQorModelData::getModel(stored(CParams::SENSOR_MODEL_NUMBER)).u32CorrectionSet;
    // The number comes from the model table, and one outside the enumeration becomes UNKNOWN.
    return u32Set < CSensorCorrectionSet::ENUM_N ? static_cast<CSensorCorrectionSet::Enum>(u32Set)
                                                 : CSensorCorrectionSet::UNKNOWN;
}

bool CCorrectionSet::isAccessoryAllowed(uint32_t u32Set, uint32_t u32Member)
{
    // The range check must come first, because the set number indexes a table of functions. The
    // selected function returns non-zero for members the set permits.
    return u32Set < CSensorCorrectionSet::ENUM_N && CSensorCorrectionSet::m_eAccessoryCorrFcnTable[u32Set](u32Member) != 0;
}

bool CCorrectionSet::isSoundFieldAllowed(uint32_t u32Set, uint32_t u32Member)
{
    return u32Set < CSensorCorrectionSet::ENUM_N && CSensorCorrectionSet::m_eSoundFieldCorrFcnTable[u32Set](u32Member) != 0;
}

// Searches upwards and includes u32From itself: if a set permits only 2 and 5, starting at 0 gives
// 2 and starting at 3 gives 5. OFF is the answer when nothing from there on is permitted.
uint32_t CCorrectionSet::firstAllowedAccessory(uint32_t u32Set, uint32_t u32From)
{
    for (uint32_t u = u32From; u < CSensorAccessoryCorrections::ENUM_N; ++u)
        if (isAccessoryAllowed(u32Set, u))
            return u;
    return CSensorAccessoryCorrections::OFF;
}

uint32_t CCorrectionSet::firstAllowedSoundField(uint32_t u32Set, uint32_t u32From)
{
    for (uint32_t u = u32From; u < CSensorSoundFieldCorrections::ENUM_N; ++u)
        if (isSoundFieldAllowed(u32Set, u))
            return u;
    return CSensorSoundFieldCorrections::OFF;
}

bool CCorrectionSet::resetsSoundField(uint32_t u32Accessory)
{
    // Two separate ranges: 6 and 8 return true, 7 and 12 return false.
    return (u32Accessory >= 3 && u32Accessory <= 6) || (u32Accessory >= 8 && u32Accessory <= 11);
}

void CCorrectionSet::sendToClient(uint32_t u32Client)
{
    CoreOutbox.sendToUi(CParams::SENSOR_CORRECTION_SET, get(), u32Client);
}

void CCorrectionManager::applyAccessory(uint32_t u32Member)
{
    storeAndShow(CParams::SENSOR_ACCESSORY_CORRECTION, u32Member);
    CoreOutbox.sendToDsp(CParams::SENSOR_ACCESSORY_CORRECTION, u32Member);
}

void CCorrectionManager::applySoundField(uint32_t u32Member)
{
    storeAndShow(CParams::SENSOR_SOUND_FIELD_CORRECTIONS, u32Member);
    CoreOutbox.sendToDsp(CParams::SENSOR_SOUND_FIELD_CORRECTIONS, u32Member);
}

void CCorrectionManager::setSoundFieldToDefault()
{
    applySoundField(CCorrectionSet::firstAllowedSoundField(CCorrectionSet::get(), 0));
}

// ---------------------------------------------------------------- the sensor record

void CVmdData::storeSensorData(const CSensorData::SData* pRecord)
{
    // A null record changes nothing and does not count as a report either, since
    // setVmdInitialized() is not reached.
    if (pRecord == nullptr)
        return;
    const uint32_t u32Detected = pRecord->SensorDetected;
    // Stored before all else because isSensorDetected() reads this parameter, and manual entry,
    // the remote model text and phantom power depend on it.
    storeAndShow(CParams::SENSOR_DETECTED, u32Detected);
    CoreOutbox.sendToPavoCore(CParams::SENSOR_DETECTED, u32Detected);
    if (u32Detected == 1)
    {
        // Logged from the record, as the stored parameters still describe the previous sensor at
        // this point.
        logDetectedSensor(pRecord->ManufacturerId, pRecord->ModelNumber, pRecord->SerialNumber);
        // The takeover may run later from the SilentStop callback, so it works on this copy and
        // does not depend on the caller's record. If another record arrives before that, the newer
        // one is taken over.
        m_Record = *pRecord;
        if (hasSensorChanged(*pRecord))
        {
            ZEL_LOG(INFO, "triggered measurement stop due to sensor change");
            // Until the callback runs, the stored sensor stays in force, so a measurement being
            // stopped does not get a new sensitivity halfway through.
            SilentStop.start(&CVmdData::followUpOnSilentStop, CSilentStop::CIC_NO_AUTO_MEAS);
            LastCalibDelta.setPersistentValue(kSensorUndefined);
        }
        else
            overtakeSensorData();
    }
    else
    {
        // The last sensor's data stays stored after it is unplugged, and a model number other than
        // 0 shows that such data exists. The flag goes off again with the next takeover or when
        // setSensorModelSelect() clears the model.
        if (stored(CParams::SENSOR_MODEL_NUMBER) != 0)
            storeAndShow(CParams::SENSOR_WASTE_VISIBLE, COffOn::ON);
        ZEL_LOG(INFO, "VMD sensor is NOT detected");
        SensorCic().resetForMissingSensor();
    }
    // Reached with and without a sensor: either answer completes the first report that the resume
    // logic is told about.
    StartupMeasResumeManager.setVmdInitialized();
}

// Has no object of its own to work on, so it goes through the global VmdData and takes over the
// record kept in m_Record.
void CVmdData::followUpOnSilentStop()
{
    VmdData.overtakeSensorData();
}

// Picks user or factory sensitivity by the same rule as overtakeSensorData(). The two must stay
// alike, or a sensor already taken over would look changed each time it is detected.
bool CVmdData::isSensitivityNew(const CSensorData::SData& record) const
{
    const float f32New = getSensorCalibStat(record.SensitivitySource) == CSensorCalibStat::USER
                             ? record.UserSensitivity
                             : record.FactorySensitivity;
    return f32New != storedFloat(CParams::SENSOR_SENSITIVITY);
}

// Identity alone is not enough: the same serial number with another sensitivity, for instance
// after a calibration elsewhere, also needs the measurement stopped.
bool CVmdData::hasSensorChanged(const CSensorData::SData& record) const
{
    return record.SerialNumber != stored(CParams::SENSOR_SERIAL_NUMBER) ||
           record.ModelNumber != stored(CParams::SENSOR_MODEL_NUMBER) ||
           record.ManufacturerId != stored(CParams::SENSOR_MANUFACTURER_ID) || isSensitivityNew(record);
}

// The order matters. Identity and calibration status come first, then the sensitivities whose
// texts are derived from them, then the model text and DSP model number, which are read back from
// the parameters.
void CVmdData::overtakeSensorData()
{
    const CSensorData::SData& r = m_Record;
    storeAndShow(CParams::SENSOR_WASTE_VISIBLE, COffOn::OFF);
    const CSensorCalibStat::Enum eCurrent = getSensorCalibStat(r.SensitivitySource);
    const CSensorCalibStat::Enum eFactory = getSensorCalibStat(r.FactorySource);
    const bool bUser = eCurrent == CSensorCalibStat::USER;
    const float f32Current = bUser ? r.UserSensitivity : r.FactorySensitivity;
    const int64_t i64CurrentTime = bUser ? r.UserCalTime : r.FactoryCalTime;
    // The deviation from the factory value exists only if the sensor carries a user calibration;
    // otherwise undefined replaces the previous sensor's figure.
    InitialCalibDelta.setPersistentValue(bUser ? getDelta_dB(r.UserSensitivity, r.FactorySensitivity)
                                               : kSensorUndefined);

    storeAndShow(CParams::SENSOR_SERIAL_NUMBER, r.SerialNumber);
    storeWord(CParams::SENSOR_MANUFACTURER_ID, r.ManufacturerId);
    setModelNo(r.ModelNumber);
    // Both statuses have to be in place before the sensitivities below, whose time texts and
    // display status depend on them.
    storeWord(CParams::SENSOR_CALIB_STAT, eCurrent);
    storeWord(CParams::SENSOR_FACTORY_CALIB_STATUS, eFactory);

    CurrentSensitivity.storeExisting(f32Current, i64CurrentTime, CSensitivitySource::SOURCE_3);
    FactorySensitivity.storeExisting(r.FactorySensitivity, r.FactoryCalTime, CSensitivitySource::SOURCE_3);
    // Without a user calibration the user values are overwritten with undefined ones, so that
    // those of the previous sensor do not remain.
    if (bUser)
        UserSensitivity.storeExisting(r.UserSensitivity, r.UserCalTime, CSensitivitySource::CALIBRATED);
    else
        UserSensitivity.storeExisting(kSensorUndefined, CTimeStampParam::UNDEFINED,
                                      CSensitivitySource::NOT_CALIBRATED);

    setSensorModelSelect(CSensorModelSelect::QOR_SENSOR);
    sendModelStringToClient(CCoreOutbox::CLIENT_ALL, DST_UI | DST_PAVO_CORE);
    CPhantomPower::setFromVmd(r.PhantomPower);

    if (r.ModelNumber == CQorModelData::ADAPTER_MODEL)
        GlobalStateB.clearBits(CGlobalStateSetB::OTHER_SENSOR_IN_USE);
    else
        GlobalStateB.setBits(CGlobalStateSetB::OTHER_SENSOR_IN_USE);
    // Published once, after the bit has its final value.
    GlobalStateB.publish();

    SensorRestartTimers().restartAfterSensorTaken();
    SensorCic().setReference(r.CicReference);
    SensorCic().readVerificationFromDatabase();
}

void CVmdData::setModelNo(uint32_t u32Model)
{
    // Must precede the calls below, because CCorrectionSet::get() looks up the set through the
    // stored model number.
    storeWord(CParams::SENSOR_MODEL_NUMBER, u32Model);
    updateGlobalState_MicSize();
    const uint32_t u32Set = CCorrectionSet::get();
    // Corrections are checked only when the set differs from the one last applied. Changing
    // between models with the same set therefore keeps the chosen corrections, and so does a new
    // set that permits them.
    if (u32Set != m_u32AppliedCorrectionSet)
    {
        const uint32_t u32Accessory = stored(CParams::SENSOR_ACCESSORY_CORRECTION);
        if (!CCorrectionSet::isAccessoryAllowed(u32Set, u32Accessory))
        {
            const uint32_t u32Chosen = CCorrectionSet::firstAllowedAccessory(u32Set, 0);
            CCorrectionManager::applyAccessory(u32Chosen);
            if (CCorrectionSet::resetsSoundField(u32Chosen))
                CCorrectionManager::setSoundFieldToDefault();
        }
        // Read only now, since the accessory step above may just have replaced it. The check
        // covers both cases: a sound field the user had chosen and one set to its default.
        const uint32_t u32SoundField = stored(CParams::SENSOR_SOUND_FIELD_CORRECTIONS);
        if (!CCorrectionSet::isSoundFieldAllowed(u32Set, u32SoundField))
            CCorrectionManager::applySoundField(CCorrectionSet::firstAllowedSoundField(u32Set, 0));
        m_u32AppliedCorrectionSet = u32Set;
    }
    CCorrectionSet::sendToClient(CCoreOutbox::CLIENT_ALL);
}

void CVmdData::setSensorModelSelect(CSensorModelSelect::Enum eSelect)
{
    // Here the DSP gets the model number already in the parameter memory, so the caller has to
    // store it beforehand, as overtakeSensorData() does.
    if (eSelect == CSensorModelSelect::QOR_SENSOR)
        CoreOutbox.sendToDsp(CParams::SENSOR_MODEL_NUMBER, stored(CParams::SENSOR_MODEL_NUMBER));
    else
    {
        // Model 0 has to be stored before the text is sent. It lies below 100, so the text becomes
        // "unknown" for whichever manufacturer is still stored.
        setModelNo(0);
        storeAndShow(CParams::SENSOR_SERIAL_NUMBER, NO_SERIAL);
        sendModelStringToClient(CCoreOutbox::CLIENT_ALL, DST_UI | DST_PAVO_CORE);
        storeAndShow(CParams::SENSOR_WASTE_VISIBLE, COffOn::OFF);
        CoreOutbox.sendToDsp(CParams::SENSOR_MODEL_NUMBER, 0u);
    }
    storeAndShow(CParams::SENSOR_MODEL_SELECT, eSelect);
}

// Index into the manufacturer name table; an id not listed gets entry 0.
uint32_t CVmdData::getManufacturerIdx(uint32_t u32Id)
{
    switch (u32Id)
    {
    case 17: return 1;
    case 80: return 2;
    case QOR_MANUFACTURER_ID: return 3;
    case ACO_MANUFACTURER_ID: return 4;
    default: return 0;
    }
}

uint32_t CVmdData::getManufactStr(uint32_t u32Id, char* pszBuffer, uint32_t u32Length)
{
    const char* pszText = m_i8ManufactStrTable[getManufacturerIdx(u32Id)];
    const uint32_t u32Len = static_cast<uint32_t>(std::strlen(pszText));
    // The buffer must be at least two bytes longer than the text: four characters need a length of
    // 6. A length of 0 wraps around in the subtraction and passes that comparison, which is why it
    // is tested separately. On refusal the buffer is left untouched and 0 is returned.
    if (pszBuffer == nullptr || u32Len >= u32Length - 1 || u32Length == 0)
        return 0;
    std::memcpy(pszBuffer, pszText, u32Len + 1);
    return u32Len;
}

void CVmdData::getDefaultModelStr(char* pszBuffer, uint32_t u32Length)
{
    if (pszBuffer != nullptr && u32Length > 9)
        std::snprintf(pszBuffer, u32Length, "unknown");
}

void CVmdData::getQorModelStr(uint32_t u32Model, char* pszBuffer, uint32_t u32Length)
{
    if (pszBuffer == nullptr || u32Length <= 8)
        return;
    // Numbers from 100 to 10999 have a name, formed by size: 377 gives "PX377", 4189 gives
    // "K4189".
    if (u32Model < 100 || u32Model > 10999)
        std::snprintf(pszBuffer, u32Length, "unknown");
    else if (u32Model < 1000)
        std::snprintf(pszBuffer, u32Length, "PX%u", u32Model);
    else if (u32Model < 10000)
        std::snprintf(pszBuffer, u32Length, "K%u", u32Model);
    else
    {
        // The adapter numbers read with "VD" for their first two digits.
        std::snprintf(pszBuffer, u32Length, "%u", u32Model);
        // The five digits are already written, so replacing the first two keeps the length: 10052
        // becomes "VD052". A buffer of 8 bytes or less was turned away above and stays as it was.
        pszBuffer[0] = 'V';
        pszBuffer[1] = 'D';
    }
}

void CVmdData::getModelStr(uint32_t u32Id, uint32_t u32Model, char* pszBuffer, uint32_t u32Length)
{
    const uint32_t u32Idx = getManufacturerIdx(u32Id);
    // The capsule maker's sensors carry the instrument maker's model names.
    if (u32Idx == 3 || u32Idx == 4)
        getQorModelStr(u32Model, pszBuffer, u32Length);
    else
        getDefaultModelStr(pszBuffer, u32Length);
}

void CVmdData::createModelString(char* pszBuffer, uint32_t u32Length)
{
    getModelStr(stored(CParams::SENSOR_MANUFACTURER_ID), stored(CParams::SENSOR_MODEL_NUMBER), pszBuffer, u32Length);
}

void CVmdData::createModelStringLoad(char* pszBuffer, uint32_t u32Length)
{
    getModelStr(stored(CParams::SENSOR_MANUFACTURER_ID_LOAD), stored(CParams::SENSOR_MODEL_NUMBER_LOAD), pszBuffer,
                u32Length);
}

// The search starts at 1 because entry 0 belongs to NONE, which is also the answer for a letter
// that matches nothing. sendUserDataToSensor() uses the same table in the other direction.
CSensorCalibStat::Enum CVmdData::getSensorCalibStat(uint32_t u32Letter)
{
    for (uint32_t u = 1; u < CSensorCalibStat::ENUM_N; ++u)
        if (CSensorCalibStat::m_u8VmdIdMapTable[u] == u32Letter)
            return static_cast<CSensorCalibStat::Enum>(u);
    return CSensorCalibStat::NONE;
}

bool CVmdData::fillModelStr(CStdMsg& msg)
{
    char szText[TEXT_SIZE] = {};
    createModelString(szText, sizeof(szText));
    hheapobj_t hPayload = hheapobj_t::alloc(TEXT_SIZE);
    if (hPayload.dataptr() == nullptr)
        return false;
    // The zeroed local buffer is copied in full, so the payload has no undefined bytes after the
    // text. If allocation fails the message stays without payload and the callers do not send it.
    std::memcpy(hPayload.dataptr(), szText, TEXT_SIZE);
    msg.setHHeapobj(hPayload);
    return true;
}

bool CVmdData::fillNoMicStr(CStdMsg& msg)
{
    hheapobj_t hPayload = hheapobj_t::alloc(TEXT_SIZE);
    if (hPayload.dataptr() == nullptr)
        return false;
    std::memset(hPayload.dataptr(), 0, TEXT_SIZE);
    // Six bytes are the five characters and the terminator.
    std::memcpy(hPayload.dataptr(), "noVMD", 6);
    msg.setHHeapobj(hPayload);
    return true;
}

void CVmdData::sendModelStringToClient(uint32_t u32Client, uint32_t u32Destinations)
{
    if ((u32Destinations & DST_UI) != 0)
    {
        // Each destination gets a message and payload of its own, so a failed allocation for one
        // does not keep the other from being served.
        CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_MODEL_STRING, 0u, u32Client);
        if (fillModelStr(msg))
            CoreOutbox.sendToUi(msg);
    }
    if ((u32Destinations & DST_PAVO_CORE) != 0)
    {
        CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_MODEL_STRING, 0u, u32Client);
        if (fillModelStr(msg))
            CoreOutbox.sendToPavoCore(msg);
    }
}

void CVmdData::sendModelStringToAsciiRemote()
{
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_MODEL_STRING, 0u, CCoreOutbox::CLIENT_ALL);
    // The stored model outlives the sensor, so without this choice the remote side would be told a
    // model that is no longer plugged in.
    if (isSensorDetected() ? fillModelStr(msg) : fillNoMicStr(msg))
        CoreOutbox.sendToAsciiRemote(msg);
}

// At most one of the two size bits is set afterwards, because each case clears the other and any
// other set clears both. The state is published once at the end, so no mixture goes out.
void CVmdData::updateGlobalState_MicSize()
{
    switch (CCorrectionSet::get())
    {
    case CSensorCorrectionSet::HALF_INCH:
        GlobalStateA.setBits(CGlobalStateSetA::HALF_INCH_MIC);
        GlobalStateA.clearBits(CGlobalStateSetA::QUARTER_INCH_MIC);
        break;
    case CSensorCorrectionSet::QUARTER_INCH:
        GlobalStateA.setBits(CGlobalStateSetA::QUARTER_INCH_MIC);
        GlobalStateA.clearBits(CGlobalStateSetA::HALF_INCH_MIC);
        break;
    default:
        GlobalStateA.clearBits(CGlobalStateSetA::HALF_INCH_MIC | CGlobalStateSetA::QUARTER_INCH_MIC);
        break;
    }
    GlobalStateA.publish();
}

void CVmdData::sendUserDataToSensor()
{
    // There is nothing to write to without a sensor. The user sensitivity and its time must be
    // stored before the call, as they are read from the parameters here.
    if (!isSensorDetected())
        return;
    hheapobj_t hPayload = hheapobj_t::alloc(sizeof(CSensorUsrCalibData::SData));
    auto* pData = static_cast<CSensorUsrCalibData::SData*>(hPayload.dataptr());
    if (pData == nullptr)
        return;
    std::memset(pData, 0, sizeof(*pData));
    pData->CalTime = CTimeStampParamReadOnly(CParams::SENSOR_USER_CALIB_TIME_LOWER, CParams::SENSOR_USER_CALIB_TIME_UPPER).get();
    pData->Sensitivity = storedFloat(CParams::SENSOR_USER_SENSITIVITY);
    const uint32_t u32Stat = stored(CParams::SENSOR_CALIB_STAT);
    // Translates the status back to the letter that the sensor's record uses. The range check
    // protects the table access, and a status outside it is written as 0.
    pData->SourceId = u32Stat < CSensorCalibStat::ENUM_N ? CSensorCalibStat::m_u8VmdIdMapTable[u32Stat] : 0;
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_USR_CALIB_DATA, hPayload, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToVmd(msg);
}

// Only the value 1 counts as detected, the same test that storeSensorData() applies to the record.
bool CVmdData::isSensorDetected()
{
    return stored(CParams::SENSOR_DETECTED) == 1;
}

void CVmdData::logDetectedSensor(uint32_t u32Manufacturer, uint32_t u32Model, uint32_t u32Serial)
{
    char szModel[TEXT_SIZE] = {};
    getModelStr(u32Manufacturer, u32Model, szModel, sizeof(szModel));
    ZEL_LOG(INFO, "VMD sensor detected: %s, Serial %d", szModel, static_cast<int>(u32Serial));
}

// ---------------------------------------------------------------- phantom power

void CPhantomPower::initAtStartup()
{
    const uint32_t u32AtStartup = stored(CParams::PHANTOM_POWER_AT_STARTUP);
    // Power is requested only if it was on last time and is to be restored. KEEP_OFF sends no
    // request but corrects the stored state, so that it does not still say on from the previous
    // run.
    if (u32AtStartup == CPhantomPwrAtStartup::RESTORE_LAST && stored(CParams::PHANTOM_POWER) == COffOn::ON)
        CoreOutbox.send(CCoreOutbox::VMD, CParams::PHANTOM_POWER_ENABLE, 1u);
    else if (u32AtStartup == CPhantomPwrAtStartup::KEEP_OFF)
        storeWord(CParams::PHANTOM_POWER, COffOn::OFF);
}

void CPhantomPower::setStartupBehavior(CPhantomPwrAtStartup::Enum eBehavior)
{
    storeWord(CParams::PHANTOM_POWER_AT_STARTUP, eBehavior);
}

void CPhantomPower::setFromVmd(uint32_t u32PhantomWord)
{
    // The record's word has inverted sense: 0 switches phantom power on, any other value switches
    // it off.
    const uint32_t u32State = u32PhantomWord == 0 ? COffOn::ON : COffOn::OFF;
    CoreOutbox.send(CCoreOutbox::VMD, CParams::PHANTOM_POWER_ENABLE, u32State);
    storeAndShow(CParams::PHANTOM_POWER, u32State);
}

void CPhantomPower::setFromUi(COffOn::Enum eValue)
{
    // With a sensor detected its record determines phantom power. The request is dropped and the
    // stored state sent back, so that the switch on the displays returns to the real setting.
    if (CVmdData::isSensorDetected())
    {
        CoreOutbox.sendToAllUis(CParams::PHANTOM_POWER, stored(CParams::PHANTOM_POWER));
        return;
    }
    storeWord(CParams::PHANTOM_POWER, eValue);
    CoreOutbox.send(CCoreOutbox::VMD, CParams::PHANTOM_POWER_ENABLE, static_cast<uint32_t>(eValue));
    CoreOutbox.sendToAllUis(CParams::PHANTOM_POWER, static_cast<uint32_t>(eValue));
}
}  // namespace Qor_Engine
