#include "stream/StreamCmdHandlers.h"

#include "KoltThreads.h"
#include "ValueSets/Keywords/ValueSetKeywords.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ZelLog.h"
#include "api/CmdParserErrNo.h"
#include "api/FileCmdHndl.h"
#include "configfile/CfgFileTools.h"
#include "files/Directory.h"
#include "links/RemCmdHandlers.h"
#include "parser/RemoteParser.h"
#include "threads/MsgPayloadHeap.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace Qor_Engine
{
namespace
{
using SParsedData = CParserCmdTypes::SParsedData;
using Parser = CRemoteParser;

constexpr uint32_t ERR_WRONG_TYPE = CParserCmdTypes::ERR_WRONG_TYPE;
constexpr uint32_t ERR_DECIMAL_INSERTION = 87;
constexpr uint32_t ERR_INSERTION_RANGE = 88;
constexpr uint32_t ERR_NO_PAYLOAD_BUFFER = REMOTE_ERR_NO_PAYLOAD_BUFFER;
constexpr uint32_t ERR_QUEUE_REFUSED = REMOTE_ERR_UNSPECIFIED;
// Seconds between 1900 (the internal epoch) and 1970.
constexpr long long SECONDS_1900_TO_1970 = 2208988800LL;
constexpr const char* kpszConfigurationFolder = "Configurations";

// Which parameters a command form carries, in this order: its start, its
// signal list, its audio duration, its block limit.
enum class EStart
{
    DATE_TIME,  // quoted date-time
    NUMBER,     // milliseconds since 1970
    LIVE,       // none: a live stream
};
struct SForm
{
    uint32_t u32ListType;
    CStreamingChannelId::Enum eChannel;
    EStart eStart;
    bool bSignals;
    bool bDuration;
    bool bBlockLimit;
};

// A date-time as milliseconds since 1970, as it is written: no time zone.
int64_t millisecondsSince1970(const CSystemTime& time)
{
    return (time.secondsSinceInternalEpoch() - SECONDS_1900_TO_1970) * 1000 + time.m_u16Milliseconds;
}

// The optional block limit: absent gives the default; present it must be a
// whole number.
uint32_t blockLimit(uint32_t u32Index, const SParsedData& parsed, int32_t& i32Blocks)
{
    if (!Parser::parameterExists(u32Index, parsed))
    {
        i32Blocks = CStreamCmdHndlLimits::DEFAULT_BLOCK_LIMIT;
        return REMOTE_ERR_NONE;
    }
    double dValue = 0.0;
    if (Parser::doTranslateCmdDouble(u32Index, parsed, dValue) != REMOTE_ERR_NONE || dValue != std::trunc(dValue))
        return ERR_WRONG_TYPE;
    int32_t i32 = 0;
    const uint32_t u32Err = Parser::doTranslateCmdSInt32(u32Index, parsed, i32);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    i32Blocks = CStreamCmdHndlLimits::validateMaxHistoryDataBlocks(i32);
    return REMOTE_ERR_NONE;
}

uint32_t openStream(const SParsedData& parsed, const sRemCmdCtlData& ctl, EThreadXID eSender, const SForm& form,
                    uint32_t u32Mode)
{
    if (parsed.u32ParamListType != form.u32ListType)
        return REMOTE_ERR_PARAM_LIST_TYPE;
    CDataStreamingQueryData::SData request{};
    CStreamingQueryHeader::SData& header = request.Header;
    header.SocketId = ctl.u32SocketId;
    header.ConnectionId = 0;
    header.ChannelId = form.eChannel;
    header.PackagingMode = u32Mode;
    header.StreamMode = form.eStart == EStart::LIVE ? 1 : 0;
    header.StartTime = CStreamingQueryHeader::LIVE_START_TIME;

    uint32_t u32Index = 0;
    uint32_t u32Err = REMOTE_ERR_NONE;
    if (form.eStart == EStart::DATE_TIME)
    {
        CSystemTime time;
        u32Err = Parser::doTranslateDateTimeString(u32Index++, parsed, time, 0);
        header.StartTime = millisecondsSince1970(time);
    }
    else if (form.eStart == EStart::NUMBER)
    {
        int64_t i64 = 0;
        u32Err = Parser::doTranslateCmdSInt64(u32Index++, parsed, i64);
        header.StartTime = i64;
    }
    if (u32Err == REMOTE_ERR_NONE && form.bSignals)
        u32Err = DataStreamCmdHndlBase::doTranslateDataStreamSignalSelectionString(u32Index++, parsed,
                                                                                   request.SignalSelect);
    if (u32Err == REMOTE_ERR_NONE && form.bDuration)
    {
        double dSeconds = 0.0;
        u32Err = Parser::doTranslateCmdDouble(u32Index++, parsed, dSeconds);
        header.AudioDurationMs = CStreamCmdHndlLimits::validateAudioDurationMs(dSeconds);
    }
    if (u32Err == REMOTE_ERR_NONE && form.bBlockLimit)
    {
        int32_t i32Blocks = 0;
        u32Err = blockLimit(u32Index++, parsed, i32Blocks);
        header.MaxDataBlocks = static_cast<uint32_t>(i32Blocks);
    }
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;

    int iHeapError = 0;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(request), &iHeapError);
    if (h == INVALID_PAYLOAD_HEAPOBJECT)
    {
        // Without the request the client would wait for a stream that never
        // comes: it gets the error on the channel instead.
        ZEL_LOG(ERROR, "No payload buffer for a stream request on %s: %s",
                CStreamingChannelId::m_pi8ReportTextTable[form.eChannel], hheapobj_t::excodeErrorText(iHeapError));
        return ERR_NO_PAYLOAD_BUFFER;
    }
    std::memcpy(h.dataptr(), &request, sizeof(request));
    CStdMsg msg(CParams::STREAMING_QUERY_DATA, eSender, h);
    return sendToStreamCore(msg);
}

uint32_t stopStream(const SParsedData& parsed, EThreadXID eSender, CStreamingChannelId::Enum eChannel)
{
    if (parsed.u32ParamListType != 1)
        return REMOTE_ERR_PARAM_LIST_TYPE;
    CStdMsg msg(CParams::STREAMING_STOP_CHANNEL, eSender, static_cast<unsigned>(eChannel));
    return sendToStreamCore(msg);
}

constexpr uint32_t BINARY = CStreamPackagingMode::BINARY;
constexpr uint32_t TEXT = CStreamPackagingMode::ASCII_TEXT;

// The forms of the rows.
constexpr SForm dataFrom(CStreamingChannelId::Enum e)
{
    return {11, e, EStart::DATE_TIME, true, false, true};
}
constexpr SForm dataAt(CStreamingChannelId::Enum e)
{
    return {13, e, EStart::NUMBER, true, false, true};
}
constexpr SForm kDataLive = {14, CStreamingChannelId::SPLLOG, EStart::LIVE, true, false, false};
constexpr SForm kAudioFrom = {20, CStreamingChannelId::AUDIO, EStart::DATE_TIME, false, true, false};
constexpr SForm kAudioAt = {21, CStreamingChannelId::AUDIO, EStart::NUMBER, false, true, false};
constexpr SForm kWeatherFrom = {17, CStreamingChannelId::WEATHER, EStart::DATE_TIME, false, false, true};
constexpr SForm kWeatherAt = {19, CStreamingChannelId::WEATHER, EStart::NUMBER, false, false, true};
constexpr SForm kWeatherLive = {1, CStreamingChannelId::WEATHER, EStart::LIVE, false, false, false};
constexpr SForm kSoh = {1, CStreamingChannelId::SOH, EStart::LIVE, false, false, false};

// One handler per row; the packaging mode is the handler's, not the port's.
template <const SForm& form, uint32_t u32Mode>
uint32_t open(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender, CParams::Enum)
{
    return openStream(parsed, ctl, eSender, form, u32Mode);
}
template <CStreamingChannelId::Enum eChannel>
uint32_t stop(const SParsedData& parsed, sRemCmdCtlData&, EThreadXID eSender, CParams::Enum)
{
    return stopStream(parsed, eSender, eChannel);
}


// The configuration name becomes a path here and a load by name in PavoCore.
bool isPlainFileName(const std::string& strName)
{
    return !strName.empty() && strName != "." && strName != ".." &&
           strName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
}  // namespace

// ---- limits ----------------------------------------------------------------

int32_t CStreamCmdHndlLimits::validateMaxHistoryDataBlocks(int32_t i32Blocks)
{
    if (i32Blocks == NO_BLOCK_LIMIT)
        return NO_BLOCK_LIMIT;
    if (i32Blocks < 10)
        return 10;
    return i32Blocks > 1000 ? 1000 : i32Blocks;
}

uint32_t CStreamCmdHndlLimits::validateAudioDurationMs(double dSeconds)
{
    if (!(dSeconds >= 1.0))
        dSeconds = 1.0;
    if (dSeconds > 3600.0)
        dSeconds = 3600.0;
    return static_cast<uint32_t>(dSeconds * 1000.0);
}

uint32_t CStreamCmdHndlLimits::doNothingRemCmdHndl(const SParsedData&, sRemCmdCtlData& ctl, EThreadXID,
                                                   CParams::Enum)
{
    ctl.u8AnsweredLocally = 1;
    return REMOTE_ERR_NONE;
}

uint32_t sendToStreamCore(CStdMsg& msg)
{
    // A refused message has freed its payload and been logged as lost.
    return ICommQSStreamCore()->send(msg) == 0 ? REMOTE_ERR_NONE : ERR_QUEUE_REFUSED;
}

// ---- signal lists ----------------------------------------------------------

const CParserCmdTypes::SCharDataAttr& DataStreamCmdHndlBase::m_seqeDStreamSignalSelect()
{
    static const std::string strList = [] {
        std::string str;
        for (unsigned m = 1; m < CDataStreamSignal::ENUM_N; ++m)
        {
            if (m > 1)
                str += '|';
            str += TValueSetKeywords<CDataStreamSignal>::m_pi8RemoteTextTable[m];
        }
        return str;
    }();
    static const CParserCmdTypes::SCharDataAttr attr{strList.c_str(), CParserCmdTypes::NO_DEFAULT_ITEM,
                                                     CParserCmdTypes::PT_NONE, nullptr};
    return attr;
}

uint32_t DataStreamCmdHndlBase::validateSignalBand(uint32_t u32Signal, const CParserCmdTypes::strNumInsData& insertion,
                                                   int32_t& i32Band)
{
    i32Band = 0;
    if (insertion.u8Present != 0)
    {
        if (insertion.u8Decimals != 0)
            return ERR_DECIMAL_INSERTION;
        i32Band = insertion.u32Value > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
                      ? std::numeric_limits<int32_t>::max()
                      : static_cast<int32_t>(insertion.u32Value);
        if (insertion.u8Negative != 0)
            i32Band = -i32Band;
    }
    if (u32Signal >= CDataStreamSignal::ENUM_N)
        return ERR_INSERTION_RANGE;
    int32_t i32Max = 0;
    switch (CDataStreamSignal::m_eSignalTypeTable[u32Signal])
    {
        case CDataStreamSignalType::SPECTRUM_BIN: {
            const uint32_t u32Res = CDataStreamSignal::m_eSpectrumOctResTable[u32Signal];
            i32Max = u32Res < std::size(m_resspec) ? static_cast<int32_t>(m_resspec[u32Res]) : 0;
            break;
        }
        case CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN:
        case CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL: i32Max = 7; break;
        default: return i32Band == 0 && insertion.u8Present == 0 ? REMOTE_ERR_NONE : ERR_INSERTION_RANGE;
    }
    return i32Band >= 1 && i32Band <= i32Max ? REMOTE_ERR_NONE : ERR_INSERTION_RANGE;
}

uint32_t DataStreamCmdHndlBase::doTranslateDataStreamSignalSelectionString(uint32_t u32Index,
                                                                           const SParsedData& parsed,
                                                                           CDataStreamSignalSelect::SData& selection)
{
    selection = CDataStreamSignalSelect::SData{};
    CParserCmdTypes::SChardatItem aItems[CDataStreamSignalSelect::MAX_SIGNALS];
    uint32_t u32Count = 0;
    const uint32_t u32Err = Parser::doTranslateChardatListingParamString(
        u32Index, parsed, m_seqeDStreamSignalSelect(), aItems, u32Count, CDataStreamSignalSelect::MAX_SIGNALS);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    for (uint32_t i = 0; i < u32Count; ++i)
    {
        const uint32_t u32Signal = aItems[i].u32Item + 1;
        int32_t i32Band = 0;
        const uint32_t u32BandErr = validateSignalBand(u32Signal, aItems[i].sNumIns, i32Band);
        if (u32BandErr != REMOTE_ERR_NONE)
            return u32BandErr;
        selection.Signals[i].Signal = u32Signal;
        selection.Signals[i].Insertion = i32Band;
        selection.NumOfSignals = i + 1;
    }
    return REMOTE_ERR_NONE;
}

uint32_t DataStreamCmdHndlBase::doBaseStreamFromCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                        EThreadXID eSender, CStreamingChannelId::Enum eChannel,
                                                        uint32_t u32Mode)
{
    return openStream(parsed, ctl, eSender, dataFrom(eChannel), u32Mode);
}

uint32_t DataStreamCmdHndlBase::doBaseStreamCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                    EThreadXID eSender, CStreamingChannelId::Enum eChannel,
                                                    uint32_t u32Mode)
{
    return openStream(parsed, ctl, eSender, dataAt(eChannel), u32Mode);
}

uint32_t DataStreamCmdHndlBase::doBaseStreamLiveCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                        EThreadXID eSender, CStreamingChannelId::Enum eChannel)
{
    SForm form = kDataLive;
    form.eChannel = eChannel;
    return openStream(parsed, ctl, eSender, form, BINARY);
}

uint32_t DataStreamCmdHndlBase::doBaseStopStreamCmdHndl(const SParsedData& parsed, sRemCmdCtlData&,
                                                        EThreadXID eSender, CStreamingChannelId::Enum eChannel)
{
    return stopStream(parsed, eSender, eChannel);
}

// ---- the rows --------------------------------------------------------------

uint32_t DataStreamCmdHndl::doBinaryStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamFromCmdHndl(p, c, e, CStreamingChannelId::SPLLOG, BINARY);
}
uint32_t DataStreamCmdHndl::doTextStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamFromCmdHndl(p, c, e, CStreamingChannelId::SPLLOG, TEXT);
}
uint32_t DataStreamCmdHndl::doBinaryStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamCmdHndl(p, c, e, CStreamingChannelId::SPLLOG, BINARY);
}
uint32_t DataStreamCmdHndl::doTextStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamCmdHndl(p, c, e, CStreamingChannelId::SPLLOG, TEXT);
}
uint32_t DataStreamCmdHndl::doStreamLiveCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                CParams::Enum)
{
    return doBaseStreamLiveCmdHndl(p, c, e, CStreamingChannelId::SPLLOG);
}
uint32_t DataStreamCmdHndl::doStopStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStopStreamCmdHndl(p, c, e, CStreamingChannelId::SPLLOG);
}

uint32_t ReportStreamCmdHndl::doBinaryStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamFromCmdHndl(p, c, e, CStreamingChannelId::SPLREP, BINARY);
}
uint32_t ReportStreamCmdHndl::doTextStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamFromCmdHndl(p, c, e, CStreamingChannelId::SPLREP, TEXT);
}
uint32_t ReportStreamCmdHndl::doBinaryStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamCmdHndl(p, c, e, CStreamingChannelId::SPLREP, BINARY);
}
uint32_t ReportStreamCmdHndl::doTextStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStreamCmdHndl(p, c, e, CStreamingChannelId::SPLREP, TEXT);
}
uint32_t ReportStreamCmdHndl::doStopStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e, CParams::Enum)
{
    return doBaseStopStreamCmdHndl(p, c, e, CStreamingChannelId::SPLREP);
}

uint32_t AudioStreamCmdHndl::doBinaryStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                       CParams::Enum a)
{
    return open<kAudioFrom, BINARY>(p, c, e, a);
}
uint32_t AudioStreamCmdHndl::doTextStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                     CParams::Enum a)
{
    return open<kAudioFrom, TEXT>(p, c, e, a);
}
uint32_t AudioStreamCmdHndl::doBinaryStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                   CParams::Enum a)
{
    return open<kAudioAt, BINARY>(p, c, e, a);
}
uint32_t AudioStreamCmdHndl::doTextStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                 CParams::Enum a)
{
    return open<kAudioAt, TEXT>(p, c, e, a);
}

uint32_t WeatherStreamCmdHndl::doBinaryStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                         CParams::Enum a)
{
    return open<kWeatherFrom, BINARY>(p, c, e, a);
}
uint32_t WeatherStreamCmdHndl::doTextStreamFromCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                       CParams::Enum a)
{
    return open<kWeatherFrom, TEXT>(p, c, e, a);
}
uint32_t WeatherStreamCmdHndl::doBinaryStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                     CParams::Enum a)
{
    return open<kWeatherAt, BINARY>(p, c, e, a);
}
uint32_t WeatherStreamCmdHndl::doTextStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                   CParams::Enum a)
{
    return open<kWeatherAt, TEXT>(p, c, e, a);
}
uint32_t WeatherStreamCmdHndl::doStreamLiveCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                   CParams::Enum a)
{
    return open<kWeatherLive, BINARY>(p, c, e, a);
}
uint32_t WeatherStreamCmdHndl::doStopStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                   CParams::Enum a)
{
    return stop<CStreamingChannelId::WEATHER>(p, c, e, a);
}

uint32_t StateOfHealthStreamCmdHndl::doBinaryStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                           CParams::Enum a)
{
    return open<kSoh, BINARY>(p, c, e, a);
}
uint32_t StateOfHealthStreamCmdHndl::doTextStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                         CParams::Enum a)
{
    return open<kSoh, TEXT>(p, c, e, a);
}
uint32_t StateOfHealthStreamCmdHndl::doStopStreamCmdHndl(const SParsedData& p, sRemCmdCtlData& c, EThreadXID e,
                                                         CParams::Enum a)
{
    return stop<CStreamingChannelId::SOH>(p, c, e, a);
}

// ---- SYSTem:CONFiguration --------------------------------------------------

uint32_t SystemExecCmdHndl::doExecSystemConfigCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                      EThreadXID eSender, CParams::Enum)
{
    if (parsed.u32ParamListType != 8)
        return REMOTE_ERR_PARAM_LIST_TYPE;
    const char* pName = nullptr;
    uint32_t u32NameLength = 0;
    const char* pData = nullptr;
    uint32_t u32DataLength = 0;
    uint32_t u32Err = Parser::doTranslateString(0, parsed, pName, u32NameLength);
    if (u32Err == REMOTE_ERR_NONE)
        u32Err = Parser::doTranslateString(1, parsed, pData, u32DataLength);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    const std::string strName(pName, u32NameLength);
    // Checked before anything is stored: the name becomes a path here and in
    // PavoCore.
    if (!isPlainFileName(strName))
        return ERR_INVALID_NAME;
    if (u32NameLength > CRemoteCmdSendAndSync::MAX_CONFIG_NAME_LENGTH)
        return REMOTE_ERR_TEXT_TOO_LONG;
    const std::string strFileName = CfgFileTools::appendExtensionToConfigname(strName.c_str());
    const std::string strPath = CDirectory::concatpath(kpszConfigurationFolder, strFileName.c_str());
    if (u32DataLength % 4 != 0)
        return CFileCmdHndl::ERR_INVALID_BASE64;
    {
        CFileCmdHndl file;
        u32Err = file.setPathname(strPath.c_str(), strPath.size(), true);
        if (u32Err == REMOTE_ERR_NONE)
            u32Err = file.writeBase64Data(pData, u32DataLength);
        if (u32Err != REMOTE_ERR_NONE)
            return u32Err;
    }
    std::string strConfiguration;
    std::string strHeader;
    u32Err = CfgFileTools::doReadConfigFromFile(strConfiguration, strHeader, strFileName);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    u32Err = CRemoteCmdSendAndSync::load_configuration_by_name(pName, u32NameLength, eSender);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    ctl.u8AnsweredLocally = 1;
    return REMOTE_ERR_NONE;
}
}  // namespace Qor_Engine
