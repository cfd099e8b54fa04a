#pragma once
// The last level-meter result and the positions of a level-meter series in
// the core database, so that they can be shown, reported, exported into a
// result file and loaded again after a restart. Three record kinds on the
// chunk frame: "SLM" (the single result), "SRSP" (a series setup) and "SRPS"
// (a series position). Enumerated fields are stored as wire ids, so a stored
// record does not depend on member numbering; a stored id outside its set
// fails the load with the set's text.
//
// Core thread only.

#include "Core/Recording/ChunkBasedStorage.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/AcousticsSets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor_Engine
{
class CSlmTempLoadException : public std::exception
{
public:
    explicit CSlmTempLoadException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

class CSlmResultDataStorage : public CChunkBasedStorage
{
public:
    static constexpr uint32_t SLM_TAG = 0x004D4C53;  // "SLM" and a zero byte
    static constexpr uint32_t SERIES_SETUP_TAG = tag("SRSP");
    static constexpr uint32_t SERIES_POSITION_TAG = tag("SRPS");
    static constexpr uint32_t SETUP_CHUNK = tag("SETP");
    static constexpr uint32_t WIDEBAND_CHUNK = tag("WBDT");
    static constexpr uint32_t SPECTRUM_CHUNK = tag("SPDT");
    static constexpr unsigned SETUP_LENGTH = 64;
    static constexpr unsigned WIDEBAND_LENGTH = 1176;
    static constexpr unsigned SPECTRUM_ENTRY_LENGTH = 592;
    static constexpr unsigned SPECTRUM_LENGTH = 24 + CSlmResultSpectrumData::SPECTRA_N * SPECTRUM_ENTRY_LENGTH;
    static constexpr unsigned CHUNK_HEADER = sizeof(SChunkHeader);
    static constexpr unsigned SLM_RECORD_SIZE = sizeof(SBlobHeader) + 3 * CHUNK_HEADER + SETUP_LENGTH +
                                                WIDEBAND_LENGTH + SPECTRUM_LENGTH;
    static constexpr unsigned SERIES_SETUP_SIZE = sizeof(SBlobHeader) + CHUNK_HEADER + SETUP_LENGTH;
    static constexpr unsigned SERIES_POSITION_SIZE =
        sizeof(SBlobHeader) + 2 * CHUNK_HEADER + WIDEBAND_LENGTH + SPECTRUM_LENGTH;
    static constexpr uint32_t SPECTRUM_ENTRY_MARK = 0x00A5A5A5;
    // Flags bit 1: the position was disabled (its used flag's bit 0 clear).
    static constexpr uint32_t POSITION_UNUSED_FLAG = 1u << 1;
    static constexpr uint32_t VERSION = 0;
    static constexpr const char* SLM_SERIES_HEADER = "SlmSeriesHeader";
    static constexpr const char* SLM_SERIES_DATA = "SlmSeriesData";

    // The tables of the function now active.
    void setReportTableName();
    void setSeriesTableName(CSiTopMenuSelect::Enum eView);
    void setSiSeriesTableName(CSiBaseMeasurement::Enum eBase);
    void setSiSeriesTableName(CSiTopMenuSelect::Enum eView);
    void restoreCurrentTableName();
    void changeSeriesTableNames(const char* pszHeader, const char* pszData);

    // Each false when the record could not be stored (logged).
    bool write(const CSlmResult::SData& result);
    bool writeSeriesSetup(const CSlmResult::SData& result);
    bool writeSeriesPosition(const CSlmResult::SData& result);
    // A series cycle (report status 3; the first also writes the setup) or
    // the series end (status 4, stored as the average, position 0).
    bool writeSeries(CSlmResult::SData& result);

    // False when nothing is stored; a stored record that cannot be read
    // throws CSlmTempLoadException, CTempLoadException or CDataTypeException.
    bool read(CSlmResult::SData& result);
    bool readSeriesSetup(CSlmResult::SData& result);
    bool readSiSeriesSetup(CSlmResult::SData& result, CSiBaseMeasurement::Enum eBase);
    bool readSeriesPosition(CSlmResult::SData& result, int i32Position);
    // Positions stored (the average not counted); -1 on failure.
    int getNumOfPositions();

    void clearSlm();
    void clearSoundInsulation();
    void deleteSiSeries(CSiTopMenuSelect::Enum eView);
    void deleteSingleSiSeries(CSiTopMenuSelect::Enum eView);

    bool isStoredToReport() const { return m_bStoredToReport; }
    void setStoredToReport(bool bStored) { m_bStoredToReport = bStored; }
    // The CRunStatus wire id of the last setup chunk read.
    uint32_t runStatus() const { return m_u32RunStatus; }
    const std::string& reportTable() const { return m_strReportTable; }
    const std::string& headerTable() const { return m_strHeaderTable; }
    const std::string& dataTable() const { return m_strDataTable; }

    // The records as they are stored; exposed for the readers of the core
    // database (result files carry the same bytes).
    std::vector<unsigned char> makeResultRecord(const CSlmResult::SData& result) const;
    std::vector<unsigned char> makeSeriesSetupRecord(const CSlmResult::SData& result) const;
    std::vector<unsigned char> makeSeriesPositionRecord(const CSlmResult::SData& result) const;
    void parseData(unsigned char* pRecord, unsigned u32Size, CSlmResult::SData& result);
    void parseSeriesSetup(unsigned char* pRecord, unsigned u32Size, CSlmResult::SData& result);
    void parseSeriesResult(unsigned char* pRecord, unsigned u32Size, CSlmResult::SData& result);

private:
    uint32_t flagsOf(const CSlmResult::SData& result, bool bPositionFlag) const;
    void appendSetupChunk(std::vector<unsigned char>& record, const CSlmResult::SData& result) const;
    void appendWidebandChunk(std::vector<unsigned char>& record, const CSlmResult::SData& result) const;
    void appendSpectrumChunk(std::vector<unsigned char>& record, const CSlmResult::SData& result) const;
    void copySetupToResult(unsigned char* pChunk, CSlmResult::SData& result);
    static void copyWbDataToResult(unsigned char* pChunk, CSlmResult::SData& result);
    static void copySpectrumDataToResult(unsigned char* pChunk, CSlmResult::SData& result);
    static SBlobHeader checkHeader(const unsigned char* pRecord, unsigned u32Size, uint32_t u32Tag,
                                   const char* pszTagText, const char* pszSizeText);
    bool storeSeriesRecord(int i32Id, const std::vector<unsigned char>& record, bool bHeader);
    void clearTables(const char* pszHeader, const char* pszData);

    bool m_bStoredToReport = false;
    uint32_t m_u32RunStatus = 0;
    std::string m_strReportTable = "SlmData";
    std::string m_strHeaderTable = SLM_SERIES_HEADER;
    std::string m_strDataTable = SLM_SERIES_DATA;
};
static_assert(CSlmResultDataStorage::SLM_RECORD_SIZE == 10184);
static_assert(CSlmResultDataStorage::SERIES_SETUP_SIZE == 88);
static_assert(CSlmResultDataStorage::SERIES_POSITION_SIZE == 10112);
static_assert(CSlmResultDataStorage::SPECTRUM_LENGTH == 8904);
}  // namespace Qor_Engine
