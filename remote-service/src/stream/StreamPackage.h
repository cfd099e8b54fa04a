#pragma once
// What a streaming client reads after its greeting: one package per piece of
// a stream channel (an error, the begin of a stream, a data block, the end of
// a stream), built here in one of two forms.
//   binary  StreamPackageHeader ("ZE", 8, 0, channel id, content id, u16
//           little-endian payload length), then the payload
//   text    "%u;%u;" with content id and channel id (content first), the
//           payload, a line feed; an empty payload ends the line after the
//           channel id ("4;1\n")
// Channel ids on TCP are not the members of CStreamingChannelId: SPLLOG 1,
// Audio 2, SOH 3, Weather 4, SPLREP 5, and 0 for the system channel.

#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
struct StreamPackageHeader
{
    char acMagic[2];        // "ZE"
    uint8_t u8HeaderLength;  // 8
    uint8_t u8Reserved;      // 0
    uint8_t u8ChannelId;     // on the wire, 0 for the system channel
    uint8_t u8ContentId;
    uint8_t au8PayloadLength[2];  // little-endian
};
static_assert(sizeof(StreamPackageHeader) == 8);
static_assert(offsetof(StreamPackageHeader, u8ChannelId) == 4);
static_assert(offsetof(StreamPackageHeader, au8PayloadLength) == 6);

class CStreamPackage
{
public:
    static constexpr std::size_t HEADER_SIZE = sizeof(StreamPackageHeader);
    static constexpr std::size_t BUFFER_SIZE = 2060;
    // A data block of the measurement program, or an error payload.
    static constexpr std::size_t MAX_PAYLOAD = 2048;
    static constexpr uint8_t SYSTEM_CHANNEL_ID = 0;

    // Mode 0 binary, 1 text; any other builds nothing (logged).
    explicit CStreamPackage(uint32_t u32PackagingMode);

    // A package of a channel member and a content member; the package length.
    // A payload beyond MAX_PAYLOAD is cut to it (logged).
    std::size_t createPackage(uint32_t u32Channel, uint32_t u32Content, const void* pData, std::size_t length);
    // An error package on the system channel.
    std::size_t createErrorPackage(const void* pData, std::size_t length);
    // An error package on a stream channel.
    std::size_t createErrorPackage(const void* pData, std::size_t length, uint32_t u32Channel);

    const uint8_t* dataptr() const { return m_au8Buffer; }
    std::size_t datalen() const { return m_Length; }

    // The channel id on TCP of a channel member; 0 (logged) for none.
    static uint8_t translateChannel(uint32_t u32Channel);

private:
    std::size_t build(uint8_t u8Channel, uint8_t u8Content, const void* pData, std::size_t length);

    uint32_t m_u32Mode;
    uint8_t m_au8Buffer[BUFFER_SIZE] = {};
    std::size_t m_Length = 0;
};
}  // namespace Qor_Engine
