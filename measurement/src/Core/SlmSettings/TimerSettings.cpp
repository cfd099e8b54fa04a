/*
 * Turns timer settings from the displays into stored parameters and passes the results to the
 * displays and the signal processing. A display's set first passes the change guard, is then
 * brought into range and stored, and is sent on as a display record and as the effective length.
 * The running timer value takes the opposite way, from the signal processing through the parameter
 * memory to the displays. The handlers keep just ids and limits; mode, lengths and timer value are
 * shared through ParamData, so storing has to come before any send that reads them back.
 */
#include "Core/SlmSettings/TimerSettings.h"

#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "ValueSets/AcousticsSets.h"

#include <algorithm>

namespace Qor_Engine
{
CTimerModeHandler TimerModeHandler;
// The choice handler and the length handler of a timer get the same limits, so both ways into a
// length keep one range: 1 s to 24 h for single, 5 s to 1 h for repeated.
CUiTimerSetHandler<CTimerSetSingle> UiTimerSetSingleHandler(CParams::SLM_TIMER_SET_SINGLE_UI,
                                                            CParams::SLM_TIMER_SET_SINGLE,
                                                            CTimerManager::SINGLE_MIN_MS, CTimerManager::SINGLE_MAX_MS);
CUiTimerSetHandler<CTimerSetRepeat> UiTimerSetRepeatHandler(CParams::SLM_TIMER_SET_REPEAT_UI,
                                                            CParams::SLM_TIMER_SET_REPEAT,
                                                            CTimerManager::REPEAT_MIN_MS, CTimerManager::REPEAT_MAX_MS);
CTimerSetHandler TimerSetSingleHandler(CParams::SLM_TIMER_SET_SINGLE, CTimerManager::SINGLE_MIN_MS,
                                       CTimerManager::SINGLE_MAX_MS);
CTimerSetHandler TimerSetRepeatHandler(CParams::SLM_TIMER_SET_REPEAT, CTimerManager::REPEAT_MIN_MS,
                                       CTimerManager::REPEAT_MAX_MS);
CTimerSetDspHandler TimerSetDspHandler;
CTimerSetUiValueHandler TimerSetUiValueHandler;
CTimerValueHandler TimerValueHandler;
CTimerUiValueHandler TimerUiValueHandler;

// ---------------------------------------------------------------------------
// CTimerManager

void CTimerManager::getTimerFromValue(CTimer::SData& rec, uint32_t u32Seconds)
{
    // 3725 s becomes 1 h, 2 min, 5 s; 86400 s becomes 24 h, not a new day at 0.
    rec.Seconds = static_cast<uint8_t>(u32Seconds % 60);
    rec.Minutes = static_cast<uint8_t>((u32Seconds / 60) % 60);
    rec.Hours = static_cast<uint8_t>(u32Seconds / 3600);
}

uint32_t CTimerManager::getValueMsFromTimer(const CTimer::SData& rec)
{
    // Milliseconds dropped on the way into a record do not come back: 1500 ms is stored as 1 s and
    // returns as 1000.
    return rec.Hours * 3600000u + rec.Minutes * 60000u + rec.Seconds * 1000u;
}

uint32_t CTimerManager::getTimerSetValue()
{
    const uint32_t u32Mode = ParamData.getValue(CParams::SLM_TIMER_MODE);
    // The mode indexes the table below, so a stored value outside the enumeration must be caught
    // first.
    if (u32Mode >= CTimerMode::ENUM_N)
        return 0;
    const CParams::Enum eLength = CTimerMode::m_eSlmTimerSetParamTable[u32Mode];
    return eLength == CParams::UNDEF ? 0u : ParamData.getValue(eLength);
}

CTimer::SData CTimerManager::getTimerVal()
{
    // The conversion leaves the last field alone, so the 1 set here survives it.
    CTimer::SData rec{0, 0, 0, 1};
    getTimerFromValueMs(rec, ParamData.getValue(CParams::SLM_TIMER_VAL));
    return rec;
}

// ---------------------------------------------------------------------------
// Handlers

void CTimerHandlerBase::sendTimerValToDsp()
{
    // Sends the length of the current mode, whichever parameter changed: a new repeated length set
    // in single mode sends the single length again.
    CoreOutbox.sendToDsp(CParams::SLM_TIMER_SET, CTimerManager::getTimerSetValue());
}

void CTimerHandlerBase::sendTimerSetUiVal(uint32_t u32Client)
{
    const uint32_t u32Mode = ParamData.getValue(CParams::SLM_TIMER_MODE);
    CTimer::SData rec{0, 0, 0, 0};
    rec.Defined = u32Mode < CTimerMode::ENUM_N ? CTimerMode::m_u8TimerValDefinedTable[u32Mode] : 0;
    // Without a defined length the record goes out with all its fields 0.
    if (rec.Defined != 0)
        CTimerManager::getTimerFromValueMs(rec, CTimerManager::getTimerSetValue());
    CStdMsg msg(CParams::SLM_UI_TIMER_SET, MFCORE);
    // The record travels as the message's 32-bit value; bit_cast compiles only while both have the
    // same size.
    msg.setUInt(std::bit_cast<uint32_t>(rec));
    msg.setClient(u32Client);
    CoreOutbox.sendToUi(msg);
}

void CTimerHandlerBase::sendTimerValUi(uint32_t u32Client)
{
    CStdMsg msg(CParams::SLM_UI_TIMER_VAL, MFCORE);
    msg.setUInt(std::bit_cast<uint32_t>(CTimerManager::getTimerVal()));
    msg.setClient(u32Client);
    CoreOutbox.sendToUi(msg);
}

void CTimerHandlerBase::storeAndDistribute(CParams::Enum eId, uint32_t u32Value)
{
    // Must come first, because both sends below read mode and length back from the parameter
    // memory.
    storeAndSendToAllUis(eId, u32Value);
    sendTimerSetUiVal(CLIENT_ALL);
    sendTimerValToDsp();
}

void CTimerHandlerBase::setTimerMode(CTimerMode::Enum eMode)
{
    // The length that belongs to the new mode reaches the signal processing ahead of the mode
    // itself.
    storeAndDistribute(CParams::SLM_TIMER_MODE, eMode);
    CoreOutbox.sendToDsp(CParams::SLM_TIMER_MODE, eMode);
}

void CTimerHandlerBase::guardChange(CStdMsg& msg)
{
    // Must precede the comparison: a refused change then equals the stored value and leaves the
    // result alone. Callers run the guard before storing, while the old value is still there to
    // compare with.
    overwriteWithCurrentValueIfRunning(msg);
    if (hasValueChanged(msg))
        SlmResultDataManager().resetResult();
}

void CTimerModeHandler::handleUiParam(CStdMsg& msg)
{
    guardChange(msg);
    const uint32_t u32Mode = msg.getUInt();
    setTimerMode(u32Mode < CTimerMode::ENUM_N ? static_cast<CTimerMode::Enum>(u32Mode) : CTimerMode::DEFAULT);
}

uint32_t CTimerModeHandler::getValue(CParams::Enum eId)
{
    // A sound insulation measures for a set time.
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
        return CTimerMode::SINGLE;
    return CCoreParamHandler::getValue(eId);
}

void CTimerModeHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

template <class TChoice>
void CUiTimerSetHandler<TChoice>::handleUiParam(CStdMsg& msg)
{
    this->guardChange(msg);
    // A choice beyond the table takes its last entry.
    const uint32_t u32Choice = std::min<uint32_t>(msg.getUInt(), TChoice::ENUM_N - 1);
    this->storeAndSendToAllUis(m_eChoice, u32Choice);
    const uint32_t u32Ms = std::clamp(TChoice::m_u32ValueMsTable[u32Choice], m_u32MinMs, m_u32MaxMs);
    this->storeAndDistribute(m_eLength, u32Ms);
}

void CTimerSetHandler::handleUiParam(CStdMsg& msg)
{
    guardChange(msg);
    // For the single timer 0 becomes 1000 and 90000000 becomes 86400000.
    storeAndDistribute(m_eLength, std::clamp(msg.getUInt(), m_u32MinMs, m_u32MaxMs));
}

void CTimerSetHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    const uint32_t u32Ms = msg.getUInt();
    // Both limits are allowed values: for the repeated timer 4999 is refused without being stored,
    // 5000 goes on to the base handler.
    if (u32Ms < m_u32MinMs || u32Ms > m_u32MaxMs)
    {
        sendAsciiRemoteConfigSetResponse(m_eLength, CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

void CTimerSetDspHandler::handleDspRequest(CParams::Enum)
{
    sendTimerValToDsp();
}

uint32_t CTimerSetDspHandler::getValue(CParams::Enum)
{
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
    {
        const uint32_t u32Duration = ParamData.getValue(CParams::SI_MEAS_DURATION);
        // The stored duration is an index into the millisecond table; an index out of range
        // answers 0.
        return u32Duration < CSiMeasDuration::ENUM_N ? CSiMeasDuration::m_u32MilliSecondsTable[u32Duration] : 0u;
    }
    return CTimerManager::getTimerSetValue();
}

void CTimerSetUiValueHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    sendTimerSetUiVal(u32Client);
}

void CTimerValueHandler::handleDspParam(CStdMsg& msg)
{
    // Stored first, since the record for the displays is built from the memory, not from the
    // message.
    storeMsgValue(msg);
    sendTimerValUi(CLIENT_ALL);
}

void CTimerUiValueHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    sendTimerValUi(u32Client);
}

// The template's handleUiParam has its body in this source file, so both choice sets are
// instantiated here for users of the header.
template class CUiTimerSetHandler<CTimerSetSingle>;
template class CUiTimerSetHandler<CTimerSetRepeat>;
}  // namespace Qor_Engine
