#pragma once
// Waits for the absence of user interaction. The program sees no keys and no
// touch screen itself: every 2 s it asks each display and the system service
// whether anybody used the instrument, and each answer moves the watchdog's
// timers on. A retriggering timer fires after its time-out passed without
// interaction and starts again at every interaction; a detection timer fires
// at the first interaction, or at its time-out when none comes.
//
// An instrument without a display (or whose system service stopped
// answering) would never move its timers, so a request that got no answer
// by the next request counts as an answer without interaction.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"

#include <cstdint>
#include <list>

namespace Qor_Engine
{
class CTimerObject
{
public:
    enum EType : uint32_t
    {
        RETRIGGERING = 0,
        DETECTION = 1,
    };
    using Callback = void (*)();

    CTimerObject(EType eType, uint32_t u32TimeOut, Callback pfnCallback, uint32_t u32Elapsed);

    // The next id; after each timer it becomes (id + 1) | 1, so ids are odd
    // and 0 never names a timer.
    static uint32_t m_IdCounter;

    EType m_eType;
    uint32_t m_u32Id;
    uint32_t m_u32Elapsed;  // seconds
    uint32_t m_u32TimeOut;  // seconds
    Callback m_pfnCallback;
};

class CUserInteractionWatchDog final : public CUserInteractionWatchDogItf
{
public:
    static constexpr uint32_t REQUEST_PERIOD_MS = 2000;
    static constexpr uint32_t REQUEST_PERIOD_S = REQUEST_PERIOD_MS / 1000;

    uint32_t startRetriggering(uint32_t u32Seconds, CTimerObject::Callback pfnCallback, uint32_t u32StartElapsed = 0);
    uint32_t startDetection(uint32_t u32Seconds, CTimerObject::Callback pfnCallback);
    // Elapsed 0, the new time-out.
    void changeTimeOut(uint32_t u32Id, uint32_t u32Seconds);
    void stop(uint32_t u32Id);
    uint32_t getElapsedTime(uint32_t u32Id) const;
    // A retriggering timer exists.
    bool isActive() const override;

    // TRIGGER_USER_INTERACTION_REQUEST: 2 s more for every timer, then the
    // question to the displays and the system service.
    void triggerInteractionRequest();
    // WAS_ANY_USER_INTERACTION from a display or the system service.
    void update(bool bInteraction);

    std::size_t getNumOfTimers() const { return m_u32NumOfTimers; }

private:
    using Iterator = std::list<CTimerObject>::iterator;

    Iterator findTimer(uint32_t u32Id);
    uint32_t registerTimer(CTimerObject timer);
    void removeTimer(Iterator it);

    std::list<CTimerObject> m_aTimers;  // creation order
    uint32_t m_u32NumOfTimers = 0;
    bool m_bRequestUnanswered = false;
};
extern CUserInteractionWatchDog UserInteractionWatchDog;

class CUiInteractionRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TRIGGER_USER_INTERACTION_REQUEST); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CUiInteractionResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::WAS_ANY_USER_INTERACTION); }
    void handleUiParam(CStdMsg& msg) override;
    void handlePavoCoreParam(CStdMsg& msg) override;
};

extern CUiInteractionRequestHandler UiInteractionRequestHandler;
extern CUiInteractionResponseHandler UiInteractionResponseHandler;
}  // namespace Qor_Engine
