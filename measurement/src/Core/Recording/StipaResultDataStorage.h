#pragma once
// The last STIPA result in the core database: its set-up ("STSP", one
// "SETP" chunk of 40 bytes) in row -1 of the header table, and its cycles
// and their average ("STCL", one "CYCL" chunk with the 160-byte report
// cycle) in the data table, row = cycle number, 0 the average. Enumerated
// fields are stored as wire ids. Only the report pair holds data; the
// series pair is only ever emptied.
//
// Core thread only.

#include "Core/Recording/ReportResultStorage.h"
#include "Payloads/StipaRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor_Engine
{
class CStipaResultDataStorage : public CReportResultStorage
{
public:
    CStipaResultDataStorage() : CReportResultStorage(CYCLES_HEADER, CYCLES_DATA) {}

    static constexpr uint32_t SETUP_TAG = tag("STSP");
    static constexpr uint32_t CYCLE_TAG = tag("STCL");
    static constexpr uint32_t SETUP_CHUNK = tag("SETP");
    static constexpr uint32_t CYCLE_CHUNK = tag("CYCL");
    static constexpr uint32_t VERSION = 0;
    static constexpr unsigned SETUP_LENGTH = 40;
    static constexpr unsigned CYCLE_LENGTH = sizeof(CStipaReportCycle::SData);
    static constexpr unsigned SETUP_SIZE = sizeof(SBlobHeader) + sizeof(SChunkHeader) + SETUP_LENGTH;
    static constexpr unsigned CYCLE_SIZE = sizeof(SBlobHeader) + sizeof(SChunkHeader) + CYCLE_LENGTH;

    static constexpr const char* CYCLES_HEADER = "StipaCyclesHeader";
    static constexpr const char* CYCLES_DATA = "StipaCyclesData";
    static constexpr const char* SERIES_HEADER = "StipaSeriesHeader";
    static constexpr const char* SERIES_DATA = "StipaSeriesData";

    void setReportTableName() { selectTables(CYCLES_HEADER, CYCLES_DATA); }
    void setSeriesTableName() { selectTables(SERIES_HEADER, SERIES_DATA); }
    // Every row of the four tables; the stored-to-report flag goes. The
    // series pair stays selected.
    void clear();

    // False when nothing was stored (logged).
    bool writeHeader(const CStipaReportSetup::SData& setup);
    bool writeCycle(const CStipaReportCycle::SData& cycle);
    bool writeAvrg(const CStipaReportCycle::SData& cycle) { return writeCycle(cycle); }

    // A missing or damaged record throws CTempLoadException, a stored id
    // outside its set CDataTypeException.
    void readHeader(CStipaReportSetup::SData& setup);
    void readCycle(CStipaReportCycle::SData& cycle, int i32Cycle);
    void readAvrg(CStipaReportCycle::SData& cycle);
    // Rows of the data table, the average included; -1 on failure.
    int getNumOfDbEntries();

    std::vector<unsigned char> makeSetupRecord(const CStipaReportSetup::SData& setup) const;
    std::vector<unsigned char> makeCycleRecord(const CStipaReportCycle::SData& cycle) const;
    void parseSetup(unsigned char* pRecord, unsigned u32Size, CStipaReportSetup::SData& setup);
    static void parseCycle(unsigned char* pRecord, unsigned u32Size, CStipaReportCycle::SData& cycle);
};
static_assert(CStipaResultDataStorage::SETUP_SIZE == 64);
static_assert(CStipaResultDataStorage::CYCLE_LENGTH == 160);
static_assert(CStipaResultDataStorage::CYCLE_SIZE == 184);
}  // namespace Qor_Engine
