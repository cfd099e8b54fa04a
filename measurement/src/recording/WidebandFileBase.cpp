#include "recording/WidebandFileBase.h"

#include "recording/RecordingDateTime.h"
#include "Core/ParamMemory/ParamData.h"
#include "ParamDataTypes.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

// An assertion whose text names the condition as the writers state it.
#define ZEL_ASSERT_FAILED(text) ZEL_ASSERT(false, text)

namespace Qor_Engine
{
namespace
{
constexpr unsigned PERCENTILE_FIRST = 120;
constexpr unsigned PERCENTILES_N = 7;
constexpr unsigned VALUE_WIDTH = 8;
constexpr int64_t UNDEFINED_TIME = -1;  // all 64 bits set

bool isUndefined(float f32)
{
    uint32_t u32Bits = 0;
    std::memcpy(&u32Bits, &f32, sizeof(u32Bits));
    return u32Bits == 0x80000000u;
}

// A fixed buffer that a row is assembled in; every append reports whether
// it still fits.
class CRowBuffer
{
public:
    CRowBuffer(char* pBuffer, std::size_t size) : m_pBuffer(pBuffer), m_Size(size) {}
    bool append(const char* pText, std::size_t length)
    {
        if (m_bOverflow || m_Length + length >= m_Size)
            return !(m_bOverflow = true);
        std::memcpy(m_pBuffer + m_Length, pText, length);
        m_Length += length;
        m_pBuffer[m_Length] = '\0';
        return true;
    }
    bool append(const char* pszText) { return append(pszText, std::strlen(pszText)); }
    char* at(std::size_t offset) { return m_pBuffer + offset; }
    std::size_t length() const { return m_Length; }
    bool overflow() const { return m_bOverflow; }

private:
    char* m_pBuffer;
    std::size_t m_Size;
    std::size_t m_Length = 0;
    bool m_bOverflow = false;
};


// The unit text of a level type: the user's current unit of its quantity.
const char* unitTextOf(CSlmLevelType::Enum eType)
{
    const CParams::Enum eUnitParam = CSlmLevelType::m_eUnitSetTable[eType];
    if (eUnitParam >= CParams::ENUM_N)
        return "";
    const uint32_t u32Value = ParamData.getValue(eUnitParam);  // NO_VALUE above the stored parameters
    const auto* pSet = dynamic_cast<const CDataTypeUnitSet*>(
        CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eUnitParam]));
    if (pSet == nullptr)
        return "";
    const CUnits::Enum eUnit = pSet->getCurrentUnit(u32Value);
    return eUnit < CUnits::ENUM_N ? CUnits::m_pi8ReportTextTable[eUnit] : "";
}
}  // namespace

void CWidebandFileBase::clearColumns()
{
    std::memset(m_columnWidth, 0, sizeof(m_columnWidth));
    m_u32TitleRowLength = 0;
}

int CWidebandFileBase::isGlidingEq(CSlmLevelType::Enum eType)
{
    if (eType >= CSlmLevelType::ENUM_N)
        return -1;
    const int32_t i32Group = CSlmLevelType::m_i32GlideEqIndexTable[eType];
    return i32Group >= 0 ? i32Group : -1;
}

int CWidebandFileBase::isPrecentile(CSlmLevelType::Enum eType)
{
    return eType >= PERCENTILE_FIRST && eType < PERCENTILE_FIRST + PERCENTILES_N
               ? static_cast<int>(eType - PERCENTILE_FIRST)
               : -1;
}

const char* CWidebandFileBase::getSignalReportText(CSlmLevelType::Enum eType, const CRecordingSlmSetup::SData& setup)
{
    m_szBuffTemp[0] = '\0';
    if (eType >= CSlmLevelType::ENUM_N)
        return m_szBuffTemp;
    const char* pszName = CSlmLevelType::m_pi8ReportTextTable[eType];

    char szInsert[32] = {};
    bool bInsert = false;
    if (const int iPercentile = isPrecentile(eType); iPercentile >= 0)
    {
        const char* pszSource = setup.PercentileSource < CSlmWBPercentileSourceSelection::ENUM_N
                                    ? CSlmWBPercentileSourceSelection::m_pi8ReportTextTable[setup.PercentileSource]
                                    : "";
        std::snprintf(szInsert, sizeof(szInsert), "%s%.1f", pszSource[0] != '\0' ? pszSource + 1 : "",
                      static_cast<double>(setup.Percentiles[iPercentile]));
        bInsert = true;
    }
    else if (const int idx = isGlidingEq(eType); idx >= 0)
    {
        ZEL_ASSERT(idx < 4);
        if (idx < 4)
        {
            const uint32_t u32Time = setup.GlidingTimes[idx];
            std::snprintf(szInsert, sizeof(szInsert), "%s",
                          u32Time < CGlidingTime::ENUM_N ? CGlidingTime::m_pi8ReportTextTable[u32Time] : "");
            bInsert = true;
        }
    }

    std::size_t len = 0;
    const std::size_t inslen = std::strlen(szInsert);
    if (bInsert)
        ZEL_ASSERT(inslen > 0);
    for (const char* p = pszName; *p != '\0'; ++p)
    {
        const bool bMarker = bInsert && *p == m_insertMarker;
        const std::size_t n = bMarker ? inslen : 1;
        if (!((len + n) < (sizeof(m_szBuffTemp) - 1)))
        {
            ZEL_ASSERT_FAILED("(len+inslen) < (sizeof(m_szBuffTemp)-1)");
            break;
        }
        std::memcpy(m_szBuffTemp + len, bMarker ? szInsert : p, n);
        len += n;
    }
    m_szBuffTemp[len] = '\0';

    std::string strTail;
    if (fileType() == FILE_TYPE_LOG && CSlmLevelType::m_eLogTypeTable[eType] == CLogTypes::RUNNING_AND_INTERVAL)
        strTail += "_dt";
    const CKValueAdd::Enum eK = CSlmLevelType::m_eKValueAddTable[eType];
    strTail += eK < CKValueAdd::ENUM_N ? CKValueAdd::m_pi8ReportTextTable[eK] : "";
    std::snprintf(m_szBuffTemp + len, sizeof(m_szBuffTemp) - len, "%s", strTail.c_str());
    return m_szBuffTemp;
}

std::string CWidebandFileBase::createSignalTitleRow(const CRecordingSlmSetup::SData& setup)
{
    const bool bLog = fileType() == FILE_TYPE_LOG;
    std::string strRow = bLog ? "\tDate        \tTime        \tTimer       "
                              : std::string(m_pszReportCommentPrefix) + m_pszDateTimeDurationTitle;
    unsigned n = setup.NumOfSignals;
    if (n > CRecordingSlmSetup::SIGNALS_N)
    {
        ZEL_ASSERT_FAILED("slmSetupData.NumOfSignals <= _countof(slmSetupData.Signal)");
        n = CRecordingSlmSetup::SIGNALS_N;
    }
    unsigned column = 0;
    const auto add = [&](const char* pszColumn) {
        strRow += pszColumn;
        m_columnWidth[column++] = static_cast<int32_t>(std::strlen(pszColumn));
    };
    for (unsigned i = 0; i < n; ++i)
    {
        char szColumn[160];
        std::snprintf(szColumn, sizeof(szColumn), "\t%8s",
                      getSignalReportText(static_cast<CSlmLevelType::Enum>(setup.Signals[i]), setup));
        add(szColumn);
    }
    add("\tLow(eq/peak)");
    add("\tOverload");
    if (bLog)
    {
        if (setup.MarkersOn != 0)
            add("\tMarkers   ");
        add("\tPause");
    }
    else if (setup.GeneralSetup.Reserved3 != 0)
        add("\tUsed");
    return strRow + m_pszCRLF;
}

void CWidebandFileBase::appendEmptyUnitField(unsigned column, std::string& strRow) const
{
    const std::size_t width = column < COLUMNS_N ? static_cast<std::size_t>(std::max(m_columnWidth[column], 0)) : 0;
    strRow.append(m_pszPrefix, std::min(width, std::strlen(m_pszPrefix)));
}

std::string CWidebandFileBase::createSignalUnitRow(const CRecordingSlmSetup::SData& setup)
{
    const bool bLog = fileType() == FILE_TYPE_LOG;
    std::string strRow = bLog ? m_pszDateTimeDuration : std::string(m_pszReportCommentEmptyPrefix) + m_pszDateTimeDuration;
    unsigned n = setup.NumOfSignals;
    if (n > CRecordingSlmSetup::SIGNALS_N)
    {
        ZEL_ASSERT_FAILED("slmSetupData.NumOfSignals <= _countof(slmSetupData.Signal)");
        n = CRecordingSlmSetup::SIGNALS_N;
    }
    const std::size_t prefixLength = std::strlen(m_pszPrefix);
    for (unsigned i = 0; i < n; ++i)
    {
        const std::string strUnit =
            std::string("[") + unitTextOf(static_cast<CSlmLevelType::Enum>(setup.Signals[i])) + "]";
        const int32_t p = m_columnWidth[i] - static_cast<int32_t>(strUnit.size());
        strRow.append(m_pszPrefix, std::min(static_cast<std::size_t>(p > 0 ? p : 1), prefixLength));
        strRow += strUnit;
    }
    unsigned column = n;
    appendEmptyUnitField(column++, strRow);  // Low(eq/peak)
    appendEmptyUnitField(column++, strRow);  // Overload
    if (bLog)
    {
        if (setup.MarkersOn != 0)
        {
            strRow += "\t[12345678]";
            ++column;
        }
        appendEmptyUnitField(column, strRow);  // Pause
    }
    else if (setup.GeneralSetup.Reserved3 != 0)
        appendEmptyUnitField(column, strRow);  // Used
    return strRow + m_pszCRLF;
}

bool CWidebandFileBase::writeDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& data,
                                     const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return false;
    const bool bLog = fileType() == FILE_TYPE_LOG;
    const bool bComma = setup.GeneralSetup.DecimalSeparator == 1;
    const bool bUtc = setup.GeneralSetup.UseUtc != 0;
    const bool bStartDefined = setup.GeneralSetup.StartTime != UNDEFINED_TIME;
    unsigned n = numOfSignals;
    if (n > CRecordingSlmWbData::LEVELS_N)
    {
        ZEL_ASSERT_FAILED("numOfSignals <= _countof(data.Value)");
        ZEL_ASSERT_FAILED("numOfSignals <= _countof(SlmSetup.Signal)");
        if (numOfSignals > COLUMNS_N)
            ZEL_ASSERT_FAILED("numOfSignals <= _countof(m_columnWidth)");
        n = CRecordingSlmWbData::LEVELS_N;
    }

    char szRow[ROW_BUFFER_SIZE];
    CRowBuffer row(szRow, sizeof(szRow));
    char szDate[16];
    char szTime[16];
    char szDuration[16];

    // Time columns.
    if (bLog)
    {
        recordingDateTime(setup.GeneralSetup.StartTime + data.ElapsedMs, bUtc, szDate, szTime);
        formatTenths(szDuration, sizeof(szDuration), data.Interval, bComma);
        char szColumns[64];
        std::snprintf(szColumns, sizeof(szColumns), "\t%s  \t%s    \t%s  ", szDate, szTime, szDuration);
        row.append(szColumns);
    }
    else
    {
        char szComment[sizeof(setup.GeneralSetup.ReportComment) + 1] = {};
        std::memcpy(szComment, setup.GeneralSetup.ReportComment, sizeof(setup.GeneralSetup.ReportComment));
        const unsigned flags = bStartDefined ? POS_WITH_HASH : POS_AVERAGE | POS_WITH_HASH;
        const std::string strComment = formatReportCommentAndIndex(
            szComment, static_cast<unsigned>(setup.GeneralSetup.ReportIndex), flags, NO_NUMBER);
        row.append(strComment.c_str(), strComment.size());
        if (!bStartDefined)
            row.append(m_pszEmptyDateTimeDuration);
        else
        {
            recordingDateTime(setup.GeneralSetup.StartTime, bUtc, szDate, szTime);
            formatTenths(szDuration, sizeof(szDuration), data.ElapsedMs, bComma);
            char szColumns[64];
            std::snprintf(szColumns, sizeof(szColumns), "\t%s  \t%s    \t%s  ", szDate, szTime, szDuration);
            row.append(szColumns);
        }
    }

    // Values, right-aligned to their columns.
    const std::size_t prefixLength = std::strlen(m_pszPrefix);
    for (unsigned i = 0; i < n; ++i)
    {
        const int32_t width = i < COLUMNS_N ? m_columnWidth[i] : 0;
        const std::size_t q = width >= static_cast<int32_t>(VALUE_WIDTH + 1) ? static_cast<std::size_t>(width) - VALUE_WIDTH : 1;
        row.append(m_pszPrefix, std::min(q, prefixLength));
        const uint32_t u32Index = bLog ? i : setup.Signals[i];
        const float f32Value = u32Index < CRecordingSlmWbData::LEVELS_N ? data.Levels[u32Index] : -0.0f;
        char szValue[32];
        if (isUndefined(f32Value))
            std::snprintf(szValue, sizeof(szValue), "%s", m_pszUndefValue);
        else
            std::snprintf(szValue, sizeof(szValue), "%8.1f", static_cast<double>(f32Value));
        if (bComma)
            if (char* pPoint = std::strchr(szValue, '.'); pPoint != nullptr)
                *pPoint = ',';
        row.append(szValue);
    }

    // Range indicators.
    if (!bLog && !bStartDefined)
    {
        row.append("\t            ");
        row.append("\t        ");
    }
    else
    {
        char szLow[] = "\t     ---/---";
        char szOverload[] = "\t        ";
        static constexpr char kaWeighting[3] = {'A', 'C', 'Z'};
        for (unsigned k = 0; k < CRecordingSlmWbData::RANGE_VIOLATIONS_N; ++k)
        {
            if (data.RangeViolations[k] == 1)
                szLow[(k < 3 ? 6 : 7) + k] = kaWeighting[k % 3];
            else if (data.RangeViolations[k] == 2)
                szOverload[sizeof(szOverload) - 2] = '1';
        }
        row.append(szLow);
        row.append(szOverload);
    }

    if (bLog)
    {
        if (setup.MarkersOn != 0)
        {
            char szMarkers[] = "\t -------- ";
            for (unsigned k = 0; k < CSlmMarkerLabels::MARKERS_N; ++k)
                if (data.MarkerLabels.Markers[k] == 1)
                    szMarkers[k + 2] = '1';
            row.append(szMarkers);
        }
        char szPause[] = "\t     ";
        if (data.Paused == 1 && bStartDefined)
            szPause[sizeof(szPause) - 2] = '1';
        row.append(szPause);
    }
    else if (setup.GeneralSetup.Reserved3 != 0)
    {
        char szUsed[] = "\t    ";
        if (setup.GeneralSetup.ReportIndex != 0)
            szUsed[sizeof(szUsed) - 2] = (data.Reserved1 & 0xFF) != 0 ? '1' : '0';
        row.append(szUsed);
    }
    row.append(m_pszCRLF);

    if (row.overflow())
    {
        // A cut row would put values under the wrong titles: refuse it.
        ZEL_LOG(EMERG, "Recording: Temporary buffer too small for data row!");
        ZEL_ASSERT(false);
        return false;
    }
    return write(szRow, static_cast<unsigned>(row.length())) == static_cast<ssize_t>(row.length());
}

int CWidebandFileBase::writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup)
{
    if (CRecordingFileBaseSlm::writeRecfileMeSetupSection(setup) == 0)
        return 0;
    try
    {
        const bool bComma = setup.GeneralSetup.DecimalSeparator == 1;
        char szValue[64];
        getValueString(setup.K1, bComma, szValue, sizeof(szValue));
        writeSetupKeyValuePair(m_pszK1Value, szValue);
        getValueString(setup.K2, bComma, szValue, sizeof(szValue));
        writeSetupKeyValuePair(m_pszK2Value, szValue);

        if (setup.KSetValueStatus <= 1)
            std::snprintf(szValue, sizeof(szValue), "k-Values not measured");
        else
        {
            const uint64_t u64Time = static_cast<uint64_t>(setup.KSetTimeStamp);
            if ((u64Time >> 32) == 0x7FFFFFFF && (u64Time & 0xFFFFFFFF) == 0)
            {
                ZEL_LOG(ERROR, "ksetDate time stamp is erroneously undefined where we expect a valid time stamp");
                std::snprintf(szValue, sizeof(szValue), "---- -- -- --:--");
            }
            else
            {
                const time_t t = static_cast<time_t>(setup.KSetTimeStamp / 1000);
                tm bt{};
                if (setup.GeneralSetup.UseUtc != 0)
                    gmtime_r(&t, &bt);
                else
                    localtime_r(&t, &bt);
                std::snprintf(szValue, sizeof(szValue), "%04d-%02d-%02d %02d:%02d", bt.tm_year + 1900, bt.tm_mon + 1,
                              bt.tm_mday, bt.tm_hour, bt.tm_min);
            }
            if (setup.KSetValueStatus == 3)
                std::strncat(szValue, " (manually adjusted)", sizeof(szValue) - std::strlen(szValue) - 1);
        }
        writeSetupKeyValuePair(m_pszKSetDate, szValue);

        if (fileType() == FILE_TYPE_LOG && setup.MarkersOn != 0)
        {
            writeBufferToFile(m_pszMeStpMarkers);
            std::string strNames;
            for (unsigned k = 0; k < CRecordingMarkerSetup::NAMES_N; ++k)
            {
                const CString::SData& name = setup.MarkerSetup.Name[k];
                if (k > 0)
                    strNames += ", ";
                strNames.append(name.String, strnlen(name.String, sizeof(name.String)));
            }
            writeBufferToFile(strNames + m_pszCRLF);
        }
        return 1;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}
}  // namespace Qor_Engine
