#pragma once
// The STIPA results on the core thread. The post-processing reports a
// finished measurement as a set-up, one report cycle per averaged cycle and
// the average (a single measurement: set-up and average); the manager keeps
// the last result in the core database (StipaResultDataStorage), makes it
// valid and unsaved with the average, sends it to the recording thread for
// the report when the user saves, and loads it back into the
// post-processing when the function is set up again. Also the STIPA
// recording manager, which sets the signal processing up for an index or an
// ambient-noise run; STIPA records no files while it measures.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/StipaResultDataStorage.h"
#include "Payloads/StipaRecords.h"
#include "threads/MsgPayloadHeap.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Qor_Engine
{
class CStipaResultDataException : public std::exception
{
public:
    explicit CStipaResultDataException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

class CStipaResultDataManager final : public CResultDataManagerBase, public CStipaResultDataManagerItf
{
public:
    // m_u32StoreState.
    enum EStoreState : uint32_t
    {
        NO_SETUP = 0,
        SETUP_STORED = 1,
        CYCLE_STORED = 2,
    };
    // The kept cycle's number while a stored result loads: no request matches.
    static constexpr uint32_t NO_CYCLE = 0xFFFFFFFF;
    static constexpr uint32_t SINGLE_MEASUREMENT = 0x7FFFFFFF;

    void storeReportSetup(CStipaReportSetup::SData& setup);
    static void fillInHeaderData(CStipaReportSetup::SData& setup);
    void storeCycle(const CStipaReportCycle::SData& cycle);
    void storeAverage(CStipaReportCycle::SData& average);

    // CResultDataManagerBase, CStipaResultDataManagerItf.
    bool isFinalReportAllowed() override { return true; }
    void sendResultToRecording(bool bFinal) override;
    void resetResult() override;
    bool isAlreadyStoredToReport() override { return m_Storage.isStoredToReport(); }
    void loadResult() override;

    // Payloads for the recording thread and the post-processing; a full
    // heap throws CStipaResultDataException, a failed read the storage's
    // exception.
    hheapobj_t getSetupOnMsgHeap();
    hheapobj_t getCycleOnMsgHeap(int i32Cycle);
    hheapobj_t getAverageOnMsgHeap();
    hheapobj_t getSingleMeasurementOnMsgHeap() { return getAverageOnMsgHeap(); }
    static void convertStiUnit(CStipaReportCycle::SData& cycle);

    void updateNumOfDbEntries();
    bool isResultSingleMesurement() const { return m_u32NumOfDbEntries == 1; }
    uint32_t getNumOfAvrgCycles() const { return m_u32NumOfDbEntries >= 2 ? m_u32NumOfDbEntries - 1 : 0; }

    CStipaResultDataStorage& storage() { return m_Storage; }
    const CStipaReportSetup::SData& keptSetup() const { return m_Setup; }

private:
    CStipaResultDataStorage m_Storage;
    CStipaReportSetup::SData m_Setup{};
    CStipaReportCycle::SData m_LastCycle{};
    CStipaReportCycle::SData m_LastAverage{};
    uint32_t m_u32NumOfDbEntries = 0;
};

class CStipaRecordingManager final : public CRecordingFcnBase, public CStipaRecordingManagerItf
{
public:
    static constexpr uint32_t PROGRESS_POPUP = 136;  // CPopups STIPA_AN_MEASURE_PROGRESS

    int64_t* getpStartTime(hheapobj_t) override { return nullptr; }
    CRecordingPathSetup::SData* getPathSetup(hheapobj_t) override { return nullptr; }
    // The set-up of the signal processing; an ambient-noise run opens its
    // progress popup. No set-up payload: no files.
    hheapobj_t getNewSetup() override;
    bool isRecordingOn() override { return false; }
    CParams::Enum getSetupParam() override { return CParams::UNDEF; }
    void handleMeasStop() override { closeAmbientNoiseMeasureProgress(); }
    void abortRecording() override;

    // CStipaRecordingManagerItf: the set-up when the signal processing asks.
    void setupDsp() override { (void)setupDspMode(); }
    // The measure mode sent: 1 ambient noise, 0 the index.
    uint32_t setupDspMode();
    static uint32_t getAmbientNoiseTimerSet(uint32_t u32Mode);
    void openAmbientNoiseMeasureProgress();
    void closeAmbientNoiseMeasureProgress();
};

// The result messages of the post-processing.
class CStipaResultSetupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_REPORT_SETUP); }
    void handlePostProcParam(CStdMsg& msg) override;
};

class CStipaResultCycleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_REPORT_CYCLE); }
    void handlePostProcParam(CStdMsg& msg) override;
};

class CStipaResultAverageHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_REPORT_AVERAGE); }
    void handlePostProcParam(CStdMsg& msg) override;
};

extern CStipaResultDataManager StipaResultDataManagerObj;
extern CStipaRecordingManager StipaRecordingManagerObj;
extern CStipaResultSetupHandler StipaResultSetupHandler;
extern CStipaResultCycleHandler StipaResultCycleHandler;
extern CStipaResultAverageHandler StipaResultAverageHandler;
}  // namespace Qor_Engine
