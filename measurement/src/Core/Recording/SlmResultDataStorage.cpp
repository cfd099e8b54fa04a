/*
 * Turns a level-meter result into a binary record and back, and keeps the records in a report
 * table or in the header and data tables of a series. A record is a blob header followed by
 * chunks: the make functions append the chunks and fill in the header last, and the parse
 * functions check the header, find each chunk and copy it into the result. The table names and the
 * stored-to-report state are members shared between calls, so readSeriesPosition reads whichever
 * tables were selected last. Writing logs a failure and returns false; reading returns false for
 * an absent record and throws on a malformed one.
 */
#include "Core/Recording/SlmResultDataStorage.h"

#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/SlmRecordingDbInterface.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"

#include <cstring>
#include <memory>

namespace Qor_Engine
{
namespace
{
// The bytes of a chunk under construction, written at fixed offsets.
template <std::size_t N>
struct SChunkBytes
{
    // Zeroed at the start, so bytes that no put reaches are stored as zero.
    unsigned char au8[N] = {};
    template <class T>
    void put(std::size_t offset, const T& value)
    {
        // The value goes into the record as raw bytes, so its type must be trivially copyable. The
        // type also sets the width: a 64-bit start time fills bytes 0 to 7. The caller keeps
        // offset plus width within N.
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(au8 + offset, &value, sizeof(T));
    }
};

// Copies through memcpy because a field inside a record has no guaranteed alignment for T. T must
// match the width that was written at that offset.
template <class T>
T take(const unsigned char* p, std::size_t offset)
{
    T value;
    std::memcpy(&value, p + offset, sizeof(T));
    return value;
}

// The length counts only the payload after the chunk header, so it can be compared directly with
// the payload offsets used below.
uint32_t chunkLength(const unsigned char* pChunk)
{
    return take<uint32_t>(pChunk, offsetof(CChunkBasedStorage::SChunkHeader, u32Length));
}

// The member a stored level-type id stands for. The data model's id table
// maps the ids of levels that are only ever sent (the impulse levels and the
// event counter) onto other members; read through it, a stored record would
// put those levels into LAF and the empty selection. The store reads back
// the member that wrote each id.
uint32_t storedLevelType(uint32_t u32Id)
{
    SlmLevelType.getEnumFromId(u32Id);  // the set's own text for an id outside it
    for (uint32_t m = 0; m < CSlmLevelType::ENUM_N; ++m)
        if (CSlmLevelType::m_u32IdTable[m] == u32Id)
            return m;
    // ENUM_N marks an id that no member writes; copyWbDataToResult skips such an entry.
    return CSlmLevelType::ENUM_N;
}

bool isSoundInsulation()
{
    return getCurrentMeasFunction() == CMeasFunction::SOUND_INSULATION;
}

// The range check comes before the table access, so a view outside the set gives OFF instead of an
// index past the table.
CSiBaseMeasurement::Enum baseOfView(CSiTopMenuSelect::Enum eView)
{
    return eView < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eBaseMeasurementTable[eView] : CSiBaseMeasurement::OFF;
}

// The level-meter series of a base measurement: L1-1 .. B2 (T2 belongs to
// the reverberation time).
bool isLevelBase(CSiBaseMeasurement::Enum eBase)
{
    return eBase >= CSiBaseMeasurement::L1_1 && eBase <= CSiBaseMeasurement::B2;
}
}  // namespace

// Table names.

void CSlmResultDataStorage::setReportTableName()
{
    // The choice follows the measurement function at the moment of the call. write, read and
    // clearSlm therefore call this first, so that a name left from another function is not used.
    m_strReportTable = isSoundInsulation() ? CSlmRecordingDbInterface::SI_SLM_TABLE : CSlmRecordingDbInterface::SLM_TABLE;
}

// The two names change as a pair and only the header name is compared, so a header table must
// belong to exactly one data table.
void CSlmResultDataStorage::changeSeriesTableNames(const char* pszHeader, const char* pszData)
{
    if (m_strHeaderTable != pszHeader)
    {
        m_strHeaderTable = pszHeader;
        m_strDataTable = pszData;
    }
}

void CSlmResultDataStorage::setSiSeriesTableName(CSiBaseMeasurement::Enum eBase)
{
    // For a base outside the level series both names stay as they were, so later calls go on using
    // the tables selected before.
    if (isLevelBase(eBase))
        changeSeriesTableNames(CSiBaseMeasurement::m_pi8DbHeaderTableNameTable[eBase],
                               CSiBaseMeasurement::m_pi8DbDataTableNameTable[eBase]);
}

void CSlmResultDataStorage::setSiSeriesTableName(CSiTopMenuSelect::Enum eView)
{
    setSiSeriesTableName(baseOfView(eView));
}

// Sound insulation has a table pair for each base measurement, chosen through the view; the other
// functions share one pair.
void CSlmResultDataStorage::setSeriesTableName(CSiTopMenuSelect::Enum eView)
{
    if (isSoundInsulation())
        setSiSeriesTableName(eView);
    else
        changeSeriesTableNames(SLM_SERIES_HEADER, SLM_SERIES_DATA);
}

// Points the series names back to the view selected in the parameter memory. Needed after a call
// that chose the tables of another base measurement, and done before each series write.
void CSlmResultDataStorage::restoreCurrentTableName()
{
    setSeriesTableName(static_cast<CSiTopMenuSelect::Enum>(ParamData.getValue(CParams::SI_TOP_MENU_SELECT)));
}

// Records.

uint32_t CSlmResultDataStorage::flagsOf(const CSlmResult::SData& result, bool bPositionFlag) const
{
    // The report state comes from the member, not from the result, so it has to be set before a
    // record is built.
    uint32_t u32Flags = m_bStoredToReport ? STORED_TO_REPORT_FLAG : 0u;
    // The flag is inverted: it marks an unused position, so a record without it reads back as
    // used. Only bit 0 of PositionEnabled counts; parseSeriesResult gives back exactly 0 or 1.
    if (bPositionFlag && (result.PositionEnabled & 0x1) == 0)
        u32Flags |= POSITION_UNUSED_FLAG;
    return u32Flags;
}

// The offsets are the stored format and must match copySetupToResult. Set members are stored as
// their ids rather than their enum values, so that reordering a set does not change what old
// records mean.
void CSlmResultDataStorage::appendSetupChunk(std::vector<unsigned char>& record, const CSlmResult::SData& result) const
{
    const CRecordingHwsetup::SData& hw = result.Setup.HwSetup;
    unsigned char au8Scale[4];
    std::memcpy(au8Scale, &hw.Sensitivity.Attr, sizeof(au8Scale));
    SChunkBytes<SETUP_LENGTH> c;
    c.put(0, result.Setup.GeneralSetup.StartTime);
    c.put(8, hw.SensitivityTime);
    c.put(16, hw.Sensitivity.Value);
    // The first three attribute bytes are stored raw; byte 23 takes the unit scale as an id
    // instead. Reading splits them the same way.
    std::memcpy(c.au8 + 20, au8Scale, 3);
    c.au8[23] = static_cast<unsigned char>(UnitScale.getIdFromEnum(hw.Sensitivity.Attr.UnitScale));
    c.put(24, hw.ManufacturerId);
    c.put(28, hw.ModelNumber);
    c.put(32, hw.SerialNumber);
    // Status and sensor presence share one word: the low 31 bits hold the status id and the top
    // bit is set when no sensor was detected. A status id of 2 without a sensor gives 0x80000002,
    // and masking with 0x7FFFFFFF on reading gives 2 again.
    uint32_t u32Status = SensitivityStatus.getIdFromEnum(hw.SensitivityStatus) & 0x7FFFFFFFu;
    if (hw.SensorDetected == 0)
        u32Status |= 0x80000000u;
    c.put(36, u32Status);
    // The run status is the live parameter at the time of storing; it is not part of the result
    // passed in.
    c.put(40, RunStatus.getIdFromEnum(ParamData.getValue(CParams::RUN_STATUS)));
    c.put(44, RangeViolation.getIdFromEnum(result.SpectrumData.RangeViolation));
    c.put(48, result.SpectrumData.NumValidBands);
    c.put(52, result.WbData.Interval);
    c.put(56, result.WbData.ElapsedMs);
    c.put(60, UnitSetLevelSpectrum.getIdFromEnum(result.Setup.SpectrumUnit));
    appendChunk(record, SETUP_CHUNK, c.au8, SETUP_LENGTH);
}

// Layout: start time at 0, interval at 8, elapsed time at 12, range violations from 16, then pairs
// of level id and value from 40. Member 3, for example, has its id at 40 + 24 = 64 and its value
// at 68. The id in each pair lets the reader place a level without relying on the order.
void CSlmResultDataStorage::appendWidebandChunk(std::vector<unsigned char>& record,
                                                const CSlmResult::SData& result) const
{
    SChunkBytes<WIDEBAND_LENGTH> c;
    c.put(0, result.Setup.GeneralSetup.StartTime);
    c.put(8, result.WbData.Interval);
    c.put(12, result.WbData.ElapsedMs);
    for (unsigned i = 0; i < CRecordingSlmWbData::RANGE_VIOLATIONS_N; ++i)
        c.put(16 + 4 * i, RangeViolation.getIdFromEnum(result.WbData.RangeViolations[i]));
    for (unsigned m = 0; m < CSlmLevelType::ENUM_N; ++m)
    {
        c.put(40 + 8 * m, SlmLevelType.getIdFromEnum(m));
        c.put(44 + 8 * m, result.WbData.Levels[m]);
    }
    appendChunk(record, WIDEBAND_CHUNK, c.au8, WIDEBAND_LENGTH);
}

// Each spectrum is an entry of id, mark and raw band data, starting at byte 24 of the payload. The
// entries carry their ids, so the reader does not depend on their order.
void CSlmResultDataStorage::appendSpectrumChunk(std::vector<unsigned char>& record,
                                                const CSlmResult::SData& result) const
{
    // 8904 bytes: built in place in the record, never on the stack.
    const std::size_t start = record.size();
    // Appends an empty chunk first, then grows the record by the payload and overwrites the chunk
    // header with the real length. Without that second header the chunk would still claim a length
    // of 0.
    appendChunk(record, SPECTRUM_CHUNK, nullptr, 0);
    record.resize(start + CHUNK_HEADER + SPECTRUM_LENGTH, 0);
    const SChunkHeader chunk{SPECTRUM_CHUNK, SPECTRUM_LENGTH};
    std::memcpy(record.data() + start, &chunk, sizeof(chunk));
    // Taken only after the resize, because growing the vector may move its storage and leave an
    // earlier pointer dangling.
    unsigned char* p = record.data() + start + CHUNK_HEADER;
    const auto put = [p](std::size_t offset, const auto& value) { std::memcpy(p + offset, &value, sizeof(value)); };
    put(0, result.Setup.GeneralSetup.StartTime);
    put(8, result.WbData.Interval);
    put(12, result.WbData.ElapsedMs);
    put(16, RangeViolation.getIdFromEnum(result.SpectrumData.RangeViolation));
    for (unsigned s = 0; s < CSlmResultSpectrumData::SPECTRA_N; ++s)
    {
        const std::size_t entry = 24 + s * SPECTRUM_ENTRY_LENGTH;
        put(entry, SlmSpectrumSignalSelect.getIdFromEnum(s));
        put(entry + 4, SPECTRUM_ENTRY_MARK);
        // The structure is stored byte for byte after the 8 bytes of id and mark. A change to its
        // size breaks the build here; a reordering of its fields would not, yet would change the
        // meaning of stored records.
        static_assert(sizeof(CSpectrumData::SData) == SPECTRUM_ENTRY_LENGTH - 8);
        std::memcpy(p + entry + 8, &result.SpectrumData.Spectra[s], sizeof(CSpectrumData::SData));
    }
}

std::vector<unsigned char> CSlmResultDataStorage::makeResultRecord(const CSlmResult::SData& result) const
{
    // Leaves zeroed room for the blob header. It is filled in at the end because it carries the
    // total size, which is known only once the chunks are appended.
    std::vector<unsigned char> record(sizeof(SBlobHeader));
    record.reserve(SLM_RECORD_SIZE);
    appendSetupChunk(record, result);
    appendWidebandChunk(record, result);
    appendSpectrumChunk(record, result);
    SBlobHeader header{};
    header.init(SLM_TAG, static_cast<unsigned>(record.size()), VERSION, false);
    // Set after init, which is given false here, so that the word holds both the report state and
    // the unused-position flag.
    header.u32Flags = flagsOf(result, true);
    std::memcpy(record.data(), &header, sizeof(header));
    return record;
}

// The header record of a series: only the setup chunk, without levels or spectra. It has no
// position, so the report state is passed to init and no unused-position flag is added.
std::vector<unsigned char> CSlmResultDataStorage::makeSeriesSetupRecord(const CSlmResult::SData& result) const
{
    std::vector<unsigned char> record(sizeof(SBlobHeader));
    appendSetupChunk(record, result);
    SBlobHeader header{};
    header.init(SERIES_SETUP_TAG, static_cast<unsigned>(record.size()), VERSION, m_bStoredToReport);
    std::memcpy(record.data(), &header, sizeof(header));
    return record;
}

// One position of a series. The setup is left out because it is stored once for the whole series,
// so a complete result needs readSeriesSetup or readSiSeriesSetup as well as readSeriesPosition.
std::vector<unsigned char> CSlmResultDataStorage::makeSeriesPositionRecord(const CSlmResult::SData& result) const
{
    std::vector<unsigned char> record(sizeof(SBlobHeader));
    record.reserve(SERIES_POSITION_SIZE);
    appendWidebandChunk(record, result);
    appendSpectrumChunk(record, result);
    SBlobHeader header{};
    header.init(SERIES_POSITION_TAG, static_cast<unsigned>(record.size()), VERSION, false);
    header.u32Flags = flagsOf(result, true);
    std::memcpy(record.data(), &header, sizeof(header));
    return record;
}

// Reading back.

void CSlmResultDataStorage::copySetupToResult(unsigned char* pChunk, CSlmResult::SData& result)
{
    // The setup chunk has one fixed length, and the exact match ensures that the fixed offsets
    // below stay inside the payload.
    if (chunkLength(pChunk) != SETUP_LENGTH)
        throw CSlmTempLoadException("setup chunk size did not fit");
    const unsigned char* c = pChunk + CHUNK_HEADER;
    CRecordingHwsetup::SData& hw = result.Setup.HwSetup;
    // The ids are converted before the first assignment, so a conversion that throws leaves the
    // result untouched.
    const uint32_t u32Scale = UnitScale.getEnumFromId(c[23]);
    const uint32_t u32Status = SensitivityStatus.getEnumFromId(take<uint32_t>(c, 36) & 0x7FFFFFFFu);
    const uint32_t u32RunStatus = take<uint32_t>(c, 40);
    RunStatus.getIdFromEnum(u32RunStatus);
    const uint32_t u32Unit = UnitSetLevelSpectrum.getEnumFromId(take<uint32_t>(c, 60));
    hw.SensitivityTime = take<int64_t>(c, 8);
    hw.Sensitivity.Value = take<float>(c, 16);
    // Copies three bytes only: the fourth holds the stored id, and the scale is assigned from the
    // converted value on the next line.
    std::memcpy(&hw.Sensitivity.Attr, c + 20, 3);
    hw.Sensitivity.Attr.UnitScale = static_cast<uint8_t>(u32Scale);
    hw.ManufacturerId = take<uint32_t>(c, 24);
    hw.ModelNumber = take<uint32_t>(c, 28);
    hw.SerialNumber = take<uint32_t>(c, 32);
    hw.SensitivityStatus = u32Status;
    // Sensor presence is a live state, so it is taken from the parameter memory and the top bit of
    // the stored status word is ignored.
    hw.SensorDetected = ParamData.getValue(CParams::SENSOR_DETECTED) != 0 ? 1 : 0;
    // The start time, interval and elapsed time in this chunk are not copied. A result gets them
    // from its wideband and spectrum chunks.
    result.SpectrumData.NumValidBands = take<uint32_t>(c, 48);
    result.Setup.SpectrumUnit = u32Unit;
    m_u32RunStatus = u32RunStatus;
}

void CSlmResultDataStorage::copyWbDataToResult(unsigned char* pChunk, CSlmResult::SData& result)
{
    const uint32_t u32Length = chunkLength(pChunk);
    // Accepts any whole number of level pairs after the 40 fixed bytes: a length of 56 means two
    // levels, while 60 is refused. The lower bound is tested first because the unsigned
    // subtraction would wrap for shorter chunks.
    if (u32Length < 40 || (u32Length - 40) % 8 != 0)
        throw CSlmTempLoadException("wide band data chunk size did not fit");
    const unsigned char* c = pChunk + CHUNK_HEADER;
    uint32_t au32Overloads[CRecordingSlmWbData::RANGE_VIOLATIONS_N];
    for (unsigned i = 0; i < CRecordingSlmWbData::RANGE_VIOLATIONS_N; ++i)
        au32Overloads[i] = RangeViolation.getEnumFromId(take<uint32_t>(c, 16 + 4 * i));
    // Levels are matched by id, so a record may hold fewer levels or another order. A level
    // without an entry keeps the value the result already has, and an unknown id is passed over.
    for (uint32_t offset = 40; offset < u32Length; offset += 8)
    {
        const uint32_t u32Member = storedLevelType(take<uint32_t>(c, offset));
        if (u32Member < CSlmLevelType::ENUM_N)
            result.WbData.Levels[u32Member] = take<float>(c, offset + 4);
    }
    std::memcpy(result.WbData.RangeViolations, au32Overloads, sizeof(au32Overloads));
    result.Setup.GeneralSetup.StartTime = take<int64_t>(c, 0);
    // Interval and elapsed time are kept twice in a result, for the levels and for the spectra.
    // Both copies are set here and again from the spectrum chunk, which is parsed later and so has
    // the last word.
    result.WbData.Interval = result.SpectrumData.Interval = take<uint32_t>(c, 8);
    result.WbData.ElapsedMs = result.SpectrumData.ElapsedMs = take<uint32_t>(c, 12);
}

void CSlmResultDataStorage::copySpectrumDataToResult(unsigned char* pChunk, CSlmResult::SData& result)
{
    const uint32_t u32Length = chunkLength(pChunk);
    // As with the levels, the number of entries follows from the length: 24 fixed bytes, then
    // whole entries. A chunk with no entries passes and leaves the spectra unchanged.
    if (u32Length < 24 || (u32Length - 24) % SPECTRUM_ENTRY_LENGTH != 0)
        throw CSlmTempLoadException("spectrum band data chunk size did not fit");
    const unsigned char* c = pChunk + CHUNK_HEADER;
    const uint32_t u32Overload = RangeViolation.getEnumFromId(take<uint32_t>(c, 16));
    for (uint32_t offset = 24; offset < u32Length; offset += SPECTRUM_ENTRY_LENGTH)
    {
        const uint32_t u32Member = SlmSpectrumSignalSelect.getEnumFromId(take<uint32_t>(c, offset));
        // "---" has no spectrum of its own.
        if (u32Member >= CSlmResultSpectrumData::SPECTRA_N)
            continue;
        // Skips the 8 bytes of id and mark; the mark is not checked on reading.
        std::memcpy(&result.SpectrumData.Spectra[u32Member], c + offset + 8, sizeof(CSpectrumData::SData));
    }
    result.SpectrumData.RangeViolation = u32Overload;
    result.Setup.GeneralSetup.StartTime = take<int64_t>(c, 0);
    result.WbData.Interval = result.SpectrumData.Interval = take<uint32_t>(c, 8);
    result.WbData.ElapsedMs = result.SpectrumData.ElapsedMs = take<uint32_t>(c, 12);
}

// Throws unless the record has the expected tag and its stored size equals the size delivered by
// the table, which catches a truncated record before any chunk is searched.
CChunkBasedStorage::SBlobHeader CSlmResultDataStorage::checkHeader(const unsigned char* pRecord, unsigned u32Size,
                                                                   uint32_t u32Tag, const char* pszTagText,
                                                                   const char* pszSizeText)
{
    // Must come first: copying the header needs at least that many bytes.
    if (pRecord == nullptr || u32Size < sizeof(SBlobHeader))
        throw CSlmTempLoadException(pszSizeText);
    SBlobHeader header;
    std::memcpy(&header, pRecord, sizeof(header));
    if (header.u32Tag != u32Tag)
        throw CSlmTempLoadException(pszTagText);
    if (header.u32Size != u32Size)
        throw CSlmTempLoadException(pszSizeText);
    return header;
}

// Reads all three chunks of a single result. The report state is taken over as soon as the header
// passes, so it is already changed if a chunk then throws, and the result may be partly filled.
void CSlmResultDataStorage::parseData(unsigned char* pRecord, unsigned u32Size, CSlmResult::SData& result)
{
    const SBlobHeader header = checkHeader(pRecord, u32Size, SLM_TAG, "blob is not an SLM result storage blob",
                                           "blob size does not fit");
    m_bStoredToReport = (header.u32Flags & STORED_TO_REPORT_FLAG) != 0;
    unsigned char* pChunks = pRecord + sizeof(SBlobHeader);
    const unsigned u32Chunks = u32Size - sizeof(SBlobHeader);
    copySetupToResult(findChunk(pChunks, u32Chunks, SETUP_CHUNK), result);
    copyWbDataToResult(findChunk(pChunks, u32Chunks, WIDEBAND_CHUNK), result);
    copySpectrumDataToResult(findChunk(pChunks, u32Chunks, SPECTRUM_CHUNK), result);
}

// Restores the report state for the series along with the setup. Levels and spectra in the result
// stay as they were.
void CSlmResultDataStorage::parseSeriesSetup(unsigned char* pRecord, unsigned u32Size, CSlmResult::SData& result)
{
    const SBlobHeader header = checkHeader(pRecord, u32Size, SERIES_SETUP_TAG, "blob is not an SLM series setup blob",
                                           "series setup blob size does not fit");
    m_bStoredToReport = (header.u32Flags & STORED_TO_REPORT_FLAG) != 0;
    copySetupToResult(findChunk(pRecord + sizeof(SBlobHeader), u32Size - sizeof(SBlobHeader), SETUP_CHUNK), result);
}

void CSlmResultDataStorage::parseSeriesResult(unsigned char* pRecord, unsigned u32Size, CSlmResult::SData& result)
{
    const SBlobHeader header =
        checkHeader(pRecord, u32Size, SERIES_POSITION_TAG, "blob is not an SLM series position blob",
                    "series position blob size does not fit");
    unsigned char* pChunks = pRecord + sizeof(SBlobHeader);
    const unsigned u32Chunks = u32Size - sizeof(SBlobHeader);
    copyWbDataToResult(findChunk(pChunks, u32Chunks, WIDEBAND_CHUNK), result);
    copySpectrumDataToResult(findChunk(pChunks, u32Chunks, SPECTRUM_CHUNK), result);
    // Only the position flag is taken from this header; the report state of the series comes from
    // its setup record and is left alone here.
    result.PositionEnabled = (header.u32Flags & POSITION_UNUSED_FLAG) != 0 ? 0 : 1;
}

// The tables.

bool CSlmResultDataStorage::write(const CSlmResult::SData& result)
{
    setReportTableName();
    try
    {
        const std::vector<unsigned char> record = makeResultRecord(result);
        CSlmRecordingDbInterface table(m_strReportTable.c_str());
        // SetBlob reports success as 0, which becomes true here.
        return table.SetBlob(record.data(), static_cast<unsigned>(record.size())) == 0;
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Storing the SLM result failed: %s", e.what());
        return false;
    }
}

// The names must already be selected. The header flag picks both the table and the model class,
// which must agree with the kind of record passed in.
bool CSlmResultDataStorage::storeSeriesRecord(int i32Id, const std::vector<unsigned char>& record, bool bHeader)
{
    std::unique_ptr<CDataBlobModel> pTable = bHeader ? std::make_unique<CHeaderBlobModel>(m_strHeaderTable.c_str())
                                                     : std::make_unique<CDataBlobModel>(m_strDataTable.c_str());
    return pTable->Serialize(i32Id, record.data(), static_cast<int>(record.size())) == 0;
}

bool CSlmResultDataStorage::writeSeriesSetup(const CSlmResult::SData& result)
{
    restoreCurrentTableName();
    try
    {
        return storeSeriesRecord(CDataBlobModel::HEADER_ID, makeSeriesSetupRecord(result), true);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Storing the SLM series setup failed: %s", e.what());
        return false;
    }
}

bool CSlmResultDataStorage::writeSeriesPosition(const CSlmResult::SData& result)
{
    restoreCurrentTableName();
    // The report index serves as the record id in the data table: cycles count from 1, and
    // writeSeries stores the end of the series under 0.
    const int i32Position = result.Setup.GeneralSetup.ReportIndex;
    bool bStored = false;
    try
    {
        bStored = storeSeriesRecord(i32Position, makeSeriesPositionRecord(result), false);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Storing the SLM series position failed: %s", e.what());
    }
    // Reached after a refused write as well as after an exception, so both end in the same warning
    // with the position number.
    if (!bStored)
        ZEL_LOG(WARNING, "could not store Series position %d", i32Position);
    else
        ZEL_LOG(DEBUG, "Series position %d stored in table %s", i32Position, m_strDataTable.c_str());
    return bStored;
}

// Stores one step of a series. Cycle 1 writes the setup record and position 1, cycle 2 writes
// position 2 only, and the end of the series writes position 0.
bool CSlmResultDataStorage::writeSeries(CSlmResult::SData& result)
{
    // Set before any record is built, because the setup and position records both take their
    // report flag from this member.
    m_bStoredToReport = true;
    switch (result.Setup.ReportStatus)
    {
    case CSlmResultReportStatus::STATUS_3:  // a series cycle
        if (result.Setup.GeneralSetup.ReportIndex == 1)
        {
            // The setup record gets the start of the whole series, while the position keeps the
            // start of its own cycle. The time is therefore swapped only around the setup write
            // and put back before writeSeriesPosition builds its record.
            const int64_t i64Start = result.Setup.GeneralSetup.StartTime;
            result.Setup.GeneralSetup.StartTime = SeriesStartTime.get();
            writeSeriesSetup(result);
            result.Setup.GeneralSetup.StartTime = i64Start;
        }
        break;
    case CSlmResultReportStatus::STATUS_4:  // the end of the series
        // Changes the caller's result as well: its report index remains 0 after the call.
        result.Setup.GeneralSetup.ReportIndex = 0;
        break;
    default:
        return false;
    }
    return writeSeriesPosition(result);
}

// False means that the table holds no record, and the result is then unchanged. A record that does
// not fit throws CSlmTempLoadException, which the caller has to handle; the same holds for the
// series reads below.
bool CSlmResultDataStorage::read(CSlmResult::SData& result)
{
    setReportTableName();
    CSlmRecordingDbInterface table(m_strReportTable.c_str());
    unsigned u32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord = table.GetBlob(u32Size);
    if (pRecord == nullptr)
        return false;
    parseData(pRecord.get(), u32Size, result);
    return true;
}

bool CSlmResultDataStorage::readSeriesSetup(CSlmResult::SData& result)
{
    // Selects the tables of the current view and leaves them selected, so readSeriesPosition and
    // getNumOfPositions can follow directly.
    restoreCurrentTableName();
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord = table.Deserialize(CDataBlobModel::HEADER_ID, i32Size);
    if (pRecord == nullptr)
        return false;
    parseSeriesSetup(pRecord.get(), static_cast<unsigned>(i32Size), result);
    return true;
}

bool CSlmResultDataStorage::readSiSeriesSetup(CSlmResult::SData& result, CSiBaseMeasurement::Enum eBase)
{
    // The selection outlives the call, also when no setup is found. Positions read next come from
    // this base until restoreCurrentTableName or another selection changes the names.
    setSiSeriesTableName(eBase);
    // Set even if no record exists, so the result names the requested base in either case.
    result.Setup.PathSetup.SiBaseMeasurement = eBase;
    CHeaderBlobModel table(m_strHeaderTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord = table.Deserialize(CDataBlobModel::HEADER_ID, i32Size);
    if (pRecord == nullptr)
        return false;
    parseSeriesSetup(pRecord.get(), static_cast<unsigned>(i32Size), result);
    return true;
}

// Does not select a table itself: it reads from the data table chosen last, which lets a caller
// walk through the positions of a base other than the one in view. Call readSeriesSetup or
// readSiSeriesSetup first.
bool CSlmResultDataStorage::readSeriesPosition(CSlmResult::SData& result, int i32Position)
{
    CDataBlobModel table(m_strDataTable.c_str());
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord = table.Deserialize(i32Position, i32Size);
    if (pRecord == nullptr)
        return false;
    parseSeriesResult(pRecord.get(), static_cast<unsigned>(i32Size), result);
    return true;
}

// Counts in the data table selected last, so the same order of calls applies as for
// readSeriesPosition.
int CSlmResultDataStorage::getNumOfPositions()
{
    return CDataBlobModel(m_strDataTable.c_str()).GetCount(false);
}

// Takes the names as arguments, so tables can be emptied without changing the current selection.
// Header and data go together; otherwise positions would be left without their setup.
void CSlmResultDataStorage::clearTables(const char* pszHeader, const char* pszData)
{
    CHeaderBlobModel(pszHeader).DeleteBlob(CDataBlobModel::ALL_BLOBS);
    CDataBlobModel(pszData).DeleteBlob(CDataBlobModel::ALL_BLOBS);
}

// Empties the report table of the current function and the series tables of the current view, and
// resets the report state so that the next record does not carry the old flag.
void CSlmResultDataStorage::clearSlm()
{
    m_bStoredToReport = false;
    setReportTableName();
    CSlmRecordingDbInterface(m_strReportTable.c_str()).Clear();
    restoreCurrentTableName();
    clearTables(m_strHeaderTable.c_str(), m_strDataTable.c_str());
}

void CSlmResultDataStorage::clearSoundInsulation()
{
    CSlmRecordingDbInterface(CSlmRecordingDbInterface::SI_SLM_TABLE).Clear();
    // While a measurement runs only the single result is cleared; the stored series of all base
    // measurements are kept.
    if (RunStatusManager.isMeasurementRunning())
        return;
    for (uint32_t u32Base = CSiBaseMeasurement::L1_1; u32Base <= CSiBaseMeasurement::B2; ++u32Base)
        clearTables(CSiBaseMeasurement::m_pi8DbHeaderTableNameTable[u32Base],
                    CSiBaseMeasurement::m_pi8DbDataTableNameTable[u32Base]);
    restoreCurrentTableName();
}

// Clears the series of one view and leaves the selected names alone. A view without a level series
// does nothing.
void CSlmResultDataStorage::deleteSingleSiSeries(CSiTopMenuSelect::Enum eView)
{
    const CSiBaseMeasurement::Enum eBase = baseOfView(eView);
    if (isLevelBase(eBase))
        clearTables(CSiBaseMeasurement::m_pi8DbHeaderTableNameTable[eBase],
                    CSiBaseMeasurement::m_pi8DbDataTableNameTable[eBase]);
}

// As deleteSingleSiSeries, but afterwards selects the tables of the view held in the parameter
// memory, which need not be the view just deleted.
void CSlmResultDataStorage::deleteSiSeries(CSiTopMenuSelect::Enum eView)
{
    deleteSingleSiSeries(eView);
    restoreCurrentTableName();
}
}  // namespace Qor_Engine
