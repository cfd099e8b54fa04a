#pragma once
// The reverberation-time results in the core database: the set-up of the
// last measurement ("RTSP", one "SETP" chunk), its cycles and their average
// ("RTCL", one "CYCL" chunk with the report line), and the positions of a
// measurement series with their average ("RTPS", one "SPOS" chunk). Each
// function keeps them in a table pair of its own: a header table with the
// set-up record (blob_id -1) and a data table with the lines (blob_id the
// cycle or position number, 0 the average). Enumerated fields are stored as
// wire ids, so a stored record does not depend on member numbering.
//
// Core thread only (the recording thread parses cycles of result files with
// the static parser).

#include "Core/Recording/ReportResultStorage.h"
#include "Payloads/Rt60Records.h"
#include "ValueSets/MeasFunction.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Qor_Engine
{
class CRt60ResultDataStorage : public CReportResultStorage
{
public:
    CRt60ResultDataStorage() : CReportResultStorage(RT60_CYCLES_HEADER, RT60_CYCLES_DATA) {}

    static constexpr uint32_t SETUP_TAG = tag("RTSP");
    static constexpr uint32_t CYCLE_TAG = tag("RTCL");
    static constexpr uint32_t POSITION_TAG = tag("RTPS");
    static constexpr uint32_t SETUP_CHUNK = tag("SETP");
    static constexpr uint32_t CYCLE_CHUNK = tag("CYCL");
    static constexpr uint32_t POSITION_CHUNK = tag("SPOS");
    static constexpr uint32_t VERSION = 0;
    static constexpr unsigned SETUP_LENGTH = 56;
    static constexpr unsigned CYCLE_LENGTH = sizeof(CRt60ReportCycle::SData);
    // A position up to its used flag; the flag travels in the record's flags.
    static constexpr unsigned POSITION_LENGTH = offsetof(CRt60MeasSeriesPosition::SData, Used);
    static constexpr unsigned SETUP_SIZE = sizeof(SBlobHeader) + sizeof(SChunkHeader) + SETUP_LENGTH;
    static constexpr unsigned CYCLE_SIZE = sizeof(SBlobHeader) + sizeof(SChunkHeader) + CYCLE_LENGTH;
    static constexpr unsigned POSITION_SIZE = sizeof(SBlobHeader) + sizeof(SChunkHeader) + POSITION_LENGTH;
    // Flags bit 1: the position does not count in the series average.
    static constexpr uint32_t POSITION_DISABLED_FLAG = 1u << 1;

    static constexpr const char* RT60_CYCLES_HEADER = "Rt60CyclesHeader";
    static constexpr const char* RT60_CYCLES_DATA = "Rt60CyclesData";
    static constexpr const char* RT60_SERIES_HEADER = "Rt60SeriesHeader";
    static constexpr const char* RT60_SERIES_DATA = "Rt60SeriesData";
    static constexpr const char* SI_RT60_CYCLES_HEADER = "SiRt60CyclesHeader";
    static constexpr const char* SI_RT60_CYCLES_DATA = "SiRt60CyclesData";
    static constexpr const char* SI_T2_HEADER = "SiT2Header";
    static constexpr const char* SI_T2_DATA = "SiT2Data";

    // The report pair (cycles and average) or the series pair (positions
    // and series average) of the function: sound insulation has its own,
    // every other function the reverberation time's.
    void setReportTableName(CMeasFunction::Enum eFunction);
    void setSeriesTableName(CMeasFunction::Enum eFunction);
    // Every row of the function's four tables; the stored-to-report flag
    // goes. The series pair stays selected.
    void clear(CMeasFunction::Enum eFunction);

    // Each false when the record was not written (logged).
    bool writeHeader(const CRt60ReportSetup::SData& setup);
    bool writeCycle(const CRt60ReportCycle::SData& cycle);
    bool writeAvrg(const CRt60ReportCycle::SData& cycle) { return writeCycle(cycle); }
    bool writeSeriesPosition(const CRt60MeasSeriesPosition::SData& position);

    // A missing or damaged record throws CTempLoadException; a stored id
    // outside its set throws CDataTypeException.
    void readHeader(CRt60ReportSetup::SData& setup);
    void readCycle(CRt60ReportCycle::SData& cycle, int i32Cycle);
    void readAvrg(CRt60ReportCycle::SData& cycle);
    void readSeriesPosition(CRt60MeasSeriesPosition::SData& position, int i32Position);
    // Rows of the data table with blob_id above 0; -1 on failure.
    int getNumOfCycles();
    int getNumOfPositions();

    // The CRunStatus wire id of the last set-up record read.
    uint32_t runStatus() const { return m_u32RunStatus; }

    // The records as they are stored.
    std::vector<unsigned char> makeSetupRecord(const CRt60ReportSetup::SData& setup) const;
    std::vector<unsigned char> makeCycleRecord(const CRt60ReportCycle::SData& cycle) const;
    std::vector<unsigned char> makePositionRecord(const CRt60MeasSeriesPosition::SData& position) const;
    void parseSetup(unsigned char* pRecord, unsigned u32Size, CRt60ReportSetup::SData& setup);
    // Also for the cycles of a result file.
    static void parseCycle(unsigned char* pRecord, unsigned u32Size, CRt60ReportCycle::SData& cycle);
    static void parsePosition(unsigned char* pRecord, unsigned u32Size, CRt60MeasSeriesPosition::SData& position);

private:
    uint32_t m_u32RunStatus = 0;
};
static_assert(CRt60ResultDataStorage::SETUP_SIZE == 80);
static_assert(CRt60ResultDataStorage::CYCLE_LENGTH == 1168);
static_assert(CRt60ResultDataStorage::CYCLE_SIZE == 1192);
static_assert(CRt60ResultDataStorage::POSITION_LENGTH == 1176);
static_assert(CRt60ResultDataStorage::POSITION_SIZE == 1200);
}  // namespace Qor_Engine
