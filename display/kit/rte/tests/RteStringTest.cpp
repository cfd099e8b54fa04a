// Strings, number texts and parsers, language variants, traces and fatal
// errors.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rte_string_test
{
namespace
{
// Got is computed while the table is built, so a row holds the call beside the text it must give.
struct SFormatCase
{
    KitString Got;
    const char* Expected;
};

TEST(RteString, NumberTexts)
{
    // The second argument is the least number of digits before the point, the sign not counted:
    // -1.5 with 3 and 1 gives "-001.5". In radix 16 the bits are taken as unsigned, so -1 becomes
    // "FFFFFFFF".
    const SFormatCase aCases[] = {
        {EwNewStringFloat(2.5f, 0, 0), "3"},          // half away from zero
        {EwNewStringFloat(-2.5f, 0, 0), "-3"},
        {EwNewStringFloat(0.125f, 0, 2), "0.13"},     // an exact half in binary
        {EwNewStringFloat(-0.125f, 0, 2), "-0.13"},
        {EwNewStringFloat(94.04f, 0, 1), "94.0"},
        {EwNewStringFloat(1.5f, 3, 1), "001.5"},
        {EwNewStringFloat(-1.5f, 3, 1), "-001.5"},
        {EwNewStringFloat(-0.001f, 0, 2), "0.00"},    // rounds to zero: no sign
        {EwNewStringFloat(0.5f, 0, 0), "1"},
        {EwNewStringFloat(1234567.0f, 0, 0), "1234567"},
        {EwNewStringFloat(EwNewFloatNaN(), 0, 1), "nan"},
        {EwNewStringInt(7, 3, 10), "007"},
        {EwNewStringInt(-7, 3, 10), "-007"},
        {EwNewStringInt(1234, 2, 10), "1234"},
        {EwNewStringInt(0, 0, 10), "0"},
        {EwNewStringInt(INT32_MIN, 0, 10), "-2147483648"},
        {EwNewStringInt(255, 4, 16), "00FF"},
        {EwNewStringInt(-1, 0, 16), "FFFFFFFF"},
        {EwNewStringInt(5, 0, 2), "101"},
        {EwNewStringChar(u'-', 3), "---"},
        {EwNewStringChar(u'x', 0), ""},
    };
    for (const SFormatCase& c : aCases)
        EXPECT_EQ(c.Got.ToUtf8(), c.Expected);
}

TEST(RteString, MathRoundIsFloorOfXPlusHalf)
{
    // Halves go upwards here, unlike in the number texts: -2.5 + 0.5 is -2.0, whose floor is -2,
    // while EwNewStringFloat writes "-3".
    const float aCases[][2] = {{-2.5f, -2.0f}, {2.5f, 3.0f}, {-2.6f, -3.0f}, {-0.4f, 0.0f}, {1.49f, 1.0f}};
    for (const auto& c : aCases)
        EXPECT_EQ(EwMathRound(c[0]), c[1]) << c[0];
    EXPECT_TRUE(std::isnan(EwNewFloatNaN()));
}

TEST(RteString, ParsersReadTheLeadingNumber)
{
    // The fallback is a value that none of the texts spells, so a failed parse cannot pass for a
    // number that was read.
    const float fNone = -999.0f;
    const struct
    {
        // Reading stops at the first character that no longer fits: " -3.25e1x" gives -32.5, "1e"
        // gives 1 because the exponent has no digits, and "0x10" gives 0 as hexadecimal is not
        // read.
        const char* Text;
        float Value;
    } aFloats[] = {{"12.5abc", 12.5f}, {"abc", fNone},  {"", fNone},       {" -3.25e1x", -32.5f}, {".5", 0.5f},
                   {"+7", 7.0f},       {"inf", fNone},  {"nan", fNone},    {"1e", 1.0f},          {"-", fNone},
                   {"0x10", 0.0f},     {"5.", 5.0f}};
    for (const auto& c : aFloats)
        EXPECT_EQ(KitString(c.Text).ParseFloat(fNone), c.Value) << c.Text;

    // Numbers beyond 32 bits end at the nearest limit instead of wrapping. A text without digits
    // and the radix 40 both give the fallback, -1.
    const struct
    {
        const char* Text;
        int32_t Radix;
        int32_t Value;
    } aInts[] = {{"123abc", 10, 123},           {"-42", 10, -42}, {"ff", 16, 255}, {"x", 10, -1}, {"", 10, -1},
                 {"99999999999", 10, INT32_MAX}, {"-99999999999", 10, INT32_MIN}, {"12", 40, -1}};
    for (const auto& c : aInts)
        EXPECT_EQ(KitString(c.Text).ParseInt32(-1, c.Radix), c.Value) << c.Text;
}

TEST(RteString, SharedTextsCompareByContents)
{
    const KitString hello("hello");
    EXPECT_EQ(hello, KitString(u"hello"));
    EXPECT_EQ(KitString(), KitString(""));   // no string is the empty string
    EXPECT_TRUE(KitString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_LT(KitString("abc"), KitString("abd"));
    EXPECT_EQ((hello + KitString(" ") + KitString("world")).ToUtf8(), "hello world");

    const KitString text("hello world");
    EXPECT_EQ(text.Find("o"), 4);
    // The result counts from the start of the text, not from the start position: the "o" of
    // "world" is at 7.
    EXPECT_EQ(text.Find("o", 5), 7);
    EXPECT_EQ(text.Find("xyz"), -1);
    EXPECT_EQ(text.Find(""), -1);
    EXPECT_EQ(text.FindChar(u'l', 4), 9);
    EXPECT_EQ(text.FindChar(u'l', 40), -1);
    EXPECT_EQ(text.Mid(6, 5), KitString("world"));
    // The range is cut to the text. Start -2 with length 4 covers -2 to 1, of which 0 and 1 exist,
    // giving "he".
    EXPECT_EQ(text.Mid(-2, 4), KitString("he"));
    EXPECT_EQ(text.Mid(9, 100), KitString("ld"));
    EXPECT_EQ(text.Mid(20, 1), KitString());
    EXPECT_EQ(text.Left(5), KitString("hello"));
    EXPECT_EQ(text.Right(5), KitString("world"));
    EXPECT_EQ(text[0], u'h');
    // Outside the text, on either side, the index gives a null character; unlike KIT_CHECKED_INDEX
    // it does not halt.
    EXPECT_EQ(text[99], u'\0');
    EXPECT_EQ(text[-1], u'\0');
}

TEST(RteString, Utf8RoundTripAndUpperCaseUnitByUnit)
{
    const char* pszMixed = "Grüße 分贝 \xF0\x9D\x84\x9E µ";   // with a character beyond 16 bits
    const KitString mixed(pszMixed);
    EXPECT_EQ(mixed.ToUtf8(), pszMixed);
    // Lengths count 16-bit units: 5 for the first word, 2 for the Chinese characters, 2 for the
    // clef, 1 for the last sign and 3 spaces make 13.
    EXPECT_EQ(mixed.Length(), 13);   // the clef takes two units

    // Each unit is replaced by one unit, so the sharp s stays, as its capital form "SS" would need
    // two. The y with diaeresis has its capital outside Latin-1.
    EXPECT_EQ(EwGetStringUpper("Grüße ÿ àéîõû ąčę αβγ жщ").ToUtf8(), "GRÜßE Ÿ ÀÉÎÕÛ ĄČĘ ΑΒΓ ЖЩ");
    // The division sign lies among the small letters of Latin-1, so a plain shift of that range
    // would wrongly change it.
    EXPECT_EQ(EwGetStringUpper("qwertz 123 ÷").ToUtf8(), "QWERTZ 123 ÷");
    EXPECT_EQ(KitString("\xFF").ToUtf8(), "\xEF\xBF\xBD");   // a broken byte becomes U+FFFD
}

// The position in the list is the language number: 0 is English, 1 German. Other numbers have no
// text here and fall back to the first.
const KitStringConstant TestSwitchOff{{u"Off", u"Aus"}};

class RteLanguageTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

TEST_F(RteLanguageTest, ConstantsFollowTheLanguageWithEnglishFallback)
{
    EXPECT_EQ(TestSwitchOff.Get(), KitString("Off"));
    KitSetLanguage(1);
    EXPECT_EQ(TestSwitchOff.Get(), KitString("Aus"));
    KitSetLanguage(2);
    EXPECT_EQ(TestSwitchOff.Get(), KitString("Off"));
    KitSetLanguage(9);
    EXPECT_EQ(TestSwitchOff.Get(), KitString("Off"));
}

int g_iReInits = 0;

// Copies the text when it is made, so a later change of language reaches it only through ReInit().
class TestLabel : public KitObject
{
    KIT_CLASS(TestLabel, KitObject, "Test::Label")
public:
    TestLabel() { Text = TestSwitchOff.Get(); }
    void ReInit() override
    {
        KitObject::ReInit();
        ++g_iReInits;
        Text = TestSwitchOff.Get();
    }
    KitString Text;
};

TEST_F(RteLanguageTest, ChangingTheLanguageReInitialisesLiveObjects)
{
    g_iReInits = 0;
    TestLabel* pLabel = KitNew<TestLabel>();
    EwLockObject(pLabel);
    // Never locked, so it is gone before the language changes. If it were still re-initialised,
    // the count below would be 2.
    KitNew<TestLabel>();
    EwReclaimMemory();   // the unlocked one goes

    KitSetLanguage(1);
    EXPECT_EQ(g_iReInits, 1);
    EXPECT_EQ(pLabel->Text, KitString("Aus"));
    // Setting the language already in use must not run ReInit() again.
    KitSetLanguage(1);   // unchanged
    EXPECT_EQ(g_iReInits, 1);
}

class RteConsoleTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

class TestTraced : public KitObject
{
    KIT_CLASS(TestTraced, KitObject, "Test::Traced")
};

TEST_F(RteConsoleTest, TraceFormatsTextsNumbersAndObjects)
{
    TestTraced* pObject = KitNew<TestTraced>();
    EwTrace("%s%*%s", "Parameter", pObject, " is not type MeasValue");
    EwTrace("%i%% of %s, %*", -12, KitString("ü"), static_cast<KitObject*>(nullptr));
    // Placeholders without an argument print nothing, which leaves the two spaces in "missing  and
    // .".
    EwTrace("missing %s and %i.");
    const std::string console = m_Kit.Console();
    // rfind with position 0 tests whether the text starts this way. The address differs from run
    // to run, so the parts before and after it are checked separately.
    EXPECT_EQ(console.rfind("ParameterTest::Traced (0x", 0), 0u) << console;
    EXPECT_NE(console.find(") is not type MeasValue\n-12% of ü, null\nmissing  and .\n"), std::string::npos) << console;
}

using RteConsoleDeathTest = RteConsoleTest;

TEST_F(RteConsoleDeathTest, ThrowPrintsTheTextAndHaltsWithStatusOne)
{
    EXPECT_EXIT(EwThrow("Cannot set this parameter for a popup"), ::testing::ExitedWithCode(1),
                "^Cannot set this parameter for a popup\nPANIC: System halted\n$");
}

TEST_F(RteConsoleDeathTest, IndexCheckPrintsTheFatalLineFirst)
{
    // The macro gives back a valid index unchanged; 511 is the last one for size 512. The pattern
    // below leaves the folder and the line number open, so moving the test does not break it.
    EXPECT_EQ(KIT_CHECKED_INDEX(511, 512), 511);
    EXPECT_EXIT(KIT_CHECKED_INDEX(512, 512), ::testing::ExitedWithCode(1),
                "^\\[FATAL ERROR in [^:]*RteStringTest.cpp:[0-9]+\\] Array index 512 out of bounds 512\nPANIC: System halted\n$");
    EXPECT_EXIT(KIT_CHECKED_INDEX(-1, 4), ::testing::ExitedWithCode(1), "Array index -1 out of bounds 4\n");
}
}   // namespace
}  // namespace rte_string_test
