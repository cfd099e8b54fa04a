#pragma once
// The six button markers of a logged measurement, started and stopped from
// the buttons of the measurement display or from the four keys of an M8
// keypad, in "Toggle" mode (a press starts, the next press or the button's
// maximum duration stops) or "Hold" mode (a marker runs while its button is
// held). Button events become bits of the level meter's running-marker word
// (RunningMarkerManager), counters, status flags, time-outs and the keypad
// LED; the display gets its button panel.
//
// Core thread only; the time-outs come back as periodic events.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/SlmSettings/MarkerSettings.h"
#include "Payloads/AccessoryIo.h"

#include <cstdint>

namespace Qor_Engine
{
namespace MarkerButtons
{
bool isAnyKeyPressed(const CM8DigiIoEvents::SData& events);
bool isAnyKeyReleased(const CM8DigiIoEvents::SData& events);
// The keypad LED (LED 4) on or off.
void sendLed(bool bOn);
}  // namespace MarkerButtons

// The display buttons' shared state and steps.
class CMarkerUiButtonHandler
{
public:
    static constexpr uint32_t BUTTONS_N = 6;

    static bool validateIndex(uint32_t u32Button) { return u32Button >= 1 && u32Button <= BUTTONS_N; }
    static void updateUiButtonMarkerButtonStatus(uint32_t u32Button, uint32_t u32Status);
    static void scheduleOneShotTimerForUiButtonMarker(uint32_t u32Button);
    static void clearUiButtonMarkerTimeout(uint32_t u32Button);
    // Counter of the button + 1, stored and shown.
    static void count(uint32_t u32Button);

    static void toggleStart(uint32_t u32Button);
    // A press, or the button's time-out.
    static void toggleStop(uint32_t u32Button, bool bTimeoutStep = true);
    static void hold(uint32_t u32Button, bool bPressed);
    // The end of a measurement: no display button's time-out is left.
    static void clearAllTimeouts();

    static bool m_triggerTimerActive[BUTTONS_N];
    static bool m_isUiMarkerRunning;

private:
    static void startBit(uint32_t u32Button);
};

class CMarkerUiButtonTriggerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MARKER_UI_BUTTON_TRIGGER_DATA); }
    void handleUiParam(CStdMsg& msg) override;
};

class CMarkerUIButtonPanelInfoHandler final : public CCoreParamHandler
{
public:
    static constexpr uint32_t PAYLOAD_SIZE = 960;
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MARKER_UI_BUTTON_PANEL_INFO); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CMarkerUiButtonTimeoutRegisterHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CMarkerTimeoutReachedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED);
    }
    void handlePeriodicParam(CStdMsg& msg) override;
};

// The keypad's key events (from the M8 one-wire thread, or injected by the
// software-test tool), and the end of a measurement for every marker of the
// buttons, the keypad and the level meter.
class CM8DigiIoHandler final : public CCoreParamHandler, public CM8DigitalIoItf
{
public:
    // Presses closer than this to the last accepted one are bounces.
    static constexpr uint64_t DEBOUNCE_NS = 1299999999;
    using FnSteadyNs = uint64_t (*)();

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::M8_DIGI_IO_INPUT_EVENT); }
    void handleM8OneWireParam(CStdMsg& msg) override;
    void handleSwTestParam(CStdMsg& msg) override { handleM8OneWireParam(msg); }

    static uint32_t mapKeyPressToMarkerBit(uint32_t u32Key) { return 1u << (u32Key - 1); }
    void processKeyPressMarker(const CM8DigiIoEvents::SData& events);
    void processKeyReleaseMarker(const CM8DigiIoEvents::SData& events);
    void handleMarkerStart(const CM8DigiIoEvents::SData& events);
    // Every keypad marker ends (bits 0..5, statuses, LED).
    void stopAll();
    // The end of a measurement: every running marker ends (the buttons', the
    // keypad's, the level and the periodic marker), every status is 0, the
    // LED off, the bits to the signal processing.
    void handleMeasurementStop();
    void handleMeasStop() override { handleMeasurementStop(); }

    bool isRunning() const { return m_bRunning; }
    void reset() { m_bRunning = false; }
    // Tests: their own steady clock (nullptr: the system's).
    static void setClock(FnSteadyNs pfnNow) { m_pfnNow = pfnNow; }

private:
    bool m_bRunning = false;
    uint64_t m_u64LastPressNs = 0;
    static FnSteadyNs m_pfnNow;
};

extern CMarkerUiButtonTriggerHandler MarkerUiButtonTriggerHandler;
extern CMarkerUIButtonPanelInfoHandler MarkerUIButtonPanelInfoHandler;
extern CMarkerUiButtonTimeoutRegisterHandler MarkerUiButtonTimeoutRegisterHandler;
extern CMarkerTimeoutReachedHandler MarkerTimeoutReachedHandler;
extern CM8DigiIoHandler M8DigiIoHandler;
}  // namespace Qor_Engine
