#pragma once
// The level meter's timer in the core: the timer mode and the two timer
// lengths (single and repeated), the choices of the displays turned into
// milliseconds with their limits, the effective length for the signal
// processing, and the hours-minutes-seconds records of the displays.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/ControlSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CTimerManager
{
public:
    static constexpr uint32_t SINGLE_MIN_MS = 1000;
    static constexpr uint32_t SINGLE_MAX_MS = 86400000;
    static constexpr uint32_t REPEAT_MIN_MS = 5000;
    static constexpr uint32_t REPEAT_MAX_MS = 3600000;

    // Hours are not reduced modulo 24; the defined flag stays as it was.
    static void getTimerFromValue(CTimer::SData& rec, uint32_t u32Seconds);
    static void getTimerFromValueMs(CTimer::SData& rec, uint32_t u32Ms) { getTimerFromValue(rec, u32Ms / 1000); }
    static uint32_t getValueMsFromTimer(const CTimer::SData& rec);

    // The stored length of the current mode, 0 for "Continuous".
    static uint32_t getTimerSetValue();
    static CTimer::SData getTimerVal();
};

// The operations the timer handlers share.
class CTimerHandlerBase : public CCoreParamHandler
{
protected:
    void sendTimerValToDsp();
    void sendTimerSetUiVal(uint32_t u32Client);
    void sendTimerValUi(uint32_t u32Client);
    void storeAndDistribute(CParams::Enum eId, uint32_t u32Value);
    void setTimerMode(CTimerMode::Enum eMode);
    // The change guard of every display set: a forbidden change becomes the
    // stored value; a real change resets the level meter's result.
    void guardChange(CStdMsg& msg);
};

class CTimerModeHandler final : public CTimerHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_TIMER_MODE); }
    void handleUiParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// A display's choice of a length (195 or 197): the table's length with its
// limits into the length parameter.
template <class TChoice>
class CUiTimerSetHandler final : public CTimerHandlerBase
{
public:
    CUiTimerSetHandler(CParams::Enum eChoice, CParams::Enum eLength, uint32_t u32MinMs, uint32_t u32MaxMs)
        : m_eChoice(eChoice), m_eLength(eLength), m_u32MinMs(u32MinMs), m_u32MaxMs(u32MaxMs)
    {
    }
    bool registerObjectToDispatcher() override { return registerMyParam(m_eChoice); }
    void handleUiParam(CStdMsg& msg) override;

private:
    CParams::Enum m_eChoice;
    CParams::Enum m_eLength;
    uint32_t m_u32MinMs;
    uint32_t m_u32MaxMs;
};

// A length in ms (196 or 198): clamped from a display, refused (code 1) out
// of range from a configuration.
class CTimerSetHandler final : public CTimerHandlerBase
{
public:
    CTimerSetHandler(CParams::Enum eLength, uint32_t u32MinMs, uint32_t u32MaxMs)
        : m_eLength(eLength), m_u32MinMs(u32MinMs), m_u32MaxMs(u32MaxMs)
    {
    }
    bool registerObjectToDispatcher() override { return registerMyParam(m_eLength); }
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;

private:
    CParams::Enum m_eLength;
    uint32_t m_u32MinMs;
    uint32_t m_u32MaxMs;
};

class CTimerSetDspHandler final : public CTimerHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_TIMER_SET); }
    void handleParam(CStdMsg&) override {}
    void handleDspRequest(CParams::Enum eId) override;
    uint32_t getValue(CParams::Enum eId) override;
};

class CTimerSetUiValueHandler final : public CTimerHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_UI_TIMER_SET); }
    void handleParam(CStdMsg&) override {}
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CTimerValueHandler final : public CTimerHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_TIMER_VAL); }
    void handleDspParam(CStdMsg& msg) override;
};

class CTimerUiValueHandler final : public CTimerHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_UI_TIMER_VAL); }
    void handleParam(CStdMsg&) override {}
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

extern CTimerModeHandler TimerModeHandler;
extern CUiTimerSetHandler<CTimerSetSingle> UiTimerSetSingleHandler;
extern CUiTimerSetHandler<CTimerSetRepeat> UiTimerSetRepeatHandler;
extern CTimerSetHandler TimerSetSingleHandler;
extern CTimerSetHandler TimerSetRepeatHandler;
extern CTimerSetDspHandler TimerSetDspHandler;
extern CTimerSetUiValueHandler TimerSetUiValueHandler;
extern CTimerValueHandler TimerValueHandler;
extern CTimerUiValueHandler TimerUiValueHandler;
}  // namespace Qor_Engine
