/*
 * Declares one handler class per route and one global object of each. A class names its parameter
 * ids as template arguments, registers them in registerObjectToDispatcher() and overrides just the
 * callbacks of the threads it listens to. The float settings are built differently: a common base
 * takes the id and the limits at construction, and small final classes supply the numbers. Apart
 * from the keypad status, the limits and the ids, the classes declare no data of their own, so
 * most routes depend only on the message and the stored parameters.
 */
#pragma once
// The core's routes for the M8 keypad, the accessory explorer, the weather
// accessories and the noise locator's detail view, and the checks of the
// analog-output settings that the remote service sets.
//
// Core thread only.

#include "Core/CoreParamHandler.h"

#include <cstdint>

namespace Qor_Engine
{
// Base for handlers whose ids are known at compile time. The array takes its length from the
// argument list, so at least one id is needed. To route a further id the same way, add it to the
// derived class's list; registration follows from that.
template <CParams::Enum... eIds>
class TAccessoryHandlerFor : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
};

// Input and output status share one callback that does not tell them apart; the forwarded copy
// goes the same way for both.
class CM8KeypadDataHandler final : public TAccessoryHandlerFor<CParams::ACCESSORY_KEYPAD_INPUT_STATUS_DATA,
                                                               CParams::ACCESSORY_KEYPAD_OUTPUT_STATUS_DATA>
{
public:
    void handleM8OneWireParam(CStdMsg& msg) override;
};
// The keypad's presence, and with it whether button markers are available
// (bit 15 of GLOBAL_STATE_SET_B).
class CM8KeypadStatusHandler final : public TAccessoryHandlerFor<CParams::ACCESSORY_KEYPAD_STATUS>
{
public:
    void handleM8OneWireParam(CStdMsg& msg) override;
    // The last status the keypad reported, or 0 if none has arrived yet.
    uint32_t getStatus() const { return m_u32Status; }
    // The marker-availability bit from the settings and the keypad status.
    void updateMarkerAvailability();

private:
    // Starts at 0, which the availability test treats like an absent keypad: with the keypad as
    // marker source, markers stay unavailable until a status of 1 arrives.
    uint32_t m_u32Status = 0;
};
// First step of a scan: the request from the Pavo core goes to the accessory explorer, unless a
// measurement runs.
class CUIAccessoryHandler final : public TAccessoryHandlerFor<CParams::ACCESSORY_SCAN>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
// Second step of a scan: a message from the explorer starts the weather sensor scan on the Kolt
// side. It checks the run status again, because a measurement may have started since the first
// step.
class CScanAccessoryHandler final : public TAccessoryHandlerFor<CParams::WEATHER_SENSOR_ACCESSORY_SCAN>
{
public:
    void handleAccessoryExplParam(CStdMsg& msg) override;
};
// Last step of a scan: the Kolt side's result goes to the explorer, and the explorer's message of
// the same id goes on to the Pavo core. The two callbacks have different targets, so a result is
// not sent back to its sender.
class CWeatherRemoteAccessoryScanResponseHandler final
    : public TAccessoryHandlerFor<CParams::WEATHER_SENSOR_ACCESSORY_SCAN_FINISHED>
{
public:
    void handleKoltRemoteCoreParam(CStdMsg& msg) override;
    void handleAccessoryExplParam(CStdMsg& msg) override;
};
// Works in both directions between the Kolt side and the explorer, also while a measurement runs.
class CAccessoryWeatherDataHandler final : public TAccessoryHandlerFor<CParams::SLM_ACCESSORY_WEATHER_DATA>
{
public:
    void handleKoltRemoteCoreParam(CStdMsg& msg) override;
    void handleAccessoryExplParam(CStdMsg& msg) override;
};
class CAccessoryWeatherCloseHandler final
    : public TAccessoryHandlerFor<CParams::ACCESSORY_WEATHER_MEAS_OPEN, CParams::ACCESSORY_WEATHER_MEAS_CLOSE>
{
public:
    void handleAccessoryExplParam(CStdMsg& msg) override;
};
class CAccessoryExplorerContentHandler final : public TAccessoryHandlerFor<CParams::ACCESSORY_EXPLORER_CONTENT>
{
public:
    void handleAccessoryExplParam(CStdMsg& msg) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};
// One-way from the Pavo core to the explorer; no other callback is overridden here.
class CAccessoryExplorerForwardHandler final
    : public TAccessoryHandlerFor<CParams::ACCESSORY_EXPLORER_ITEM_SELECTED,
                                  CParams::ACCESSORY_EXPLORER_SCROLL_TO_LIST_IDX,
                                  CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
class CAccessoryExplorerForwardToOsCoreHandler final
    : public TAccessoryHandlerFor<CParams::ACCESSORY_EXPLORER_DETAILED_INFO>
{
public:
    void handleAccessoryExplParam(CStdMsg& msg) override;
};
class CAccessoryExplorerNoiseLocatorDataHandler final : public TAccessoryHandlerFor<CParams::NOISELOC_RESULTS>
{
public:
    void handleDspParam(CStdMsg& msg) override;
};
class CAccessoryExplorerNoiseLocDataEnableHandler final
    : public TAccessoryHandlerFor<CParams::ACCESSORY_NOISELOC_DETAILEDVIEW_VISIBLE>
{
public:
    void handleAccessoryExplParam(CStdMsg& msg) override;
};
// The four outputs share these callbacks, and none of them looks at which output is meant: the
// copied message or the requested id carries that. Sets go to the one-wire thread, values from it
// go to the Pavo core, and a request is passed on rather than answered from a stored value.
class CAccessoryDetailedViewSwitchHandler final
    : public TAccessoryHandlerFor<CParams::ACCESSORY_IO_ADAPTER_OUTPUT_1, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2,
                                  CParams::ACCESSORY_IO_ADAPTER_OUTPUT_3, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_4>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
    void handleM8OneWireParam(CStdMsg& msg) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// A remote set of an analog-output setting: stored, to the signal
// processing, answered with code 0.
class CAnalogOutEnumSetupHandler final
    : public TAccessoryHandlerFor<CParams::ANLG_OUT_INTERFACE_TYPE, CParams::ANLG_OUT_XLRIN_SCALE_SLCT,
                                  CParams::ANLG_OUT_XLRIN_SCALE_FILTER>
{
public:
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};
// The float settings refuse values outside their range with code 1.
class AnalogOutFloatValSetupHandler : public CCoreParamHandler
{
public:
    // Both limits are inclusive. f32Min must not exceed f32Max, otherwise isValueOutOfRange()
    // refuses every value.
    AnalogOutFloatValSetupHandler(CParams::Enum eId, float f32Min, float f32Max)
        : m_eId(eId),
          m_f32Min(f32Min),
          m_f32Max(f32Max)
    {
    }
    // The id is a member here, not a template argument, so one class can serve settings that
    // differ only in id and limits.
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    // Used by the plain and the configuration set alike, so an override changes the check for
    // both.
    virtual bool isValueOutOfRange(float f32Value) const;

private:
    CParams::Enum m_eId;
    float m_f32Min;
    float m_f32Max;
};
class CAnalogOutMaxPeakLevelHandler final : public AnalogOutFloatValSetupHandler
{
public:
    // The limits passed here are what a remote set is checked against: -10.0 and 27.0 are
    // accepted, -10.5 is answered with OUT_OF_RANGE.
    CAnalogOutMaxPeakLevelHandler() : AnalogOutFloatValSetupHandler(CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU, -10.0f, 27.0f)
    {
    }
};
class CAnalogOutXlrScaleGainHandler final : public AnalogOutFloatValSetupHandler
{
public:
    CAnalogOutXlrScaleGainHandler() : AnalogOutFloatValSetupHandler(CParams::ANLG_OUT_XLRIN_SCALE_GAIN, -40.0f, 100.0f)
    {
    }
};
class CAnalogOutXlrScaleSplRefHandler final : public AnalogOutFloatValSetupHandler
{
public:
    // 0 lies outside this range, so a remote side cannot use it to clear the setting.
    CAnalogOutXlrScaleSplRefHandler()
        : AnalogOutFloatValSetupHandler(CParams::ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF, 40.0f, 160.0f)
    {
    }
};

// Defined in the source file of the same name. The order of construction between source files is
// not fixed, so another file's static initialisers should not rely on these objects.
extern CM8KeypadDataHandler M8KeypadDataHandler;
extern CM8KeypadStatusHandler M8KeypadStatusHandler;
extern CUIAccessoryHandler UIAccessoryHandler;
extern CScanAccessoryHandler ScanAccessoryHandler;
extern CWeatherRemoteAccessoryScanResponseHandler WeatherRemoteAccessoryScanResponseHandler;
extern CAccessoryWeatherDataHandler AccessoryWeatherDataHandler;
extern CAccessoryWeatherCloseHandler AccessoryWeatherCloseHandler;
extern CAccessoryExplorerContentHandler AccessoryExplorerContentHandler;
extern CAccessoryExplorerForwardHandler AccessoryExplorerForwardHandler;
extern CAccessoryExplorerForwardToOsCoreHandler AccessoryExplorerForwardToOsCoreHandler;
extern CAccessoryExplorerNoiseLocatorDataHandler AccessoryExplorerNoiseLocatorDataHandler;
extern CAccessoryExplorerNoiseLocDataEnableHandler AccessoryExplorerNoiseLocDataEnableHandler;
extern CAccessoryDetailedViewSwitchHandler AccessoryDetailedViewSwitchHandler;
extern CAnalogOutEnumSetupHandler AnalogOutEnumSetupHandler;
extern CAnalogOutMaxPeakLevelHandler AnalogOutMaxPeakLevelHandler;
extern CAnalogOutXlrScaleGainHandler AnalogOutXlrScaleGainHandler;
extern CAnalogOutXlrScaleSplRefHandler AnalogOutXlrScaleSplRefHandler;
}  // namespace Qor_Engine
