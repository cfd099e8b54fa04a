/*
 * Checks which messages the blocking popup sends to the displays, and by which route, while
 * entries open and close in different orders. Each test drives a CBlockingPopup over a fake link
 * and compares what take() returns; since take() also empties the record, a bare call discards the
 * sends of the setup.
 */
#include "ScreenFocus/BlockingPopup.h"
#include "ScreenFocus/tests/FakeCoreUiLink.h"

#include <gtest/gtest.h>

#include <vector>

namespace blocking_popup_test
{

using namespace Qor_Engine;
using zeltest::CFakeCoreUiLink;
using SSent = CFakeCoreUiLink::SSent;

namespace
{
// Two different messages, so the text sent tells which entry is the oldest.
constexpr auto kA = CWorkingMessage::SAVING;
constexpr auto kB = CWorkingMessage::MEASURING_CIC;

SSent showAll()
{
    return {CFakeCoreUiLink::VIA_ALL, CParams::SHOW_WORKING_MESSAGE, 0, 0};
}
SSent hideAll()
{
    return {CFakeCoreUiLink::VIA_ALL, CParams::HIDE_WORKING_MESSAGE, 0, 0};
}
// The text is stored as well as sent, hence another route than for the show and hide messages.
SSent textAll(CWorkingMessage::Enum e)
{
    return {CFakeCoreUiLink::VIA_STORE_ALL, CParams::WORKING_MESSAGE_TEXT, 0, e};
}

class CBlockingPopupTest : public ::testing::Test
{
protected:
    // Declared before the popup, which keeps a pointer to it: the link is built first and
    // destroyed last.
    CFakeCoreUiLink m_Link;
    CBlockingPopup m_Popup{&m_Link};
};
}  // namespace

TEST_F(CBlockingPopupTest, TheOldestOpenMessageIsShownUntilTheLastOneCloses)
{
    unsigned u32A = m_Popup.open(kA);
    unsigned u32B = m_Popup.open(kB);
    EXPECT_NE(u32A, u32B);
    // Opening B sends nothing, because A's text stays visible.
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{showAll(), textAll(kA)}));

    m_Popup.close(u32A);
    EXPECT_EQ(u32A, CBlockingPopup::NO_POPUP_ID);
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{textAll(kB)}));
    m_Popup.sendCurrentContent();
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{textAll(kB)}));

    m_Popup.close(u32B);
    EXPECT_EQ(u32B, CBlockingPopup::NO_POPUP_ID);
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{hideAll()}));
    m_Popup.sendCurrentContent();  // nothing open: nothing to send
    EXPECT_TRUE(m_Link.take().empty());
}

TEST_F(CBlockingPopupTest, ClosingTheYoungerFirstKeepsTheOlderMessage)
{
    unsigned u32A = m_Popup.open(kA);
    unsigned u32B = m_Popup.open(kB);
    m_Link.take();
    m_Popup.close(u32B);
    // A's text goes out again although it was visible all along.
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{textAll(kA)}));
    m_Popup.close(u32A);
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{hideAll()}));
}

TEST_F(CBlockingPopupTest, AnUnknownIdClosesNothingButStillUpdatesTheDisplays)
{
    unsigned u32A = m_Popup.open(kA);
    m_Link.take();
    // The first id is 0, so this is 1000, which no entry has.
    unsigned u32Unknown = u32A + 1000;
    m_Popup.close(u32Unknown);
    EXPECT_EQ(u32Unknown, CBlockingPopup::NO_POPUP_ID);
    EXPECT_EQ(m_Popup.getCount(), 1u);
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{textAll(kA)}));

    // A copy, because close() overwrites u32A with NO_POPUP_ID.
    unsigned u32Again = u32A;
    m_Popup.close(u32A);
    m_Popup.close(u32Again);  // already closed
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{hideAll(), hideAll()}));
}

TEST_F(CBlockingPopupTest, AnOwnerClosesItsPopupsOldestFirst)
{
    CPopupIdFifo fifo;
    const unsigned u32A = m_Popup.open(kA, fifo);
    const unsigned u32B = m_Popup.open(kB, fifo);
    EXPECT_EQ(fifo.getCount(), 2u);
    m_Link.take();

    m_Popup.close(fifo);
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{textAll(kB)}));
    // close() took A's id out of the fifo, so B's is next.
    EXPECT_EQ(fifo.pop(), u32B);
    EXPECT_EQ(fifo.pop(), CBlockingPopup::NO_POPUP_ID);
    unsigned u32Left = u32B;
    m_Popup.close(u32Left);
    m_Link.take();
    m_Popup.close(fifo);  // empty fifo: closes nothing, hides the window
    EXPECT_EQ(m_Link.take(), (std::vector<SSent>{hideAll()}));
    EXPECT_NE(u32A, u32B);
}

TEST_F(CBlockingPopupTest, AStartingDisplayGetsTheOpenWindowOnly)
{
    m_Popup.updateUiAtStartup(0x10000);
    EXPECT_TRUE(m_Link.take().empty());

    unsigned u32A = m_Popup.open(kA);
    m_Popup.open(kB);
    m_Link.take();
    m_Popup.updateUiAtStartup(7);
    // The window comes before its text, both to client 7 alone, and B's message is not sent while
    // A is open.
    EXPECT_EQ(m_Link.take(),
              (std::vector<SSent>{{CFakeCoreUiLink::VIA_ONE, CParams::SHOW_WORKING_MESSAGE, 7, 0},
                                  {CFakeCoreUiLink::VIA_ONE, CParams::WORKING_MESSAGE_TEXT, 7, kA}}));
    m_Popup.close(u32A);
}
}  // namespace blocking_popup_test
