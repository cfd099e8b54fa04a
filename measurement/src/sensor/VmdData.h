#pragma once
// The measurement microphone as the core knows it: the last sensor-data
// record of the sensor data thread (VmdData), the three sensitivities with
// their source and time stamp, the deviations a calibration shows, the
// correction sets that fit the microphone and the phantom-power setting.
// All of it lives in the parameter memory and is shown on the displays.
//
// Core thread only.

#include "CParams.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Time/TimeStampParam.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/SensorEeprom.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "threads/StdMsg.h"

#include <cstdint>

namespace Qor_Engine
{
// An undefined float of the core: -0.0.
inline constexpr float kSensorUndefined = -0.0f;
bool isUndefinedFloat(float f32Value);

// 20 lg(a / b) dB; undefined when either is undefined or not positive.
float getDelta_dB(float f32A, float f32B);

class CSensitivity
{
public:
    struct SSensParams
    {
        CParams::Enum eValue;
        CParams::Enum eSource;
        CParams::Enum eUiValue;    // CMeasVal with a unit prefix
        CParams::Enum eTimeStr;    // 116-byte text
        CParams::Enum eTimeLower;
        CParams::Enum eTimeUpper;
    };

    explicit CSensitivity(const SSensParams& params);
    virtual ~CSensitivity() = default;

    virtual void storeExisting(float f32Value, int64_t i64Time, CSensitivitySource::Enum eSource);
    // The time text of the display; false when none fits the buffer.
    virtual bool getCalibTimeStr(char* pszBuffer, uint32_t u32Length) = 0;
    virtual bool isManualSetAllowed() const = 0;

    float get() const;
    CSensitivitySource::Enum getSource() const;
    int64_t getTime() const { return m_Time.get(); }
    const SSensParams& params() const { return m_Params; }

    // Stored with the time now.
    bool storeNew(float f32Value, CSensitivitySource::Enum eSource);
    // True when the value or the source changed; the time is stored anyway,
    // the time text shown anyway.
    bool store(int64_t i64Time, float f32Value, CSensitivitySource::Enum eSource);
    void sendToUi(uint32_t u32Client);
    void sendTimeStampToUi(uint32_t u32Client);
    // A display's entry: refused (the stored value shown again) unless
    // isManualSetAllowed.
    void storeManually(const CMeasVal::SData& value);

protected:
    CTimeStampParam& time() { return m_Time; }
    // After a stored change, whether it came from the sensor or was new
    // here (a calibration, a display's entry).
    virtual void onChanged(float f32Value) { (void)f32Value; }

private:
    const SSensParams& m_Params;
    CTimeStampParam m_Time;
};

class CCurrentSensitivity final : public CSensitivity
{
public:
    CCurrentSensitivity();
    // Also the unit conversion, the displays' status and the signal
    // processing follow a change.
    void storeExisting(float f32Value, int64_t i64Time, CSensitivitySource::Enum eSource) override;
    bool getCalibTimeStr(char* pszBuffer, uint32_t u32Length) override;
    // Without a sensor, or with the adapter, whose sensitivity is the user's.
    bool isManualSetAllowed() const override;

    CSensitivityStatus::Enum getSensitivityStatus() const;
    void sendUiStatusToClient(uint32_t u32Client);

protected:
    void onChanged(float f32Value) override;
};

class CFactorySensitivity : public CSensitivity
{
public:
    using CSensitivity::CSensitivity;
    CFactorySensitivity();
    bool getCalibTimeStr(char* pszBuffer, uint32_t u32Length) override;
    bool isManualSetAllowed() const override;
};

class CUserSensitivity final : public CFactorySensitivity
{
public:
    CUserSensitivity();
    bool getCalibTimeStr(char* pszBuffer, uint32_t u32Length) override;
};

extern CCurrentSensitivity CurrentSensitivity;
extern CFactorySensitivity FactorySensitivity;
extern CUserSensitivity UserSensitivity;

class CCalibDelta
{
public:
    virtual ~CCalibDelta() = default;
    virtual void setPersistentValue(float f32Value) = 0;
    virtual float getPersistentValue() const = 0;
    virtual CParams::Enum getPopupParam() const = 0;
    virtual CParams::Enum getPersistentParam() const = 0;

    void setPopupValue(float f32Value);
    float getPopupValue() const { return m_f32PopupValue; }
    void sendPopupValueToClient(uint32_t u32Client);
    void sendPersistentValueToClient(uint32_t u32Client);

protected:
    static void sendValueToClient(CParams::Enum eParam, float f32Value, uint32_t u32Client);

private:
    float m_f32PopupValue = kSensorUndefined;
};

class CInitialCalibDelta final : public CCalibDelta
{
public:
    void setPersistentValue(float f32Value) override;
    float getPersistentValue() const override { return m_f32Persistent; }
    CParams::Enum getPopupParam() const override { return CParams::SENSOR_CALIB_DELTA_INITIAL_POPUP; }
    CParams::Enum getPersistentParam() const override { return CParams::SENSOR_CALIB_DELTA_INITIAL; }

private:
    float m_f32Persistent = kSensorUndefined;
};

class CLastCalibDelta final : public CCalibDelta
{
public:
    // Kept in SENSOR_CALIB_DELTA_LAST_MEM.
    void setPersistentValue(float f32Value) override;
    float getPersistentValue() const override;
    CParams::Enum getPopupParam() const override { return CParams::SENSOR_CALIB_DELTA_LAST_POPUP; }
    CParams::Enum getPersistentParam() const override { return CParams::SENSOR_CALIB_DELTA_LAST; }
};

extern CInitialCalibDelta InitialCalibDelta;
extern CLastCalibDelta LastCalibDelta;

// Which corrections fit the connected microphone.
class CCorrectionSet
{
public:
    // The correction set of the stored model number's row.
    static CSensorCorrectionSet::Enum get();
    static bool isAccessoryAllowed(uint32_t u32Set, uint32_t u32Member);
    static bool isSoundFieldAllowed(uint32_t u32Set, uint32_t u32Member);
    // The first allowed member from u32From upward; member 0 when none is.
    static uint32_t firstAllowedAccessory(uint32_t u32Set, uint32_t u32From);
    static uint32_t firstAllowedSoundField(uint32_t u32Set, uint32_t u32From);
    // Accessories with a weather protection of their own: the sound field
    // goes back to its default with them.
    static bool resetsSoundField(uint32_t u32Accessory);
    static void sendToClient(uint32_t u32Client);
};

class CCorrectionManager
{
public:
    // The first sound field the current set allows, stored and sent.
    static void setSoundFieldToDefault();
    // Stored, to every display and to the signal processing.
    static void applyAccessory(uint32_t u32Member);
    static void applySoundField(uint32_t u32Member);
};

// The two kinds of correction as one template argument of the handlers.
template <CParams::Enum eParam>
class CCorrections
{
public:
    static constexpr CParams::Enum PARAM = eParam;
};
using CAccessoryTypes = CCorrections<CParams::SENSOR_ACCESSORY_CORRECTION>;
using CSoundFieldTypes = CCorrections<CParams::SENSOR_SOUND_FIELD_CORRECTIONS>;

class CVmdData
{
public:
    // Destinations of the model string: a display, the system service.
    enum EDstUi : uint32_t
    {
        DST_UI = 1,
        DST_PAVO_CORE = 2,
    };
    static constexpr uint32_t TEXT_SIZE = 116;
    static constexpr uint32_t NO_SERIAL = 0x7FFFFFFF;
    // The instrument maker's own number in the sensors' data sheets.
    static constexpr uint32_t QOR_MANUFACTURER_ID = 113;
    static constexpr uint32_t ACO_MANUFACTURER_ID = 95;
    static constexpr const char* m_i8ManufactStrTable[5] = {"unknown", "Bruel & Kjaer", "Microtech Gefell",
                                                            "Qor Audio", "ACO"};

    // Every SENSOR_DATA record (null does nothing).
    void storeSensorData(const CSensorData::SData* pRecord);
    void overtakeSensorData();
    static void followUpOnSilentStop();
    bool hasSensorChanged(const CSensorData::SData& record) const;
    bool isSensitivityNew(const CSensorData::SData& record) const;

    void setModelNo(uint32_t u32Model);
    void setSensorModelSelect(CSensorModelSelect::Enum eSelect);

    static void createModelString(char* pszBuffer, uint32_t u32Length);
    static void createModelStringLoad(char* pszBuffer, uint32_t u32Length);
    static uint32_t getManufactStr(uint32_t u32Id, char* pszBuffer, uint32_t u32Length);
    static uint32_t getManufacturerIdx(uint32_t u32Id);
    static void getModelStr(uint32_t u32Id, uint32_t u32Model, char* pszBuffer, uint32_t u32Length);
    static void getQorModelStr(uint32_t u32Model, char* pszBuffer, uint32_t u32Length);
    static void getDefaultModelStr(char* pszBuffer, uint32_t u32Length);
    static CSensorCalibStat::Enum getSensorCalibStat(uint32_t u32Letter);

    // A 116-byte text payload; false when the heap is full.
    static bool fillModelStr(CStdMsg& msg);
    static bool fillNoMicStr(CStdMsg& msg);
    static void sendModelStringToClient(uint32_t u32Client, uint32_t u32Destinations);
    static void sendModelStringToAsciiRemote();

    // The microphone-size bits of GLOBAL_STATE_SET_A.
    static void updateGlobalState_MicSize();
    static void sendUserDataToSensor();
    static bool isSensorDetected();
    static void logDetectedSensor(uint32_t u32Manufacturer, uint32_t u32Model, uint32_t u32Serial);

    const CSensorData::SData& record() const { return m_Record; }

private:
    CSensorData::SData m_Record{};
    uint32_t m_u32AppliedCorrectionSet = 0;
};
extern CVmdData VmdData;

// The XLR input's phantom power as the user and the sensor want it.
class CPhantomPower final : public CPhantomPowerItf
{
public:
    void initAtStartup() override;
    static void setStartupBehavior(CPhantomPwrAtStartup::Enum eBehavior);
    // 0 in the sensor's word: the sensor wants phantom power.
    static void setFromVmd(uint32_t u32PhantomWord);
    // Refused while a sensor is detected: the sensor decides then.
    static void setFromUi(COffOn::Enum eValue);
};
extern CPhantomPower PhantomPowerCtrl;
}  // namespace Qor_Engine
