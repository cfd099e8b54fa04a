// The battery and accessory pages in the system display's root, on its own
// link against a raw peer playing PavoCore, on the test clock: the pages
// PavoCore names open, the battery and detail records arrive as datagrams,
// and what a tap on an accessory sends back.
#include "Application/ApplicationAccessoryScreens.h"
#include "Application/ApplicationBattManagementScreen.h"
#include "Application/ApplicationPavo.h"
#include "Application/ApplicationPopupClasses.h"
#include "BuildPaths.h"
#include "Components/ComponentsNetworkListItem.h"
#include "Device/DeviceBuild.h"
#include "DisplayLinkFixture.h"
#include "Pavo.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"
#include "Utils/UtilsScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace pavo_battery_accessory_pages_test
{

static_assert(kSystemDisplayBuild, "the pages run on the units' system display build");

namespace
{
using namespace displaytest;

// Message numbers on the link. kScreenFocusSelect runs both ways: the tests send it in to open a
// page, and read it among the sent messages when a tap asks for another page.
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kBattery = 29;
constexpr uint32_t kAccessoryContent = 718;
constexpr uint32_t kAccessorySelected = 719;
constexpr uint32_t kAccessoryDetail = 721;
constexpr uint32_t kDetailClosed = 728;

void append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// A text field of fixed width: at most 115 bytes are copied over zeros, so at least one zero byte
// always ends it and longer text is cut. "row 11" takes 6 bytes and leaves 110 zeros.
Bytes text116(const std::string& str)
{
    Bytes bytes(116, 0);
    std::memcpy(bytes.data(), str.data(), std::min<size_t>(str.size(), 115));
    return bytes;
}

// The page number sits in the first of eight bytes, which is also where the accessory test reads
// the page number back from a sent record.
Bytes screenRecord(uint8_t u8Screen)
{
    return Bytes{u8Screen, 0, 0, 0, 0, 0, 0, 0};
}

// The parameters stand in the order of the record, one 32-bit word each. A negative value such as
// the charge -1 passes through the cast as 0xFFFFFFFF.
Bytes battery(int32_t iCharging, int32_t iSource, int32_t iCharge, int32_t iInfo, int32_t iTemperature,
              int32_t iException)
{
    Bytes bytes;
    for (int32_t i : {iCharging, iSource, iCharge, iInfo, iTemperature, iException})
        append(bytes, le32(static_cast<uint32_t>(i)));
    return bytes;
}

// Always 13 slots, because the numbers behind them must stay at a fixed offset; a slot without a
// type gets 0 but still a name. For {1, 3} the closing words are 2, 0 and 1: the count, a zero and
// the last index. An empty list would wrap that last index to 0xFFFFFFFF.
Bytes accessories(const std::vector<int32_t>& aTypes)
{
    Bytes bytes;
    for (size_t r = 0; r < 13; ++r)
    {
        append(bytes, le32(static_cast<uint32_t>(r < aTypes.size() ? aTypes[r] : 0)));
        append(bytes, text116("accessory " + std::to_string(r)));
    }
    append(bytes, le32(static_cast<uint32_t>(aTypes.size())));
    append(bytes, le32(0));
    append(bytes, le32(static_cast<uint32_t>(aTypes.size()) - 1));
    return bytes;
}

// Twelve rows "row 0" .. "row 11" of key r, whatever count is sent.
Bytes detail(int32_t iType, uint32_t u32Count, const Bytes& inputs)
{
    Bytes bytes = le32(0);
    append(bytes, le32(static_cast<uint32_t>(iType)));
    // The count is independent of the twelve rows that follow, so a test can claim more rows than
    // the record holds.
    append(bytes, le32(u32Count));
    for (uint32_t r = 0; r < 12; ++r)
    {
        append(bytes, le32(r));
        append(bytes, text116("row " + std::to_string(r)));
        append(bytes, le32(0));
        append(bytes, le32(4));
    }
    // The inputs come last, behind all twelve rows; the tests pass one byte for each of four
    // inputs.
    append(bytes, inputs);
    return bytes;
}

uint32_t pidOf(const Bytes& datagram)
{
    // The id is in bytes 8 to 11, lowest byte first: 0xCF, 0x02, 0, 0 gives 207 + 512 = 719. The
    // top byte is cast before its shift so that it cannot run into the sign bit of an int. A
    // datagram too short for an id yields 0.
    return datagram.size() >= 12 ? static_cast<uint32_t>(datagram[8] | datagram[9] << 8 | datagram[10] << 16 |
                                                         static_cast<uint32_t>(datagram[11]) << 24)
                                 : 0;
}

// The payloads of one id among what was sent.
std::vector<Bytes> payloadsOf(uint32_t u32Pid, const std::vector<Bytes>& sent)
{
    // Order of sending is kept, so back() is the latest. The id asked for must not be 0: only a
    // nonzero match proves that the 12 bytes skipped below exist.
    std::vector<Bytes> payloads;
    for (const Bytes& b : sent)
        if (pidOf(b) == u32Pid)
            payloads.emplace_back(b.begin() + 12, b.end());
    return payloads;
}

// The view's top-left corner on the display.
KitPoint onDisplay(const CoreRectView& view)
{
    // Bounds are relative to the owner, so the corners of all owners are added up to the root,
    // whose owner is null.
    KitPoint at = view.Bounds.Point1;
    for (const CoreGroup* pOwner = view.Owner(); pOwner; pOwner = pOwner->Owner())
    {
        at.X += pOwner->Bounds.Point1.X;
        at.Y += pOwner->Bounds.Point1.Y;
    }
    return at;
}

class PavoBatteryAccessoryPagesTest : public DisplayLinkFixture
{
protected:
    PavoBatteryAccessoryPagesTest() : DisplayLinkFixture(kSystemDisplayLink) {}

    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        // Both class tables are global. They are copied before PavoChooseClasses runs, so that
        // TearDown can put back what they held for other tests.
        m_SavedScreens = UtilsScreenClasses;
        m_SavedPopups = ApplicationPopupClasses;
        PavoChooseClasses();
        m_App = KitNew<ApplicationPavo>();
        m_App->Initialize(KitPoint{480, 800});
        receive(kCoreIsStarted, le32(0));
    }
    void TearDown() override
    {
        m_Kit.Settle();
        m_App->PopupManager->PopupContainer = nullptr;
        // The screen manager is not a member of this fixture, so its screen is closed, while the
        // container is still set, and the container is then cleared before the base class tears
        // down.
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        ApplicationPopupClasses = m_SavedPopups;
        DeviceTooltipClass = nullptr;
        DisplayLinkFixture::TearDown();
    }
    template <class T>
    T* show(uint8_t u8Screen)
    {
        // Plays PavoCore's order to open a page and lets the clock run on. What was sent meanwhile
        // is thrown away, so later checks see only what the test itself causes. Callers check the
        // result for null, as another page may be current.
        receive(kScreenFocusSelect, screenRecord(u8Screen));
        m_Kit.RunFor(400, 10);
        sent();
        return EwCastObject<T>(EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen());
    }
    void tap(KitPoint at)
    {
        m_App->DoesNeedUpdate();
        // Press and release are two calls for the same finger 0 at the same point, with 80 on the
        // test clock between them; the longer run afterwards lets the reaction finish.
        m_App->DriveMultiTouchHitting(true, 0, at);
        m_Kit.RunFor(80, 10);
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(false, 0, at);
        m_Kit.RunFor(400, 10);
    }
    KitPngImage gallery(const std::string& strName)
    {
        const std::filesystem::path path = std::filesystem::path(ZEL_TEST_BINARY_DIR) / "display" / "gallery" / (strName + ".png");
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        m_App->DoesNeedUpdate();
        KitSurface* pSurface = KitCreateSurface(480, 800);
        KitBitmap* pBitmap = KitCreateBitmapOver(pSurface);
        const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
        canvas->AttachBitmap(pBitmap);
        // The whole display is marked for redrawing, since the new bitmap holds nothing yet and
        // needs more than the areas changed last.
        m_App->InvalidateArea(EwNewRect(0, 0, 480, 800));
        m_App->UpdateGE20(canvas);
        canvas->DetachBitmap();
        // EXPECT, not ASSERT: a failed write is reported, but the bitmap and then the surface
        // beneath it are still freed.
        EXPECT_TRUE(KitWriteSurfacePng(pSurface, path.c_str())) << path;
        KitFreeBitmap(pBitmap);
        KitFreeSurface(pSurface);
        KitPngImage image;
        EXPECT_TRUE(KitReadPng(path.string(), image)) << path;
        return image;
    }
    static bool isRgb(const KitPngImage& image, KitPoint at, KitColor color)
    {
        const uint8_t* p = image.At(at.X, at.Y);
        return p[0] == color.Red && p[1] == color.Green && p[2] == color.Blue;
    }

    KitRef<ApplicationPavo> m_App;
    UtilsScreenClassTable m_SavedScreens{};
    ApplicationPopupClassTable m_SavedPopups{};
};

TEST_F(PavoBatteryAccessoryPagesTest, TheBatteryPageShowsTheRecordsPavoCoreSends)
{
    const KitRef<ApplicationBattManagementScreen> page = show<ApplicationBattManagementScreen>(14);
    ASSERT_NE(page.get(), nullptr);

    receive(kBattery, battery(0, 2, 60, 0, 0, 2));
    EXPECT_EQ(page->BatteryIcon.FrameNumber, 8);
    EXPECT_EQ(page->BatteryIcon.Color, EwGetVariantOfColor(ResSignalRed));
    EXPECT_TRUE(page->ExceptionWarning.HasState(KitViewStateVisible));
    EXPECT_TRUE(page->WarningCaption.HasState(KitViewStateVisible));
    const KitPngImage fault = gallery("ApplicationPavo-battery-fault");
    // The lower panel in its scheme colour, at the page's (10, 690).
    const KitPoint origin = onDisplay(*page);
    EXPECT_TRUE(isRgb(fault, {origin.X + 10, origin.Y + 420}, EwGetVariantOfColor(ResColorTopBar)));

    // The same page takes a second record without being reopened: the charge of -1 turns the text
    // to "No Bat.", and the exception of 0 hides the warning again.
    receive(kBattery, battery(0, 0, -1, 0, 0, 0));
    EXPECT_EQ(page->BatteryIcon.FrameNumber, 9);
    EXPECT_EQ(page->Percentage.FormatString.ToUtf8(), "No Bat.");
    EXPECT_FALSE(page->WarningCaption.HasState(KitViewStateVisible));
    gallery("ApplicationPavo-battery-none");
}

TEST_F(PavoBatteryAccessoryPagesTest, ATapOnAKeypadAsksForItsDetailsAndOpensTheIOPage)
{
    const KitRef<ApplicationAccessoriesList> list = show<ApplicationAccessoriesList>(41);
    ASSERT_NE(list.get(), nullptr);
    receive(kAccessoryContent, accessories({1, 3}));
    m_Kit.RunFor(200, 10);
    gallery("ApplicationPavo-accessory-list");

    // The second row: 85 pixels high below the first.
    const KitPoint origin = onDisplay(list->List.List);
    // 85 + 42 = 127 lies in the middle of the second row, which spans 85 to 169.
    tap(KitPoint{origin.X + 200, origin.Y + 85 + 42});
    const std::vector<Bytes> out = sent();
    // The first word is the tapped row's index counted from 0, not its type, which is 3 here.
    Bytes action = le32(1);
    append(action, le32(0));
    EXPECT_EQ(payloadsOf(kAccessorySelected, out), (std::vector<Bytes>{action}));
    const std::vector<Bytes> screens = payloadsOf(kScreenFocusSelect, out);
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back()[0], 44);

    // The tap only asked for page 44; the test now answers as PavoCore and opens it.
    const KitRef<ApplicationAccessoryDigitalIO> io = show<ApplicationAccessoryDigitalIO>(44);
    ASSERT_NE(io.get(), nullptr);
    receive(kAccessoryDetail, detail(3, 1, Bytes{1, 0, 0, 1}));
    EXPECT_TRUE(io->Inputs[0].Active);
    EXPECT_FALSE(io->Inputs[1].Active);
    EXPECT_FALSE(io->Inputs[2].Active);
    EXPECT_TRUE(io->Inputs[3].Active);
    gallery("ApplicationPavo-accessory-io");

    // Leaving the page tells PavoCore once.
    receive(kScreenFocusSelect, screenRecord(41));
    // The page change is run by hand because show() would discard the very message counted next.
    m_Kit.RunFor(400, 10);
    EXPECT_EQ(payloadsOf(kDetailClosed, sent()).size(), 1u);
}

TEST_F(PavoBatteryAccessoryPagesTest, ADetailWithTwentyRowsShowsTheTwelveTheRecordHolds)
{
    const KitRef<ApplicationAccessoryDetail> page = show<ApplicationAccessoryDetail>(42);
    ASSERT_NE(page.get(), nullptr);
    receive(kAccessoryDetail, detail(1, 20, Bytes(4, 0)));
    // The record claims 20 rows but carries 12, so the table must stop at 12, with index 11 as its
    // last filled row.
    ASSERT_EQ(page->Table.RowCount, 12);
    EXPECT_EQ(page->Table.Rows[11]->Cells[1]->LabelValue.ToUtf8(), "row 11");
    EXPECT_FALSE(page->Compass.HasState(KitViewStateVisible));
    gallery("ApplicationPavo-accessory-detail-capped");
}
}  // namespace
}  // namespace pavo_battery_accessory_pages_test
