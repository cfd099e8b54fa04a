#pragma once
// A measurement stored on the card, handed over by the system service's file
// explorer to continue (resume) or to view: the recording thread copies its
// settings into the load table and its tables back, the core takes over the
// settings and the function and shows where the measurement came from. Also
// the displays' start time, elapsed time and name of the loaded measurement,
// and the headphone-jack status.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/Time/TimeStampParam.h"
#include "Payloads/StorageExplorer.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Qor_Engine
{
// FILE_EXPLORER_LOAD_TO_MF_ACTION.
class CResumeMeasurementHandler final : public CCoreParamHandler, public CResumeMeasurementItf
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::FILE_EXPLORER_LOAD_TO_MF_ACTION);
    }
    void handlePavoCoreParam(CStdMsg& msg) override { handleAction(msg); }
    void handleUiParam(CStdMsg& msg) override { handleAction(msg); }

    // No measurement series, sound-insulation partition or configuration is
    // active.
    static bool isResumeAllowed();
    // The working popup's id, -1 when none is open.
    using CCoreParamHandler::getValue;
    int32_t getValue() const override { return static_cast<int32_t>(m_u32PopupId); }
    const CExplorerLoadToMfAction::SData& action() const { return m_Action; }

    // The steps after the recording thread's answers.
    void onCoreSettingsLoaded(uint32_t u32Result);
    void onTablesLoaded(uint32_t u32Result);
    void abortResume();

private:
    void handleAction(CStdMsg& msg);
    void startResume();
    void closeWorkingMessage();
    void emitNothing() {}
    void confirmNothing(CPopupButton::Enum) {}

    unsigned m_u32PopupId = 0xFFFFFFFF;
    CExplorerLoadToMfAction::SData m_Action{};
};

// CORE_SETTINGS_LOAD_RESPONSE from the recording thread.
class CCopyCoreSettingsResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CORE_SETTINGS_LOAD_RESPONSE); }
    void handleRecordingParam(CStdMsg& msg) override;
};

// CORE_MEAS_VAL_LOAD_RESPONSE from the recording thread.
class CCopyDataTablesResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CORE_MEAS_VAL_LOAD_RESPONSE); }
    void handleRecordingParam(CStdMsg& msg) override;
};

// MEAS_START_TIME_STR_LOAD: the loaded measurement's start, local time.
class CMeasStartTimeStrLoadHandler final : public CCoreParamHandler
{
public:
    CMeasStartTimeStrLoadHandler();
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEAS_START_TIME_STR_LOAD); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void setLoadedStartTime(int64_t i64Ms) { m_StartTime.store(i64Ms); }
    void setUndefined() { m_StartTime.setToUndefined(); }

private:
    CTimeStampParam m_StartTime;
};

// TIME_SINCE_START_LOAD: the loaded measurement's elapsed time.
class CTimeSinceStartLoadHandler final : public CCoreParamHandler
{
public:
    static constexpr uint32_t UNDEFINED = 0x7FFFFFFF;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TIME_SINCE_START_LOAD); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void setElapsedMs(uint32_t u32Ms) { m_u32ElapsedMs = u32Ms; }
    uint32_t getElapsedMs() const { return m_u32ElapsedMs; }

private:
    uint32_t m_u32ElapsedMs = 0;
};

// LOADED_MEASUREMENT_PATH: the name of a measurement loaded for viewing, to
// the first display that asks after the load.
class CLoadedMeasPathHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::LOADED_MEASUREMENT_PATH); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void setPending() { m_bPending = true; }
    bool isPending() const { return m_bPending; }

    // { measurement name, suffix }: split at the third '_' from the right;
    // with fewer the whole entry is the name.
    static std::pair<std::string, std::string> getMeasurementName(const std::string& strEntry);

private:
    bool m_bPending = false;
};

// HEADPHONE_JACK_STATUS from the signal processing: stored and passed on to
// the system service.
class CHeadphoneJackStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::HEADPHONE_JACK_STATUS); }
    void handleDspParam(CStdMsg& msg) override;
};

extern CResumeMeasurementHandler ResumeMeasurementHandlerObj;
extern CMeasStartTimeStrLoadHandler MeasStartTimeStrLoadHandler;
extern CTimeSinceStartLoadHandler TimeSinceStartLoadHandler;
extern CLoadedMeasPathHandler LoadedMeasPathHandler;
}  // namespace Qor_Engine
