#pragma once
// The check of the measurement chain by charge injection (CIC): the
// measurement sequence with the sensor's calibration switch and the signal
// processing's band levels (CCicMeasControl), the reference kept in the
// sensor (CCicReference), the verification against it with its row in the
// table "cic_verify" of the core database (CCicVerification,
// CCicVerifyDbModel), and the daily automatic verification of a running
// measurement (CCicScheduler).
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "DataBase/DbTableHandler.h"
#include "Payloads/HealthBattery.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/SensorEeprom.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "sensor/SensorNeighbours.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

namespace Qor_Engine
{
// Seconds since 1970; the undefined time has -1 in the low word and
// 0x7FFFFFFF in the high word.
constexpr int64_t CIC_TIME_UNDEFINED = static_cast<int64_t>((uint64_t{0x7FFFFFFF} << 32) | 0xFFFFFFFFu);

class CCicMeasControl final : public CCicMeasControlItf
{
public:
    enum EError : uint32_t
    {
        ERROR_NONE = 0,
        ERROR_NO_SENSOR = 2,
        ERROR_NOT_SUPPORTED = 3,
        ERROR_SWITCH_REJECTED = 4,
        ERROR_BUSY = 5,
    };
    static constexpr uint32_t CIC_MODEL = 7425;
    static constexpr float SNR_MIN_DB = 14.0f;
    // Each wait (a capture of 1 s + 3 s, a switch answer) ends after this
    // long: the check then aborts as for a rejected switch setting.
    static constexpr uint32_t WAIT_TIMEOUT_MS = 10000;
    static const CSensorCalSwitchSetting::Enum m_SensorSwitchSettingTable[7];
    static const CCicValueRequest::Enum m_ValueRequestTable[7];
    static const CCicResultStatus::Enum m_ResultStatusTable[6];

    using FnDone = std::function<void(EError)>;

    void start(FnDone done);
    void handleMeasResult(const CCicResult::SData& result);
    void handleSensorSwitchResponse(const CRemoteSetResponse::SData& response);
    // A wait that got no answer in time.
    void handleTimeout();
    void abort();
    bool isSnrSufficient() const;
    EError isStartAllowed() const;
    static bool isVmdCurrentlyConnected();
    static bool doesSensorSupportCic();
    void resetMeasData();
    static void setupSpectrumMeasurement();
    static void restoreSpectrumMeasurement();
    void requestMeasData(CCicValueRequest::Enum eRequest);

    bool isBusy() const override { return m_u32Step != 0; }
    uint32_t getStep() const { return m_u32Step; }
    float getBackgroundF1() const { return m_f32BackgroundF1; }
    float getBackgroundF2() const { return m_f32BackgroundF2; }
    float getLevelF1() const { return m_f32LevelF1; }
    float getLevelF2() const { return m_f32LevelF2; }
    int64_t getTime() const { return m_i64Time; }
    // The blocking popup of the check goes (its handle is kept here).
    void closeBlockingPopup();

private:
    void sendSwitch(CSensorCalSwitchSetting::Enum eSetting);
    void armTimeout();
    void disarmTimeout();
    void finish(EError eError);

    uint32_t m_u32Step = 0;
    EError m_eError = ERROR_NONE;
    float m_f32BackgroundF1 = -0.0f;
    float m_f32BackgroundF2 = -0.0f;
    float m_f32LevelF1 = -0.0f;
    float m_f32LevelF2 = -0.0f;
    int64_t m_i64Time = CIC_TIME_UNDEFINED;
    FnDone m_Done;
    unsigned m_u32PopupId = 0xFFFFFFFF;
};
extern CCicMeasControl CicMeasControlObj;

// What the reference and the verification share.
class CCicMeasControlClient
{
public:
    virtual ~CCicMeasControlClient() = default;
    virtual uint32_t getAction() const = 0;
    virtual void updateUi() = 0;

    void reset(CCicResultStatus::Enum eStatus, int64_t i64Time);
    static bool isSetValueValid(const CSensorCicReference::SData& reference);
    static void sendLocalTimeStrToUi(CParams::Enum eId, int64_t i64Time, uint32_t u32Client);
    static void sendValueToUi(CParams::Enum eId, float f32Value, uint32_t u32Client);
    // A CIC history entry of this object's action, to the sensor data thread.
    void triggerHistoryEntry();
    static void openPopup(CPopupWindow::Enum eWindow);
    static uint32_t getTimeZone();
    static uint32_t getManufacturerId();
    static uint32_t getModelNumber();
    static uint32_t getSerialNumber();
    // The single blank after the date becomes u32Blanks blanks.
    static void putBlanksBetweenDateAndTime(char* pszText, uint32_t u32Blanks);

    int64_t getTime() const { return m_i64Time; }
    CCicResultStatus::Enum getStatus() const { return m_eStatus; }
    float getValueF1() const { return m_f32ValueF1; }
    float getValueF2() const { return m_f32ValueF2; }

protected:
    explicit CCicMeasControlClient(CCicResultStatus::Enum eStatus) : m_eStatus(eStatus) {}

    int64_t m_i64Time = CIC_TIME_UNDEFINED;
    CCicResultStatus::Enum m_eStatus;
    float m_f32ValueF1 = -0.0f;
    float m_f32ValueF2 = -0.0f;
};

class CCicReference final : public CCicMeasControlClient
{
public:
    CCicReference() : CCicMeasControlClient(CCicResultStatus::NO_REFERENCE) {}
    uint32_t getAction() const override { return CSensorCicAction::REFERENCE; }
    void updateUi() override;

    void set(const CSensorCicReference::SData& reference);
    void startMeasurement();
    void onMeasurementFinished(CCicMeasControl::EError eError);
    void storeInSensor();
    void onStoreToSensorResponse(bool bError);
    void sendTimeStrToUi(uint32_t u32Client) const;
    void sendF1ValueToUi(uint32_t u32Client) const;
    void sendF2ValueToUi(uint32_t u32Client) const;
    bool isInProgress() const { return m_bInProgress; }
    bool isValid() const { return m_eStatus == CCicResultStatus::DONE; }

private:
    bool m_bInProgress = false;
};
extern CCicReference CicReference;

// The row of one sensor in "cic_verify".
class CCicVerifyDbModel : public CDbTableHandler
{
public:
    static constexpr const char* TABLE = "cic_verify";
    static constexpr const char* COLUMNS =
        "ModelNo\t\t\tINTEGER NOT NULL, SerialNo\t\t\tINTEGER NOT NULL, TimeStampSecs\t    INTEGER NOT NULL, "
        "F1Delta\t\t\tREAL NOT NULL, F2Delta\t\t\tREAL NOT NULL, Status\t\t\t\tINTEGER NOT NULL, Hash\t\t\t\tBLOB, "
        "PRIMARY KEY \t\t(ModelNo, SerialNo)";
    static constexpr unsigned RECORD_BYTES = 36;
    static constexpr unsigned HASH_CHARS = 16;

    struct SKey
    {
        uint32_t u32ModelNo;
        uint32_t u32SerialNo;
    };
    struct SDbData
    {
        uint32_t ModelNo;
        uint32_t SerialNo;
        uint64_t TimeStampSecs;
        double F1Delta;
        double F2Delta;
        uint32_t Status;
    };

    explicit CCicVerifyDbModel(const char* pszDbFile);

    void serialize(const SDbData& record);
    std::optional<SDbData> deserialize(SKey key);
    int delete_entry(SKey key);

    // The 36 bytes the hash covers, little endian, no padding.
    static std::array<uint8_t, RECORD_BYTES> recordBytes(const SDbData& record);
};
// The program's table under its root; tests put their own here.
CCicVerifyDbModel* CicVerifyDb();
void SetCicVerifyDb(CCicVerifyDbModel* pDb);

class CCicVerification final : public CCicMeasControlClient
{
public:
    CCicVerification() : CCicMeasControlClient(CCicResultStatus::NO_VERIFIVATION) {}
    uint32_t getAction() const override { return CSensorCicAction::VERIFICATION; }
    void updateUi() override;

    void startMeasurement();
    void startMeasurement(std::function<void()> done);
    void triggerMeasurement();
    void onMeasurementFinished(CCicMeasControl::EError eError);
    void calculateVerificationResult();
    CCicResultStatus::Enum getResultStatus();
    CCicResultStatus::Enum getNotAllowedStatus() const;
    void storeToDatabase();
    void readFromDatabase();
    void removeFromDatabase();
    void sendTimeStrToUi(uint32_t u32Client) const;
    void sendF1DiffToUi(uint32_t u32Client) const;
    void sendF2DiffToUi(uint32_t u32Client) const;
    void sendResultStatusToUi(uint32_t u32Client);
    bool isInProgress() const { return m_bInProgress; }
    // The verification's part of the state-of-health record.
    const CCicSohResult::SData& getSohResult() const { return m_SohResult; }

private:
    void copyToSoh();

    bool m_bInProgress = false;
    std::function<void()> m_Pending;
    CCicSohResult::SData m_SohResult{CIC_TIME_UNDEFINED, CCicResultStatus::NO_VERIFIVATION, -0.0f, -0.0f,
                                     CUnits::DB_RELATIVE};
};
extern CCicVerification CicVerification;

// The reference and verification behind the microphone's state.
class CSensorCicLink final : public CSensorCicItf
{
public:
    void setReference(const CSensorCicReference::SData& reference) override { CicReference.set(reference); }
    void readVerificationFromDatabase() override { CicVerification.readFromDatabase(); }
    void resetForMissingSensor() override;
};
extern CSensorCicLink SensorCicLink;

class CCicScheduler final : public CCicSchedulerItf
{
public:
    enum EState : uint32_t
    {
        STATE_IDLE = 0,
        STATE_STOP_SCHEDULED = 1,
        STATE_STOPPING = 2,
        STATE_RESTART_SCHEDULED = STATE_START_PENDING,
    };
    static constexpr int64_t STOP_BEFORE_SPLIT_S = 20;
    static constexpr int64_t STOP_LEAD_MS = 21000;
    static constexpr int64_t RESTART_LEAD_MS = 1000;

    // Milliseconds since 1970; tests give a clock of their own.
    using FnNowMs = int64_t (*)();

    uint32_t getState() const override { return m_eState; }
    void start() override;
    void stop() override;
    void startVerification(void (*pfnDone)()) override;
    void reschedule() override;

    void stopMeasurementNow();
    void startMeasurementNow();
    void scheduleMeasurementStop();
    void scheduleRestartMesurement();
    static void scheduleNextMeasurement();
    void initNextSplitTime();
    static int32_t getSplitTime();
    bool isTodaysStopTimeExpired() const;

    int64_t getNextSplit() const { return m_i64NextSplit; }
    void setClock(FnNowMs pfnNowMs) { m_pfnNowMs = pfnNowMs; }

private:
    int64_t nowMs() const;

    EState m_eState = STATE_IDLE;
    int64_t m_i64NextSplit = 0;  // seconds since 1970
    FnNowMs m_pfnNowMs = nullptr;
};
extern CCicScheduler CicSchedulerObj;

// SLM_CIC_AUTO_MEAS_ON, and the static questions of the automatic check.
class CCicAutoMeasOnHandler final : public CCoreParamHandler, public CCicAutoMeasOnItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_CIC_AUTO_MEAS_ON); }
    void handleUiParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;

    bool isOn() const override { return isAutoOn(); }
    static bool isAutoOn();
    static CCicAutoExecWarning::Enum getAutoExecWarning();
    static bool isAutoCicAllowed();
    static bool isMeasSeriesEnabled();
};
extern CCicAutoMeasOnHandler CicAutoMeasOnHandlerObj;
}  // namespace Qor_Engine
