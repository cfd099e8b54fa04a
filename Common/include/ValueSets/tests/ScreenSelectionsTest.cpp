#include "ValueSets/ScreenSelections.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

#include <set>

namespace screen_selections_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

TEST(ScreenSelectionsCatalogue, EverySetKeepsTheFamilyContract)
{
    const zeltest::SSetRow aRows[] = {
        {&PopupButton, "CPopupButton", 12, 12, 1},
        {&Screens, "CScreens", 48, 48, 0},
        {&ScreenTypes, "CScreenTypes", 10, 10, 0},
        {&Popups, "CPopups", 172, 172, 0},
        {&PopupWindow, "CPopupWindow", 72, 72, 0},
        {&UiPopupCommand, "CUiPopupCommand", 3, 3, 0},
        {&HwKey, "CHwKey", 3, 3, 0},
        {&ScreenHandling, "CScreenHandling", 2, 2, 0},
        {&InputControlStatus, "CInputControlStatus", 2, 2, 0},
        {&WorkingMessage, "CWorkingMessage", 5, 5, 0},
        {&ApperanceColorScheme, "CApperanceColorScheme", 3, 3, 0},
        {&ApperanceLanguage, "CApperanceLanguage", 7, 7, 0},
        {&DecimalSeparator, "CDecimalSeparator", 2, 2, 0},
        {&DisplayBrightness, "CDisplayBrightness", 7, 7, 4},
        {&DisplayOffTimes, "CDisplayOffTimes", 7, 7, 1},
    };
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

TEST(PopupWindow, OutOfSequenceWireIds)
{
    struct SCase
    {
        CPopupWindow::Enum eMember;
        unsigned uId;
    };
    const SCase aCases[] = {
        {CPopupWindow::OPEN_PERMISSION_ERROR_RUNNING, 11}, {CPopupWindow::OPEN_PERMISSION_ERROR_SAVING, 35},
        {CPopupWindow::WRITE_ERROR_SAVING, 39},            {CPopupWindow::MEAS_START_ERR_STORAGE_MISSING, 12},
        {CPopupWindow::STORAGE_MISSING_SERIES_START, 43},  {CPopupWindow::FW_UPDATE_SUCCESFUL, 28},
        {CPopupWindow::END_EMPTY_PARTITION, 70},           {CPopupWindow::BATTERY_SHIPPING_MODE_FAILED, 44},
        {CPopupWindow::CIC_FAILED_INTERNAL_ERROR, 69},     {CPopupWindow::RT60_NO_DECAY, 71},
    };
    for (const SCase& c : aCases)
    {
        EXPECT_EQ(PopupWindow.getIdFromEnum(c.eMember), c.uId) << c.eMember;
        EXPECT_EQ(PopupWindow.getEnumFromId(c.uId), c.eMember) << c.uId;
    }
    EXPECT_EQ(static_cast<unsigned>(CPopupWindow::OPEN_PERMISSION_ERROR_SAVING), 12u);
    EXPECT_EQ(static_cast<unsigned>(CPopupWindow::END_EMPTY_PARTITION), 44u);
    EXPECT_EQ(errorOf([] { PopupWindow.getEnumFromId(72); }), "CPopupWindow: Id > 72");
    // The reserved members keep wire ids 15 to 27.
    for (unsigned u = 24; u <= 36; ++u)
        EXPECT_EQ(PopupWindow.getIdFromEnum(u), u - 9);
}

TEST(PopupWindow, ButtonsAndTheCemRestriction)
{
    EXPECT_EQ(CPopupWindow::m_eButton1Table[CPopupWindow::END_EMPTY_PARTITION], CPopupButton::SAVE);
    EXPECT_EQ(CPopupWindow::m_eButton2Table[CPopupWindow::END_EMPTY_PARTITION], CPopupButton::DISCARD);
    EXPECT_EQ(CPopupWindow::m_eButton1Table[CPopupWindow::CALIBRATION_FINISHED], CPopupButton::APPLY);
    EXPECT_EQ(CPopupWindow::m_eButton2Table[CPopupWindow::CALIBRATION_FINISHED], CPopupButton::CANCEL);
    EXPECT_EQ(CPopupWindow::m_eButton1Table[CPopupWindow::STORAGE_FORMAT_WORKING], CPopupButton::EMPTY);
    // Bit 14 of word B hides exactly the two calibration-finished windows.
    for (unsigned u = 0; u < CPopupWindow::ENUM_N; ++u)
    {
        const bool bHidden = u == CPopupWindow::CALIBRATION_FINISHED || u == CPopupWindow::CALIBRATION_FINISHED_LAST;
        EXPECT_EQ(PopupWindow.isDisabled(u, 0xFFFFFFFFu, 0x4000), bHidden) << u;
        EXPECT_FALSE(PopupWindow.isDisabled(u, 0xFFFFFFFFu, ~0x4000u)) << u;
    }
}

TEST(Popups, ButtonsOfTheOpenedPopups)
{
    struct SCase
    {
        CPopups::Enum ePopup;
        CPopupButton::Enum eButton1;
        CPopupButton::Enum eButton2;
    };
    using B = CPopupButton;
    const SCase aCases[] = {
        {CPopups::DEFAULT_POPUP, B::EMPTY, B::EMPTY},
        {CPopups::NO_CONNECTION_TO_CORE, B::EMPTY, B::EMPTY},
        {CPopups::SOC_LOWER_THAN_25, B::OK, B::EMPTY},
        {CPopups::PROGRESS_POPUP_AUDIENCE, B::EMPTY, B::CANCEL},
        {CPopups::PANEL_SETTINGS_0, B::OK, B::CANCEL},
        {CPopups::SHUT_DOWN, B::EMPTY, B::CANCEL},
        {CPopups::AUTO_SAVE_ASSISTED_COMMENT, B::SAVE, B::CANCEL},
        {CPopups::SHUT_DOWN_IN_PROGRESS, B::ADD, B::SKIP},
        {CPopups::RESTART_IN_PROGRESS, B::ADD, B::SKIP},
        {CPopups::STIPA_AVERAGING, B::EMPTY, B::CLOSE},
        {CPopups::STIPA_AN_MEASURE_PROGRESS, B::EMPTY, B::STOP},
        {CPopups::LAN_NETWORK_ADVANCED_SETUP, B::APPLY, B::CANCEL},
        {CPopups::MARKER_KEYPAD_POPUP, B::EMPTY, B::EMPTY},
        {CPopups::SLM_MARKER_PERIODIC_OFFSET, B::OK, B::CANCEL},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.ePopup);
        EXPECT_EQ(CPopups::m_eButton1Table[c.ePopup], c.eButton1);
        EXPECT_EQ(CPopups::m_eButton2Table[c.ePopup], c.eButton2);
    }
    EXPECT_STREQ(Popups.getReportText(CPopups::SHUT_DOWN_IN_PROGRESS), "Shutdown");
    EXPECT_STREQ(Popups.getReportText(CPopups::RESTART_IN_PROGRESS), "Reboot");
}

TEST(Popups, TheOnesThatBlinkThePowerLedWhileTheDisplayIsOff)
{
    const std::set<unsigned> aBlinking = {1, 9, 10, 36, 60, 70, 71, 72, 73, 74, 80, 81, 83, 87, 88, 90, 91, 92, 93, 104};
    for (unsigned u = 0; u < CPopups::ENUM_N; ++u)
        EXPECT_EQ(CPopups::m_eDisplayOffBlinkingTable[u], aBlinking.count(u) ? 1 : 0) << u;
}

TEST(Screens, StackingAndTheOnlyReportText)
{
    EXPECT_STREQ(Screens.getReportText(CScreens::RT_MAIN_SCREEN), "RT");
    for (unsigned u = 0; u < CScreens::ENUM_N; ++u)
    {
        if (u != CScreens::RT_MAIN_SCREEN)
        {
            EXPECT_STREQ(Screens.getReportText(u), "") << u;
        }
    }
    EXPECT_EQ(CScreens::m_eNeedsToBeStackedTable[CScreens::SLM_SETTINGS], 1);
    EXPECT_EQ(CScreens::m_eNeedsToBeStackedTable[CScreens::SYSTEM_SETTINGS_ACCESSORY_IO], 1);
    EXPECT_EQ(CScreens::m_eNeedsToBeStackedTable[CScreens::RT_SETTINGS_SCREEN], 0);
    EXPECT_EQ(CScreens::m_eNeedsToBeStackedTable[CScreens::RESERVED_16], 0);
    EXPECT_EQ(CScreens::m_eNeedsToBeStackedTable[CScreens::LAST_SCREEN], 0);
}

TEST(DisplayOffTimes, SecondsAndTexts)
{
    const uint32_t au32Seconds[] = {5, 30, 60, 300, 600, 3600, 0};
    const char* const apszText[] = {"5\"", "30\"", "1'", "5'", "10'", "60'", ""};
    for (unsigned u = 0; u < CDisplayOffTimes::ENUM_N; ++u)
    {
        EXPECT_EQ(CDisplayOffTimes::m_u32SecondsTable[u], au32Seconds[u]);
        EXPECT_STREQ(DisplayOffTimes.getReportText(u), apszText[u]);
    }
    EXPECT_EQ(CDisplayOffTimes::m_u32SecondsTable[CDisplayOffTimes::NEVER], 0u);
}

TEST(DisplayBrightness, NetworkLedIs32TimesTheLevel)
{
    for (unsigned u = 0; u < CDisplayBrightness::ENUM_N; ++u)
    {
        EXPECT_EQ(CDisplayBrightness::m_u32LevelTable[u], u + 1);
        EXPECT_EQ(CDisplayBrightness::m_u32NetworkLedBrightnessTable[u], 32 * (u + 1));
    }
}
}  // namespace screen_selections_test
