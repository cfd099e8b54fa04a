#include "stream/StreamParser.h"

#include "stream/StreamCmdHandlers.h"

#include <cctype>

namespace Qor_Engine
{
namespace
{
using Spec = CParserCmdTypes;

constexpr Spec::SParamSpec none()
{
    return {0, Spec::PT_NONE, nullptr};
}
// A date-time: "YYYY-MM-DD hh:mm[:ss[.fff]]" in quotes.
constexpr Spec::SParamSpec dateTime()
{
    return {0, Spec::PT_QUOTED_STRING, nullptr};
}
// Start times, durations and block limits: numbers without units.
constexpr Spec::SParamSpec number()
{
    return {0, Spec::PT_NUMERIC, &snNoUnits};
}
constexpr Spec::SParamSpec optNumber()
{
    return {1, Spec::PT_NUMERIC, &snNoUnits};
}
// Blank-separated signal keywords.
constexpr Spec::SParamSpec signalList()
{
    return {0, Spec::PT_UNQUOTED_STRING, nullptr};
}
constexpr Spec::SParamSpec quoted()
{
    return {0, Spec::PT_QUOTED_STRING, nullptr};
}
constexpr Spec::SParamSpec unquoted()
{
    return {0, Spec::PT_UNQUOTED_STRING, nullptr};
}

bool isWhite(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

using Data = DataStreamCmdHndl;
using Audio = AudioStreamCmdHndl;
using Weather = WeatherStreamCmdHndl;
using Soh = StateOfHealthStreamCmdHndl;
using Report = ReportStreamCmdHndl;

constexpr int32_t SPLLOG = CStreamingChannelId::SPLLOG;
constexpr int32_t AUDIO = CStreamingChannelId::AUDIO;
constexpr int32_t WEATHER = CStreamingChannelId::WEATHER;
constexpr int32_t SOH = CStreamingChannelId::SOH;
constexpr int32_t SPLREP = CStreamingChannelId::SPLREP;
constexpr int32_t SYSTEM = CStreamParserBase::SYSTEM_ROW;
}  // namespace

#define STREAM_ROW(pattern, listType, handler, ...)                \
    {                                                              \
        pattern, 0, listType, {__VA_ARGS__}, handler, CParams::UNDEF \
    }

const CParserCmdTypes::RemoteCommandsSpec CStreamParser::m_sSpecStreamRemoteCommand[NUM_RECORDS] = {
    /*  0 */ STREAM_ROW("SPLLOG:FROM", 11, Data::doBinaryStreamFromCmdHndl, dateTime(), signalList(), optNumber()),
    /*  1 */ STREAM_ROW("SPLLOG:LIVE", 14, Data::doStreamLiveCmdHndl, signalList()),
    /*  2 */ STREAM_ROW("SPLLOG", 13, Data::doBinaryStreamCmdHndl, number(), signalList(), optNumber()),
    /*  3 */ STREAM_ROW("SPLLOG:STOP", 1, Data::doStopStreamCmdHndl, none()),
    /*  4 */ STREAM_ROW("AUDIO:FROM", 20, Audio::doBinaryStreamFromCmdHndl, dateTime(), number()),
    /*  5 */ STREAM_ROW("AUDIO", 21, Audio::doBinaryStreamCmdHndl, number(), number()),
    /*  6 */ STREAM_ROW("WEATHER:FROM", 17, Weather::doBinaryStreamFromCmdHndl, dateTime(), optNumber()),
    /*  7 */ STREAM_ROW("WEATHER:LIVE", 1, Weather::doStreamLiveCmdHndl, none()),
    /*  8 */ STREAM_ROW("WEATHER", 19, Weather::doBinaryStreamCmdHndl, number(), optNumber()),
    /*  9 */ STREAM_ROW("WEATHER:STOP", 1, Weather::doStopStreamCmdHndl, none()),
    /* 10 */ STREAM_ROW("SOH", 1, Soh::doBinaryStreamCmdHndl, none()),
    /* 11 */ STREAM_ROW("SOH:STOP", 1, Soh::doStopStreamCmdHndl, none()),
    /* 12 */ STREAM_ROW("SPLREP", 13, Report::doBinaryStreamCmdHndl, number(), signalList(), optNumber()),
    /* 13 */ STREAM_ROW("SPLREP:FROM", 11, Report::doBinaryStreamFromCmdHndl, dateTime(), signalList(), optNumber()),
    /* 14 */ STREAM_ROW("SPLREP:STOP", 1, Report::doStopStreamCmdHndl, none()),
    {"", 0, 0, {}, CStreamCmdHndlLimits::doNothingRemCmdHndl, CParams::UNDEF},
};
const int32_t CStreamParser::m_ai32Channels[NUM_RECORDS] = {
    SPLLOG, SPLLOG, SPLLOG, SPLLOG, AUDIO, AUDIO, WEATHER, WEATHER, WEATHER, WEATHER, SOH, SOH, SPLREP, SPLREP, SPLREP,
    SYSTEM,
};

const CParserCmdTypes::RemoteCommandsSpec CTextStreamParser::m_sSpecStreamRemoteCommand[NUM_RECORDS] = {
    /*  0 */ STREAM_ROW("SPLLOG", 13, Data::doTextStreamCmdHndl, number(), signalList(), optNumber()),
    /*  1 */ STREAM_ROW("SPLLOG:FROM", 11, Data::doTextStreamFromCmdHndl, dateTime(), signalList(), optNumber()),
    /*  2 */ STREAM_ROW("SPLLOG:STOP", 1, Data::doStopStreamCmdHndl, none()),
    /*  3 */ STREAM_ROW("AUDIO:FROM", 20, Audio::doTextStreamFromCmdHndl, dateTime(), number()),
    /*  4 */ STREAM_ROW("AUDIO", 21, Audio::doTextStreamCmdHndl, number(), number()),
    /*  5 */ STREAM_ROW("WEATHER", 19, Weather::doTextStreamCmdHndl, number(), optNumber()),
    /*  6 */ STREAM_ROW("WEATHER:FROM", 17, Weather::doTextStreamFromCmdHndl, dateTime(), optNumber()),
    /*  7 */ STREAM_ROW("WEATHER:STOP", 1, Weather::doStopStreamCmdHndl, none()),
    /*  8 */ STREAM_ROW("SOH", 1, Soh::doTextStreamCmdHndl, none()),
    /*  9 */ STREAM_ROW("SOH:STOP", 1, Soh::doStopStreamCmdHndl, none()),
    /* 10 */ STREAM_ROW("SPLREP", 13, Report::doTextStreamCmdHndl, number(), signalList(), optNumber()),
    /* 11 */ STREAM_ROW("SPLREP:FROM", 11, Report::doTextStreamFromCmdHndl, dateTime(), signalList(), optNumber()),
    /* 12 */ STREAM_ROW("SPLREP:STOP", 1, Report::doStopStreamCmdHndl, none()),
    /* 13 */ STREAM_ROW("SYSTem:CONFiguration", 8, SystemExecCmdHndl::doExecSystemConfigCmdHndl, quoted(), unquoted()),
    {"", 0, 0, {}, CStreamCmdHndlLimits::doNothingRemCmdHndl, CParams::UNDEF},
};
const int32_t CTextStreamParser::m_ai32Channels[NUM_RECORDS] = {
    SPLLOG, SPLLOG, SPLLOG, AUDIO, AUDIO, WEATHER, WEATHER, WEATHER, SOH, SOH, SPLREP, SPLREP, SPLREP, SYSTEM, SYSTEM,
};

#undef STREAM_ROW

CStreamParserBase::CStreamParserBase(uint32_t u32SocketId, const RemoteCommandsSpec* pSpec,
                                     const int32_t* pai32Channels, uint32_t u32NumRecords)
    : CRemoteParser(pSpec), m_u32SocketId(u32SocketId), m_pai32Channels(pai32Channels), m_u32Records(u32NumRecords)
{
}

int32_t CStreamParserBase::getCmdListItemData(uint32_t u32Index) const noexcept
{
    return isValidIndex(u32Index) ? m_pai32Channels[u32Index] : SYSTEM_ROW;
}

const char* CStreamParserBase::getChannelKeywords(uint32_t u32Index)
{
    return u32Index < NUM_CHANNELS ? m_pszChannelKeywords[u32Index] : nullptr;
}

uint32_t CStreamParserBase::getChannelIdOfKeywords(uint32_t u32Index)
{
    return u32Index < NUM_CHANNELS ? static_cast<uint32_t>(m_eChannelIdOfChannelKeywords[u32Index]) : 0u;
}

bool CStreamParserBase::commandStartsWithStreamingChannel(const char* pText, std::size_t length,
                                                          uint32_t& u32Channel)
{
    if (pText == nullptr)
        return false;
    std::size_t start = 0;
    while (start < length && isWhite(pText[start]))
        ++start;
    if (start == length || pText[start] == '\0')
        return false;
    for (uint32_t i = 0; i < NUM_CHANNELS; ++i)
    {
        const char* pszKeyword = m_pszChannelKeywords[i];
        std::size_t k = 0;
        while (pszKeyword[k] != '\0' && start + k < length && pText[start + k] != '\0' &&
               std::toupper(static_cast<unsigned char>(pText[start + k])) == pszKeyword[k])
            ++k;
        if (pszKeyword[k] == '\0')
        {
            u32Channel = m_eChannelIdOfChannelKeywords[i];
            return true;
        }
    }
    return false;
}
}  // namespace Qor_Engine
