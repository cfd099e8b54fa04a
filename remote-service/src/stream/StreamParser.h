#pragma once
// The command tables of the streaming ports and the parsers over them: the
// binary table on 51310 and 51311, the text table (with one system command,
// SYSTem:CONFiguration) on 51312 and 51313. Beside each table runs a column
// of the stream channel each row belongs to (-1 for a system row), which
// tells the server where a command's errors go.

#include "ValueSets/RecordingSelections.h"
#include "parser/RemoteParser.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
class CStreamParserBase : public CRemoteParser
{
public:
    static constexpr int32_t SYSTEM_ROW = -1;
    static constexpr uint32_t NUM_CHANNELS = CStreamingChannelId::ENUM_N;
    // In the order in which a command text is compared with them.
    static constexpr const char* m_pszChannelKeywords[NUM_CHANNELS] = {"SPLLOG", "AUDIO", "WEATHER", "SOH",
                                                                        "SPLREP"};
    static constexpr CStreamingChannelId::Enum m_eChannelIdOfChannelKeywords[NUM_CHANNELS] = {
        CStreamingChannelId::SPLLOG, CStreamingChannelId::AUDIO, CStreamingChannelId::WEATHER,
        CStreamingChannelId::SOH, CStreamingChannelId::SPLREP};

    // The tables must outlive the parser.
    CStreamParserBase(uint32_t u32SocketId, const RemoteCommandsSpec* pSpec, const int32_t* pai32Channels,
                      uint32_t u32NumRecords);

    uint32_t getObjectControlData() const noexcept override { return m_u32SocketId; }
    bool isValidIndex(uint32_t u32Index) const noexcept override { return u32Index < m_u32Records; }
    // The row's channel member, SYSTEM_ROW for a system row or an invalid row.
    int32_t getCmdListItemData(uint32_t u32Index) const noexcept;

    static uint32_t getNumberOfChannels() { return NUM_CHANNELS; }
    // nullptr and 0 beyond the last channel.
    static const char* getChannelKeywords(uint32_t u32Index);
    static uint32_t getChannelIdOfKeywords(uint32_t u32Index);
    // Whether the command text, after its leading white space, begins with a
    // channel keyword (without regard to case); the first such keyword in the
    // order above gives the channel. The comparison stops at the length or at
    // a zero byte.
    static bool commandStartsWithStreamingChannel(const char* pText, std::size_t length, uint32_t& u32Channel);

private:
    uint32_t m_u32SocketId;
    const int32_t* m_pai32Channels;
    uint32_t m_u32Records;
};

// Ports 51310 and 51311.
class CStreamParser final : public CStreamParserBase
{
public:
    // 15 commands and the end row.
    static constexpr uint32_t NUM_RECORDS = 16;
    static const RemoteCommandsSpec m_sSpecStreamRemoteCommand[NUM_RECORDS];
    static const int32_t m_ai32Channels[NUM_RECORDS];
    explicit CStreamParser(uint32_t u32SocketId)
        : CStreamParserBase(u32SocketId, m_sSpecStreamRemoteCommand, m_ai32Channels, NUM_RECORDS)
    {
    }
};

// Ports 51312 and 51313.
class CTextStreamParser final : public CStreamParserBase
{
public:
    // 14 commands and the end row.
    static constexpr uint32_t NUM_RECORDS = 15;
    static const RemoteCommandsSpec m_sSpecStreamRemoteCommand[NUM_RECORDS];
    static const int32_t m_ai32Channels[NUM_RECORDS];
    explicit CTextStreamParser(uint32_t u32SocketId)
        : CStreamParserBase(u32SocketId, m_sSpecStreamRemoteCommand, m_ai32Channels, NUM_RECORDS)
    {
    }
};
}  // namespace Qor_Engine
