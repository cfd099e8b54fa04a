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
template <class T>
void put(unsigned char* p, std::size_t offset, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(p + offset, &value, sizeof(T));
}

template <class T>
T take(const unsigned char* p, std::size_t offset)
{
    T value;
    std::memcpy(&value, p + offset, sizeof(T));
    return value;
}

// The record of a row, or CTempLoadException with the text.
std::unique_ptr<unsigned char[]> readRow(CDataBlobModel& table, int i32Id, int& i32Size, const char* pszMissing)
{
    std::unique_ptr<unsigned char[]> pRecord = table.Deserialize(i32Id, i32Size);
    if (pRecord == nullptr || i32Size <= 0)
        throw CTempLoadException(pszMissing);
    return pRecord;
}

bool isSoundInsulation(CMeasFunction::Enum eFunction)
{
    return eFunction == CMeasFunction::SOUND_INSULATION;
}
}  // namespace

// Table names.

void CRt60ResultDataStorage::selectTables(const char* pszHeader, const char* pszData)
{
    if (m_strHeaderTable == pszHeader)
        return;
    m_strHeaderTable = pszHeader;
    m_strDataTable = pszData;
}

void CRt60ResultDataStorage::setReportTableName(CMeasFunction::Enum eFunction)
{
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

void CRt60ResultDataStorage::clearTable(const char* pszTable)
{
    CDataBlobModel table(pszTable);
    table.DeleteBlob(CDataBlobModel::ALL_BLOBS);
}

void CRt60ResultDataStorage::clear(CMeasFunction::Enum eFunction)
{
    m_bStoredToReport = false;
    setReportTableName(eFunction);
    clearTable(m_strHeaderTable.c_str());
    clearTable(m_strDataTable.c_str());
    setSeriesTableName(eFunction);
    clearTable(m_strHeaderTable.c_str());
    clearTable(m_strDataTable.c_str());
}

// Records.

std::vector<unsigned char> CRt60ResultDataStorage::oneChunkRecord(uint32_t u32Tag, uint32_t u32Flags, uint32_t u32Chunk,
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

std::vector<unsigned char> CRt60ResultDataStorage::makeSetupRecord(const CRt60ReportSetup::SData& setup) const
{
    const CRecordingHwsetup::SData& hw = setup.HwSetup;
    unsigned char au8[SETUP_LENGTH] = {};
    put(au8, 0, setup.GeneralSetup.StartTime - setup.GeneralSetup.StartTime % 1000);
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
    put(au8, 40, RunStatus.getIdFromEnum(ParamData.getValue(CParams::RUN_STATUS)));
    put(au8, 44, setup.Duration - setup.Duration % 1000);
    put(au8, 48, TwelfthSpectrumOctRes.getIdFromEnum(setup.OctaveResolution));
    return oneChunkRecord(SETUP_TAG, flags(), SETUP_CHUNK, au8, SETUP_LENGTH);
}

std::vector<unsigned char> CRt60ResultDataStorage::makeCycleRecord(const CRt60ReportCycle::SData& cycle) const
{
    CRt60ReportCycle::SData wire = cycle;
    Rt60ReportCycle.getIdFromEnum(&wire, sizeof(wire));
    return oneChunkRecord(CYCLE_TAG, flags(), CYCLE_CHUNK, &wire, CYCLE_LENGTH);
}

std::vector<unsigned char> CRt60ResultDataStorage::makePositionRecord(
    const CRt60MeasSeriesPosition::SData& position) const
{
    CRt60MeasSeriesPosition::SData wire = position;
    Rt60MeasSeriesPosition.getIdFromEnum(&wire, sizeof(wire));
    uint32_t u32Flags = flags();
    if (position.Used == 0)
        u32Flags |= POSITION_DISABLED_FLAG;
    return oneChunkRecord(POSITION_TAG, u32Flags, POSITION_CHUNK, &wire, POSITION_LENGTH);
}

void CRt60ResultDataStorage::parseSetup(unsigned char* pRecord, unsigned u32Size, CRt60ReportSetup::SData& setup)
{
    const SBlobHeader header = checkBlobHeader(pRecord, u32Size, SETUP_TAG, VERSION, "RT setup");
    const unsigned char* c =
        chunkData(findChunk(pRecord + sizeof(SBlobHeader), u32Size - sizeof(SBlobHeader), SETUP_CHUNK), SETUP_LENGTH,
                  "RT setup");
    // Every id is converted before anything is taken over.
    const uint32_t u32Scale = UnitScale.getEnumFromId(take<uint32_t>(c, 20));
    const uint32_t u32StatusWord = take<uint32_t>(c, 36);
    const uint32_t u32Status = SensitivityStatus.getEnumFromId(u32StatusWord & ~NO_SENSOR_BIT);
    const uint32_t u32RunStatus = take<uint32_t>(c, 40);
    RunStatus.getEnumFromId(u32RunStatus);
    const uint32_t u32Resolution = TwelfthSpectrumOctRes.getEnumFromId(take<uint32_t>(c, 48));

    CRecordingHwsetup::SData& hw = setup.HwSetup;
    setup.GeneralSetup.StartTime = take<int64_t>(c, 0);
    hw.SensitivityTime = take<int64_t>(c, 8);
    hw.Sensitivity.Value = take<float>(c, 16);
    hw.Sensitivity.Attr.UnitScale = static_cast<uint8_t>(u32Scale);
    hw.ManufacturerId = take<uint32_t>(c, 24);
    hw.ModelNumber = take<uint32_t>(c, 28);
    hw.SerialNumber = take<uint32_t>(c, 32);
    hw.SensitivityStatus = u32Status;
    hw.SensorDetected = (u32StatusWord & NO_SENSOR_BIT) != 0 ? 0 : 1;
    setup.Duration = take<uint32_t>(c, 44);
    setup.OctaveResolution = u32Resolution;
    m_u32RunStatus = u32RunStatus;
    m_bStoredToReport = (header.u32Flags & STORED_TO_REPORT_FLAG) != 0;
}

void CRt60ResultDataStorage::parseCycle(unsigned char* pRecord, unsigned u32Size, CRt60ReportCycle::SData& cycle)
{
    checkBlobHeader(pRecord, u32Size, CYCLE_TAG, VERSION, "RT cycle");
    const unsigned char* c =
        chunkData(findChunk(pRecord + sizeof(SBlobHeader), u32Size - sizeof(SBlobHeader), CYCLE_CHUNK), CYCLE_LENGTH,
                  "RT cycle");
    CRt60ReportCycle::SData read;
    std::memcpy(&read, c, sizeof(read));
    Rt60ReportCycle.getEnumFromId(&read, sizeof(read));
    cycle = read;
}

void CRt60ResultDataStorage::parsePosition(unsigned char* pRecord, unsigned u32Size,
                                           CRt60MeasSeriesPosition::SData& position)
{
    const SBlobHeader header = checkBlobHeader(pRecord, u32Size, POSITION_TAG, VERSION, "RT position");
    const unsigned char* c = chunkData(
        findChunk(pRecord + sizeof(SBlobHeader), u32Size - sizeof(SBlobHeader), POSITION_CHUNK), POSITION_LENGTH,
        "RT position");
    CRt60MeasSeriesPosition::SData read{};
    std::memcpy(&read, c, POSITION_LENGTH);
    Rt60MeasSeriesPosition.getEnumFromId(&read, sizeof(read));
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
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    return table.Serialize(CDataBlobModel::HEADER_ID, record.data(), static_cast<int>(record.size())) == 0;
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
    CDataBlobModel table(m_strDataTable.c_str());
    return table.Serialize(static_cast<int>(cycle.Cycle), record.data(), static_cast<int>(record.size())) == 0;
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
    CDataBlobModel table(m_strDataTable.c_str());
    return table.Serialize(static_cast<int>(position.Position), record.data(), static_cast<int>(record.size())) == 0;
}

void CRt60ResultDataStorage::readHeader(CRt60ReportSetup::SData& setup)
{
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord =
        readRow(table, CDataBlobModel::HEADER_ID, i32Size, "could not get RT setup from data base");
    parseSetup(pRecord.get(), static_cast<unsigned>(i32Size), setup);
}

void CRt60ResultDataStorage::readCycle(CRt60ReportCycle::SData& cycle, int i32Cycle)
{
    CDataBlobModel table(m_strDataTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord =
        readRow(table, i32Cycle, i32Size, "could not get RT cycle from data base");
    parseCycle(pRecord.get(), static_cast<unsigned>(i32Size), cycle);
}

void CRt60ResultDataStorage::readAvrg(CRt60ReportCycle::SData& cycle)
{
    CDataBlobModel table(m_strDataTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord =
        readRow(table, CDataBlobModel::AVERAGE_ID, i32Size, "RT average read from database failed");
    parseCycle(pRecord.get(), static_cast<unsigned>(i32Size), cycle);
}

void CRt60ResultDataStorage::readSeriesPosition(CRt60MeasSeriesPosition::SData& position, int i32Position)
{
    CDataBlobModel table(m_strDataTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord =
        readRow(table, i32Position, i32Size, "RT position read from database failed");
    parsePosition(pRecord.get(), static_cast<unsigned>(i32Size), position);
}

int CRt60ResultDataStorage::getNumOfCycles()
{
    CDataBlobModel table(m_strDataTable.c_str());
    return table.GetCount(false);
}

int CRt60ResultDataStorage::getNumOfPositions()
{
    return getNumOfCycles();
}
}  // namespace Qor_Engine
