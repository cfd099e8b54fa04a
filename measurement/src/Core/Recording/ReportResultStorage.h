#pragma once
// A function's results in the core database as its report keeps them: the
// set-up of the last measurement in row -1 of a header table, its lines
// (cycles, positions) in a data table by number, 0 their average, and
// whether the result has gone to the report yet, which every record written
// carries in its flags. A function has a report pair and a series pair of
// tables; one of them is selected at a time.
//
// Core thread only.

#include "Core/Recording/ChunkBasedStorage.h"
#include "Payloads/RecordingSetup.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor_Engine
{
class CReportResultStorage : public CChunkBasedStorage
{
public:
    // Bit 31 of the sensitivity-status word: no sensor was detected.
    static constexpr uint32_t NO_SENSOR_BIT = 0x80000000u;

    bool isStoredToReport() const { return m_bStoredToReport; }
    void setStoredToReport(bool bStored) { m_bStoredToReport = bStored; }
    const std::string& headerTable() const { return m_strHeaderTable; }
    const std::string& dataTable() const { return m_strDataTable; }

protected:
    // A row's record as read.
    struct SRow
    {
        std::unique_ptr<unsigned char[]> pRecord;
        unsigned u32Size;
    };

    CReportResultStorage(const char* pszHeader, const char* pszData) : m_strHeaderTable(pszHeader), m_strDataTable(pszData)
    {
    }

    void selectTables(const char* pszHeader, const char* pszData);
    // The flags of a record written now.
    uint32_t flags() const { return m_bStoredToReport ? STORED_TO_REPORT_FLAG : 0u; }
    // Every row of both tables of the pair selected.
    void clearSelectedTables();

    // Each false when the row was not written.
    bool writeHeaderRow(const std::vector<unsigned char>& record);
    bool writeDataRow(int i32Id, const std::vector<unsigned char>& record);
    // A missing or damaged row throws CTempLoadException with pszMissing.
    SRow readHeaderRow(const char* pszMissing);
    SRow readDataRow(int i32Id, const char* pszMissing);

    // Bytes 8 to 39 of a set-up chunk: the sensor of the measurement (the
    // sensitivity with its time, unit scale and status, the sensor's
    // identity), enumerations as wire ids. Writing throws CDataTypeException
    // for a member outside its set.
    static void putSensor(unsigned char* pChunk, const CRecordingHwsetup::SData& hw);
    // The same read back: every id is converted (CDataTypeException) before
    // hw is touched. Of the sensitivity's attributes only the unit scale.
    static void takeSensor(const unsigned char* pChunk, CRecordingHwsetup::SData& hw);

    bool m_bStoredToReport = false;

private:
    std::string m_strHeaderTable;
    std::string m_strDataTable;
};
}  // namespace Qor_Engine
