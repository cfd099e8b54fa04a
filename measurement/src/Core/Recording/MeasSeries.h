#pragma once
// Measurement series of the level meter and the reverberation time on the
// core: series mode per function, its start and end with the series button
// and its popups, in step with the signal processing or the post-processing;
// the daily split time of level-meter measurements; and the weather-station
// messages between the remote service, the signal processing, the recording
// thread and the accessory explorer.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/Recording/ResultDataManager.h"
#include "GlobalStateBits.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/RecordingSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CMeasSeriesEnableHandlerBase : public CCoreParamHandler
{
public:
    static constexpr uint32_t m_EnableTable[2] = {0, CGlobalStateSetA::MEAS_SERIES_ENABLED};
    static constexpr uint32_t m_DisableTable[2] = {CGlobalStateSetA::MEAS_SERIES_ENABLED, 0};
    // By 2 x enable value + series-active bit.
    static constexpr CSaveButtonState::Enum m_SaveButtonState[4] = {
        CSaveButtonState::SAVE, CSaveButtonState::SAVE, CSaveButtonState::START_SERIES, CSaveButtonState::END_SERIES};

    // The manager is only remembered here: it may be built after this
    // handler.
    CMeasSeriesEnableHandlerBase(CParams::Enum eId, CMeasFunction::Enum eFunction, CResultDataManagerBase* pManager)
        : m_eId(eId), m_eFunction(eFunction), m_pManager(pManager)
    {
    }

    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void initGlobalState() override;
    static void setSaveButtonState(uint32_t u32Value, bool bActive);
    // Bit 0x8000 of GLOBAL_STATE_SET_B: markers can be set.
    static void updateMarkersAvailable();

    virtual void sendToProcessing(CStdMsg& msg) = 0;
    virtual void sendResetToProcessing() = 0;

    CParams::Enum param() const { return m_eId; }
    CResultDataManagerBase* resultManager() const { return m_pManager; }

private:
    CParams::Enum m_eId;
    CMeasFunction::Enum m_eFunction;
    CResultDataManagerBase* m_pManager;
};

class CSlmMeasSeriesEnableHandler final : public CMeasSeriesEnableHandlerBase
{
public:
    CSlmMeasSeriesEnableHandler();
    uint32_t getValue(CParams::Enum eId) override;
    void sendToProcessing(CStdMsg& msg) override;
    void sendResetToProcessing() override;
};

class CRt60MeasSeriesEnableHandler final : public CMeasSeriesEnableHandlerBase
{
public:
    CRt60MeasSeriesEnableHandler();
    uint32_t getValue(CParams::Enum eId) override;
    void sendToProcessing(CStdMsg& msg) override;
    void sendResetToProcessing() override;
};

// The series button and what it starts and ends.
class CMeasSeriesButtonEventHandler final : public CCoreParamHandler, public CMeasSeriesButtonEventItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEAS_SERIES_BTN_PRESS_EVT); }
    void handleUiParam(CStdMsg& msg) override;

    void openStartSeriesPopup() override;
    void triggerMeasSeriesFinish() override;
    void resumeSlmSeries() override;
    void resumeRt60Series() override;
    void setSeriesActive();
    void setSeriesInactive() override;
    // The processing has finished the series: inactive, and in sound
    // insulation what waited for the end goes on: the partition's end the
    // user confirmed, or the top-menu selection that was asked for.
    void onSeriesFinished();
    bool isSeriesActive() const { return m_bSeriesActive; }
    // Level meter or reverberation time, with its series mode on.
    static bool isSeriesFunction();

private:
    void onEndSeriesConfirm(CPopupButton::Enum eButton);
    void markActive(bool bActive);

    bool m_bSeriesActive = false;
};

class CMeasSeriesStartResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEAS_SERIES_START_RESPONSE); }
    void handleUiParam(CStdMsg& msg) override;
};

class CMeasSeriesAddSkipResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEAS_SERIES_ADD_SKIP_RESPONSE); }
    void handleUiParam(CStdMsg& msg) override;
};

class CSlmMeasSeriesIncrCycleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MEAS_SERIES_POSITION_INCR); }
    void handleUiParam(CStdMsg& msg) override;
};

class CSlmMeasSeriesFinishAvrgHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MEAS_SERIES_FINISH); }
    void handleDspParam(CStdMsg& msg) override;
};

class CSlmMeasSeriesFinalReportTriggerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::SLM_MEAS_SERIES_DSP_FINALREPORT_TRIGGER);
    }
    void handleDspParam(CStdMsg& msg) override;
};

class CSlmMeasSeriesFullHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MEAS_SERIES_FULL_EVENT); }
    void handleDspParam(CStdMsg& msg) override;
};

class CSlmMeasSeriesPositionVisibleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MEAS_SERIES_VISIBLE_POSITION); }
    void handleDspParam(CStdMsg& msg) override;
};

class CSlmMeasSeriesNumPositionsHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MEAS_SERIES_NUM_OF_POSITIONS); }
    void handleDspParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // The parameter that holds the positions now: the top-menu entry's in a
    // sound insulation (UNDEF when it has none).
    static CParams::Enum positionsParam();
};

// The daily split time.
class CSplitTimeHandler final : public CCoreParamHandler
{
public:
    static constexpr int32_t MAX_SECONDS = 86399;
    static constexpr int32_t SPLIT_24_HOURS_AFTER_START = -1;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT); }
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    static bool isSplit24HoursAfterStart();
};

class CSplitTimeUiSetHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SET_SPLIT_TIME_SINCE_MIDNIGHT_UI); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    static uint32_t indexOf(int32_t i32Seconds);
};

class CSplitTimeUiViewHandler final : public CCoreParamHandler, public CSplitTimeUiViewItf
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void update(int32_t i32Seconds);
    void init();
    void updateAtMeasStart() override;
    void updateAtMeasStop() override { init(); }
    const CTimer::SData& view() const { return m_View; }

private:
    static CTimer::SData recordOf(int32_t i32Seconds);
    CTimer::SData m_View{};
};

class CSlmMeasSplitIntervalSecondsHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MEAS_SPLIT_INTERVAL_SECONDS); }
    uint32_t getValue(CParams::Enum eId) override;
};

// Weather-station messages.
class CWeatherHandlers final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleKoltRemoteCoreParam(CStdMsg& msg) override;
};

class CWeatherDataHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_WEATHER_DATA); }
    void handleKoltRemoteCoreParam(CStdMsg& msg) override;
    void handleDspParam(CStdMsg& msg) override;
};

extern CSlmMeasSeriesEnableHandler SlmMeasSeriesEnableHandler;
extern CRt60MeasSeriesEnableHandler Rt60MeasSeriesEnableHandler;
extern CMeasSeriesButtonEventHandler MeasSeriesButtonEventHandlerObj;
extern CMeasSeriesStartResponseHandler MeasSeriesStartResponseHandler;
extern CMeasSeriesAddSkipResponseHandler MeasSeriesAddSkipResponseHandler;
extern CSlmMeasSeriesIncrCycleHandler SlmMeasSeriesIncrCycleHandler;
extern CSlmMeasSeriesFinishAvrgHandler SlmMeasSeriesFinishAvrgHandler;
extern CSlmMeasSeriesFinalReportTriggerHandler SlmMeasSeriesFinalReportTriggerHandler;
extern CSlmMeasSeriesFullHandler SlmMeasSeriesFullHandler;
extern CSlmMeasSeriesPositionVisibleHandler SlmMeasSeriesPositionVisibleHandler;
extern CSlmMeasSeriesNumPositionsHandler SlmMeasSeriesNumPositionsHandler;
extern CSplitTimeHandler SplitTimeHandler;
extern CSplitTimeUiSetHandler SplitTimeUiSetHandler;
extern CSplitTimeUiViewHandler SplitTimeUiViewHandlerObj;
extern CSlmMeasSplitIntervalSecondsHandler SlmMeasSplitIntervalSecondsHandler;
extern CWeatherHandlers WeatherHandlers;
extern CWeatherDataHandler WeatherDataHandler;
}  // namespace Qor_Engine
