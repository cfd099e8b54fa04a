/*
 * Builds the sound-insulation report: header sections, one row per measured result and the closing
 * rows with ratings and adaptation terms. A second class reads stored decays back from a database
 * file and feeds them into the same report as result rows. The rows share one column layout, with
 * blanks where a kind of row has no value, and the count of term columns comes from termsInUse for
 * the header and the rows alike, so its answer must not change during a report. Number formatting
 * and band output read the static set-up, which therefore has to be filled before anything is
 * written.
 */
#include "recording/ReportSI.h"

#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/Rt60ResultDataStorage.h"
#include "DSP/PostProc/PostProcParam.h"
#include "RuntimeEnv.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MidBandFrequencies.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"
#include "recording/RecordingPath.h"
#include "threads/StdMsg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace Qor_Engine
{
CSiReportingSetup::SData CReportSI::m_siSetupData{};
bool CReportSI::m_bSiSetupValid = false;

namespace
{
constexpr int32_t NO_TERM_VALUE = CSiReportData::NO_TERM_VALUE;
// A result line with this Used value gets a blank mark, neither true nor false.
constexpr uint32_t NO_USED = 0x7FFFFFFF;
constexpr std::size_t UNIT_WIDTH = 8;

bool isUndefined(float f32)
{
    // The bits are compared because -0.0f == 0.0f is true: a measured zero must still print as a
    // number, while negative zero, which onCycleTrigger also stores for absent values, must not.
    uint32_t u32Bits = 0;
    std::memcpy(&u32Bits, &f32, sizeof(u32Bits));
    return u32Bits == 0x80000000u;
}

template <class TSet>
const char* textOf(uint32_t u32Value)
{
    // TSet supplies the count and the text table. A value past the count yields an empty text, so
    // its set-up row keeps the key and shows no value.
    return u32Value < TSet::ENUM_N ? TSet::m_pi8ReportTextTable[u32Value] : "";
}

bool withComma()
{
    // The separator comes from the stored set-up even while a header is written from one passed as
    // an argument.
    return CReportSI::m_siSetupData.GeneralSetup.DecimalSeparator == 1;
}

std::string commaFor(std::string strText)
{
    if (withComma())
        std::replace(strText.begin(), strText.end(), '.', ',');
    return strText;
}

std::string sizeText(float f32Value, const char* pszFormat)
{
    char sz[32];
    std::snprintf(sz, sizeof(sz), pszFormat, static_cast<double>(f32Value));
    return commaFor(sz);
}

std::string termValueText(int32_t i32Value)
{
    // The marker has to be caught before formatting, or it would be printed as an ordinary number.
    if (i32Value == NO_TERM_VALUE)
        return CReportSI::m_pszUndefStrTable[0];
    char sz[32];
    std::snprintf(sz, sizeof(sz), CReportSI::m_pszFmtStrTable[0], static_cast<double>(i32Value));
    return sz;
}

bool isRubberBallImpact(const CSiReportingSetup::SData& setup)
{
    return setup.PartitionType == CSiPartitionType::IMPACT && setup.ImpactSource == CSiImpactSource::RUBBER_BALL;
}
}  // namespace

unsigned CReportSI::termsInUse(std::array<CSiSpectrumAdaptionTerms::Enum, TERMS_N>& terms)
{
    // The array is filled for the caller and the count returned; callers read only that many
    // entries from the front.
    return PostProcParam.GetSiAdaptionTerms(terms);
}

bool CReportSI::openFile(const CSiReportingSetup::SData& setup, unsigned flags)
{
    // The stored set-up is recognised by its address and refused while its flag is down. One held
    // elsewhere opens without this test.
    if (&setup == &m_siSetupData && !m_bSiSetupValid)
        return false;
    return CReportNonSlmBase::openFile(setup.PathSetup, flags);
}

int CReportSI::writeRow(const std::string& strRow)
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

std::string CReportSI::valueField(const std::string& strText, std::size_t width)
{
    // This takes the first 1 + width characters of the constant, which must be at least that long
    // for the widest column. The text goes in from index 1, so the first character stays, and text
    // beyond the width is cut to keep later columns in place.
    std::string strField(m_pszLongFieldEmpty, 1 + width);
    const std::size_t length = std::min(strText.size(), width);
    strField.replace(1, length, strText, 0, length);
    return strField;
}

std::string CReportSI::valueText(float f32Value, unsigned precision)
{
    // The precision is an index into both text tables, so an undefined value takes the text that
    // belongs to the same precision as the number it replaces.
    if (isUndefined(f32Value))
        return m_pszUndefStrTable[precision];
    char sz[48];
    std::snprintf(sz, sizeof(sz), m_pszFmtStrTable[precision], static_cast<double>(f32Value));
    return commaFor(sz);
}

std::string CReportSI::unitColumn(const char* pszUnit)
{
    std::string strColumn = std::string("\t[") + pszUnit + "]";
    // Padding brings the column to the tab plus eight characters: "dB" becomes [dB] and four
    // blanks. Units of up to six characters fit with both brackets.
    strColumn.resize(1 + UNIT_WIDTH, ' ');
    return strColumn;
}

std::string CReportSI::bandColumns(const CSpectrumData::SData& spectrum, unsigned precision)
{
    // Only third octaves have columns here. For another resolution the row goes on without band
    // columns, just as the header leaves out the band titles.
    if (m_siSetupData.OctaveResolution != CTwelfthSpectrumOctRes::OCT_1_3)
    {
        ZEL_ASSERT(false);
        return {};
    }
    std::string strColumns;
    for (unsigned i = FIRST_BAND; i <= LAST_BAND; ++i)
        strColumns += valueField(valueText(spectrum.Band[i], precision), BAND_WIDTH);
    return strColumns;
}

int CReportSI::writeRecfileHeader(const CSiReportingSetup::SData& setup, unsigned /*flags*/)
{
    try
    {
        // The calls run from left to right and append to the file, so their order is the order of
        // the sections, and the first failure skips the rest.
        if (writeRecfileMainTitle(m_pszMainFileTitle) == 0 ||
            writeReportRecfileHwCfgSection(setup.HwSetup, setup.GeneralSetup, false) == 0 ||
            writeRecfileMeSetupSection(setup) == 0 || writeRecfileTimeSection(setup) == 0)
            return 0;
        return writeRecfileResultSectionHeader(setup);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Exception while writing SI report file header: %s", ex.what());
        return 0;
    }
}

int CReportSI::writeRecfileMeSetupSection(const CSiReportingSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszMeSetupTitle);
        if (writeCurrentConfigValuePair(setup.PathSetup, setup.GeneralSetup) == 0)
            return 0;
        // Turning the result into a bool lets the rows be chained with &&, so that no further row
        // is written after one has failed.
        auto row = [this](const char* pszKey, const std::string& strValue) {
            return writeSetupKeyValuePair(pszKey, strValue.c_str()) != 0;
        };
        const uint32_t u32Type = setup.PartitionType;
        bool bOk = row(CRecordingFileTexts::m_pszSiMeSetupStandard, textOf<CSiStandard>(setup.Standard)) &&
                   row(CRecordingFileTexts::m_pszSiMeSetupType, textOf<CSiPartitionType>(u32Type));
        if (bOk && u32Type == CSiPartitionType::IMPACT)
            bOk = row(CRecordingFileTexts::m_pszSiMeSetupImpactSource, textOf<CSiImpactSource>(setup.ImpactSource));
        // The method's value is looked up the same way for every standard; only the key text
        // changes under ASTM.
        if (bOk && u32Type == CSiPartitionType::FACADE)
            bOk = row(setup.Standard == CSiStandard::ASTM ? CRecordingFileTexts::m_pszSiMeSetupFacadeASTMMethod
                                                           : CRecordingFileTexts::m_pszSiMeSetupFacadeMethod,
                      textOf<CSiFacadeMethod>(setup.FacadeMethod));
        bOk = bOk &&
              row(CRecordingFileTexts::m_pszSiMeSetupSpeakerPos,
                  textOf<CNumOfSpeakerPositions>(setup.NumOfSpeakerPositions)) &&
              row(CRecordingFileTexts::m_pszSiMeStpResolution,
                  textOf<CTwelfthSpectrumOctRes>(setup.OctaveResolution)) &&
              row(CRecordingFileTexts::m_pszSiMeSetupRTMode, textOf<CRT60TMeas>(setup.RtMode)) &&
              row(CRecordingFileTexts::m_pszSiMeSetupSizeBaseUnit, "m");
        if (!bOk)
            return 0;
        constexpr const char* kSize = "%.02f";
        // Each partition type lists only the sizes that apply to it; for impact that is the
        // receiving room alone. An unknown type adds no size row and still succeeds, because bOk
        // is true on entry.
        switch (u32Type)
        {
        case CSiPartitionType::AIRBORNE:
            bOk = row(CRecordingFileTexts::m_pszSiMeSetupAreaComPart, sizeText(setup.PartitionArea, kSize)) &&
                  row(CRecordingFileTexts::m_pszSiMeSetupSrcRoomVolume, sizeText(setup.SendingRoomVolume, kSize)) &&
                  row(CRecordingFileTexts::m_pszSiMeSetupRcvRoomVolume, sizeText(setup.ReceivingRoomVolume, kSize));
            break;
        case CSiPartitionType::IMPACT:
            bOk = row(CRecordingFileTexts::m_pszSiMeSetupRcvRoomVolume, sizeText(setup.ReceivingRoomVolume, kSize));
            break;
        case CSiPartitionType::FACADE:
            bOk = row(CRecordingFileTexts::m_pszSiMeSetupAreaComPart, sizeText(setup.PartitionArea, kSize)) &&
                  row(CRecordingFileTexts::m_pszSiMeSetupRcvRoomVolume, sizeText(setup.ReceivingRoomVolume, kSize));
            // Under ASTM the source-room field carries the angle of incidence.
            if (bOk && setup.Standard == CSiStandard::ASTM)
                bOk = row(CRecordingFileTexts::m_pszSiMeSetupAngleOfIncidence,
                          sizeText(setup.SendingRoomVolume, "%.0f"));
            break;
        default:
            break;
        }
        return bOk ? 1 : 0;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

int CReportSI::writeRecfileTimeSection(const CSiReportingSetup::SData& setup)
{
    // Local time, whatever the instrument's setting.
    if (CRecordingFileBase::writeRecfileTimeSection(setup.GeneralSetup, 0) == 0)
        return 0;
    ZEL_ASSERT(m_bSiSetupValid);
    // Without a valid stored set-up the stop row is left out and the section still counts as
    // written.
    if (!m_bSiSetupValid)
        return 1;
    const tm stop = localOf(setup.GeneralSetup.StartTime + setup.Duration);
    char sz[128];
    std::snprintf(sz, sizeof(sz), "%s%s, %s\r\n", m_pszMeTimeStop, dateText(stop).c_str(), timeText(stop).c_str());
    return writeRow(sz);
}

int CReportSI::writeRecfileResultSectionHeader(const CSiReportingSetup::SData& setup)
{
    std::string strRow1 = std::string(m_pszMeSiRepSeriesTitle) + m_pszReportCommentPrefix + m_pszDateTimeDurationTitle;
    std::string strRow2 = std::string(m_pszReportCommentEmptyPrefix) + m_pszDateTimeDuration + unitColumn("Hz");
    if (setup.OctaveResolution == CTwelfthSpectrumOctRes::OCT_1_3)
    {
        for (unsigned i = FIRST_BAND; i <= LAST_BAND; ++i)
        {
            // The cast drops any fraction of the table's frequency, so the title is in whole
            // hertz.
            std::snprintf(m_acField, sizeof(m_acField), m_pszFmtFieldFreqValue,
                          static_cast<unsigned>(CMidBandFrequencies1_3::m_f32ValueTable[i]));
            strRow2 += valueField(m_acField, BAND_WIDTH);
        }
    }
    else
    {
        ZEL_ASSERT(false);
    }
    // The title of the rating column depends on the excitation: an impact measurement with the
    // rubber ball has its own text, and all other cases share the second one.
    strRow2 += isRubberBallImpact(setup) ? m_pszRatingAAndEmptyColumns : m_pszRatingWAndEmptyColumns;
    std::array<CSiSpectrumAdaptionTerms::Enum, TERMS_N> terms{};
    const unsigned n = termsInUse(terms);
    for (unsigned i = 0; i < n; ++i)
    {
        char sz[64];
        std::snprintf(sz, sizeof(sz), m_pszFmtSpectrAdaptTerm, textOf<CSiSpectrumAdaptionTerms>(terms[i]));
        std::string strTitle = sz;
        // Resizing pads a short title and cuts a long one to one leading character plus
        // TERM_WIDTH, the same width that valueField gives the cells below it.
        strTitle.resize(1 + TERM_WIDTH, ' ');
        strRow2 += strTitle;
    }
    return writeRow(strRow1 + m_pszCRLF + strRow2 + m_pszCRLF);
}

int CReportSI::writeResultDataRow(const CSiReportResultLine::SData& line)
{
    if (!isOpen())
        return 0;
    const char* pszQuantity = textOf<CSiTopMenuSelect>(line.Rating);
    std::string strRow;
    // Position 0 stands for the average, which has no start time or duration; blanks fill those
    // columns. Any other position is printed with its number, cycle and local start time.
    if (line.Position == 0)
    {
        strRow = formatReportCommentAndIndex(pszQuantity, 0, POS_AVERAGE, NO_NUMBER) + m_pszEmptyDateTimeDuration;
    }
    else
    {
        const tm start = localOf(line.Time);
        char sz[96];
        std::snprintf(sz, sizeof(sz), "\t%s  \t%s    \t%s    ", dateText(start).c_str(), timeText(start).c_str(),
                      durationText(line.Duration).c_str());
        strRow = formatReportCommentAndIndex(pszQuantity, line.Position, POS_WITH_HASH, line.Cycle) + sz;
    }
    strRow += unitColumn(textOf<CUnits>(line.Unit));
    // Reverberation times need the second decimal, so seconds get two and the other units one.
    strRow += bandColumns(line.Data.Spectrum, line.Unit == CUnits::SECONDS ? 2 : 1);
    strRow += line.Used == 1 ? m_pszUsedIsTrue : line.Used == NO_USED ? m_pszUsedIsEmpty : m_pszUsedIsFalse;
    // The rating and the terms exist only in the final rows. Blank fields of the same widths are
    // written here so that the columns match the header.
    strRow += valueField("", RATING_WIDTH);
    strRow += m_psz4EmptyColumns;
    std::array<CSiSpectrumAdaptionTerms::Enum, TERMS_N> terms{};
    const unsigned n = termsInUse(terms);
    for (unsigned i = 0; i < n; ++i)
        strRow += valueField("", TERM_WIDTH);
    return writeRow(strRow + m_pszCRLF);
}

int CReportSI::writeFinalResultData(const CSiFinalResult::SData& result)
{
    if (!isOpen())
        return 0;
    std::array<CSiSpectrumAdaptionTerms::Enum, TERMS_N> terms{};
    const unsigned n = termsInUse(terms);
    std::string strRows;
    for (const CSiReportData::SData& entry : result.Results)
    {
        // Either of these ratings ends the list: entries behind the first one are not looked at,
        // even if they hold data.
        if (entry.Rating == CSiTopMenuSelect::L1_1 || entry.Rating == CSiTopMenuSelect::SETTINGS)
            break;
        std::string strRow = formatReportCommentAndIndex(textOf<CSiTopMenuSelect>(entry.Rating), NO_NUMBER, 0,
                                                         NO_NUMBER) +
                             m_pszEmptyDateTimeDuration + unitColumn("dB") + bandColumns(entry.Spectrum, 1) +
                             m_pszUsedIsEmpty + valueField(valueText(entry.SingleNumber, 0), RATING_WIDTH) +
                             m_psz4EmptyColumns;
        // Term values are taken by position, so the result must hold them in the order in which
        // termsInUse lists the titles.
        for (unsigned i = 0; i < n; ++i)
            strRow += valueField(termValueText(entry.TermValues[i]), TERM_WIDTH);
        strRows += strRow + m_pszCRLF;
    }
    // An empty result is a success with nothing written. Otherwise all rows go out in a single
    // write.
    return strRows.empty() ? 1 : writeRow(strRows);
}

std::string CReportSiT2Cycles::resultFilePath(const CSiT2CyclesOfPosReportTrigger::SData& trigger)
{
    try
    {
        CRecordingPath path(trigger.PathSetup);
        path.createRecordingPath();
        const std::string strPath(path.path(), path.length());
        const std::size_t last = strPath.rfind('/');
        // A slash at index 0 is refused too: last - 1 is the start of the next search and has to
        // lie inside the path.
        if (last == std::string::npos || last == 0)
            return {};
        const std::size_t before = strPath.rfind('/', last - 1);
        if (before == std::string::npos)
            return {};
        // The measurement folder's name whole, however long its prefix made it.
        const std::string strFolder = strPath.substr(before + 1, last - before - 1);
        char szIndex[16];
        std::snprintf(szIndex, sizeof(szIndex), "_#%02u.zel", static_cast<unsigned>(trigger.PathSetup.MeasSeriesPos));
        // The folder is the part between the last two slashes. For a path /a/b/c and position 3 it
        // is b, and the result is /a/b/c/b_#03.zel.
        return strPath + "/" + strFolder + szIndex;
    }
    catch (const recpathname_exception& ex)
    {
        ZEL_LOG(ERROR, "No T2 result file path: %s", ex.what());
        return {};
    }
}

unsigned CReportSiT2Cycles::onCycleTrigger(const CStdMsg& msg)
{
    // The trigger's fields are read straight from the payload, so its presence and then its size
    // are tested before the cast.
    if (!msg.hasPayload() || msg.hheapobj().getAllocatedSize() < sizeof(CSiT2CyclesOfPosReportTrigger::SData))
        return 0;
    const auto& trigger = *static_cast<const CSiT2CyclesOfPosReportTrigger::SData*>(msg.getpValue());
    const std::string strFile = resultFilePath(trigger);
    if (strFile.empty())
        return 0;
    const std::string strOnDisk = RuntimeEnv::path(strFile);
    // Opening a missing database file would create it.
    std::error_code ec;
    // With the error code passed in, a failed query returns false instead of throwing and is
    // handled like a missing file.
    if (!std::filesystem::is_regular_file(strOnDisk, ec))
    {
        ZEL_LOG(WARNING, "T2 result file %s cannot be read: no decays reported", strFile.c_str());
        return 0;
    }
    CDataBlobModel table(strOnDisk.c_str(), "Rt60CyclesData");
    const int i32Count = table.GetCount(false);
    // The mode is an index into the table below, so one out of range is replaced by T20 first. Any
    // mode that does not map to T30 reports the T20 values.
    const uint32_t u32Mode = trigger.RtMode < CSiRtMode::ENUM_N ? trigger.RtMode : CSiRtMode::T20;
    const bool bT30 = CSiRtMode::m_eRt60MeasModeTable[u32Mode] == CRT60TMeas::T30;
    unsigned rows = 0;
    // Records are numbered from 1, up to and including the count. The number is also printed as
    // the cycle, so an unreadable record leaves a gap and later decays keep their numbers.
    for (int i = 1; i <= i32Count; ++i)
    {
        int i32Size = 0;
        std::unique_ptr<unsigned char[]> pRecord = table.Deserialize(i, i32Size);
        if (pRecord == nullptr || i32Size <= 0)
            continue;
        CRt60ReportCycle::SData cycle{};
        CRt60ResultDataStorage::parseCycle(pRecord.get(), static_cast<unsigned>(i32Size), cycle);
        CSiReportResultLine::SData line{};
        // The decay's start is an offset in milliseconds from the position's time, so the sum is
        // an absolute time that localOf can convert.
        line.Time = trigger.PositionTime + cycle.StartMs;
        line.Rating = CSiTopMenuSelect::T2;
        line.Position = trigger.PathSetup.MeasSeriesPos;
        line.Cycle = static_cast<uint32_t>(i);
        line.Duration = 0;
        line.Unit = CUnits::SECONDS;
        line.Used = trigger.Used;
        // All bands start as undefined, so any band that the copy below does not reach prints the
        // undefined text and not a zero.
        for (float& f : line.Data.Spectrum.Band)
            f = -0.0f;
        line.Data.Spectrum.Wb1 = -0.0f;
        line.Data.Spectrum.Wb2 = -0.0f;
        line.Data.SingleNumber = -0.0f;
        const CRt60Result::SData& measure = bT30 ? cycle.Data.T30 : cycle.Data.T20;
        std::copy(std::begin(measure.Data), std::end(measure.Data), std::begin(line.Data.Spectrum.Band));
        // A row that fails is not counted and the loop goes on, so the result is the number of
        // decays that reached the report.
        if (m_Report.writeResultDataRow(line) != 0)
            ++rows;
    }
    return rows;
}
}  // namespace Qor_Engine
