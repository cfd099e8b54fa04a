/*
 * Translates set-ups and report cycles to and from their database records, using the chunk framing
 * and row access of the base class. Writing builds a record and then stores its row; reading
 * fetches the row and then parses it. All row access goes to the currently selected table pair, so
 * callers select the report tables first. The stored-to-report flag travels in the record flags
 * and is restored when a set-up is parsed.
 */
#include "Core/Recording/StipaResultDataStorage.h"

#include "Core/Recording/DataBlobModel.h"
#include "DataTypeBase.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
void CStipaResultDataStorage::clear()
{
    m_bStoredToReport = false;
    setReportTableName();
    clearSelectedTables();
    setSeriesTableName();
    clearSelectedTables();
}

std::vector<unsigned char> CStipaResultDataStorage::makeSetupRecord(const CStipaReportSetup::SData& setup) const
{
    // Zeroed, so bytes that neither the start time nor the sensor data cover are stored as zero.
    unsigned char au8[SETUP_LENGTH] = {};
    put(au8, 0, setup.GeneralSetup.StartTime);
    putSensor(au8, setup.HwSetup);
    return oneChunkRecord(SETUP_TAG, VERSION, flags(), SETUP_CHUNK, au8, SETUP_LENGTH);
}

std::vector<unsigned char> CStipaResultDataStorage::makeCycleRecord(const CStipaReportCycle::SData& cycle) const
{
    // Works on a copy because getIdFromEnum rewrites the fields in place, and the caller goes on
    // using its cycle with member numbers.
    CStipaReportCycle::SData wire = cycle;
    StipaReportCycle.getIdFromEnum(&wire, sizeof(wire));
    return oneChunkRecord(CYCLE_TAG, VERSION, flags(), CYCLE_CHUNK, &wire, CYCLE_LENGTH);
}

void CStipaResultDataStorage::parseSetup(unsigned char* pRecord, unsigned u32Size, CStipaReportSetup::SData& setup)
{
    SBlobHeader header{};
    const unsigned char* c =
        oneChunkData(pRecord, u32Size, SETUP_TAG, VERSION, SETUP_CHUNK, SETUP_LENGTH, "STIPA setup", &header);
    CRecordingHwsetup::SData& hw = setup.HwSetup;
    takeSensor(c, hw);
    // Only the unit scale is kept from the record; the other three attributes get fixed values.
    hw.Sensitivity.Attr = {0, 0, 1, hw.Sensitivity.Attr.UnitScale};
    setup.GeneralSetup.StartTime = take<int64_t>(c, 0);
    m_bStoredToReport = (header.u32Flags & STORED_TO_REPORT_FLAG) != 0;
}

void CStipaResultDataStorage::parseCycle(unsigned char* pRecord, unsigned u32Size, CStipaReportCycle::SData& cycle)
{
    const unsigned char* c =
        oneChunkData(pRecord, u32Size, CYCLE_TAG, VERSION, CYCLE_CHUNK, CYCLE_LENGTH, "STIPA cycle");
    // Converted in a local copy: if a stored id is unknown, the exception leaves the caller's
    // cycle unchanged.
    CStipaReportCycle::SData read;
    std::memcpy(&read, c, sizeof(read));
    StipaReportCycle.getEnumFromId(&read, sizeof(read));
    cycle = read;
}

bool CStipaResultDataStorage::writeHeader(const CStipaReportSetup::SData& setup)
{
    std::vector<unsigned char> record;
    try
    {
        record = makeSetupRecord(setup);
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(WARNING, "Could not store STIPA report setup: %s", ex.what());
        return false;
    }
    return writeHeaderRow(record);
}

bool CStipaResultDataStorage::writeCycle(const CStipaReportCycle::SData& cycle)
{
    std::vector<unsigned char> record;
    try
    {
        record = makeCycleRecord(cycle);
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Exception STIPA Data Storage Cycle %s", ex.what());
        ZEL_ASSERT(0);
        return false;
    }
    // The row is the cycle number, so cycle 3 goes to row 3. An average must already carry
    // AVERAGE_ID, since writeAvrg uses this same path.
    return writeDataRow(static_cast<int>(cycle.Cycle), record);
}

void CStipaResultDataStorage::readHeader(CStipaReportSetup::SData& setup)
{
    const SRow row = readHeaderRow("could not get STIPA setup from data base");
    parseSetup(row.pRecord.get(), row.u32Size, setup);
}

void CStipaResultDataStorage::readCycle(CStipaReportCycle::SData& cycle, int i32Cycle)
{
    const SRow row = readDataRow(i32Cycle, "could not get STIPA cycle from data base");
    parseCycle(row.pRecord.get(), row.u32Size, cycle);
}

void CStipaResultDataStorage::readAvrg(CStipaReportCycle::SData& cycle)
{
    const SRow row = readDataRow(CDataBlobModel::AVERAGE_ID, "STIPA average read from database failed");
    parseCycle(row.pRecord.get(), row.u32Size, cycle);
}

int CStipaResultDataStorage::getNumOfDbEntries()
{
    CDataBlobModel table(dataTable().c_str());
    return table.GetCount(true);
}
}  // namespace Qor_Engine
