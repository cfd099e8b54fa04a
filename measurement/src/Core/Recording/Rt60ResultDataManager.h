#pragma once
// The reverberation-time results on the core thread. The post-processing
// reports a measurement as a set-up, one line per cycle and the average (a
// series as a series set-up, its positions and the series average); the
// manager stores each as it comes (Rt60ResultDataStorage), marks the result
// valid with the average, sends the stored records to the recording thread
// when the measurement is saved, and loads them back into the
// post-processing when the function is set up again. A sound insulation
// keeps its reverberation-time parts in tables of its own.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/Rt60ResultDataStorage.h"
#include "Payloads/Rt60Records.h"
#include "threads/MsgPayloadHeap.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Qor_Engine
{
class CRt60ResultDataException : public std::exception
{
public:
    explicit CRt60ResultDataException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

class CRt60ResultDataManager final : public CResultDataManagerBase, public CSeriesResultDataManagerItf
{
public:
    // m_u32StoreState.
    enum EStoreState : uint32_t
    {
        NO_SETUP = 0,
        SETUP_STORED = 1,
        DATA_STORED = 2,
    };

    // RT60_REPORT_SETUP: the report tables of the function start empty.
    void storeReportSetup(CRt60ReportSetup::SData& setup);
    // RT60_MEAS_SERIES_REP_SETUP: the set-up is completed in place (it goes
    // on to the recording thread).
    void storeSeriesSetup(CRt60ReportSetup::SData& setup);
    void storeCycle(const CRt60ReportCycle::SData& cycle);
    void storePosition(const CRt60MeasSeriesPosition::SData& position);
    // Stored as row 0 whatever number it came with; the result is valid.
    void storeAverage(CRt60ReportCycle::SData& cycle);
    void storePositionAverage(CRt60MeasSeriesPosition::SData& position);
    // RT60_REPORT_ABORT.
    void abortResultStore();

    // CResultDataManagerBase, CSeriesResultDataManagerItf.
    bool isRecordingData() override;
    bool isFinalReportAllowed() override { return true; }
    void sendResultToRecording(bool bFinal) override;
    void resetResult() override;
    bool isAlreadyStoredToReport() override { return m_Storage.isStoredToReport(); }
    void loadResult() override;
    void loadSeries() override;

    // The reverberation-time and the sound-insulation tables (remote reset).
    void resetAllResults() override;
    // The positions of the current function's series; -1 on failure.
    int getNumOfSeriesPositions();
    // Position n, zeroed first; throws as the storage does.
    void getSeriesPositionData(CRt60MeasSeriesPosition::SData& position, int i32Position);
    // Sound-insulation import: the T2 series average to the average manager.
    void loadSiAverage();

    // Payloads for the recording thread; a full heap throws
    // CRt60ResultDataException, a failed read the storage's exception.
    hheapobj_t getSetupOnMsgHeap();
    hheapobj_t getCycleOnMsgHeap(int i32Cycle);
    hheapobj_t getAverageOnMsgHeap();
    hheapobj_t getPositionOnMsgHeap(int i32Position);
    hheapobj_t getPositionAverageOnMsgHeap() { return getPositionOnMsgHeap(0); }

    CRt60ResultDataStorage& storage() { return m_Storage; }
    const CRt60ReportSetup::SData& keptSetup() const { return m_Setup; }

private:
    void storeSetup(CRt60ReportSetup::SData& setup);
    void setupSetup(CRt60ReportSetup::SData& setup);
    static void fillInHeaderData(CRt60ReportSetup::SData& setup);
    void sendVisiblePositionToPostProc(int i32Positions);
    static void setLoadedTimes(const CRt60ReportSetup::SData& setup, uint32_t u32ElapsedMs);
    static void sendToPostProc(CParams::Enum eId, uint32_t u32Value = 0);

    CRt60ResultDataStorage m_Storage;
    CRt60ReportSetup::SData m_Setup{};
    CRt60ReportCycle::SData m_LastCycle{};
    int32_t m_i32LastCycle = -1;  // the number of m_LastCycle; -1 for none
    CRt60ReportCycle::SData m_Average{};
};

// The reverberation time records no files at its start: the audio of a
// measurement comes through the audio-file handlers.
class CRt60RecordingManager final : public CRecordingFcnBase
{
public:
    int64_t* getpStartTime(hheapobj_t) override { return nullptr; }
    CRecordingPathSetup::SData* getPathSetup(hheapobj_t) override { return nullptr; }
    // The cursor mode the function needs goes to the signal processing; no
    // set-up (an invalid handle).
    hheapobj_t getNewSetup() override;
    bool isRecordingOn() override;
    CParams::Enum getSetupParam() override { return CParams::UNDEF; }
    void abortRecording() override;
};

// RT60_RECORDING_AUDIO_MODE.
class CRt60RecordingAudioModeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_RECORDING_AUDIO_MODE); }
    // 0 in a sound insulation or while audio recording is permanently
    // disabled, else the stored value.
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    static bool isAudioRecordingForbidden();
};

// The result messages of the post-processing.
class CRt60ResultSetupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_REPORT_SETUP); }
    void handlePostProcParam(CStdMsg& msg) override;
};
class CRt60ResultCycleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_REPORT_CYCLE); }
    void handlePostProcParam(CStdMsg& msg) override;
};
class CRt60ResultAverageHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_REPORT_AVERAGE); }
    void handlePostProcParam(CStdMsg& msg) override;
};
class CRt60ResultAbortHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_REPORT_ABORT); }
    void handlePostProcParam(CStdMsg& msg) override;
};
class CRt60MeasSeriesSetupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_MEAS_SERIES_REP_SETUP); }
    void handlePostProcParam(CStdMsg& msg) override;
};
class CRt60MeasSeriesResultHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        static constexpr CParams::Enum kaeIds[] = {CParams::RT60_MEAS_SERIES_REP_POSITION,
                                                   CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE};
        return registerMyParams(kaeIds);
    }
    void handlePostProcParam(CStdMsg& msg) override;
};
class CRt60MeasSeriesFullHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_MEAS_SERIES_FULL_EVENT); }
    void handlePostProcParam(CStdMsg& msg) override;
};
class CRt60MeasSeriesFinishAvrgHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_MEAS_SERIES_FINISH); }
    void handlePostProcParam(CStdMsg& msg) override;
};

extern CRt60ResultDataManager Rt60ResultDataManagerObj;
extern CRt60RecordingManager Rt60RecordingManager;
extern CRt60RecordingAudioModeHandler Rt60RecordingAudioModeHandler;
extern CRt60ResultSetupHandler Rt60ResultSetupHandler;
extern CRt60ResultCycleHandler Rt60ResultCycleHandler;
extern CRt60ResultAverageHandler Rt60ResultAverageHandler;
extern CRt60ResultAbortHandler Rt60ResultAbortHandler;
extern CRt60MeasSeriesFinishAvrgHandler Rt60MeasSeriesFinishAvrgHandler;
extern CRt60MeasSeriesFullHandler Rt60MeasSeriesFullHandler;
extern CRt60MeasSeriesSetupHandler Rt60MeasSeriesSetupHandler;
extern CRt60MeasSeriesResultHandler Rt60MeasSeriesResultHandler;
}  // namespace Qor_Engine
