#pragma once
// Builds battery controller status records for the tests, with a bitwise
// CRC of their own so that the table-driven one is not its own judge.

#include "BatteryStatus/MspBatteryStatus.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace zeltest
{
// CRC-16/CCITT-FALSE one bit at a time, straight from its definition.
inline uint16_t naiveCrcCcittFalse(const uint8_t* p, std::size_t n)
{
    uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < n; ++i)
    {
        crc ^= static_cast<uint16_t>(p[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : (crc << 1));
    }
    return crc;
}

class CStatusRecord
{
public:
    // A record of the given length and firmware version; the length byte
    // is the length unless set otherwise.
    CStatusRecord(unsigned uLength, uint8_t u8Major, uint8_t u8Minor) : m_uLength(uLength)
    {
        m_au8Bytes[0] = static_cast<uint8_t>(uLength);
        m_au8Bytes[1] = 'C';
        m_au8Bytes[2] = u8Major;
        m_au8Bytes[3] = u8Minor;
    }
    CStatusRecord& u8(unsigned uOffset, uint8_t v)
    {
        m_au8Bytes[uOffset] = v;
        return *this;
    }
    CStatusRecord& u16(unsigned uOffset, uint16_t v)
    {
        m_au8Bytes[uOffset] = static_cast<uint8_t>(v);
        m_au8Bytes[uOffset + 1] = static_cast<uint8_t>(v >> 8);
        return *this;
    }
    CStatusRecord& u32(unsigned uOffset, uint32_t v)
    {
        u16(uOffset, static_cast<uint16_t>(v));
        return u16(uOffset + 2, static_cast<uint16_t>(v >> 16));
    }
    // The CRC into the last two bytes of the checked length, high byte first.
    CStatusRecord& sealOver(unsigned uCheckedLength)
    {
        const uint16_t crc = naiveCrcCcittFalse(m_au8Bytes.data(), uCheckedLength - 2);
        m_au8Bytes[uCheckedLength - 2] = static_cast<uint8_t>(crc >> 8);
        m_au8Bytes[uCheckedLength - 1] = static_cast<uint8_t>(crc);
        return *this;
    }
    CStatusRecord& seal() { return sealOver(m_uLength); }

    const uint8_t* data() const { return m_au8Bytes.data(); }
    unsigned length() const { return m_uLength; }

    // The driver's exchange record around this status record.
    Qor_msp_battery::qoraudio_msp_battery_xchg_status xchg(uint32_t u32Valid = 1) const
    {
        Qor_msp_battery::qoraudio_msp_battery_xchg_status x{};
        x.u32StatusLength = m_uLength;
        x.u32StatusValid = u32Valid;
        std::memcpy(x.au8Status, m_au8Bytes.data(), m_au8Bytes.size());
        return x;
    }

    // The driver's text dump: a top row, then the given number of rows of
    // eight bytes as "xx " groups.
    std::string dump(unsigned uRows, const char* pszTopRow = "RX: status DRV:12") const
    {
        std::string strText = std::string(pszTopRow) + "\n";
        for (unsigned uRow = 0; uRow < uRows; ++uRow)
        {
            for (unsigned k = 0; k < 8; ++k)
            {
                char sz[4];
                const unsigned uIndex = uRow * 8 + k;  // rows past the record repeat zeros
                std::snprintf(sz, sizeof(sz), "%02x ", uIndex < m_au8Bytes.size() ? m_au8Bytes[uIndex] : 0);
                strText += sz;
            }
            strText += "\n";
        }
        return strText;
    }

private:
    unsigned m_uLength;
    std::array<uint8_t, 256> m_au8Bytes{};
};
}  // namespace zeltest
