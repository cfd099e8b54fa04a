#pragma once
// The averages of a sound insulation's base measurements on the core thread
// (source-room levels L1-1 .. L1-4, receiving-room levels L2-1 .. L2-4,
// background noise B2, reverberation time T2) in one record: kept in the
// core database ("SiAverages", one "SIAV" blob) so they survive a restart,
// and sent to the post-processing thread, where the calculation server
// works on them. Also the final report: when the calculation server's final
// result arrives, the whole measurement goes to the recording thread.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Recording/ChunkBasedStorage.h"
#include "Core/Recording/ResultDataManager.h"
#include "Payloads/Rt60Records.h"
#include "Payloads/SiRecords.h"
#include "Payloads/SlmResults.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Qor_Engine
{
class CSiAverageStorage : public CChunkBasedStorage
{
public:
    static constexpr const char* TABLE = "SiAverages";
    static constexpr uint32_t BLOB_TAG = tag("SIAV");
    static constexpr uint32_t VERSION = 0;
    static constexpr unsigned SPECTRUM_LENGTH = sizeof(CSiSpectrumData::SData);
    static constexpr unsigned T2_LENGTH = sizeof(CSiRt60Data::SData);
    static constexpr unsigned BLOB_SIZE = sizeof(SBlobHeader) + CSiMeasAverages::SPECTRA_N *
                                                                     (sizeof(SChunkHeader) + SPECTRUM_LENGTH) +
                                          sizeof(SChunkHeader) + T2_LENGTH;
    static const uint32_t m_au32ChunkTags[CSiMeasAverages::SPECTRA_N + 1];

    bool write(const CSiMeasAverages::SData& record);
    // No blob: CTempLoadException "could not get SI Averages from data base".
    void read(CSiMeasAverages::SData& record);
    static void parseData(unsigned char* pBlob, unsigned u32Size, CSiMeasAverages::SData& record);
    static std::vector<unsigned char> makeBlob(const CSiMeasAverages::SData& record, bool bStoredToReport);
    void clear();

    bool isStoredToReport() const { return m_bStoredToReport; }

private:
    bool m_bStoredToReport = false;
};
static_assert(CSiAverageStorage::BLOB_SIZE == 5720);

class CSiAverageManager final : public CResultDataManagerBase, public CSiAverageManagerItf
{
public:
    CSiAverageManager();

    // CSiAverageManagerItf.
    bool isRubberBall() const override;
    void setRt60Result(const CRt60MeasSeriesPosition::SData& average) override { (void)setRt60Result(&average); }
    void setSlmResult(const CSlmResult::SData& result) override { (void)setSlmResult(&result); }
    // The averages from the core database; the B2 average into the record.
    bool loadB2Average(CSiSpectrumData::SData& average) override;

    static CSiTopMenuSelect::Enum getSiTopMenuFromBaseMeasurement(CSiBaseMeasurement::Enum eBase);
    // The record of the kind selected in SI_TOP_MENU_SELECT (0 .. 8), else null.
    CSiSpectrumData::SData* getpSpectrumAverage();
    const CSiSpectrumData::SData* getpB2SpectrumAverage() const { return &m_pRecord->Spectra[CSiTopMenuSelect::B2]; }
    // Stores the selected kind's spectrum; false while no level kind is selected.
    bool setSlmResult(const CSlmResult::SData* pResult);
    bool setRt60Result(const CRt60MeasSeriesPosition::SData* pPosition);
    void invalidateAverage(uint32_t u32Kind);
    CParams::Enum getNumOfAveragesParam() const;
    // The T20 or T30 values of the position by SI_RT_MODE.
    static const float* getpRt60Result(const CRt60MeasSeriesPosition::SData* pPosition);
    bool loadFromStorage() override;
    void updateNumsOfAverages();
    void sendAveragesToPostProc();
    void resetResult() override;

    const CSiMeasAverages::SData& record() const { return *m_pRecord; }
    bool isLoaded() const { return m_bLoaded; }
    CSiAverageStorage& storage() { return m_Storage; }
    // As after a program start (tests).
    void forget();

private:
    CSiAverageStorage m_Storage;
    std::unique_ptr<CSiMeasAverages::SData> m_pRecord;
    bool m_bLoaded = false;
};

class CSiReportException : public std::exception
{
public:
    explicit CSiReportException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

class CSiFinalReportHandler final : public CCoreParamHandler
{
public:
    static constexpr uint32_t LEVEL_UNIT = 4;   // CUnits dB
    static constexpr uint32_t TIME_UNIT = 26;   // CUnits s
    static constexpr uint32_t NO_VALUE = 0x7FFFFFFF;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_FINAL_RESULT); }
    void handlePostProcParam(CStdMsg& msg) override;
    static bool areDataAvailable();

    void sendSetupToReporting();
    void sendMeasDataToReporting();
    void sendSlmDataToReporting(CSiTopMenuSelect::Enum eKind);
    void sendSlmPositionDataToReporting(CSiTopMenuSelect::Enum eKind, unsigned u32Position);
    void sendRt60DataToReporting();
    void sendRt60PositionDataToReporting(unsigned u32Position);
};

extern CSiAverageManager SiAverageManagerObj;
extern CSiFinalReportHandler SiFinalReportHandler;
}  // namespace Qor_Engine
