/*
 * Builds the text names of recorded broadband levels and spectra, and steps through the spectra
 * that a recording mode includes. Both name builders write into the same member buffer, so a
 * caller has to use or copy a name before asking for the next one. Broadband names start from a
 * report text whose marker characters give way to a gliding time or a percentile; spectrum names
 * are joined from a resolution prefix, a weighting and a signal suffix. The spectrum walk is
 * independent of the names and keeps only its mode and an index between calls.
 */
#include "recording/RecordingSignalNames.h"

#include "FileSwitch/FileSwitchManager.h"
#include "ValueSets/RecordingSelections.h"
#include "ZelLog.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// The cast puts the marker in the type of the text bytes: where char is signed it is negative, and
// a text byte would never equal the plain integer 0xA7.
constexpr char INSERT_MARKER = static_cast<char>(0xA7);
constexpr unsigned PERCENTILE_FIRST = 120;
constexpr unsigned PERCENTILES_N = 7;
// Spectra of this mask need file switch 0 ("FutureUse.txt").
constexpr uint32_t FUTURE_USE_MASK = 0x400000;

constexpr const char* kaSpectrumSuffix[CSlmRecordingSpectrumSignals::ENUM_N] = {
    "EQ", "MIN", "MAX", "E", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "INST",
};
constexpr const char* kaResolutionPrefix[CTwelfthSpectrumOctRes::ENUM_N] = {"", "3", "6", "12"};
}  // namespace

int CRecordingSignalNames::isGlidingEq(CSlmLevelType::Enum eType)
{
    if (eType >= CSlmLevelType::ENUM_N)
        return -1;
    // The table marks levels without a gliding time by a negative entry; whatever that entry is,
    // callers get -1.
    const int32_t i32Group = CSlmLevelType::m_i32GlideEqIndexTable[eType];
    return i32Group >= 0 ? i32Group : -1;
}

int CRecordingSignalNames::isPrecentile(CSlmLevelType::Enum eType)
{
    // Seven consecutive level types map to the slots of the caller's percentile array: 120 gives
    // 0, 126 gives 6, 127 gives -1.
    return eType >= PERCENTILE_FIRST && eType < PERCENTILE_FIRST + PERCENTILES_N
               ? static_cast<int>(eType - PERCENTILE_FIRST)
               : -1;
}

const char* CRecordingSignalNames::getWbSignalText(CSlmLevelType::Enum eType, const CGlidingTime::Enum* peGlidingTimes,
                                                   const float* pf32Percentiles, bool bTimeSeries)
{
    m_szBuffTemp[0] = '\0';
    if (eType >= CSlmLevelType::ENUM_N)
        return m_szBuffTemp;
    const char* pszText = CSlmLevelType::m_pi8ReportTextTable[eType];

    char szInsert[32] = {};
    bool bInsert = false;
    if (const int iGroup = isGlidingEq(eType); iGroup >= 0)
    {
        // The group indexes the caller's array, so larger groups are turned away before the read;
        // the name is then empty, as the buffer was cleared on entry.
        if (iGroup >= 4)
        {
            ZEL_ASSERT(false, "idx < 4");
            return m_szBuffTemp;
        }
        const CGlidingTime::Enum eTime = peGlidingTimes[iGroup];
        std::snprintf(szInsert, sizeof(szInsert), "%s", GlidingTime.getReportText(eTime));
        bInsert = true;
    }
    else if (const int iPercentile = isPrecentile(eType); iPercentile >= 0)
    {
        std::snprintf(szInsert, sizeof(szInsert), "%.1f", static_cast<double>(pf32Percentiles[iPercentile]));
        bInsert = true;
    }

    std::size_t len = 0;
    const std::size_t inslen = std::strlen(szInsert);
    // With nothing to insert, replacement is switched off and a marker is copied like an ordinary
    // character.
    if (bInsert && inslen == 0)
    {
        ZEL_ASSERT(false, "inslen > 0");
        bInsert = false;
    }
    for (const char* p = pszText; *p != '\0'; ++p)
    {
        if (bInsert && *p == INSERT_MARKER)
        {
            // An insert goes in whole or not at all. With 128 bytes, len + inslen may reach 126 at
            // most, which leaves room for the terminator.
            if (len + inslen >= sizeof(m_szBuffTemp) - 1)
            {
                ZEL_ASSERT(false, "(len+inslen) < (sizeof(m_szBuffTemp)-1)");
                break;
            }
            std::memcpy(m_szBuffTemp + len, szInsert, inslen);
            len += inslen;
        }
        else if (len + 1 < sizeof(m_szBuffTemp) - 1)
            m_szBuffTemp[len++] = *p;
    }
    m_szBuffTemp[len] = '\0';
    // The bound of strncat counts the characters that may be appended, not the buffer size, hence
    // the subtraction of the present length and the terminator.
    if (bTimeSeries && CSlmLevelType::m_eLogTypeTable[eType] == CLogTypes::RUNNING_AND_INTERVAL)
        std::strncat(m_szBuffTemp, "_dt", sizeof(m_szBuffTemp) - 1 - std::strlen(m_szBuffTemp));
    std::strncat(m_szBuffTemp, CKValueAdd::m_pi8ReportTextTable[CSlmLevelType::m_eKValueAddTable[eType]],
                 sizeof(m_szBuffTemp) - 1 - std::strlen(m_szBuffTemp));
    return m_szBuffTemp;
}

const char* CRecordingSignalNames::getNoiseMonitoringSpectrumSignalName(CSlmRecordingSpectrumSignals::Enum eSignal,
                                                                        CSlmSpectrumFwtwVisualize::Enum eWeighting,
                                                                        CTwelfthSpectrumOctRes::Enum eResolution)
{
    const char* pszWeighting = SlmSpectrumFwtwVisualize.getReportText(eWeighting);
    if (*pszWeighting != '\0')
        ++pszWeighting;  // the leading "L"
    std::snprintf(m_szBuffTemp, sizeof(m_szBuffTemp), "%sOCT_%s%s",
                  eResolution < CTwelfthSpectrumOctRes::ENUM_N ? kaResolutionPrefix[eResolution] : "", pszWeighting,
                  eSignal < CSlmRecordingSpectrumSignals::ENUM_N ? kaSpectrumSuffix[eSignal] : "");
    return m_szBuffTemp;
}

bool RecordingSpectrumSignalLoopCtrl::nextSignal(CSlmSpectrumSignalSelect::Enum& eSignal)
{
    while (true)
    {
        // BEFORE_FIRST stands for both the start and the end, so a call after the end begins a new
        // walk at 0. The index moves before the filters run, so each continue makes progress.
        m_u32Index = m_u32Index >= BEFORE_FIRST ? 0 : m_u32Index + 1;
        if (m_u32Index >= BEFORE_FIRST)
        {
            m_u32Index = BEFORE_FIRST;
            return false;
        }
        const CSlmSpectrumSignalSelect::Enum eSelect =
            CSlmRecordingSpectrumSignals::m_eSlmSpectrumSignalSelectTable[m_u32Index];
        if (CSlmSpectrumSignalSelect::m_eReportLogTypeTable[eSelect] == CLogTypes::NOT_LOGGED)
            continue;
        if ((SlmSpectrumSignalSelect.getDisableMaskA(eSelect) & FUTURE_USE_MASK) != 0 &&
            !FileSwitchManager.isOn(CFileSwitchManager::FS_FUTURE_USE))
            continue;
        bool bTake = false;
        switch (m_u32Mode)
        {
        case CRecordingSpectrum::LEQ:
            bTake = m_u32Index == 0;
            break;
        case CRecordingSpectrum::LEQ_LMAX_LMIN:
            // Positions 0 to 2 are eq, min and max; the test uses the position in file order, not
            // the selected signal's own value.
            bTake = m_u32Index < 3;
            break;
        case CRecordingSpectrum::LEQ_INST:
            bTake = m_u32Index == 0 || m_u32Index == CSlmRecordingSpectrumSignals::INST;
            break;
        case CRecordingSpectrum::ALL:
            bTake = true;
            break;
        default:
            // An unknown mode ends the walk instead of searching on.
            m_u32Index = BEFORE_FIRST;
            return false;
        }
        if (bTake)
        {
            eSignal = eSelect;
            return true;
        }
    }
}
}  // namespace Qor_Engine
