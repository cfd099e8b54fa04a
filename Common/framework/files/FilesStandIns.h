#pragma once
// Small copies of three types that other folders of the tree will provide:
// the date-time value, the measurement-function value set and the 116-byte
// text record. The file toolkit uses each one only through the alias below,
// so moving over to the real type is a change of one include and one line;
// the copies carry the same member names and layout as the real types.

#include <cstdint>

namespace Qor_Engine
{
// Broken-down time with the nine 16-bit fields of the system's date-time
// value, in the same order.
struct CFilesLocalTime
{
    uint16_t m_u16Year = 0;
    uint16_t m_u16Month = 0;         // 1..12
    uint16_t m_u16DayOfWeek = 0;     // 1 Sunday .. 7 Saturday
    uint16_t m_u16Day = 0;
    uint16_t m_u16Hour = 0;
    uint16_t m_u16Minute = 0;
    uint16_t m_u16Second = 0;
    uint16_t m_u16Milliseconds = 0;
    uint16_t m_u16DaylightSaving = 0;  // 0, 1 or 0xFFFF (unknown)
};
static_assert(sizeof(CFilesLocalTime) == 18, "nine 16-bit fields and nothing else");

// The measurement functions as far as folder names need them: members and
// report texts.
struct CFilesMeasFunction
{
    enum Enum : uint32_t
    {
        SLM = 0,
        SOUND_INSULATION = 1,
        REVERBERATION_TIME = 2,
        STIPA = 3,
        NOISE_CURVES = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

// The 116-byte zero-terminated text record.
struct CFilesText
{
    struct SData
    {
        char String[116];
    };
};
static_assert(sizeof(CFilesText::SData) == 116);

using DirListLocalTime = CFilesLocalTime;
using DirMeasFunction = CFilesMeasFunction;
using FileNameText = CFilesText;
}  // namespace Qor_Engine
