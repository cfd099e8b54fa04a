/*
 * Turns reverberation-time set-ups, cycles and series positions into tagged binary records and
 * back, and moves them between memory and the database tables. A write builds the record first and
 * touches the table only when every enum had a wire id. A read fetches the row and hands its bytes
 * to the matching parse method, which checks tag, version and length through oneChunkData. Which
 * tables are used depends on the pair selected last, so setReportTableName or setSeriesTableName
 * has to run before rows are read, written or counted.
 */
#include "Core/Recording/Rt60ResultDataStorage.h"

#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/DataBlobModel.h"
#include "DataTypeBase.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"

#include <cstring>
#include <memory>

namespace Qor_Engine
{
namespace
{
// Sound insulation is the one function with its own tables, so both selectors below branch on this
// alone.
bool isSoundInsulation(CMeasFunction::Enum eFunction)
{
    return eFunction == CMeasFunction::SOUND_INSULATION;
}
}  // namespace

// Table names.

void CRt60ResultDataStorage::setReportTableName(CMeasFunction::Enum eFunction)
{
    // The choice stays in force for later calls until another pair is selected; a new object
    // starts on the plain RT60 cycle pair.
    if (isSoundInsulation(eFunction))
        selectTables(SI_RT60_CYCLES_HEADER, SI_RT60_CYCLES_DATA);
    else
        selectTables(RT60_CYCLES_HEADER, RT60_CYCLES_DATA);
}

void CRt60ResultDataStorage::setSeriesTableName(CMeasFunction::Enum eFunction)
{
    if (isSoundInsulation(eFunction))
        selectTables(SI_T2_HEADER, SI_T2_DATA);
    else
        selectTables(RT60_SERIES_HEADER, RT60_SERIES_DATA);
}

// clearSelectedTables works on the current pair, so each pair is selected just before it is
// emptied. To write cycles afterwards, call setReportTableName again, or they land in the series
// tables.
void CRt60ResultDataStorage::clear(CMeasFunction::Enum eFunction)
{
    m_bStoredToReport = false;
    setReportTableName(eFunction);
    clearSelectedTables();
    setSeriesTableName(eFunction);
    clearSelectedTables();
}

// Records.

std::vector<unsigned char> CRt60ResultDataStorage::makeSetupRecord(const CRt60ReportSetup::SData& setup) const
{
    // Zero-filled so that bytes no field covers are stored as zero, not as stack content.
    unsigned char au8[SETUP_LENGTH] = {};
    // Rounded down to a multiple of 1000: 12345 is stored as 12000. Duration below is cut the same
    // way, so neither value reads back exactly as it was passed in.
    put(au8, 0, setup.GeneralSetup.StartTime - setup.GeneralSetup.StartTime % 1000);
    putSensor(au8, setup.HwSetup);
    put(au8, 40, RunStatus.getIdFromEnum(ParamData.getValue(CParams::RUN_STATUS)));
    put(au8, 44, setup.Duration - setup.Duration % 1000);
    put(au8, 48, TwelfthSpectrumOctRes.getIdFromEnum(setup.OctaveResolution));
    return oneChunkRecord(SETUP_TAG, VERSION, flags(), SETUP_CHUNK, au8, SETUP_LENGTH);
}

std::vector<unsigned char> CRt60ResultDataStorage::makeCycleRecord(const CRt60ReportCycle::SData& cycle) const
{
    // The conversion to wire ids happens in place, so it runs on a copy and the caller's cycle
    // keeps its enum values.
    CRt60ReportCycle::SData wire = cycle;
    Rt60ReportCycle.getIdFromEnum(&wire, sizeof(wire));
    return oneChunkRecord(CYCLE_TAG, VERSION, flags(), CYCLE_CHUNK, &wire, CYCLE_LENGTH);
}

std::vector<unsigned char> CRt60ResultDataStorage::makePositionRecord(
    const CRt60MeasSeriesPosition::SData& position) const
{
    CRt60MeasSeriesPosition::SData wire = position;
    Rt60MeasSeriesPosition.getIdFromEnum(&wire, sizeof(wire));
    uint32_t u32Flags = flags();
    // Used lies beyond POSITION_LENGTH and is not among the stored bytes. The bit is inverted: a
    // record without it reads back as a used position.
    if (position.Used == 0)
        u32Flags |= POSITION_DISABLED_FLAG;
    return oneChunkRecord(POSITION_TAG, VERSION, u32Flags, POSITION_CHUNK, &wire, POSITION_LENGTH);
}

void CRt60ResultDataStorage::parseSetup(unsigned char* pRecord, unsigned u32Size, CRt60ReportSetup::SData& setup)
{
    SBlobHeader header{};
    const unsigned char* c =
        oneChunkData(pRecord, u32Size, SETUP_TAG, VERSION, SETUP_CHUNK, SETUP_LENGTH, "RT setup", &header);
    // Every id is converted before anything is taken over.
    const uint32_t u32RunStatus = take<uint32_t>(c, 40);
    // Called only for its check: an unknown id throws here, before any member changes. The raw
    // wire id is what is kept, as runStatus() returns that.
    RunStatus.getEnumFromId(u32RunStatus);
    const uint32_t u32Resolution = TwelfthSpectrumOctRes.getEnumFromId(take<uint32_t>(c, 48));
    takeSensor(c, setup.HwSetup);
    setup.GeneralSetup.StartTime = take<int64_t>(c, 0);
    setup.Duration = take<uint32_t>(c, 44);
    setup.OctaveResolution = u32Resolution;
    m_u32RunStatus = u32RunStatus;
    m_bStoredToReport = (header.u32Flags & STORED_TO_REPORT_FLAG) != 0;
}

void CRt60ResultDataStorage::parseCycle(unsigned char* pRecord, unsigned u32Size, CRt60ReportCycle::SData& cycle)
{
    const unsigned char* c = oneChunkData(pRecord, u32Size, CYCLE_TAG, VERSION, CYCLE_CHUNK, CYCLE_LENGTH, "RT cycle");
    // Needs no initial value, as CYCLE_LENGTH equals the size of the struct and the copy fills it.
    // Decoding into a local leaves the caller's cycle unchanged if an id is rejected.
    CRt60ReportCycle::SData read;
    std::memcpy(&read, c, sizeof(read));
    Rt60ReportCycle.getEnumFromId(&read, sizeof(read));
    cycle = read;
}

void CRt60ResultDataStorage::parsePosition(unsigned char* pRecord, unsigned u32Size,
                                           CRt60MeasSeriesPosition::SData& position)
{
    SBlobHeader header{};
    const unsigned char* c = oneChunkData(pRecord, u32Size, POSITION_TAG, VERSION, POSITION_CHUNK, POSITION_LENGTH,
                                          "RT position", &header);
    // Zeroed because the copy stops short of Used, while the conversion below is given the whole
    // struct.
    CRt60MeasSeriesPosition::SData read{};
    std::memcpy(&read, c, POSITION_LENGTH);
    Rt60MeasSeriesPosition.getEnumFromId(&read, sizeof(read));
    // Set after the conversion and always 0 or 1, so any other non-zero Used comes back as 1.
    read.Used = (header.u32Flags & POSITION_DISABLED_FLAG) != 0 ? 0 : 1;
    position = read;
}

// The tables.

bool CRt60ResultDataStorage::writeHeader(const CRt60ReportSetup::SData& setup)
{
    std::vector<unsigned char> record;
    try
    {
        record = makeSetupRecord(setup);
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Exception RT60 Data Storage Setup %s", ex.what());
        return false;
    }
    return writeHeaderRow(record);
}

bool CRt60ResultDataStorage::writeCycle(const CRt60ReportCycle::SData& cycle)
{
    std::vector<unsigned char> record;
    try
    {
        record = makeCycleRecord(cycle);
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Exception RT60 Data Storage Cycle %s", ex.what());
        ZEL_ASSERT(0);
        return false;
    }
    // The row id is the cycle's own number. writeAvrg comes through here too, so an average must
    // carry Cycle 0 for readAvrg to find it.
    return writeDataRow(static_cast<int>(cycle.Cycle), record);
}

bool CRt60ResultDataStorage::writeSeriesPosition(const CRt60MeasSeriesPosition::SData& position)
{
    std::vector<unsigned char> record;
    try
    {
        record = makePositionRecord(position);
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Exception RT60 Data Storage Position %s", ex.what());
        ZEL_ASSERT(0);
        return false;
    }
    return writeDataRow(static_cast<int>(position.Position), record);
}

void CRt60ResultDataStorage::readHeader(CRt60ReportSetup::SData& setup)
{
    // The row owns the record buffer and has to outlive the parse call, which reads through a bare
    // pointer.
    const SRow row = readHeaderRow("could not get RT setup from data base");
    parseSetup(row.pRecord.get(), row.u32Size, setup);
}

void CRt60ResultDataStorage::readCycle(CRt60ReportCycle::SData& cycle, int i32Cycle)
{
    const SRow row = readDataRow(i32Cycle, "could not get RT cycle from data base");
    parseCycle(row.pRecord.get(), row.u32Size, cycle);
}

void CRt60ResultDataStorage::readAvrg(CRt60ReportCycle::SData& cycle)
{
    const SRow row = readDataRow(CDataBlobModel::AVERAGE_ID, "RT average read from database failed");
    parseCycle(row.pRecord.get(), row.u32Size, cycle);
}

void CRt60ResultDataStorage::readSeriesPosition(CRt60MeasSeriesPosition::SData& position, int i32Position)
{
    const SRow row = readDataRow(i32Position, "RT position read from database failed");
    parsePosition(row.pRecord.get(), row.u32Size, position);
}

int CRt60ResultDataStorage::getNumOfCycles()
{
    CDataBlobModel table(dataTable().c_str());
    return table.GetCount(false);
}

int CRt60ResultDataStorage::getNumOfPositions()
{
    // Both counts look at the selected data table, so this gives positions only while the series
    // pair is selected; otherwise it counts cycles.
    return getNumOfCycles();
}
}  // namespace Qor_Engine
