// Measurement names read back into their parts, and the names that are none.

#include "Core/Recording/MeasNameParser.h"
#include "ScopedTz.h"

#include <gtest/gtest.h>

#include <string>

namespace meas_name_parser_test
{

using namespace Qor_Engine;

namespace
{
TEST(CMeasNameParserTest, ReadsPrefixDateFunctionAndIndex)
{
    // India keeps one offset all year: noon there is 06:30 UTC.
    zeltest::CScopedTz tz("Asia/Kolkata");
    struct SCase
    {
        std::string strName;
        std::string strPrefix;
        CMeasFunction::Enum eFunction;
        uint32_t u32Index;
        uint32_t u32Digits;
        int64_t i64CreationMs;
    };
    // Longer than the parser keeps: only the first 115 characters come back as the prefix, while
    // the date, function and index behind it are still read correctly.
    const std::string str150(150, 'p');
    // The fields are found from the right, which is why a prefix may contain underscores itself,
    // as "my_pre_fix" does, or be missing altogether. The digit count keeps the leading zeros that
    // the number loses: "007" is 7 with 3 digits. Ten digits are accepted, and 1234567890 fits
    // into 32 bits. The creation time is noon local time on the date in the name.
    const SCase aCases[] = {
        // 2023-12-31 06:30:00 UTC
        {"myprefix_2023-12-31_RT_007", "myprefix", CMeasFunction::REVERBERATION_TIME, 7, 3, 1704004200000},
        // 2024-05-01 06:30:00 UTC
        {"2024-05-01_SLM_0001", "", CMeasFunction::SLM, 1, 4, 1714545000000},
        {"my_pre_fix_2024-05-01_STIPA_0012", "my_pre_fix", CMeasFunction::STIPA, 12, 4, 1714545000000},
        {"x_2024-05-01_NC_1234567890", "x", CMeasFunction::NOISE_CURVES, 1234567890, 10, 1714545000000},
        {"x_2024-05-01_SI_0", "x", CMeasFunction::SOUND_INSULATION, 0, 1, 1714545000000},
        {str150 + "_2024-05-01_SLM_0001", std::string(115, 'p'), CMeasFunction::SLM, 1, 4, 1714545000000},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.strName);
        const CMeasNameParser parsed(c.strName.c_str());
        EXPECT_EQ(parsed.getPrefix(), c.strPrefix);
        EXPECT_EQ(parsed.getMeasFunction(), c.eFunction);
        EXPECT_EQ(parsed.getIndex(), c.u32Index);
        EXPECT_EQ(parsed.getNumOfIndexDigits(), c.u32Digits);
        EXPECT_EQ(parsed.getCreationTime(), c.i64CreationMs);
    }
}

TEST(CMeasNameParserTest, ANameThatIsNoMeasurementsThrowsWithTheOffendingText)
{
    struct SCase
    {
        const char* pszName;
        const char* pszText;
    };
    // Function names are case-sensitive, so "slm" is refused. Eleven digits are refused by their
    // number, and an empty index is an error, not 0. A letter inside the date gives the same
    // message as missing hyphens, and the text quotes only the date, without the prefix "p".
    const SCase aCases[] = {
        {"2023-12-31_XY_001", "Could not find a valid measurement function name in 'XY'"},
        {"2023-12-31_slm_001", "Could not find a valid measurement function name in 'slm'"},
        {"nounderscore", "Could not find '_' in 'nounderscore'"},
        {"2023-12-31_SLM_12345678901", "found too many digits in '12345678901'"},
        {"2023-12-31_SLM_00a1", "expected digit string but found '00a1'"},
        {"2023-12-31_SLM_", "expected digit string but found ''"},
        {"SLM_0001", "Measurement function in file name: could not find two '_' in 'SLM_0001'"},
        {"20231231_SLM_001", "Date in File Name: could not find two '-' in '20231231'"},
        {"p_2023-1x-31_SLM_001", "Date in File Name: could not find two '-' in '2023-1x-31'"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Caught by hand because the text is checked as well as the type. An exception of another
        // type escapes and fails the test.
        try
        {
            CMeasNameParser parsed(c.pszName);
            ADD_FAILURE() << "no exception";
        }
        catch (const CMeasNameException& e)
        {
            EXPECT_STREQ(e.what(), c.pszText);
        }
    }
    // The text stays within 255 characters, whatever the name.
    const std::string strLong = "2023-12-31_SLM_" + std::string(300, '1');
    try
    {
        CMeasNameParser parsed(strLong.c_str());
        ADD_FAILURE() << "no exception";
    }
    catch (const CMeasNameException& e)
    {
        // Exactly 255 shows that the text is cut at the limit and not dropped.
        EXPECT_EQ(std::string(e.what()).size(), 255u);
    }
}
}  // namespace
}  // namespace meas_name_parser_test
