#pragma once
// The handlers of the stream commands. An opening command becomes a
// STREAMING_QUERY_DATA request (CDataStreamingQueryData, 816 bytes) for the
// stream core, a stop command a STREAMING_STOP_CHANNEL; neither produces data
// itself, and an opening command does not acknowledge: the client sees the
// outcome as packages on the channel. SYSTem:CONFiguration stores a
// configuration file and has PavoCore load it.
//
// Every handler: (parsed command, control record, sender, row argument) ->
// 0 or an error number, which the server sends as an error package.

#include "Payloads/RemoteStreaming.h"
#include "ValueSets/RecordingSelections.h"
#include "parser/ParserCmdTypes.h"
#include "threads/StdMsg.h"

#include <cstdint>

namespace Qor_Engine
{
using StreamCmdHandler = uint32_t(const CParserCmdTypes::SParsedData& parsed, sRemCmdCtlData& ctl,
                                  EThreadXID eSender, CParams::Enum eArgument);

class CStreamCmdHndlLimits
{
public:
    static constexpr int32_t NO_BLOCK_LIMIT = -1;
    static constexpr int32_t DEFAULT_BLOCK_LIMIT = 1000;
    // -1 stays (no limit); any other negative number and 0..9 give 10;
    // 10..1000 stay; above 1000 gives 1000.
    static int32_t validateMaxHistoryDataBlocks(int32_t i32Blocks);
    // Seconds clamped to 1..3600, as whole milliseconds.
    static uint32_t validateAudioDurationMs(double dSeconds);

    // The end row's handler: acknowledges only.
    static StreamCmdHandler doNothingRemCmdHndl;
};

// SPLLOG and SPLREP: signal lists and block limits.
class DataStreamCmdHndlBase
{
public:
    // Bands per spectrum resolution: octave, third octave, sixth, twelfth.
    static constexpr uint32_t m_resspec[4] = {12, 36, 66, 132};
    // The signal keywords joined by "|"; the keyword at position p selects
    // the CDataStreamSignal member p + 1.
    static const CParserCmdTypes::SCharDataAttr& m_seqeDStreamSignalSelect();

    // The signal list of the index-th parameter; 0 or the first error.
    static uint32_t doTranslateDataStreamSignalSelectionString(uint32_t u32Index,
                                                               const CParserCmdTypes::SParsedData& parsed,
                                                               CDataStreamSignalSelect::SData& selection);
    // The band of one signal from its numeric insertion: 0, 87 for a band
    // written with a decimal separator, 88 for a band outside the signal's
    // range or a band on a signal without bands.
    static uint32_t validateSignalBand(uint32_t u32Signal, const CParserCmdTypes::strNumInsData& insertion,
                                       int32_t& i32Band);

    static uint32_t doBaseStreamFromCmdHndl(const CParserCmdTypes::SParsedData& parsed, sRemCmdCtlData& ctl,
                                            EThreadXID eSender, CStreamingChannelId::Enum eChannel,
                                            uint32_t u32Mode);
    static uint32_t doBaseStreamCmdHndl(const CParserCmdTypes::SParsedData& parsed, sRemCmdCtlData& ctl,
                                        EThreadXID eSender, CStreamingChannelId::Enum eChannel, uint32_t u32Mode);
    static uint32_t doBaseStreamLiveCmdHndl(const CParserCmdTypes::SParsedData& parsed, sRemCmdCtlData& ctl,
                                            EThreadXID eSender, CStreamingChannelId::Enum eChannel);
    static uint32_t doBaseStopStreamCmdHndl(const CParserCmdTypes::SParsedData& parsed, sRemCmdCtlData& ctl,
                                            EThreadXID eSender, CStreamingChannelId::Enum eChannel);
};

class DataStreamCmdHndl final : public DataStreamCmdHndlBase
{
public:
    static StreamCmdHandler doBinaryStreamFromCmdHndl;
    static StreamCmdHandler doTextStreamFromCmdHndl;
    static StreamCmdHandler doBinaryStreamCmdHndl;
    static StreamCmdHandler doTextStreamCmdHndl;
    static StreamCmdHandler doStreamLiveCmdHndl;
    static StreamCmdHandler doStopStreamCmdHndl;
};

class ReportStreamCmdHndl final : public DataStreamCmdHndlBase
{
public:
    static StreamCmdHandler doBinaryStreamFromCmdHndl;
    static StreamCmdHandler doTextStreamFromCmdHndl;
    static StreamCmdHandler doBinaryStreamCmdHndl;
    static StreamCmdHandler doTextStreamCmdHndl;
    static StreamCmdHandler doStopStreamCmdHndl;
};

class AudioStreamCmdHndl final
{
public:
    static StreamCmdHandler doBinaryStreamFromCmdHndl;
    static StreamCmdHandler doTextStreamFromCmdHndl;
    static StreamCmdHandler doBinaryStreamCmdHndl;
    static StreamCmdHandler doTextStreamCmdHndl;
};

class WeatherStreamCmdHndl final
{
public:
    static StreamCmdHandler doBinaryStreamFromCmdHndl;
    static StreamCmdHandler doTextStreamFromCmdHndl;
    static StreamCmdHandler doBinaryStreamCmdHndl;
    static StreamCmdHandler doTextStreamCmdHndl;
    static StreamCmdHandler doStreamLiveCmdHndl;
    static StreamCmdHandler doStopStreamCmdHndl;
};

class StateOfHealthStreamCmdHndl final
{
public:
    static StreamCmdHandler doBinaryStreamCmdHndl;
    static StreamCmdHandler doTextStreamCmdHndl;
    static StreamCmdHandler doStopStreamCmdHndl;
};

class SystemExecCmdHndl final
{
public:
    // SYSTem:CONFiguration "name",<Base64 of a configuration file>.
    static StreamCmdHandler doExecSystemConfigCmdHndl;
    static constexpr uint32_t ERR_INVALID_NAME = 1054;
};

// Posts a message to the stream core: 0, or 750 when its queue refused it.
uint32_t sendToStreamCore(CStdMsg& msg);
}  // namespace Qor_Engine
