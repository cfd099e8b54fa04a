#pragma once
// The level meter's member of the recording managers and the core handlers
// of its recording settings: what a level-meter measurement logs, how its
// audio is recorded, how its files split, and where each level result of the
// signal processing goes (result store, sound-insulation averages, report).
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/SlmRecordingSignals.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstdint>

namespace Qor_Engine
{
class CSlmRecordingManager final : public CRecordingFcnBase
{
public:
    static constexpr int64_t SI_KSET_TIME_STAMP = 0x7FFFFFFF00000000LL;

    int64_t* getpStartTime(hheapobj_t hSetup) override;
    CRecordingPathSetup::SData* getPathSetup(hheapobj_t hSetup) override;
    void fillMeasSeriesIdx() override;
    hheapobj_t getNewSetup() override;
    bool isRecordingOn() override;
    CParams::Enum getSetupParam() override { return CParams::SLM_RECORDING_WB_SETUP; }
    void switchDspAudioOff() override;
    void triggerWeatherSetup(const CRecordingSlmSetup::SData& setup) override;

    // A new 2560-byte setup in the payload heap; invalid when none is free.
    hheapobj_t getSetup();
    void fillWbSetupBuffer(CRecordingSlmSetup::SData& setup);
    // SLM_RECORDING_SPLIT from the signal processing: the files of the
    // measurement close and the next ones open.
    void splitRecording(uint32_t u32Type);

    void setUiRecordingInterval(uint32_t u32Interval);
    void setWeatherRecordingInterval(uint32_t u32Interval);
    static void forwardRecordingOnToDsp();
    static void forwardRecordingIntervalToDsp();
    static void forwardWeatherRecordingIntervalToDsp();
    static bool isSelectAllSignals();
    static void setUseUtcInTextFiles(CRecordingSlmSetup::SData& setup);
    // The parts of the setup that a stored result's header carries too.
    static void fillMarkerSetup(CRecordingSlmSetup::SData& setup);
    static void fillKSet(CRecordingSlmSetup::SData& setup);
    static void fillIntervalsAndTimer(CRecordingSlmSetup::SData& setup);
    static void fillLevelSettings(CRecordingSlmSetup::SData& setup);
    static void fillSpectrumSetup(CRecordingSlmSetup::SData& setup);

    // The next series index starts a new series.
    void setNewSeries(bool bNew) { m_bNewSeries = bNew; }
    CSlmWbRecordingSignals& signals() { return m_Signals; }

private:
    static void setupSavePath();
    static bool mayForwardToDsp();

    bool m_bNewSeries = false;
    CSlmWbRecordingSignals m_Signals;
};

// Rows and final values of a log: on to the recording thread while its files
// are open.
class CSlmRecordingDataHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleDspParam(CStdMsg& msg) override;
};

class CSlmRecordingOnHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_ON); }
    uint32_t getValue(CParams::Enum eId) override;
};

class CSlmSplitIntervalHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPLIT_INTERVAL); }
    void handleUiParam(CStdMsg& msg) override;
    void initGlobalState() override;
};

class CSlmUtcInTextFileHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_UTC_IN_TEXT_FILES); }
    bool isUtcInTextFileActive();
};

class CSlmRecordingIntervalHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_INTERVAL); }
    uint32_t getValue(CParams::Enum eId) override;
};

class CSlmRecordingIntervalUiHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_INTERVAL_UI); }
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    void initGlobalState() override;
};

class CSlmRecordingSpectraHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_SPECTRA); }
    void handleUiParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
};

class CSlmRecordingAudioModeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_AUDIO_MODE); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    static bool isRecordingDisabled();
};

class CSlmAudioFormatHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_AUDIO_FORMAT); }
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    void initGlobalState() override;
};

class CSlmAudioSampleRateHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE); }
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    // The lowest sample-rate member the format accepts.
    static uint32_t minimumFor(uint32_t u32Format);
};

// Display sets that are only guarded, stored and shown.
class CSlmAudioAdpcm0dBFSHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_AUDIO_ADPCM_0DBFS); }
    void handleUiParam(CStdMsg& msg) override;
};

class CSlmRecordingWeatherIntervalHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_WEATHER_RECORDING_INTERVAL); }
    void handleUiParam(CStdMsg& msg) override;
};

class CSlmDbgResultToDspHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SEND_RESULT_DATA_TO_DSP); }
    void handleSwTestParam(CStdMsg& msg) override;
};

class CSlmDailySplitHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_SPLIT); }
    void handleDspParam(CStdMsg& msg) override;
};

class CSlmRecordingSelectedSignalsHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_SELECTED_SIGNALS); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// SLM_RESULT from the signal processing: stored, and routed to the report;
// SLM_REPORT_RESULT_REPEAT from it, a single measurement's result so far
// while it runs: kept against a power loss.
class CSlmResultHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParams({CParams::SLM_RESULT, CParams::SLM_REPORT_RESULT_REPEAT});
    }
    void handleDspParam(CStdMsg& msg) override;
};

extern CSlmRecordingManager SlmRecordingManager;
extern CSlmRecordingDataHandler RecordingDataHandler;
extern CSlmRecordingOnHandler SlmRecordingOnHandler;
extern CSlmSplitIntervalHandler SlmSplitIntervalHandler;
extern CSlmUtcInTextFileHandler SlmUtcInTextFileHandler;
extern CSlmRecordingIntervalHandler SlmRecordingIntervalHandler;
extern CSlmRecordingIntervalUiHandler SlmRecordingIntervalUiHandler;
extern CSlmRecordingSpectraHandler SlmRecordingSpectraHandler;
extern CSlmRecordingAudioModeHandler SlmRecordingAudioModeHandler;
extern CSlmAudioFormatHandler SlmAudioFormatHandler;
extern CSlmAudioSampleRateHandler SlmAudioSampleRateHandler;
extern CSlmAudioAdpcm0dBFSHandler SlmAudioAdpcm0dBFSHandler;
extern CSlmRecordingWeatherIntervalHandler SlmRecordingWeatherIntervalHandler;
extern CSlmDbgResultToDspHandler SlmDbgResultToDspHandler;
extern CSlmDailySplitHandler SlmDailySplitHandler;
extern CSlmRecordingSelectedSignalsHandler SlmRecordingSelectedSignalsHandler;
extern CSlmResultHandler SlmResultHandler;
}  // namespace Qor_Engine
