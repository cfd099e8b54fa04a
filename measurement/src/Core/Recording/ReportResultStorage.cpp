#include "Core/Recording/ReportResultStorage.h"

#include "Core/Recording/DataBlobModel.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SpectrumSelections.h"

namespace Qor_Engine
{
namespace
{
std::unique_ptr<unsigned char[]> readRow(CDataBlobModel& table, int i32Id, unsigned& u32Size, const char* pszMissing)
{
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord = table.Deserialize(i32Id, i32Size);
    if (pRecord == nullptr || i32Size <= 0)
        throw CTempLoadException(pszMissing);
    u32Size = static_cast<unsigned>(i32Size);
    return pRecord;
}
}  // namespace

void CReportResultStorage::selectTables(const char* pszHeader, const char* pszData)
{
    m_strHeaderTable = pszHeader;
    m_strDataTable = pszData;
}

void CReportResultStorage::clearSelectedTables()
{
    CDataBlobModel(m_strHeaderTable.c_str()).DeleteBlob(CDataBlobModel::ALL_BLOBS);
    CDataBlobModel(m_strDataTable.c_str()).DeleteBlob(CDataBlobModel::ALL_BLOBS);
}

bool CReportResultStorage::writeHeaderRow(const std::vector<unsigned char>& record)
{
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    return table.Serialize(CDataBlobModel::HEADER_ID, record.data(), static_cast<int>(record.size())) == 0;
}

bool CReportResultStorage::writeDataRow(int i32Id, const std::vector<unsigned char>& record)
{
    CDataBlobModel table(m_strDataTable.c_str());
    return table.Serialize(i32Id, record.data(), static_cast<int>(record.size())) == 0;
}

CReportResultStorage::SRow CReportResultStorage::readHeaderRow(const char* pszMissing)
{
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    SRow row{nullptr, 0};
    row.pRecord = readRow(table, CDataBlobModel::HEADER_ID, row.u32Size, pszMissing);
    return row;
}

CReportResultStorage::SRow CReportResultStorage::readDataRow(int i32Id, const char* pszMissing)
{
    CDataBlobModel table(m_strDataTable.c_str());
    SRow row{nullptr, 0};
    row.pRecord = readRow(table, i32Id, row.u32Size, pszMissing);
    return row;
}

void CReportResultStorage::putSensor(unsigned char* pChunk, const CRecordingHwsetup::SData& hw)
{
    put(pChunk, 8, hw.SensitivityTime);
    put(pChunk, 16, hw.Sensitivity.Value);
    put(pChunk, 20, UnitScale.getIdFromEnum(hw.Sensitivity.Attr.UnitScale));
    put(pChunk, 24, hw.ManufacturerId);
    put(pChunk, 28, hw.ModelNumber);
    put(pChunk, 32, hw.SerialNumber);
    uint32_t u32Status = SensitivityStatus.getIdFromEnum(hw.SensitivityStatus) & ~NO_SENSOR_BIT;
    if (hw.SensorDetected == 0)
        u32Status |= NO_SENSOR_BIT;
    put(pChunk, 36, u32Status);
}

void CReportResultStorage::takeSensor(const unsigned char* pChunk, CRecordingHwsetup::SData& hw)
{
    const uint32_t u32Scale = UnitScale.getEnumFromId(take<uint32_t>(pChunk, 20));
    const uint32_t u32StatusWord = take<uint32_t>(pChunk, 36);
    const uint32_t u32Status = SensitivityStatus.getEnumFromId(u32StatusWord & ~NO_SENSOR_BIT);
    hw.SensitivityTime = take<int64_t>(pChunk, 8);
    hw.Sensitivity.Value = take<float>(pChunk, 16);
    hw.Sensitivity.Attr.UnitScale = static_cast<uint8_t>(u32Scale);
    hw.ManufacturerId = take<uint32_t>(pChunk, 24);
    hw.ModelNumber = take<uint32_t>(pChunk, 28);
    hw.SerialNumber = take<uint32_t>(pChunk, 32);
    hw.SensitivityStatus = u32Status;
    hw.SensorDetected = (u32StatusWord & NO_SENSOR_BIT) != 0 ? 0 : 1;
}
}  // namespace Qor_Engine
