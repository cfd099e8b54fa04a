/*
 * Drives a CPopupManager through its public calls and compares what it does with what two
 * recording doubles and a shared string log have collected. Owners append to that log when their
 * emit or confirm runs, so the order of its entries shows which popup was shown and which was
 * answered. storePopup returns instance ids that count up from 0, and confirmCurrentPopup and
 * closePopup take those ids to name a popup. The later tests turn to callable lifetime, a confirm
 * that stores another popup, and the message a single display receives.
 */
#include "Core/Popups/PopupManager.h"

#include "ScreenFocus/CoreUiLink.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Qor_Engine
{
namespace popup_manager_test
{
namespace
{
// Records what would reach the displays.
class CRecordingUiPopup : public CUiPopup
{
public:
    std::vector<CUiPopupCommand::Enum> m_aeCommands;
    // Only counted, not ordered against the commands: a test can tell how many resets came, not
    // when.
    int m_iFocusResets = 0;

protected:
    void sendScreenFocusSelect(CUiPopupCommand::Enum eCommand) override { m_aeCommands.push_back(eCommand); }
    void resetFocus() override { ++m_iFocusResets; }
};

class CRecordingLink : public CCoreUiLink
{
public:
    struct SSent
    {
        uint32_t u32Id;
        uint32_t u32Source;
        uint32_t u32Client;
        uint64_t u64Value;
    };
    std::vector<SSent> m_aSent;

    void sendToClient(CStdMsg& msg) override
    {
        // The braces fill SSent in the order of its members, so reordering the struct would
        // silently swap the three 32-bit values.
        m_aSent.push_back({msg.id(), msg.source(), msg.getClient(), msg.getUInt64()});
    }
    // The broadcasts leave no trace here, so m_aSent holds only what went to one client.
    void sendToAllUis(CParams::Enum, unsigned) override {}
    void sendToUi(CParams::Enum, unsigned, unsigned) override {}
    void storeAndSendToAllUis(CParams::Enum, unsigned) override {}
    uint32_t getParamValue(CParams::Enum) const override { return 0; }
    void setParamValue(CParams::Enum, uint32_t) override {}
};

// An owner of popups as the program's owners are: its member operations are
// bound with CTypedEmit / CTypedConfirm, and it logs what ran.
class COwner
{
public:
    COwner(std::string name, std::vector<std::string>& log) : m_strName(std::move(name)), m_rLog(log) {}
    void onEmit() { m_rLog.push_back(m_strName + " emit"); }
    void onConfirm(CPopupButton::Enum eButton) { m_rLog.push_back(m_strName + " confirm " + std::to_string(eButton)); }
    // Each call makes a new heap object that the tests pass to storePopup and never delete
    // themselves. The manager takes it over, which the counting test further down checks.
    CEmit* emit() { return new CTypedEmit<COwner>(*this, &COwner::onEmit); }
    CConfirm* confirm() { return new CTypedConfirm<COwner>(*this, &COwner::onConfirm); }

private:
    std::string m_strName;
    // A reference, so the log must outlive the owner. The fixture declares m_aLog before its
    // owners for that reason.
    std::vector<std::string>& m_rLog;
};

// Counts live callables, so a leak or a double delete shows.
int g_iLiveCallables = 0;
// The constructor and destructor move the same counter as CCountedConfirm, so one number covers
// both kinds.
class CCountedEmit : public CEmit
{
public:
    CCountedEmit() { ++g_iLiveCallables; }
    ~CCountedEmit() override { --g_iLiveCallables; }
    void operator()() override {}
};
class CCountedConfirm : public CConfirm
{
public:
    CCountedConfirm() { ++g_iLiveCallables; }
    ~CCountedConfirm() override { --g_iLiveCallables; }
    void operator()(CPopupButton::Enum) override {}
};

// Lets the tests use plain window numbers, since the manager is only expected to hand the value
// back.
const auto W = [](uint32_t u32) { return static_cast<CPopupWindow::Enum>(u32); };

class PopupManagerTest : public ::testing::Test
{
protected:
    // Declaration order matters: m_manager is built from m_ui and m_link, so both must exist
    // before it and go after it. The owners are destroyed before the manager, so a callable still
    // stored at the end of a test must not be run by then.
    CRecordingUiPopup m_ui;
    CRecordingLink m_link;
    CPopupManager m_manager{m_ui, &m_link};
    std::vector<std::string> m_aLog;
    COwner m_a{"a", m_aLog};
    COwner m_b{"b", m_aLog};
    COwner m_c{"c", m_aLog};
};

TEST_F(PopupManagerTest, PopupsAreShownFirstInFirstOutAndEmitRunsWhenShown)
{
    // With nothing current, storePopup shows the popup at once, so the emit of a has already run
    // when the call returns.
    const uint32_t u32A = m_manager.storePopup(W(5), m_a.emit(), m_a.confirm());
    const uint32_t u32B = m_manager.storePopup(W(6), m_b.emit(), m_b.confirm());
    EXPECT_EQ(u32A, 0u);
    EXPECT_EQ(u32B, 1u);
    // Only the first is shown; the second's emit waits.
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit"}));
    EXPECT_EQ(m_ui.m_aeCommands, (std::vector<CUiPopupCommand::Enum>{CUiPopupCommand::OPEN}));
    EXPECT_EQ(m_manager.getCurrentWindow(), W(5));

    m_manager.confirmCurrentPopup(CPopupButton::OK, u32A);
    // The number in the log is the enumerator's value as std::to_string prints it: 3 for OK here,
    // 1 for CANCEL below. The confirm of a comes before the emit of b, so an owner is finished
    // before the next popup appears.
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit", "a confirm 3", "b emit"}));
    EXPECT_EQ(m_manager.getCurrentInstance(), u32B);
    EXPECT_EQ(m_manager.getCurrentWindow(), W(6));
    EXPECT_EQ(m_ui.m_aeCommands,
              (std::vector<CUiPopupCommand::Enum>{CUiPopupCommand::OPEN, CUiPopupCommand::CLOSE, CUiPopupCommand::OPEN}));

    m_manager.confirmCurrentPopup(CPopupButton::CANCEL, u32B);
    EXPECT_FALSE(m_manager.isPopupCurrent());
    EXPECT_EQ(m_aLog.back(), "b confirm 1");
    // One reset for each of the two confirmed popups.
    EXPECT_EQ(m_ui.m_iFocusResets, 2);
}

TEST_F(PopupManagerTest, ConfirmOfAnOldInstanceIsIgnoredAndConfirmRunsOnce)
{
    const uint32_t u32A = m_manager.storePopup(W(5), m_a.emit(), m_a.confirm());
    m_manager.storePopup(W(6), m_b.emit(), m_b.confirm());
    m_manager.confirmCurrentPopup(CPopupButton::OK, u32A);
    // Taken after b has been opened, so that any command caused by the repeated confirm shows as a
    // larger size.
    const std::size_t uCommands = m_ui.m_aeCommands.size();

    // The display still names the first popup: dropped, the second stays open.
    m_manager.confirmCurrentPopup(CPopupButton::OK, u32A);
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit", "a confirm 3", "b emit"}));
    EXPECT_TRUE(m_manager.isPopupCurrent());
    EXPECT_EQ(m_ui.m_aeCommands.size(), uCommands);
}

TEST_F(PopupManagerTest, ConfirmWithNoCurrentPopupOnlySendsClose)
{
    // Instance 0 is also the id the next popup will get, so this confirm must not count as an
    // answer given in advance.
    m_manager.confirmCurrentPopup(CPopupButton::OK, 0);
    EXPECT_EQ(m_ui.m_aeCommands, (std::vector<CUiPopupCommand::Enum>{CUiPopupCommand::CLOSE}));
    EXPECT_TRUE(m_aLog.empty());
    EXPECT_FALSE(m_manager.isPopupCurrent());
    // Nothing was consumed: the next popup still gets instance 0.
    EXPECT_EQ(m_manager.storePopup(W(1), nullptr, nullptr), 0u);
}

TEST_F(PopupManagerTest, ClosingAQueuedPopupMeansItIsNeverShown)
{
    const uint32_t u32A = m_manager.storePopup(W(5), m_a.emit(), m_a.confirm());
    const uint32_t u32B = m_manager.storePopup(W(6), m_b.emit(), m_b.confirm());
    const uint32_t u32C = m_manager.storePopup(W(7), m_c.emit(), m_c.confirm());
    m_manager.closePopup(u32B);
    // Three were stored, a is current and b has been closed, which leaves c. The current popup is
    // not part of the count.
    EXPECT_EQ(m_manager.getQueuedCount(), 1u);
    // The owner closes the current one: its confirm does not run, c follows.
    m_manager.closePopup(u32A);
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit", "c emit"}));
    EXPECT_EQ(m_manager.getCurrentInstance(), u32C);
    // Unknown instances change nothing.
    m_manager.closePopup(99);
    EXPECT_EQ(m_manager.getCurrentInstance(), u32C);
    EXPECT_TRUE(m_manager.isPopupCurrent());
}

TEST_F(PopupManagerTest, CloseAllRunsNoConfirmAndRestartsInstanceIds)
{
    m_manager.storePopup(W(5), m_a.emit(), m_a.confirm());
    m_manager.storePopup(W(6), m_b.emit(), m_b.confirm());
    m_manager.storePopup(W(7), m_c.emit(), m_c.confirm());
    m_manager.cleanAllPopups();
    EXPECT_FALSE(m_manager.isPopupCurrent());
    EXPECT_EQ(m_manager.getQueuedCount(), 0u);
    // The confirm of a is missing although a was open, and b and c were dropped before their emits
    // could run.
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"a emit"}));
    EXPECT_EQ(m_ui.m_aeCommands.back(), CUiPopupCommand::CLOSE);
    // Ids 0 to 2 had been given out, yet the next one is 0 again. An id kept from before
    // cleanAllPopups can therefore match a later popup.
    EXPECT_EQ(m_manager.storePopup(W(8), m_c.emit(), nullptr), 0u);
    EXPECT_EQ(m_manager.getCurrentWindow(), W(8));
}

TEST_F(PopupManagerTest, EveryCallableIsDeletedExactlyOnceOnEveryPath)
{
    {
        // A local manager in its own scope, so that its destructor runs before the last check of
        // the counter.
        CRecordingUiPopup ui;
        CPopupManager manager(ui, &m_link);
        const uint32_t u32A = manager.storePopup(W(1), new CCountedEmit, new CCountedConfirm);
        const uint32_t u32B = manager.storePopup(W(2), new CCountedEmit, new CCountedConfirm);
        manager.storePopup(W(3), new CCountedEmit, new CCountedConfirm);
        manager.storePopup(W(4), new CCountedEmit, new CCountedConfirm);
        manager.storePopup(W(5), new CCountedEmit, new CCountedConfirm);
        // Five popups with two callables each make 10, less the emit of the first, which is
        // deleted once it has run.
        EXPECT_EQ(g_iLiveCallables, 9);  // the current emit has run and gone
        manager.closePopup(u32B);         // queued
        // Closing the queued second popup took the count from 9 to 7. This confirm frees the
        // first's confirm, which gives 6, and showing the third uses up its emit, which gives 5.
        manager.confirmCurrentPopup(CPopupButton::OK, u32A);
        EXPECT_EQ(g_iLiveCallables, 5);  // the third's confirm, now current, and the pairs of 4 and 5
        manager.cleanAllPopups();
        EXPECT_EQ(g_iLiveCallables, 0);
        // Leaves three callables alive for the destructor: the confirm of 6, which is current, and
        // the pair of 7, which is queued.
        manager.storePopup(W(6), new CCountedEmit, new CCountedConfirm);
        manager.storePopup(W(7), new CCountedEmit, new CCountedConfirm);
    }
    EXPECT_EQ(g_iLiveCallables, 0);
}

// An owner whose confirm stores a follow-up popup: it must wait behind the
// popups that were already queued.
class CChainingOwner
{
public:
    // Public members and no constructor, so that the test can fill both pointers with braces in
    // this order.
    CPopupManager* m_pManager = nullptr;
    std::vector<std::string>* m_pLog = nullptr;
    void onConfirm(CPopupButton::Enum)
    {
        // Runs inside confirmCurrentPopup, so storePopup is entered while the manager is still
        // busy with the answered popup.
        m_pManager->storePopup(W(9), new CTypedEmit<CChainingOwner>(*this, &CChainingOwner::onFollowUp), nullptr);
    }
    void onFollowUp() { m_pLog->push_back("follow-up emit"); }
};

TEST_F(PopupManagerTest, APopupStoredByAConfirmQueuesBehindTheWaitingOnes)
{
    CChainingOwner chain{&m_manager, &m_aLog};
    const uint32_t u32First =
        m_manager.storePopup(W(5), nullptr, new CTypedConfirm<CChainingOwner>(chain, &CChainingOwner::onConfirm));
    m_manager.storePopup(W(6), m_b.emit(), m_b.confirm());
    m_manager.confirmCurrentPopup(CPopupButton::OK, u32First);
    // Window 9 was stored before window 6 was shown, but 6 was already waiting and goes first.
    EXPECT_EQ(m_manager.getCurrentWindow(), W(6));
    EXPECT_EQ(m_aLog, (std::vector<std::string>{"b emit"}));
    m_manager.confirmCurrentPopup(CPopupButton::OK, m_manager.getCurrentInstance());
    EXPECT_EQ(m_manager.getCurrentWindow(), W(9));
    EXPECT_EQ(m_aLog.back(), "follow-up emit");
}

TEST_F(PopupManagerTest, ADisplayThatAsksGetsTheCurrentPopup)
{
    // With no popup current, the request sends nothing at all, not even an empty message.
    m_manager.sendCurrentPopupToClient(3);
    EXPECT_TRUE(m_link.m_aSent.empty());

    m_manager.storePopup(W(52), nullptr, nullptr);
    // Window 53 is 0x35 and this popup's instance is 1, which together give the 0x0000000100000035
    // expected below.
    const uint32_t u32Second = m_manager.storePopup(W(53), nullptr, nullptr);
    m_manager.confirmCurrentPopup(CPopupButton::OK, 0);
    m_manager.sendCurrentPopupToClient(3);
    // ASSERT rather than EXPECT: the test has to end here if nothing was sent, because the next
    // lines index element 0.
    ASSERT_EQ(m_link.m_aSent.size(), 1u);
    EXPECT_EQ(m_link.m_aSent[0].u32Id, static_cast<uint32_t>(CParams::POPUP_OPEN));
    EXPECT_EQ(m_link.m_aSent[0].u32Client, 3u);
    // Low word the window, high word the instance.
    EXPECT_EQ(m_link.m_aSent[0].u64Value, 0x0000000100000035ull);
    EXPECT_EQ(u32Second, 1u);
}
}  // namespace
}  // namespace popup_manager_test
}  // namespace Qor_Engine
