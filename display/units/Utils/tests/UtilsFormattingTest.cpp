// Value texts as the instrument writes them: significant digits, decimals,
// the comma style, unit prefixes, range marks, versions and replacements.
// Expected texts are worked out by hand from the number-format rules, never
// taken from the code.
#include "Enums/Enums.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "Utils/UtilsStrings.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace utils_formatting_test
{
namespace
{
// Style bits that can be combined: together they ask for two decimals and a comma, as in "1,50".
constexpr uint32_t kTwoDecimals = 8;
constexpr uint32_t kComma = 16;
constexpr float kInf = std::numeric_limits<float>::infinity();
// Not constexpr like the others, because std::nanf is an ordinary function call.
const float kNaN = std::nanf("");

// The text view's script marks around the range marks.
#define UNDERLOAD "\u0060<\u00B4"
#define OVERLOAD "\u0060!!!\u00B4"
// A macro, so that it joins the neighbouring literals of an expected text at compile time.
#define NBSP "\u00A0"

// Gives the tests the converter, the value helper and objects to format. Whatever is made through
// floatParameter and measuredValue stays referenced until the test ends, so the tests may use
// plain pointers.
class UtilsFormattingTest : public ::testing::Test
{
protected:
    UtilsConvertClass* convert() { return EwGetAutoObject(UtilsConvert); }
    UtilsMeasValueHelper* helper() { return EwGetAutoObject(UtilsValueHelper); }

    // A float parameter of its own, unbound, with the unit set (none: no
    // unit set).
    template <class TUnitSet = void>
    ParameterTypeFloat* floatParameter(float fValue)
    {
        auto* p = keep(KitNew<ParameterTypeFloat>());
        // Without a unit set ParamUnit stays unset, which lets a test supply the unit as an
        // argument instead.
        if constexpr (!std::is_void_v<TUnitSet>)
            p->ParamUnit = keep(KitNew<TUnitSet>());
        p->Value = fValue;
        return p;
    }
    // A measured value with attributes (range, limit, scale) unless bBare.
    StructsS_MEAS_VAL* measuredValue(float fValue, uint8_t u8Range = 0, uint8_t u8Limit = 0, uint8_t u8Scale = 4, bool bBare = false)
    {
        auto* p = keep(KitNew<StructsS_MEAS_VAL>());
        p->Value = fValue;
        // Set for bare values too: bBare leaves out the attributes, not the unit.
        p->ParamUnit = keep(KitNew<UnitsE_UNITSET_SPL>());
        if (!bBare)
        {
            p->Attr = keep(KitNew<StructsS_MEAS_ATTR>());
            p->Attr->RangeViolation = u8Range;
            p->Attr->LimitViolation = u8Limit;
            // The default scale of 4 writes no prefix; 5 writes "k".
            p->Attr->UnitScale = u8Scale;
        }
        return p;
    }
    template <class T>
    T* keep(T* p)
    {
        // The reference in the list keeps the object alive; the pointer goes back unchanged so the
        // call can be nested.
        m_aKeep.push_back(p);
        return p;
    }

    // Declared before the list, so it is destroyed after it and the objects are released while the
    // harness still exists.
    KitHarness m_Kit;
    std::vector<KitRef<KitObject>> m_aKeep;
};

struct SCase
{
    const char* Call;
    uint32_t Styles;
    // A function and not a finished text, because the styles of the case must be set before the
    // number is formatted.
    std::function<KitString(UtilsConvertClass*)> Make;
    const char* Text;
};

// The first number is the count of significant digits, the second the most decimals, and the flag
// keeps trailing zeros. With (3, 1) kept, 94.32 has one digit left for the fraction and gives
// "94.3", while 123.4 has used all three and gives "123". Digits before the point are not cut:
// 12345.6 gives "12346".
TEST_F(UtilsFormattingTest, ConstantDigitsKeepOrDropTheirTrailingZeros)
{
    // Binds the arguments of one call and leaves the converter open, which the loop passes in.
    auto digits = [](int8_t d, int8_t m, bool k, float v) {
        return [=](UtilsConvertClass* p) { return p->FloatToConstDigitsString(d, m, k, v); };
    };
    const SCase aCases[] = {
        {"(4, 2) 1.50", 0, digits(4, 2, false, 1.50f), "1.5"},
        {"(4, 2) 1.05: the fraction starts with a zero", 0, digits(4, 2, false, 1.05f), "1.05"},
        {"(4, 2) 1.00", 0, digits(4, 2, false, 1.00f), "1"},
        {"(4, 2) 0.0", 0, digits(4, 2, false, 0.0f), "0"},
        {"(4, 2) 0.05 below one", 0, digits(4, 2, false, 0.05f), "0.05"},
        {"(4, 2) 1.999 rounds up to the integer", 0, digits(4, 2, false, 1.999f), "2"},
        {"(5, 3) 1.250", 0, digits(5, 3, false, 1.250f), "1.25"},
        {"(5, 3) 1.205: a zero inside stays", 0, digits(5, 3, false, 1.205f), "1.205"},
        {"(4, 2) -1.05", 0, digits(4, 2, false, -1.05f), "-1.05"},
        {"(3, 1) kept 94.32", 0, digits(3, 1, true, 94.32f), "94.3"},
        {"(3, 1) kept 123.4: three digits before the point", 0, digits(3, 1, true, 123.4f), "123"},
        {"(3, 1) 12345.6: more digits than asked", 0, digits(3, 1, false, 12345.6f), "12346"},
        {"(4, 2) kept -2.5", 0, digits(4, 2, true, -2.5f), "-2.50"},
        {"(3, 1) kept -0.04 is no negative zero", 0, digits(3, 1, true, -0.04f), "0.0"},
        {"(4, 0) kept 3.14159: no point at all", 0, digits(4, 0, true, 3.14159f), "3"},
        {"(4, 0) 2.5", 0, digits(4, 0, false, 2.5f), "3"},
        {"(4, 2) 1.5 with the comma", kComma, digits(4, 2, false, 1.5f), "1,5"},
        {"(4, 2) kept 1.5 with the comma and two decimals", kComma | kTwoDecimals, digits(4, 2, true, 1.5f), "1,50"},
        {"+inf", 0, digits(4, 1, false, kInf), "--.-"},
        {"-inf, two decimals", 0, digits(4, 2, true, -kInf), "--.--"},
        {"NaN with the comma", kComma, digits(4, 1, false, kNaN), "--,-"},
        {"NaN, no decimals", 0, digits(4, 0, false, kNaN), "--"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Call);
        // The styles decide the separator, so they are set before Make runs.
        KitSetStyles(c.Styles);
        EXPECT_EQ(c.Make(convert()).ToUtf8(), c.Text);
    }
}

// The number ends at the first character that can't continue it: "12,5 dB" gives 12.5, and "1,5,3"
// stops at the second comma with 1.5. A text without a number gives the fallback, here -7.
TEST_F(UtilsFormattingTest, TypedNumbersReadWithEitherSeparator)
{
    const std::pair<const char*, float> aCases[] = {
        {"1,5", 1.5f}, {"1.5", 1.5f}, {"12,5 dB", 12.5f}, {"-0,25", -0.25f}, {"1,5,3", 1.5f}, {"dB", -7.0f}, {"", -7.0f},
    };
    for (const auto& [pszText, fValue] : aCases)
        EXPECT_FLOAT_EQ(convert()->StringToFloat(KitString(pszText), -7.0f), fValue) << pszText;
    // Only NaN counts as undefined here. Infinity passes this check although the formatting above
    // writes dashes for it.
    EXPECT_TRUE(convert()->isFloatValueDefined(0.0f));
    EXPECT_TRUE(convert()->isFloatValueDefined(-kInf));
    EXPECT_FALSE(convert()->isFloatValueDefined(kNaN));
}

// For 0, 1 and 2 the argument fixes the number of dashes after the separator. For the other values
// listed, -1, 3 and 5, the style decides: two with kTwoDecimals, otherwise one.
TEST_F(UtilsFormattingTest, NotDefinedTextsFollowTheDecimalsAndTheSeparator)
{
    struct SNotDefined
    {
        uint32_t Styles;
        int32_t Decimals;
        const char* Text;
    };
    const SNotDefined aCases[] = {
        {0, 0, "--"},   {0, 1, "--.-"},     {0, 2, "--.--"},      {0, 3, "--.-"},
        {0, -1, "--.-"}, {kTwoDecimals, 5, "--.--"}, {kComma, 1, "--,-"}, {kComma | kTwoDecimals, -1, "--,--"},
    };
    for (const SNotDefined& c : aCases)
    {
        KitSetStyles(c.Styles);
        EXPECT_EQ(helper()->getNotDefinedStringFloat(c.Decimals).ToUtf8(), c.Text) << c.Styles << " " << c.Decimals;
    }
    EXPECT_EQ(helper()->getNotDefinedStringInt().ToUtf8(), "--");
    // The mark for an undefined integer is 0x7FFFFFFF; 0xFFFFFFFF, with all bits set, is an
    // ordinary value.
    EXPECT_TRUE(helper()->isUintValueNotDefined(0x7FFFFFFF));
    EXPECT_FALSE(helper()->isUintValueNotDefined(0xFFFFFFFF));
}

TEST_F(UtilsFormattingTest, FloatParametersWriteTheirUnitAndTheSeparator)
{
    // Seconds: one decimal, the unit " s" with a no-break space.
    ParameterTypeFloat* pSeconds = floatParameter<UnitsE_UNITSET_TIME>(12.25f);
    KitSetStyles(kComma);
    // 12.25 lies exactly halfway between two tenths and is rounded up to 12,3.
    EXPECT_EQ(helper()->GetValueFromFloatParameter(pSeconds, false).ToUtf8(), "12,3" NBSP "s");
    EXPECT_EQ(helper()->GetValueFromFloatParameter(pSeconds, true).ToUtf8(), "12,3");
    // An undefined value still carries its unit, unless the flag asks for the number alone.
    pSeconds->Value = kNaN;
    KitSetStyles(kTwoDecimals);
    EXPECT_EQ(helper()->GetValueFromFloatParameter(pSeconds, false).ToUtf8(), "--.--" NBSP "s");
    EXPECT_EQ(helper()->GetValueFromFloatParameter(pSeconds, true).ToUtf8(), "--.--");
    // Not a float parameter: the not-defined text alone.
    const KitRef<ParameterTypeUint32> word = KitNew<ParameterTypeUint32>();
    // The style for two decimals is still set from above, hence two dashes after the point.
    EXPECT_EQ(helper()->GetValueFromFloatParameter(word, false).ToUtf8(), "--.--");
    EXPECT_EQ(helper()->GetValueFromFloatParameter(nullptr, false).ToUtf8(), "--.--");
}

// From 1000 upwards a value is divided and takes a prefix, and below one it is multiplied: 12500
// becomes 12.5 k and 0.0034 becomes 3.4 m. Outside the range of prefixes the last one stays, so
// 10^16 reads 10000.0 T.
TEST_F(UtilsFormattingTest, LargeAndSmallValuesTakeAUnitPrefix)
{
    struct SScaled
    {
        const char* Name;
        uint32_t Styles;
        // Makes the parameter only when its case runs.
        std::function<ParameterTypeFloat*()> Param;
        int32_t Decimals;
        int32_t Unit;
        const char* Text;
    };
    // The outer call takes the value, the inner one creates the parameter through the fixture.
    auto seconds = [this](float v) { return [this, v] { return floatParameter<UnitsE_UNITSET_TIME>(v); }; };
    // Without a unit set the unit argument is used; with 0 there as well, the prefix stands
    // directly behind the number, as in "12.5k".
    auto plain = [this](float v) { return [this, v] { return floatParameter(v); }; };
    constexpr int32_t kHertz = 15;
    const SScaled aCases[] = {
        {"12500 s", 0, seconds(12500.0f), 1, 0, "12.5 ks"},
        {"0.0034 s", 0, seconds(0.0034f), 1, 0, "3.4 ms"},
        {"-12500 s", 0, seconds(-12500.0f), 1, 0, "-12.5 ks"},
        {"999.9 s: no prefix, the parameter's own text", 0, seconds(999.9f), 1, 0, "999.9" NBSP "s"},
        {"0 s: no prefix", 0, seconds(0.0f), 2, 0, "0.0" NBSP "s"},
        {"1000.0 s", 0, seconds(1000.0f), 1, 0, "1.0 ks"},
        {"12500 s with two decimals", 0, seconds(12500.0f), 2, 0, "12.50 ks"},
        {"12500 s with the comma", kComma, seconds(12500.0f), 1, 0, "12,5 ks"},
        {"10^16 s is 10000 Ts", 0, seconds(1e16f), 1, 0, "10000.0 Ts"},
        {"10^-16 s is 0.0001 ps", 0, seconds(1e-16f), 1, 0, "0.0 ps"},
        {"2.5 GHz without a unit set", 0, plain(2.5e9f), 1, kHertz, "2.5 GHz"},
        {"12500 without any unit", 0, plain(12500.0f), 1, 0, "12.5k"},
        {"NaN", 0, seconds(kNaN), 1, 0, "--.-"},
        {"+inf", 0, seconds(kInf), 1, 0, "--.-"},
        {"-inf, two decimals", 0, seconds(-kInf), 2, 0, "--.--"},
    };
    for (const SScaled& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        KitSetStyles(c.Styles);
        // When no prefix applies, the parameter's own text is used and the decimals argument has
        // no effect: 0 s with two decimals asked for reads "0.0 s", with a no-break space instead
        // of the plain one.
        EXPECT_EQ(helper()->GetValueFromFloatParameterWithAutoScale(c.Param(), c.Decimals, c.Unit).ToUtf8(), c.Text);
    }
    // Not a float parameter.
    KitSetStyles(0);
    const KitRef<ParameterTypeUint32> word = KitNew<ParameterTypeUint32>();
    // Two decimals are asked for, yet one dash follows the point: for an object of another type
    // the styles decide.
    EXPECT_EQ(helper()->GetValueFromFloatParameterWithAutoScale(word, 2, 0).ToUtf8(), "--.-");
}

// Each case is formatted twice, without and with the unit. An underload mark stands before the
// number, an overload mark replaces it, and an undefined value shows neither mark nor prefix even
// if its attributes hold them.
TEST_F(UtilsFormattingTest, MeasuredValuesCarryTheirRangeMarkPrefixAndUnit)
{
    struct SMeasured
    {
        const char* Name;
        uint32_t Styles;
        float Value;
        uint8_t Range;
        uint8_t Scale;
        // -1 takes the decimals from the styles instead of from the call.
        int8_t Decimals;
        const char* NoUnit;
        const char* WithUnit;
    };
    const SMeasured aCases[] = {
        {"94.32, one decimal", 0, 94.32f, 0, 4, 1, "94.3", "94.3 dB"},
        {"the configured decimals", 0, 94.32f, 0, 4, -1, "94.3", "94.3 dB"},
        {"two configured decimals and the comma", kComma | kTwoDecimals, 94.32f, 0, 4, -1, "94,32", "94,32 dB"},
        {"underload", 0, 12.04f, 1, 4, 1, UNDERLOAD "12.0", UNDERLOAD "12.0 dB"},
        {"overload: the mark alone", 0, 141.0f, 2, 4, 1, OVERLOAD, OVERLOAD " dB"},
        {"a range value of no meaning", 0, 94.32f, 7, 4, 1, "94.3", "94.3 dB"},
        {"kilo prefix", 0, 3.5f, 0, 5, 1, "3.5", "3.5 kdB"},
        {"a scale outside the prefixes", 0, 3.5f, 0, 9, 1, "3.5", "3.5 dB"},
        {"not defined", 0, kNaN, 0, 5, 1, "--.-", "--.- dB"},
        {"not defined, comma, two decimals", kComma | kTwoDecimals, kNaN, 1, 4, -1, "--,--", "--,-- dB"},
        {"infinite", 0, kInf, 0, 4, 1, "--.-", "--.- dB"},
    };
    for (const SMeasured& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        KitSetStyles(c.Styles);
        StructsS_MEAS_VAL* p = measuredValue(c.Value, c.Range, 0, c.Scale);
        EXPECT_EQ(helper()->getValueFromMeasValue_NoUnit(p, 4, c.Decimals, true).ToUtf8(), c.NoUnit);
        // The unit argument 0 leaves the choice to the record, whose unit set writes dB.
        EXPECT_EQ(helper()->getValueFromMeasValue(p, 0, 4, c.Decimals, true).ToUtf8(), c.WithUnit);
    }
    KitSetStyles(0);
    // A given unit wins over the record's; a record without attributes has
    // no mark and no prefix.
    StructsS_MEAS_VAL* pBare = measuredValue(94.32f, 0, 0, 4, true);
    // Unit 26 writes "s" although the record itself says dB.
    EXPECT_EQ(helper()->getValueFromMeasValue(pBare, 26, 4, 1, true).ToUtf8(), "94.3 s");
    EXPECT_TRUE(helper()->getUnitScaleString(pBare).IsEmpty());
    // The scale of 5 would give "k", but an undefined value takes no prefix.
    EXPECT_TRUE(helper()->getUnitScaleString(measuredValue(kNaN, 0, 0, 5)).IsEmpty());
    // 0 and 8 are the two ends of the prefix range, "p" and "T".
    EXPECT_EQ(helper()->getUnitScaleString(measuredValue(1.0f, 0, 0, 0)).ToUtf8(), "p");
    EXPECT_EQ(helper()->getUnitScaleString(measuredValue(1.0f, 0, 0, 8)).ToUtf8(), "T");
}

// The two functions differ for a wrong object: the one without unit returns an empty text, the
// other the not-defined text.
TEST_F(UtilsFormattingTest, AnObjectThatIsNoMeasuredValueIsTracedAndNotDefined)
{
    ParameterTypeFloat* pFloat = floatParameter<UnitsE_UNITSET_TIME>(1.0f);
    // Empties the console, so that the count of lines below covers just the two calls that follow.
    m_Kit.ClearConsole();
    EXPECT_TRUE(helper()->getValueFromMeasValue_NoUnit(pFloat, 4, 1, false).IsEmpty());
    EXPECT_EQ(helper()->getValueFromMeasValue(pFloat, 0, 4, 1, false).ToUtf8(), "--.-");
    // One line per call: "Parameter", the object, " is not type MeasValue".
    const std::string strConsole = m_Kit.Console();
    EXPECT_EQ(strConsole.substr(0, 9), "Parameter") << strConsole;
    EXPECT_EQ(std::count(strConsole.begin(), strConsole.end(), '\n'), 2) << strConsole;
    // The trace puts no space between its first word and the class name of the object, hence the
    // doubled "Parameter".
    EXPECT_NE(strConsole.find("ParameterParameter::TypeFloat ("), std::string::npos) << strConsole;
    // 23 is the length of the expected ending, line break included.
    EXPECT_EQ(strConsole.substr(strConsole.size() - 23), " is not type MeasValue\n") << strConsole;
    m_Kit.ClearConsole();
    EXPECT_TRUE(helper()->getValueFromMeasValue_NoUnit(nullptr, 4, 1, false).IsEmpty());
    // A null object is traced as well, by the word "null" in place of a class name.
    EXPECT_NE(m_Kit.Console().find("null"), std::string::npos);
    // A measured value is never traced.
    m_Kit.ClearConsole();
    helper()->getValueFromMeasValue(measuredValue(94.3f), 0, 4, 1, false);
    EXPECT_TRUE(m_Kit.Console().empty());
}

// Range and limit are independent attributes: the range answers the two violation questions, the
// limit selects the colour. Values without a meaning, such as 3, give no violation and the normal
// text colour.
TEST_F(UtilsFormattingTest, RangeAndLimitOfAMeasuredValue)
{
    KitSetStyles(1);   // BLUE_DARK: the screen text is white
    struct SAttr
    {
        uint8_t Range;
        uint8_t Limit;
        bool Underload;
        bool Overload;
        // The red byte is the lowest, so 0xFF2FACF4 is the amber #F4AC2F and 0xFF4242F7 the red
        // #F74242.
        uint32_t Colour;   // 0xAABBGGRR
    };
    const SAttr aCases[] = {
        {0, 0, false, false, 0xFFFFFFFF}, {1, 1, true, false, 0xFF2FACF4}, {2, 2, false, true, 0xFF4242F7},
        {3, 3, false, false, 0xFFFFFFFF},
    };
    for (const SAttr& c : aCases)
    {
        StructsS_MEAS_VAL* p = measuredValue(50.0f, c.Range, c.Limit);
        EXPECT_EQ(helper()->IsUnderloadRangeViolation(p), c.Underload) << int(c.Range);
        EXPECT_EQ(helper()->IsOverloadRangeViolation(p), c.Overload) << int(c.Range);
        EXPECT_EQ(helper()->getLimitColor(p).Word(), c.Colour) << int(c.Limit);
    }
    StructsS_MEAS_VAL* pBare = measuredValue(50.0f, 0, 0, 4, true);
    // A record without attributes and a null record both answer false and do not fail.
    EXPECT_FALSE(helper()->IsOverloadRangeViolation(pBare));
    EXPECT_FALSE(helper()->IsUnderloadRangeViolation(nullptr));
    EXPECT_EQ(helper()->getLimitColor(pBare).Word(), 0xFFFFFFFFu);
    KitSetStyles(4);
    // The fallback is the screen text colour of the scheme set, which is black under the light
    // one.
    EXPECT_EQ(helper()->getLimitColor(nullptr).Word(), 0xFF000000u);
}

TEST_F(UtilsFormattingTest, RangeMarks)
{
    EXPECT_EQ(helper()->RangeViolationCheck(KitString("94.3"), 1).ToUtf8(), UNDERLOAD "94.3");
    EXPECT_EQ(helper()->RangeViolationCheck(KitString("94.3"), 2).ToUtf8(), OVERLOAD);
    // Codes other than 1 and 2 leave the text unmarked, negative and large ones included.
    for (int32_t iOther : {0, 3, -1, 255})
        EXPECT_EQ(helper()->RangeViolationCheck(KitString("94.3"), iOther).ToUtf8(), "94.3") << iOther;
}

// Prefix and unit come from separate objects: the scale gives the "k", the level type the "dB".
// The parameter supplies the number.
TEST_F(UtilsFormattingTest, ALevelWithItsPrefixAndTheUnitOfItsType)
{
    ParameterTypeFloat* pValue = floatParameter<UnitsE_UNITSET_SPL>(94.32f);
    const KitRef<EnumsE_SLM_LEVEL_TYPE> laf = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    // The level type must be set before its unit is asked for.
    laf->SetIDPure(6);   // LAF, a sound pressure level in dB
    const KitRef<EnumsE_UNIT_SCALE> scale = KitNew<EnumsE_UNIT_SCALE>();
    scale->SetIDPure(4);
    EXPECT_EQ(helper()->GetUnitFromLevelType(laf).ToUtf8(), " dB");
    EXPECT_EQ(helper()->GetValueFromParameter_LevelType_Scale(pValue, laf, scale).ToUtf8(), "94.3 dB");
    scale->SetIDPure(5);
    EXPECT_EQ(helper()->GetValueFromParameter_LevelType_Scale(pValue, laf, scale).ToUtf8(), "94.3 kdB");
    // Any one missing.
    EXPECT_EQ(helper()->GetValueFromParameter_LevelType_Scale(nullptr, laf, scale).ToUtf8(), "ErrVal");
    // A missing object gives "ErrVal" and not the dashes, which stand for a value that is
    // undefined.
    EXPECT_EQ(helper()->GetValueFromParameter_LevelType_Scale(pValue, nullptr, scale).ToUtf8(), "ErrVal");
    EXPECT_EQ(helper()->GetValueFromParameter_LevelType_Scale(pValue, laf, nullptr).ToUtf8(), "ErrVal");
    EXPECT_TRUE(helper()->GetUnitFromLevelType(nullptr).IsEmpty());
}

TEST_F(UtilsFormattingTest, FirmwareVersionsOfTheDevelopmentLineAreShortened)
{
    const std::pair<const char*, const char*> aCases[] = {
        {"2.3.99.1", "2.3"},      {"2.3.99.1-ta", "2.3-TA"}, {"2.3.99.1-TA", "2.3-TA"}, {"2.3.4.1", "2.3.4.1"},
        {"2.3.99", "2.3.99"},     {"2.3.99x.1", "2.3"},       {"2.3..1", "2.3..1"},       {"", ""},
        {"10.20.99.5.ta", "10.20-TA"},
    };
    for (const auto& [pszVersion, pszText] : aCases)
        EXPECT_EQ(convert()->fwToString(KitString(pszVersion)).ToUtf8(), pszText) << pszVersion;
}

// In "aaa" the match at 0 uses up two characters and the search goes on at 2, where a single "a"
// is left, so the result is "ba". The last case puts the mark into its own replacement, which must
// not be replaced again.
TEST_F(UtilsFormattingTest, ReplacementsGoFromLeftToRightWithoutOverlap)
{
    UtilsStringsClass* pStrings = EwGetAutoObject(UtilsStrings);
    struct SReplace
    {
        // Wide literals make "§" one character for the search; the expected texts are compared as
        // UTF-8.
        const char16_t* Text;
        const char16_t* Find;
        const char16_t* With;
        const char* All;
        const char* First;
    };
    const SReplace aCases[] = {
        {u"a§b§", u"§", u"12", "a12b12", "a12b§"},
        {u"aaa", u"aa", u"b", "ba", "ba"},
        {u"§", u"§", u"", "", ""},
        {u"abc", u"x", u"y", "abc", "abc"},
        {u"abc", u"", u"y", "abc", "abc"},
        {u"", u"x", u"y", "", ""},
        {u"Level §, §", u"§", u"§§", "Level §§, §§", "Level §§, §"},
    };
    for (const SReplace& c : aCases)
    {
        SCOPED_TRACE(KitString(c.Text).ToUtf8());
        EXPECT_EQ(pStrings->Replace(KitString(c.Text), KitString(c.Find), KitString(c.With)).ToUtf8(), c.All);
        // Runs on the same input as the line above, so the two columns differ only where the text
        // holds a second match.
        EXPECT_EQ(pStrings->ReplaceFirst(KitString(c.Text), KitString(c.Find), KitString(c.With)).ToUtf8(), c.First);
    }
}
}  // namespace
}  // namespace utils_formatting_test
