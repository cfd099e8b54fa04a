#pragma once
// The level meter's result data manager: the last level-meter result of the
// core thread, stored with the positions of a series through the result
// store, completed with the recording setup for the report writer, loaded
// back into the signal processing, and the list of wideband levels a report
// holds.
//
// Core thread only.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/SlmResultDataStorage.h"
#include "Payloads/SiRecords.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/AcousticsSets.h"

#include <memory>

namespace Qor_Engine
{
class CSlmResultDataManager final : public CResultDataManagerBase, public CSeriesResultDataManagerItf
{
public:
    CSlmResultDataManager();

    // The family's slots.
    bool isRecordingData() override;
    bool isFinalReportAllowed() override;
    // The working result with its setup to the recording thread as the end
    // of a report; bAddSignals adds the signal list also when no final
    // report is allowed.
    void sendResultToRecording(bool bAddSignals) override;
    // A provisional result of the running measurement: kept in the core
    // database as the result it would be saved with now, and sent to the
    // recording thread, which rewrites the measurement's report and result
    // file under their hidden names with it. Only for a single logged
    // measurement that runs; the stop's result replaces it.
    void sendProvisionalToRecording(CSlmResult::SData& result);
    void resetResult() override;
    bool isAlreadyStoredToReport() override { return m_Storage.isStoredToReport(); }

    // What the set-up handler asks when the signal processing starts.
    void loadSeries() override;
    void loadResult() override;

    bool isResultEnd();
    CParams::Enum getReportingParam();
    void resetAllResults() override;
    void resetWorkingDataStructs();
    void updateMeasurementOverlaod();
    hheapobj_t getResultOnMsgHeap();
    void sendResultToDsp();

    // The result of the signal processing completed and kept.
    void setupResult(CSlmResult::SData& result);
    void storeResultAndGetSetupData(CSlmResult::SData& result);
    void storeResult(CSlmResult::SData& result);
    void storeSeriesDataAndGetSetup(CSlmResult::SData& result);
    static void markPositionUsed(CSlmResult::SData& result) { result.PositionEnabled = 1; }
    // The report's used column (general setup byte 49).
    static void setUsedColumn(CSlmResult::SData& result, bool bOn) { result.Setup.GeneralSetup.Reserved3 = bOn ? 1 : 0; }
    void fillInHeaderData(CSlmResult::SData& result);
    // The report's part of a result sent to the recording thread.
    void prepareReportSetup(CSlmResult::SData& result, bool bAddSignals);
    void changePathForSeriesReport(hheapobj_t hResult);

    hheapobj_t getSeriesResultOnMsgHeap(int i32Position);
    void sendVisiblePositionToDsp(int i32Positions);
    void sendB2InL2WithValidOrDefaultValues(const CSiSpectrumData::SData* pRecord, bool bValid);
    int getNumOfSeriesPositions(CSiTopMenuSelect::Enum eView);
    int getNumOfSiSeriesPositions(CSiBaseMeasurement::Enum eBase);
    bool getSeriesPositionData(CSlmResult::SData& result, int i32Position);
    static CParams::Enum getNumOfPositionsParam(CSiBaseMeasurement::Enum eBase);
    static bool isTopMenuSelectionL2(uint32_t u32View) { return u32View >= 4 && u32View <= 7; }
    void loadSiAverage(CSiBaseMeasurement::Enum eBase);

    // The wideband levels of a report.
    static void fillWbSignals(CRecordingSlmSetup::SData& setup);
    static void fillAllWbSignals(CRecordingSlmSetup::SData& setup);
    static void fillSellectedWbSignals(CRecordingSlmSetup::SData& setup);
    static void fillSoundInsulationWbSignals(CRecordingSlmSetup::SData& setup);

    CSlmResult::SData& working() { return *m_pResult; }
    CSlmResultDataStorage& storage() { return m_Storage; }

private:
    static void setSavedState();
    static void setUnsavedState();
    static void fillPathFromSavePath(CRecordingPathSetup::SData& path);

    // 12104 bytes: a member on the heap, never on the core thread's stack.
    std::unique_ptr<CSlmResult::SData> m_pResult;
    CSlmResultDataStorage m_Storage;
};

extern CSlmResultDataManager SlmResultDataManagerObj;
}  // namespace Qor_Engine
