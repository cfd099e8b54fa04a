// The time zones and the service programs' result codes: their texts, the
// fixed offsets' odd names and order, the gap in the result codes.
#include "Enums/Enums.h"

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace enums_time_zones_test
{
namespace
{
class EnumsTimeZonesTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

std::string utf8(const KitString& s)
{
    return s.ToUtf8();
}

// A region zone's member name from its text: region prefix, then the rest in
// capitals with every run of other characters than letters and digits one
// underscore; the subregions of America are shortened.
std::string zoneName(const std::string& strText)
{
    // The first match wins, so the America subregions must stand before "America/". Were that row
    // first, "America/Argentina/Buenos Aires" would give AM_ARGENTINA_BUENOS_AIRES instead of
    // AM_AR_BUENOS_AIRES.
    const std::pair<const char*, const char*> aPrefixes[] = {
        {"America/Argentina/", "AM_AR_"}, {"America/Indiana/", "AM_IN_"}, {"America/Kentucky/", "AM_KY_"},
        {"America/North Dakota/", "AM_ND_"}, {"Africa/", "AF_"},          {"America/", "AM_"},
        {"Antarctica/", "AN_"},            {"Asia/", "AS_"},               {"Atlantic/", "AT_"},
        {"Australia/", "AU_"},             {"Europe/", "EU_"},             {"Indian/", "IN_"},
        {"Pacific/", "PA_"},
    };
    for (auto [pszRegion, pszPrefix] : aPrefixes)
    {
        const std::string strRegion = pszRegion;
        if (strText.rfind(strRegion, 0) != 0)
            continue;
        std::string strName = pszPrefix;
        // The underscore is held back until the next letter or digit, so a run gives one and a run
        // at the end gives none: "Port-au-Prince" becomes PORT_AU_PRINCE.
        bool bRun = false;
        for (char c : strText.substr(strRegion.size()))
        {
            // The cast is needed because isalnum and toupper are undefined for negative values,
            // which a plain char can have for bytes of UTF-8 beyond ASCII.
            if (std::isalnum(static_cast<unsigned char>(c)))
            {
                if (bRun)
                    strName += '_';
                bRun = false;
                strName += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            else
                bRun = true;
        }
        return strName;
    }
    // A text of no known region gives an empty name, which the caller's comparison reports as a
    // difference from the member's name.
    return "";
}

TEST_F(EnumsTimeZonesTest, RegionZonesAreNamedAfterTheirText)
{
    KitRef<EnumsE_TIME_ZONE> zone = KitNew<EnumsE_TIME_ZONE>();
    for (int32_t iId = 0; iId < 374; ++iId)
    {
        const std::string strText = utf8(zone->GetTextByEnum(iId));
        const std::string strName = utf8(zone->GetEnumName(iId));
        SCOPED_TRACE(strText);
        EXPECT_EQ(zone->GetTextShortByEnum(iId), KitString(""));
        // The 28 ids 256 to 283 are the fixed offsets and GMT and UTC; they have no region prefix
        // and follow the naming rule of the next test.
        if (iId >= 256 && iId <= 283)
            continue;
        EXPECT_EQ(strName, zoneName(strText));
        EXPECT_EQ(strText.find('_'), std::string::npos);
    }
    // The loop above only ties name to text within one id and would accept two zones that had
    // changed places; these cases tie texts to ids.
    const std::pair<int32_t, const char*> aCases[] = {
        {0, "Africa/Abidjan"},
        {22, "America/Argentina/Buenos Aires"},
        {41, "America/Blanc-Sablon"},
        {114, "America/North Dakota/New Salem"},
        {121, "America/Port-au-Prince"},
        {151, "Antarctica/DumontDUrville"},
        {289, "Europe/Berlin"},
        {373, "Pacific/Wallis"},
    };
    for (auto [iId, pszText] : aCases)
        EXPECT_EQ(zone->GetTextByEnum(iId), KitString(pszText)) << iId;
    EXPECT_EQ(zone->GetEnumName(22), KitString("AM_AR_BUENOS_AIRES"));
    EXPECT_EQ(zone->GetEnumName(114), KitString("AM_ND_NEW_SALEM"));
    EXPECT_EQ(zone->GetEnumName(41), KitString("AM_BLANC_SABLON"));
}

// M stands against the plus sign of the text, P against the minus sign, and
// the offsets stand in the order of their texts (GMT+1, GMT+10, …, GMT+2).
TEST_F(EnumsTimeZonesTest, FixedOffsetsStandInTheOrderOfTheirTexts)
{
    KitRef<EnumsE_TIME_ZONE> zone = KitNew<EnumsE_TIME_ZONE>();
    std::vector<std::string> aExpected = {"GMT"};
    for (const char* pszSign : {"+", "-"})
    {
        std::vector<std::string> aOffsets;
        // 14 offsets with plus and 12 with minus, which with GMT in front and UTC behind make the
        // 28 entries asserted below.
        for (int n = 1; n <= (*pszSign == '+' ? 14 : 12); ++n)
            aOffsets.push_back(std::string("GMT") + pszSign + std::to_string(n));
        // A sort of strings, not of numbers, puts "GMT+10" to "GMT+14" before "GMT+2". Each sign
        // is sorted by itself, so the plus block stays in front.
        std::sort(aOffsets.begin(), aOffsets.end());
        aExpected.insert(aExpected.end(), aOffsets.begin(), aOffsets.end());
    }
    aExpected.push_back("UTC");
    ASSERT_EQ(aExpected.size(), 28u);
    for (size_t u = 0; u < aExpected.size(); ++u)
    {
        // Position 1 is id 257, GMT+1; the minus block starts at position 1 + 14 = 15, which is id
        // 271, GMT-1.
        const int32_t iId = 256 + static_cast<int32_t>(u);
        const std::string& strText = aExpected[u];
        EXPECT_EQ(utf8(zone->GetTextByEnum(iId)), strText) << iId;
        std::string strName = strText == "GMT" ? "ET_GMT" : strText == "UTC" ? "ET_UTC" : "ET_GMT_";
        // Longer than three characters means an offset: "GMT-12" has '-' at position 3 and "12"
        // from position 4, which gives ET_GMT_P12.
        if (strText.size() > 3)
            strName += (strText[3] == '+' ? "M" : "P") + strText.substr(4);
        EXPECT_EQ(utf8(zone->GetEnumName(iId)), strName) << iId;
    }
    EXPECT_EQ(zone->GetTextByEnum(257), KitString("GMT+1"));
    EXPECT_EQ(zone->GetEnumName(257), KitString("ET_GMT_M1"));
    EXPECT_EQ(zone->GetTextByEnum(271), KitString("GMT-1"));
    EXPECT_EQ(zone->GetEnumName(271), KitString("ET_GMT_P1"));
    EXPECT_EQ(zone->GetTextByEnum(256), KitString("GMT"));
    EXPECT_EQ(zone->GetTextByEnum(283), KitString("UTC"));
    for (int32_t iId : {374, 1000, -1})
    {
        EXPECT_EQ(zone->GetTextByEnum(iId), KitString("Name Not Found")) << iId;
        EXPECT_EQ(zone->GetEnumName(iId), KitString("Name Not Found")) << iId;
    }
}

TEST_F(EnumsTimeZonesTest, ResultCodesSkipTenAndTextTheConfigurationFailures)
{
    KitRef<EnumsE_REMOTE_RESPONSE_ERROR> code = KitNew<EnumsE_REMOTE_RESPONSE_ERROR>();
    // Id 10 is left out, so from index 10 on the id is one higher: index 9 is 9, index 10 is 11
    // and the last index, 57, is 58.
    for (int32_t iIndex = 0; iIndex < 58; ++iIndex)
        EXPECT_EQ(code->GetIDByIndex(iIndex), iIndex < 10 ? iIndex : iIndex + 1) << iIndex;
    EXPECT_EQ(code->GetIDByIndex(58), -1);
    // Codes with an empty text are members all the same; the ids 10, 59 and -1 further down answer
    // "Name Not Found" instead.
    const std::pair<int32_t, const char16_t*> aTexts[] = {
        {0, u""},
        {1, u"Value is out of range"},
        {3, u""},
        {11, u""},
        {15, u"Configuration file format invalid"},
        {22, u"Sample rate not valid for\ncompressed audio logging format"},
        {31, u"The selected diffuse field\ncorrection does not fit to \nthe connected microphone"},
        {35, u"Stop measurement series first"},
        {36, u""},
        {58, u""},
    };
    for (auto [iId, pszText] : aTexts)
    {
        EXPECT_EQ(code->GetTextByEnum(iId), KitString(pszText)) << iId;
        EXPECT_EQ(code->GetTextShortByEnum(iId), KitString(u"")) << iId;
    }
    EXPECT_EQ(code->GetEnumName(0), KitString("OK"));
    EXPECT_EQ(code->GetEnumName(11), KitString("CFG_NOT_IN_LOADING_STATE"));
    EXPECT_EQ(code->GetEnumName(58), KitString("NOISELOCATOR_OPERATION_ERROR"));
    for (int32_t iId : {10, 59, -1})
    {
        SCOPED_TRACE(iId);
        EXPECT_EQ(code->GetEnumName(iId), KitString("Name Not Found"));
        EXPECT_EQ(code->GetTextByEnum(iId), KitString("Name Not Found"));
        EXPECT_EQ(code->GetTypeByEnum(iId), KitString("Name Not Found"));
    }
}
}  // namespace
}  // namespace enums_time_zones_test
