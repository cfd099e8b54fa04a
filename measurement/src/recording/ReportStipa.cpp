#include "recording/ReportStipa.h"

#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"
#include "recording/RecordingDateTime.h"

#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>

namespace Qor_Engine
{
CStipaReportSetup::SData CReportStipa::m_StipaSetupData{};
bool CReportStipa::m_bStipaSetupValid = false;

namespace
{
constexpr uint32_t NO_CYCLE = 0x7FFFFFFF;

bool isUndefined(float f32)
{
    return std::bit_cast<uint32_t>(f32) == 0x80000000u;
}

// A start time whose high word is 0x7FFFFFFF was never set.
bool isTimeSet(int64_t i64Ms)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(i64Ms) >> 32) != 0x7FFFFFFFu;
}

std::string formatted(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* pszFormat, ...)
{
    char sz[512];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(sz, sizeof(sz), pszFormat, args);
    va_end(args);
    return sz;
}

std::string value(const char* pszFormat, float f32)
{
    return isUndefined(f32) ? std::string(CReportStipa::m_pszUndefinedStipaValue)
                            : formatted(pszFormat, static_cast<double>(f32));
}

const char* stateText(uint32_t u32State)
{
    return u32State < CResultErrorState::ENUM_N ? CResultErrorState::m_pi8ReportTextTable[u32State] : "";
}
}  // namespace

bool CReportStipa::openFile(const CStipaReportSetup::SData& setup, unsigned flags)
{
    if (&setup == &m_StipaSetupData && !m_bStipaSetupValid)
        return false;
    return CReportNonSlmBase::openFile(setup.PathSetup, flags);
}

int CReportStipa::writeRow(const std::string& strRow)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(strRow);
        return 1;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

int CReportStipa::writeRecfileHeader(const CStipaReportSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    try
    {
        if (writeRecfileMainTitle(m_pszMainFileTitle) == 0 ||
            writeReportRecfileHwCfgSection(setup.HwSetup, setup.GeneralSetup, false) == 0 ||
            writeRecfileMeSetupSection(setup) == 0)
            return 0;
        if (setup.NoiseAdded == COffOn::ON && writeRecfileAmbientNoiseSection(setup) == 0)
            return 0;
        return writeRecfileResultSectionHeader(setup);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Exception while writing stipa report file header: %s", ex.what());
        return 0;
    }
}

int CReportStipa::writeRecfileMeSetupSection(const CStipaReportSetup::SData& setup)
{
    try
    {
        writeBufferToFile(m_pszMeSetupTitle);
        const char* pszEdition =
            setup.Edition < CStipaEdition::ENUM_N ? CStipaEdition::m_pi8ReportTextTable[setup.Edition] : "";
        return writeCurrentConfigValuePair(setup.PathSetup, setup.GeneralSetup) != 0 &&
                       writeSetupKeyValuePair(m_pszMeStpStipaEdition, pszEdition) != 0
                   ? 1
                   : 0;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

int CReportStipa::writeRecfileAmbientNoiseSection(const CStipaReportSetup::SData& setup)
{
    const uint32_t u32Source = setup.AmbientNoiseSource;
    const char* pszSource =
        u32Source < CAmbientNoiseSource::ENUM_N ? CAmbientNoiseSource::m_pi8ReportTextTable[u32Source] : "";
    std::string strTime = m_pszAmbientNoiseTimeNotSet;
    if (isTimeSet(setup.AmbientNoiseTime))
    {
        char szDate[16], szTime[16];
        recordingDateTime(setup.AmbientNoiseTime, false, szDate, szTime);
        strTime = std::string(szDate) + " " + szTime;
    }
    std::string strLevels;
    for (float f32Level : setup.AmbientNoise.Bands)
        strLevels += formatted(m_pszFmtAmbientValue, static_cast<double>(f32Level));
    return writeRow(std::string(m_pszAmbientNoiseTitle) + m_pszAmbientNoiseMethod + pszSource + m_pszCRLF +
                    m_pszAmbientNoiseTimeStamp + strTime + m_pszCRLF + m_pszCRLF + m_pszAmbientNoiseLAEQ +
                    formatted(m_pszFmtAmbientValue, static_cast<double>(setup.AmbientNoise.LAeq)) + m_pszCRLF +
                    m_pszAmbientNoiseBand + m_pszAmbientNoiseBandsText + m_pszCRLF + m_pszAmbientNoiseLZEQ + strLevels +
                    m_pszCRLF);
}

int CReportStipa::writeRecfileResultSectionHeader(const CStipaReportSetup::SData& setup)
{
    const CUnits::Enum eUnit = setup.StiUnit == CUnitSetSti::CIS ? CUnits::CIS : CUnits::STI;
    const std::string strUnit = std::string("[") + CUnits::m_pi8ReportTextTable[eUnit] + "]";
    std::string strRow2 = std::string(m_pszStipaReportCommentPrefix) + m_pszSecTitleRow2Prefix;
    std::string strRow3 =
        std::string(m_pszReportCommentEmptyPrefix) + m_pszSecTitleRow3Prefix + formatted(m_pszFmtTitleRow3Unit, strUnit.c_str());
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
    {
        strRow2 += m_pszSecTitleRow2Postfix;
        strRow3 += m_pszSecTitleRow3Postfix;
    }
    return writeRow(std::string(m_pszStipaReportTitle) + m_pszReportCommentEmptyPrefix + m_pszSecTitleRow1Prefix +
                    m_pszSecTitleRow1Postfix + m_pszCRLF + strRow2 + m_pszCRLF + strRow3 + m_pszCRLF);
}

std::string CReportStipa::cycleData(const CStipaReportCycle::SData& cycle) const
{
    const bool bCycle = cycle.Cycle != 0 && cycle.Cycle != NO_CYCLE;
    const float f32Sti = m_StipaSetupData.NoiseAdded == COffOn::ON ? cycle.StiCorrected.Value : cycle.Sti.Value;
    const CStipaMeasResult::SData& r = cycle.Result;
    std::string strData = value(bCycle ? m_pszFmtLongStipaValue : m_pszFmtStipaValue, f32Sti) +
                          value(m_pszFmStipatLevelValue, r.LAeq.Value) + formatted(m_pszFmtStipaText, stateText(r.State)) +
                          m_pszEmptyBandColumn;
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        strData += value(m_pszFmStipatLevelValue, r.MfTable.LZeq[j]) + value(m_pszFmtStipaValue, r.MfTable.MF1[j]) +
                   value(m_pszFmtStipaValue, r.MfTable.MF2[j]) + formatted(m_pszFmtStipaText, stateText(r.MfTable.Status[j]));
    return strData;
}

int CReportStipa::writeDatarow(const CStipaReportCycle::SData& cycle)
{
    if (!isOpen())
        return 0;
    // The comment goes into the first row only.
    char* pComment = m_StipaSetupData.GeneralSetup.ReportComment;
    const std::string strComment(pComment, strnlen(pComment, sizeof(m_StipaSetupData.GeneralSetup.ReportComment)));
    pComment[0] = '\0';
    const bool bAverage = cycle.Cycle == 0;
    const std::string strIndex = formatReportCommentAndIndex(strComment.c_str(), cycle.Cycle,
                                                             bAverage ? POS_AVERAGE : POS_WITH_HASH, NO_NUMBER);
    std::string strDate(10, ' '), strTime(8, ' '), strDuration(8, ' ');
    if (isTimeSet(cycle.Result.StartTime))
    {
        char szDate[16], szTime[16];
        recordingDateTime(cycle.Result.StartTime, false, szDate, szTime);
        strDate = szDate;
        strTime = szTime;
        const uint32_t u32Seconds = CYCLE_DURATION_MS / 1000;
        strDuration = formatted("%02u:%02u:%02u", u32Seconds / 3600, u32Seconds / 60 % 60, u32Seconds % 60);
    }
    return writeRow(formatted(m_pszFmtSecDataTimeData, strIndex.c_str(), strDate.c_str(), strTime.c_str(),
                              strDuration.c_str()) +
                    cycleData(cycle) + m_pszCRLF);
}
}  // namespace Qor_Engine
