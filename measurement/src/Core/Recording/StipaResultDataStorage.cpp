#include "Core/Recording/StipaResultDataStorage.h"

#include "Core/Recording/DataBlobModel.h"
#include "DataTypeBase.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"

#include <cstring>
#include <memory>

namespace Qor_Engine
{
namespace
{
template <class T>
void put(unsigned char* p, std::size_t offset, const T& value)
{
    std::memcpy(p + offset, &value, sizeof(T));
}

template <class T>
T take(const unsigned char* p, std::size_t offset)
{
    T value;
    std::memcpy(&value, p + offset, sizeof(T));
    return value;
}

std::unique_ptr<unsigned char[]> readRow(CDataBlobModel& table, int i32Id, int& i32Size, const char* pszMissing)
{
    std::unique_ptr<unsigned char[]> pRecord = table.Deserialize(i32Id, i32Size);
    if (pRecord == nullptr || i32Size <= 0)
        throw CTempLoadException(pszMissing);
    return pRecord;
}

void clearTable(const char* pszTable)
{
    CDataBlobModel table(pszTable);
    table.DeleteBlob(CDataBlobModel::ALL_BLOBS);
}
}  // namespace

std::vector<unsigned char> CStipaResultDataStorage::oneChunkRecord(uint32_t u32Tag, uint32_t u32Flags, uint32_t u32Chunk,
                                                                   const void* pData, unsigned u32Length)
{
    std::vector<unsigned char> record(sizeof(SBlobHeader));
    appendChunk(record, u32Chunk, pData, u32Length);
    SBlobHeader header{};
    header.init(u32Tag, static_cast<unsigned>(record.size()), VERSION, false);
    header.u32Flags = u32Flags;
    std::memcpy(record.data(), &header, sizeof(header));
    return record;
}

void CStipaResultDataStorage::selectTables(const char* pszHeader, const char* pszData)
{
    m_strHeaderTable = pszHeader;
    m_strDataTable = pszData;
}

void CStipaResultDataStorage::clear()
{
    m_bStoredToReport = false;
    setReportTableName();
    clearTable(m_strHeaderTable.c_str());
    clearTable(m_strDataTable.c_str());
    setSeriesTableName();
    clearTable(m_strHeaderTable.c_str());
    clearTable(m_strDataTable.c_str());
}

std::vector<unsigned char> CStipaResultDataStorage::makeSetupRecord(const CStipaReportSetup::SData& setup) const
{
    const CRecordingHwsetup::SData& hw = setup.HwSetup;
    unsigned char au8[SETUP_LENGTH] = {};
    put(au8, 0, setup.GeneralSetup.StartTime);
    put(au8, 8, hw.SensitivityTime);
    put(au8, 16, hw.Sensitivity.Value);
    put(au8, 20, UnitScale.getIdFromEnum(hw.Sensitivity.Attr.UnitScale));
    put(au8, 24, hw.ManufacturerId);
    put(au8, 28, hw.ModelNumber);
    put(au8, 32, hw.SerialNumber);
    uint32_t u32Status = SensitivityStatus.getIdFromEnum(hw.SensitivityStatus) & ~NO_SENSOR_BIT;
    if (hw.SensorDetected == 0)
        u32Status |= NO_SENSOR_BIT;
    put(au8, 36, u32Status);
    return oneChunkRecord(SETUP_TAG, flags(), SETUP_CHUNK, au8, SETUP_LENGTH);
}

std::vector<unsigned char> CStipaResultDataStorage::makeCycleRecord(const CStipaReportCycle::SData& cycle) const
{
    CStipaReportCycle::SData wire = cycle;
    StipaReportCycle.getIdFromEnum(&wire, sizeof(wire));
    return oneChunkRecord(CYCLE_TAG, flags(), CYCLE_CHUNK, &wire, CYCLE_LENGTH);
}

void CStipaResultDataStorage::parseSetup(unsigned char* pRecord, unsigned u32Size, CStipaReportSetup::SData& setup)
{
    const SBlobHeader header = checkBlobHeader(pRecord, u32Size, SETUP_TAG, VERSION, "STIPA setup");
    const unsigned char* c =
        chunkData(findChunk(pRecord + sizeof(SBlobHeader), u32Size - sizeof(SBlobHeader), SETUP_CHUNK), SETUP_LENGTH,
                  "STIPA setup");
    // Every id is converted before anything is taken over.
    const uint32_t u32Scale = UnitScale.getEnumFromId(take<uint32_t>(c, 20));
    const uint32_t u32StatusWord = take<uint32_t>(c, 36);
    const uint32_t u32Status = SensitivityStatus.getEnumFromId(u32StatusWord & ~NO_SENSOR_BIT);

    CRecordingHwsetup::SData& hw = setup.HwSetup;
    setup.GeneralSetup.StartTime = take<int64_t>(c, 0);
    hw.SensitivityTime = take<int64_t>(c, 8);
    hw.Sensitivity.Value = take<float>(c, 16);
    hw.Sensitivity.Attr = {0, 0, 1, static_cast<uint8_t>(u32Scale)};
    hw.ManufacturerId = take<uint32_t>(c, 24);
    hw.ModelNumber = take<uint32_t>(c, 28);
    hw.SerialNumber = take<uint32_t>(c, 32);
    hw.SensitivityStatus = u32Status;
    hw.SensorDetected = (u32StatusWord & NO_SENSOR_BIT) != 0 ? 0 : 1;
    m_bStoredToReport = (header.u32Flags & STORED_TO_REPORT_FLAG) != 0;
}

void CStipaResultDataStorage::parseCycle(unsigned char* pRecord, unsigned u32Size, CStipaReportCycle::SData& cycle)
{
    checkBlobHeader(pRecord, u32Size, CYCLE_TAG, VERSION, "STIPA cycle");
    const unsigned char* c =
        chunkData(findChunk(pRecord + sizeof(SBlobHeader), u32Size - sizeof(SBlobHeader), CYCLE_CHUNK), CYCLE_LENGTH,
                  "STIPA cycle");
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
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    return table.Serialize(CDataBlobModel::HEADER_ID, record.data(), static_cast<int>(record.size())) == 0;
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
    CDataBlobModel table(m_strDataTable.c_str());
    return table.Serialize(static_cast<int>(cycle.Cycle), record.data(), static_cast<int>(record.size())) == 0;
}

void CStipaResultDataStorage::readHeader(CStipaReportSetup::SData& setup)
{
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord =
        readRow(table, CDataBlobModel::HEADER_ID, i32Size, "could not get STIPA setup from data base");
    parseSetup(pRecord.get(), static_cast<unsigned>(i32Size), setup);
}

void CStipaResultDataStorage::readCycle(CStipaReportCycle::SData& cycle, int i32Cycle)
{
    CDataBlobModel table(m_strDataTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord =
        readRow(table, i32Cycle, i32Size, "could not get STIPA cycle from data base");
    parseCycle(pRecord.get(), static_cast<unsigned>(i32Size), cycle);
}

void CStipaResultDataStorage::readAvrg(CStipaReportCycle::SData& cycle)
{
    CDataBlobModel table(m_strDataTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord =
        readRow(table, CDataBlobModel::AVERAGE_ID, i32Size, "STIPA average read from database failed");
    parseCycle(pRecord.get(), static_cast<unsigned>(i32Size), cycle);
}

int CStipaResultDataStorage::getNumOfDbEntries()
{
    CDataBlobModel table(m_strDataTable.c_str());
    return table.GetCount(true);
}
}  // namespace Qor_Engine
