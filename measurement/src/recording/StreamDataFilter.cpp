/*
 * Picks requested signals out of recorded data blocks and puts them out again as text or binary
 * stream records. createStreamSignalFilter resolves each request against the file's header once
 * and stores it as an entry of position and count; buildBeginHeader then describes those entries
 * to the receiver, and buildRecord uses them on each block. Positions count 16-bit values from the
 * start of the block's values: first the listed levels, then the noise-locator values if there are
 * any, then the spectra. Header and records must come from the same filter, or names and values no
 * longer match.
 */
#include "recording/StreamDataFilter.h"

#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Qor_Engine
{
namespace
{
using T = CDataStreamSignalType;
using NMRecFileTypes::NMSD_DATA_DESCRIPTION_CHUNK;
using NMRecFileTypes::RIFF_NMSD_HEADER;

// The cast makes the constant comparable with a char: where char is signed, a plain 0xA7 would
// never equal a character of the name.
constexpr char INSERT_MARKER = static_cast<char>(0xA7);
constexpr unsigned NL_GROUPS = 7;
constexpr unsigned NL_GROUP_VALUES = 4;
// The seven octave groups come first, so the broadband group follows at 7 * 4 = 28 and takes
// values 28 to 31.
constexpr unsigned NL_BROADBAND_POSITION = NL_GROUPS * NL_GROUP_VALUES;  // 28
// Counted in 16-bit values, not bytes: checkBlockSizeWithBufferSize doubles it, which makes 56
// bytes. It has nothing to do with the 28 above.
constexpr unsigned BINARY_HEADER_RESERVE = 28;

uint16_t readU16(const uint8_t* p)
{
    uint16_t u16 = 0;
    // Copied because a value's address in the block need not be aligned for a 16-bit read.
    std::memcpy(&u16, p, sizeof(u16));
    return u16;
}

// Appends to a bounded text; false once it no longer fits.
class CText
{
public:
    CText(char* pBuffer, unsigned size) : m_pBuffer(pBuffer), m_Size(size) {}
    bool add(const char* pszText, unsigned length)
    {
        // One byte stays free for the NUL. With a size of 10 and 6 characters stored, 3 more fit
        // and 4 are refused. A refused piece leaves the text as it was.
        if (m_Length + length >= m_Size)
            return false;
        std::memcpy(m_pBuffer + m_Length, pszText, length);
        m_Length += length;
        m_pBuffer[m_Length] = '\0';
        return true;
    }
    bool add(const char* pszText) { return add(pszText, static_cast<unsigned>(std::strlen(pszText))); }
    unsigned length() const { return m_Length; }

private:
    char* m_pBuffer;
    unsigned m_Size;
    unsigned m_Length = 0;
};

CDataStreamSignalType::Enum typeOf(uint32_t signal)
{
    // Out-of-range signals map to NONE, so a switch on the type ends in its default branch before
    // other tables are indexed with the signal.
    return signal < CDataStreamSignal::ENUM_N ? CDataStreamSignal::m_eSignalTypeTable[signal]
                                              : CDataStreamSignalType::NONE;
}

// The weighting of a spectrum kind in a file (CSlmSpectrumFwtwVisualize).
uint32_t weightingOfKind(uint32_t kind, const NMSD_DATA_DESCRIPTION_CHUNK& d)
{
    switch (kind)
    {
    // The exposure spectrum has no weighting of its own and shares the one of EQ.
    case CSlmRecordingSpectrumSignals::EQ:
    case CSlmRecordingSpectrumSignals::EXPOSURE:
        return d.weightings[0];
    case CSlmRecordingSpectrumSignals::MIN:
        return d.weightings[1];
    case CSlmRecordingSpectrumSignals::MAX:
        return d.weightings[2];
    case CSlmRecordingSpectrumSignals::INST:
        return d.instWeighting;
    default:
        // The percentile spectra share a single weighting. It is stored in another enumeration and
        // has to be translated, with EMPTY for a value outside that table.
        if (kind >= CSlmRecordingSpectrumSignals::PERCENTILE_1 && kind <= CSlmRecordingSpectrumSignals::PERCENTILE_7)
            return d.percentileWeighting < CSlmSpectrumFwtw::ENUM_N
                       ? CSlmSpectrumFwtw::m_eSlmSpectrumFwtwVisualizeTable[d.percentileWeighting]
                       : CSlmSpectrumFwtwVisualize::EMPTY;
        return CSlmSpectrumFwtwVisualize::EMPTY;
    }
}

// Tells how many values a spectrum signal stands for by its own definition, whatever the file
// holds. The signal indexes a table unchecked here, so callers must have tested it against ENUM_N.
unsigned bandsOfOwnResolution(uint32_t signal)
{
    const CSlmSpectrumOctRes::Enum eRes = CDataStreamSignal::m_eSpectrumOctResTable[signal];
    return eRes < CSlmSpectrumOctRes::ENUM_N ? CSlmSpectrumOctRes::m_u32NumBandsTable[eRes] : 0;
}
}  // namespace

// createStreamSignalFilter picks these by index, so their order is fixed. A noise-locator group is
// Lp, Li, Az, El, which makes the values 2 and 3 of each four the angles.
const CStreamDataFilter::SRepresentation CStreamDataFilter::m_DataRepresentationsList[3] = {
    {SRepresentation::ALL_LEVELS, 0, 0},
    {SRepresentation::ANGLES_2_3_OF_4, 2, 4},
    {SRepresentation::ALL_ANGLES, 0, 1},
};

bool CStreamDataFilter::SRepresentation::isAngle(unsigned valueInEntry) const
{
    switch (kind)
    {
    case ANGLES_2_3_OF_4:
        // Value 6 of an octave block gives 6 % 4 = 2 and is an angle; value 5 gives 1 and is a
        // level. Only this kind uses the period, so the zero periods in the table never become a
        // divisor.
        return valueInEntry % period >= firstAngle;
    case ALL_ANGLES:
        return true;
    default:
        return false;
    }
}

// The record size restarts at zero; the time stamp and duration have to be added after this call,
// not before.
void CStreamDataFilter::reset(bool bReport)
{
    m_u32Entries = 0;
    m_u32Values = 0;
    m_u32RecordSize = 0;
    m_bReport = bReport;
}

bool CStreamDataFilter::addSignal(uint32_t signal, uint32_t index, int position, unsigned count,
                                  const SRepresentation& r)
{
    // A full list refuses the entry before the totals change, so values and record size keep
    // matching the stored entries.
    if (m_u32Entries >= MAX_ENTRIES)
        return false;
    m_aEntries[m_u32Entries++] = {signal, index, position, count, r};
    m_u32Values += count;
    // Each value takes two bytes in a binary record.
    m_u32RecordSize += 2 * count;
    return true;
}

// Keeps the place of a signal the file does not have: the entry counts and is named like others,
// and its values come out as undefined.
bool CStreamDataFilter::addUndefined(uint32_t signal, uint32_t index, unsigned count, const SRepresentation& r)
{
    return addSignal(signal, index, NOT_IN_FILE, count, r);
}

std::string CStreamDataFilter::getStreamSignalNameText(uint32_t signal, uint32_t index)
{
    const char* pszName = DataStreamSignal.getReportText(signal);
    const CDataStreamSignalType::Enum eType = typeOf(signal);
    // Only these types belong to one band and get its number; other names are returned as they are
    // in the table.
    if (eType != T::SPECTRUM_BIN && eType != T::NOISE_LOCATOR_OCT_BIN && eType != T::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL)
        return pszName;
    std::string strName;
    // Each marker is replaced by the band number, so with index 3 the marker character becomes
    // "3".
    for (const char* p = pszName; *p != '\0'; ++p)
        strName += *p == INSERT_MARKER ? std::to_string(index) : std::string(1, *p);
    return strName;
}

std::string CStreamDataFilter::createSignalNameString(bool bText) const
{
    std::string strNames;
    for (unsigned i = 0; i < m_u32Entries; ++i)
    {
        if (i > 0)
            strNames += bText ? "|" : " ";
        strNames += getStreamSignalNameText(m_aEntries[i].signal, m_aEntries[i].index);
    }
    return strNames;
}

// Builds one output record from one block. Binary is the 64-bit time, for reports the 32-bit
// duration, then the values, so a report with three values takes 8 + 4 + 6 = 18 bytes. Text begins
// with "1000;", or "1000;500;" for a report with duration 500, followed by the values separated by
// "|". The result is the length, with 0 if not even the beginning fits.
unsigned CStreamDataFilter::buildRecord(const uint8_t* pBlock, unsigned blockSize, unsigned valueOffset,
                                        long long time, uint32_t duration, bool bText, char* pBuffer,
                                        unsigned size) const
{
    // A block shorter than the offset has no values; without the test the unsigned subtraction
    // would wrap to a huge count. A block of 100 bytes with offset 20 has 40 values.
    const unsigned u32BlockValues = blockSize > valueOffset ? (blockSize - valueOffset) / 2 : 0;
    auto valueAt = [&](const SEntry& e, unsigned k) -> uint16_t {
        // Entries that are not in the file, and values past the end of a short block, read as
        // undefined, so the record keeps its layout.
        if (e.position < 0 || static_cast<unsigned>(e.position) + k >= u32BlockValues)
            return U16Data_t::UNDEFINED;
        return readU16(pBlock + valueOffset + 2 * (static_cast<unsigned>(e.position) + k));
    };
    if (!bText)
    {
        // Binary records are all or nothing: a cut one could not be told from a complete one,
        // since values carry no marks.
        if (size < m_u32RecordSize)
            return 0;
        unsigned n = 0;
        const int64_t i64Time = time;
        std::memcpy(pBuffer, &i64Time, sizeof(i64Time));
        n += sizeof(i64Time);
        if (m_bReport)
        {
            std::memcpy(pBuffer + n, &duration, sizeof(duration));
            n += sizeof(duration);
        }
        for (unsigned i = 0; i < m_u32Entries; ++i)
            for (unsigned k = 0; k < m_aEntries[i].count; ++k)
            {
                const uint16_t u16 = valueAt(m_aEntries[i], k);
                std::memcpy(pBuffer + n, &u16, sizeof(u16));
                n += sizeof(u16);
            }
        return n;
    }
    CText text(pBuffer, size);
    char szItem[32];
    if (m_bReport)
        std::snprintf(szItem, sizeof(szItem), "%lli;%u;", time, duration);
    else
        std::snprintf(szItem, sizeof(szItem), "%lli;", time);
    if (!text.add(szItem))
        return 0;
    bool bFirst = true;
    for (unsigned i = 0; i < m_u32Entries; ++i)
        for (unsigned k = 0; k < m_aEntries[i].count; ++k)
        {
            const uint16_t u16 = valueAt(m_aEntries[i], k);
            // The same 16 bits mean different things for levels and angles; k counts within the
            // entry, which is what isAngle expects.
            const unsigned n = m_aEntries[i].representation.isAngle(k) ? U16DegData_t::dataToString(u16, szItem)
                                                                       : U16Data_t::dataToString(u16, szItem);
            // Text that no longer fits ends the record early, and what was stored so far is
            // delivered.
            if ((!bFirst && !text.add("|", 1)) || !text.add(szItem, n))
                return text.length();
            bFirst = false;
        }
    return text.length();
}

// Besides deciding about the noise-locator signals, the answer moves the spectra: they start
// further back in blocks that carry these values. Report files never count as having them.
bool CStreamSignalLocator::hasNoiseLocValues(const RIFF_NMSD_HEADER& header)
{
    const auto& nl = header.descr.nmsd.descr.noiseLoc;
    return header.form == NMRecFileTypes::formNMSD && nl.errorCode == CNoiseLocErrorCode::OK &&
           nl.type != CNoiseLocType::NONE;
}

bool CStreamSignalLocator::isNoiselocIndividualAngleSignal(uint32_t signal)
{
    return signal == CDataStreamSignal::NL_AZ || signal == CDataStreamSignal::NL_EL ||
           signal == CDataStreamSignal::OCT_BAND_NL_AZ || signal == CDataStreamSignal::OCT_BAND_NL_EL;
}

int CStreamSignalLocator::findSlmSpectrumSignalInSpectraList(uint32_t selection, const NMSD_DATA_DESCRIPTION_CHUNK& d)
{
    // The count comes from the file, and a larger one would lead the loop past the end of kinds.
    // The return refuses such a list even where the assertion does not stop the program.
    if (d.spectraList.numberOfSpectra > NMRecFileTypes::maxNumberOfSpectraInList)
    {
        ZEL_ASSERT(false, "static_cast<uint32_t>(nmsd_descr.spectraList.numberOfSpectra) <= "
                          "NMRecFileTypes::maxNumberOfSpectraInList");
        return -1;
    }
    for (unsigned i = 0; i < d.spectraList.numberOfSpectra; ++i)
    {
        const uint32_t kind = d.spectraList.kinds[i];
        // The kind is checked before it indexes the table. The first match wins if several entries
        // map to the same selection.
        if (kind < CSlmRecordingSpectrumSignals::ENUM_N &&
            CSlmRecordingSpectrumSignals::m_eSlmSpectrumSignalSelectTable[kind] == selection)
            return static_cast<int>(i);
    }
    return -1;
}

// Finds a signal in the block layout the header describes. The position and count may already be
// set when the result is false, so they mean something only on true. For signals of one octave
// band the position is that of band 1, and the caller adds the distance to the wanted band.
bool CStreamSignalLocator::isSignalAvailable(unsigned& position, unsigned& count, uint32_t signal,
                                             const RIFF_NMSD_HEADER& header)
{
    const NMSD_DATA_DESCRIPTION_CHUNK& d = header.descr.nmsd.descr;
    // Bounds the loop over signals, whose count is read from the file.
    const unsigned n = d.numOfSignals < NMRecFileTypes::maxNumberOfSignalsInList ? d.numOfSignals
                                                                                 : NMRecFileTypes::maxNumberOfSignalsInList;
    const bool bNoiseLoc = hasNoiseLocValues(header);
    switch (typeOf(signal))
    {
    case T::WIDEBAND:
    case T::WIDEBAND_GEQ:
    case T::WIDEBAND_PERZ:
    {
        const uint32_t eLevel = CDataStreamSignal::m_eSlmLevelTypeTable[signal];
        for (unsigned i = 0; i < n; ++i)
            if (d.signals[i] == eLevel)
            {
                // The levels lead the block in list order, so the index in the list is the
                // position.
                position = i;
                count = 1;
                return true;
            }
        return false;
    }
    case T::SPECTRUM:
    case T::SPECTRUM_BIN:
    {
        // A spectrum of another band resolution is not converted; the signal then counts as not
        // available.
        if (d.spectraPerBlock == 0 || d.resolution != CDataStreamSignal::m_eSpectrumOctResTable[signal])
            return false;
        const unsigned base = n + (bNoiseLoc ? NMRecFileTypes::numberOfNoiseLocValues : 0);
        const unsigned b = d.valuesPerSpectrum;
        const uint32_t w = CDataStreamSignal::m_eSpectrumWeightingTable[signal];
        const uint32_t s = CDataStreamSignal::m_eSpectrumSelectTable[signal];
        count = b;
        if (d.spectraPerBlock == 1)
        {
            position = base;
            // With a single spectrum per block only EQ can be served, and only in the weighting it
            // was recorded with.
            return s == CSlmSpectrumSignalSelect::EQ && w == d.weightings[0];
        }
        if (d.spectraPerBlock == 3)
        {
            const uint32_t aSel[3] = {CSlmSpectrumSignalSelect::EQ, CSlmSpectrumSignalSelect::MIN,
                                      CSlmSpectrumSignalSelect::MAX};
            for (unsigned k = 0; k < 3; ++k)
                if (s == aSel[k] && w == d.weightings[k])
                {
                    // The three spectra lie one behind the other as EQ, MIN, MAX. With 10 levels,
                    // no noise-locator values and 36 bands, MAX starts at 10 + 2 * 36 = 82.
                    position = base + k * b;
                    return true;
                }
            return false;
        }
        // The value -1 marks blocks whose spectra are named by a list; the place in that list
        // gives the position.
        if (d.spectraPerBlock == -1)
        {
            const int iEntry = findSlmSpectrumSignalInSpectraList(s, d);
            if (iEntry < 0)
                return false;
            position = base + static_cast<unsigned>(iEntry) * b;
            return w == weightingOfKind(d.spectraList.kinds[iEntry], d);
        }
        return false;
    }
    case T::NOISE_LOCATOR_BROADBAND:
        // With 10 levels the octave groups take 10 to 37 and the broadband group starts at 38.
        position = n + NL_BROADBAND_POSITION;
        count = NL_GROUP_VALUES;
        return bNoiseLoc;
    case T::NOISE_LOCATOR_OCT:
        position = n;
        count = NL_BROADBAND_POSITION;
        return bNoiseLoc;
    case T::NOISE_LOCATOR_OCT_BIN:
        position = n;
        count = NL_GROUP_VALUES;
        return bNoiseLoc;
    case T::NOISE_LOCATOR_BROADBAND_INDIVIDUAL:
        // The distance from the first signal serves as the offset in the group, so the enumeration
        // has to keep these signals together and in the group's order.
        position = n + NL_BROADBAND_POSITION + (signal - CDataStreamSignal::NL_LP);
        count = 1;
        return bNoiseLoc;
    case T::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL:
        position = n + (signal - CDataStreamSignal::OCT_BAND_NL_LP);
        count = 1;
        return bNoiseLoc;
    default:
        return false;
    }
}

// Turns a request into filter entries. A signal the file lacks becomes undefined values in a text
// stream but is left out of a binary one. Unknown signals are skipped in both. The result is -1 if
// no entry came about, otherwise 0.
int CStreamSignalLocator::createStreamSignalFilter(CStreamDataFilter& filter,
                                                   const CDataStreamSignalSelect::SData& signals,
                                                   const RIFF_NMSD_HEADER& header, bool bText)
{
    const bool bReport = header.form == NMRecFileTypes::formNMRD;
    // Has to come first: it clears the record size that the next calls add to.
    filter.reset(bReport);
    filter.addSizeForTimeStamp();
    if (bReport)
        filter.addSizeForDuration();
    // A request names at most 96 signals, whatever its count claims.
    const unsigned u32Requested =
        signals.NumOfSignals < CDataStreamSignalSelect::MAX_SIGNALS ? signals.NumOfSignals : CDataStreamSignalSelect::MAX_SIGNALS;
    if (u32Requested == 0)
        return -1;
    const auto& levels = CStreamDataFilter::m_DataRepresentationsList[0];
    const auto& groups = CStreamDataFilter::m_DataRepresentationsList[1];
    const auto& angles = CStreamDataFilter::m_DataRepresentationsList[2];
    const unsigned u32Bands = header.descr.nmsd.descr.valuesPerSpectrum;
    for (unsigned i = 0; i < u32Requested; ++i)
    {
        const uint32_t signal = signals.Signals[i].Signal;
        const uint32_t index = static_cast<uint32_t>(signals.Signals[i].Insertion);
        if (signal >= CDataStreamSignal::ENUM_N)
            continue;
        const CDataStreamSignalType::Enum eType = typeOf(signal);
        unsigned position = 0;
        unsigned count = 0;
        bool bAvailable = isSignalAvailable(position, count, signal, header);
        // A band number from the request must name a band of the block.
        const unsigned u32IndexLimit = eType == T::SPECTRUM_BIN ? u32Bands : NL_GROUPS;
        const bool bBand = eType == T::SPECTRUM_BIN || eType == T::NOISE_LOCATOR_OCT_BIN ||
                           eType == T::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL;
        // Bands are numbered from 1. An index of 0 would wrap in the index - 1 below, but the
        // entry is then marked unavailable and its position is not used.
        if (bBand && (index < 1 || index > u32IndexLimit))
            bAvailable = false;
        // Whole groups mix levels and angles; single signals are one or the other throughout.
        const CStreamDataFilter::SRepresentation& r =
            eType == T::NOISE_LOCATOR_BROADBAND || eType == T::NOISE_LOCATOR_OCT || eType == T::NOISE_LOCATOR_OCT_BIN
                ? groups
                : (isNoiselocIndividualAngleSignal(signal) ? angles : levels);
        unsigned u32Values = 1;
        // The position comes from the file's header and the band from the
        // request: their sum is taken in 64 bits.
        int64_t i64Position = static_cast<int>(position);
        switch (eType)
        {
        case T::SPECTRUM:
            // For a missing spectrum the number of values comes from the signal's own resolution,
            // so that the text stream still has one undefined value per band.
            u32Values = bAvailable ? count : bandsOfOwnResolution(signal);
            break;
        case T::SPECTRUM_BIN:
            // Band 5 lies 4 values behind the start of the spectrum.
            i64Position += static_cast<int64_t>(static_cast<int>(index)) - 1;
            break;
        case T::NOISE_LOCATOR_BROADBAND:
        case T::NOISE_LOCATOR_OCT_BIN:
            u32Values = NL_GROUP_VALUES;
            // Each band has a group of four, so band 3 starts 4 * 2 = 8 values after band 1.
            if (eType == T::NOISE_LOCATOR_OCT_BIN)
                i64Position += static_cast<int>(NL_GROUP_VALUES * (index - 1));
            break;
        case T::NOISE_LOCATOR_OCT:
            u32Values = NL_BROADBAND_POSITION;
            break;
        case T::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL:
            // The position already includes the signal's offset in its group. With 10 levels, the
            // third signal of band 3 is at 10 + 2 + 8 = 20.
            i64Position += static_cast<int>(NL_GROUP_VALUES * (index - 1));
            break;
        case T::WIDEBAND:
        case T::WIDEBAND_GEQ:
        case T::WIDEBAND_PERZ:
        case T::NOISE_LOCATOR_BROADBAND_INDIVIDUAL:
            break;
        default:
            continue;
        }
        // Limits the 64-bit sum to the range of int instead of cutting off its upper bits, which
        // could turn a far position into a valid-looking one. At the limits buildRecord finds no
        // value and gives undefined.
        const int iPosition = static_cast<int>(std::clamp<int64_t>(i64Position, std::numeric_limits<int>::min(),
                                                                   std::numeric_limits<int>::max()));
        // A whole spectrum belongs to no single band, so an index sent with it is dropped.
        const uint32_t u32EntryIndex = eType == T::SPECTRUM ? 0 : index;
        if (bAvailable)
            filter.addSignal(signal, u32EntryIndex, iPosition, u32Values, r);
        else if (bText)
            filter.addUndefined(signal, u32EntryIndex, u32Values, r);
    }
    return filter.entries() == 0 ? -1 : 0;
}

// Text is limited by the number of values, binary by bytes. 100 values need (100 + 28) * 2 = 256
// bytes, which must be less than the buffer, not equal to it.
bool CStreamSignalLocator::checkBlockSizeWithBufferSize(const CStreamDataFilter& filter, bool bText)
{
    if (bText)
        return filter.values() <= CStreamDataFilter::m_available_textstream_values;
    return (filter.values() + BINARY_HEADER_RESERVE) * 2 < CStreamDataFilter::BINARY_BUFFER_BYTES;
}

// Describes the stream once, ahead of its records. The text form is start, interval, number of
// values and names, as in "1000;100;2;" followed by two names with "|" between them. The binary
// form is a fixed part, four bytes per entry and then the names.
unsigned CStreamSignalLocator::buildBeginHeader(const CStreamDataFilter& filter, long long startMs,
                                                unsigned intervalMs, bool bText, char* pBuffer, unsigned size)
{
    if (bText)
    {
        const int n = std::snprintf(pBuffer, size < 2048 ? size : 2048, "%lli;%u;%u;%s", startMs, intervalMs,
                                    filter.values(), filter.createSignalNameString(true).c_str());
        return n < 0 ? 0 : (static_cast<unsigned>(n) < size ? static_cast<unsigned>(n) : size - 1);
    }
    struct SBinaryBegin
    {
        int64_t start;
        uint32_t interval;
        uint32_t values;
        uint32_t recordSize;
        uint32_t reserved[2];
        uint32_t entries;
    };
    // The struct is copied out as it lies in memory, so its field order is the stream format. The
    // size of 8 + 6 * 4 = 32 shows that no padding has crept in.
    static_assert(sizeof(SBinaryBegin) == 32);
    const SBinaryBegin begin{startMs, intervalMs, filter.values(), filter.recordSize(), {0, 0}, filter.entries()};
    unsigned n = 0;
    // The fixed part and the entry ids must fit completely, or nothing is written. Three entries
    // need 32 + 12 = 44 bytes before the names.
    if (size < sizeof(begin) + 4 * filter.entries())
        return 0;
    std::memcpy(pBuffer, &begin, sizeof(begin));
    n += sizeof(begin);
    for (unsigned i = 0; i < filter.entries(); ++i)
    {
        // Receivers get the signal's id, not its enumeration value, in the first two of the four
        // bytes; the other two are zero.
        const uint16_t au16[2] = {static_cast<uint16_t>(DataStreamSignal.getIdFromEnum(filter.entry(i).signal)), 0};
        std::memcpy(pBuffer + n, au16, sizeof(au16));
        n += sizeof(au16);
    }
    const std::string strNames = filter.createSignalNameString(false);
    // The names may be cut to the room that is left and carry no NUL, so their end follows only
    // from the returned length.
    const unsigned u32Names = static_cast<unsigned>(strNames.size()) < size - n ? static_cast<unsigned>(strNames.size())
                                                                                 : size - n;
    std::memcpy(pBuffer + n, strNames.data(), u32Names);
    return n + u32Names;
}
}  // namespace Qor_Engine
