/*
 * Checks the small record that carries screen, focus, selection and a nested popup command in
 * eight bytes, and the popup record on its own. Golden images fix the byte positions, and the
 * other cases show which bytes are left alone, that a wrong size is refused and which set is named
 * for an unknown number. Conversions work in place, so several cases keep a copy to compare with
 * afterwards.
 */
#include "Payloads/ScreenFocus.h"
#include "Payloads/tests/PayloadStructGolden.h"

#include <gtest/gtest.h>

#include <cstring>

namespace screen_focus_test
{

using namespace Qor_Engine;
using zelgolden::EKind;
using zelgolden::errorOf;

TEST(ScreenFocusRecords, ConverterKindsAndSizes)
{
    EXPECT_EQ(Popup.getSizeOfBasicType(), 4u);
    EXPECT_EQ(ScreenFocusSelectPopup.getSizeOfBasicType(), 8u);
    // The outer record checks the size in its float pass while the popup has an empty one, so only
    // the outer one can refuse a size there.
    zelgolden::expectConverterKinds({"CPopup", Popup, EKind::CHECKED, EKind::EMPTY});
    zelgolden::expectConverterKinds({"CScreenFocusSelectPopup", ScreenFocusSelectPopup, EKind::CHECKED, EKind::CHECKED});
}

// Screen 3, focus 7, select 9, popup 42 (SET_TIMER) with command 2 (close):
// the bytes of the message's 64-bit value.
TEST(ScreenFocusRecords, GoldenWireImages)
{
    // The popup number takes two bytes, low byte first, then come the command and a reserved byte:
    // SHUT_DOWN goes out as 58 00, OPEN as 01.
    zelgolden::expectGolden(Popup, {CPopups::SHUT_DOWN, CUiPopupCommand::OPEN, 0}, {4, {{0, "58 00 01 00"}}});
    zelgolden::expectGolden(ScreenFocusSelectPopup,
                            {CScreens::SLM_SETTINGS, 7, 9, 0, {CPopups::SET_TIMER, CUiPopupCommand::CLOSE, 0}},
                            {8, {{0, "03 07 09 00 2a 00 02 00"}}});
}

TEST(ScreenFocusRecords, FocusSelectAndReservedBytesAreNeverConverted)
{
    // None of these would pass CScreens or CUiPopupCommand.
    CScreenFocusSelectPopup::SData d{CScreens::UNDEFINED, 200, 250, 0xEE, {CPopups::DEFAULT, CUiPopupCommand::NONE, 0xDD}};
    const CScreenFocusSelectPopup::SData before = d;
    // All three passes run on one record in turn, so a change made by any of them, unless a later
    // one undoes it, shows in the final comparison.
    ScreenFocusSelectPopup.getIdFromEnum(&d, sizeof(d));
    ScreenFocusSelectPopup.convertFloatUndefToNan(&d, sizeof(d));
    ScreenFocusSelectPopup.getEnumFromId(&d, sizeof(d));
    EXPECT_EQ(std::memcmp(&d, &before, sizeof(d)), 0);
}

TEST(ScreenFocusRecords, WrongSizeIsRefusedAndTheRecordStaysAsItWas)
{
    // One byte less and one byte more than the correct 8, so a check that tests only for too short
    // or too long would fail.
    for (unsigned size : {7u, 9u})
    {
        CScreenFocusSelectPopup::SData d{CScreens::SLM_RTA, 1, 2, 0, {CPopups::QUICK_MENU, CUiPopupCommand::OPEN, 0}};
        const CScreenFocusSelectPopup::SData before = d;
        EXPECT_EQ(errorOf([&] { ScreenFocusSelectPopup.getIdFromEnum(&d, size); }),
                  "CScreenFocusSelectPopup::getIdFromEnum: DataSize is incorrect");
        EXPECT_EQ(errorOf([&] { ScreenFocusSelectPopup.getEnumFromId(&d, size); }),
                  "CScreenFocusSelectPopup::getEnumFromId: DataSize is incorrect");
        EXPECT_EQ(errorOf([&] { ScreenFocusSelectPopup.convertFloatUndefToNan(&d, size); }),
                  "CScreenFocusSelectPopup::convertFloatUndefToNan: DataSize is incorrect");
        EXPECT_EQ(std::memcmp(&d, &before, sizeof(d)), 0);
    }
}

TEST(ScreenFocusRecords, MembersBeyondTheirSetsNameTheSet)
{
    // Each row has one stranger, and the fields before it are valid: popup 171 is the last
    // accepted one, so the third row gets as far as the command.
    const struct
    {
        CScreenFocusSelectPopup::SData d;
        const char* pszOut;
        const char* pszIn;
    } aRows[] = {
        {{48, 0, 0, 0, {0, 0, 0}}, "CScreens: EnumMember >= 48", "CScreens: Id > 48"},
        {{1, 0, 0, 0, {172, 1, 0}}, "CPopups: EnumMember >= 172", "CPopups: Id > 172"},
        {{1, 0, 0, 0, {171, 3, 0}}, "CUiPopupCommand: EnumMember >= 3", "CUiPopupCommand: Id > 3"},
    };
    for (const auto& row : aRows)
    {
        CScreenFocusSelectPopup::SData d = row.d;
        EXPECT_EQ(errorOf([&] { ScreenFocusSelectPopup.getIdFromEnum(&d, sizeof(d)); }), row.pszOut);
        // Start again from the row, so the inward check does not depend on what the refused
        // outward call left behind.
        d = row.d;
        EXPECT_EQ(errorOf([&] { ScreenFocusSelectPopup.getEnumFromId(&d, sizeof(d)); }), row.pszIn);
    }
}
}  // namespace screen_focus_test
