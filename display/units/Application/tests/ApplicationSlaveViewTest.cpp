// The measurement display root's slave view: INPUT_CONTROL_STATUS from the measurement
// program hands the screen and the input to the system display and takes
// them back; the view shows the slave's committed frame while the slave is
// alive. The slave is played through a second mapping of the shared object.
#include "Application/ApplicationApplication.h"
#include "DisplayLinkFixture.h"
#include "Parameter/Parameter.h"
#include "ShadowFrameBuffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <semaphore.h>
#include <sys/mman.h>
#include <unistd.h>

namespace application_slave_view_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kInputControlPid = 307;
constexpr KitRect kWholeScreen{{0, 0}, {480, 800}};

class ApplicationSlaveViewTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        SlaveView_Initialize(480, 800);
        m_pShared = static_cast<uint8_t*>(ShadowFrameBuffer_Map(ShadowFrameBuffer_Size(480, 800)));
        ASSERT_NE(m_pShared, nullptr);
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
        // Up and running: the starting overlay no longer covers the view.
        m_App->onUpAndRunning(nullptr);
        sent(true);
    }
    void TearDown() override
    {
        ::munmap(m_pShared, ShadowFrameBuffer_Size(480, 800));
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        DisplayLinkFixture::TearDown();
    }
    SlaveInfo* slave() { return reinterpret_cast<SlaveInfo*>(m_pShared); }
    // What Frontis's loop does when the system display announced news.
    void slaveAnnounced() { m_App->SlaveView->UpdateSlave(nullptr); }
    uint32_t* frame1() { return reinterpret_cast<uint32_t*>(m_pShared + sizeof(SlaveInfo)); }
    // The root's picture after its next update, into the same surface as the
    // updates before (the root draws only what changed).
    uint32_t shownAt(int32_t x, int32_t y)
    {
        if (!m_pSurface)
        {
            m_pSurface = KitCreateSurface(480, 800);
            m_pBitmap = KitCreateBitmapOver(m_pSurface);
        }
        auto* pCanvas = KitNew<GraphicsCanvas>();
        pCanvas->AttachBitmap(m_pBitmap);
        m_App->UpdateGE20(pCanvas);
        pCanvas->DetachBitmap();
        uint32_t u32 = 0;
        std::memcpy(&u32, KitGetSurfaceRow(m_pSurface, y) + x * 4, 4);
        return u32;
    }
    ~ApplicationSlaveViewTest() override
    {
        KitFreeBitmap(m_pBitmap);
        KitFreeSurface(m_pSurface);
    }

    // Runs the step in a child with the page of the view's control block
    // read-only: any write to it ends the child by a fault. Exits 0 when
    // the step wrote nothing and left the view with these bounds.
    void stepWritesNothing(void (ApplicationSlaveView::*pStep)(), const KitRect& bounds)
    {
        ApplicationSlaveView* pView = m_App->SlaveView;
        void* pPage = const_cast<SlaveInfo*>(SlaveView_Info());
        EXPECT_EXIT(
            {
                ::mprotect(pPage, static_cast<size_t>(::sysconf(_SC_PAGESIZE)), PROT_READ);
                (pView->*pStep)();
                std::_Exit(pView->Bounds == bounds ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "");
    }

    uint8_t* m_pShared = nullptr;
    KitRef<ApplicationApplication> m_App;
    KitSurface* m_pSurface = nullptr;
    KitBitmap* m_pBitmap = nullptr;
};

TEST_F(ApplicationSlaveViewTest, OneHandsTheScreenAndTheInputToTheSlaveAnyOtherValueTakesThemBack)
{
    struct SCase
    {
        uint32_t u32Value;
        uint32_t u32Active;   // word 1
        KitRect Bounds;
    };
    const SCase aCases[] = {
        {1, 1, kWholeScreen},        {1, 1, kWholeScreen},   // each 1 is taken, not only a change
        {0, 0, kSlaveStrip},  {1, 1, kWholeScreen},
        {5, 0, kSlaveStrip},
    };
    EXPECT_EQ(m_App->SlaveView->Bounds, kSlaveStrip);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Value);
        receive(kInputControlPid, le32(c.u32Value));
        EXPECT_EQ(slave()->Active, c.u32Active);
        EXPECT_EQ(m_App->SlaveView->Bounds, c.Bounds);
        EXPECT_EQ(device()->InputControlState, c.u32Value);
        EXPECT_EQ(m_App->InputControlStatus->ID, 99);
    }
    // Nothing goes back to the measurement program.
    EXPECT_TRUE(sent().empty());
}

// The system display reads the control block from another process: the view
// writes it only when its state changes.
TEST_F(ApplicationSlaveViewTest, ExpandingTwiceActivatesTheControlBlockOnceCollapsingAnInactiveViewChangesNothing)
{
    // The link's threads may hold a lock at a bare fork: the child starts
    // the test afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(slave()->Active, 0u);
    stepWritesNothing(&ApplicationSlaveView::Collapse, kSlaveStrip);
    EXPECT_EQ(slave()->Active, 0u);

    m_App->SlaveView->Expand();
    ASSERT_EQ(slave()->Active, 1u);
    stepWritesNothing(&ApplicationSlaveView::Expand, kWholeScreen);
    EXPECT_EQ(slave()->Active, 1u);

    // And the words a state change writes are written.
    m_App->SlaveView->Collapse();
    EXPECT_EQ(slave()->Active, 0u);
    EXPECT_EQ(m_App->SlaveView->Bounds, kSlaveStrip);
}

TEST_F(ApplicationSlaveViewTest, ShowsTheSlavesFrameWhileItIsAliveAndHidesItWhenItStops)
{
    constexpr uint32_t kRed = 0xFFFF0000;
    constexpr uint32_t kBackground = 0xFFFFFFFF;
    for (int32_t i = 0; i < 480 * 800; ++i)
        frame1()[i] = kRed;
    slave()->CommittedFrame = 1;
    slave()->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    slave()->DirtyX2 = 480;
    slave()->DirtyY2 = 800;
    slaveAnnounced();
    EXPECT_EQ(shownAt(240, 400), kBackground);
    receive(kInputControlPid, le32(1));
    m_Kit.RunFor(200, 10);
    EXPECT_EQ(shownAt(240, 400), kRed);
    EXPECT_EQ(shownAt(479, 799), kRed);

    // Collapsed: the strip alone.
    receive(kInputControlPid, le32(0));
    m_Kit.RunFor(200, 10);
    EXPECT_EQ(shownAt(240, 20), kRed);
    EXPECT_EQ(shownAt(240, 400), kBackground);

    // Stopped for 3 s: its last frame goes off the screen, strip and all.
    receive(kInputControlPid, le32(1));
    m_Kit.RunFor(200, 10);
    ASSERT_EQ(shownAt(240, 400), kRed);
    slave()->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds() - 3);
    slaveAnnounced();
    m_Kit.RunFor(200, 10);
    EXPECT_EQ(shownAt(240, 400), kBackground);
    EXPECT_EQ(shownAt(240, 20), kBackground);
}

// Collapsed, the strip shows the slave's changed top rows when the slave
// announces them, and nothing it did not announce; without a live slave
// there is no strip at all.
TEST_F(ApplicationSlaveViewTest, TheStripShowsAnAnnouncedChangeOfTheSlave)
{
    constexpr uint32_t kBlue = 0xFF0000FF;
    constexpr uint32_t kGreen = 0xFF00FF00;
    const uint32_t u32Before = shownAt(240, 20);
    for (int32_t i = 0; i < 480 * 40; ++i)
        frame1()[i] = kBlue;
    slave()->CommittedFrame = 1;
    slaveAnnounced();
    m_Kit.RunFor(100, 5);
    EXPECT_EQ(shownAt(240, 20), u32Before) << "no live slave: no strip";

    slave()->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    slave()->DirtyX2 = 480;
    slave()->DirtyY2 = 40;
    slaveAnnounced();
    EXPECT_EQ(shownAt(240, 20), kBlue);

    // A change of a part of the strip: not looked for on a timer, taken
    // when announced.
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 100; x < 200; ++x)
            frame1()[y * 480 + x] = kGreen;
    slave()->DirtyX1 = 100;
    slave()->DirtyY1 = 0;
    slave()->DirtyX2 = 200;
    slave()->DirtyY2 = 40;
    m_Kit.RunFor(1000, 10);
    EXPECT_EQ(shownAt(150, 20), kBlue);
    slaveAnnounced();
    EXPECT_EQ(shownAt(150, 20), kGreen);
    EXPECT_EQ(shownAt(240, 20), kBlue);
}
}  // namespace
}  // namespace application_slave_view_test
