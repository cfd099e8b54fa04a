#pragma once
// A signed 64-bit millisecond time stamp kept in two 32-bit parameters of the
// parameter memory: the low word in the lower parameter, the high word in the
// upper one. Undefined is high word 0x7FFFFFFF with low word 0.
//
// Core thread only (the parameter memory's writer).

#include "CParams.h"

#include <cstdint>
#include <ctime>

namespace Qor_Engine
{
class CTimeStampParamReadOnly
{
public:
    static constexpr uint32_t UNDEFINED_HIGH_WORD = 0x7FFFFFFF;
    static constexpr int64_t UNDEFINED = static_cast<int64_t>(UNDEFINED_HIGH_WORD) << 32;

    CTimeStampParamReadOnly(CParams::Enum eLower, CParams::Enum eUpper) : m_eLower(eLower), m_eUpper(eUpper) {}

    // A word of a parameter beyond the parameter memory reads 0x7FFFFFFF.
    int64_t get() const;

protected:
    static uint32_t readWord(CParams::Enum eId);

    CParams::Enum m_eLower;
    CParams::Enum m_eUpper;
};

class CTimeStampParam : public CTimeStampParamReadOnly
{
public:
    enum ETzMode : uint32_t
    {
        // Milliseconds since 1970-01-01 UTC, in whole seconds.
        modeUtc = 0,
        // The local wall-clock time counted as if it were UTC, milliseconds
        // included: shown as it is, whatever the zone is later.
        modeTzLess = 1,
    };
    // Buffer sizes the text forms need, terminator included.
    static constexpr unsigned TIME_STR_SIZE = 20;          // "2024-01-02 03:04:05"
    static constexpr unsigned TIME_STR_MINUTES_SIZE = 17;  // "2024-01-02 03:04"
    static constexpr unsigned DATE_STR_SIZE = 11;          // "2024-01-02"

    CTimeStampParam(CParams::Enum eLower, CParams::Enum eUpper, ETzMode eMode)
        : CTimeStampParamReadOnly(eLower, eUpper), m_tz_mode(eMode)
    {
    }

    // Each word only into a parameter of the parameter memory.
    void store(int64_t i64Ms);
    int64_t getNow() const;
    void setToNow() { store(getNow()); }
    void setToUndefined() { store(UNDEFINED); }
    bool isUndefined() const { return readWord(m_eUpper) == UNDEFINED_HIGH_WORD; }

    // The value broken down, month counted 1..12 and year from 1900; null for
    // the undefined value or one that cannot be broken down. Mode 0 in the
    // local time zone, mode 1 as it is. Points into this object.
    const std::tm* getLocalTime();

    // Each writes nothing into a buffer smaller than its size and then
    // returns false.
    bool getTimeStr(char* pszBuf, unsigned u32Len);
    bool getTimeStrMinutes(char* pszBuf, unsigned u32Len);
    bool getDateStr(char* pszBuf, unsigned u32Len);

    ETzMode getMode() const { return m_tz_mode; }

private:
    ETzMode m_tz_mode;
    std::tm m_Tm{};
};
}  // namespace Qor_Engine
