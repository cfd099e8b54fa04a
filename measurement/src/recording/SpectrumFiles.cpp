/*
 * Builds the text of the spectrum log, the spectrum report and the titles of the broadband report
 * as tab-separated columns. For spectra, the result section header has to come before the data
 * rows: it measures each column's title and keeps the width in m_aColumnWidth, which the rows use
 * to line up their values. Header and row take their blocks from the same source, logBlocks in the
 * log and SpectrumSignalLoopCtrl in the report, so their columns agree. A spectrum row or title
 * that outgrows its buffer size is not written at all, and the caller gets 0 or false.
 */
#include "recording/SpectrumFiles.h"

#include "DataTypeBase.h"
#include "recording/RecordingDateTime.h"
#include "CompilerQuirks.h"
#include "FileSwitch/FileSwitchManager.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/MidBandFrequencies.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{
namespace
{
constexpr const char* BLOCK_SEPARATOR = "\t        ";  // a tab and 8 blanks
constexpr uint32_t FUTURE_USE_MASK = 0x400000;
// The tab plus the eight characters of "%8.1f"; a wider column gets the difference in blanks.
constexpr unsigned MIN_VALUE_WIDTH = 9;


// A row assembled in a fixed buffer; false once it no longer fits.
class CRow
{
public:
    CRow(char* pBuffer, std::size_t size) : m_pBuffer(pBuffer), m_Size(size) { m_pBuffer[0] = '\0'; }
    bool add(const char* pszText)
    {
        const std::size_t n = std::strlen(pszText);
        // The 1 is for the terminator: with size 10 and length 6, three more characters fit and
        // four do not. Overflow stays set, so a shorter piece that would still fit is refused too
        // and the row cannot go on with a gap. Callers may therefore add everything and check
        // overflow once at the end.
        if (m_bOverflow || m_Length + n + 1 > m_Size)
            return !(m_bOverflow = true);
        std::memcpy(m_pBuffer + m_Length, pszText, n + 1);
        m_Length += n;
        return true;
    }
    // One call formats at most 159 characters and then goes through add, so the overflow rule
    // holds here too. The attribute counts the hidden object pointer as argument 1, which makes
    // the format number 2.
    bool addf(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)))
    {
        char szItem[160];
        va_list args;
        va_start(args, pszFormat);
        std::vsnprintf(szItem, sizeof(szItem), pszFormat, args);
        va_end(args);
        return add(szItem);
    }
    const char* text() const { return m_pBuffer; }
    std::size_t length() const { return m_Length; }
    bool overflow() const { return m_bOverflow; }

private:
    char* m_pBuffer;
    std::size_t m_Size;
    std::size_t m_Length = 0;
    bool m_bOverflow = false;
};

// A value right-aligned in its column: a tab, blanks, "%8.1f" or "-.-".
void addValue(CRow& row, float f32, int32_t i32Width, bool bComma)
{
    // Width includes the tab. A title of up to ten characters gives width 11, so 2 blanks and
    // eight digits fill the same ten places as "%10s". Width 0, as after a header reset, is raised
    // to 9 and gives no blanks.
    const int32_t i32Blanks = (i32Width < static_cast<int32_t>(MIN_VALUE_WIDTH) ? MIN_VALUE_WIDTH : i32Width) -
                              static_cast<int32_t>(MIN_VALUE_WIDTH);
    char szValue[32];
    if (isFloatUndefBits(f32))
        std::snprintf(szValue, sizeof(szValue), "%s", CRecordingFileBase::m_pszUndefValue);
    else
        std::snprintf(szValue, sizeof(szValue), "%8.1f", static_cast<double>(f32));
    // Runs after both branches, so a dot in the undefined text becomes a comma as well.
    if (bComma)
        if (char* p = std::strchr(szValue, '.'); p != nullptr)
            *p = ',';
    row.addf("\t%*s%s", i32Blanks, "", szValue);
}

std::string frequencyText(float f32Hz, bool bComma)
{
    char sz[32];
    // Ten places after the tab, as for the names: 31.5 Hz becomes six blanks and "31.5".
    std::snprintf(sz, sizeof(sz), "\t%10.1f", static_cast<double>(f32Hz));
    if (bComma)
        if (char* p = std::strchr(sz, '.'); p != nullptr)
            *p = ',';
    return sz;
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
std::string unitText(uint32_t u32Unit)
{
    // A unit outside the set falls back to DBSPL instead of indexing past the table.
    const CUnits::Enum eUnit = u32Unit < CUnitSetLevelSpectrum::ENUM_N ? CUnitSetLevelSpectrum::m_eCurrentUnitTable[u32Unit]
                                                                        : CUnits::DBSPL;
    char sz[48];
    // The brackets count towards the ten places: a two-letter unit takes four of them and is led
    // by six blanks.
    std::snprintf(sz, sizeof(sz), "\t%10s", ("[" + std::string(CUnits::m_pi8ReportTextTable[eUnit]) + "]").c_str());
    return sz;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END


bool isComma(const CRecordingSlmSetup::SData& setup)
{
    return setup.GeneralSetup.DecimalSeparator == CDecimalSeparator::COMMA;
}

// The spectra of a log row: eq, then min and max, then inst, by mode.
struct SLogBlock
{
    const char* pszSuffix;
    // Index into the setup's SpectrumVisualize, which supplies the front part of the title.
    unsigned weighting;
    unsigned offset;  // float index in the row record
};
unsigned logBlocks(uint32_t u32Mode, SLogBlock (&blocks)[4])
{
    // Returns how many entries are filled, from 1 to 4; eq is there in every mode. The offset is
    // not the position in the list: with LEQ_INST the second entry is inst with offset 3, so
    // readers must go by offset.
    unsigned n = 0;
    blocks[n++] = {"eq_dt", 0, 0};
    if (u32Mode == CRecordingSpectrum::LEQ_LMAX_LMIN || u32Mode == CRecordingSpectrum::ALL)
    {
        blocks[n++] = {"min_dt", 1, 1};
        blocks[n++] = {"max_dt", 2, 2};
    }
    if (u32Mode == CRecordingSpectrum::LEQ_INST || u32Mode == CRecordingSpectrum::ALL)
        blocks[n++] = {"inst_dt", 3, 3};
    return n;
}

const float* spectrumOf(const CRecordingSlmSpectrumData::SData& row, unsigned block)
{
    // Takes the offset of a block, not its position: offset 3 gives Spectrum4 even when inst is
    // the second block.
    switch (block)
    {
    case 1:
        return row.Spectrum2;
    case 2:
        return row.Spectrum3;
    case 3:
        return row.Spectrum4;
    default:
        return row.Spectrum1;
    }
}

int writeAll(CRecordingFileBase& file, const char* pszText, std::size_t length)
{
    // A short write counts as failure, and so does -1, since the comparison is signed.
    return file.write(pszText, static_cast<unsigned>(length)) == static_cast<ssize_t>(length) ? 1 : 0;
}
}  // namespace

// Reference data.

unsigned CSpectrumRefData::getFreqArrayCount(uint32_t u32Resolution)
{
    return u32Resolution < CTwelfthSpectrumOctRes::ENUM_N ? CTwelfthSpectrumOctRes::m_u32NumBandsTable[u32Resolution] : 0;
}

float CSpectrumRefData::getFreqValue(uint32_t u32Resolution, unsigned band)
{
    // An unknown resolution has a count of 0, so this one check also guards the table access below
    // against a bad resolution.
    if (band >= getFreqArrayCount(u32Resolution))
        return -0.0f;
    return CTwelfthSpectrumOctRes::m_peMidBandFreqObjTable[u32Resolution]->getValue(band);
}

bool SpectrumSignalLoopCtrl::nextSignal(CSlmSpectrumSignalSelect::Enum& eSignal)
{
    while (true)
    {
        // BEFORE_FIRST is both the start mark and the end of the range. From the mark the walk
        // goes to signal 0, otherwise to the next one; past the last signal the index returns to
        // the mark, so the same object can start a new walk.
        m_u32Index = m_u32Index >= BEFORE_FIRST ? 0 : m_u32Index + 1;
        if (m_u32Index >= BEFORE_FIRST)
        {
            m_u32Index = BEFORE_FIRST;
            return false;
        }
        const auto eSelect = static_cast<CSlmSpectrumSignalSelect::Enum>(m_u32Index);
        // Checked ahead of the mode, so even ALL does not bring in a signal that is not logged.
        if (CSlmSpectrumSignalSelect::m_eReportLogTypeTable[eSelect] == CLogTypes::NOT_LOGGED)
            continue;
        // The captured spectrum is the one of that mask; the set keeps no
        // mask table of its own.
        const bool bFutureUse = (SlmSpectrumSignalSelect.getDisableMaskA(eSelect) & FUTURE_USE_MASK) != 0 ||
                                eSelect == CSlmSpectrumSignalSelect::CAPTURE;
        if (bFutureUse && !FileSwitchManager.isOn(CFileSwitchManager::FS_FUTURE_USE))
            continue;
        bool bTake = false;
        switch (m_u32Mode)
        {
        case CRecordingSpectrum::LEQ:
            bTake = eSelect == CSlmSpectrumSignalSelect::EQ;
            break;
        case CRecordingSpectrum::LEQ_LMAX_LMIN:
            // Takes everything the enum places from EQ to MAX; a new signal inserted between them
            // would join this mode.
            bTake = eSelect >= CSlmSpectrumSignalSelect::EQ && eSelect <= CSlmSpectrumSignalSelect::MAX;
            break;
        case CRecordingSpectrum::LEQ_INST:
            bTake = eSelect == CSlmSpectrumSignalSelect::EQ || eSelect == CSlmSpectrumSignalSelect::INST;
            break;
        case CRecordingSpectrum::ALL:
            bTake = true;
            break;
        default:
            // An unknown mode, or one without spectra, yields no signal and leaves the walk at its
            // start.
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

// The spectrum log.

void CSpectrumRecordingFile::recordingHeaderReset()
{
    // With the widths at 0, values are printed at the minimum width until the next header measures
    // the titles again.
    std::memset(m_aColumnWidth, 0, sizeof(m_aColumnWidth));
    m_iTitleResult = 0;
}

void CSpectrumRecordingFile::invalidateSlmFinalData()
{
    std::memset(&m_FinalData, 0, sizeof(m_FinalData));
    // The band count comes from the stored setup, which must be in place before this call. The
    // second limit in the loop keeps the writes inside the arrays. -0.0f compares equal to 0.0f,
    // so just its sign bit sets it apart from the zeros left by memset.
    const unsigned n = CSpectrumRefData::getFreqArrayCount(m_SlmSetupData.SpectrumOctRes);
    for (unsigned b = 0; b < n && b < SLM_SPECTRUM_BANDS_N; ++b)
        m_FinalData.Spectrum1[b] = m_FinalData.Spectrum2[b] = m_FinalData.Spectrum3[b] = -0.0f;
}

int CSpectrumRecordingFile::writeRecfileMainTitle(const CRecordingSlmSetup::SData&)
{
    // The text argument selects another overload, so this is not a recursion.
    return writeRecfileMainTitle(m_pszMainFileTitle);
}

int CSpectrumRecordingFile::writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup)
{
    if (CRecordingFileBaseSlm::writeRecfileMeSetupSection(setup) == 0)
        return 0;
    // A CWrittenBytesException is turned into 0, the value by which these section writers report
    // failure.
    try
    {
        return writeSetupKeyValuePair(m_pszMeStpResolution, TwelfthSpectrumOctRes.getReportText(setup.SpectrumOctRes));
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

int CSpectrumRecordingFile::writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    const unsigned bands = CSpectrumRefData::getFreqArrayCount(setup.SpectrumOctRes);
    SLogBlock blocks[4];
    const unsigned nBlocks = logBlocks(setup.RecordingSpectra, blocks);
    const bool bComma = isComma(setup);
    // Static buffers are shared by all objects of the class, so two calls must not overlap.
    static char s_szNames[ROW_BUFFER_SIZE];
    static char s_szFreqs[ROW_BUFFER_SIZE];
    CRow names(s_szNames, sizeof(s_szNames));
    CRow freqs(s_szFreqs, sizeof(s_szFreqs));
    names.add(m_pszMeSPLogTitle);
    // These blanks match the lead-in of the frequency row: Date, Time and Timer padded to 12
    // places and "Band [Hz]" to 10. Change both together, and the lead-in of the data row with
    // them.
    names.add("\t            \t            \t            \t          ");
    freqs.add("\tDate        \tTime        \tTimer       \tBand [Hz] ");
    unsigned column = 0;
    for (unsigned k = 0; k < nBlocks; ++k)
    {
        if (k > 0)
        {
            names.add(BLOCK_SEPARATOR);
            freqs.add(BLOCK_SEPARATOR);
        }
        const std::string strName =
            std::string(SlmSpectrumFwtwVisualize.getReportText(setup.SpectrumVisualize[blocks[k].weighting])) +
            blocks[k].pszSuffix;
        // column runs on across the blocks: with 30 bands the second block starts at column 30.
        // The limit protects m_aColumnWidth.
        for (unsigned b = 0; b < bands && column < COLUMNS_N; ++b, ++column)
        {
            names.addf("\t%10s", strName.c_str());
            // One for the tab plus the title's real length when it exceeds ten. A title of 12
            // characters gives 13, and addValue then puts 4 blanks before the eight digits.
            m_aColumnWidth[column] = static_cast<int32_t>(1 + std::max<std::size_t>(10, strName.size()));
            freqs.add(frequencyText(CSpectrumRefData::getFreqValue(setup.SpectrumOctRes, b), bComma).c_str());
        }
    }
    names.add("\r\n");
    freqs.add("\r\n");
    // Checked before the first write, so a title that is too long leaves nothing half written in
    // the file.
    if (names.overflow() || freqs.overflow())
    {
        ZEL_ASSERT(false, "idx < sizeof(szBuff)");
        return 0;
    }
    std::string strTitles = std::string(names.text()) + freqs.text();
    std::string strUnits = std::string(m_pszDateTimeDuration) + m_pszSpectrumBandColumnAddendum;
    const std::string strUnit = unitText(setup.SpectrumUnit);
    for (unsigned k = 0; k < nBlocks; ++k)
    {
        if (k > 0)
            strUnits += BLOCK_SEPARATOR;
        for (unsigned b = 0; b < bands; ++b)
            strUnits += strUnit;
    }
    strUnits += "\r\n";
    m_iTitleResult = writeAll(*this, strTitles.data(), strTitles.size()) != 0 &&
                             writeAll(*this, strUnits.data(), strUnits.size()) != 0
                         ? 1
                         : 0;
    return m_iTitleResult;
}

bool CSpectrumRecordingFile::writeDatarow(const CRecordingSlmSpectrumData::SData& row, bool)
{
    if (!isOpen())
        return false;
    const CRecordingSlmSetup::SData& setup = m_SlmSetupData;
    const bool bComma = isComma(setup);
    static char s_szRow[ROW_BUFFER_SIZE];
    CRow text(s_szRow, sizeof(s_szRow));
    char szDate[16];
    char szTime[16];
    // The row's clock time is the start of the measurement plus the time elapsed.
    recordingDateTime(setup.GeneralSetup.StartTime + row.ElapsedMs, setup.GeneralSetup.UseUtc != 0, szDate, szTime);
    const std::string strTimer =
        CSystemTime::durationToStr(row.Interval, bComma ? CSystemTime::DUR_HMS_T_COMMA : CSystemTime::DUR_HMS_T_DOT);
    text.addf("\t%s  \t%s    \t%s  \t          ", szDate, szTime, strTimer.c_str());
    const unsigned bands = CSpectrumRefData::getFreqArrayCount(setup.SpectrumOctRes);
    SLogBlock blocks[4];
    const unsigned nBlocks = logBlocks(setup.RecordingSpectra, blocks);
    unsigned column = 0;
    for (unsigned k = 0; k < nBlocks; ++k)
    {
        if (k > 0)
            text.add(BLOCK_SEPARATOR);
        const float* pf32 = spectrumOf(row, blocks[k].offset);
        // Columns beyond the width table use 11, the width of a title of up to ten characters.
        for (unsigned b = 0; b < bands && b < SLM_SPECTRUM_BANDS_N; ++b, ++column)
            addValue(text, pf32[b], column < COLUMNS_N ? m_aColumnWidth[column] : 11, bComma);
    }
    text.add("\r\n");
    if (text.overflow())
    {
        ZEL_LOG(EMERG, "Recording: Temporary buffer too small for data row!");
        ZEL_ASSERT(false, "(idx+2) < sizeof(szOut)");
        return false;
    }
    return writeAll(*this, text.text(), text.length()) != 0;
}

int CSpectrumRecordingFile::writeReportDatarow(const CRecordingSlmSpectrumData::SData& row)
{
    if (writeAll(*this, m_pszMeSPLogRepTitle, std::strlen(m_pszMeSPLogRepTitle)) == 0)
        return 0;
    // Relies on the order of the enum: the timer modes before REPEATED get the final row, the
    // others a line saying that it is not available.
    if (m_SlmSetupData.TimerMode < CTimerMode::REPEATED)
        return writeDatarow(row, false) ? 1 : 0;
    return writeNotAvailableInRepeatModeLine();
}

int CSpectrumRecordingFile::finalizeRecfile(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    // The final data goes in as the last row before the base class finalizes the file; if that row
    // fails, the base step is skipped.
    if (writeReportDatarow(m_FinalData) == 0)
    {
        ZEL_LOG(ERROR, "Failed to finalize spectrum recording data: %d!", errno);
        return 0;
    }
    return CRecordingFileBase::finalizeRecfile(setup.HwSetup);
}

// The spectrum report.

std::string CSpectrumReportFile::signalName(CSlmSpectrumSignalSelect::Enum eSignal,
                                            const CRecordingSlmSetup::SData& setup)
{
    using S = CSlmSpectrumSignalSelect;
    // Index 0 serves eq and exposure, 1 min and 2 max, the same assignment as in logBlocks.
    auto weighting = [&](unsigned i) { return std::string(SlmSpectrumFwtwVisualize.getReportText(setup.SpectrumVisualize[i])); };
    switch (eSignal)
    {
    case S::EQ:
        return weighting(0) + "eq";
    case S::EXPOSURE:
        return weighting(0) + "E";
    case S::MIN:
        return weighting(1) + "min";
    case S::MAX:
        return weighting(2) + "max";
    case S::CAPTURE:
        return std::string(SlmSpectrumFwtwVisualize.getReportText(CSlmSpectrumFwtwVisualize::EMPTY)) + "_Capt";
    case S::INST:
        return {};
    default:
        // Needs the percentiles to be consecutive in the enum: the third one reads Percentiles[2],
        // and a value of 50 ends the name with "50.0%".
        if (eSignal >= S::PERCENTILE_1 && eSignal <= S::PERCENTILE_7)
        {
            char sz[48];
            std::snprintf(sz, sizeof(sz), "%s%.1f%%", SlmSpectrumFwtw.getReportText(setup.SpectrumFwtw),
                          static_cast<double>(setup.Percentiles[eSignal - S::PERCENTILE_1]));
            return sz;
        }
        return {};
    }
}

void CSpectrumReportFile::recordingHeaderReset()
{
    std::memset(m_aColumnWidth, 0, sizeof(m_aColumnWidth));
}

int CSpectrumReportFile::writeRecfileMainTitle(const CRecordingSlmSetup::SData&)
{
    return writeRecfileMainTitle(m_pszMainFileTitle);
}

int CSpectrumReportFile::writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup)
{
    if (CRecordingFileBaseSlm::writeRecfileMeSetupSection(setup) == 0)
        return 0;
    try
    {
        return writeSetupKeyValuePair(m_pszMeStpResolution, TwelfthSpectrumOctRes.getReportText(setup.SpectrumOctRes));
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

int CSpectrumReportFile::writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    const unsigned bands = CSpectrumRefData::getFreqArrayCount(setup.SpectrumOctRes);
    const bool bComma = isComma(setup);
    const bool bUsed = setup.GeneralSetup.Reserved3 != 0;
    std::string strNames = std::string(m_pszMeSPRepTitle) + m_pszReportCommentEmptyPrefix + m_pszSignalTitleRow1RepPrefix;
    std::string strFreqs = std::string(m_pszReportCommentPrefix) + m_pszSignalTitleRow2RepPrefix;
    std::string strUnits = std::string(m_pszReportCommentEmptyPrefix) + m_pszDateTimeDuration +
                           m_pszSpectrumBandColumnAddendum;
    const std::string strUnit = unitText(setup.SpectrumUnit);
    SpectrumSignalLoopCtrl loop(setup.RecordingSpectra);
    CSlmSpectrumSignalSelect::Enum eSignal{};
    unsigned column = 0;
    unsigned block = 0;
    while (loop.nextSignal(eSignal))
    {
        // Skipped before the block is counted, so no separator is added for it. writeDatarow skips
        // it at the same point; if one of them changed alone, values would stand under the wrong
        // titles.
        if (eSignal == CSlmSpectrumSignalSelect::INST)
            continue;
        if (block++ > 0)
        {
            strNames += BLOCK_SEPARATOR;
            strFreqs += BLOCK_SEPARATOR;
            strUnits += BLOCK_SEPARATOR;
        }
        const std::string strName = signalName(eSignal, setup);
        for (unsigned b = 0; b < bands; ++b, ++column)
        {
            char sz[64];
            std::snprintf(sz, sizeof(sz), "\t%10s", strName.c_str());
            strNames += sz;
            if (column < COLUMNS_N)
                m_aColumnWidth[column] = static_cast<int32_t>(1 + std::max<std::size_t>(10, strName.size()));
            strFreqs += frequencyText(CSpectrumRefData::getFreqValue(setup.SpectrumOctRes, b), bComma);
            strUnits += strUnit;
        }
    }
    if (bUsed)
    {
        strNames += "\tUsed";
        strFreqs += m_pszUsed;
        strUnits += m_pszUsed;
    }
    strNames += "\r\n";
    strFreqs += "\r\n";
    strUnits += "\r\n";
    // The names and frequencies are written as one piece, so their sum is tested, and before
    // anything reaches the file.
    if (strNames.size() + strFreqs.size() >= ROW_BUFFER_SIZE)
    {
        ZEL_ASSERT(false, "idx < sizeof(szBuff)");
        return 0;
    }
    const std::string strTitles = strNames + strFreqs;
    return writeAll(*this, strTitles.data(), strTitles.size()) != 0 && writeAll(*this, strUnits.data(), strUnits.size()) != 0
               ? 1
               : 0;
}

bool CSpectrumReportFile::writeDatarow(const CSlmResult::SData& result)
{
    if (!isOpen())
        return false;
    const CRecordingSlmSetup::SData& setup = result.Setup;
    const CRecordingGeneralSetup::SData& general = setup.GeneralSetup;
    const bool bComma = isComma(setup);
    static char s_szRow[ROW_BUFFER_SIZE];
    CRow text(s_szRow, sizeof(s_szRow));
    const std::string strComment(general.ReportComment, strnlen(general.ReportComment, sizeof(general.ReportComment)));
    const auto u32Position = static_cast<unsigned>(general.ReportIndex);
    // A start time of -1 marks the average row, which has no moment of its own: the date, time and
    // duration columns are filled with the empty text.
    if (general.StartTime == -1)
    {
        text.add(formatReportCommentAndIndex(strComment.c_str(), u32Position, POS_AVERAGE | POS_WITH_HASH, NO_NUMBER).c_str());
        text.add(m_pszEmptyDateTimeDuration);
        text.add(m_pszSpectrumBandColumnAddendum);
    }
    else
    {
        char szDate[16];
        char szTime[16];
        recordingDateTime(general.StartTime, general.UseUtc != 0, szDate, szTime);
        const std::string strDuration = CSystemTime::durationToStr(result.SpectrumData.ElapsedMs, CSystemTime::DUR_HMS);
        text.addf("%s\t%s  \t%s    \t%s    %s",
                  formatReportCommentAndIndex(strComment.c_str(), u32Position, POS_WITH_HASH, NO_NUMBER).c_str(), szDate,
                  szTime, strDuration.c_str(), m_pszSpectrumBandColumnAddendum);
    }
    const unsigned bands = CSpectrumRefData::getFreqArrayCount(setup.SpectrumOctRes);
    SpectrumSignalLoopCtrl loop(setup.RecordingSpectra);
    CSlmSpectrumSignalSelect::Enum eSignal{};
    unsigned column = 0;
    unsigned block = 0;
    while (loop.nextSignal(eSignal))
    {
        if (eSignal == CSlmSpectrumSignalSelect::INST)
            continue;
        if (block++ > 0)
            text.add(BLOCK_SEPARATOR);
        // Spectra is indexed by the signal's enum value, not by the block count, so skipped
        // signals do not shift the others.
        const float* pf32 = result.SpectrumData.Spectra[eSignal].Band;
        for (unsigned b = 0; b < bands && b < CSpectrumData::BANDS_N; ++b, ++column)
            addValue(text, pf32[b], column < COLUMNS_N ? m_aColumnWidth[column] : 11, bComma);
    }
    if (general.Reserved3 != 0)
    {
        text.add("\t   ");
        // Just the low byte counts: 0x0100 reads as not used. A row at position 0 gets a blank
        // instead of 0 or 1, and the column exists under the same condition as its title in the
        // header.
        const uint8_t u8Used = static_cast<uint8_t>(result.SpectrumData.Reserved & 0xFF);
        text.add(u32Position != 0 ? (u8Used != 0 ? "1" : "0") : " ");
    }
    text.add("\r\n");
    if (text.overflow())
    {
        ZEL_ASSERT(false, "(idx+2) < sizeof(szOut)");
        return false;
    }
    return writeAll(*this, text.text(), text.length()) != 0;
}

// The broadband report.

int CWidebandReportFile::writeRecfileMainTitle(const CRecordingSlmSetup::SData&)
{
    return writeRecfileMainTitle(m_pszMainFileTitle);
}

int CWidebandReportFile::writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    const std::string strTitles = createSignalTitleRow(setup);
    // The length of the signal title row alone, without the section title written before it.
    m_u32TitleRowLength = static_cast<uint32_t>(strTitles.size());
    const std::string strUnits = createSignalUnitRow(setup);
    // The chain stops at the first failed write, so the units are not written after missing
    // titles.
    return writeAll(*this, m_pszMeWBRepTitle, std::strlen(m_pszMeWBRepTitle)) != 0 &&
                   writeAll(*this, strTitles.data(), strTitles.size()) != 0 &&
                   writeAll(*this, strUnits.data(), strUnits.size()) != 0
               ? 1
               : 0;
}
}  // namespace Qor_Engine
