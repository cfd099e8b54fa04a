// The status popups on the test clock: what the user cannot tap away, what
// closes itself, and where the bubble beside the finger goes.

#include "Popups/PopupsStatus.h"
#include "Enums/Enums.h"
#include "IconInk.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsPopupContainer.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace popups_status_test
{
namespace
{
using namespace displaytest;

constexpr uint8_t WORKING_MESSAGE = 89;

class PressCounter : public KitObject
{
    KIT_CLASS(PressCounter, KitObject, "Test::PressCounter")
public:
    void onPress(KitObject*) { ++Presses; }
    int32_t Presses = 0;
};

class PopupsStatusTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // Held, so that the value received outlives the passes' reclamation.
        m_WorkingText = EwGetAutoObject(ParametersWORKING_MESSAGE_TEXT);
        Settle();
    }

    template <class T>
    T* open(uint8_t u8Id, bool bLocked = false)
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = T::Class();
        pData->PopupId = u8Id;
        pData->Locked = bLocked;
        pData->Timeout = 2000;
        auto* pPopup = EwCastObject<T>(m_pManager->OpenPopup(pData));
        Settle();
        Sent();
        return pPopup;
    }

    void receiveWorkingText(uint32_t u32Value)
    {
        Receive(m_WorkingText, le32(u32Value));
        Settle();
    }

    // Every way a user would try to end a popup, but a long Escape.
    void tryToDismiss()
    {
        Key(UtilsPopup::KEYCODE_ENTER);
        Key(UtilsPopup::KEYCODE_OK);
        Key(UtilsPopup::KEYCODE_ESCAPE);
        Tap(KitPoint{20, 700});
        Tap(KitPoint{240, 400});
        Settle();
    }

    KitRef<EnumsE_WORKING_MESSAGE> m_WorkingText;
    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsStatusTest, WorkingMessageFollowsItsTextAndShowsNoOutOfRangeText)
{
    receiveWorkingText(1);
    auto* pPopup = open<PopupsWorkingMessage>(WORKING_MESSAGE);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->Text.String, KitString("SAVING"));
    receiveWorkingText(0);
    EXPECT_EQ(pPopup->Text.String, KitString("Working"));
    receiveWorkingText(4);
    EXPECT_EQ(pPopup->Text.String, KitString("Measuring CIC"));
    receiveWorkingText(5);
    EXPECT_EQ(pPopup->Text.String, EnumsNameNotFound());
    // Only shown: nothing would release it if it were held back.
    EXPECT_FALSE(m_WorkingText->SendingLocked);
}

TEST_F(PopupsStatusTest, WorkingMessageDimsItselfAndCannotBeTappedAway)
{
    Render();
    const SRgb before = Rgb(20, 700);
    auto* pPopup = open<PopupsWorkingMessage>(WORKING_MESSAGE);
    ASSERT_NE(pPopup, nullptr);
    RunFor(300);
    EXPECT_FALSE(m_pLayer->Shadow.HasState(KitViewStateVisible));
    Gallery("PopupsWorkingMessage-open");
    // The dim layer: alpha 204 over the screen; the panel white.
    const SRgb dim = Rgb(20, 700);
    EXPECT_NEAR(dim.R, before.R * 51 / 255, 2);
    EXPECT_EQ(Rgb(70, 370), (SRgb{255, 255, 255}));

    tryToDismiss();
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pPopup);
}

TEST_F(PopupsStatusTest, WorkingMessageClosesOnlyAfterEscapeIsHeldTenSeconds)
{
    ASSERT_NE(open<PopupsWorkingMessage>(WORKING_MESSAGE), nullptr);

    KeyDown(UtilsPopup::KEYCODE_ESCAPE);
    RunFor(9000, 100);
    KeyUp(UtilsPopup::KEYCODE_ESCAPE);
    RunFor(2000, 100);
    EXPECT_TRUE(PopupRequests(Sent()).empty());

    KeyDown(UtilsPopup::KEYCODE_ESCAPE);
    RunFor(9900, 100);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    RunFor(200, 100);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{WORKING_MESSAGE, 2, 0}}));
    KeyUp(UtilsPopup::KEYCODE_ESCAPE);
}

TEST_F(PopupsStatusTest, LockIndicatorShowsItsFrameAndAsksToCloseAfterTwoSeconds)
{
    struct SCase
    {
        uint8_t u8Id;
        bool bLocked;
        int32_t iFrame;
    };
    for (const SCase& c : {SCase{2, true, 1}, SCase{3, false, 0}})
    {
        SCOPED_TRACE(int(c.u8Id));
        auto* pPopup = open<PopupsBitmapPopup_Timeout>(c.u8Id, c.bLocked);
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(pPopup->Image.FrameNumber, c.iFrame);
        EXPECT_EQ(pPopup->Image.Bounds, EwNewRect(20, 260, 460, 540));
        RunFor(1000);
        EXPECT_EQ(pPopup->Image.Color, (KitColor{255, 255, 255, 255}));
        RunFor(980);
        EXPECT_TRUE(PopupRequests(Sent()).empty());
        RunFor(40);
        EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{c.u8Id, 2, 0}}));
        RunFor(4000);
        EXPECT_TRUE(PopupRequests(Sent()).empty());  // once
        m_pManager->ClosePopup(pPopup);
        Settle();
    }
}

TEST_F(PopupsStatusTest, StartingOverlayIsOpaqueOverTheWholeRootAndTakesTheRootsText)
{
    receiveWorkingText(1);
    auto* pOverlay = KitNew<PopupsStartingMessageOverlay>();
    pOverlay->OnSetBounds(EwNewRect(0, 0, WIDTH, HEIGHT));
    Root()->Add(pOverlay, 0);
    Settle();
    EXPECT_EQ(pOverlay->Text.String, KitString("Working"));
    Render();
    for (KitPoint p : {KitPoint{1, 1}, KitPoint{20, 700}, KitPoint{478, 798}})
        EXPECT_EQ(Rgb(p.X, p.Y), (SRgb{0, 0, 0})) << p.X << "," << p.Y;
    EXPECT_EQ(Rgb(45, 370), (SRgb{255, 255, 255}));

    pOverlay->OnSetText(KitString("Restarting UI..."));
    receiveWorkingText(0);
    EXPECT_EQ(pOverlay->Text.String, KitString("Restarting UI..."));
    Gallery("PopupsStartingMessageOverlay-restarting");
    Root()->Remove(pOverlay);
}

TEST_F(PopupsStatusTest, OfflineScreenIgnoresKeysAndTouches)
{
    auto* pPopup = open<PopupsNoConnection>(50);
    ASSERT_NE(pPopup, nullptr);
    RunFor(300);
    tryToDismiss();
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pPopup);
    Gallery("PopupsNoConnection-offline");
    EXPECT_EQ(Rgb(5, 5), (SRgb{0, 0, 0}));
    EXPECT_EQ(pPopup->Text.String, KitString("OFFLINE"));
}

class PopupsTooltipTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_pTooltip = KitNew<PopupsBlockingTooltip>();
        Device()->Tooltip = m_pTooltip.get();
    }
    KitRect show(KitPoint at, const char* pText = "Ongoing measurement")
    {
        Device()->EventuallyShowTooltip(KitString(pText), at.X, at.Y);
        Settle();
        return m_pTooltip->Bubble.Bounds;
    }
    bool shown() const { return m_pTooltip->Owner() != nullptr; }

    KitRef<PopupsBlockingTooltip> m_pTooltip;
};

TEST_F(PopupsTooltipTest, BubbleGoesBesideOrAboveTheFingerAndStaysOnTheScreen)
{
    struct SCase
    {
        KitPoint Touch;
        bool bBeside;   // at the finger's height, else above it
        int32_t iLeft;  // -1: its right edge at the screen's
    };
    const SCase aCases[] = {
        {{240, 30}, true, 290},
        {{470, 400}, false, -1},
        {{5, 400}, false, 0},
        {{400, 20}, true, -2},  // right half: left of the finger
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Touch.X << "," << c.Touch.Y);
        // Short enough to fit right of a finger in the middle.
        const KitRect bubble = show(c.Touch, "Locked");
        EXPECT_TRUE(shown());
        const int32_t iWidth = bubble.Point2.X - bubble.Point1.X;
        SCOPED_TRACE(testing::Message() << bubble.Point1.X << "," << bubble.Point1.Y << "-" << bubble.Point2.X << ","
                                        << bubble.Point2.Y);
        EXPECT_GT(iWidth, 24 + 10);
        if (c.bBeside)
            EXPECT_EQ(bubble.Point1.Y, c.Touch.Y);
        else
            EXPECT_EQ(bubble.Point2.Y, c.Touch.Y - 50);
        if (c.iLeft >= 0)
            EXPECT_EQ(bubble.Point1.X, c.iLeft);
        else if (c.iLeft == -1)
            EXPECT_EQ(bubble.Point2.X, WIDTH);
        else
            EXPECT_EQ(bubble.Point2.X, c.Touch.X - 50);
        // The text sits on the bubble right of the lock symbol.
        const KitRect text = m_pTooltip->Text.Bounds;
        EXPECT_EQ(text.Point1.X, bubble.Point1.X + 24 + 10);
        EXPECT_EQ(text.Point1.Y, bubble.Point1.Y + 10 - 2);
        EXPECT_EQ(m_pTooltip->LockSymbol.Bounds.Point1, (KitPoint{bubble.Point1.X + 10, bubble.Point1.Y + 10}));
    }
}

TEST_F(PopupsTooltipTest, BubbleIsAmberAndFadesAwayAfterTwoSeconds)
{
    const KitRect bubble = show(KitPoint{240, 400});
    Gallery("PopupsBlockingTooltip-shown");
    EXPECT_EQ(Rgb(bubble.Point1.X + 5, (bubble.Point1.Y + bubble.Point2.Y) / 2),
              RgbOf(EwGetVariantOfColor(ResSignalAmber)));
    RunFor(1500);
    EXPECT_TRUE(shown());
    EXPECT_GT(m_pTooltip->Alpha, 128);
    RunFor(600);
    EXPECT_FALSE(shown());
}

TEST_F(PopupsTooltipTest, NextTouchRemovesItAndStillReachesTheControl)
{
    auto* pCounter = KitNew<PressCounter>();
    KitRef<KitObject> keep(pCounter);
    auto* pHandler = KitNew<CoreSimpleTouchHandler>();
    Container()->Add(pHandler, 0);
    pHandler->SetArea(EwNewRect(0, 0, WIDTH, HEIGHT));
    pHandler->OnPress = KitSlot(pCounter, &PressCounter::onPress);
    Settle();

    const KitRect bubble = show(KitPoint{240, 400});
    ASSERT_TRUE(shown());
    Tap(KitPoint{(bubble.Point1.X + bubble.Point2.X) / 2, (bubble.Point1.Y + bubble.Point2.Y) / 2});
    Settle();
    EXPECT_FALSE(shown());
    EXPECT_EQ(pCounter->Presses, 1);
}

TEST_F(PopupsTooltipTest, RequestWithoutATouchPositionShowsNothing)
{
    show(KitPoint{-1, 400});
    EXPECT_FALSE(shown());
}
TEST_F(PopupsTooltipTest, TheBubbleShowsItsLock)
{
    show(KitPoint{100, 400});
    ASSERT_TRUE(shown());
    const KitPngImage with = Render();
    const KitRect lock = m_pTooltip->LockSymbol.Bounds;
    m_pTooltip->LockSymbol.OnSetBitmap(nullptr);
    Settle();
    EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), lock)));
}

}  // namespace
}  // namespace popups_status_test
