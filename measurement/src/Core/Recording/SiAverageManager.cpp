/*
 * Keeps the averages of a sound insulation measurement in one record in memory, mirrors that
 * record as a blob of tagged chunks in the core database, and turns the finished measurement into
 * a series of report messages. A new result goes into the kind that SI_TOP_MENU_SELECT names, and
 * the whole record is then written out. Sending to post-processing uses the record in memory and
 * reads the blob only while nothing has been loaded or set. The report sends the setup, the level
 * lines, the reverberation lines and then the final result, stepping SI_TOP_MENU_SELECT through
 * the kinds and restoring it afterwards.
 */
#include "Core/Recording/SiAverageManager.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/SI/PartitionStartTime.h"
#include "DataTypeBase.h"
#include "FileSwitch/FileSwitchManager.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <bit>
#include <cstring>

namespace Qor_Engine
{
CSiAverageManager SiAverageManagerObj;
CSiFinalReportHandler SiFinalReportHandler;

// The index is the position in CSiMeasAverages' Spectra, with T2 after the last spectrum.
// makeBlob() and parseData() both use it, so a changed order would load stored spectra into the
// wrong kinds. The two-letter tags are padded with zero bytes to the four bytes of a tag.
const uint32_t CSiAverageStorage::m_au32ChunkTags[CSiMeasAverages::SPECTRA_N + 1] = {
    tag("L1_1"), tag("L1_2"), tag("L1_3"), tag("L1_4"), tag("L2_1"),
    tag("L2_2"), tag("L2_3"), tag("L2_4"), tag("B2\0\0"), tag("T2\0\0"),
};

namespace
{
CSiTopMenuSelect::Enum selectedView()
{
    // The parameter is a plain number, so a value outside the enum falls back to D, which keeps
    // the result usable as an index into the CSiTopMenuSelect tables.
    const uint32_t u32View = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
    return u32View < CSiTopMenuSelect::ENUM_N ? static_cast<CSiTopMenuSelect::Enum>(u32View) : CSiTopMenuSelect::D;
}

// A kind outside the enum, or one whose table entry is UNDEF, yields 0x7FFFFFFF, the same number
// as CSiFinalReportHandler::NO_VALUE, rather than a count of 0.
uint32_t positionsOf(unsigned u32Kind)
{
    const CParams::Enum eParam =
        u32Kind < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eNumOfPositionsParamTable[u32Kind] : CParams::UNDEF;
    return eParam == CParams::UNDEF ? 0x7FFFFFFFu : ParamData.getValue(eParam);
}

// The chunk's tag up to its first zero byte.
std::string tagText(uint32_t u32Tag)
{
    // The fifth byte stays zero and ends the string even when all four tag bytes are used: "L1_1"
    // gives four characters, "B2\0\0" gives two.
    char acText[5] = {};
    std::memcpy(acText, &u32Tag, 4);
    return std::string(acText);
}

bool isRt60ModeT30()
{
    return ParamData.getValue(CParams::SI_RT_MODE) == CSiRtMode::T30;
}

// Only writes the value to ParamData and sends no message itself, so the report can step through
// the kinds and put the user's choice back.
void setTopMenuSilently(uint32_t u32View)
{
    ParamData.setValue(CParams::SI_TOP_MENU_SELECT, &u32View, sizeof(u32View));
}

void sendToRecording(CParams::Enum eId, hheapobj_t h)
{
    CStdMsg msg(eId, MFCORE, h);
    CoreOutbox.sendToRecording(msg);
}

// Returns a zeroed buffer, so fields the caller leaves out are 0. Until the handle is sent the
// caller has to free it, which is why the senders below free it in a catch block before
// rethrowing.
template <class TData>
hheapobj_t allocOrThrow(const char* pszFull)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
    if (h.dataptr() == nullptr)
        throw CSiReportException(pszFull);
    std::memset(h.dataptr(), 0, sizeof(TData));
    return h;
}
}  // namespace

// ---------------------------------------------------------------------------
// CSiAverageStorage

std::vector<unsigned char> CSiAverageStorage::makeBlob(const CSiMeasAverages::SData& record, bool bStoredToReport)
{
    // Reserves zeroed room for the blob header, which can only be filled in once all chunks are
    // appended and the total size is known.
    std::vector<unsigned char> blob(sizeof(SBlobHeader));
    for (unsigned k = 0; k < CSiMeasAverages::SPECTRA_N; ++k)
    {
        // The conversion from enum values to ids works in place, so it runs on a copy; the record
        // in memory keeps its enum values.
        CSiSpectrumData::SData wire = record.Spectra[k];
        SiSpectrumData.getIdFromEnum(&wire, sizeof(wire));
        appendChunk(blob, m_au32ChunkTags[k], &wire, SPECTRUM_LENGTH);
    }
    CSiRt60Data::SData t2 = record.T2;
    SiRt60Data.getIdFromEnum(&t2, sizeof(t2));
    appendChunk(blob, m_au32ChunkTags[CSiMeasAverages::SPECTRA_N], &t2, T2_LENGTH);
    SBlobHeader header{};
    // The size stored here includes the header itself; parseData() compares it with the size of
    // the blob it is given.
    header.init(BLOB_TAG, static_cast<unsigned>(blob.size()), VERSION, bStoredToReport);
    std::memcpy(blob.data(), &header, sizeof(header));
    return blob;
}

// Returns false when a value can't be converted to its id, in which case the table isn't touched,
// or when Serialize() reports anything but 0.
bool CSiAverageStorage::write(const CSiMeasAverages::SData& record)
{
    std::vector<unsigned char> blob;
    try
    {
        blob = makeBlob(record, m_bStoredToReport);
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "SI averages not stored: %s", ex.what());
        return false;
    }
    CHeaderBlobModel table(TABLE);
    return table.Serialize(CDataBlobModel::HEADER_ID, blob.data(), static_cast<int>(blob.size())) == 0;
}

// Checks length, tag, total size and version before looking at any chunk, and throws
// CTempLoadException at the first mismatch. The length check has to come first, since the header
// is copied out of the blob right after it.
void CSiAverageStorage::parseData(unsigned char* pBlob, unsigned u32Size, CSiMeasAverages::SData& record)
{
    if (u32Size < sizeof(SBlobHeader))
        throw CTempLoadException("Blob is not an SI Data blob");
    SBlobHeader header{};
    std::memcpy(&header, pBlob, sizeof(header));
    if (header.u32Tag != BLOB_TAG)
        throw CTempLoadException("Blob is not an SI Data blob");
    if (header.u32Size != u32Size)
        throw CTempLoadException("SI data blob size does not fit");
    if (header.u32Version != VERSION)
        throw CTempLoadException("SI data blob version does not fit");
    unsigned char* pData = pBlob + sizeof(SBlobHeader);
    const unsigned u32Rest = u32Size - static_cast<unsigned>(sizeof(SBlobHeader));
    // Finds a chunk by its tag and returns the address of its data, just behind the chunk header.
    // The stored length must equal the expected one exactly, because the callers copy that many
    // bytes into a fixed structure.
    auto chunkOf = [&](unsigned k, unsigned u32Length) {
        unsigned char* pChunk = findChunk(pData, u32Rest, m_au32ChunkTags[k]);
        SChunkHeader chunk{};
        std::memcpy(&chunk, pChunk, sizeof(chunk));
        if (chunk.u32Length != u32Length)
            throw CTempLoadException(tagText(m_au32ChunkTags[k]) + "data chunk size does not fit");
        return pChunk + sizeof(SChunkHeader);
    };
    // Everything is read into a local record and assigned at the very end, so an exception halfway
    // leaves the caller's record as it was.
    CSiMeasAverages::SData read;
    for (unsigned k = 0; k < CSiMeasAverages::SPECTRA_N; ++k)
    {
        std::memcpy(&read.Spectra[k], chunkOf(k, SPECTRUM_LENGTH), SPECTRUM_LENGTH);
        // Undoes makeBlob()'s getIdFromEnum(): the database holds ids, the record in memory enum
        // values.
        SiSpectrumData.getEnumFromId(&read.Spectra[k], SPECTRUM_LENGTH);
    }
    std::memcpy(&read.T2, chunkOf(CSiMeasAverages::SPECTRA_N, T2_LENGTH), T2_LENGTH);
    SiRt60Data.getEnumFromId(&read.T2, T2_LENGTH);
    record = read;
}

void CSiAverageStorage::read(CSiMeasAverages::SData& record)
{
    CHeaderBlobModel table(TABLE);
    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pBlob = table.Deserialize(CDataBlobModel::HEADER_ID, i32Size);
    if (pBlob == nullptr || i32Size <= 0)
        throw CTempLoadException("could not get SI Averages from data base");
    parseData(pBlob.get(), static_cast<unsigned>(i32Size), record);
    // parseData() has already thrown if the blob were shorter than a header, so this copy stays
    // within it. The flag is taken over only after a complete parse; a failed read keeps the old
    // one.
    SBlobHeader header{};
    std::memcpy(&header, pBlob.get(), sizeof(header));
    m_bStoredToReport = (header.u32Flags & STORED_TO_REPORT_FLAG) != 0;
}

void CSiAverageStorage::clear()
{
    m_bStoredToReport = false;
    CHeaderBlobModel table(TABLE);
    table.DeleteBlob(CDataBlobModel::ALL_BLOBS);
}

// ---------------------------------------------------------------------------
// CSiAverageManager

CSiAverageManager::CSiAverageManager() : m_pRecord(std::make_unique<CSiMeasAverages::SData>()) {}

// Empties only the memory. The blob stays in the database, so the next sendAveragesToPostProc()
// loads it again.
void CSiAverageManager::forget()
{
    *m_pRecord = {};
    m_bLoaded = false;
}

// The answer depends on the selected kind: with impact and rubber ball set, it is true for L2-1
// but false for B2, so background noise keeps the EQ spectrum. Callers must have the right kind in
// SI_TOP_MENU_SELECT first.
bool CSiAverageManager::isRubberBall() const
{
    return ParamData.getValue(CParams::SI_PARTITION_TYPE) == CSiPartitionType::IMPACT &&
           ParamData.getValue(CParams::SI_IMPACT_SOURCE) == CSiImpactSource::RUBBER_BALL &&
           ParamData.getValue(CParams::SI_TOP_MENU_SELECT) != CSiTopMenuSelect::B2;
}

// Searches the table from the start, so the first kind with this base measurement wins; without a
// match the result is D.
CSiTopMenuSelect::Enum CSiAverageManager::getSiTopMenuFromBaseMeasurement(CSiBaseMeasurement::Enum eBase)
{
    for (uint32_t v = 0; v < CSiTopMenuSelect::ENUM_N; ++v)
        if (CSiTopMenuSelect::m_eBaseMeasurementTable[v] == eBase)
            return static_cast<CSiTopMenuSelect::Enum>(v);
    return CSiTopMenuSelect::D;
}

// The pointer leads into the manager's own record, so writing through it changes the averages
// directly. The comparison relies on the level kinds coming first in the enum, with B2 as the last
// of them.
CSiSpectrumData::SData* CSiAverageManager::getpSpectrumAverage()
{
    const CSiTopMenuSelect::Enum eView = selectedView();
    return eView <= CSiTopMenuSelect::B2 ? &m_pRecord->Spectra[eView] : nullptr;
}

// Reads the whole record from the database, so all averages in memory are replaced, not just B2.
// On failure the caller's average is left unchanged.
bool CSiAverageManager::loadB2Average(CSiSpectrumData::SData& average)
{
    if (!loadFromStorage())
        return false;
    average = *getpB2SpectrumAverage();
    return true;
}

bool CSiAverageManager::setSlmResult(const CSlmResult::SData* pResult)
{
    CSiSpectrumData::SData* pAverage = getpSpectrumAverage();
    if (pAverage == nullptr || pResult == nullptr)
        return false;
    const unsigned u32Signal = isRubberBall() ? CSlmSpectrumSignalSelect::MAX : CSlmSpectrumSignalSelect::EQ;
    pAverage->Spectrum = pResult->SpectrumData.Spectra[u32Signal];
    pAverage->NumOfAverages = positionsOf(selectedView());
    pAverage->Valid = pResult->PositionEnabled != 0 ? 1u : 0u;
    m_Storage.write(*m_pRecord);
    // From here on the record in memory counts as loaded, so sendAveragesToPostProc() sends it
    // without reading the database first.
    m_bLoaded = true;
    return true;
}

const float* CSiAverageManager::getpRt60Result(const CRt60MeasSeriesPosition::SData* pPosition)
{
    switch (ParamData.getValue(CParams::SI_RT_MODE))
    {
    case CSiRtMode::T20:
        return pPosition->Data.T20.Data;
    case CSiRtMode::T30:
        return pPosition->Data.T30.Data;
    // A mode other than T20 and T30 has no values; setRt60Result() then returns false and stores
    // nothing.
    default:
        return nullptr;
    }
}

bool CSiAverageManager::setRt60Result(const CRt60MeasSeriesPosition::SData* pPosition)
{
    // The pointer only serves as a check that there is a position and a valid mode. After it the
    // mode is T20 or T30, so the two-way choice below can't take the wrong result.
    const float* pf32Values = pPosition != nullptr ? getpRt60Result(pPosition) : nullptr;
    if (pf32Values == nullptr)
        return false;
    CSiRt60Data::SData& t2 = m_pRecord->T2;
    // The reverberation times and then their statuses, as the result holds them.
    const CRt60Result::SData& source = isRt60ModeT30() ? pPosition->Data.T30 : pPosition->Data.T20;
    t2.Rt60 = source;
    t2.NumOfAverages = positionsOf(selectedView());
    t2.Valid = pPosition->Used != 0 ? 1u : 0u;
    m_Storage.write(*m_pRecord);
    m_bLoaded = true;
    return true;
}

// Clears the count and the valid mark but keeps the values, and only in memory; the blob follows
// with the next write. updateNumsOfAverages() sets the count again before a send, so Valid is what
// keeps the average marked as invalid. Other kinds are ignored.
void CSiAverageManager::invalidateAverage(uint32_t u32Kind)
{
    if (u32Kind < CSiMeasAverages::SPECTRA_N)
    {
        m_pRecord->Spectra[u32Kind].NumOfAverages = 0;
        m_pRecord->Spectra[u32Kind].Valid = 0;
    }
    else if (u32Kind == CSiTopMenuSelect::T2)
    {
        m_pRecord->T2.NumOfAverages = 0;
        m_pRecord->T2.Valid = 0;
    }
}

CParams::Enum CSiAverageManager::getNumOfAveragesParam() const
{
    return CSiTopMenuSelect::m_eNumOfPositionsParamTable[selectedView()];
}

// Turns every standard exception of the storage into false. The record and m_bLoaded then keep
// their previous state.
bool CSiAverageManager::loadFromStorage()
{
    try
    {
        m_Storage.read(*m_pRecord);
        m_bLoaded = true;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(INFO, "Loading SI Average temp data failed: %s", ex.what());
        return false;
    }
    return true;
}

void CSiAverageManager::updateNumsOfAverages()
{
    for (unsigned k = 0; k < CSiMeasAverages::SPECTRA_N; ++k)
        m_pRecord->Spectra[k].NumOfAverages = positionsOf(k);
    m_pRecord->T2.NumOfAverages = positionsOf(CSiTopMenuSelect::T2);
}

void CSiAverageManager::sendAveragesToPostProc()
{
    if (!m_bLoaded && !loadFromStorage())
        return;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiMeasAverages::SData));
    if (h.dataptr() == nullptr)
        return;
    // The position counts live in their own parameters and may have changed since the record was
    // stored, so they are refreshed just before the copy is taken.
    updateNumsOfAverages();
    std::memcpy(h.dataptr(), m_pRecord.get(), sizeof(CSiMeasAverages::SData));
    CStdMsg msg(CParams::SI_MEAS_AVERAGES, MFCORE, h);
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

// Post-processing is sent an empty record, so it doesn't go on working with the old averages. The
// counts are deliberately not refreshed here and go out as 0. With m_bLoaded false, a later send
// finds no blob and sends nothing until a new result is set.
void CSiAverageManager::resetResult()
{
    m_Storage.clear();
    *m_pRecord = {};
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiMeasAverages::SData));
    if (h.dataptr() != nullptr)
    {
        std::memcpy(h.dataptr(), m_pRecord.get(), sizeof(CSiMeasAverages::SData));
        CStdMsg msg(CParams::SI_MEAS_AVERAGES, MFCORE, h);
        CoreOutbox.sendToPostProcBypassChecks(msg);
    }
    m_bLoaded = false;
}

// ---------------------------------------------------------------------------
// CSiFinalReportHandler

bool CSiFinalReportHandler::areDataAvailable()
{
    for (uint32_t k = 0; k <= CSiTopMenuSelect::T2; ++k)
        if (ParamData.getValue(CSiTopMenuSelect::m_eNumOfPositionsParamTable[k]) != 0)
            return true;
    return false;
}

void CSiFinalReportHandler::sendSetupToReporting()
{
    const hheapobj_t h = allocOrThrow<CSiReportingSetup::SData>("SI Setup could not get a heap buffer");
    auto& s = *static_cast<CSiReportingSetup::SData*>(h.dataptr());
    try
    {
        PartitionStartTime.setStopToNow();
        CRecordingFcnBase::fillGeneralSetupBuffer(&s.GeneralSetup);
        CRecordingFcnBase::fillHwSetupBuffer(&s.HwSetup);
        // The series index is reset before the path is fetched, so that the path setup isn't tied
        // to a single series measurement.
        SavePathObj.setMeasSeriesIdx(CRecordingPathSetup::NONE);
        SavePathObj.get(&s.PathSetup);
        s.PathSetup.SiBaseMeasurement = 0;
        std::memset(s.PathSetup.NamePrefix.String, 0, sizeof(s.PathSetup.NamePrefix.String));
        // Replaces the start time filled in by fillGeneralSetupBuffer() above, so it must come
        // after that call. The integer division cuts it down to a multiple of 1000: 1234567
        // becomes 1234000.
        s.GeneralSetup.StartTime = PartitionStartTime.get() / 1000 * 1000;
        s.Duration = PartitionStartTime.getTimeSinceStart();
        const uint32_t u32Res = ParamData.getValue(CParams::SI_OCTAVE_RESOLUTION);
        // A resolution outside the table uses entry 0 instead of reading past the end.
        s.OctaveResolution = CRt60SpectrumOctRes::m_eTwelfthOctMapTable[u32Res < CRt60SpectrumOctRes::ENUM_N ? u32Res : 0];
        s.RtMode = isRt60ModeT30() ? CRT60TMeas::T30 : CRT60TMeas::T20;
        s.Standard = ParamData.getValue(CParams::SI_STANDARD);
        s.PartitionType = ParamData.getValue(CParams::SI_PARTITION_TYPE);
        s.ImpactSource = ParamData.getValue(CParams::SI_IMPACT_SOURCE);
        s.FacadeMethod = ParamData.getValue(CParams::SI_FACADE_METHOD);
        // For an ASTM facade the field SendingRoomVolume carries the angle of incidence instead of
        // a volume; a reader has to check Standard and PartitionType to know which it is.
        const bool bAstmFacade = s.Standard == CSiStandard::ASTM && s.PartitionType == CSiPartitionType::FACADE;
        s.SendingRoomVolume = std::bit_cast<float>(
            ParamData.getValue(bAstmFacade ? CParams::SI_ANGLE_OF_INCIDENCE : CParams::SI_SENDING_ROOM_VOLUME));
        // Parameters are 32-bit words that here hold the bits of a float, so they are
        // reinterpreted, not converted: 0x42480000 is 50.0, while a numeric conversion would give
        // 1112014848.
        s.PartitionArea = std::bit_cast<float>(ParamData.getValue(CParams::SI_PARTITION_AREA_SIZE));
        s.ReceivingRoomVolume = std::bit_cast<float>(ParamData.getValue(CParams::SI_RECEIVING_ROOM_VOLUME));
        s.ZoomStartIdx = ParamData.getValue(CParams::SI_SPECTRUM_ZOOM_X_START_IDX);
        s.ZoomStopIdx = ParamData.getValue(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX);
        s.NumOfSpeakerPositions = ParamData.getValue(CParams::SI_NUM_OF_SPEAKER_POSITIONS);
    }
    catch (...)
    {
        h.free();
        throw;
    }
    sendToRecording(CParams::SI_REPORTING_SETUP, h);
}

void CSiFinalReportHandler::sendSlmPositionDataToReporting(CSiTopMenuSelect::Enum eKind, unsigned u32Position)
{
    const hheapobj_t h =
        allocOrThrow<CSiReportResultLine::SData>("SI SLM series measurement could not get a heap buffer");
    auto& line = *static_cast<CSiReportResultLine::SData*>(h.dataptr());
    try
    {
        auto pResult = std::make_unique<CSlmResult::SData>();
        SiSeriesPositions().getSlmPosition(eKind, u32Position, *pResult);
        line.Time = pResult->Setup.GeneralSetup.StartTime;
        line.Rating = eKind;
        line.Position = u32Position;
        line.Cycle = NO_VALUE;
        // The position's own measurement time, for the report's duration column.
        line.Duration = pResult->WbData.ElapsedMs;
        line.Unit = LEVEL_UNIT;
        // Position 0 is not one of the counted positions 1 to n, and its line is never marked as
        // used, whatever PositionEnabled says.
        line.Used = u32Position == 0 ? 0u : (pResult->PositionEnabled != 0 ? 1u : 0u);
        // isRubberBall() looks at SI_TOP_MENU_SELECT, not at eKind, so both must name the same
        // kind; sendMeasDataToReporting() sets the parameter before each call.
        const unsigned u32Signal =
            SiAverageManagerObj.isRubberBall() ? CSlmSpectrumSignalSelect::MAX : CSlmSpectrumSignalSelect::EQ;
        line.Data.Spectrum = pResult->SpectrumData.Spectra[u32Signal];
        line.Data.SingleNumber = -0.0f;
        for (int32_t& i32Term : line.Data.TermValues)
            i32Term = static_cast<int32_t>(NO_VALUE);
        line.Data.Rating = eKind;
    }
    catch (...)
    {
        h.free();
        throw;
    }
    sendToRecording(CParams::SI_REPORT_RESULT_LINE, h);
}

// Sends the positions in ascending order and position 0 last: with two positions, 1, 2, 0. A kind
// without positions sends nothing at all, not even position 0.
void CSiFinalReportHandler::sendSlmDataToReporting(CSiTopMenuSelect::Enum eKind)
{
    const unsigned n = SiSeriesPositions().getNumOfSlmPositions(eKind);
    if (n == 0)
        return;
    for (unsigned i = 1; i <= n; ++i)
        sendSlmPositionDataToReporting(eKind, i);
    sendSlmPositionDataToReporting(eKind, 0);
}

void CSiFinalReportHandler::sendRt60PositionDataToReporting(unsigned u32Position)
{
    const hheapobj_t h =
        allocOrThrow<CSiReportResultLine::SData>("SI RT60 series measurement could not get a heap buffer");
    auto& line = *static_cast<CSiReportResultLine::SData*>(h.dataptr());
    CRt60MeasSeriesPosition::SData position{};
    try
    {
        SiSeriesPositions().getRt60Position(u32Position, position);
        line.Time = position.PositionTime;
        line.Rating = CSiTopMenuSelect::T2;
        line.Position = u32Position;
        line.Cycle = NO_VALUE;
        line.Duration = position.Duration;
        line.Unit = TIME_UNIT;
        line.Used = u32Position == 0 ? 0u : (position.Used != 0 ? 1u : 0u);
        // Prefills the bands because the copy below covers only as many as the reverberation
        // result holds; any bands beyond that keep -0.0f, which compares equal to 0 and differs
        // only in its sign bit.
        for (float& f : line.Data.Spectrum.Band)
            f = -0.0f;
        line.Data.Spectrum.Wb1 = -0.0f;
        line.Data.Spectrum.Wb2 = -0.0f;
        const CRt60Result::SData& source = isRt60ModeT30() ? position.Data.T30 : position.Data.T20;
        std::memcpy(line.Data.Spectrum.Band, source.Data, sizeof(source.Data));
        line.Data.SingleNumber = -0.0f;
        for (int32_t& i32Term : line.Data.TermValues)
            i32Term = static_cast<int32_t>(NO_VALUE);
        line.Data.Rating = CSiTopMenuSelect::T2;
    }
    catch (...)
    {
        h.free();
        throw;
    }
    // With the switch file, the report gets the decays of every position
    // from its result file instead of the position line.
    if (FileSwitchManager.isOn(CFileSwitchManager::FS_EXPORT_DECAYS) && u32Position != 0)
    {
        // The line won't be sent, so its buffer is given back here. The values needed below come
        // from the local position, not from that buffer.
        h.free();
        const hheapobj_t hTrigger = hheapobj_t::alloc(sizeof(CSiT2CyclesOfPosReportTrigger::SData));
        auto* pTrigger = static_cast<CSiT2CyclesOfPosReportTrigger::SData*>(hTrigger.dataptr());
        if (pTrigger == nullptr)
            return;
        std::memset(pTrigger, 0, sizeof(*pTrigger));
        SavePathObj.get(&pTrigger->PathSetup);
        pTrigger->PathSetup.SiBaseMeasurement = CSiBaseMeasurement::T2;
        pTrigger->PathSetup.MeasSeriesPos = static_cast<int32_t>(u32Position);
        pTrigger->PositionTime = position.PositionTime;
        pTrigger->Used = position.Used != 0 ? 1u : 0u;
        // Passes the SI_RT_MODE value as it is, whereas the setup message translates it to
        // CRT60TMeas.
        pTrigger->RtMode = ParamData.getValue(CParams::SI_RT_MODE);
        sendToRecording(CParams::SI_STORE_T2_CYCLES_TO_REPORT, hTrigger);
        return;
    }
    sendToRecording(CParams::SI_REPORT_RESULT_LINE, h);
}

// Unlike the level kinds, position 0 goes out even when there are no counted positions.
void CSiFinalReportHandler::sendRt60DataToReporting()
{
    const unsigned n = SiSeriesPositions().getNumOfRt60Positions();
    for (unsigned i = 1; i <= n; ++i)
        sendRt60PositionDataToReporting(i);
    sendRt60PositionDataToReporting(0);
}

// Two passes over the kinds put all level lines before the reverberation lines; a kind whose base
// function is neither is left out. The user's selection is restored on the normal path and on an
// exception alike, otherwise the selected kind would stay changed after the report.
void CSiFinalReportHandler::sendMeasDataToReporting()
{
    const uint32_t u32Remembered = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
    try
    {
        for (uint32_t v = 0; v < CSiTopMenuSelect::ENUM_N; ++v)
        {
            if (CSiTopMenuSelect::m_eBaseMeasFunctionTable[v] != CMeasFunction::SLM)
                continue;
            setTopMenuSilently(v);
            sendSlmDataToReporting(static_cast<CSiTopMenuSelect::Enum>(v));
        }
        for (uint32_t v = 0; v < CSiTopMenuSelect::ENUM_N; ++v)
        {
            if (CSiTopMenuSelect::m_eBaseMeasFunctionTable[v] != CMeasFunction::REVERBERATION_TIME)
                continue;
            setTopMenuSilently(v);
            sendRt60DataToReporting();
        }
    }
    catch (...)
    {
        setTopMenuSilently(u32Remembered);
        throw;
    }
    setTopMenuSilently(u32Remembered);
}

void CSiFinalReportHandler::handlePostProcParam(CStdMsg& msg)
{
    if (!msg.hasPayload())
        return;
    try
    {
        sendSetupToReporting();
        sendMeasDataToReporting();
        // The final result itself is forwarded last, so it reaches the recording thread's queue
        // only after the setup and all lines were sent without an exception.
        CoreOutbox.sendToRecording(msg);
    }
    catch (const std::exception& ex)
    {
        // Messages sent before the failure can't be taken back, so the recording thread is told to
        // abort the report.
        CoreOutbox.sendToRecording(CParams::SI_REPORT_ERROR_ABORT, 0u);
        ZEL_LOG(ERROR, "Error sending report data to recording: %s", ex.what());
    }
}
}  // namespace Qor_Engine
