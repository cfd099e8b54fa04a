// The measurement display's popup dispatcher against a raw peer on the
// measurement program's path: popup records open and close popups by id
// over Frontis's popup table, stack them, and open message windows that
// POPUP_OPEN names; the window's keys answer on the wire.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationPopupClasses.h"
#include "BoardSupport.h"
#include "Configs/ConfigsPresets.h"
#include "DisplayLinkFixture.h"
#include "FrontisPopupTable.h"
#include "LevelSelector/LevelSelector.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"
#include "ParamRegistry.h"
#include "Parameters/Parameters.h"
#include "Parameters/ParametersCatalogue.h"
#include "Popups/PopupsAlphaNumericalKeyboard.h"
#include "Popups/PopupsGenericCorePopup.h"
#include "Popups/PopupsMessagePopup.h"
#include "Popups/PopupsPanelSettingPopup.h"
#include "Popups/PopupsPercentileSignalSelector.h"
#include "Popups/PopupsPopupContainer.h"
#include "Popups/PopupsSignalSelectorRecording.h"
#include "Popups/PopupsNetwork.h"
#include "Popups/PopupsStatus.h"
#include "ShadowFrameBuffer.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/mman.h>

namespace application_application_popups_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint8_t OPEN = 1;
constexpr uint8_t CLOSE = 2;
constexpr int32_t KEYCODE_ENTER = UtilsPopup::KEYCODE_ENTER;
constexpr int32_t KEYCODE_ESCAPE = UtilsPopup::KEYCODE_ESCAPE;

uint32_t pidOf(const char* pszName)
{
    return static_cast<uint32_t>(ParametersRowByName(pszName)->Pid);
}

// Two words, 8 bytes. Both directions use this layout: window and instance in POPUP_OPEN, button
// and instance in CONFIRM_POPUP.
Bytes windowRecord(uint32_t u32Window, uint32_t u32Instance)
{
    Bytes bytes = le32(u32Window);
    const Bytes instance = le32(u32Instance);
    bytes.insert(bytes.end(), instance.begin(), instance.end());
    return bytes;
}

class ApplicationApplicationPopupsTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        // Must come before the backlight is set, since the backlight word lives in the control
        // block that this call sets up.
        EwBspTouchInit(480, 800, 480, 800);
        DeviceBacklight_set(1);
        // The table is global and the dispatcher finds its popups there; TearDown empties it again
        // so that no test inherits it.
        ApplicationPopupClasses = FrontisPopupClasses();
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
        // Where the content container lies: directly behind the popup layer.
        m_Content = KitNew<CoreGroup>();
        m_Content->OnSetBounds(EwNewRect(0, 0, 480, 800));
        m_App->AddBehind(m_Content, m_App->PopupContainer);
        // The content gets the focus so that the tests can see it move to the popup layer and come
        // back when the last popup closes.
        m_App->OnSetFocus(m_Content);
        m_Kit.Settle();
        ready();
    }
    void TearDown() override
    {
        // Popups stack and one call closes one of them, so this repeats until the stack is empty.
        // It has to run while the manager still has its container, which is cleared only
        // afterwards.
        while (popups()->IsPopupOpen())
            popups()->ClosePopup(nullptr);
        m_Kit.Settle();
        popups()->PopupContainer = nullptr;
        ApplicationPopupClasses = {};
        EwBspTouchDone();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }

    // The measurement program's popup record; the trace lines it caused.
    std::string popupRecord(uint16_t u16Id, uint8_t u8Command, uint8_t u8Focus = 0)
    {
        // Emptied first, so the returned text comes from this record alone; an empty string means
        // that the dispatcher had nothing to report.
        m_Kit.ClearConsole();
        // Byte 1 is the focus, which arrives as the popup's Tab; bytes 4 and 5 are the id, low
        // byte first, and byte 6 is the command. Id 265 is sent as 09 01.
        receive(kScreenFocusSelect, Bytes{0, u8Focus, 0, 0, static_cast<uint8_t>(u16Id),
                                          static_cast<uint8_t>(u16Id >> 8), u8Command, 0});
        return m_Kit.Console();
    }
    std::string windowAnswer(uint32_t u32Window, uint32_t u32Instance)
    {
        m_Kit.ClearConsole();
        receive(pidOf("POPUP_OPEN"), windowRecord(u32Window, u32Instance));
        return m_Kit.Console();
    }
    // Press and release together, then settled, so that whatever the key causes has been sent
    // before the test looks.
    void key(int32_t iCode)
    {
        m_App->DriveKeyboardHitting(iCode, 0, true);
        m_App->DriveKeyboardHitting(iCode, 0, false);
        m_Kit.Settle();
    }
    // The CONFIRM_POPUP records sent since the last look.
    std::vector<Bytes> confirmations()
    {
        std::vector<Bytes> out;
        // Byte 8 holds the low byte of the parameter id, and the length is checked before it is
        // read. Looking takes the sent messages away, so other messages found here are gone for
        // later checks.
        for (Bytes& d : sent())
            if (d.size() >= 12 && d[8] == static_cast<uint8_t>(pidOf("CONFIRM_POPUP")))
                out.push_back(std::move(d));
        return out;
    }
    // The whole expected message. The tests expect button 2 for Enter and button 1 for Escape.
    Bytes confirmation(uint32_t u32Button, uint32_t u32Instance)
    {
        return message(pidOf("CONFIRM_POPUP"), windowRecord(u32Button, u32Instance));
    }

    UtilsPopupManagerClass* popups() { return m_App->PopupManager; }
    const UtilsPopupData* current() { return popups()->GetCurrentPopupData(); }
    // Counts the dialogs in the container itself, so it also shows a popup that was replaced on
    // the stack but left on the screen.
    int32_t shown() { return m_App->PopupContainer->CountDialogs(); }

    KitRef<ApplicationApplication> m_App;
    KitRef<CoreGroup> m_Content;
};

// One popup id with the class it must open and a check of the data it is given. Check returns
// nothing because ASSERT macros need a void function; a failing one leaves only the lambda, so the
// popup is still closed before the next case.
struct SDispatchCase
{
    uint16_t Id;
    const KitClass* Class;
    std::function<void(const UtilsPopupData&)> Check;
};

TEST_F(ApplicationApplicationPopupsTest, EachIdOpensTheClassOfItsRowWithItsExtras)
{
    const SDispatchCase aCases[] = {
        {9, PopupsMessagePopupViewAlert::Class(),
         [](const UtilsPopupData& d) {
             EXPECT_EQ(d.Caption.ToUtf8(), "Warning");
             EXPECT_EQ(d.Text.ToUtf8(), "Battery low! Please charge");
         }},
        {13, PopupsPanelSettingPopup::Class(),
         [](const UtilsPopupData& d) {
             // Pointers are compared: the popup has to refer to the shared transition object
             // itself. This popup comes and goes with the same one, while the keyboards use one to
             // roll in and another to roll out.
             EXPECT_EQ(d.PresentTransition.get(), EwGetAutoObject(ConfigsShowPopupDropDown));
             EXPECT_EQ(d.DismissTransition.get(), EwGetAutoObject(ConfigsShowPopupDropDown));
             ASSERT_NE(d.SelectorRoot.get(), nullptr);
             EXPECT_EQ(d.SelectorRoot->GetClass(), LevelSelectorRootClass());
             EXPECT_EQ(d.PopupParameter.get(), ParametersObjectByName("SLM_PANEL_1_SIGNAL"));
         }},
        {48, PopupsSignalSelectorRecording::Class(),
         [](const UtilsPopupData& d) {
             // Ids 48 and 58 open the same class, and only the index, 0 against -1, tells them
             // apart.
             EXPECT_EQ(d.SignalIndex, 0);
             ASSERT_NE(d.SelectorRoot.get(), nullptr);
         }},
        {58, PopupsSignalSelectorRecording::Class(), [](const UtilsPopupData& d) { EXPECT_EQ(d.SignalIndex, -1); }},
        {2, PopupsBitmapPopup_Timeout::Class(),
         [](const UtilsPopupData& d) {
             // Ids 2 and 3 share a class as well: 2 reports the screen locked and 3 unlocked.
             EXPECT_TRUE(d.Locked);
             EXPECT_EQ(d.Timeout, 2000);
             EXPECT_EQ(d.Bitmap.get(), KitLoadBitmap(ResLockUnlock_Big));
         }},
        {3, PopupsBitmapPopup_Timeout::Class(), [](const UtilsPopupData& d) { EXPECT_FALSE(d.Locked); }},
        {34, PopupsAlphaNumericalKeyboard::Class(),
         [](const UtilsPopupData& d) {
             EXPECT_EQ(d.PresentTransition.get(), EwGetAutoObject(ConfigsRollInKeyboard));
             EXPECT_EQ(d.DismissTransition.get(), EwGetAutoObject(ConfigsRollOutKeyboard));
             EXPECT_EQ(d.MinTextLength, 4);
         }},
        {163, PopupsAlphaNumericalKeyboard::Class(),
         [](const UtilsPopupData& d) {
             // With the C++ escapes resolved the text is nine characters: backslash, slash, colon,
             // asterisk, question mark, double quote, less, greater and bar.
             EXPECT_EQ(d.MaxTextLength, 15);
             EXPECT_EQ(d.Text.ToUtf8(), "\\/:*?\"<>|");
         }},
        {62, PopupsAlphaNumericalKeyboard_HiddenSSID::Class(), [](const UtilsPopupData& d) { EXPECT_EQ(d.MinTextLength, 1); }},
        {71, PopupsAlphaNumericalKeyboard::Class(),
         [](const UtilsPopupData& d) {
             EXPECT_EQ(d.MaxTextLength, 19);
             EXPECT_EQ(d.PresentTransition.get(), EwGetAutoObject(ConfigsRollInKeyboard));
         }},
        {40, PopupsPercentileSignalSelector::Class(),
         [](const UtilsPopupData& d) {
             ASSERT_NE(d.SelectorRoot.get(), nullptr);
             EXPECT_EQ(d.SelectorRoot->GetClass(), WB_PERCENTILESelectorRootClass());
             EXPECT_EQ(d.PresentTransition.get(), EwGetAutoObject(ConfigsShowPopup));
         }},
        {20, PopupsWifiMore::Class(),
         [](const UtilsPopupData& d) {
             EXPECT_EQ(d.DismissTransition.get(), EwGetAutoObject(ConfigsShowPopupDropDown));
             EXPECT_EQ(d.SelectorRoot.get(), nullptr);
         }},
        {45, PopupsGenericMessagePopup::Class(),
         [](const UtilsPopupData& d) {
             EXPECT_EQ(d.PopupParameter.get(), ParametersObjectByName("SLM_K_SET_CLEAR_ALL"));
             EXPECT_EQ(d.PresentTransition.get(), EwGetAutoObject(ConfigsShowPopup));
         }},
        {115, PopupsFWLockConfirmation::Class(), [](const UtilsPopupData& d) { EXPECT_EQ(d.Caption.ToUtf8(), "Warning"); }},
        {89, PopupsWorkingMessage::Class(), [](const UtilsPopupData&) {}},
    };
    for (const SDispatchCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "popup " << c.Id);
        EXPECT_EQ(popupRecord(c.Id, OPEN, 1), "");
        ASSERT_NE(current(), nullptr);
        // The class must match exactly; a class derived from the expected one would fail.
        EXPECT_EQ(popups()->GetCurrentPopup()->GetClass(), c.Class);
        EXPECT_EQ(current()->PopupId, c.Id);
        EXPECT_EQ(current()->Tab, 1);
        c.Check(*current());
        // While a popup is open its layer has the focus and is modal, so keys and touches do not
        // reach the content behind it.
        EXPECT_EQ(m_App->Focus(), m_App->PopupContainer.get());
        EXPECT_TRUE(m_App->PopupContainer->IsModal);
        // Closed before the next case, so that each popup opens on an empty stack and becomes the
        // current one.
        popupRecord(c.Id, CLOSE);
        EXPECT_FALSE(popups()->IsPopupOpen());
    }
}

TEST_F(ApplicationApplicationPopupsTest, IdsWithoutPopupOpenNothingAndTheUnknownOnesSaySo)
{
    // These ids are known to have no popup, so they are passed over without a trace line, unlike
    // those in the next list.
    for (uint16_t u16Id : {0, 4, 5, 6, 41, 79})
    {
        SCOPED_TRACE(testing::Message() << "popup " << u16Id);
        EXPECT_EQ(popupRecord(u16Id, OPEN), "");
        EXPECT_EQ(shown(), 0);
    }
    // The trace gives the name that belongs to the id, so each id is paired with its own.
    const std::pair<uint16_t, const char*> aUnknown[] = {
        {7, "WEBSITE_LOGOUT"}, {8, "NO_CONNECTION_TO_CORE"}, {37, "MIC_DETAILS_SENSIVITY"}, {39, "SET_TIME_ZONE"},
        {59, "MAIN_MENU"},     {94, "STARTING_MESSAGE"},      {147, "FW_CHECKSUM_VIEWER"},
    };
    for (const auto& [u16Id, pszName] : aUnknown)
    {
        SCOPED_TRACE(testing::Message() << "popup " << u16Id);
        EXPECT_EQ(popupRecord(u16Id, OPEN), "Unknown Popup " + std::string(pszName) + " " + std::to_string(u16Id) + "\n");
        EXPECT_EQ(shown(), 0);
    }
    // Past the last id, up to what the record can carry.
    for (uint16_t u16Id : {172, 256 + 9, 65535})
    {
        SCOPED_TRACE(testing::Message() << "popup " << u16Id);
        const std::string strTrace = popupRecord(u16Id, OPEN);
        // Only the start and the number are checked, as these ids have no name to expect. 256 + 9
        // has the low byte 9, so a dispatcher that dropped the high byte would open popup 9 here.
        EXPECT_EQ(strTrace.rfind("Unknown Popup ", 0), 0u) << strTrace;
        EXPECT_NE(strTrace.find(" " + std::to_string(u16Id) + "\n"), std::string::npos) << strTrace;
        EXPECT_EQ(shown(), 0);
    }
    // The screen keeps the keys.
    EXPECT_EQ(m_App->Focus(), m_Content.get());
}

TEST_F(ApplicationApplicationPopupsTest, PopupsStackTheFilePopupsReplaceAndOnlyTheTopOneCloses)
{
    popupRecord(9, OPEN);
    popupRecord(9, OPEN);   // already on top
    EXPECT_EQ(shown(), 1);
    // Another id goes on top of 9, giving two dialogs. 84 then takes the place of 10, so the count
    // stays at two.
    popupRecord(10, OPEN);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(current()->PopupId, 10);
    popupRecord(84, OPEN);   // in place of 10
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(current()->PopupId, 84);

    // The trace names the top popup first and then the one asked for. The refused close must not
    // touch 9, which still lies under 84.
    EXPECT_EQ(popupRecord(9, CLOSE), "Popup with the ID Is not the most upper Popup 84 9\n");
    EXPECT_EQ(shown(), 2);
    // 10 was replaced and not covered, but the answer is the same as for 9: whatever is not on top
    // cannot be closed.
    EXPECT_EQ(popupRecord(10, CLOSE), "Popup with the ID Is not the most upper Popup 84 10\n");
    popupRecord(84, 3);   // no command
    EXPECT_EQ(shown(), 2);

    // Below 84 comes 9 and not 10, which shows that 10 really left the stack.
    popupRecord(84, CLOSE);
    EXPECT_EQ(current()->PopupId, 9);
    // One popup is left, so the focus stays with the popup layer; only closing the last one gives
    // it back to the content.
    EXPECT_EQ(m_App->Focus(), m_App->PopupContainer.get());
    popupRecord(9, CLOSE);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(m_App->Focus(), m_Content.get());
    // A close with nothing open: nothing, and nothing to say.
    EXPECT_EQ(popupRecord(9, CLOSE), "");
}

TEST_F(ApplicationApplicationPopupsTest, PopupOneOpensOneWindowPerRequestAfterTheAnswer)
{
    const uint32_t kPopupOpen = pidOf("POPUP_OPEN");
    popupRecord(1, OPEN);
    // With true the list includes the requests for values. Opening popup 1 has to ask for
    // POPUP_OPEN, because its own record does not say which window is meant.
    const std::vector<Bytes> asked = sent(true);
    EXPECT_NE(std::find(asked.begin(), asked.end(), request(kPopupOpen)), asked.end());
    EXPECT_EQ(shown(), 0);

    windowAnswer(6, 42);
    ASSERT_EQ(shown(), 1);
    // The cast gives null for an object of another class, so the assertion guards the title and
    // button checks that follow.
    auto* pWindow = EwCastObject<PopupsGenericCorePopup>(popups()->GetCurrentPopup());
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->Background.TitleText.String.ToUtf8(), "Calibration");
    EXPECT_EQ(pWindow->Background.RightButton.Label.ToUtf8(), "APPLY");
    EXPECT_EQ(pWindow->Background.LeftButton.Label.ToUtf8(), "CANCEL");
    // The instance is kept because the confirmation has to name it: Enter below answers with
    // button 2 and 42.
    EXPECT_EQ(m_App->PopupWindowInstance, 42u);

    // An answer nobody asked for opens nothing.
    windowAnswer(12, 43);
    EXPECT_EQ(shown(), 1);

    key(KEYCODE_ENTER);
    EXPECT_EQ(confirmations(), (std::vector<Bytes>{confirmation(2, 42)}));
    EXPECT_EQ(shown(), 1) << "only the measurement program closes it";
    popupRecord(1, CLOSE);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(m_App->Focus(), m_Content.get());

    // The record it last received again, as after a restart of the
    // measurement program, answers a new request.
    popupRecord(1, OPEN);
    windowAnswer(12, 43);
    ASSERT_EQ(shown(), 1);
    // WindowId is checked because the popup id is 1 for whichever window opens, the one that was
    // closed included.
    EXPECT_EQ(current()->WindowId, 12);
}

TEST_F(ApplicationApplicationPopupsTest, UnderCemRestrictionsEnterPressesNothingAndEscapeCancels)
{
    // Bit 14 of this word, 0x4000, turns the restrictions on, and it is set before the window
    // opens.
    receive(pidOf("GLOBAL_STATE_SET_B"), le32(1u << 14));
    popupRecord(1, OPEN);
    windowAnswer(6, 77);
    ASSERT_EQ(shown(), 1);
    // Discards what opening the window sent, so that only the keys' messages are left to look at.
    sent();
    key(KEYCODE_ENTER);
    EXPECT_TRUE(confirmations().empty());
    key(KEYCODE_ESCAPE);
    // Escape still answers, with button 1 and this window's instance. The window stays open after
    // it, as closing is up to the measurement program.
    EXPECT_EQ(confirmations(), (std::vector<Bytes>{confirmation(1, 77)}));
    EXPECT_EQ(shown(), 1);
}

TEST_F(ApplicationApplicationPopupsTest, AWindowWithoutRowOpensNothingAndTheScreenStaysUsable)
{
    popupRecord(1, OPEN);
    // The number is traced as it came. The answer ends the request even though no window opened,
    // and neither the dialogs nor the focus change.
    EXPECT_EQ(windowAnswer(20, 5), "Unknown Popup Window 20\n");
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(m_App->Focus(), m_Content.get());
    // A request that is never answered blocks nothing either.
    popupRecord(1, OPEN);
    popupRecord(9, OPEN);
    // Popup 9 opens at once although the request for a window is still waiting for its answer.
    EXPECT_EQ(current()->PopupId, 9);
}
}  // namespace
}  // namespace application_application_popups_test
