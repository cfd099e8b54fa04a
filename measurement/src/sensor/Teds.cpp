#include "sensor/Teds.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Days from 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t y, uint32_t m, uint32_t d)
{
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct SCivil
{
    int64_t i64Year;
    uint32_t u32Month;
    uint32_t u32Day;
};
SCivil civilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const uint32_t d = static_cast<uint32_t>(doy - (153 * mp + 2) / 5 + 1);
    const uint32_t m = static_cast<uint32_t>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

bool isValidCivil(int64_t y, uint32_t m, uint32_t d)
{
    if (m < 1 || m > 12 || d < 1)
        return false;
    const SCivil back = civilFromDays(daysFromCivil(y, m, d));
    return back.i64Year == y && back.u32Month == m && back.u32Day == d;
}

const int64_t kDays1998 = daysFromCivil(1998, 1, 1);
constexpr int64_t kMsPerDay = 86400000;

// Basic TEDS and template 27 field widths, in stream order.
constexpr uint32_t kManufacturerBits = 14;
constexpr uint32_t kModelBits = 15;
constexpr uint32_t kVersionLetterBits = 5;
constexpr uint32_t kVersionNumberBits = 6;
constexpr uint32_t kSerialBits = 24;
constexpr uint32_t kSelectorBits = 2;
constexpr uint32_t kTemplateIdBits = 8;
constexpr uint32_t kSensitivityBits = 16;
constexpr uint32_t kSecondValueBits = 8;
constexpr uint32_t kPhantomBits = 2;
constexpr uint32_t kDayCountBits = 16;
constexpr uint32_t kChr5Bits = 5;
constexpr uint32_t kPeriodBits = 12;
constexpr uint32_t kStatusBits = 11;
constexpr uint32_t kBasicTedsEnd = 64;

bool fits(uint32_t u32Value, uint32_t n)
{
    return n >= 32 || u32Value < (1u << n);
}

uint32_t readU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
void writeU32(uint8_t* p, uint32_t u)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}
float readF32(const uint8_t* p)
{
    const uint32_t u = readU32(p);
    float f;
    std::memcpy(&f, &u, sizeof(f));
    return f;
}
void writeF32(uint8_t* p, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    writeU32(p, u);
}
}  // namespace

void TEDS::PrepareBitStream(TTEDSBitStream& stream)
{
    std::memset(&stream, 0, sizeof(stream));
    stream.u32Format = TTEDSBitStream::FORMAT_IEEE1451_4;
}

bool TEDS::BuildBitFieldFromByteField(TTEDSBitStream& stream, uint32_t u32Bytes)
{
    if (u32Bytes > TTEDSBitStream::BYTES)
        return false;
    for (uint32_t i = 0; i < u32Bytes * 8; ++i)
        stream.au8Bits[i] = (stream.au8Bytes[i / 8] >> (i % 8)) & 1u;
    stream.u32BitCount = u32Bytes * 8;
    stream.u32Pos = 0;
    return true;
}

uint32_t TEDS::BuildByteFieldFromBitField(TTEDSBitStream& stream)
{
    for (uint32_t u32Byte = 0; u32Byte < PAGE0_PACKED; ++u32Byte)
    {
        uint8_t u8 = 0;
        for (uint32_t b = 0; b < 8; ++b)
            u8 |= static_cast<uint8_t>((stream.au8Bits[u32Byte * 8 + b] & 1u) << b);
        stream.au8Bytes[u32Byte] = u8;
    }
    return PAGE0_PACKED;
}

uint32_t TEDS::ExctractNextNBitsFromStream(TTEDSBitStream& stream, uint32_t n)
{
    if (n > 32 || stream.u32Pos + n > TTEDSBitStream::BITS)
        return 0;
    uint32_t u32Value = 0;
    for (uint32_t i = 0; i < n; ++i)
        u32Value |= static_cast<uint32_t>(stream.au8Bits[stream.u32Pos + i] & 1u) << i;
    stream.u32Pos += n;
    return u32Value;
}

bool TEDS::InjectNextNBitsIntoStream(TTEDSBitStream& stream, uint32_t u32Value, uint32_t n)
{
    if (n > 32 || stream.u32Pos + n > TTEDSBitStream::BITS || !fits(u32Value, n))
        return false;
    for (uint32_t i = 0; i < n; ++i)
        stream.au8Bits[stream.u32Pos + i] = static_cast<uint8_t>((u32Value >> i) & 1u);
    stream.u32Pos += n;
    if (stream.u32Pos > stream.u32BitCount)
        stream.u32BitCount = stream.u32Pos;
    return true;
}

bool TEDS::ParseBasicTEDS(TBasicTEDS& basic, TTEDSBitStream& stream)
{
    stream.u32Pos = 0;
    basic.u32ManufacturerId = ExctractNextNBitsFromStream(stream, kManufacturerBits);
    basic.u32ModelNumber = ExctractNextNBitsFromStream(stream, kModelBits);
    basic.cVersionLetter = Chr5VToUIntValue(ExctractNextNBitsFromStream(stream, kVersionLetterBits));
    basic.u32VersionNumber = ExctractNextNBitsFromStream(stream, kVersionNumberBits);
    basic.u32SerialNumber = ExctractNextNBitsFromStream(stream, kSerialBits);
    return stream.u32Pos == kBasicTedsEnd;
}

bool TEDS::EncodeBasicTEDS(const TBasicTEDS& basic, TTEDSBitStream& stream)
{
    stream.u32Pos = 0;
    return InjectNextNBitsIntoStream(stream, basic.u32ManufacturerId, kManufacturerBits) &&
           InjectNextNBitsIntoStream(stream, basic.u32ModelNumber, kModelBits) &&
           InjectNextNBitsIntoStream(stream, UIntToChr5Value(basic.cVersionLetter), kVersionLetterBits) &&
           InjectNextNBitsIntoStream(stream, basic.u32VersionNumber, kVersionNumberBits) &&
           InjectNextNBitsIntoStream(stream, basic.u32SerialNumber, kSerialBits);
}

uint32_t TEDS::GetTEDSDescriptor(TTEDSBitStream& stream)
{
    stream.u32Pos = kBasicTedsEnd;
    return ExctractNextNBitsFromStream(stream, kSelectorBits);
}

bool TEDS::ParseTEDSTemplate(TTEDSBitStream& stream, TTEDSTemplate27Data& tmpl)
{
    std::memset(&tmpl, 0, sizeof(tmpl));
    stream.u32Pos = kBasicTedsEnd;
    if (ExctractNextNBitsFromStream(stream, kSelectorBits) != 0)
        return false;
    if (ExctractNextNBitsFromStream(stream, kTemplateIdBits) != TEMPLATE_ID)
        return false;
    if (ExctractNextNBitsFromStream(stream, 1) != 0)
        return false;
    // Double precision first, then the single-precision V/Pa times 1000:
    // the value the rest of the program has always compared against.
    const uint32_t u32SensCode = ExctractNextNBitsFromStream(stream, kSensitivityBits);
    const float f32VperPa = static_cast<float>(ConRelResToFloat(u32SensCode, SENS_START, SENS_TOLERANCE));
    tmpl.f32Sensitivity = f32VperPa * 1000.0f;
    const uint32_t u32SecondCode = ExctractNextNBitsFromStream(stream, kSecondValueBits);
    tmpl.f32SecondValue = static_cast<float>(ConRelResToFloat(u32SecondCode, SECOND_START, SECOND_TOLERANCE));
    tmpl.i32Phantom = static_cast<int32_t>(ExctractNextNBitsFromStream(stream, kPhantomBits));
    if (ExctractNextNBitsFromStream(stream, 2) != 0)
        return false;
    tmpl.u32Flag = ExctractNextNBitsFromStream(stream, 1);
    const uint32_t u32Days = ExctractNextNBitsFromStream(stream, kDayCountBits);
    const SCalDate date = CalculateCalDateFromNdays(u32Days);
    tmpl.u32CalDay = date.u32Day;
    tmpl.u32CalWeekDay = date.u32WeekDay;
    tmpl.u32CalMonth = date.u32Month;
    tmpl.u32CalYear = date.u32Year;
    tmpl.i64CalTimeMs = CalculateCalTimeSinceEpochFromDays(u32Days);
    tmpl.acCalInitials[0] = Chr5VToUIntValue(ExctractNextNBitsFromStream(stream, kChr5Bits));
    tmpl.acCalInitials[1] = Chr5VToUIntValue(ExctractNextNBitsFromStream(stream, kChr5Bits));
    tmpl.acCalInitials[2] = '\0';
    tmpl.acCalInitials[3] = Chr5VToUIntValue(ExctractNextNBitsFromStream(stream, kChr5Bits));
    tmpl.u32CalPeriod = ExctractNextNBitsFromStream(stream, kPeriodBits);
    tmpl.u32StatusLetter = ExctractNextNBitsFromStream(stream, kStatusBits);
    return stream.u32Pos == PAGE0_BITS;
}

bool TEDS::EncodeTEDSTemplate(TTEDSBitStream& stream, const TTEDSTemplate27Data& tmpl)
{
    const int64_t i64SensCode =
        ConRelResFromFloat(static_cast<double>(tmpl.f32Sensitivity) / 1000.0, SENS_START, SENS_TOLERANCE);
    const int64_t i64SecondCode =
        ConRelResFromFloat(static_cast<double>(tmpl.f32SecondValue), SECOND_START, SECOND_TOLERANCE);
    const int64_t i64Days = CalculateNDaysFromCalDate(
        {tmpl.u32CalDay, tmpl.u32CalWeekDay, tmpl.u32CalMonth, tmpl.u32CalYear});
    if (i64SensCode < 0 || i64SensCode >= (1 << kSensitivityBits) || i64SecondCode < 0 ||
        i64SecondCode >= (1 << kSecondValueBits) || i64Days < 0 || i64Days >= (1 << kDayCountBits) ||
        tmpl.i32Phantom < 0)
        return false;
    stream.u32Pos = kBasicTedsEnd;
    return InjectNextNBitsIntoStream(stream, 0, kSelectorBits) &&
           InjectNextNBitsIntoStream(stream, TEMPLATE_ID, kTemplateIdBits) &&
           InjectNextNBitsIntoStream(stream, 0, 1) &&
           InjectNextNBitsIntoStream(stream, static_cast<uint32_t>(i64SensCode), kSensitivityBits) &&
           InjectNextNBitsIntoStream(stream, static_cast<uint32_t>(i64SecondCode), kSecondValueBits) &&
           InjectNextNBitsIntoStream(stream, static_cast<uint32_t>(tmpl.i32Phantom), kPhantomBits) &&
           InjectNextNBitsIntoStream(stream, 0, 2) && InjectNextNBitsIntoStream(stream, tmpl.u32Flag, 1) &&
           InjectNextNBitsIntoStream(stream, static_cast<uint32_t>(i64Days), kDayCountBits) &&
           InjectNextNBitsIntoStream(stream, UIntToChr5Value(tmpl.acCalInitials[0]), kChr5Bits) &&
           InjectNextNBitsIntoStream(stream, UIntToChr5Value(tmpl.acCalInitials[1]), kChr5Bits) &&
           InjectNextNBitsIntoStream(stream, UIntToChr5Value(tmpl.acCalInitials[3]), kChr5Bits) &&
           InjectNextNBitsIntoStream(stream, tmpl.u32CalPeriod, kPeriodBits) &&
           InjectNextNBitsIntoStream(stream, tmpl.u32StatusLetter, kStatusBits);
}

void TEDS::ParsePage2UserData(TMicUserData& user, const uint8_t* pu8Raw)
{
    user.u8Marker = pu8Raw[0];
    user.u32Reserved = readU32(pu8Raw + 1);
    user.u8StatusLetter = pu8Raw[5];
    user.f32Sensitivity = readF32(pu8Raw + 6);
    user.u32PackedDate = readU32(pu8Raw + 10);
    user.u8Reserved = pu8Raw[14];
}

void TEDS::EncodeUserData2Page2(uint8_t* pu8Raw, const TMicUserData& user)
{
    std::memset(pu8Raw, 0, 32);
    pu8Raw[0] = user.u8Marker;
    writeU32(pu8Raw + 1, user.u32Reserved);
    pu8Raw[5] = user.u8StatusLetter;
    writeF32(pu8Raw + 6, user.f32Sensitivity);
    writeU32(pu8Raw + 10, user.u32PackedDate);
    pu8Raw[14] = user.u8Reserved;
}

void TEDS::ParsePage3CicReferenceData(TCicRefData& ref, const uint8_t* pu8Raw)
{
    ref.u8Marker = pu8Raw[0];
    ref.u32TimeLow = readU32(pu8Raw + 1);
    ref.u8TimeHigh = pu8Raw[5];
    ref.f32LevelF1 = readF32(pu8Raw + 6);
    ref.f32LevelF2 = readF32(pu8Raw + 10);
}

void TEDS::EncodeCicReferenceDataToPage3(uint8_t* pu8Raw, const TCicRefData& ref)
{
    std::memset(pu8Raw, 0, 32);
    pu8Raw[0] = ref.u8Marker;
    writeU32(pu8Raw + 1, ref.u32TimeLow);
    pu8Raw[5] = ref.u8TimeHigh;
    writeF32(pu8Raw + 6, ref.f32LevelF1);
    writeF32(pu8Raw + 10, ref.f32LevelF2);
}

bool TEDS::DecodeEeprom(CTedsTools& record, const uint8_t* pu8Bytes96)
{
    std::memset(&record, 0, sizeof(record));
    PrepareBitStream(record.Stream);
    std::memcpy(record.Stream.au8Bytes, pu8Bytes96, 32);
    std::memcpy(record.au8Page1Raw, pu8Bytes96 + 32, 32);
    std::memcpy(record.au8Page2Raw, pu8Bytes96 + 64, 32);
    BuildBitFieldFromByteField(record.Stream, TTEDSBitStream::BYTES);
    ParseBasicTEDS(record.Basic, record.Stream);
    if (GetTEDSDescriptor(record.Stream) != 0 || !ParseTEDSTemplate(record.Stream, record.Template))
        return false;
    ParsePage2UserData(record.UserData, record.au8Page1Raw);
    ParsePage3CicReferenceData(record.CicRef, record.au8Page2Raw);
    record.bTemplateValid = true;
    return true;
}

bool TEDS::EncodePage0(const CTedsTools& record, uint8_t* pu8Page32)
{
    TTEDSBitStream stream;
    PrepareBitStream(stream);
    if (!EncodeBasicTEDS(record.Basic, stream) || !EncodeTEDSTemplate(stream, record.Template))
        return false;
    BuildByteFieldFromBitField(stream);
    std::memset(pu8Page32, 0, 32);
    std::memcpy(pu8Page32, stream.au8Bytes, PAGE0_PACKED);
    return true;
}

double TEDS::ConRelResToFloat(uint32_t u32Code, double f64Start, double f64TolerancePercent)
{
    return f64Start * std::pow(1.0 + 2.0 * f64TolerancePercent / 100.0, static_cast<double>(u32Code));
}

int64_t TEDS::ConRelResFromFloat(double f64Value, double f64Start, double f64TolerancePercent)
{
    if (!(f64Value > 0.0) || !std::isfinite(f64Value))
        return -1;
    const double f64Code =
        std::floor(std::log(f64Value / f64Start) / std::log(1.0 + 2.0 * f64TolerancePercent / 100.0) + 0.5);
    if (f64Code < 0.0)
        return -1;
    if (f64Code > 1e12)
        return static_cast<int64_t>(1e12);
    return static_cast<int64_t>(f64Code);
}

uint32_t TEDS::UIntToChr5Value(char c)
{
    switch (c)
    {
    case ' ': return 0;
    case ',': return 27;
    case '.': return 28;
    case '/': return 29;
    case '_': return 30;
    case '@': return 31;
    default: return static_cast<uint32_t>(static_cast<unsigned char>(c)) & 0x1Fu;
    }
}

char TEDS::Chr5VToUIntValue(uint32_t u32Code)
{
    static constexpr char kacTable[33] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ,./_@";
    return kacTable[u32Code & 0x1Fu];
}

SCalDate TEDS::CalculateCalDateFromNdays(uint32_t u32Days)
{
    const int64_t i64Days = kDays1998 + u32Days;
    const SCivil civil = civilFromDays(i64Days);
    // 1970-01-01 was a Thursday.
    const uint32_t u32WeekDay = static_cast<uint32_t>(((i64Days % 7) + 7 + 4) % 7);
    return {civil.u32Day, u32WeekDay, civil.u32Month, static_cast<uint32_t>(civil.i64Year)};
}

int64_t TEDS::CalculateCalTimeSinceEpochFromDays(uint32_t u32Days)
{
    return (kDays1998 + u32Days) * kMsPerDay;
}

int64_t TEDS::CalculateNDaysFromCalDate(const SCalDate& date)
{
    if (!isValidCivil(date.u32Year, date.u32Month, date.u32Day))
        return -1;
    const int64_t i64Days = daysFromCivil(date.u32Year, date.u32Month, date.u32Day) - kDays1998;
    return i64Days;
}

uint32_t TEDS::packUserCalDate(int64_t i64UtcSeconds)
{
    const int64_t i64Days = i64UtcSeconds >= 0 ? i64UtcSeconds / 86400 : (i64UtcSeconds - 86399) / 86400;
    const int64_t i64SecOfDay = i64UtcSeconds - i64Days * 86400;
    const SCivil civil = civilFromDays(i64Days);
    const uint32_t u32Year = static_cast<uint32_t>(civil.i64Year - 1980) & 0x7Fu;
    const uint32_t u32Hour = static_cast<uint32_t>(i64SecOfDay / 3600);
    const uint32_t u32Minute = static_cast<uint32_t>((i64SecOfDay / 60) % 60);
    const uint32_t u32Second = static_cast<uint32_t>(i64SecOfDay % 60);
    return u32Year << 25 | civil.u32Month << 21 | civil.u32Day << 16 | u32Hour << 11 | u32Minute << 5 |
           u32Second / 2;
}

int64_t TEDS::unpackUserCalDate(uint32_t u32Packed)
{
    const int64_t i64Year = 1980 + (u32Packed >> 25);
    const int64_t i64Month = (u32Packed >> 21) & 0x0F;
    const int64_t i64Day = (u32Packed >> 16) & 0x1F;
    const int64_t i64Hour = (u32Packed >> 11) & 0x1F;
    const int64_t i64Minute = (u32Packed >> 5) & 0x3F;
    const int64_t i64Second = (u32Packed & 0x1F) * 2;
    // Month and day 0 roll back as timegm rolls them: month 0 is December of
    // the year before, day 0 the last day of the month before; a month beyond
    // 12 runs into the next year.
    const int64_t i64MonthIndex = i64Month - 1;
    const int64_t i64YearAdj = i64Year + (i64MonthIndex < 0 ? -1 : i64MonthIndex / 12);
    const uint32_t u32Month = static_cast<uint32_t>((i64MonthIndex + 12) % 12 + 1);
    const int64_t i64Days = daysFromCivil(i64YearAdj, u32Month, 1) + i64Day - 1;
    return i64Days * 86400 + i64Hour * 3600 + i64Minute * 60 + i64Second;
}

std::string TEDS::strsprintf(const char* pszFormat, ...)
{
    char szBuffer[256];
    va_list args;
    va_start(args, pszFormat);
    const int iLen = std::vsnprintf(szBuffer, sizeof(szBuffer), pszFormat, args);
    va_end(args);
    return iLen < 0 ? std::string() : std::string(szBuffer);
}
}  // namespace Qor_Engine
