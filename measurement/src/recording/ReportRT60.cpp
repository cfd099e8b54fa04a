/*
 * Builds the reverberation-time report as text rows: the header sections first, then data rows and
 * average rows. The header writers take the set-up as an argument, while the data rows read the
 * static copy, so both must hold the same resolution, measures and separator for the columns to
 * line up. Titles and values walk the same band range and the same table of measures, and skip
 * disabled measures alike. Rows are put together in memory and leave through writeRow, which turns
 * a failed write into 0.
 */
#include "recording/ReportRT60.h"

#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MidBandFrequencies.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{
CRt60ReportSetup::SData CReportRT60::m_RT60SetupData{};
bool CReportRT60::m_bRT60SetupValid = false;

namespace
{
// The measures in the order of the report's columns and of its record.
struct SMeasure
{
    CRT60TMeas::Enum eMeasure;
    // Pointers to members let one loop serve the four measures: applied to a record, pBlock picks
    // the result block, and applied to the set-up, pSelect picks the switch that enables it.
    const CRt60Result::SData CRt60ReportData::SData::*pBlock;
    uint32_t CRt60ReportSetup::SData::*pSelect;
};
// Titles, values and status letters are all produced in this order, so moving an entry moves its
// column in the header and in the rows together.
constexpr std::array<SMeasure, 4> kaMeasures = {{
    {CRT60TMeas::T30, &CRt60ReportData::SData::T30, &CRt60ReportSetup::SData::SelectT30},
    {CRT60TMeas::T20, &CRt60ReportData::SData::T20, &CRt60ReportSetup::SData::SelectT20},
    {CRT60TMeas::T15, &CRt60ReportData::SData::T15, &CRt60ReportSetup::SData::SelectT15},
    {CRT60TMeas::EDT, &CRt60ReportData::SData::EDT, &CRt60ReportSetup::SData::SelectEDT},
}};

bool isEnabled(const CRt60ReportSetup::SData& setup, const SMeasure& m)
{
    return setup.*m.pSelect == COffOn::ON;
}

bool isUndefined(float f32)
{
    // The marker is the bit pattern of negative zero. A plain comparison would not do, because
    // -0.0f == 0.0f is true and a real zero would then print as undefined.
    uint32_t u32Bits = 0;
    std::memcpy(&u32Bits, &f32, sizeof(u32Bits));
    return u32Bits == 0x80000000u;
}

// A field of its empty form with the text written over the blanks after the
// tab; the text is cut where the field ends.
std::string field(const char* pszEmpty, const char* pszText)
{
    std::string strField = pszEmpty;
    // The leading tab is not available to the text, hence the size less one; the empty form must
    // therefore hold at least the tab. With a tab and seven blanks, "1.25" leaves three blanks
    // behind it, so the field keeps its width.
    const std::size_t length = std::min(std::strlen(pszText), strField.size() - 1);
    strField.replace(1, length, pszText, length);
    return strField;
}

std::string formatted(const char* pszFormat, const std::string& a, const std::string& b = {},
                      const std::string& c = {}, const std::string& d = {})
{
    // Arguments that the format does not use are ignored by snprintf, which lets one helper serve
    // one to four texts. The result is cut at 511 characters, so callers append the long band
    // columns outside this call.
    char sz[512];
    std::snprintf(sz, sizeof(sz), pszFormat, a.c_str(), b.c_str(), c.c_str(), d.c_str());
    return sz;
}

// The nominal mid-band frequency of a display index, whole hertz.
unsigned nominalFrequency(uint32_t u32Resolution, unsigned u32Index)
{
    // Whatever is not the octave resolution reads the third-octave table, so the index has to come
    // from getRTFrequencyIndices, which admits just these two. The cast below drops a fraction
    // instead of rounding it.
    const float f32 = u32Resolution == CTwelfthSpectrumOctRes::OCT_1_1 ? CMidBandFrequencies1_1::m_f32ValueTable[u32Index]
                                                                       : CMidBandFrequencies1_3::m_f32ValueTable[u32Index];
    return static_cast<unsigned>(f32);
}
}  // namespace

bool CReportRT60::getRTFrequencyIndices(uint32_t u32Resolution, unsigned& u32First, unsigned& u32Last)
{
    switch (u32Resolution)
    {
    case CTwelfthSpectrumOctRes::OCT_1_1:
        // Both ends are inclusive, so this gives 8 bands and the third-octave case 24. On an
        // unknown resolution the outputs stay untouched, which is why callers start them at 0 and
        // test the result.
        u32First = 3;
        u32Last = 10;
        return true;
    case CTwelfthSpectrumOctRes::OCT_1_3:
        u32First = 9;
        u32Last = 32;
        return true;
    default:
        ZEL_ASSERT(false);
        return false;
    }
}

bool CReportRT60::openFile(const CRt60ReportSetup::SData& setup, unsigned flags)
{
    // The stored copy is recognised by its address; a set-up held elsewhere opens without looking
    // at the flag, even if its contents are equal.
    if (&setup == &m_RT60SetupData && !m_bRT60SetupValid)
        return false;
    return CReportNonSlmBase::openFile(setup.PathSetup, flags);
}

int CReportRT60::writeRow(const std::string& strRow)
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

int CReportRT60::writeRecfileHeader(const CRt60ReportSetup::SData& setup, unsigned series)
{
    try
    {
        // The sections are appended in the order of these calls, and the first failure ends the
        // header with the earlier sections already written.
        if (writeRecfileMainTitle(m_pszMainFileTitle) == 0 ||
            writeReportRecfileHwCfgSection(setup.HwSetup, setup.GeneralSetup, false) == 0 ||
            writeRecfileMeSetupSection(setup) == 0 || writeRecfileTimeSection(setup, series) == 0)
            return 0;
        return writeRecfileResultSectionHeader(setup, series);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Exception while writing RT60 report file header: %s", ex.what());
        return 0;
    }
}

int CReportRT60::writeRecfileMeSetupSection(const CRt60ReportSetup::SData& setup)
{
    // The comment is kept for the average row of a decay report, so this section has to run before
    // that row is written. Exactly 20 bytes are copied and a terminator is added, so the source
    // needs none within them.
    std::memcpy(m_szComment, setup.GeneralSetup.ReportComment, COMMENT_LENGTH);
    m_szComment[COMMENT_LENGTH] = '\0';
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszMeSetupTitle);
        const uint32_t u32Resolution = setup.OctaveResolution;
        return writeCurrentConfigValuePair(setup.PathSetup, setup.GeneralSetup) != 0 &&
                       writeSetupKeyValuePair(m_pszMeStpResolution,
                                              u32Resolution < CTwelfthSpectrumOctRes::ENUM_N
                                                  ? CTwelfthSpectrumOctRes::m_pi8ReportTextTable[u32Resolution]
                                                  : "") != 0
                   ? 1
                   : 0;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

int CReportRT60::writeRecfileTimeSection(const CRt60ReportSetup::SData& setup, unsigned series)
{
    // A series has no start and stop rows, since each position row carries its own date, time and
    // duration. Skipping them counts as success.
    if ((series & 1) != 0)
        return 1;
    // Local time, whatever the instrument's setting: the base's start row
    // without its UTC flag, the stop row alike.
    if (CRecordingFileBase::writeRecfileTimeSection(setup.GeneralSetup, 0) == 0)
        return 0;
    ZEL_ASSERT(m_bRT60SetupValid);
    // With the flag down the section ends after the start row and still reports success, so the
    // header goes on.
    if (!m_bRT60SetupValid)
        return 1;
    // The sum is made in milliseconds before localOf cuts it to seconds: a start at 1,900 ms plus
    // 1,200 ms ends in second 3, where cutting each part first would give 2.
    const tm stop = localOf(setup.GeneralSetup.StartTime + setup.Duration);
    return writeRow(formatted("%s%s, %s\r\n", m_pszMeTimeStop, dateText(stop), timeText(stop)));
}

int CReportRT60::writeRecfileResultSectionHeader(const CRt60ReportSetup::SData& setup, unsigned series)
{
    const bool bSeries = (series & 1) != 0;
    unsigned u32First = 0, u32Last = 0;
    const bool bBands = getRTFrequencyIndices(setup.OctaveResolution, u32First, u32Last);

    std::string strRow1 = std::string(m_pszMeRT60ReportTitle) + m_pszReportCommentEmptyPrefix +
                          (bSeries ? m_pszSecTitleSeriesRow1Prefix : m_pszSecTitleCycleRow1Prefix);
    std::string strRow2 = std::string(bSeries ? m_pszRTSeriesReportCommentPrefix : m_pszRTDecayReportCommentPrefix) +
                          (bSeries ? m_pszSecTitleSeriesRow2Prefix : m_pszSecTitleCycleRow2Prefix);
    std::string strRow3 = std::string(m_pszReportCommentEmptyPrefix) +
                          (bSeries ? m_pszSecTitleSeriesRow3Prefix : m_pszSecTitleCycleRow3Prefix);
    // Both limits are 0 when the resolution is refused, so without bBands in the condition the
    // loop would still run once, for band 0.
    for (unsigned i = u32First; bBands && i <= u32Last; ++i)
    {
        bool bFirst = true;
        for (const SMeasure& m : kaMeasures)
        {
            if (!isEnabled(setup, m))
                continue;
            // The frequency stands above the first enabled measure of the band, and the others get
            // a blank field of the same width to keep the three rows aligned.
            if (bFirst)
            {
                std::snprintf(m_acField, sizeof(m_acField), m_pszFmtFieldFreqValue,
                              nominalFrequency(setup.OctaveResolution, i));
                strRow1 += field(m_pszFieldSignalEmpty, m_acField);
                bFirst = false;
            }
            else
            {
                strRow1 += m_pszFieldSignalEmpty;
            }
            strRow2 += field(m_pszFieldSignalEmpty, CRT60TMeas::m_pi8ReportTextTable[m.eMeasure]);
            strRow3 += m_pszFieldSignalUnit;
        }
        strRow1 += m_pszFieldStatusEmpty;
        strRow2 += m_pszFieldStatusName;
        strRow3 += m_pszFieldStatusEmpty;
    }
    if (bSeries)
    {
        strRow2 += m_pszUsed;
        strRow3 += m_pszUsedVal;
    }
    return writeRow(strRow1 + m_pszCRLF + strRow2 + m_pszCRLF + strRow3 + m_pszCRLF);
}

std::string CReportRT60::bandData(const CRt60ReportData::SData& data) const
{
    const CRt60ReportSetup::SData& setup = m_RT60SetupData;
    const bool bComma = setup.GeneralSetup.DecimalSeparator == 1;
    unsigned u32First = 0, u32Last = 0;
    std::string strData;
    // The row then has its leading columns only, matching a header without band titles.
    if (!getRTFrequencyIndices(setup.OctaveResolution, u32First, u32Last))
        return strData;
    for (unsigned i = u32First; i <= u32Last; ++i)
    {
        std::string strStatus = m_pszFieldStatusEmpty;
        // Index 0 is the tab and 1 a blank, so the letters start at 2. The position counts enabled
        // measures only: with T30 and T15 on, T30's letter is at 2 and T15's at 3.
        std::size_t letter = 2;
        for (const SMeasure& m : kaMeasures)
        {
            if (!isEnabled(setup, m))
                continue;
            const CRt60Result::SData& block = data.*m.pBlock;
            char szValue[32];
            if (isUndefined(block.Data[i]))
                std::snprintf(szValue, sizeof(szValue), "%s", m_pszRTUndefValue);
            else
                std::snprintf(szValue, sizeof(szValue), m_pszFmtFieldSignalValue, static_cast<double>(block.Data[i]));
            if (bComma)
                std::replace(szValue, szValue + std::strlen(szValue), '.', ',');
            strData += field(m_pszFieldSignalEmpty, szValue);
            const uint32_t u32Status = block.Status[i];
            // A status outside the table gives an empty text and so a blank letter; otherwise the
            // text's first character stands for it.
            const char* pszText = u32Status < CToplineStatus::ENUM_N ? CToplineStatus::m_pi8ReportTextTable[u32Status] : "";
            if (letter < strStatus.size())
                strStatus[letter] = pszText[0] != '\0' ? pszText[0] : ' ';
            ++letter;
        }
        strData += strStatus;
    }
    return strData;
}

int CReportRT60::writeCycleDatarow(const CRt60ReportCycle::SData& cycle)
{
    if (!isOpen())
        return 0;
    const std::string strIndex =
        formatReportCommentAndIndex(m_pszEmpty, cycle.Cycle, 0, CRecordingFileTexts::NO_NUMBER);
    // StartMs is an offset and not a clock time, so it is formatted as a duration and no time zone
    // enters.
    return writeRow(formatted(m_pszFmtSecDataTimeCycle, strIndex, durationText(cycle.StartMs)) +
                    bandData(cycle.Data) + m_pszCRLF);
}

int CReportRT60::writeCycleDatarow(const CRt60MeasSeriesPosition::SData& position)
{
    if (!isOpen())
        return 0;
    const std::string strIndex =
        formatReportCommentAndIndex(m_pszEmpty, position.Position, POS_WITH_HASH, CRecordingFileTexts::NO_NUMBER);
    const tm start = localOf(position.PositionTime);
    return writeRow(formatted(m_pszFmtSecDataTimeSeries, strIndex, dateText(start), timeText(start),
                              durationText(position.Duration)) +
                    bandData(position.Data) + (position.Used != 0 ? m_pszUsedVal1 : m_pszUsedVal0) + m_pszCRLF);
}

int CReportRT60::writeAverageDatarow(const CRt60ReportCycle::SData& cycle)
{
    if (!isOpen())
        return 0;
    // This overload labels the row with the comment kept by the set-up section; it stays empty if
    // that section has not run.
    const std::string strIndex = formatReportCommentAndIndex(m_szComment, 0, POS_AVERAGE, CRecordingFileTexts::NO_NUMBER);
    return writeRow(formatted(m_pszFmtAvgSecDataTimeCycle, strIndex) + bandData(cycle.Data) + m_pszCRLF);
}

int CReportRT60::writeAverageDatarow(const CRt60MeasSeriesPosition::SData& position)
{
    if (!isOpen())
        return 0;
    const std::string strIndex = formatReportCommentAndIndex(m_pszEmpty, 0, POS_AVERAGE, CRecordingFileTexts::NO_NUMBER);
    // An average is neither used nor unused, so a blank field holds the place of the series' last
    // column.
    return writeRow(formatted(m_pszFmtAvgSecDataTimeSeries, strIndex) + bandData(position.Data) + m_pszUsedVal +
                    m_pszCRLF);
}
}  // namespace Qor_Engine
