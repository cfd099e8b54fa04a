#include "micsvc/MicService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

namespace mic_service_test
{
namespace
{
using Qor_Engine::CMicService;
using Models = CMicService::CSupportedModelNumbers;

TEST(MicServiceTest, ModelListsHaveTheirShape)
{
    // Own number, four microphones, terminator; the second list repeats its first microphone.
    for (const uint32_t* pList : {Models::m_dwSupportedPX410Models, Models::m_dwSupportedPX420Models})
    {
        EXPECT_EQ(pList[5], Models::TERMINATOR);
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(pList[i], Models::TERMINATOR);
    }
    EXPECT_EQ(Models::m_dwSupportedPX420Models[1], Models::m_dwSupportedPX420Models[2]);
    const std::set<uint32_t> px420(Models::m_dwSupportedPX420Models, Models::m_dwSupportedPX420Models + 5);
    EXPECT_EQ(px420.size(), 4u);
}

TEST(MicServiceTest, PreampFamilyOfEveryListedModel)
{
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(CMicService::getMicServicePreAmpTarget(Models::m_dwSupportedPX410Models[i]), 1u);
        EXPECT_EQ(CMicService::getMicServicePreAmpTarget(Models::m_dwSupportedPX420Models[i]), 2u);
    }
    // The terminator is no model; numbers of neither family have none.
    EXPECT_EQ(CMicService::getMicServicePreAmpTarget(0xFFFFFFFFu), 0u);
    EXPECT_EQ(CMicService::getMicServicePreAmpTarget(0), 0u);
    EXPECT_EQ(CMicService::getMicServicePreAmpTarget(10907), 0u);
    EXPECT_FALSE(Models::isPX410ModelSupported(0xFFFFFFFFu));
    EXPECT_FALSE(Models::isPX420ModelSupported(0xFFFFFFFFu));
}

TEST(MicServiceTest, CapsuleSerialNumbers)
{
    struct SCase
    {
        const char* pszSerial;
        bool bValid;
    };
    const SCase aCases[] = {
        {"1234", true},     {"1200", true},    {"123456", true}, {"A1234", true},  {"A12345", true},
        {"A10000", true},   {"0123", false},   {"A123", false},  {"A0123", false}, {"a1234", false},
        {"12A45", false},   {"1234567", false}, {"123", false},  {"", false},      {"AA123", false},
        {"12 45", false},   {"A", false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszSerial);
        EXPECT_EQ(CMicService::validateMicServiceCapsuleSerialNumber(c.pszSerial,
                                                                     static_cast<unsigned>(std::strlen(c.pszSerial))),
                  c.bValid);
    }
}

// The length decides, not a terminating zero: a client's buffer need not have one.
TEST(MicServiceTest, CapsuleSerialNumberReadsOnlyItsLength)
{
    const char acBuffer[] = {'4', '5', '6', '7', '8', '9', 'x', 'y'};
    EXPECT_TRUE(CMicService::validateMicServiceCapsuleSerialNumber(acBuffer, 4));
    EXPECT_TRUE(CMicService::validateMicServiceCapsuleSerialNumber(acBuffer, 6));
    EXPECT_FALSE(CMicService::validateMicServiceCapsuleSerialNumber(acBuffer, 7));
    const char acWithZero[] = {'1', '2', '\0', '4', '5'};
    EXPECT_FALSE(CMicService::validateMicServiceCapsuleSerialNumber(acWithZero, 5));
    EXPECT_FALSE(CMicService::validateMicServiceCapsuleSerialNumber(nullptr, 4));
}

TEST(MicServiceTest, CapsuleTypeFromSerialNumber)
{
    struct SCase
    {
        const char* pszSerial;
        char cType;
    };
    const SCase aCases[] = {
        {"60001", 'A'}, {"600012", 'B'}, {"A1234", 'M'}, {"A12345", 'M'},
        {"12345", 'B'}, {"1234", 'B'},   {"6234", 'B'},  {"", 'B'},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszSerial);
        EXPECT_EQ(CMicService::evaluateCapsuleTypeFromSerialNumber(c.pszSerial), c.cType);
    }
}

TEST(MicServiceTest, IntegerRangesAreInclusive)
{
    struct SRange
    {
        const char* pszName;
        bool (*fCheck)(uint32_t);
        uint32_t u32Min, u32Max;
    };
    const SRange aRanges[] = {
        {"model number", CMicService::isMicModelNumberValid, 100, 10999},
        {"capsule exchange model number", CMicService::isCapsuleXchgMicModelNumberValid, 100, 10999},
        {"capsule exchange year", CMicService::isCapsuleExchangeCalDateYearValid, 2001, 2099},
        {"TEDS light year", CMicService::isTedsLightCalDateYearValid, 1998, 2099},
        {"adapter model", CMicService::isCustomAdapterModelNumberSupported, 10000, 10999},
    };
    for (const SRange& r : aRanges)
    {
        SCOPED_TRACE(r.pszName);
        EXPECT_FALSE(r.fCheck(r.u32Min - 1));
        EXPECT_TRUE(r.fCheck(r.u32Min));
        EXPECT_TRUE(r.fCheck(r.u32Max));
        EXPECT_FALSE(r.fCheck(r.u32Max + 1));
        EXPECT_FALSE(r.fCheck(0xFFFFFFFFu));
    }
    EXPECT_TRUE(CMicService::isCustomAdapterSerialNumberValid(0));
    EXPECT_TRUE(CMicService::isCustomAdapterSerialNumberValid(999999));
    EXPECT_FALSE(CMicService::isCustomAdapterSerialNumberValid(1000000));
    EXPECT_FALSE(CMicService::isCustomAdapterSerialNumberValid(0xFFFFFFFFu));
}

TEST(MicServiceTest, SensitivityRangesAreInclusiveInSinglePrecision)
{
    struct SRange
    {
        const char* pszName;
        bool (*fCheck)(float);
        float f32Min, f32Max;
    };
    // The maxima as the TEDS editors write them: 4917.321 has the bits 0x4599AA91.
    float f32CustomMax;
    const uint32_t u32CustomMaxBits = 0x4599AA91u;
    std::memcpy(&f32CustomMax, &u32CustomMaxBits, sizeof f32CustomMax);
    const SRange aRanges[] = {
        {"capsule", CMicService::isCapsuleMicSensitivityValid, 5.0f, 100.0f},
        {"custom", CMicService::isCustomMicSensitivityValid, 0.1f, f32CustomMax},
        {"TEDS light", CMicService::isTedsLightMicSensitivityValid, 0.01f, 4920.0f},
    };
    for (const SRange& r : aRanges)
    {
        SCOPED_TRACE(r.pszName);
        EXPECT_TRUE(r.fCheck(r.f32Min));
        EXPECT_TRUE(r.fCheck(r.f32Max));
        EXPECT_FALSE(r.fCheck(std::nextafter(r.f32Min, 0.0f)));
        EXPECT_FALSE(r.fCheck(std::nextafter(r.f32Max, 1e9f)));
        EXPECT_FALSE(r.fCheck(std::numeric_limits<float>::quiet_NaN()));
        EXPECT_FALSE(r.fCheck(-r.f32Max));
    }
    EXPECT_FALSE(CMicService::isCapsuleMicSensitivityValid(4.999f));
}

TEST(MicServiceTest, CalibratorInitials)
{
    struct SCase
    {
        const char* pszText;
        unsigned u32Length;
        bool bValid;
    };
    const SCase aCases[] = {
        {"", 0, true},    {"K", 1, true},   {"KL", 2, true},  {"@_", 2, true},  {" .", 2, true},
        {",/", 2, true},  {"KLM", 3, false}, {"kL", 2, false}, {"K1", 2, false}, {"K-", 2, false},
        {"K\0", 2, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.pszText << "\" length " << c.u32Length);
        EXPECT_EQ(CMicService::validateCalInitials(c.pszText, c.u32Length), c.bValid);
    }
    // Every character of the allowed set passes alone; nothing else does.
    const std::string strAllowed = " ABCDEFGHIJKLMNOPQRSTUVWXYZ,./_@";
    for (int i = 0; i < 256; ++i)
    {
        const char c = static_cast<char>(i);
        EXPECT_EQ(CMicService::validateCalInitials(&c, 1), c != '\0' && strAllowed.find(c) != std::string::npos)
            << "character " << i;
    }
}

TEST(MicServiceTest, DefaultCalibrationDate)
{
    Qor_Engine::CDate::SData date{2024, 7, 9};
    CMicService::GetDefaultCalibrationDate(date);
    EXPECT_EQ(date.Year, 1998);
    EXPECT_EQ(date.Month, 1);
    EXPECT_EQ(date.Day, 1);
}
}  // namespace
}  // namespace mic_service_test
