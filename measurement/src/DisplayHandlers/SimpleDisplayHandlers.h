#pragma once
// Small core handlers that store, reflect or forward single parameters
// between the displays, the system service, the software-test tool, the
// signal processing and the recording thread, and the lost-message counter
// that turns the framework's marker file into a number the displays show.
//
// Most differ only in their parameters and where a message goes: one-line
// specialisations of a few shapes. Core thread only.

#include "Core/CoreParamHandler.h"

#include <cstdint>

namespace Qor_Engine
{
// A core handler of a fixed set of parameters.
template <CParams::Enum... eIds>
class TDisplayHandlerFor : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
};

// A display's set is stored and shown on every display.
template <CParams::Enum... eIds>
class TUiStoreAndReflect : public TDisplayHandlerFor<eIds...>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};
// What the software-test tool sends goes on to the system service.
template <CParams::Enum... eIds>
class TSwTestToPavoCore : public TDisplayHandlerFor<eIds...>
{
public:
    void handleSwTestParam(CStdMsg& msg) override;
};
// A display's set goes on to the system service.
template <CParams::Enum... eIds>
class TUiToPavoCore : public TDisplayHandlerFor<eIds...>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

// MSG_Q_LOST_COUNTER: every 5 s, one step when any message was lost since.
class CLostMessageInfo final : public TDisplayHandlerFor<CParams::MSG_Q_LOST_COUNTER>
{
public:
    static constexpr unsigned PERIOD_MS = 5000;
    // Also starts the 5-s timer.
    bool registerObjectToDispatcher() override;
    void handlePeriodicParam(CStdMsg& msg) override;
};

class COverloadHandler final : public TDisplayHandlerFor<CParams::MEASUREMENT_OVERLOAD>
{
public:
    void handleDspParam(CStdMsg& msg) override;
};

class CSimpleUiReflectHandler final
    : public TUiStoreAndReflect<CParams::SLM_TRAFFIC_LIGHT_ON, CParams::SLM_PANEL_LAYOUT, CParams::SENSOR_MODEL_NUMBER,
                                CParams::SENSOR_MANUFACTURER_ID, CParams::SLM_RECORDING_ALL_SIGNALS,
                                CParams::SLM_XT_CHART_ZOOM_X_SCALE, CParams::STIPA_AN_MEASURE_TIME,
                                CParams::SLM_SPECTRUM_CURSOR_POSITION, CParams::M8_DIGI_IO_PIN2,
                                CParams::M8_DIGI_IO_PIN4>
{
};

// The web server's settings: the system service runs it, for every client.
class CWebServerHandler final : public TDisplayHandlerFor<CParams::WEB_ADMIN_PWD_HASH, CParams::WEB_OFF_ON>
{
public:
    void handleSwTestParam(CStdMsg& msg) override;
};
class CConnectionWatchdogTimeoutHandler final : public TSwTestToPavoCore<CParams::NM_CONNECTION_WATCHDOG_TIMEOUT>
{
};
class CConnectionWatchdogActiveHandler final : public TDisplayHandlerFor<CParams::NM_CONNECTION_WATCHDOG_ACTIVE>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
// The network connection is lost for good: the instrument goes down.
class CConnectionWatchdogPopupHandler final : public TDisplayHandlerFor<CParams::NM_OPEN_CONN_WATCHDOG_POPUP>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
// The recording queue's high-water mark.
class CDiskMsgQMaxHandler final : public TDisplayHandlerFor<CParams::DISK_MSG_Q_MAX>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};
class CGlobalVisibilityOffHandler final : public TDisplayHandlerFor<CParams::STREAM_VISIBILITY_GLOBAL_OFF>
{
public:
    static const CParams::Enum m_aeVisibilities[11];
    void handlePavoCoreParam(CStdMsg& msg) override;
};
class CCursorIncrementHandler final : public TDisplayHandlerFor<CParams::CURSOR_POSITION_INCREMENT>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};
// The spectrum cursor as the signal processing moves it; in manual mode it
// is also the active function's stored cursor setting.
class CCursorPositionHandler final : public TDisplayHandlerFor<CParams::CURSOR_POSITION>
{
public:
    void handleDspParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

    static bool isManualMode();
    static CParams::Enum getDbMappingParam();

private:
    uint32_t m_u32Position = 0;
};
class CShutDownRequestHandler final : public TUiToPavoCore<CParams::SYSTEM_SHUT_DOWN_REQUEST>
{
};
class CDisplayBrightnessHandler final : public TDisplayHandlerFor<CParams::DISPLAY_BRIGHTNESS>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
// Stored, and the recording thread keeps its own copy for the file headers.
class CDeviceNameHandler final : public TDisplayHandlerFor<CParams::DEVICE_NAME>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
// The remote display's screen-lock key locks the instrument's own display.
class CScreenLockToggleRedirect final : public TDisplayHandlerFor<CParams::SCREEN_LOCK_TOGGLE>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};
class CAudioRecDisabledHandler final : public TDisplayHandlerFor<CParams::AUDIO_REC_PERMANENTLY_DISABLED>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
// Whether a stored setting changed since the last question.
class CDatabaseChangedHandler final : public TDisplayHandlerFor<CParams::DATA_BASE_HAS_CHANGED>
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

extern CLostMessageInfo LostMessageInfo;
extern COverloadHandler OverloadHandler;
extern CSimpleUiReflectHandler SimpleUiReflectHandler;
extern CWebServerHandler WebServerHandler;
extern CConnectionWatchdogTimeoutHandler ConnectionWatchdogTimeoutHandler;
extern CConnectionWatchdogActiveHandler ConnectionWatchdogActiveHandler;
extern CConnectionWatchdogPopupHandler ConnectionWatchdogPopupHandler;
extern CDiskMsgQMaxHandler DiskMsgQMaxHandler;
extern CGlobalVisibilityOffHandler GlobalVisibilityOffHandler;
extern CCursorIncrementHandler CursorIncrementHandler;
extern CCursorPositionHandler CursorPositionHandler;
extern CShutDownRequestHandler ShutDownRequestHandler;
extern CDisplayBrightnessHandler DisplayBrightnessHandler;
extern CDeviceNameHandler DeviceNameHandler;
extern CScreenLockToggleRedirect ScreenLockToggleRedirect;
extern CAudioRecDisabledHandler AudioRecDisabledHandler;
extern CDatabaseChangedHandler DatabaseChangedHandler;
}  // namespace Qor_Engine
