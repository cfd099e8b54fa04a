// The widget bench itself: what the later widget tests rely on it for.
#include "BuildPaths.h"
#include "Parameter/Parameter.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace widget_bench_test
{
namespace
{
using namespace displaytest;

// Collects key codes for the input test. The member handler is built on this group and calls
// Pressed() at each press it lets through, so aiCodes keeps the presses in their order.
class CKeys : public ComponentsGroup
{
    KIT_CLASS(CKeys, ComponentsGroup, "Test::Keys")
public:
    CKeys() : m_Handler(this)
    {
        // The any-key filter lets character keys through as well as Enter.
        m_Handler.Filter = KitKeyCategoryAnyKey;
        m_Handler.OnPress = KitSlot(this, &CKeys::Pressed);
    }
    // The code belongs to the press being handled, so it is copied here; the handler holds only
    // one code at a time.
    void Pressed(KitObject*) { aiCodes.push_back(m_Handler.Code); }
    std::vector<int32_t> aiCodes;

private:
    CoreKeyPressHandler m_Handler;
};

TEST_F(WidgetBench, RendersTheWholeRootAndProbesItsPixels)
{
    // The word reads alpha, blue, green, red: 0xFF2010F0 is opaque with blue 0x20, green 0x10 and
    // red 0xF0.
    constexpr KitColor kRed = KitColor::FromWord(0xFF2010F0);
    auto* pRectangle = KitNew<ViewsRectangle>();
    pRectangle->OnSetBounds(EwNewRect(10, 20, 110, 70));
    pRectangle->OnSetColor(kRed);
    Container()->Add(pRectangle, 0);

    const KitPngImage& image = Render();
    EXPECT_EQ(image.Width, WIDTH);
    EXPECT_EQ(image.Height, HEIGHT);
    EXPECT_EQ(Rgb(10, 20), (SRgb{0xF0, 0x10, 0x20}));
    // Right and bottom edges are exclusive: a rectangle to 110, 70 has its last pixel at 109, 69.
    EXPECT_EQ(Rgb(109, 69), RgbOf(kRed));
    // What no view covers is black.
    EXPECT_EQ(Rgb(110, 70), (SRgb{0, 0, 0}));
    EXPECT_EQ(Rgb(9, 20), (SRgb{0, 0, 0}));

    // A second render draws everything again, not only what changed.
    const KitPngImage before = Render();
    EXPECT_EQ(Rgb(10, 20), RgbOf(kRed));
    pRectangle->OnSetBounds(EwNewRect(200, 20, 300, 70));
    const KitPngImage& after = Render();
    // The copy taken in before keeps the old picture, while after refers to the bench's image. The
    // rectangle has left this area, so the two must differ here.
    EXPECT_TRUE(Differs(before, after, EwNewRect(10, 20, 110, 70)));
    EXPECT_FALSE(Differs(before, after, EwNewRect(0, 100, 480, 800)));
}

TEST_F(WidgetBench, TheGalleryKeepsTheRenderUnderTheBuildFolder)
{
    const std::string strPath = GalleryPath("WidgetBench-probe");
    EXPECT_EQ(std::filesystem::path(strPath).parent_path(), std::filesystem::path(ZEL_TEST_BINARY_DIR) / "display" / "gallery");
    auto* pRectangle = KitNew<ViewsRectangle>();
    pRectangle->OnSetBounds(EwNewRect(0, 0, 480, 10));
    Container()->Add(pRectangle, 0);
    const KitPngImage& image = Gallery("WidgetBench-probe");
    // No colour was set, so this also pins the rectangle's default, opaque white.
    EXPECT_EQ(Rgb(0, 0), (SRgb{0xFF, 0xFF, 0xFF}));
    KitPngImage written;
    ASSERT_TRUE(KitReadPng(strPath, written));
    EXPECT_FALSE(Differs(image, written, EwNewRect(0, 0, WIDTH, HEIGHT)));
    // The bench's own picture is no widget's look.
    std::filesystem::remove(strPath);
}

TEST_F(WidgetBench, TextIsMeasuredWithTheFontResourcesFace)
{
    static const KitFontResource kMono{"Test::Mono", EKitFontFace::SansMono, 20};
    static const KitFontResource kMonoBold{"Test::MonoBold", EKitFontFace::SansMonoBold, 20};
    const KitString text("Ongoing measurement 94.3");
    for (const KitFontResource* pFont : {&ResFontT3, &ResFontH2, &kMono, &kMonoBold})
    {
        SCOPED_TRACE(pFont->Name);
        const int32_t iAdvance = TextAdvance(*pFont, text);
        EXPECT_GT(iAdvance, 0);
        // The bench's measure must equal the loaded font's own, or layout checks built on it would
        // judge by other widths than the drawn ones.
        EXPECT_EQ(iAdvance, KitLoadFont(*pFont)->GetTextAdvance(text));
    }
    // A mono face steps every glyph alike.
    EXPECT_EQ(TextAdvance(kMono, KitString("iiii")), TextAdvance(kMono, KitString("MMMM")));
    EXPECT_GT(TextAdvance(ResFontH2, KitString("M")), TextAdvance(ResFontT3, KitString("M")));
}

TEST_F(WidgetBench, InputGoesThroughTheRoot)
{
    auto* pKeys = AddWidget<CKeys>(EwNewRect(0, 0, 480, 800));
    pKeys->ObtainFocus(nullptr);
    Key(KitKeyEnter);
    Key(0, u'a');
    // A character key carries no key code, so 'a' arrives as 0 after Enter.
    EXPECT_EQ(pKeys->aiCodes, (std::vector<int32_t>{KitKeyEnter, 0}));

    auto* pHandler = KitNew<CoreSimpleTouchHandler>();
    pHandler->SetArea(EwNewRect(0, 0, 100, 100));
    pKeys->Add(pHandler, 0);
    EXPECT_TRUE(Press(KitPoint{50, 60}));
    EXPECT_TRUE(pHandler->Down);
    // The handler that took the press keeps getting the moves outside its area: x 150 lies beyond
    // 100, so Inside drops while Down holds until the release.
    EXPECT_TRUE(MoveTo(KitPoint{150, 60}));
    EXPECT_FALSE(pHandler->Inside);
    EXPECT_TRUE(Release());
    EXPECT_FALSE(pHandler->Down);
    EXPECT_EQ(pHandler->CurrentPos, (KitPoint{150, 60}));
    EXPECT_FALSE(Press(KitPoint{300, 300}));
}

TEST_F(WidgetBench, TheWireIsReadBackAndReceivedValuesReachTheirObjects)
{
    const KitRef<ParameterTypeUint32> value = KitNew<ParameterTypeUint32>();
    value->OnSetPid(500);
    // Sent() empties what it returns: setting the id sends message 7 with 500, and the next call
    // shows only the value written since.
    EXPECT_EQ(Sent(), (std::vector<SSent>{{7, le32(500)}}));
    value->OnSetValue(3);
    EXPECT_EQ(Sent(), (std::vector<SSent>{{500, le32(3)}}));

    // Received: taken over, not sent back.
    Receive(500, le32(9));
    EXPECT_EQ(value->Value, 9u);
    Receive(value, le32(10));
    EXPECT_EQ(value->Value, 10u);
    EXPECT_TRUE(Sent().empty());

    Device()->OnSetScreen(5);
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(ScreenRequests(sent), (std::vector<SScreenRequest>{{5, 0, 0}}));
    EXPECT_TRUE(PopupRequests(sent).empty());
    Device()->SetPopupWithTabSelection(12, 1, 3);
    sent = Sent();
    // The tab travels in a screen request for the current screen, 5, beside the popup request
    // itself.
    EXPECT_EQ(ScreenRequests(sent), (std::vector<SScreenRequest>{{5, 3, 0}}));
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{12, 1, 3}}));
    EXPECT_TRUE(RequestedIds(sent).empty());

    // A burst longer than the socket's queue arrives whole.
    for (uint32_t u32 = 100; u32 < 400; ++u32)
        value->OnSetValue(u32);
    // The loop writes 100 to 399, which is 300 different values.
    EXPECT_EQ(Sent().size(), 300u);
}

TEST_F(WidgetBench, TooltipsAreRecordedWithTheirPosition)
{
    Device()->EventuallyShowTooltip(KitString("Configuration locked"), 12, 34);
    Device()->EventuallyShowTooltip(KitString("not shown"), -1, 34);
    // The second tooltip has a negative x and is dropped, so one entry remains.
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Configuration locked"), KitPoint{12, 34}}}));
    ClearTooltips();
    EXPECT_TRUE(Tooltips().empty());
}
}  // namespace
}  // namespace widget_bench_test
