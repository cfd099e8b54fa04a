// The keyboard popups on the test clock, opened from the rows of the
// measurement display's popup table as the root opens them: what is valid,
// what goes into the parameter object and what OK, Cancel and the sign key
// send; typing goes through the root as the on-screen keys type.
#include "Application/ApplicationPopupClasses.h"
#include "FrontisPopupTable.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsAlphaNumericalKeyboard.h"
#include "Popups/PopupsIpAddressKeyboardString.h"
#include "Popups/PopupsNumericalFloatKeyboard.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace popups_keyboards_test
{
namespace
{
using namespace displaytest;

// The ids serve both directions: a test receives a stored value under one and then looks for the
// record sent back under the same one.
constexpr uint32_t kPidWifiPsk = 117;
constexpr uint32_t kPidStopAuthTry = 127;
constexpr uint32_t kPidCalibratorLevel = 169;
constexpr uint32_t kPidProjectName = 247;
constexpr uint32_t kPidReportComment = 274;
constexpr uint32_t kPidLanAddress = 610;
constexpr uint32_t kPidAdjustmentPassword = 643;

// A text record of 116 bytes, zero filled. At most 115 characters are copied, so the last byte
// remains the terminator. Sent records are compared with it whole, which checks the padding as
// well.
Bytes text116(const std::string& text)
{
    Bytes bytes(116, 0);
    std::memcpy(bytes.data(), text.data(), std::min<size_t>(text.size(), 115));
    return bytes;
}

// Copies the bits of the float and does not convert its value: 94.0f reaches le32 as 0x42BC0000.
Bytes floatBytes(float f)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, &f, sizeof u32);
    return le32(u32);
}

// Narrows each character to one byte, which is right for the ASCII texts used here. A character
// above 127 would not come out as UTF-8.
std::string plain(const KitString& text)
{
    std::string out;
    for (int32_t i = 0; i < text.Length(); ++i)
        out += static_cast<char>(text[i]);
    return out;
}

// Opens keyboards from their table rows, types into them by key events or by touches on the drawn
// keys, and compares three things: the edit line, the validity with its red colour and OK key, and
// the records sent. Typing changes the line at once, but a value leaves on confirmation.
class PopupsKeyboardsTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // The objects the tests feed by id exist before the first message.
        for (ParameterParameter* pParameter :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersREPORT_COMMENT)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_PSK)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersWEB_ADMIN_PWD_HASH)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPROJECT_NAME_SAVE)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_LAN_IP_ADDRESS_SET)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_ADJUSTMENT_PASSWORD)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_STOP_AUTH_TRY))})
            m_aKeep.push_back(pParameter);
        Settle();
    }
    void TearDown() override
    {
        // The address cases switch the decimal comma on, and styles are global, so they are
        // cleared before the bench goes down.
        KitSetStyles(0);
        PopupBench::TearDown();
    }
    template <class T>
    T* openRow(uint16_t u16Id)
    {
        // m_aKeep is handed over with the table, so the fixture can hold on to what opening the
        // row creates.
        return OpenRow<T>(m_Table, u16Id, m_aKeep);
    }
    // Sends one key event per character, with key code 0 and the character as its text. Meant for
    // ASCII, as the cast widens a plain char.
    void type(const std::string& text)
    {
        for (char c : text)
            Key(0, static_cast<char16_t>(c));
        Settle();
    }
    // Sends iCount backspaces. The count may exceed the length of the line: the tests use 10 to
    // empty a line whatever number it shows.
    void erase(int32_t iCount)
    {
        for (int32_t i = 0; i < iCount; ++i)
            Key(KitKeyBackspace);
        Settle();
    }
    // Key bounds are relative to the keyboard, so the centre of the key is moved by the keyboard's
    // corner to get the screen point. The time afterwards lets one touch finish before the next
    // begins.
    void tapKey(CoreGroup& keyboard, const CoreRectView& key)
    {
        const KitRect k = keyboard.Bounds;
        const KitRect r = key.Bounds;
        Tap(KitPoint{k.Point1.X + (r.Point1.X + r.Point2.X) / 2, k.Point1.Y + (r.Point1.Y + r.Point2.Y) / 2}, 60);
        Settle();
        RunFor(400);
    }
    // Compares with the signal red resolved for the present styles, not with a fixed colour value.
    static bool isRed(ComponentsEditText& line)
    {
        return RgbOf(line.Color) == RgbOf(EwGetVariantOfColor(ResSignalRed));
    }

    // Initialised with the fixture, so it is ready before SetUp runs.
    const ApplicationPopupClassTable m_Table = FrontisPopupClasses();
    std::vector<KitRef<KitObject>> m_aKeep;
};

// Text keyboards: what is typed on an empty line, whether it may be
// confirmed, and what Enter then publishes.
struct STextCase
{
    // PopupId picks the row, while Pid names the parameter that this row writes to. The two have
    // to match, or the test would look for the sent text under the wrong id.
    uint16_t PopupId;
    uint32_t Pid;
    const char* Typed;
    bool Valid;
};
// The texts sit on both sides of a limit. Popup 71 takes 19 characters and refuses 20, popup 34
// refuses 3 and takes 4, and popup 60 refuses the slash and the colon but takes a space.
constexpr STextCase kaTextCases[] = {
    {71, kPidReportComment, "nineteen characters", true},
    {71, kPidReportComment, "twenty   characters!", false},
    {34, kPidWifiPsk, "abc", false},
    {34, kPidWifiPsk, "abcd", true},
    {60, kPidProjectName, "site/north", false},
    {60, kPidProjectName, "site north", true},
    {60, kPidProjectName, "a:b", false},
};

TEST_F(PopupsKeyboardsTest, TextEntriesAreValidInsideTheirLengthAndWithoutForbiddenCharacters)
{
    for (const STextCase& c : kaTextCases)
    {
        SCOPED_TRACE(testing::Message() << "popup " << c.PopupId << " \"" << c.Typed << "\"");
        // Empties the parameter first, since an earlier case may have left its text there and the
        // line starts from the stored value.
        Receive(c.Pid, text116(""));
        auto* pPopup = openRow<PopupsAlphaNumericalKeyboard>(c.PopupId);
        ASSERT_NE(pPopup, nullptr);
        type(c.Typed);
        EXPECT_EQ(plain(pPopup->EditLine.OnGetString()), c.Typed);
        EXPECT_EQ(pPopup->IsValid(), c.Valid);
        // The OK key has to agree with IsValid(), or touch and Enter would follow different rules.
        EXPECT_EQ(pPopup->Keyboard.OkKeyEnabled, c.Valid);
        EXPECT_EQ(isRed(pPopup->EditLine), !c.Valid);
        // Nothing leaves before OK, valid or not.
        EXPECT_TRUE(SentTo(c.Pid, Sent()).empty());
        // Pressed for the invalid texts as well: Enter must be refused by the popup itself and not
        // just by the greyed key.
        Key(UtilsPopup::KEYCODE_ENTER);
        RunFor(300);
        const std::vector<SSent> sent = Sent();
        if (c.Valid)
        {
            EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{c.PopupId, 2, 0}}));
            EXPECT_EQ(SentTo(c.Pid, sent), (std::vector<SSent>{{c.Pid, text116(c.Typed)}}));
        }
        else
        {
            EXPECT_TRUE(PopupRequests(sent).empty());
            EXPECT_TRUE(SentTo(c.Pid, sent).empty());
            // A refused Enter leaves the keyboard open, so it is closed by hand before the next
            // case.
            m_pManager->ClosePopup(pPopup);
        }
        Settle();
        RunFor(300);
        // Throws away what closing has sent, so it is not counted for the next case.
        Sent();
    }
}

// The stored text has 26 characters. The line shows the first 20, one more than the 19 allowed, so
// it is visibly too long and stays invalid. One backspace then gives 19 and clears the red.
TEST_F(PopupsKeyboardsTest, AStoredTextTooLongShowsCutOneBeyondTheMaximumAndRedUntilShortened)
{
    Receive(kPidReportComment, text116("a comment of twenty-five c"));
    auto* pPopup = openRow<PopupsAlphaNumericalKeyboard>(71);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(plain(pPopup->EditLine.OnGetString()), "a comment of twenty-");
    EXPECT_FALSE(pPopup->IsValid());
    erase(1);
    EXPECT_TRUE(pPopup->IsValid());
    EXPECT_FALSE(isRed(pPopup->EditLine));
}

TEST_F(PopupsKeyboardsTest, KeysTouchedOnTheLetterKeyboardTypeIntoTheLine)
{
    Receive(kPidProjectName, text116(""));
    auto* pPopup = openRow<PopupsAlphaNumericalKeyboard>(60);
    ASSERT_NE(pPopup, nullptr);
    ComponentsAlphaNumKeyboard& keys = pPopup->Keyboard;
    // Guards the index on the next line.
    ASSERT_FALSE(keys.RowKeys[0].empty());
    tapKey(keys, *keys.RowKeys[0][0]);   // q on the English layout
    tapKey(keys, keys.DigitKeys[0]);     // 1
    EXPECT_EQ(plain(pPopup->EditLine.OnGetString()), "q1");
    // Confirms by touch, which must publish the same record as Enter does in the cases above.
    tapKey(keys, keys.OkKey);
    RunFor(300);
    EXPECT_EQ(SentTo(kPidProjectName, Sent()), (std::vector<SSent>{{kPidProjectName, text116("q1")}}));
    Gallery("PopupsAlphaNumericalKeyboard-typed");
}

// The secrets: the stored value is never put into the line nor drawn.
TEST_F(PopupsKeyboardsTest, TheStoredPassPhraseIsNeitherShownNorDrawn)
{
    // Opens the keyboard over a given stored value, takes a picture and closes it again, so that
    // two pictures can be compared which differ in the stored value alone.
    const auto lineOf = [&](const char* pszStored) {
        Receive(kPidWifiPsk, text116(pszStored));
        auto* pPopup = openRow<PopupsAlphaNumericalKeyboard>(34);
        // ASSERT_NE cannot stand here: it returns without a value, and this lambda returns the
        // image.
        EXPECT_NE(pPopup, nullptr);
        // Has to come before ClosePopup, as the line must still be on the screen.
        KitPngImage image = Render();
        EXPECT_EQ(plain(pPopup->EditLine.OnGetString()), "");
        m_pManager->ClosePopup(pPopup);
        Settle();
        RunFor(300);
        return image;
    };
    const KitPngImage withSecret = lineOf("abc123");
    const KitPngImage without = lineOf("");
    // Compares one strip of the screen. Even a row of placeholder dots would give away the length
    // of the stored text and make the strips differ.
    EXPECT_FALSE(Differs(withSecret, without, EwNewRect(20, 450, 460, 500)));
    // And a web password in the "{{" form as any other.
    Receive(194, text116("{{hash}}"));
    auto* pWeb = openRow<PopupsAlphaNumericalKeyboard>(35);
    ASSERT_NE(pWeb, nullptr);
    EXPECT_EQ(plain(pWeb->EditLine.OnGetString()), "");
}

TEST_F(PopupsKeyboardsTest, CancelOfThePassPhraseOfAChosenNetworkStopsTheJoinAndCloses)
{
    Receive(kPidWifiPsk, text116(""));
    auto* pPopup = openRow<PopupsAlphaNumericalKeyboard>(34);
    ASSERT_NE(pPopup, nullptr);
    type("secret");
    Tap(KitPoint{240, 200});
    RunFor(300);
    const std::vector<SSent> sent = Sent();
    // One stop record and one close request go out, while the typed text does not appear under the
    // pass phrase id.
    EXPECT_EQ(SentTo(kPidStopAuthTry, sent).size(), 1u);
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{34, 2, 0}}));
    EXPECT_TRUE(SentTo(kPidWifiPsk, sent).empty());
    // The typed phrase is dropped: the old value is asked for again.
    const std::vector<uint32_t> asked = RequestedIds(sent);
    EXPECT_NE(std::find(asked.begin(), asked.end(), kPidWifiPsk), asked.end());
}

// Addresses: typed key by key, as the keypad types them.
struct SAddressCase
{
    // Typed goes in key by key. Written is what the line must then show, and for a valid address
    // also what is sent.
    const char* Typed;
    bool Comma;
    bool Valid;
    const char* Written;
};
// Leading zeros go while typing, so 001 becomes 1 and 010 becomes 10. 256 and 300 exceed 255, and
// "192.168.1" lacks its fourth number; these stay in the line as typed and are refused. With the
// comma style the comma separates the numbers, and an address with points is invalid.
constexpr SAddressCase kaAddressCases[] = {
    {"192.168.001.010", false, true, "192.168.1.10"},
    {"192,168,001,010", true, true, "192,168,1,10"},
    {"192.168.1", false, false, "192.168.1"},
    {"256.1.1.1", false, false, "256.1.1.1"},
    {"10.0.0.300", false, false, "10.0.0.300"},
    {"192.168.1.10", true, false, "192.168.1.10"},
};

TEST_F(PopupsKeyboardsTest, AddressesAreFourNumbersUpTo255WrittenWithoutLeadingZeros)
{
    for (const SAddressCase& c : kaAddressCases)
    {
        SCOPED_TRACE(testing::Message() << c.Typed << (c.Comma ? " with commas" : ""));
        // Set before the keyboard opens, and set to 0 for the other cases so that the comma of one
        // case does not reach the next.
        KitSetStyles(c.Comma ? UtilsMeasValueHelper::STYLE_DECIMAL_COMMA : 0);
        Receive(kPidLanAddress, text116(""));
        auto* pPopup = openRow<PopupsIpAddressKeyboardString>(139);
        ASSERT_NE(pPopup, nullptr);
        type(c.Typed);
        // Read before Enter, so the zeros must already be gone from the line and not just from the
        // sent text.
        EXPECT_EQ(plain(pPopup->EditLine.OnGetString()), c.Written);
        EXPECT_EQ(pPopup->IsValid(), c.Valid);
        EXPECT_EQ(isRed(pPopup->EditLine), !c.Valid);
        // Compares addresses, not contents: the picture is taken for the first case alone.
        if (&c == &kaAddressCases[0])
            Gallery("PopupsIpAddressKeyboardString-normalised");
        Key(UtilsPopup::KEYCODE_ENTER);
        RunFor(300);
        const std::vector<SSent> sent = Sent();
        // For an invalid address the expected list is empty, so Enter must not send a partly typed
        // one.
        EXPECT_EQ(SentTo(kPidLanAddress, sent),
                  c.Valid ? (std::vector<SSent>{{kPidLanAddress, text116(c.Written)}}) : std::vector<SSent>{});
        if (!c.Valid)
            m_pManager->ClosePopup(pPopup);
        Settle();
        RunFor(300);
        Sent();
    }
}

TEST_F(PopupsKeyboardsTest, TheCalibratorLevelOutsideItsUnitIsRedAndInsideIsHeldUntilOk)
{
    ParameterParameter* pLevel = EwGetAutoObject(ParametersSENSOR_CALIBRATOR_LEVEL);
    Receive(pLevel, floatBytes(94.0f));
    auto* pPopup = openRow<PopupsNumericalFloatKeyboard>(32);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(pPopup->IsValid());
    // More backspaces than the shown number has characters, so the line is empty whatever its
    // format.
    erase(10);
    type("250");
    EXPECT_FALSE(pPopup->IsValid());
    EXPECT_TRUE(isRed(pPopup->EditLine));
    EXPECT_FALSE(pPopup->Keyboard.OkKeyEnabled);
    Gallery("PopupsNumericalFloatKeyboard-outside-range");
    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(300);
    EXPECT_TRUE(PopupRequests(Sent()).empty());

    // Removes exactly the three digits of 250. The refused Enter must have left them in the line.
    erase(3);
    type("114");
    EXPECT_TRUE(pPopup->IsValid());
    EXPECT_FALSE(isRed(pPopup->EditLine));
    // The new number is already in the parameter object while nothing has been sent. Enter then
    // publishes what the object holds.
    EXPECT_FLOAT_EQ(EwGetAutoObject(ParametersSENSOR_CALIBRATOR_LEVEL)->OnGetValue(), 114.0f);
    EXPECT_TRUE(SentTo(kPidCalibratorLevel, Sent()).empty());
    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(300);
    EXPECT_EQ(SentTo(kPidCalibratorLevel, Sent()), (std::vector<SSent>{{kPidCalibratorLevel, floatBytes(114.0f)}}));
}

TEST_F(PopupsKeyboardsTest, TheSignKeyTurnsTheNumberAndLeavesZero)
{
    struct SCase
    {
        const char* Typed;
        const char* After;
    };
    // Zero has no sign to turn, so "0" must not become "-0".
    constexpr SCase kaCases[] = {{"12.5", "-12.5"}, {"0", "0"}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.Typed);
        auto* pPopup = openRow<PopupsNumericalFloatKeyboard>(21);
        ASSERT_NE(pPopup, nullptr);
        ASSERT_TRUE(pPopup->Keyboard.NegativeAllowed);
        // Empties the line of the value the row opened with, so that the typed text stands alone.
        erase(10);
        type(c.Typed);
        tapKey(pPopup->Keyboard, pPopup->Keyboard.SignKey);
        EXPECT_EQ(plain(pPopup->EditLine.OnGetString()), c.After);
        // A second press restores the typed text exactly, without a plus sign or changed decimals.
        tapKey(pPopup->Keyboard, pPopup->Keyboard.SignKey);
        EXPECT_EQ(plain(pPopup->EditLine.OnGetString()), c.Typed);
        m_pManager->ClosePopup(pPopup);
        Settle();
        RunFor(300);
    }
    int32_t iShift = 0;
    EXPECT_EQ(plain(PopupsNumericalFloatKeyboard::NegatedText(KitString("-3"), &iShift)), "3");
    // The shift matches the change in length: dropping the minus of "-3" takes one character from
    // the front, hence -1.
    EXPECT_EQ(iShift, -1);
}

// Cancel must clear the parameter object too, not merely hold the record back, because the next
// opening starts from that object and would show the digits again.
TEST_F(PopupsKeyboardsTest, CancelOfTheAdjustmentPasswordDropsTheDigitsForTheNextOpening)
{
    Receive(kPidAdjustmentPassword, text116(""));
    auto* pPopup = openRow<PopupsNumericalStringKeyboard>(149);
    ASSERT_NE(pPopup, nullptr);
    // An empty line cannot be confirmed here; the four digits typed next make it valid.
    EXPECT_FALSE(pPopup->IsValid());
    type("4711");
    EXPECT_TRUE(pPopup->IsValid());
    Key(UtilsPopup::KEYCODE_ESCAPE);
    RunFor(300);
    EXPECT_TRUE(SentTo(kPidAdjustmentPassword, Sent()).empty());
    EXPECT_EQ(plain(EwGetAutoObject(ParametersSENSOR_ADJUSTMENT_PASSWORD)->String), "");
    // A new opening of the same row, which would bring back digits left over from the first.
    auto* pAgain = openRow<PopupsNumericalStringKeyboard>(149);
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(plain(pAgain->EditLine.OnGetString()), "");
    Gallery("PopupsNumericalStringKeyboard-open");
}
}  // namespace
}  // namespace popups_keyboards_test
