/*
 * Runs a level check of the connected microphone as a sequence of messages to the DSP and the
 * sensor, each wait guarded by a one-shot timer. One control object carries out the sequence and
 * reports through a callback to its client: the reference, which stores the measured levels in the
 * sensor, or the verification, which compares new levels with that reference and keeps the result
 * in a hashed database row. A scheduler stops a running measurement ahead of the daily split time
 * and starts it again, and a handler decides whether the automatic check may run. The parts are
 * global objects that read each other's state and the stored sensor parameters, so a verification
 * needs a finished reference first.
 */
#include "Core/Cic/CicCheck.h"

#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/MeasSeries.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/ThreadAccessors.h"
#include "DataBase/DbSoci.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/TextTimeNetwork.h"
#include "RuntimeEnv.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"
#include "threads/MsgPayloadHeap.h"
#include "time/TimeStamp.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
extern CBlockingPopup BlockingPopup;

CCicMeasControl CicMeasControlObj;
CCicReference CicReference;
CCicVerification CicVerification;
CSensorCicLink SensorCicLink;
CCicScheduler CicSchedulerObj;
CCicAutoMeasOnHandler CicAutoMeasOnHandlerObj;

// Indexed by the step that waits for the switch answer. The entries in use are 2 (SETTING_1), 4
// (SETTING_2) and 6 (SETTING_0, injection off); the others fill the places of the steps that wait
// for a result.
const CSensorCalSwitchSetting::Enum CCicMeasControl::m_SensorSwitchSettingTable[7] = {
    CSensorCalSwitchSetting::SETTING_0, CSensorCalSwitchSetting::SETTING_0, CSensorCalSwitchSetting::SETTING_1,
    CSensorCalSwitchSetting::SETTING_1, CSensorCalSwitchSetting::SETTING_2, CSensorCalSwitchSetting::SETTING_2,
    CSensorCalSwitchSetting::SETTING_0,
};
// Indexed by the step that waits for a result: 1 asks AT_START, 3 AFTER_FIRST_SWITCH and 5
// AFTER_SECOND_SWITCH.
const CCicValueRequest::Enum CCicMeasControl::m_ValueRequestTable[7] = {
    CCicValueRequest::AT_START,           CCicValueRequest::AT_START,            CCicValueRequest::AT_START,
    CCicValueRequest::AFTER_FIRST_SWITCH, CCicValueRequest::AFTER_FIRST_SWITCH,  CCicValueRequest::AFTER_SECOND_SWITCH,
    CCicValueRequest::AFTER_SECOND_SWITCH,
};
// Indexed by EError, so the order has to follow that enum, and a new error needs an entry here.
const CCicResultStatus::Enum CCicMeasControl::m_ResultStatusTable[6] = {
    CCicResultStatus::DONE,          CCicResultStatus::INTERNAL_ERROR, CCicResultStatus::NO_VMD,
    CCicResultStatus::NOT_SUPPORTED, CCicResultStatus::INTERNAL_ERROR, CCicResultStatus::INTERNAL_ERROR,
};

namespace
{
constexpr uint32_t CLIENT_ALL = CCoreOutbox::CLIENT_ALL;
// Negative zero marks a value that was not measured.
constexpr float UNDEF = -0.0f;
constexpr const char* CORE_DATABASE = "/root/ZelCore.sqlite3";
// The time-out of a wait of the check: the core's own timer, carrying the id
// of the request it guards (the core has no other use for that id).
constexpr CParams::Enum CIC_WAIT_TIMER = CParams::SLM_DSP_CIC_DATA_REQUEST;

bool isUndef(float f)
{
    // The bits are compared because -0.0f == 0.0f is true: a real deviation of 0 dB has all bits
    // clear and must count as a measured value.
    return std::bit_cast<uint32_t>(f) == 0x80000000u;
}

int64_t nowSeconds()
{
    return static_cast<int64_t>(CTimeStamp::GetEPTimeInSec());
}

void sendText(CParams::Enum eId, const char* psz, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    // Without heap room the text is not sent; the UI keeps what it had.
    if (pText == nullptr)
        return;
    // The cleared record supplies the terminator, as strncpy() writes none when the text fills its
    // size - 1 characters.
    std::memset(pText, 0, sizeof(*pText));
    std::strncpy(pText->String, psz, sizeof(pText->String) - 1);
    CStdMsg msg = CCoreOutbox::makeMsg(eId, h, u32Client);
    CoreOutbox.sendToUi(msg);
}

uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}

// A table set from outside through SetCicVerifyDb(). It is not owned here and goes before the
// program's own table.
CCicVerifyDbModel* g_pCicVerifyDb = nullptr;

// A deviation of exactly 1 dB passes. The levels are float dB near 100, so
// their difference carries noise of some 1e-5 dB; the margin keeps that
// from failing a 1.0 dB deviation while 1.01 dB still fails.
bool isBeyondTolerance(float f32DeviationDb)
{
    return std::fabs(f32DeviationDb) > 1.0f + 1e-4f;
}
}  // namespace

// ---------------------------------------------------------------------------
// Measurement sequence

bool CCicMeasControl::isVmdCurrentlyConnected()
{
    return stored(CParams::SENSOR_DETECTED) == 1;
}

bool CCicMeasControl::doesSensorSupportCic()
{
    return stored(CParams::SENSOR_MODEL_NUMBER) == CIC_MODEL;
}

CCicMeasControl::EError CCicMeasControl::isStartAllowed() const
{
    // Busy is tested first, so a second start during a check is told so even if the sensor has
    // gone in the meantime.
    if (m_u32Step != 0)
        return ERROR_BUSY;
    if (!isVmdCurrentlyConnected())
        return ERROR_NO_SENSOR;
    if (!doesSensorSupportCic())
        return ERROR_NOT_SUPPORTED;
    return ERROR_NONE;
}

void CCicMeasControl::resetMeasData()
{
    // Undefined marks instead of old numbers: isSnrSufficient() then refuses a check that did not
    // deliver all four levels.
    m_f32BackgroundF1 = m_f32BackgroundF2 = m_f32LevelF1 = m_f32LevelF2 = UNDEF;
    m_i64Time = CIC_TIME_UNDEFINED;
}

void CCicMeasControl::setupSpectrumMeasurement()
{
    // The check's own settings, not stored: the user's come back after it.
    CoreOutbox.sendToDsp(CParams::SLM_SPECTRUM_OCTRES, static_cast<uint32_t>(CTwelfthSpectrumOctRes::OCT_1_3));
    CoreOutbox.sendToDsp(CParams::SLM_SPECTRUM_FWTW, static_cast<uint32_t>(CSlmSpectrumFwtw::Z_FAST));
}

void CCicMeasControl::restoreSpectrumMeasurement()
{
    // The stored parameters are read at this moment, so a setting stored while the check was
    // running is the one the DSP gets.
    CoreOutbox.sendToDsp(CParams::SLM_SPECTRUM_OCTRES, stored(CParams::SLM_SPECTRUM_OCTRES));
    CoreOutbox.sendToDsp(CParams::SLM_SPECTRUM_FWTW, stored(CParams::SLM_SPECTRUM_FWTW));
}

// Opens a waiting step: the answer is expected in handleMeasResult(), and the timer armed here
// ends the check if it does not come.
void CCicMeasControl::requestMeasData(CCicValueRequest::Enum eRequest)
{
    CoreOutbox.sendToDsp(CParams::SLM_DSP_CIC_DATA_REQUEST, static_cast<uint32_t>(eRequest));
    armTimeout();
}

// The counterpart for the sensor: its answer is expected in handleSensorSwitchResponse(), under a
// time-out of its own.
void CCicMeasControl::sendSwitch(CSensorCalSwitchSetting::Enum eSetting)
{
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_CAL_SWITCH_SET, static_cast<uint32_t>(eSetting), CLIENT_ALL);
    CoreOutbox.sendToVmd(msg);
    armTimeout();
}

void CCicMeasControl::armTimeout()
{
    // Each wait gets its own time-out: the timer of the wait before is
    // taken away first, or the registration would be refused and that old
    // timer would end a check that is still getting its answers.
    coreTimers()->removeTimer(CIC_WAIT_TIMER);
    coreTimers()->registerTimer(CIC_WAIT_TIMER, WAIT_TIMEOUT_MS, ICommQSCore(), CPeriodicEvent::TIMER_ONE_SHOT);
}

void CCicMeasControl::disarmTimeout()
{
    coreTimers()->removeTimer(CIC_WAIT_TIMER);
}

void CCicMeasControl::closeBlockingPopup()
{
    if (m_u32PopupId != CBlockingPopup::NO_POPUP_ID)
        BlockingPopup.close(m_u32PopupId);
}

void CCicMeasControl::start(FnDone done)
{
    const EError eError = isStartAllowed();
    if (eError != ERROR_NONE)
    {
        // A refused start calls back before start() returns and leaves a running check with its
        // own callback and data untouched. Callers have to set their state before they call.
        if (done)
            done(eError);
        return;
    }
    resetMeasData();
    setupSpectrumMeasurement();
    m_Done = std::move(done);
    m_eError = ERROR_NONE;
    // The step counter is the state of the sequence. Odd steps wait for a result, even ones for
    // the switch: 1 background, 2 first injection on, 3 level F1, 4 second injection on, 5 level
    // F2, 6 injection off, then back to 0. It is set before the request so that the answer finds
    // the right step.
    m_u32Step = 1;
    requestMeasData(m_ValueRequestTable[1]);
    m_u32PopupId = BlockingPopup.open(CWorkingMessage::MEASURING_CIC);
}

void CCicMeasControl::handleMeasResult(const CCicResult::SData& result)
{
    switch (m_u32Step)
    {
    // Nothing is injected yet, so this one result gives the background at both frequencies. Steps
    // 3 and 5 each take just the level whose injection is on.
    case 1:
        m_f32BackgroundF1 = result.Level1;
        m_f32BackgroundF2 = result.Level2;
        break;
    case 3:
        m_f32LevelF1 = result.Level1;
        break;
    case 5:
        m_f32LevelF2 = result.Level2;
        break;
    // A result while the sequence waits for a switch answer means the two sides are out of step.
    // The levels could belong to the wrong setting, so the check is given up.
    default:
        m_eError = ERROR_BUSY;
        abort();
        return;
    }
    // The counter moves first because the table is indexed by the new step: 1 becomes 2 and sends
    // SETTING_1, 3 becomes 4 and sends SETTING_2, 5 becomes 6 and sends SETTING_0.
    ++m_u32Step;
    sendSwitch(m_SensorSwitchSettingTable[m_u32Step]);
}

void CCicMeasControl::handleSensorSwitchResponse(const CRemoteSetResponse::SData& response)
{
    if (response.Error != 0)
    {
        m_eError = ERROR_SWITCH_REJECTED;
        abort();
        return;
    }
    switch (m_u32Step)
    {
    case 2:
    case 4:
        ++m_u32Step;
        requestMeasData(m_ValueRequestTable[m_u32Step]);
        break;
    // The injection is confirmed off. Step and time are set before finish(), because the callback
    // reads getTime() and may start another check, which isStartAllowed() permits at step 0. The
    // working message stays open here; the client closes it.
    case 6:
        disarmTimeout();
        m_u32Step = 0;
        m_i64Time = nowSeconds();
        restoreSpectrumMeasurement();
        finish(ERROR_NONE);
        break;
    default:
        m_eError = ERROR_BUSY;
        abort();
        break;
    }
}

void CCicMeasControl::handleTimeout()
{
    // A time-out already in the core's queue when the check ended arrives at step 0 and has
    // nothing left to end.
    if (m_u32Step == 0)
        return;
    ZEL_LOG(ERROR, "CIC check: no answer in step %u within %u ms, the check is aborted", m_u32Step, WAIT_TIMEOUT_MS);
    // Either missing answer, the DSP's or the sensor's, is reported as a rejected switch; the
    // clients show both as an internal error.
    m_eError = ERROR_SWITCH_REJECTED;
    abort();
}

void CCicMeasControl::finish(EError eError)
{
    // The callback is moved out and the member cleared before the call. A callback that starts the
    // next check stores a new m_Done, which clearing afterwards would wipe out.
    FnDone done = std::move(m_Done);
    m_Done = nullptr;
    if (done)
        done(eError);
}

// The caller sets m_eError first, as it is what the client is told. Data and step are reset before
// finish(), so the client finds no half-measured levels and a free control object.
void CCicMeasControl::abort()
{
    disarmTimeout();
    m_u32Step = 0;
    resetMeasData();
    // The injection off and the user's spectrum back: an aborted check must
    // not leave the microphone injecting or the spectrum in its settings.
    CStdMsg off = CCoreOutbox::makeMsg(CParams::SENSOR_CAL_SWITCH_SET,
                                       static_cast<uint32_t>(CSensorCalSwitchSetting::SETTING_0), CLIENT_ALL);
    CoreOutbox.sendToVmd(off);
    restoreSpectrumMeasurement();
    finish(m_eError);
    // A client that opens a popup has closed the working message already, but on ERROR_BUSY none
    // is opened, and without this call the message would stay on the screen.
    closeBlockingPopup();
}

bool CCicMeasControl::isSnrSufficient() const
{
    for (float f : {m_f32BackgroundF1, m_f32BackgroundF2, m_f32LevelF1, m_f32LevelF2})
        if (isUndef(f))
            return false;
    // Each level is held against the background of its own frequency, and both have to pass: 100
    // dB over a background of 60 dB gives 40 dB to compare with SNR_MIN_DB.
    return m_f32LevelF1 - m_f32BackgroundF1 >= SNR_MIN_DB && m_f32LevelF2 - m_f32BackgroundF2 >= SNR_MIN_DB;
}

// ---------------------------------------------------------------------------
// What reference and verification share

void CCicMeasControlClient::reset(CCicResultStatus::Enum eStatus, int64_t i64Time)
{
    // Takes a time because a verification that a new reference has made void shows the time of
    // that reference; the other resets pass the undefined time.
    m_i64Time = i64Time;
    m_eStatus = eStatus;
    m_f32ValueF1 = UNDEF;
    m_f32ValueF2 = UNDEF;
    updateUi();
}

bool CCicMeasControlClient::isSetValueValid(const CSensorCicReference::SData& reference)
{
    // A reference counts when both levels were measured and the time is a real one; the largest
    // 64-bit value is refused like the undefined time.
    return !isUndef(reference.RefLevel1) && !isUndef(reference.RefLevel2) && reference.RefTime != CIC_TIME_UNDEFINED &&
           reference.RefTime != INT64_MAX;
}

void CCicMeasControlClient::putBlanksBetweenDateAndTime(char* pszText, uint32_t u32Blanks)
{
    const std::size_t n = std::strlen(pszText);
    // The date takes the first 10 characters and the separator is at index 10. The placeholder
    // with dashes has its blank there too, so both texts are widened alike; any other text stays
    // as it is.
    if (n < 11 || pszText[10] != ' ')
        return;
    char acTail[64];
    std::strncpy(acTail, pszText + 11, sizeof(acTail) - 1);
    acTail[sizeof(acTail) - 1] = '\0';
    std::string str(pszText, 10);
    str.append(u32Blanks, ' ');
    str += acTail;
    // Written back in place: the caller's buffer needs room for u32Blanks - 1 more characters. The
    // 16 characters of date and time become 18 with 3 blanks.
    std::strcpy(pszText, str.c_str());
}

void CCicMeasControlClient::sendLocalTimeStrToUi(CParams::Enum eId, int64_t i64Time, uint32_t u32Client)
{
    // Stays as the text for an undefined time and also when the conversion to local time fails.
    char acText[64] = "---- -- -- --:--";
    if (i64Time != CIC_TIME_UNDEFINED && i64Time != INT64_MAX)
    {
        const time_t t = static_cast<time_t>(i64Time);
        std::tm local{};
        if (localtime_r(&t, &local) != nullptr)
            std::snprintf(acText, sizeof(acText), "%04u-%02u-%02u %02u:%02u", static_cast<unsigned>(local.tm_year + 1900),
                          static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                          static_cast<unsigned>(local.tm_hour), static_cast<unsigned>(local.tm_min));
    }
    putBlanksBetweenDateAndTime(acText, 3);
    sendText(eId, acText, u32Client);
}

void CCicMeasControlClient::sendValueToUi(CParams::Enum eId, float f32Value, uint32_t u32Client)
{
    // Attributes 0x04010000: in range, no limit, result OK, no prefix.
    const CMeasVal::SData v{f32Value, {0, 0, 1, 4}};
    CoreOutbox.sendToUi(eId, &v, u32Client);
}

uint32_t CCicMeasControlClient::getTimeZone() { return stored(CParams::TIME_ZONE); }
uint32_t CCicMeasControlClient::getManufacturerId() { return stored(CParams::SENSOR_MANUFACTURER_ID); }
uint32_t CCicMeasControlClient::getModelNumber() { return stored(CParams::SENSOR_MODEL_NUMBER); }
uint32_t CCicMeasControlClient::getSerialNumber() { return stored(CParams::SENSOR_SERIAL_NUMBER); }

void CCicMeasControlClient::triggerHistoryEntry()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSensorCicHistoryData::SData));
    auto* p = static_cast<CSensorCicHistoryData::SData*>(h.dataptr());
    if (p == nullptr)
        return;  // the heap is full: no entry this time
    const bool bReference = getAction() == CSensorCicAction::REFERENCE;
    const int64_t i64RefTime = CicReference.getTime();
    // The entry carries the time of the action it records, while RefTime names the reference in
    // force in both cases.
    const int64_t i64EntryTime = bReference ? i64RefTime : CicVerification.getTime();
    // Milliseconds in the entry; a time never taken stays the undefined
    // value (it would not fit multiplied).
    auto toMilliseconds = [](int64_t i64Seconds) {
        return i64Seconds == CIC_TIME_UNDEFINED ? CIC_TIME_UNDEFINED : i64Seconds * 1000;
    };
    p->LogTime = toMilliseconds(i64EntryTime);
    p->RefTime = toMilliseconds(i64RefTime);
    p->TimeZone = getTimeZone();
    p->ModelNumber = getModelNumber();
    p->ManufacturerId = getManufacturerId();
    p->SerialNumber = getSerialNumber();
    p->Action = getAction();
    // Level and Deviation hold the verification's differences at the first and the second
    // frequency, not an absolute level. In a reference entry they are undefined, as the
    // verification was reset just before.
    p->Level = CicVerification.getValueF1();
    p->Deviation = CicVerification.getValueF2();
    p->RefLevel1 = CicReference.getValueF1();
    p->RefLevel2 = CicReference.getValueF2();
    p->Status = m_eStatus;
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_CIC_HISTORY_DATA, h, CLIENT_ALL);
    CoreOutbox.sendToVmd(msg);
}

void CCicMeasControlClient::openPopup(CPopupWindow::Enum eWindow)
{
    // The check's working message gives way to its outcome.
    CicMeasControlObj.closeBlockingPopup();
    // Queued: it opens at once when no popup is shown, else after the one
    // shown is answered.
    PopupManager.storePopup(eWindow, nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// Reference

void CCicReference::set(const CSensorCicReference::SData& reference)
{
    // Support is tested before the data: what a sensor of another model delivers is not looked at,
    // however valid it seems.
    if (!CCicMeasControl::doesSensorSupportCic())
        reset(CCicResultStatus::NOT_SUPPORTED, CIC_TIME_UNDEFINED);
    else if (isSetValueValid(reference))
    {
        m_i64Time = reference.RefTime;
        m_f32ValueF1 = reference.RefLevel1;
        m_f32ValueF2 = reference.RefLevel2;
        m_eStatus = CCicResultStatus::DONE;
    }
    else
        reset(CCicResultStatus::NO_REFERENCE, CIC_TIME_UNDEFINED);
    // Needed for the branch that takes over the values; reset() has already refreshed the UI in
    // the other two.
    updateUi();
}

void CCicReference::startMeasurement()
{
    if (m_bInProgress)
        return;
    // Set before start(), which may call back before it returns and clears the flag there. Set
    // afterwards, a refused start would leave it true and block later references.
    m_bInProgress = true;
    CicMeasControlObj.start([this](CCicMeasControl::EError eError) { onMeasurementFinished(eError); });
}

void CCicReference::onMeasurementFinished(CCicMeasControl::EError eError)
{
    // A check that reported busy says nothing about this reference: the values held so far stay
    // and no popup opens.
    if (eError == CCicMeasControl::ERROR_BUSY)
    {
        m_bInProgress = false;
        return;
    }
    if (eError != CCicMeasControl::ERROR_NONE)
    {
        reset(CCicMeasControl::m_ResultStatusTable[eError], CIC_TIME_UNDEFINED);
        openPopup(CPopupWindow::CIC_FAILED_INTERNAL_ERROR);
        m_bInProgress = false;
        return;
    }
    if (!CicMeasControlObj.isSnrSufficient())
    {
        reset(CCicResultStatus::TOO_NOISY, CIC_TIME_UNDEFINED);
        openPopup(CPopupWindow::CIC_FAILED_TOO_NOISY);
        m_bInProgress = false;
        return;
    }
    m_f32ValueF1 = CicMeasControlObj.getLevelF1();
    m_f32ValueF2 = CicMeasControlObj.getLevelF2();
    m_i64Time = CicMeasControlObj.getTime();
    m_eStatus = CCicResultStatus::DONE;
    // Not finished yet: m_bInProgress and the working message stay until the sensor's answer to
    // the store arrives in onStoreToSensorResponse().
    storeInSensor();
}

void CCicReference::storeInSensor()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSensorCicReference::SData));
    auto* p = static_cast<CSensorCicReference::SData*>(h.dataptr());
    if (p == nullptr)
    {
        // A full heap takes the path of a refused store, which also clears m_bInProgress; just
        // returning would leave the reference in progress for good.
        onStoreToSensorResponse(true);
        return;
    }
    p->RefTime = m_i64Time;
    p->RefLevel1 = m_f32ValueF1;
    p->RefLevel2 = m_f32ValueF2;
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SENSOR_STORE_CIC_REFERENCE, h, CLIENT_ALL);
    CoreOutbox.sendToVmd(msg);
}

void CCicReference::onStoreToSensorResponse(bool bError)
{
    if (bError)
    {
        // Levels the sensor did not take are not kept here either, so no verification can be
        // measured against them.
        reset(CCicResultStatus::INTERNAL_ERROR, CIC_TIME_UNDEFINED);
        openPopup(CPopupWindow::CIC_FAILED_INTERNAL_ERROR);
    }
    else
    {
        CicMeasControlObj.closeBlockingPopup();
        // Old differences mean nothing against a new reference. The database row goes as well, or
        // readFromDatabase() would bring them back. The history entry follows the reset, so it
        // does not pair the new reference with an old result.
        CicVerification.reset(CCicResultStatus::NO_VERIFIVATION, m_i64Time);
        CicVerification.removeFromDatabase();
        triggerHistoryEntry();
    }
    updateUi();
    m_bInProgress = false;
}

void CCicReference::sendTimeStrToUi(uint32_t u32Client) const
{
    sendLocalTimeStrToUi(CParams::SLM_CIC_REF_TIME_STR, m_i64Time, u32Client);
}
void CCicReference::sendF1ValueToUi(uint32_t u32Client) const
{
    sendValueToUi(CParams::SLM_CIC_REF_F1_VALUE, m_f32ValueF1, u32Client);
}
void CCicReference::sendF2ValueToUi(uint32_t u32Client) const
{
    sendValueToUi(CParams::SLM_CIC_REF_F2_VALUE, m_f32ValueF2, u32Client);
}

void CCicReference::updateUi()
{
    sendTimeStrToUi(CLIENT_ALL);
    sendF1ValueToUi(CLIENT_ALL);
    sendF2ValueToUi(CLIENT_ALL);
    // The verification's status depends on the reference, see getResultStatus(), so it is sent
    // again whenever the reference changes.
    CicVerification.sendResultStatusToUi(CLIENT_ALL);
    CoreOutbox.sendToAllUis(CParams::SLM_CIC_AUTO_EXEC_WARNING,
                            CCicAutoMeasOnHandler::isAutoOn()
                                ? static_cast<uint32_t>(CCicAutoMeasOnHandler::getAutoExecWarning())
                                : 0u);
    // Both conditions are needed because the model number is a stored parameter and by itself does
    // not show that the sensor is connected.
    CoreOutbox.sendToAllUis(CParams::SENSOR_CIC_SUPPORTED,
                            CCicMeasControl::isVmdCurrentlyConnected() && CCicMeasControl::doesSensorSupportCic() ? 1u
                                                                                                                   : 0u);
}

// ---------------------------------------------------------------------------
// "cic_verify"

CCicVerifyDbModel::CCicVerifyDbModel(const char* pszDbFile) : CDbTableHandler(pszDbFile, TABLE, COLUMNS)
{
    InitTable();
}

std::array<uint8_t, CCicVerifyDbModel::RECORD_BYTES> CCicVerifyDbModel::recordBytes(const SDbData& r)
{
    // Fields are copied one by one to fixed places, 4 + 4 + 8 + 8 + 8 + 4 = 36 bytes, so padding
    // in the struct cannot enter the hash. Another order or width here makes the stored hashes
    // fail, and deserialize() then refuses the existing rows.
    std::array<uint8_t, RECORD_BYTES> a{};
    std::memcpy(a.data() + 0, &r.ModelNo, 4);
    std::memcpy(a.data() + 4, &r.SerialNo, 4);
    std::memcpy(a.data() + 8, &r.TimeStampSecs, 8);
    std::memcpy(a.data() + 16, &r.F1Delta, 8);
    std::memcpy(a.data() + 24, &r.F2Delta, 8);
    std::memcpy(a.data() + 32, &r.Status, 4);
    return a;
}

void CCicVerifyDbModel::serialize(const SDbData& record)
{
    if (!IsConnected())
        return;
    const std::array<uint8_t, RECORD_BYTES> bytes = recordBytes(record);
    std::unique_ptr<char[]> pHash(HashBlob(bytes.data(), static_cast<int>(bytes.size())));
    if (!pHash)
        return;
    char acSql[512];
    const int iLen = std::snprintf(acSql, sizeof(acSql),
                                   "INSERT OR REPLACE INTO %s ( ModelNo, SerialNo, TimeStampSecs, F1Delta, F2Delta, "
                                   "Status, Hash ) VALUES ( ?, ?, ?, ?, ?, ?, ? );",
                                   quoteIdentifier(getTableName()).c_str());
    // snprintf() returns the length the full text needs, so a result of sizeof(acSql) or more
    // means a truncated statement, which must not be run.
    if (iLen < 0 || static_cast<std::size_t>(iLen) >= sizeof(acSql))
    {
        ZEL_LOG(ERROR, "Error preparing inserting/replace statement for sensor model %u S/N %u in table %s",
                record.ModelNo, record.SerialNo, getTableName().c_str());
        return;
    }
    try
    {
        // soci::use() refers to these variables and does not copy them, so they have to live until
        // the statement has run.
        const long long llModel = record.ModelNo, llSerial = record.SerialNo;
        const long long llTime = static_cast<long long>(record.TimeStampSecs);
        const double d1 = record.F1Delta, d2 = record.F2Delta;
        const long long llStatus = record.Status;
        const std::string strHash(pHash.get(), HASH_CHARS);
        soci::blob hash(session());
        hash.write(0, strHash.data(), strHash.size());
        session() << acSql, soci::use(llModel), soci::use(llSerial), soci::use(llTime), soci::use(d1), soci::use(d2),
            soci::use(llStatus), soci::use(hash);
    }
    catch (const std::exception& ex)
    {
        // The caller is not told of the failure; the result then remains in memory alone.
        ZEL_LOG(ERROR, "Exception inserting/replacing values for sensor model %u S/N %u in table %s: %s", record.ModelNo,
                record.SerialNo, getTableName().c_str(), ex.what());
    }
}

std::optional<CCicVerifyDbModel::SDbData> CCicVerifyDbModel::deserialize(SKey key)
{
    if (!IsConnected())
        return std::nullopt;
    try
    {
        const long long llModel = key.u32ModelNo, llSerial = key.u32SerialNo;
        long long llTime = 0, llStatus = 0;
        double d1 = 0.0, d2 = 0.0;
        soci::blob hash(session());
        soci::indicator ind = soci::i_ok;
        session() << "SELECT TimeStampSecs, F1Delta, F2Delta, Status, Hash FROM \"" + getTableName() +
                         "\" WHERE ModelNo = ? AND SerialNo = ?;",
            soci::into(llTime), soci::into(d1), soci::into(d2), soci::into(llStatus), soci::into(hash, ind),
            soci::use(llModel), soci::use(llSerial);
        // Also reached for a sensor that has not been verified yet. The caller sees the same empty
        // result as for a missing connection, a failed hash or an exception.
        if (!session().got_data())
        {
            ZEL_LOG(ERROR, "Error retrieving values for sensor model %u S/N %u in table %s", key.u32ModelNo,
                    key.u32SerialNo, getTableName().c_str());
            return std::nullopt;
        }
        SDbData r{key.u32ModelNo, key.u32SerialNo, static_cast<uint64_t>(llTime), d1, d2,
                  static_cast<uint32_t>(llStatus)};
        // The hash is worked out again from the columns just read and the key asked for. A status
        // changed in the table, for example, alters the last 4 of the bytes and the row is
        // refused.
        const std::array<uint8_t, RECORD_BYTES> bytes = recordBytes(r);
        std::unique_ptr<char[]> pHash(HashBlob(bytes.data(), static_cast<int>(bytes.size())));
        char acStored[HASH_CHARS] = {};
        // A NULL hash column counts as length 0 and so fails the comparison like one that is too
        // short.
        const std::size_t n = ind == soci::i_ok ? hash.get_len() : 0;
        if (n >= HASH_CHARS)
            hash.read(0, acStored, HASH_CHARS);
        if (!pHash || n < HASH_CHARS || std::memcmp(acStored, pHash.get(), HASH_CHARS) != 0)
        {
            ZEL_LOG(ERROR, "Hash mismatch for sensor model %u S/N %u in table %s", key.u32ModelNo, key.u32SerialNo,
                    getTableName().c_str());
            return std::nullopt;
        }
        return r;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Exception retrieving values for sensor model %u S/N %u in table %s: %s", key.u32ModelNo,
                key.u32SerialNo, getTableName().c_str(), ex.what());
        return std::nullopt;
    }
}

int CCicVerifyDbModel::delete_entry(SKey key)
{
    // The condition is the program's own text; the numbers are bound.
    return DeleteFromTable("ModelNo = ? AND SerialNo = ?",
                           {static_cast<long long>(key.u32ModelNo), static_cast<long long>(key.u32SerialNo)});
}

CCicVerifyDbModel* CicVerifyDb()
{
    if (g_pCicVerifyDb != nullptr)
        return g_pCicVerifyDb;
    // Opened when first needed, under the program's root; without it the
    // verification is kept in memory only.
    static std::unique_ptr<CCicVerifyDbModel> s_pProgram;
    static bool s_bTried = false;
    if (!s_bTried)
    {
        // Marked before the attempt, so a table that cannot be opened is logged once; later calls
        // return null without trying again.
        s_bTried = true;
        try
        {
            s_pProgram = std::make_unique<CCicVerifyDbModel>(RuntimeEnv::pathForCreate(CORE_DATABASE).c_str());
        }
        catch (const std::exception& ex)
        {
            ZEL_LOG(ERROR, "CIC verification table in %s cannot be opened: %s", CORE_DATABASE, ex.what());
        }
    }
    return s_pProgram.get();
}

void SetCicVerifyDb(CCicVerifyDbModel* pDb)
{
    // Null brings the program's own table back into use. The caller keeps ownership and has to
    // take the pointer back before the table is destroyed.
    g_pCicVerifyDb = pDb;
}

// ---------------------------------------------------------------------------
// Verification

void CCicVerification::startMeasurement()
{
    // Without a finished reference there is nothing to compare with, and the request ends without
    // a popup or a new status.
    if (CicReference.getStatus() != CCicResultStatus::DONE)
        return;
    m_Pending = nullptr;
    triggerMeasurement();
}

void CCicVerification::startMeasurement(std::function<void()> done)
{
    if (!done)
    {
        startMeasurement();
        return;
    }
    if (m_bInProgress)
    {
        // The caller does not wait for the check that is running; it goes on at once and that
        // check keeps its own callback.
        done();
        return;
    }
    if (CCicAutoMeasOnHandler::isAutoCicAllowed())
    {
        m_Pending = std::move(done);
        triggerMeasurement();
        return;
    }
    // The reason why no check could run becomes the result. It goes into the health record and the
    // history, and the record is updated before the stream tick. The database is not written, so
    // the last stored verification stays there.
    reset(getNotAllowedStatus(), CIC_TIME_UNDEFINED);
    copyToSoh();
    triggerHistoryEntry();
    SohStreamDataTickHandler().onStreamTick();
    done();
}

void CCicVerification::triggerMeasurement()
{
    if (m_bInProgress)
        return;
    m_bInProgress = true;
    CicMeasControlObj.start([this](CCicMeasControl::EError eError) { onMeasurementFinished(eError); });
}

void CCicVerification::onMeasurementFinished(CCicMeasControl::EError eError)
{
    if (eError == CCicMeasControl::ERROR_NONE)
    {
        // On success the control object leaves its working message open, so it is closed here;
        // passed and failed open no popup of their own that would do it.
        CicMeasControlObj.closeBlockingPopup();
        if (CicMeasControlObj.isSnrSufficient())
            calculateVerificationResult();
        else
        {
            reset(CCicResultStatus::TOO_NOISY, CIC_TIME_UNDEFINED);
            openPopup(CPopupWindow::CIC_FAILED_TOO_NOISY);
        }
    }
    else if (eError != CCicMeasControl::ERROR_BUSY)
    {
        reset(CCicMeasControl::m_ResultStatusTable[eError], CIC_TIME_UNDEFINED);
        openPopup(CPopupWindow::CIC_FAILED_INTERNAL_ERROR);
    }
    // Reached with every outcome, so a noisy or failed check also replaces the sensor's earlier
    // row.
    storeToDatabase();
    updateUi();
    copyToSoh();
    triggerHistoryEntry();
    // Callback and flag are cleared before the call, so that what runs next may start a check of
    // its own. The extra stream tick is for checks somebody waits for and comes after copyToSoh().
    std::function<void()> pending = std::move(m_Pending);
    m_Pending = nullptr;
    m_bInProgress = false;
    if (pending)
    {
        SohStreamDataTickHandler().onStreamTick();
        pending();
    }
}

void CCicVerification::calculateVerificationResult()
{
    m_i64Time = CicMeasControlObj.getTime();
    // Measured level minus reference at each frequency. With references of 99.5 and 101.2 dB,
    // levels of 100.3 and 100.0 dB give +0.8 and -1.2 dB: the second is beyond the tolerance, and
    // one is enough for FAILED.
    m_f32ValueF1 = CicMeasControlObj.getLevelF1() - CicReference.getValueF1();
    m_f32ValueF2 = CicMeasControlObj.getLevelF2() - CicReference.getValueF2();
    m_eStatus = isBeyondTolerance(m_f32ValueF1) || isBeyondTolerance(m_f32ValueF2) ? CCicResultStatus::FAILED
                                                                                    : CCicResultStatus::PASSED;
}

CCicResultStatus::Enum CCicVerification::getNotAllowedStatus() const
{
    switch (CCicAutoMeasOnHandler::getAutoExecWarning())
    {
    case CCicAutoExecWarning::NO_VMD_MIC_FOUND:
        return CCicResultStatus::NO_VMD;
    case CCicAutoExecWarning::NOT_SUPPORTED:
        return CCicResultStatus::NOT_SUPPORTED;
    case CCicAutoExecWarning::REFERENCE_MISSING:
        return CCicResultStatus::NO_REFERENCE;
    case CCicAutoExecWarning::MEAS_SERIES_ENABLED:
        return CCicResultStatus::MEAS_SERIES_ENABLED;
    // Also covers the case without a warning: isAutoCicAllowed() refuses as well when the sound
    // level meter function is not active, and no warning stands for that.
    default:
        return CCicResultStatus::INTERNAL_ERROR;
    }
}

CCicResultStatus::Enum CCicVerification::getResultStatus()
{
    // More than a getter: the order decides which reason is shown. Noise and internal errors stay,
    // then come the present state of the sensor and of the reference. A passed check shows NO_VMD
    // while the sensor is away, with the member left unchanged.
    if (m_eStatus == CCicResultStatus::TOO_NOISY || m_eStatus == CCicResultStatus::INTERNAL_ERROR)
        return m_eStatus;
    if (!CCicMeasControl::isVmdCurrentlyConnected())
        return CCicResultStatus::NO_VMD;
    if (!CCicMeasControl::doesSensorSupportCic())
        return CCicResultStatus::NOT_SUPPORTED;
    if (CicReference.getStatus() != CCicResultStatus::DONE)
        return CCicResultStatus::NO_REFERENCE;
    if (m_eStatus == CCicResultStatus::NO_VERIFIVATION)
        return m_eStatus;
    // Worked out again from the differences and written back, so this call, and with it
    // updateUi(), can change m_eStatus. Differences of 0.4 and 1.3 dB give FAILED whatever was
    // stored before.
    m_eStatus = isBeyondTolerance(m_f32ValueF1) || isBeyondTolerance(m_f32ValueF2) ? CCicResultStatus::FAILED
                                                                                    : CCicResultStatus::PASSED;
    return m_eStatus;
}

void CCicVerification::storeToDatabase()
{
    CCicVerifyDbModel* pDb = CicVerifyDb();
    if (pDb == nullptr)
        return;
    // The row is filed under the model and serial number stored at this moment, the same key that
    // readFromDatabase() and removeFromDatabase() use.
    const CCicVerifyDbModel::SDbData r{getModelNumber(), getSerialNumber(), static_cast<uint64_t>(m_i64Time),
                                       static_cast<double>(m_f32ValueF1), static_cast<double>(m_f32ValueF2),
                                       static_cast<uint32_t>(m_eStatus)};
    pDb->serialize(r);
}

void CCicVerification::readFromDatabase()
{
    CCicVerifyDbModel* pDb = CicVerifyDb();
    std::optional<CCicVerifyDbModel::SDbData> row;
    if (pDb != nullptr)
        row = pDb->deserialize({getModelNumber(), getSerialNumber()});
    if (row)
    {
        // The undefined time survives the way through the unsigned column type, as both casts keep
        // the 64 bits.
        m_i64Time = static_cast<int64_t>(row->TimeStampSecs);
        m_f32ValueF1 = static_cast<float>(row->F1Delta);
        m_f32ValueF2 = static_cast<float>(row->F2Delta);
        // A stored number at or above ENUM_N is not cast as it is; 8 takes its place.
        m_eStatus = static_cast<CCicResultStatus::Enum>(row->Status < CCicResultStatus::ENUM_N ? row->Status : 8u);
    }
    else
    {
        reset(CCicResultStatus::NO_VERIFIVATION, CIC_TIME_UNDEFINED);
        // Replaces the plain "not verified" by a more exact reason where there is one: no sensor,
        // a model without support or no reference.
        m_eStatus = getResultStatus();
    }
    updateUi();
    copyToSoh();
}

void CCicVerification::removeFromDatabase()
{
    if (CCicVerifyDbModel* pDb = CicVerifyDb())
        pDb->delete_entry({getModelNumber(), getSerialNumber()});
}

void CCicVerification::sendTimeStrToUi(uint32_t u32Client) const
{
    sendLocalTimeStrToUi(CParams::SLM_CIC_VERIFY_TIME_STR, m_i64Time, u32Client);
}
void CCicVerification::sendF1DiffToUi(uint32_t u32Client) const
{
    sendValueToUi(CParams::SLM_CIC_VERIFY_F1_DELTA, m_f32ValueF1, u32Client);
}
void CCicVerification::sendF2DiffToUi(uint32_t u32Client) const
{
    sendValueToUi(CParams::SLM_CIC_VERIFY_F2_DELTA, m_f32ValueF2, u32Client);
}
// Not const like its neighbours, because getResultStatus() may write the status it works out.
void CCicVerification::sendResultStatusToUi(uint32_t u32Client)
{
    CoreOutbox.sendToUi(CParams::SLM_CIC_VERIFY_STATUS, static_cast<uint32_t>(getResultStatus()), u32Client);
}

void CCicVerification::updateUi()
{
    sendTimeStrToUi(CLIENT_ALL);
    sendF1DiffToUi(CLIENT_ALL);
    sendF2DiffToUi(CLIENT_ALL);
    sendResultStatusToUi(CLIENT_ALL);
}

void CCicVerification::copyToSoh()
{
    // A snapshot: later changes of the verification do not show in it until the next call. Level
    // and Deviation take the two differences, hence the relative unit.
    m_SohResult.Time = m_i64Time;
    m_SohResult.Status = m_eStatus;
    m_SohResult.Level = m_f32ValueF1;
    m_SohResult.Deviation = m_f32ValueF2;
    m_SohResult.Unit = CUnits::DB_RELATIVE;
}

void CSensorCicLink::resetForMissingSensor()
{
    // Only the values in memory are cleared. The row in the database stays, so readFromDatabase()
    // can bring the verification back when the same sensor returns.
    CicReference.reset(CCicResultStatus::NO_VMD, CIC_TIME_UNDEFINED);
    CicVerification.reset(CCicResultStatus::NO_VMD, CIC_TIME_UNDEFINED);
}

// ---------------------------------------------------------------------------
// Daily automatic verification

int64_t CCicScheduler::nowMs() const
{
    return m_pfnNowMs != nullptr ? m_pfnNowMs() : static_cast<int64_t>(CTimeStamp::GetEPTimeInMs());
}

int32_t CCicScheduler::getSplitTime()
{
    // Seconds after midnight; negative: split 24 hours after the start.
    return static_cast<int32_t>(SplitTimeHandler.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT));
}

void CCicScheduler::initNextSplitTime()
{
    const time_t now = static_cast<time_t>(nowMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    int32_t i32Split = getSplitTime();
    const int32_t i32SinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // Taking the present time as the split makes the comparison below true, so the split falls on
    // the next day at the same time.
    if (i32Split < 0)
        i32Split = i32SinceMidnight;
    std::tm midnight = local;
    midnight.tm_hour = 0;
    midnight.tm_min = 0;
    midnight.tm_sec = 0;
    // Lets mktime() find out whether summer time applies at that midnight instead of taking over
    // the flag of the present moment.
    midnight.tm_isdst = -1;
    // With a split at 3600 s, half past midnight (1800 s) gives today, while one o'clock sharp
    // (3600 s) already gives tomorrow. mktime() carries a day beyond the end of the month into the
    // next one.
    if (i32SinceMidnight >= i32Split)
        ++midnight.tm_mday;
    m_i64NextSplit = static_cast<int64_t>(std::mktime(&midnight)) + i32Split;
}

bool CCicScheduler::isTodaysStopTimeExpired() const
{
    // The split time is kept in seconds and the clock gives milliseconds, hence the factor.
    return nowMs() >= (m_i64NextSplit - STOP_BEFORE_SPLIT_S) * 1000;
}

void CCicScheduler::start()
{
    // A cycle already under way keeps its split time and its timer.
    if (m_eState != STATE_IDLE)
        return;
    initNextSplitTime();
    scheduleMeasurementStop();
}

void CCicScheduler::scheduleMeasurementStop()
{
    // Too close to the split, or past it, there is no time for a stop and a check, so this split
    // is left out and the one a day later is taken.
    if (isTodaysStopTimeExpired())
        m_i64NextSplit += 24 * 3600;
    const int64_t i64Delay = m_i64NextSplit * 1000 - nowMs() - STOP_LEAD_MS;
    ZEL_LOG(INFO, "measurement will be stopped in %d ms", static_cast<int>(i64Delay));
    // The lower bound protects the cast: a delay of -5 ms would become 4294967291 ms, nearly 50
    // days.
    coreTimers()->registerTimer(CParams::SLM_CIC_AUTO_VERIFY_TRIGGER, static_cast<unsigned>(std::max<int64_t>(i64Delay, 0)),
                                ICommQSCore(), CPeriodicEvent::TIMER_ONE_SHOT);
    m_eState = STATE_STOP_SCHEDULED;
}

void CCicScheduler::stopMeasurementNow()
{
    coreTimers()->removeTimer(CParams::SLM_CIC_AUTO_VERIFY_TRIGGER);
    m_eState = STATE_STOPPING;
    // The callback is a plain function pointer, so a static function is handed over, which passes
    // the call on to the global scheduler.
    SilentStop.start(&CCicScheduler::scheduleNextMeasurement, CSilentStop::CIC_NORMAL);
}

void CCicScheduler::scheduleNextMeasurement()
{
    CicSchedulerObj.scheduleRestartMesurement();
}

void CCicScheduler::scheduleRestartMesurement()
{
    // The restart is due RESTART_LEAD_MS before the split. If stop and check took longer than
    // that, the delay is zero or negative and the measurement starts at once.
    const int64_t i64Delay = m_i64NextSplit * 1000 - RESTART_LEAD_MS - nowMs();
    if (m_eState != STATE_IDLE && i64Delay > 0)
    {
        ZEL_LOG(INFO, "measurement will be restarted in %d ms", static_cast<int>(i64Delay));
        coreTimers()->registerTimer(CParams::SLM_CIC_AUTO_MEAS_RESTART_TRIGGER, static_cast<unsigned>(i64Delay),
                                    ICommQSCore(), CPeriodicEvent::TIMER_ONE_SHOT);
        m_eState = STATE_RESTART_SCHEDULED;
        return;
    }
    // Idle before the event goes out, because start() does nothing in any other state and the next
    // day's stop would not be scheduled.
    m_eState = STATE_IDLE;
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
}

void CCicScheduler::startMeasurementNow()
{
    coreTimers()->removeTimer(CParams::SLM_CIC_AUTO_MEAS_RESTART_TRIGGER);
    m_eState = STATE_IDLE;
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
}

void CCicScheduler::stop()
{
    // The state tells which timer is registered. While stopping there is none, so just the state
    // is reset.
    if (m_eState == STATE_STOP_SCHEDULED)
        coreTimers()->removeTimer(CParams::SLM_CIC_AUTO_VERIFY_TRIGGER);
    else if (m_eState == STATE_RESTART_SCHEDULED)
        coreTimers()->removeTimer(CParams::SLM_CIC_AUTO_MEAS_RESTART_TRIGGER);
    m_eState = STATE_IDLE;
}

void CCicScheduler::reschedule()
{
    ZEL_LOG(DEBUG, "CIC scheduler: reschedule after a clock change in state %u", static_cast<unsigned>(m_eState));
    // The timers run for a fixed delay worked out from the old clock. The split time itself is
    // kept and the delay is worked out anew; a clock set forward past the stop time moves the stop
    // by a day, and a pending restart may start at once.
    if (m_eState == STATE_STOP_SCHEDULED)
    {
        coreTimers()->removeTimer(CParams::SLM_CIC_AUTO_VERIFY_TRIGGER);
        scheduleMeasurementStop();
    }
    else if (m_eState == STATE_RESTART_SCHEDULED)
    {
        coreTimers()->removeTimer(CParams::SLM_CIC_AUTO_MEAS_RESTART_TRIGGER);
        scheduleRestartMesurement();
    }
}

void CCicScheduler::startVerification(void (*pfnDone)())
{
    // A null pointer becomes an empty function, which startMeasurement() treats as a start nobody
    // waits for.
    CicVerification.startMeasurement(pfnDone != nullptr ? std::function<void()>(pfnDone) : std::function<void()>());
}

// ---------------------------------------------------------------------------
// Automatic check on

bool CCicAutoMeasOnHandler::isAutoOn()
{
    return isMeasFunctionActive(CMeasFunction::SLM) && stored(CParams::SLM_CIC_AUTO_MEAS_ON) == 1;
}

bool CCicAutoMeasOnHandler::isMeasSeriesEnabled()
{
    return stored(CParams::SLM_MEAS_SERIES_ENABLED) == 1;
}

CCicAutoExecWarning::Enum CCicAutoMeasOnHandler::getAutoExecWarning()
{
    // The order is the priority, as one reason is reported at a time: with no sensor and a
    // measurement series enabled, the missing sensor is shown. getNotAllowedStatus() turns the
    // same value into a result.
    if (!CCicMeasControl::isVmdCurrentlyConnected())
        return CCicAutoExecWarning::NO_VMD_MIC_FOUND;
    if (!CCicMeasControl::doesSensorSupportCic())
        return CCicAutoExecWarning::NOT_SUPPORTED;
    if (!CicReference.isValid())
        return CCicAutoExecWarning::REFERENCE_MISSING;
    if (isMeasSeriesEnabled())
        return CCicAutoExecWarning::MEAS_SERIES_ENABLED;
    return CCicAutoExecWarning::NONE;
}

bool CCicAutoMeasOnHandler::isAutoCicAllowed()
{
    return getAutoExecWarning() == CCicAutoExecWarning::NONE && isMeasFunctionActive(CMeasFunction::SLM);
}

void CCicAutoMeasOnHandler::handleUiParam(CStdMsg& msg)
{
    // The three steps depend on their order: the value is corrected in the message before it is
    // stored and shown, and the warning comes last because isAutoOn() reads the stored value.
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
    CoreOutbox.sendToAllUis(CParams::SLM_CIC_AUTO_EXEC_WARNING,
                            isAutoOn() ? static_cast<uint32_t>(getAutoExecWarning()) : 0u);
}

uint32_t CCicAutoMeasOnHandler::getValue(CParams::Enum eId)
{
    // Reports off while the check cannot run, although the stored setting stays on and shows again
    // once the obstacle is gone.
    if (getAutoExecWarning() != CCicAutoExecWarning::NONE || !isMeasFunctionActive(CMeasFunction::SLM))
        return 0;
    return stored(eId);
}
}  // namespace Qor_Engine
