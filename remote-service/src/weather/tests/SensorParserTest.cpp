// Station replies taken apart: SDI-12 data replies and Vaisala ASCII rows.

#include "weather/SensorParser.h"
#include "weather/SensorBase.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace sensor_parser_test
{

using namespace Qor_Engine;

namespace
{
using Parser = ZeSensorParser;

// The marker for a missing value is asked for through the code's own predicate, so these tests do
// not depend on how that marker is stored.
bool isUndef(float f)
{
    return isValueUndefined(f);
}
}  // namespace

TEST(WeatherSensorParser, NumberItemsAcceptOnlyDigitsASignInFrontAndOneDecimalPoint)
{
    // The same text goes through both translators, with a separate verdict for each, because
    // "+0.5" is a good float and yet no unsigned integer.
    struct SCase
    {
        std::string strItem;
        bool bFloatOk;
        // Looked at where bFloatOk is set; in the other rows the 0 is a filler.
        float fValue;
        bool bUIntOk;
        uint32_t u32Value;
    };
    // The long rows separate value from length. 4294967296 is 2^32, one more than a uint32_t
    // holds, but a float stores it exactly. Thirty-five sevens still fit a float, whose limit is
    // about 3.4e38. Thirty-six ones would be about 1.1e35 and fit as well, so that row can fail by
    // its length alone.
    const SCase aCases[] = {
        {"+0.5", true, 0.5f, false, 0},
        {"-12.25", true, -12.25f, false, 0},
        {"236", true, 236.0f, true, 236},
        {"+236", true, 236.0f, true, 236},
        {"1013.2", true, 1013.2f, false, 0},
        {"", false, 0, false, 0},
        {"+", false, 0, false, 0},
        {"12a", false, 0, false, 0},
        {"1-2", false, 0, false, 0},
        {"1.2.3", false, 0, false, 0},
        {"#", false, 0, false, 0},
        {"4294967296", true, 4294967296.0f, false, 0},  // beyond 32 bits
        {std::string(35, '7'), true, 7.7777777e34f, false, 0},
        // Longer than the number buffer: rejected, not cut and not copied past it.
        {std::string(36, '1'), false, 0, false, 0},
        {"+" + std::string(200, '9'), false, 0, false, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE("item \"" + c.strItem + "\"");
        // No row expects -1.0f, so finding it afterwards shows that the translator left its output
        // alone.
        float f = -1.0f;
        EXPECT_EQ(Parser::translateFloat(c.strItem, f), c.bFloatOk);
        if (c.bFloatOk)
            EXPECT_FLOAT_EQ(f, c.fValue);
        else
            EXPECT_EQ(f, -1.0f) << "a failed item leaves the value";
        // 4711 plays the same part for integers: no row translates to it, and a failed call must
        // leave it standing.
        uint32_t u32 = 4711;
        EXPECT_EQ(Parser::translateUInt(c.strItem, u32), c.bUIntOk);
        EXPECT_EQ(u32, c.bUIntOk ? c.u32Value : 4711u);
    }
}

TEST(WeatherSensorParser, NumbersDoNotFollowTheLocale)
{
    // With a null pointer setlocale asks without changing anything. The text it returns may be
    // overwritten by the next setlocale call, so it is copied before the loop below makes one.
    const char* pszOld = std::setlocale(LC_NUMERIC, nullptr);
    const std::string strOld = pszOld != nullptr ? pszOld : "C";
    bool bCommaLocale = false;
    // Locale names differ between systems. A name that is not installed yields null and leaves the
    // current locale as it was, so the loop can simply try the next.
    for (const char* pszLocale : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, pszLocale) != nullptr)
        {
            bCommaLocale = true;
            break;
        }
    float f = 0.0f;
    // A locale-bound conversion such as strtod would stop at the point under a decimal comma and
    // make 23 of "23.4", while taking "23,4" whole. These are EXPECT checks so that a failure
    // still reaches the line that restores the locale, which belongs to the whole process and
    // would otherwise leak into later tests.
    EXPECT_TRUE(Parser::translateFloat("23.4", f));
    EXPECT_FLOAT_EQ(f, 23.4f);
    EXPECT_FALSE(Parser::translateFloat("23,4", f));
    std::setlocale(LC_NUMERIC, strOld.c_str());
    if (!bCommaLocale)
        GTEST_SKIP() << "no locale with a decimal comma installed; checked under \"C\" only";
}

// Parsing cuts the reply into items and accepts wrong counts and bad numbers; the translation then
// judges both. Only a reply with no content fails in the first step.
TEST(WeatherSensorParser, Sdi12WindReplies)
{
    struct SCase
    {
        const char* pszReply;
        bool bParses;
        bool bTranslates;
    };
    // A good reply has seven items: the address, three directions and three speeds. A sign starts
    // a new item, so "0-5+240..." still has seven and fails because "-5" is no unsigned number,
    // not because of its count.
    const SCase aCases[] = {
        {"0+236+240+246+0.5+0.7+0.9\r\n", true, true},
        {"1+0+5+359+0.0+12.5+30.1", true, true},
        {"0+236+240+246+0.5+0.7\r\n", true, false},       // six items
        {"0+236+240+246+0.5+0.7+0.9+1\r\n", true, false}, // eight
        {"0-5+240+246+0.5+0.7+0.9\r\n", true, false},     // no negative direction
        {"0+2x6+240+246+0.5+0.7+0.9\r\n", true, false},
        {"\r\n", false, false},
        {"", false, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "reply \"" << c.pszReply << "\"");
        Parser::PARSED_ROW_DATA parsed;
        ASSERT_EQ(Parser::parseSdi12Response(c.pszReply, parsed), c.bParses);
        CWeatherWindDataValues::SData wind{};
        // A zeroed struct would read as calm wind from north. Marking it undefined first lets the
        // checks below tell "nothing written" from "zero written".
        setWindUndefined(wind);
        EXPECT_EQ(Parser::translateSdi12Wind(parsed, wind), c.bTranslates);
        if (!c.bTranslates)
        {
            EXPECT_TRUE(isUndef(wind.SpeedAvg));
            EXPECT_EQ(wind.DirectionAvg, CWeatherWindDataValues::DIRECTION_UNDEFINED);
        }
    }

    Parser::PARSED_ROW_DATA parsed;
    ASSERT_TRUE(Parser::parseSdi12Response("0+236+240+246+0.5+0.7+0.9\r\n", parsed));
    // The address counts as item 0, items keep their sign, and the line end is not part of the
    // last one.
    EXPECT_EQ(parsed.uItems, 7u);
    EXPECT_EQ(parsed.item(0), "0");
    EXPECT_EQ(parsed.item(6), "+0.9");
    CWeatherWindDataValues::SData wind{};
    ASSERT_TRUE(Parser::translateSdi12Wind(parsed, wind));
    EXPECT_EQ(wind.DirectionMin, 236);
    EXPECT_EQ(wind.DirectionAvg, 240);
    EXPECT_EQ(wind.DirectionMax, 246);
    EXPECT_FLOAT_EQ(wind.SpeedMin, 0.5f);
    EXPECT_FLOAT_EQ(wind.SpeedAvg, 0.7f);
    EXPECT_FLOAT_EQ(wind.SpeedMax, 0.9f);
}

TEST(WeatherSensorParser, Sdi12PtuAndPrecipitationReplies)
{
    Parser::PARSED_ROW_DATA parsed;
    ASSERT_TRUE(Parser::parseSdi12Response("0+23.4+45.2+1013.2\r\n", parsed));
    CWeatherPtuDataValues::SData ptu{};
    ASSERT_TRUE(Parser::translateSdi12Ptu(parsed, ptu));
    EXPECT_FLOAT_EQ(ptu.Temperature, 23.4f);
    EXPECT_FLOAT_EQ(ptu.RelHumidity, 45.2f);
    EXPECT_FLOAT_EQ(ptu.AirPressure, 1013.2f);
    // Three items where four are needed. ptu still holds the values of the reply before, so a
    // translation that wrote as it went would leave -3.5 behind.
    ASSERT_TRUE(Parser::parseSdi12Response("0-3.5+45.2\r\n", parsed));
    EXPECT_FALSE(Parser::translateSdi12Ptu(parsed, ptu));
    EXPECT_FLOAT_EQ(ptu.Temperature, 23.4f) << "a reply that fails writes nothing";

    // Rain intensity is item 3 and hail intensity item 6, counted from the address as item 0. No
    // other item has the value 1.5 or 0.3, so a wrong index shows.
    ASSERT_TRUE(Parser::parseSdi12Response("0+0.02+5+1.5+0.0+0+0.3\r\n", parsed));
    CWeatherPrecipitationDataValues::SData precipitation{};
    ASSERT_TRUE(Parser::translateSdi12Precipitation(parsed, precipitation));
    EXPECT_FLOAT_EQ(precipitation.RainIntensity, 1.5f);
    EXPECT_FLOAT_EQ(precipitation.HailIntensity, 0.3f);
}

TEST(WeatherSensorParser, MoreThanSixtyFourItemsOrFourRowsFailTheParse)
{
    // The address and 63 values make exactly 64 items, the last count that passes; one more "+1"
    // makes 65.
    std::string strSdi12 = "0";
    for (int i = 0; i < 63; ++i)
        strSdi12 += "+1";
    Parser::PARSED_ROW_DATA parsed;
    EXPECT_TRUE(Parser::parseSdi12Response(strSdi12, parsed));
    EXPECT_EQ(parsed.uItems, 64u);
    EXPECT_FALSE(Parser::parseSdi12Response(strSdi12 + "+1", parsed));

    // The head "0R1" uses up one of the 64 items too, which leaves room for 63 behind it.
    std::string strAscii = "0R1";
    for (int i = 0; i < 63; ++i)
        strAscii += ",a";
    EXPECT_TRUE(Parser::parseParamResponse(strAscii, parsed));
    EXPECT_FALSE(Parser::parseParamResponse(strAscii + ",a", parsed));

    // Four rows of two items are far below the item limit, so the fifth row fails on the row limit
    // alone.
    EXPECT_TRUE(Parser::parseParamResponse("0R1,a\r\n0R2,b\r\n0R3,c\r\n0R4,d\r\n", parsed));
    EXPECT_EQ(parsed.uRows, 4u);
    EXPECT_FALSE(Parser::parseParamResponse("0R1,a\r\n0R2,b\r\n0R3,c\r\n0R4,d\r\n0R5,e\r\n", parsed));
}

TEST(WeatherSensorParser, AsciiWindRows)
{
    struct SCase
    {
        const char* pszReply;
        Parser::EGroupResult eResult;
    };
    // MISSING means that no row has the head 0R1; FAILED means that the row is there but one of
    // its six values is absent or unusable. With "Dq" the row still has six items, yet Dn is not
    // among them.
    const SCase aCases[] = {
        {"0R1,Dn=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=0.9M\r\n", Parser::GROUP_TRANSLATED},
        // Items of other keys are passed over.
        {"0R1,Dn=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=0.9M,Th=12.0C\r\n", Parser::GROUP_TRANSLATED},
        {"0R1,Dn=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M\r\n", Parser::GROUP_FAILED},  // no maximum speed
        {"0R1,Dn=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=#.#M\r\n", Parser::GROUP_FAILED},
        {"0R1,Dq=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=0.9M\r\n", Parser::GROUP_FAILED},
        {"0R1,D=1,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=0.9M\r\n", Parser::GROUP_FAILED},  // too short
        {"0R2,Ta=23.4C,Ua=45.2P,Pa=1013.2H\r\n", Parser::GROUP_MISSING},
        {"0R12,Dn=236D\r\n", Parser::GROUP_MISSING},  // the head is exactly three characters
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "reply \"" << c.pszReply << "\"");
        Parser::PARSED_ROW_DATA parsed;
        ASSERT_TRUE(Parser::parseParamResponse(c.pszReply, parsed));
        CWeatherWindDataValues::SData wind{};
        setWindUndefined(wind);
        EXPECT_EQ(Parser::translateWindGroup(parsed, wind), c.eResult);
        if (c.eResult == Parser::GROUP_TRANSLATED)
        {
            EXPECT_EQ(wind.DirectionMin, 236);
            EXPECT_EQ(wind.DirectionMax, 246);
            EXPECT_FLOAT_EQ(wind.SpeedAvg, 0.7f);
        }
        else
        {
            EXPECT_TRUE(isUndef(wind.SpeedAvg)) << "the six values are written together or not at all";
        }
    }
}

TEST(WeatherSensorParser, AsciiPtuValuesAreKeptButCountOnlyWithTheirUnit)
{
    struct SCase
    {
        const char* pszReply;
        Parser::EGroupResult eResult;
        // The expected value also picks the check: if it counts as undefined itself, the
        // translated temperature must be undefined, otherwise the two must be equal.
        float fTemperature;
    };
    // Unlike the wind group, this one is not all or nothing. 23.4F fails the group because
    // METRIC_LETTERS wants C, but the number 23.4 stays in the struct.
    const SCase aCases[] = {
        {"0R2,Ta=23.4C,Ua=45.2P,Pa=1013.2H\r\n", Parser::GROUP_TRANSLATED, 23.4f},
        {"0R2,Ta=-7.5C,Ua=45.2P,Pa=1013.2H\r\n", Parser::GROUP_TRANSLATED, -7.5f},
        {"0R2,Ta=23.4F,Ua=45.2P,Pa=1013.2H\r\n", Parser::GROUP_FAILED, 23.4f},
        {"0R2,Ta=23.4C,Ua=45.2P\r\n", Parser::GROUP_FAILED, 23.4f},
        {"0R2,Ta=#C,Ua=45.2P,Pa=1013.2H\r\n", Parser::GROUP_FAILED, -0.0f},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "reply \"" << c.pszReply << "\"");
        Parser::PARSED_ROW_DATA parsed;
        ASSERT_TRUE(Parser::parseParamResponse(c.pszReply, parsed));
        CWeatherPtuDataValues::SData ptu{};
        setPtuUndefined(ptu);
        EXPECT_EQ(Parser::translatePtuGroup(parsed, Parser::METRIC_LETTERS, ptu), c.eResult);
        if (isUndef(c.fTemperature))
            EXPECT_TRUE(isUndef(ptu.Temperature));
        else
            EXPECT_FLOAT_EQ(ptu.Temperature, c.fTemperature);
        // Holds for the failing rows as well: a bad temperature in front does not keep the
        // humidity behind it from being read.
        EXPECT_FLOAT_EQ(ptu.RelHumidity, 45.2f);
    }
}

TEST(WeatherSensorParser, AsciiPrecipitationAndFactoryRows)
{
    Parser::PARSED_ROW_DATA parsed;
    ASSERT_TRUE(Parser::parseParamResponse("0R3,Rc=0.00M,Rd=0s,Ri=1.5M,Hc=0.0M,Hd=0s,Hi=0.3M\r\n", parsed));
    CWeatherPrecipitationDataValues::SData precipitation{};
    EXPECT_EQ(Parser::translatePrecipitationGroup(parsed, Parser::METRIC_LETTERS, precipitation),
              Parser::GROUP_TRANSLATED);
    EXPECT_FLOAT_EQ(precipitation.RainIntensity, 1.5f);
    EXPECT_FLOAT_EQ(precipitation.HailIntensity, 0.3f);
    ASSERT_TRUE(Parser::parseParamResponse("0R3,Ri=1.5I,Hi=0.3M\r\n", parsed));
    EXPECT_EQ(Parser::translatePrecipitationGroup(parsed, Parser::METRIC_LETTERS, precipitation),
              Parser::GROUP_FAILED);

    struct SFactory
    {
        const char* pszReply;
        const char* pszSerial;
    };
    // An empty serial stands for "none found". The last row does carry an n= item, but under the
    // head 0R1 instead of 0XF, so it must not count.
    const SFactory aFactory[] = {
        {"0XF,f=11111111,i=HEL___,n=V4130012,2=1.0\r\n", "V4130012"},
        {"0XF,f=11111111,o=H\r\n", ""},
        {"0XF,f=11111111,ab,n=V4130012\r\n", ""},  // the reading stops at a short item
        {"0R1,n=V4130012\r\n", ""},
    };
    for (const SFactory& c : aFactory)
    {
        SCOPED_TRACE(c.pszReply);
        // parsed is shared by the rows. The empty serial expected after V4130012 holds only
        // because a new parse replaces what the last one left.
        ASSERT_TRUE(Parser::parseParamResponse(c.pszReply, parsed));
        EXPECT_EQ(Parser::translateFactorySerial(parsed), c.pszSerial);
    }
}
}  // namespace sensor_parser_test
