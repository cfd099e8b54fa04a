// Popups and their manager in a kit root on the test clock, with the real
// datagram pair to a scripted measurement side.

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsPopup.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace utils_popup_test
{
namespace
{
using namespace displaytest;

// Drives popups through their manager and judges them by the messages that leave and by what the
// container shows. A test builds a record, opens it, edits its slots, then closes or replaces the
// popup and reads the outgoing messages. Sent() hands over what has gathered since its last call,
// so a test drains it before the step it wants to observe. Slots 0 to 3 hold edits back until OK,
// while slot 4 sends at once.
constexpr int32_t FIRST_PID = 600;
// Must match the length of the slot lists in record() and slot().
constexpr int32_t SLOTS = 8;
constexpr int32_t BUTTON_CANCEL = 1;
constexpr int32_t BUTTON_OK = 3;

class UtilsPopupTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        // The base comes first, since the layer is added to the bench it sets up. The layer gets
        // the focus because the tests close popups by key.
        WidgetBench::SetUp();
        m_pLayer = AddWidget<UtilsPopupContainer>(EwNewRect(0, 0, 480, 800));
        m_pManager = KitNew<UtilsPopupManagerClass>();
        m_pManager->PopupContainer = m_pLayer.get();
        Container()->ObtainFocus(m_pLayer);
        Settle();
    }

    static KitRef<EnumsE_POPUP_BUTTON> button(int32_t iId)
    {
        KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
        pButton->OnSetID(iId);
        return pButton;
    }

    // A record of the framed popup; with bCancel an edit popup (OK and
    // CANCEL), else one with OK only. Its eight slots hold bound values
    // FIRST_PID + slot whose own requests have left already.
    UtilsPopupData* record(bool bCancel, uint8_t u8Id = 0)
    {
        auto* pData = KitNew<UtilsPopupData>();
        // The fixture owns the record from here on, so the raw pointer returned stays valid until
        // the test ends.
        m_aKeep.push_back(pData);
        pData->PopupClass = UtilsPopupView::Class();
        pData->PopupId = u8Id;
        pData->Caption = KitString("Settings");
        pData->Button1 = button(BUTTON_OK);
        if (bCancel)
            pData->Button2 = button(BUTTON_CANCEL);
        // The position in this list is the slot number the tests use; slot() has to list the
        // members in the same order.
        KitRef<ParameterParameter> UtilsPopupData::*apSlots[SLOTS] = {
            &UtilsPopupData::PopupParameter,  &UtilsPopupData::PopupParameter1, &UtilsPopupData::PopupParameter2,
            &UtilsPopupData::PopupParameter3, &UtilsPopupData::PopupParameter4, &UtilsPopupData::PopupParameter5,
            &UtilsPopupData::PopupParameter6, &UtilsPopupData::PopupParameter7};
        for (int32_t i = 0; i < SLOTS; ++i)
        {
            auto* pValue = KitNew<ParameterTypeUint32>();
            // The record is already in m_aKeep, so the first one gets ids 610 to 617 and the
            // second 620 to 627. The step of ten exceeds the eight slots, which keeps the ids of
            // different records apart.
            pValue->OnSetPid(FIRST_PID + i + 10 * static_cast<int32_t>(m_aKeep.size()));
            pData->*apSlots[i] = pValue;
        }
        return pData;
    }
    static ParameterTypeUint32* slot(UtilsPopupData* pData, int32_t i)
    {
        ParameterParameter* apSlots[SLOTS] = {pData->PopupParameter,  pData->PopupParameter1, pData->PopupParameter2,
                                              pData->PopupParameter3, pData->PopupParameter4, pData->PopupParameter5,
                                              pData->PopupParameter6, pData->PopupParameter7};
        // The cast holds because record() fills all the slots with this type.
        return static_cast<ParameterTypeUint32*>(apSlots[i]);
    }
    // Opens and then discards the traffic this caused, so the next Sent() starts with the test's
    // own action. Returns null when the manager refuses the record. A test that wants to see the
    // opening traffic calls OpenPopup itself.
    UtilsPopup* open(UtilsPopupData* pData)
    {
        UtilsPopup* pPopup = m_pManager->OpenPopup(pData);
        Settle();
        Sent();
        return pPopup;
    }
    // The user changes every slot's value.
    void editAll(UtilsPopupData* pData)
    {
        for (int32_t i = 0; i < SLOTS; ++i)
            slot(pData, i)->OnSetValue(static_cast<uint32_t>(40 + i));
    }
    static std::vector<uint32_t> published(const std::vector<SSent>& sent)
    {
        std::vector<uint32_t> ids;
        // Leaves out value requests and the messages with Pid 6, so the result can be compared
        // with slot ids alone. Order and duplicates are kept, so a value sent twice fails the
        // comparison.
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid != 6)
                ids.push_back(s.Pid);
        return ids;
    }
    static uint32_t pid(UtilsPopupData* pData, int32_t i) { return static_cast<uint32_t>(slot(pData, i)->Pid); }

    KitRef<UtilsPopupContainer> m_pLayer;
    KitRef<UtilsPopupManagerClass> m_pManager;
    std::vector<KitRef<KitObject>> m_aKeep;
};

// Cancelling drops the edits of slots 0 to 3 by requesting those values anew instead of sending
// them. Slot 4 went out while editing and is neither sent again nor requested.
TEST_F(UtilsPopupTest, CancelSendsOnlyTheLiveSlotAndAsksForTheHeldBackOnesAgain)
{
    UtilsPopupData* pData = record(true, 12);
    ASSERT_NE(open(pData), nullptr);

    editAll(pData);
    EXPECT_EQ(published(Sent()), std::vector<uint32_t>{pid(pData, 4)});

    Key(UtilsPopup::KEYCODE_ESCAPE);
    const std::vector<SSent> sent = Sent();
    EXPECT_TRUE(published(sent).empty());
    EXPECT_EQ(RequestedIds(sent), (std::vector<uint32_t>{pid(pData, 0), pid(pData, 1), pid(pData, 2), pid(pData, 3)}));
    // A popup request reads as popup id, command and a last value of 0; command 2 closes, command
    // 1 opens.
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{12, 2, 0}}));
    // Slots 5 to 7 sent nothing while edited and are not requested either, but their sending must
    // no longer be locked once the popup is gone.
    for (int32_t i = 5; i < SLOTS; ++i)
        EXPECT_FALSE(slot(pData, i)->SendingLocked) << "slot " << i;
}

TEST_F(UtilsPopupTest, OkAsksForTheCloseFirstThenPublishesEachHeldBackValueOnce)
{
    UtilsPopupData* pData = record(true, 12);
    ASSERT_NE(open(pData), nullptr);
    editAll(pData);
    // Drains the message slot 4 sent during editing, which would otherwise appear among those
    // caused by OK.
    Sent();

    Key(UtilsPopup::KEYCODE_ENTER);
    const std::vector<SSent> sent = WithoutRequests(Sent());
    ASSERT_FALSE(sent.empty());
    // The assertion above guards front(), which is undefined on an empty vector.
    EXPECT_EQ(PopupRequests({sent.front()}), (std::vector<SPopupRequest>{{12, 2, 0}}));
    EXPECT_EQ(published(sent), (std::vector<uint32_t>{pid(pData, 0), pid(pData, 1), pid(pData, 2), pid(pData, 3)}));
    for (const SSent& s : sent)
    {
        if (s.Pid == pid(pData, 0))
        {
            // 40 is the edited value of slot 0, so the new value goes out and not the one from
            // before the edit.
            EXPECT_EQ(s.Payload, le32(40));
        }
    }
}

TEST_F(UtilsPopupTest, TheSameRecordOpensOnceAndAStackedPopupGivesTheCurrentOneBack)
{
    UtilsPopupData* pFirst = record(false);
    UtilsPopup* pOne = open(pFirst);
    ASSERT_NE(pOne, nullptr);
    EXPECT_TRUE(m_pLayer->Enabled);
    // Clears earlier output so that the message found below stems from the refused second opening.
    m_Kit.ClearConsole();
    EXPECT_EQ(m_pManager->OpenPopup(pFirst), nullptr);
    EXPECT_NE(m_Kit.Console().find("Same Popup already open, so no Popup will be opened"),
              std::string::npos);
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pOne);

    UtilsPopup* pTwo = open(record(false));
    ASSERT_NE(pTwo, nullptr);
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pTwo);
    EXPECT_EQ(m_pLayer->CountDialogs(), 2);

    // Null means the current popup, here the top one; the popup beneath becomes current again. The
    // layer stays enabled until the last popup has closed.
    m_pManager->ClosePopup(nullptr);
    Settle();
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pOne);
    EXPECT_EQ(m_pManager->GetCurrentPopupData(), pFirst);
    EXPECT_TRUE(m_pLayer->Enabled);

    m_pManager->ClosePopup(nullptr);
    Settle();
    EXPECT_FALSE(m_pManager->IsPopupOpen());
    EXPECT_FALSE(m_pLayer->Enabled);
}

TEST_F(UtilsPopupTest, WithoutStackingASecondPopupReplacesTheFirstAndRestoresItsEdits)
{
    m_pManager->Stacking = false;
    UtilsPopupData* pFirst = record(true);
    ASSERT_NE(open(pFirst), nullptr);
    editAll(pFirst);
    Sent();

    UtilsPopupData* pSecond = record(false);
    // The new record's slots may have traffic of their own; it is drained here so that what
    // follows belongs to the opening.
    Settle();
    Sent();
    UtilsPopup* pTwo = m_pManager->OpenPopup(pSecond);
    ASSERT_NE(pTwo, nullptr);
    Settle();
    // The first popup's held-back values are asked for again, nothing of
    // them goes out; the second popup's own slots ask for theirs.
    const std::vector<SSent> sent = Sent();
    std::vector<uint32_t> expected = {pid(pFirst, 0), pid(pFirst, 1), pid(pFirst, 2), pid(pFirst, 3)};
    for (int32_t i = 0; i < SLOTS; ++i)
        expected.push_back(pid(pSecond, i));
    // Sorted because the order between the two popups' requests is not part of the check. The
    // expected list is ascending already: 610 to 613, then 620 to 627.
    std::vector<uint32_t> requested = RequestedIds(sent);
    std::sort(requested.begin(), requested.end());
    EXPECT_EQ(requested, expected);
    EXPECT_TRUE(published(sent).empty());
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pTwo);
    EXPECT_EQ(m_pLayer->CountDialogs(), 1);
}

TEST_F(UtilsPopupTest, AnOutsideTouchCancelsOnlyAPopupWithoutCancel)
{
    struct SCase
    {
        bool bCancelButton;
        bool bStaysOpen;
    };
    for (const SCase& c : {SCase{false, false}, SCase{true, true}})
    {
        SCOPED_TRACE(c.bCancelButton);
        UtilsPopup* pPopup = open(record(c.bCancelButton, 20));
        ASSERT_NE(pPopup, nullptr);
        // The point lies above the popup, whose frame starts at y 225.
        Tap(KitPoint{240, 40});
        const std::vector<SSent> sent = Sent();
        // Without a CANCEL button the touch leads to a popup request; with one, nothing is sent.
        EXPECT_EQ(PopupRequests(sent).empty(), c.bStaysOpen);
        // Ends the round whatever the touch did, so the next case starts without this popup.
        m_pManager->ClosePopup(pPopup);
        Settle();
        Sent();
    }
}

TEST_F(UtilsPopupTest, OpeningByNumberTwiceSendsOneRecordAndClosingSendsCommandTwo)
{
    UtilsPopupManagerHelperClass* pHelper = EwGetAutoObject(UtilsPopupManagerHelper);
    pHelper->OpenPopupByID(12);
    pHelper->OpenPopupByID(12);
    // The second call adds no message, although nothing has answered the first one yet.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{12, 1, 0}}));
    pHelper->ClosePopupbyID(12);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{12, 2, 0}}));
}

TEST_F(UtilsPopupTest, ARecordThatCannotBeOpenedOpensNothing)
{
    UtilsPopupData* pNoClass = record(false);
    pNoClass->PopupClass = nullptr;
    UtilsPopupData* pNoPopup = record(false);
    // This class is set but is not a popup, and it is refused just like a missing class.
    pNoPopup->PopupClass = ComponentsView::Class();
    EXPECT_EQ(m_pManager->OpenPopup(pNoClass), nullptr);
    EXPECT_EQ(m_pManager->OpenPopup(pNoPopup), nullptr);
    EXPECT_FALSE(m_pLayer->Enabled);
    // With nothing open, both ways of closing must do nothing and send no request.
    m_pManager->CloseCurrentPopup();
    m_pManager->ClosePopup(nullptr);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(UtilsPopupTest, Gallery)
{
    ASSERT_NE(open(record(true)), nullptr);
    RunFor(500);
    Gallery("UtilsPopupView-edit");
    // The 350-pixel frame is centred in the 800-pixel view (top at 225) and
    // keeps 40 pixels left and right.
    EXPECT_NE(Rgb(240, 222), Rgb(240, 228));
    EXPECT_EQ(Rgb(240, 228), Rgb(240, 300));
    EXPECT_NE(Rgb(37, 400), Rgb(43, 400));
    EXPECT_NE(Rgb(443, 400), Rgb(437, 400));
}

using UtilsPopupDeathTest = UtilsPopupTest;
TEST_F(UtilsPopupDeathTest, ATenthSlotHaltsTheProgram)
{
    UtilsPopup* pPopup = open(record(false));
    ASSERT_NE(pPopup, nullptr);
    // The statement runs in a child process, so the halt ends that process and not the test
    // program. Both the exit code and the text on the error stream have to match.
    EXPECT_EXIT(pPopup->OnSetParameter10(nullptr), testing::ExitedWithCode(1),
                "Cannot set this parameter for a popup\nPANIC: System halted");
}
}  // namespace
}  // namespace utils_popup_test
