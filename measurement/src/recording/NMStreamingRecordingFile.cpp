#include "recording/NMStreamingRecordingFile.h"

#include "Payloads/NoiseLocLiveData.h"
#include "RuntimeEnv.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"
#include "recording/FirmwareVersion.h"
#include "recording/RecordingDateTime.h"
#include "recording/RecordingSignalNames.h"
#include "time/SystemTime.h"

#include <algorithm>
#include <cstdarg>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
using namespace NMRecFileTypes;

namespace
{
constexpr unsigned ATTRIBUTES_OFFSET = 4;
constexpr unsigned SPECTRUM_KINDS = CSlmRecordingSpectrumSignals::ENUM_N;
constexpr unsigned LEVEL_PART = 0x1;
constexpr unsigned SPECTRUM_PART = 0x2;
constexpr unsigned BOTH_PARTS = LEVEL_PART | SPECTRUM_PART;
constexpr unsigned RANGE_SLOT_SPECTRUM = 6;
constexpr unsigned LINE_SIZE = 256;

void writeU16(uint8_t* p, uint16_t u16)
{
    std::memcpy(p, &u16, sizeof(u16));
}

void writeU32(uint8_t* p, uint32_t u32)
{
    std::memcpy(p, &u32, sizeof(u32));
}

uint32_t readU32(const uint8_t* p)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, p, sizeof(u32));
    return u32;
}

// The information text, kept below its 2040 bytes with the terminator.
class CInfoText
{
public:
    explicit CInfoText(char* pText) : m_pText(pText) { std::memset(m_pText, 0, infoTextSize); }
    bool fits(std::size_t n) const { return m_Length + n < infoTextSize; }
    bool add(const char* pszText)
    {
        const std::size_t n = std::strlen(pszText);
        if (!fits(n))
            return false;
        std::memcpy(m_pText + m_Length, pszText, n);
        m_Length += n;
        return true;
    }
    // A whole line, formatted into at most 255 characters, or nothing.
    bool line(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)))
    {
        char szLine[LINE_SIZE];
        va_list args;
        va_start(args, pszFormat);
        std::vsnprintf(szLine, sizeof(szLine), pszFormat, args);
        va_end(args);
        return add(szLine);
    }
    // Names separated by ", ", each only while it fits, then CR LF.
    void nameList(const std::vector<std::string>& names)
    {
        bool bFirst = true;
        for (const std::string& strName : names)
        {
            const std::string strItem = (bFirst ? "" : ", ") + strName;
            if (!add(strItem.c_str()))
                break;
            bFirst = false;
        }
        add("\r\n");
    }

private:
    char* m_pText;
    std::size_t m_Length = 0;
};

std::string serialOf(const char (&serial)[16])
{
    return std::string(serial, strnlen(serial, sizeof(serial)));
}

CSystemTime utcOf(int64_t i64Ms)
{
    CSystemTime t;
    t.fromSecondsSinceInternalEpoch(i64Ms / 1000 + CSystemTime::SECONDS_1900_TO_1970);
    return t;
}

bool isSpectrumRecAll(const CRecordingSlmSetup::SData& setup)
{
    return setup.RecordingSpectra == CRecordingSpectrum::ALL;
}

bool isSpectrumRecInst(const CRecordingSlmSetup::SData& setup)
{
    return setup.RecordingSpectra == CRecordingSpectrum::LEQ_INST;
}
}  // namespace

uint8_t CNMStreamingRecordingFile::m_measurement_uuid[16] = {};

CNMStreamingRecordingFile::CNMStreamingRecordingFile(EFileBase eType, CStreamingChannelId::Enum eChannel)
    : CRecordingFileBaseSlm(eType == filebaseReport ? FILE_TYPE_REPORT : FILE_TYPE_LOG),
      CNMStreamSource(eChannel, __getFileTypeName(eType)),
      m_filetype(eType)
{
    if (eType != filebaseDataLogging && eType != filebaseReport)
        ZEL_ASSERT(false, "ftype == filebaseDataLogging || ftype == filebaseReport");
}

// Block sizes.

unsigned CNMStreamingRecordingFile::evaluateNumberOfWbSignals(const CRecordingSlmSetup::SData& setup)
{
    return setup.NumOfSignals;
}

unsigned CNMStreamingRecordingFile::evaluateNumberOfNoiselocSignals(const CRecordingSlmSetup::SData& setup) const
{
    const CNoiseLocInformation::SData& nl = setup.HwSetup.NoiseLocInfo;
    return m_filetype == filebaseDataLogging && nl.ErrorCode == CNoiseLocErrorCode::OK && nl.Type != CNoiseLocType::NONE
               ? numberOfNoiseLocValues
               : 0;
}

unsigned CNMStreamingRecordingFile::evaluateNumOfSpectrumInAllSelection() const
{
    unsigned n = 0;
    for (unsigned k = 0; k < SPECTRUM_KINDS; ++k)
        n += spectrumBelongsToAll(k) ? 1 : 0;
    return n;
}

bool CNMStreamingRecordingFile::spectrumBelongsToAll(unsigned kind) const
{
    if (kind >= SPECTRUM_KINDS)
        return false;
    return (m_filetype == filebaseDataLogging ? CSlmRecordingSpectrumSignals::m_eBelongsToBinaryLoggingAllTable[kind]
                                              : CSlmRecordingSpectrumSignals::m_eBelongsToBinaryReportingAllTable[kind]) ==
           CBoolean::TRUE_;
}

unsigned CNMStreamingRecordingFile::evaluateNumberOfSpectrumSignalCount(const CRecordingSlmSetup::SData& setup) const
{
    switch (setup.RecordingSpectra)
    {
    case CRecordingSpectrum::LEQ:
        return 1;
    case CRecordingSpectrum::LEQ_LMAX_LMIN:
        return 3;
    case CRecordingSpectrum::LEQ_INST:
        return m_filetype == filebaseDataLogging ? 2 : 1;
    case CRecordingSpectrum::ALL:
        return evaluateNumOfSpectrumInAllSelection();
    default:
        return 0;
    }
}

int CNMStreamingRecordingFile::evaluateNumOfSpectrumLevels(const CRecordingSlmSetup::SData& setup) const
{
    if (isSpectrumRecAll(setup) || (isSpectrumRecInst(setup) && m_filetype == filebaseDataLogging))
        return -1;
    return static_cast<int>(evaluateNumberOfSpectrumSignalCount(setup));
}

unsigned CNMStreamingRecordingFile::evaluateNumberOfLevelsPerSpectrum(const CRecordingSlmSetup::SData& setup)
{
    return setup.SpectrumOctRes < CTwelfthSpectrumOctRes::ENUM_N
               ? CTwelfthSpectrumOctRes::m_u32NumBandsTable[setup.SpectrumOctRes]
               : 0;
}

unsigned CNMStreamingRecordingFile::evaluateTotalNumberOfSpectrumSignals(const CRecordingSlmSetup::SData& setup) const
{
    return evaluateNumberOfSpectrumSignalCount(setup) * evaluateNumberOfLevelsPerSpectrum(setup);
}

unsigned CNMStreamingRecordingFile::evaluateDataBlockSize(unsigned coding, const CRecordingSlmSetup::SData& setup) const
{
    unsigned total = evaluateNumberOfWbSignals(setup) + evaluateTotalNumberOfSpectrumSignals(setup) +
                     evaluateNumberOfNoiselocSignals(setup);
    if (total > maxValuesInDataBlock)
    {
        ZEL_ASSERT(false, "totalValues <= maxValuesInDataBlock");
        total = maxValuesInDataBlock;
    }
    const unsigned valueBytes = coding == valueCodingU16 ? 2 : 4;
    return valueBytes * total + (m_filetype == filebaseDataLogging ? logBlockHeaderSize : reportBlockHeaderSize);
}

uint32_t CNMStreamingRecordingFile::getSpectrumFwtw(unsigned kind, const CRecordingSlmSetup::SData& setup)
{
    switch (kind)
    {
    case CSlmRecordingSpectrumSignals::EQ:
    case CSlmRecordingSpectrumSignals::EXPOSURE:
        return setup.SpectrumVisualize[0];
    case CSlmRecordingSpectrumSignals::MIN:
        return setup.SpectrumVisualize[1];
    case CSlmRecordingSpectrumSignals::MAX:
        return setup.SpectrumVisualize[2];
    case CSlmRecordingSpectrumSignals::INST:
        return setup.SpectrumVisualize[3];
    default:
        if (kind < SPECTRUM_KINDS)
            return setup.SpectrumFwtw < CSlmSpectrumFwtw::ENUM_N
                       ? CSlmSpectrumFwtw::m_eSlmSpectrumFwtwVisualizeTable[setup.SpectrumFwtw]
                       : CSlmSpectrumFwtwVisualize::EMPTY;
        return CSlmSpectrumFwtwVisualize::EMPTY;
    }
}

uint32_t CNMStreamingRecordingFile::getSpectrumFwtw(unsigned kind, const NMSD_DATA_DESCRIPTION_CHUNK& d)
{
    switch (kind)
    {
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
        if (kind < SPECTRUM_KINDS)
            return d.percentileWeighting < CSlmSpectrumFwtw::ENUM_N
                       ? CSlmSpectrumFwtw::m_eSlmSpectrumFwtwVisualizeTable[d.percentileWeighting]
                       : CSlmSpectrumFwtwVisualize::EMPTY;
        return CSlmSpectrumFwtwVisualize::EMPTY;
    }
}

// Header region.

void CNMStreamingRecordingFile::copyString(char* pDst, unsigned length, const CString::SData& text)
{
    if (length == 0)
        return;
    std::memcpy(pDst, text.String, std::min<std::size_t>(length, sizeof(text.String)));
    pDst[length - 1] = '\0';
}

void CNMStreamingRecordingFile::createSpectraList(NMSD_DATA_SPECTRUM_LIST& list,
                                                  const CRecordingSlmSetup::SData& setup) const
{
    std::memset(&list, 0, sizeof(list));
    if (isSpectrumRecInst(setup))
    {
        list.numberOfSpectra = 2;
        list.kinds[0] = static_cast<uint8_t>(SlmRecordingSpectrumSignals.getIdFromEnum(CSlmRecordingSpectrumSignals::EQ));
        list.kinds[1] =
            static_cast<uint8_t>(SlmRecordingSpectrumSignals.getIdFromEnum(CSlmRecordingSpectrumSignals::INST));
        return;
    }
    if (!isSpectrumRecAll(setup))
    {
        ZEL_ASSERT(false, "CRecordingFileBase::isSpectrumRecAll(slmSetupData) || "
                          "CRecordingFileBase::isSpectrumRecInst(slmSetupData)");
        return;
    }
    unsigned k = 0;
    for (unsigned kind = 0; kind < SPECTRUM_KINDS; ++kind)
        if (spectrumBelongsToAll(kind))
            list.kinds[k++] = static_cast<uint8_t>(SlmRecordingSpectrumSignals.getIdFromEnum(kind));
    list.numberOfSpectra = static_cast<uint16_t>(k);
    if (k != evaluateNumOfSpectrumInAllSelection())
        ZEL_ASSERT(false, "k == list.numberOfSpectra");
}

void CNMStreamingRecordingFile::createNoiseLocDescrEntry(NMSD_LOISELOC_INFO& entry,
                                                         const CRecordingSlmSetup::SData& setup) const
{
    const CNoiseLocInformation::SData& nl = m_filetype == filebaseDataLogging
                                                ? setup.HwSetup.NoiseLocInfo
                                                : NoiseLocatorDefaultMsgPayload::m_defaultIdentification;
    std::memset(&entry, 0, sizeof(entry));
    entry.errorCode = NoiseLocErrorCode.getIdFromEnum(nl.ErrorCode);
    entry.type = NoiseLocType.getIdFromEnum(nl.Type);
    copyString(entry.serialNumber, sizeof(entry.serialNumber), nl.SerialNumber);
    copyString(entry.fwVersion, sizeof(entry.fwVersion), nl.FwVersion);
    entry.runStatus = NoiseLocRunStatus.getIdFromEnum(nl.RunStatus);
    if (nl.ErrorCode == CNoiseLocErrorCode::OK && nl.Type > CNoiseLocType::KT9)
        ZEL_ASSERT(false, "noiseloc_entry.type == static_cast<uint32_t>(CNoiseLocType::NL_1)");
}

void CNMStreamingRecordingFile::setupDescriptionChunk(RIFF_NMSD_HEADER& header,
                                                      const CRecordingSlmSetup::SData& setup) const
{
    NMSD_DATA_DESCRIPTION_CHUNK& d = header.descr.nmsd.descr;
    std::memset(&d, 0, sizeof(d));
    d.id = idDDSC;
    d.chunkSize = descriptionLayoutActual;
    d.descriptionSize = descriptionLayoutActual;
    d.version = 1;
    std::memcpy(d.serialNumber, setup.HwSetup.DeviceSerial, sizeof(d.serialNumber));
    const uint32_t u32Interval = m_filetype == filebaseDataLogging ? setup.RecordingInterval : setup.TimerSet;
    d.interval = u32Interval;
    unsigned n = setup.NumOfSignals;
    if (n > maxNumberOfWrittenSignals)
    {
        ZEL_ASSERT(false, "slmSetupData.NumOfSignals <= _countof(slmSetupData.Signal)");
        n = maxNumberOfWrittenSignals;
    }
    d.numOfSignals = n;
    d.spectraPerBlock = evaluateNumOfSpectrumLevels(setup);
    d.valuesPerSpectrum = evaluateNumberOfLevelsPerSpectrum(setup);
    for (unsigned i = 0; i < n; ++i)
        d.signals[i] = SlmLevelType.getIdFromEnum(setup.Signals[i]);
    for (unsigned i = 0; i < 4; ++i)
        d.glidingTimes[i] = GlidingTime.getIdFromEnum(setup.GlidingTimes[i]);
    for (unsigned i = 0; i < 7; ++i)
        d.percentiles[i] = setup.Percentiles[i];
    d.resolution = TwelfthSpectrumOctRes.getIdFromEnum(setup.SpectrumOctRes);
    for (unsigned i = 0; i < 3; ++i)
        d.weightings[i] = SlmSpectrumFwtwVisualize.getIdFromEnum(setup.SpectrumVisualize[i]);
    d.startTime = static_cast<uint64_t>(setup.GeneralSetup.StartTime);
    d.startTimePlusInterval = static_cast<uint64_t>(setup.GeneralSetup.StartTime) + u32Interval;
    d.timeZone = timeZoneUtcId;
    d.blockAttributeFlag = m_filetype == filebaseDataLogging ? 1 : 0;
    d.timerDuration = setup.TimerSet;
    d.percentileWeighting = SlmSpectrumFwtw.getIdFromEnum(setup.SpectrumFwtw);
    if (d.spectraPerBlock == -1)
        createSpectraList(d.spectraList, setup);
    createNoiseLocDescrEntry(d.noiseLoc, setup);
    d.instWeighting = SlmSpectrumFwtwVisualize.getIdFromEnum(setup.SpectrumVisualize[3]);
}

void CNMStreamingRecordingFile::setupInfoChunk(RIFF_NMSD_HEADER& header, const CRecordingSlmSetup::SData& setup) const
{
    header.info.id = fourcc("info");
    header.info.size = infoTextSize;
    CInfoText text(header.info.text);

    char szVersion[128] = {};
    if (!FirmwareVersionText().getString(szVersion, sizeof(szVersion)))
        szVersion[0] = '\0';
    text.line("Zel, SNo. %s, FW %s\r\n", serialOf(setup.HwSetup.DeviceSerial).c_str(), szVersion);
    CString::SData config{};
    getCurrentConfigName(config, static_cast<CMeasFunction::Enum>(setup.PathSetup.MeasFunction), setup.GeneralSetup);
    text.line("Config: %s\r\n", config.String);
    const CSystemTime start = utcOf(setup.GeneralSetup.StartTime);
    text.line("Start Time: %s, %s\r\n", start.toIso8601FormatString(CSystemTime::DTF_YMD).c_str(),
              start.toIso8601FormatString(CSystemTime::DTF_HMS).c_str());
    text.line("Time Zone: %s\r\n", "UTC");
    text.line("Timer mode: %s\r\n", TimerMode.getReportText(setup.TimerMode));
    text.line("Timer set: %s\r\n", setup.TimerMode == CTimerMode::CONTINUOUS
                                       ? "--:--:--"
                                       : CSystemTime::durationToStr(setup.TimerSet, CSystemTime::DUR_HMS).c_str());
    const bool bComma = setup.GeneralSetup.DecimalSeparator == CDecimalSeparator::COMMA;
    const uint32_t u32Interval = m_filetype == filebaseDataLogging ? setup.RecordingInterval : setup.TimerSet;
    text.line("%s%s\r\n", m_pszMeStpLogInterval,
              CSystemTime::durationToStr(u32Interval, bComma ? CSystemTime::DUR_HMS_MS_COMMA : CSystemTime::DUR_HMS_MS_DOT)
                  .c_str());

    text.line("Signal Names:\r\n");
    CRecordingSignalNames names;
    CGlidingTime::Enum aeGliding[4];
    for (unsigned i = 0; i < 4; ++i)
        aeGliding[i] = static_cast<CGlidingTime::Enum>(setup.GlidingTimes[i]);
    std::vector<std::string> levelNames;
    const unsigned n = std::min<unsigned>(setup.NumOfSignals, maxNumberOfWrittenSignals);
    for (unsigned i = 0; i < n; ++i)
        levelNames.emplace_back(names.getWbSignalText(static_cast<CSlmLevelType::Enum>(setup.Signals[i]), aeGliding,
                                                      setup.Percentiles, m_filetype == filebaseDataLogging));
    text.nameList(levelNames);
    if (evaluateNumberOfNoiselocSignals(setup) > 0)
        text.nameList({"NL", "OCT_NL"});

    const NMSD_DATA_DESCRIPTION_CHUNK& d = header.descr.nmsd.descr;
    const auto eResolution = static_cast<CTwelfthSpectrumOctRes::Enum>(setup.SpectrumOctRes);
    std::vector<std::string> spectrumNames;
    auto addSpectrum = [&](unsigned kind) {
        spectrumNames.emplace_back(names.getNoiseMonitoringSpectrumSignalName(
            static_cast<CSlmRecordingSpectrumSignals::Enum>(kind),
            static_cast<CSlmSpectrumFwtwVisualize::Enum>(getSpectrumFwtw(kind, setup)), eResolution));
    };
    switch (setup.RecordingSpectra)
    {
    case CRecordingSpectrum::LEQ:
    case CRecordingSpectrum::LEQ_INST:
        addSpectrum(CSlmRecordingSpectrumSignals::EQ);
        break;
    case CRecordingSpectrum::LEQ_LMAX_LMIN:
        addSpectrum(CSlmRecordingSpectrumSignals::EQ);
        addSpectrum(CSlmRecordingSpectrumSignals::MIN);
        addSpectrum(CSlmRecordingSpectrumSignals::MAX);
        break;
    case CRecordingSpectrum::ALL:
        if (d.spectraPerBlock == -1)
            for (unsigned i = 0; i < d.spectraList.numberOfSpectra && i < maxNumberOfSpectraInList; ++i)
                addSpectrum(SlmRecordingSpectrumSignals.getEnumFromId(d.spectraList.kinds[i]));
        break;
    default:
        break;
    }
    text.nameList(spectrumNames);
}

void CNMStreamingRecordingFile::setupPadChunk(RIFF_NMSD_HEADER& header)
{
    NMSD_PAD_CHUNK& pad = header.descr.nmsd.pad;
    pad.id = fourcc("PAD ");
    pad.size = sizeof(pad.pad);
    std::memset(pad.pad, 0, sizeof(pad.pad));
}

void CNMStreamingRecordingFile::setupMeidChunk(RIFF_NMSD_HEADER& header)
{
    header.meid.id = fourcc("MEID");
    header.meid.size = sizeof(header.meid.uuid);
    std::memcpy(header.meid.uuid, m_measurement_uuid, sizeof(header.meid.uuid));
}

unsigned CNMStreamingRecordingFile::InitializeHeaders(const CRecordingSlmSetup::SData& setup)
{
    std::memset(&m_Header, 0, sizeof(m_Header));
    const unsigned u32BlockSize = evaluateDataBlockSize(valueCodingU16, setup);
    m_Header.riff = fourcc("RIFF");
    m_Header.riffSize = headerRegionSize - 8;
    m_Header.form = riffFileType();
    m_Header.dfmt.setup(valueCodingU16, u32BlockSize);
    setupDescriptionChunk(m_Header, setup);
    m_Header.fact.setup(0);
    setupInfoChunk(m_Header, setup);
    setupPadChunk(m_Header);
    setupMeidChunk(m_Header);
    m_Header.dataId = fourcc("DATA");
    m_Header.dataSize = 0;
    return u32BlockSize;
}

// Reading back.

void CNMStreamingRecordingFile::nationalizeNoiseLocInfo(NMSD_LOISELOC_INFO& info)
{
    info.errorCode = NoiseLocErrorCode.getEnumFromId(info.errorCode);
    info.type = NoiseLocType.getEnumFromId(info.type);
    info.runStatus = NoiseLocRunStatus.getEnumFromId(info.runStatus);
    info.serialNumber[sizeof(info.serialNumber) - 1] = '\0';
    info.fwVersion[sizeof(info.fwVersion) - 1] = '\0';
}

int CNMStreamingRecordingFile::nationalizeDescriptionChunk(NMSD_DATA_DESCRIPTION_CHUNK& d, const char* pszName)
{
    if (d.id != idDDSC)
    {
        ZEL_LOG(ERROR,
                "Stream file (%s) read: invalid header content: invalid chunk header id (%08X) - nationalization "
                "rejected.",
                pszName, d.id);
        return 0;
    }
    if (d.numOfSignals > maxNumberOfSignalsInList)
    {
        ZEL_LOG(ERROR,
                "Stream file (%s) read: invalid header content: number of WB signals (%u) exceeds list size - "
                "nationalization rejected.",
                pszName, d.numOfSignals);
        return 0;
    }
    if (d.spectraPerBlock == -1 && d.spectraList.numberOfSpectra > maxNumberOfSpectraInList)
    {
        ZEL_LOG(ERROR,
                "Stream file (%s) read: invalid header content: number of spectra (%u) exceeds list size - "
                "nationalization rejected.",
                pszName, unsigned{d.spectraList.numberOfSpectra});
        return 0;
    }
    // Converted into a copy, so that a rejected description stays as read.
    NMSD_DATA_DESCRIPTION_CHUNK c = d;
    try
    {
        for (unsigned i = 0; i < c.numOfSignals; ++i)
            c.signals[i] = SlmLevelType.getEnumFromId(c.signals[i]);
        for (uint32_t& u32 : c.glidingTimes)
            u32 = GlidingTime.getEnumFromId(u32);
        c.resolution = TwelfthSpectrumOctRes.getEnumFromId(c.resolution);
        for (uint32_t& u32 : c.weightings)
            u32 = SlmSpectrumFwtwVisualize.getEnumFromId(u32);
        c.instWeighting = SlmSpectrumFwtwVisualize.getEnumFromId(c.instWeighting);
        c.percentileWeighting = SlmSpectrumFwtw.getEnumFromId(c.percentileWeighting);
        c.timeZone = TimeZone.getEnumFromId(c.timeZone);
        if (c.spectraPerBlock == -1)
            for (unsigned i = 0; i < c.spectraList.numberOfSpectra; ++i)
                c.spectraList.kinds[i] = static_cast<uint8_t>(SlmRecordingSpectrumSignals.getEnumFromId(c.spectraList.kinds[i]));
        nationalizeNoiseLocInfo(c.noiseLoc);
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "Stream file (%s) read: interpret description header - exception while converting entries: %s.",
                pszName, e.what());
        return 0;
    }
    d = c;
    return 1;
}

// Writing.

bool CNMStreamingRecordingFile::openFile(const CRecordingSlmSetup::SData& setup, bool, unsigned flags)
{
    closeFile();
    if (!CRecordingFileBaseSlm::openFile(setup, flags))
        return false;
    if (!openHeaderDescriptor())
    {
        const int iErr = errno;
        onFileOpenFailure();
        errno = iErr;
        return false;
    }
    try
    {
        m_u32WbValues = evaluateNumberOfWbSignals(setup);
        m_u32NoiseLocValues = evaluateNumberOfNoiselocSignals(setup);
        m_u32SpectrumCount = evaluateNumberOfSpectrumSignalCount(setup);
        m_u32Bands = evaluateNumberOfLevelsPerSpectrum(setup);
        m_u32SpectrumValues = m_u32SpectrumCount * m_u32Bands;
        m_u32SpectrumMode = setup.RecordingSpectra;
        m_u32AssemblyFlags = 0;
        resetWriter();
        m_actualSizeOfDataBlock = InitializeHeaders(setup);
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "%s: header of the stream file not built: %s", __getFileTypeName(m_filetype), e.what());
        onFileOpenFailure();
        errno = EINVAL;
        return false;
    }
    m_u64StartTime = static_cast<uint64_t>(setup.GeneralSetup.StartTime);
    m_u32LatestOffset = 0;
    m_u32PreviousOffset = 0;
    std::memset(m_au8Block, 0, sizeof(m_au8Block));
    return writeHeaders(dataFd());
}

void CNMStreamingRecordingFile::onFileOpenFailure()
{
    closeHeaderDescriptor();
    if (m_Fd >= 0)
    {
        ::close(m_Fd);
        m_Fd = -1;
    }
    if (!m_strPathname.empty())
        ::unlink(RuntimeEnv::path(m_strPathname).c_str());
}

bool CNMStreamingRecordingFile::writeBlock()
{
    m_u32AssemblyFlags = 0;
    return writeChannelData(m_au8Block, m_actualSizeOfDataBlock);
}

bool CNMStreamingRecordingFile::writeDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& wb,
                                             const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return false;
    if (m_filetype != filebaseDataLogging)
    {
        ZEL_ASSERT(false, "false");
        return false;
    }
    if ((m_u32AssemblyFlags & LEVEL_PART) != 0)
        ZEL_ASSERT(false, "false");
    if (m_u32AssemblyFlags == 0)
        std::memset(m_au8Block + ATTRIBUTES_OFFSET, 0, sizeof(DATA_ATTRIBUTES));
    writeU32(m_au8Block, wb.ElapsedMs);
    uint8_t* pValues = m_au8Block + logBlockHeaderSize;
    const unsigned n = std::min({numOfSignals, m_u32WbValues, CRecordingSlmWbData::LEVELS_N});
    for (unsigned i = 0; i < n; ++i)
        writeU16(pValues + 2 * i, U16Data_t::convertValue(wb.Levels[i]));
    if (m_u32NoiseLocValues > 0)
    {
        uint8_t* p = pValues + 2 * m_u32WbValues;
        const CNoiseLocResults::SData& r = wb.NoiseLocResults;
        auto group = [&](float lp, float li, float az, float el) {
            writeU16(p, U16Data_t::convertValue(lp));
            writeU16(p + 2, U16Data_t::convertValue(li));
            writeU16(p + 4, U16DegData_t::convertValue(az, U16DegData_t::RANGE_0_360));
            writeU16(p + 6, U16DegData_t::convertValue(el, U16DegData_t::RANGE_PM_180));
            p += 8;
        };
        for (unsigned b = 0; b < CNoiseLocOctaveDirection::OCTAVES_N; ++b)
            group(r.Octaves.Lp.Levels[b], r.Octaves.Li.Levels[b], r.Octaves.Directions.Directions[b].Azimuth,
                  r.Octaves.Directions.Directions[b].Elevation);
        group(r.Broadband.Lp, r.Broadband.Li, r.Broadband.Direction.Azimuth, r.Broadband.Direction.Elevation);
    }
    DATA_ATTRIBUTES attributes{};
    std::memcpy(&attributes, m_au8Block + ATTRIBUTES_OFFSET, sizeof(attributes));
    try
    {
        for (unsigned i = 0; i < CRecordingSlmWbData::RANGE_VIOLATIONS_N; ++i)
            attributes.setRangeViolation(i, static_cast<uint8_t>(RangeViolation.getIdFromEnum(wb.RangeViolations[i])));
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "%s: level row refused: %s", __getFileTypeName(m_filetype), e.what());
        return false;
    }
    if (wb.Paused == 1)
        attributes.setFlag(0x1);
    if (setup.Valid != 0)
        for (unsigned k = 0; k < CSlmMarkerLabels::MARKERS_N; ++k)
            if (wb.MarkerLabels.Markers[k] == 1)
                attributes.setFlag(1u << (16 + k));
    std::memcpy(m_au8Block + ATTRIBUTES_OFFSET, &attributes, sizeof(attributes));
    m_u32AssemblyFlags |= LEVEL_PART;
    if (m_u32SpectrumCount == 0)
        m_u32AssemblyFlags = BOTH_PARTS;
    if (m_u32AssemblyFlags == BOTH_PARTS)
        return writeBlock();
    return true;
}

bool CNMStreamingRecordingFile::writeDatarow(const CRecordingSlmSpectrumData::SData& spectrum)
{
    if (!isOpen())
        return false;
    if (m_filetype != filebaseDataLogging)
    {
        ZEL_ASSERT(false, "false");
        return false;
    }
    if (m_u32SpectrumCount == 0)
        return true;
    if (m_u32AssemblyFlags == 0)
        std::memset(m_au8Block + ATTRIBUTES_OFFSET, 0, sizeof(DATA_ATTRIBUTES));
    uint8_t* p = m_au8Block + logBlockHeaderSize + 2 * (m_u32WbValues + m_u32NoiseLocValues);
    const unsigned bands = std::min<unsigned>(m_u32Bands, SLM_SPECTRUM_BANDS_N);
    auto spectrumValues = [&](const float* pf32) {
        for (unsigned b = 0; b < bands; ++b)
            writeU16(p + 2 * b, U16Data_t::convertValue(pf32[b]));
        p += 2 * m_u32Bands;
    };
    spectrumValues(spectrum.Spectrum1);
    if (m_u32SpectrumMode == CRecordingSpectrum::LEQ_LMAX_LMIN || m_u32SpectrumMode == CRecordingSpectrum::ALL)
    {
        spectrumValues(spectrum.Spectrum2);
        spectrumValues(spectrum.Spectrum3);
    }
    if (m_u32SpectrumMode == CRecordingSpectrum::LEQ_INST || m_u32SpectrumMode == CRecordingSpectrum::ALL)
        spectrumValues(spectrum.Spectrum4);
    DATA_ATTRIBUTES attributes{};
    std::memcpy(&attributes, m_au8Block + ATTRIBUTES_OFFSET, sizeof(attributes));
    try
    {
        attributes.setRangeViolation(RANGE_SLOT_SPECTRUM,
                                     static_cast<uint8_t>(RangeViolation.getIdFromEnum(spectrum.RangeViolation)));
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "%s: spectrum row refused: %s", __getFileTypeName(m_filetype), e.what());
        return false;
    }
    std::memcpy(m_au8Block + ATTRIBUTES_OFFSET, &attributes, sizeof(attributes));
    m_u32AssemblyFlags |= SPECTRUM_PART;
    if (m_u32AssemblyFlags == BOTH_PARTS)
        return writeBlock();
    return true;
}

bool CNMStreamingRecordingFile::writeDatarow(const CSlmResult::SData& result)
{
    if (!isOpen())
        return false;
    if (m_filetype != filebaseReport)
    {
        ZEL_ASSERT(false, "m_filetype == filebaseReport");
        return false;
    }
    const CRecordingSlmWbData::SData& wb = result.WbData;
    const CSlmResultSpectrumData::SData& sp = result.SpectrumData;
    if (m_u32SpectrumCount > 0 && wb.ElapsedMs != sp.ElapsedMs)
        ZEL_ASSERT(false, "wb_data.TimeSinceStart == sp_data.TimeSinceStart");
    const uint32_t u32Offset =
        static_cast<uint32_t>(static_cast<uint64_t>(result.Setup.GeneralSetup.StartTime) - m_u64StartTime);
    const uint32_t u32Duration = wb.ElapsedMs;
    std::memset(m_au8Block, 0, reportBlockHeaderSize);
    writeU32(m_au8Block, u32Offset);
    writeU32(m_au8Block + 4, u32Duration);
    NMSD_DATA_DESCRIPTION_CHUNK& d = m_Header.descr.nmsd.descr;
    d.latestStartOffset = u32Offset;
    d.latestEndOffset = u32Offset + u32Duration;
    if (m_u32BlockCount == 0)
        d.firstDuration = u32Duration;

    unsigned value_idx = 0;
    uint8_t* pValues = m_au8Block + reportBlockHeaderSize;
    for (unsigned i = 0; i < m_u32WbValues && i < CRecordingSlmSetup::SIGNALS_N; ++i)
    {
        const uint32_t eType = result.Setup.Signals[i];
        const float f32 = eType < CRecordingSlmWbData::LEVELS_N ? wb.Levels[eType] : -0.0f;
        writeU16(pValues + 2 * value_idx++, U16Data_t::convertValue(f32));
    }
    auto spectrum = [&](unsigned kind) {
        const unsigned select = CSlmRecordingSpectrumSignals::m_eSlmSpectrumSignalSelectTable[kind];
        const float* pf32 = select < CSlmResultSpectrumData::SPECTRA_N ? sp.Spectra[select].Band : nullptr;
        for (unsigned b = 0; b < m_u32Bands; ++b)
            writeU16(pValues + 2 * value_idx++,
                     U16Data_t::convertValue(pf32 != nullptr && b < CSpectrumData::BANDS_N ? pf32[b] : -0.0f));
    };
    switch (m_u32SpectrumMode)
    {
    case CRecordingSpectrum::LEQ:
    case CRecordingSpectrum::LEQ_INST:
        spectrum(CSlmRecordingSpectrumSignals::EQ);
        break;
    case CRecordingSpectrum::LEQ_LMAX_LMIN:
        spectrum(CSlmRecordingSpectrumSignals::EQ);
        spectrum(CSlmRecordingSpectrumSignals::MIN);
        spectrum(CSlmRecordingSpectrumSignals::MAX);
        break;
    case CRecordingSpectrum::ALL:
        for (unsigned kind = 0; kind < SPECTRUM_KINDS; ++kind)
            if (spectrumBelongsToAll(kind))
                spectrum(kind);
        break;
    default:
        break;
    }
    if (m_actualSizeOfDataBlock != value_idx * sizeof(uint16_t) + reportBlockHeaderSize)
    {
        ZEL_ASSERT(false, "m_actualSizeOfDataBlock == (value_idx*sizeof(uint16_t) + actual_rep_data_header_size)");
        return false;
    }
    return writeChannelData(m_au8Block, m_actualSizeOfDataBlock);
}

void CNMStreamingRecordingFile::closeFile()
{
    if (!isOpen())
        return;
    flushCache();
    closeHeaderDescriptor();
    const std::string strFinal = finalPathname();
    suspendHistoryBeforeClose(strFinal);
    CRecordingFileBaseSlm::closeFile();
    CNMStreamRunDataBase& rd = streamingRunData();
    if (rd.m_eState == CNMStreamRunDataBase::suspended)
    {
        const bool bWasLive = rd.m_bWasLiveWhenSuspended;
        resumeHistoryAfterClose("FILE ERROR: failed to re-open data file");
        if (bWasLive && rd.m_eState == CNMStreamRunDataBase::running &&
            nationalizeDescriptionChunk(rd.m_Header.descr.nmsd.descr, fileTypeName()) == 0)
        {
            streamError(10012, "FILE ERROR: failed to re-open data file");
            doTerminateStream(false);
        }
    }
}

// Streaming.

void CNMStreamingRecordingFile::streamHistoryData(const CNMStreamingHistory& history, const CDataStreamOpenData& open)
{
    CNMStreamSource::streamHistoryData(history, open);
}

bool CNMStreamingRecordingFile::prepareStream(const CNMStreamingHistory& history, bool bBuildRecords)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (!bBuildRecords)
    {
        if (nationalizeDescriptionChunk(rd.m_Header.descr.nmsd.descr, fileTypeName()) == 0)
            return false;
        rd.m_u32BlockAttributeFlag = rd.m_Header.descr.nmsd.descr.blockAttributeFlag;
        return true;
    }
    const bool bText = isTextPackaging();
    if (CStreamSignalLocator::createStreamSignalFilter(m_Filter, history.signals(), rd.m_Header, bText) != 0)
    {
        onEmptySignalNameList();
        return false;
    }
    if (!CStreamSignalLocator::checkBlockSizeWithBufferSize(m_Filter, bText))
    {
        onInternalBufferExceeded();
        return false;
    }
    // A header may leave no bytes to a record: one record a message then.
    reset_streaming_buffer(bText || m_Filter.recordSize() == 0 ? 1 : STREAM_BUFFER_SIZE / m_Filter.recordSize());
    return true;
}

void CNMStreamingRecordingFile::onEmptySignalNameList()
{
    streamError(10001, "No requested signals available");
    doTerminateStream(false);
}

void CNMStreamingRecordingFile::onInternalBufferExceeded()
{
    streamError(10002, "Too many signals");
    doTerminateStream(false);
}

unsigned CNMStreamingRecordingFile::liveInterval() const
{
    return m_filetype == filebaseDataLogging ? m_Header.descr.nmsd.descr.interval : 0;
}

bool CNMStreamingRecordingFile::streamChannelData()
{
    const CNMStreamRunDataBase& rd = streamingRunData();
    const bool bReport = m_filetype == filebaseReport;
    const unsigned valueOffset =
        bReport ? reportBlockHeaderSize : (rd.m_u32BlockAttributeFlag != 0 ? logBlockHeaderSize : oldLogBlockHeaderSize);
    const long long time = msAfter(rd.m_i64BaseTime, readU32(m_au8StreamDataBlock));
    const uint32_t u32Duration = bReport ? readU32(m_au8StreamDataBlock + 4) : 0;
    char acRecord[CStreamDataFilter::MAX_RECORD_BYTES];
    const unsigned n = m_Filter.buildRecord(m_au8StreamDataBlock, rd.m_block_size, valueOffset, time, u32Duration,
                                            isTextPackaging(), acRecord, sizeof(acRecord));
    return pushStreamData(acRecord, n);
}

void CNMStreamingRecordingFile::streamBeginHeader(long long startMs, unsigned intervalMs)
{
    char acHeader[STREAM_BUFFER_SIZE];
    try
    {
        const unsigned n = CStreamSignalLocator::buildBeginHeader(m_Filter, startMs, intervalMs, isTextPackaging(),
                                                                  acHeader, sizeof(acHeader));
        streamData(acHeader, n, streamingRunData().m_BlockMgr.getNewDataBlockId(), CStreamingContentId::BEGIN_OF_STREAM);
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "%s: begin of stream not sent: %s", fileTypeName(), e.what());
    }
}

bool CNMStreamingRecordingFile::streamLogHistoryFileData(const CNMStreamingHistory& history,
                                                         const CDataStreamOpenData& open, bool bIsLive)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    const NMSD_DATA_DESCRIPTION_CHUNK& d = rd.m_Header.descr.nmsd.descr;
    const long long start = static_cast<long long>(d.startTime);
    const long long offset = std::max<long long>(0, msBetween(history.requestedTime(), start));
    const uint32_t u32Index = d.interval != 0 ? static_cast<uint32_t>(offset / d.interval) : 0;
    if (u32Index >= rd.m_u32BlocksAvailable)
    {
        handlePositionOutOfRange(history, open, bIsLive);
        return false;
    }
    rd.m_block_size = rd.m_Header.dfmt.blockSize;
    if (rd.m_block_size > STREAM_BLOCK_SIZE)
    {
        ZEL_ASSERT(false, "streamingRunData().m_block_size <= sizeof(m_streamDataBlock)");
        rd.m_block_size = STREAM_BLOCK_SIZE;
    }
    rd.m_u32HeaderInterval = d.interval;
    rd.m_u32NextBlockIndex = u32Index;
    rd.m_u32OffsetBase = d.interval * u32Index;
    rd.m_i64BaseTime = msAfter(start, rd.m_u32OffsetBase);
    rd.m_i64DataPos = static_cast<long long>(u32Index) * rd.m_block_size;
    rd.m_u32BytesOnDisk = m_u32DataBytes;
    return true;
}

bool CNMStreamingRecordingFile::streamReportHistoryFileData(const CNMStreamingHistory& history,
                                                            const CDataStreamOpenData& open, bool bIsLive)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    const NMSD_DATA_DESCRIPTION_CHUNK& d = rd.m_Header.descr.nmsd.descr;
    const long long start = static_cast<long long>(d.startTime);
    const long long offset = std::max<long long>(0, msBetween(history.requestedTime(), start));
    const uint32_t R = d.timerDuration;
    const uint32_t D = d.firstDuration;
    uint32_t u32Index = 0;
    if (R == 0)
    {
        if (D == 0 || rd.m_Header.fact.count >= 2)
        {
            rd.closeFile();
            openStreamChannel(open);
            streamError(10018, "FILE ERROR: invalid header data");
            closeStreamChannel();
            return false;
        }
    }
    else if (offset > D)
        u32Index = static_cast<uint32_t>((offset - D) / R + 1);
    if (u32Index >= rd.m_u32BlocksAvailable)
    {
        handlePositionOutOfRange(history, open, bIsLive);
        return false;
    }
    rd.m_block_size = std::min<uint32_t>(rd.m_Header.dfmt.blockSize, STREAM_BLOCK_SIZE);
    rd.m_u32HeaderInterval = 0;
    rd.m_u32NextBlockIndex = u32Index;
    rd.m_u32OffsetBase = u32Index > 0 ? D + R * (u32Index - 1) : 0;
    rd.m_i64BaseTime = msAfter(start, rd.m_u32OffsetBase);
    rd.m_i64DataPos = static_cast<long long>(u32Index) * rd.m_block_size;
    rd.m_u32BytesOnDisk = m_u32DataBytes;
    rd.m_u32BlockAttributeFlag = 0;
    return true;
}

bool CNMStreamingRecordingFile::resumeStreamingOnNewFile(const char* pszChannelText)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    rd.setReopenLiveFilePathname((folderPath() + "/." + fileName()).c_str());
    if (!rd.reopenDataFile() || !rd.readHeader() ||
        nationalizeDescriptionChunk(rd.m_Header.descr.nmsd.descr, fileTypeName()) == 0)
    {
        ZEL_LOG(ERROR, "%s: On split resume streaming has failed", pszChannelText);
        return false;
    }
    rd.m_i64BaseTime = static_cast<long long>(m_u64StartTime) + m_u32LatestOffset;
    rd.m_u32OffsetBase = m_u32LatestOffset;
    rd.m_u32BlockAttributeFlag = rd.m_Header.descr.nmsd.descr.blockAttributeFlag;
    rd.m_block_size = m_Header.dfmt.blockSize;
    return true;
}

bool CNMStreamingRecordingFile::onSplitResumeStreaming(const CRecordingSlmSetup::SData&)
{
    if (!m_bLiveStreaming)
        return false;
    return resumeStreamingOnNewFile(channelText());
}

bool CNMStreamingSlmLogFile::onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup)
{
    return CNMStreamingRecordingFile::onSplitResumeStreaming(setup);
}

void CNMStreamingSlmLogFile::onDebugCommand()
{
    m_bDebugFlush = true;
    ZEL_LOG(INFO, "*** %s ***\n", "Debug: flush the stream cache and close the live file of the history stream");
}

// The report channel's virtual live stream.

bool CNMStreamingSlmReportFile::onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup)
{
    if (!isChannelActive())
        return false;
    return CNMStreamingRecordingFile::onSplitResumeStreaming(setup);
}

void CNMStreamingSlmReportFile::beginVirtualStreaming(CNMStreamingReportHistory& history,
                                                      const CDataStreamOpenData& open,
                                                      const CRecordingSlmSetup::SData* pReportSetup)
{
    openStreamChannel(open);
    if (pReportSetup == nullptr)
    {
        streamError(10008, "Actual status doesn't allow reports");
        CNMStreamSource::closeStreamChannel();
        return;
    }
    CNMStreamRunDataBase& rd = m_RunData;
    rd.stream_reset();
    rd.m_pHistory = &history;
    rd.m_ePackaging = open.packagingMode;
    rd.setHistoryWindow();
    m_bLiveStreaming = false;
    reset_streaming_buffer(1);
    try
    {
        m_actualSizeOfDataBlock = InitializeHeaders(*pReportSetup);
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "%s: virtual stream without header: %s", fileTypeName(), e.what());
    }
    // No report file of this measurement exists yet: the records follow the
    // header of the measurement's own setup.
    rd.m_Header = m_Header;
    if (nationalizeDescriptionChunk(rd.m_Header.descr.nmsd.descr, fileTypeName()) == 0 ||
        !prepareStream(history, true))
    {
        if (isChannelActive())
        {
            streamError(10001, "No requested signals available");
            CNMStreamSource::closeStreamChannel();
        }
        return;
    }
    m_pVirtualHistory = &history;
    streamBeginHeader(pReportSetup->GeneralSetup.StartTime, 0);
    m_bVirtualPending = true;
}

bool CNMStreamingSlmReportFile::openReportFile(const CRecordingSlmSetup::SData& setup, unsigned flags)
{
    const bool bOk = openFile(setup, true, flags);
    if (!m_bVirtualPending)
        return bOk;
    m_bVirtualPending = false;
    if (!bOk)
    {
        streamError(10019, "Stream closed due to log file error.");
        CNMStreamSource::closeStreamChannel();
        return bOk;
    }
    setupLiveFromVirtualStreaming();
    return bOk;
}

void CNMStreamingSlmReportFile::setupLiveFromVirtualStreaming()
{
    CNMStreamRunDataBase& rd = m_RunData;
    if (m_pVirtualHistory == nullptr || !m_pVirtualHistory->setLiveFileIndicatorFromVirtual(pathname()))
    {
        streamError(10019, "Stream closed due to log file error.");
        CNMStreamSource::closeStreamChannel();
        return;
    }
    rd.m_Header = m_pVirtualHistory->header();
    if (nationalizeDescriptionChunk(rd.m_Header.descr.nmsd.descr, fileTypeName()) == 0 ||
        !prepareStream(*m_pVirtualHistory, true))
        return;
    rd.m_eState = CNMStreamRunDataBase::running;
    setRunLiveData();
    rd.m_i64BaseTime = static_cast<long long>(m_u64StartTime) + m_u32LatestOffset;
    rd.m_u32OffsetBase = m_u32LatestOffset;
    rd.m_u32HeaderInterval = rd.m_Header.descr.nmsd.descr.interval;
    rd.m_u32BlockAttributeFlag = 0;
    rd.m_block_size = m_Header.dfmt.blockSize;
}

void CNMStreamingSlmReportFile::stopStreamChannel()
{
    if (m_bVirtualPending)
    {
        m_bVirtualPending = false;
        CNMStreamSource::closeStreamChannel();
        return;
    }
    CNMStreamSource::stopStreamChannel();
}

void CNMStreamingSlmReportFile::closeStreamChannel()
{
    m_bVirtualPending = false;
    CNMStreamSource::closeStreamChannel();
}

void CNMStreamingSlmReportFile::onStreamChannelClosed()
{
    m_bVirtualPending = false;
    CNMStreamSource::onStreamChannelClosed();
}
}  // namespace Qor_Engine
