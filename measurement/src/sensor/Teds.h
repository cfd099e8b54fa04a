#pragma once
// The content of the measurement microphone's TEDS memory and its coder.
//
// The program reads the first 96 bytes of the memory: page 0 holds an
// IEEE 1451.4 basic TEDS and the standard template 27 (microphone with
// built-in preamplifier) as a bit stream, page 1 the user calibration and
// page 2 the charge-injection (CIC) reference as little-endian byte records.
// TEDS turns these pages into the record CTedsTools and back; it keeps no
// state and never throws, so any thread may use it.
//
// Dates are calendar dates without a time zone: a day count since
// 1998-01-01 is midnight UTC of that date, whatever the process's time zone.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
// One page of the TEDS memory as a stream of bits: bit n of the stream is bit
// n mod 8 of byte n / 8, and every field is read and written least
// significant bit first.
struct TTEDSBitStream
{
    static constexpr uint32_t BYTES = 32;
    static constexpr uint32_t BITS = BYTES * 8;
    // The only layout there is: IEEE 1451.4 basic TEDS and template 27.
    static constexpr uint32_t FORMAT_IEEE1451_4 = 1;

    uint8_t au8Bytes[BYTES];  // packed
    uint8_t au8Bits[BITS];    // one cell per bit, 0 or 1
    uint32_t u32Pos;          // next bit to read or write
    uint32_t u32BitCount;     // bits written or expanded
    uint32_t u32Format;
};

struct TBasicTEDS
{
    uint32_t u32ManufacturerId;  // 14 bits
    uint32_t u32ModelNumber;     // 15 bits
    char cVersionLetter;         // Chr5
    uint32_t u32VersionNumber;   // 6 bits
    uint32_t u32SerialNumber;    // 24 bits
};

struct TTEDSTemplate27Data
{
    float f32Sensitivity;    // mV/Pa
    float f32SecondValue;    // carried through every rewrite
    int32_t i32Phantom;      // 2-bit field, 0..3
    uint32_t u32Flag;        // one bit, carried through
    uint32_t u32CalDay;      // 1..31
    uint32_t u32CalWeekDay;  // 0 Sunday .. 6 Saturday
    uint32_t u32CalMonth;    // 1..12
    uint32_t u32CalYear;
    int64_t i64CalTimeMs;    // midnight UTC of the calibration date, ms since 1970
    // Two initials and a zero byte, so that the first two read as a C text,
    // then the capsule type letter ('A', 'M' or 'B').
    char acCalInitials[4];
    uint32_t u32CalPeriod;   // 12 bits, carried through
    uint32_t u32StatusLetter;  // 'G' factory, 'S' calibration centre, 'K' user
};

// Page 1: the user calibration.
struct TMicUserData
{
    static constexpr uint8_t MARKER = 0xA1;

    uint8_t u8Marker;
    uint32_t u32Reserved;  // kept on rewrite
    uint8_t u8StatusLetter;
    float f32Sensitivity;  // mV/Pa
    uint32_t u32PackedDate;  // see packUserCalDate
    uint8_t u8Reserved;    // kept on rewrite
};

// Page 2: the CIC reference.
struct TCicRefData
{
    static constexpr uint8_t MARKER = 0xC1;

    uint8_t u8Marker;
    float f32LevelF1;  // dB SPL
    float f32LevelF2;  // dB SPL
    uint32_t u32TimeLow;  // seconds since 1970, bits 0..31
    uint8_t u8TimeHigh;   // bits 32..39
};

// Everything the program knows of a sensor's TEDS memory.
struct CTedsTools
{
    TTEDSTemplate27Data Template;
    TBasicTEDS Basic;
    TTEDSBitStream Stream;
    uint8_t au8Page1Raw[32];
    TMicUserData UserData;
    uint8_t au8Page2Raw[32];
    TCicRefData CicRef;
    bool bTemplateValid;

    // The CIC reference time (40 bits of seconds).
    int64_t cicReferenceSeconds() const
    {
        return static_cast<int64_t>(CicRef.u32TimeLow) | (static_cast<int64_t>(CicRef.u8TimeHigh) << 32);
    }
};

struct SCalDate
{
    uint32_t u32Day;
    uint32_t u32WeekDay;
    uint32_t u32Month;
    uint32_t u32Year;
};

class TEDS
{
public:
    static constexpr uint32_t TEMPLATE_ID = 27;
    static constexpr uint32_t PAGE0_BITS = 158;      // basic TEDS and template
    static constexpr uint32_t PAGE0_PACKED = 24;     // bytes a page-0 write packs
    static constexpr uint32_t EEPROM_READ_SIZE = 96; // pages 0, 1 and 2

    // Sensitivity: start 1e-5 V/Pa, tolerance 0.01 %; second value: start
    // 0.35, tolerance 1.75 %.
    static constexpr double SENS_START = 1e-5;
    static constexpr double SENS_TOLERANCE = 0.01;
    static constexpr double SECOND_START = 0.35;
    static constexpr double SECOND_TOLERANCE = 1.75;

    // Clears the stream and sets the format.
    static void PrepareBitStream(TTEDSBitStream& stream);
    // Expands the packed bytes into bit cells; the bit count becomes
    // bytes * 8 and the position 0.
    static bool BuildBitFieldFromByteField(TTEDSBitStream& stream, uint32_t u32Bytes);
    // Packs the first 192 bit cells into 24 bytes; gives 24.
    static uint32_t BuildByteFieldFromBitField(TTEDSBitStream& stream);
    // Reads n (<= 32) bits at the position and advances; 0 and no advance
    // when the stream would be overrun.
    static uint32_t ExctractNextNBitsFromStream(TTEDSBitStream& stream, uint32_t n);
    static bool InjectNextNBitsIntoStream(TTEDSBitStream& stream, uint32_t u32Value, uint32_t n);

    // Bits 0..63.
    static bool ParseBasicTEDS(TBasicTEDS& basic, TTEDSBitStream& stream);
    // False when a field does not fit its width.
    static bool EncodeBasicTEDS(const TBasicTEDS& basic, TTEDSBitStream& stream);
    // The two-bit template selector (bits 64, 65).
    static uint32_t GetTEDSDescriptor(TTEDSBitStream& stream);
    // Bits 64..157: false for another selector or template id, or a reserved
    // bit that is set.
    static bool ParseTEDSTemplate(TTEDSBitStream& stream, TTEDSTemplate27Data& tmpl);
    // False when a value cannot be coded: a sensitivity or second value
    // outside its code range, a date before 1998 or beyond the 16-bit day
    // count, a field wider than its bits.
    static bool EncodeTEDSTemplate(TTEDSBitStream& stream, const TTEDSTemplate27Data& tmpl);

    static void ParsePage2UserData(TMicUserData& user, const uint8_t* pu8Raw);
    // Fills all 32 bytes (15..31 zero).
    static void EncodeUserData2Page2(uint8_t* pu8Raw, const TMicUserData& user);
    static void ParsePage3CicReferenceData(TCicRefData& ref, const uint8_t* pu8Raw);
    static void EncodeCicReferenceDataToPage3(uint8_t* pu8Raw, const TCicRefData& ref);

    // The 96 bytes of pages 0..2 into a cleared record; valid only when
    // page 0 holds template 27.
    static bool DecodeEeprom(CTedsTools& record, const uint8_t* pu8Bytes96);
    // Page 0 of the record (basic TEDS and template) into 32 bytes; false
    // when a value cannot be coded.
    static bool EncodePage0(const CTedsTools& record, uint8_t* pu8Page32);

    // IEEE 1451.4 ConRelRes: start * (1 + 2 * tolerance / 100) ^ code.
    static double ConRelResToFloat(uint32_t u32Code, double f64Start, double f64TolerancePercent);
    // The nearest code; -1 for a value that is not positive (or NaN).
    static int64_t ConRelResFromFloat(double f64Value, double f64Start, double f64TolerancePercent);

    // IEEE 1451.4 five-bit characters.
    static uint32_t UIntToChr5Value(char c);
    static char Chr5VToUIntValue(uint32_t u32Code);

    static SCalDate CalculateCalDateFromNdays(uint32_t u32Days);
    static int64_t CalculateCalTimeSinceEpochFromDays(uint32_t u32Days);
    // Days since 1998-01-01; negative for an earlier or impossible date.
    static int64_t CalculateNDaysFromCalDate(const SCalDate& date);

    // Page-1 date word of a UTC time (seconds since 1970): year - 1980 in bits
    // 25..31, month 21..24, day 16..20, hour 11..15, minute 5..10, seconds / 2
    // in 0..4.
    static uint32_t packUserCalDate(int64_t i64UtcSeconds);
    // The word back as seconds since 1970 (UTC); out-of-range fields roll
    // over as in timegm.
    static int64_t unpackUserCalDate(uint32_t u32Packed);

    // printf into a text of at most 255 characters.
    static std::string strsprintf(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
};
}  // namespace Qor_Engine
