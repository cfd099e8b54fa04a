#include "stream/StreamPackage.h"

#include "ZelLog.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr StreamPackageHeader kHeaderTemplate = {{'Z', 'E'}, 8, 0, 0, 0, {0, 0}};

// By table: the order of the members (Weather before SOH) is not the order of
// the ids on TCP.
constexpr uint8_t kau8ChannelIdOnTcp[CStreamingChannelId::ENUM_N] = {
    1,  // SPLLOG
    2,  // AUDIO
    4,  // WEATHER
    3,  // SOH
    5,  // SPLREP
};

uint8_t translateContent(uint32_t u32Content)
{
    if (u32Content >= CStreamingContentId::ERROR && u32Content <= CStreamingContentId::END_OF_STREAM)
        return static_cast<uint8_t>(u32Content);
    ZEL_LOG(ERROR, "Preparing data block - translate content ID error: unknown id %u", u32Content);
    return CStreamingContentId::UNUSED;
}
}  // namespace

CStreamPackage::CStreamPackage(uint32_t u32PackagingMode) : m_u32Mode(u32PackagingMode)
{
    if (m_u32Mode != CStreamPackagingMode::BINARY && m_u32Mode != CStreamPackagingMode::ASCII_TEXT)
        ZEL_LOG(CRIT, "Assertion failed: packaging mode %u is neither binary nor text", m_u32Mode);
}

uint8_t CStreamPackage::translateChannel(uint32_t u32Channel)
{
    if (u32Channel < CStreamingChannelId::ENUM_N)
        return kau8ChannelIdOnTcp[u32Channel];
    ZEL_LOG(ERROR, "Failed to translate an unknown streaming channel ID (%u) to true channel ID", u32Channel);
    ZEL_LOG(CRIT, "Assertion failed: channel member %u < %u", u32Channel, CStreamingChannelId::ENUM_N);
    return SYSTEM_CHANNEL_ID;
}

std::size_t CStreamPackage::createPackage(uint32_t u32Channel, uint32_t u32Content, const void* pData,
                                          std::size_t length)
{
    return build(translateChannel(u32Channel), translateContent(u32Content), pData, length);
}

std::size_t CStreamPackage::createErrorPackage(const void* pData, std::size_t length)
{
    return build(SYSTEM_CHANNEL_ID, CStreamingContentId::ERROR, pData, length);
}

std::size_t CStreamPackage::createErrorPackage(const void* pData, std::size_t length, uint32_t u32Channel)
{
    return build(translateChannel(u32Channel), CStreamingContentId::ERROR, pData, length);
}

std::size_t CStreamPackage::build(uint8_t u8Channel, uint8_t u8Content, const void* pData, std::size_t length)
{
    m_Length = 0;
    if (pData == nullptr)
        length = 0;
    if (length > MAX_PAYLOAD)
    {
        ZEL_LOG(ERROR, "Stream package payload of %zu bytes cut to %zu", length, MAX_PAYLOAD);
        length = MAX_PAYLOAD;
    }
    if (m_u32Mode == CStreamPackagingMode::BINARY)
    {
        StreamPackageHeader header = kHeaderTemplate;
        header.u8ChannelId = u8Channel;
        header.u8ContentId = u8Content;
        header.au8PayloadLength[0] = static_cast<uint8_t>(length);
        header.au8PayloadLength[1] = static_cast<uint8_t>(length >> 8);
        std::memcpy(m_au8Buffer, &header, HEADER_SIZE);
        if (length != 0)
            std::memcpy(m_au8Buffer + HEADER_SIZE, pData, length);
        return m_Length = HEADER_SIZE + length;
    }
    if (m_u32Mode == CStreamPackagingMode::ASCII_TEXT)
    {
        char* psz = reinterpret_cast<char*>(m_au8Buffer);
        const int n = std::snprintf(psz, BUFFER_SIZE, "%u;%u;", static_cast<unsigned>(u8Content),
                                    static_cast<unsigned>(u8Channel));
        // Without a payload the line ends after the channel id.
        std::size_t pos = static_cast<std::size_t>(n) - (length == 0 ? 1 : 0);
        if (length != 0)
        {
            std::memcpy(m_au8Buffer + pos, pData, length);
            pos += length;
        }
        m_au8Buffer[pos++] = '\n';
        return m_Length = pos;
    }
    return 0;
}
}  // namespace Qor_Engine
