// Styles, colour variants, named fonts and the flow parser.

#include "kit/resources/BitmapTable.h"
#include "kit/testing/KitHarness.h"
#include "kit/testing/KitFontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace resources_test
{
namespace
{
class TestStyledGroup : public CoreGroup
{
    KIT_CLASS(TestStyledGroup, CoreGroup, "Test::StyledGroup")
public:
    KitObject* HandleEvent(CoreEvent* pEvent) override
    {
        if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent))
            Seen.emplace_back(pStyles->OldStyles, pStyles->NewStyles);
        if (auto* pLanguage = EwCastObject<CoreLanguageEvent>(pEvent))
            Languages.emplace_back(pLanguage->OldLanguage, pLanguage->NewLanguage);
        return CoreGroup::HandleEvent(pEvent);
    }
    std::vector<std::pair<uint32_t, uint32_t>> Seen;
    std::vector<std::pair<int32_t, int32_t>> Languages;
};

class ResourcesTest : public ::testing::Test
{
protected:
    ~ResourcesTest() override { KitSetStyles(0); }
    KitHarness m_Kit;
};

TEST_F(ResourcesTest, StyleChangeReachesEveryGroupOnceAndPicksVariants)
{
    auto* pRoot = KitNew<CoreRoot>();
    EwLockObject(pRoot);
    pRoot->Initialize(KitPoint{480, 800});
    auto* pOuter = KitNew<TestStyledGroup>();
    auto* pInner = KitNew<TestStyledGroup>();
    auto* pDialog = KitNew<TestStyledGroup>();
    pRoot->Add(pOuter, 0);
    pOuter->Add(pInner, 0);
    pRoot->PresentDialog(pDialog, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);

    const KitColorResource screenBg{KitColor::FromWord(0xFFFFFFFF), {{1, KitColor::FromWord(0xFF864D03)}, {2, KitColor::FromWord(0xFF1C1C1C)}}};
    EXPECT_EQ(EwGetVariantOfColor(screenBg).Word(), 0xFFFFFFFFu);

    KitSetStyles(1 | 8);
    const std::vector<std::pair<uint32_t, uint32_t>> once{{0u, 9u}};
    EXPECT_EQ(pOuter->Seen, once);
    EXPECT_EQ(pInner->Seen, once);
    EXPECT_EQ(pDialog->Seen, once);
    EXPECT_EQ(EwGetVariantOfColor(screenBg).Word(), 0xFF864D03u);

    KitSetStyles(1 | 8);   // unchanged: no event
    EXPECT_EQ(pOuter->Seen.size(), 1u);
    KitSetStyles(2);
    EXPECT_EQ(pInner->Seen.back(), (std::pair<uint32_t, uint32_t>{9u, 2u}));
    EXPECT_EQ(EwGetVariantOfColor(screenBg).Word(), 0xFF1C1C1Cu);
    KitSetStyles(4);
    EXPECT_EQ(EwGetVariantOfColor(screenBg).Word(), 0xFFFFFFFFu);

    KitSetLanguage(1);
    EXPECT_EQ(pInner->Languages, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    EXPECT_EQ(pDialog->Languages.size(), 1u);
    KitSetLanguage(0);
}

class TestObserver : public KitObject
{
    KIT_CLASS(TestObserver, KitObject, "Test::Observer")
public:
    void OnChanged(KitObject*) { ++Calls; }
    int Calls = 0;
};

TEST_F(ResourcesTest, ConfigInvalidationReachesItsObserversInTheNextSignalPass)
{
    auto* pConfig = KitNew<WidgetSetHorizontalSliderConfig>();
    auto* pObserver = KitNew<TestObserver>();
    EwLockObject(pConfig);
    EwLockObject(pObserver);
    EwAttachObjObserver(KitSlot(pObserver, &TestObserver::OnChanged), pConfig, 0);
    pConfig->onInvalidate(pConfig);
    pConfig->OnSetKeyRepeatPeriod(100);
    pConfig->OnSetThumb(WidgetSetHorizontalSliderConfig::Active, KitLoadBitmap(ResKreis_33px), 0, KitColor::FromWord(0xFF864D03));
    EXPECT_EQ(pObserver->Calls, 0);
    m_Kit.Pass();
    EXPECT_EQ(pObserver->Calls, 1);
    pConfig->OnSetKeyRepeatPeriod(100);   // unchanged
    m_Kit.Pass();
    EXPECT_EQ(pObserver->Calls, 1);
}

TEST_F(ResourcesTest, NamedFontMeasuresWithFreeTypesAdvances)
{
    ResourcesFont* pFont = KitLoadFont(ResFontT3);
    ASSERT_NE(pFont, nullptr);
    EXPECT_EQ(KitLoadFont(ResFontT3), pFont);   // one object per resource
    FT_Library pLibrary = nullptr;
    FT_Face pFace = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&pLibrary), 0);
    ASSERT_EQ(FT_New_Face(pLibrary, KitFontFile(ResFontT3.Face), 0, &pFace), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(pFace, 0, static_cast<FT_UInt>(ResFontT3.PixelSize)), 0);
    int32_t iExpected = 0;
    for (const char c : std::string("Numerical"))
    {
        ASSERT_EQ(FT_Load_Char(pFace, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT), 0);
        iExpected += static_cast<int32_t>((pFace->glyph->advance.x + 32) >> 6);
    }
    EXPECT_EQ(pFont->GetTextAdvance("Numerical"), iExpected);
    EXPECT_EQ(pFont->Ascent, static_cast<int32_t>((pFace->size->metrics.ascender + 63) >> 6));
    FT_Done_Face(pFace);
    FT_Done_FreeType(pLibrary);
    EXPECT_EQ(pFont->GetTextAdvance("Numerical", 2, 3), pFont->GetTextAdvance("mer"));
    const KitRect extent = pFont->GetTextExtent("Numerical");
    EXPECT_LT(extent.Point1.Y, 0);   // above the baseline
    EXPECT_LE(extent.Point2.X, iExpected + 1);
}

// Rows of a flow string as texts.
std::vector<std::string> Rows(const KitString& flow)
{
    std::vector<std::string> rows;
    int32_t at = 1;
    for (int32_t r = 0; r < flow[0]; ++r)
    {
        rows.push_back(flow.Mid(at + 1, flow[at] - 1).ToUtf8());
        at += flow[at];
    }
    return rows;
}

TEST_F(ResourcesTest, FlowParserBreaksWhereTheTextAllows)
{
    ResourcesFont* pFont = KitLoadFont(ResourcesDefaultFont);
    ASSERT_NE(pFont, nullptr);
    const int32_t w = pFont->GetTextAdvance("abc def");   // room for exactly this
    const struct
    {
        const char* Text;
        int32_t Width;
        int32_t MaxRows;
        std::vector<std::string> Rows;
    } aCases[] = {
        {"abc def ghi", w, -1, {"abc def", "ghi"}},
        {"abc def ghi", -1, -1, {"abc def ghi"}},
        {"abc\ndef", -1, -1, {"abc", "def"}},
        {"abc def^ghijkl", w, -1, {"abc def", "ghijkl"}},            // invisible break
        {"abcdef~ghi", pFont->GetTextAdvance("abcdef-"), -1, {"abcdef-", "ghi"}},   // soft hyphen shows
        {"abcdef~ghi", -1, -1, {"abcdefghi"}},
        {"100%% %^x", -1, -1, {"100% ^x"}},                         // escapes
        {"abc def ghi jkl", w, 1, {"abc def"}},
        {"", -1, -1, {""}},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(Rows(pFont->ParseFlowString(c.Text, 0, c.Width, c.MaxRows, nullptr)), c.Rows) << c.Text;
    // A word longer than the row is cut where it no longer fits.
    const auto cut = Rows(pFont->ParseFlowString("abcdefghijklmnop", 0, pFont->GetTextAdvance("abcde"), -1, nullptr));
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut[0], "abcde");
}

// Callers that lay out parts of a larger text map each row back onto it.
TEST_F(ResourcesTest, FlowParserTellsWhereEachRowEndsInTheText)
{
    ResourcesFont* pFont = KitLoadFont(ResourcesDefaultFont);
    ASSERT_NE(pFont, nullptr);
    const int32_t w = pFont->GetTextAdvance("abc def");
    const struct
    {
        const char* Text;
        int32_t Start;
        int32_t Width;
        std::vector<std::string> Rows;
        std::vector<int32_t> Ends;
    } aCases[] = {
        {"abc def ghi", 0, w, {"abc def", "ghi"}, {8, 11}},            // behind the dropped space
        {"abc def^ghijkl", 0, w, {"abc def", "ghijkl"}, {8, 14}},      // behind the break mark
        {"ab\ncd", 0, -1, {"ab", "cd"}, {3, 5}},                      // behind the line feed
        {"xx abc def", 3, w, {"abc def"}, {10}},                       // from the start given
        {"abcdefg%^hij", 0, pFont->GetTextAdvance("abcdefg"), {"abcdefg", "^hij"}, {7, 12}},   // a cut keeps the escape
    };
    for (const auto& c : aCases)
    {
        std::vector<int32_t> aiEnds;
        EXPECT_EQ(Rows(pFont->ParseFlowString(c.Text, c.Start, c.Width, -1, nullptr, &aiEnds)), c.Rows) << c.Text;
        EXPECT_EQ(aiEnds, c.Ends) << c.Text;
    }
}

// The rows of the bitmap table as the test reads them: the resource and its
// frame descriptions, split as the renderer splits them.
struct STableBitmap
{
    const KitBitmapResource* Resource;
    const char* Symbol;
    KitPoint Size;
    std::vector<std::string> Frames;
};

std::vector<STableBitmap> TableBitmaps()
{
    std::vector<STableBitmap> rows;
#define ZEL_TEST_ROW(sym, name, w, h, delay, frames) rows.push_back({&sym, #sym, {w, h}, {}});
    ZEL_KIT_BITMAPS(ZEL_TEST_ROW)
#undef ZEL_TEST_ROW
    size_t i = 0;
#define ZEL_TEST_FRAMES(sym, name, w, h, delay, frames)                   \
    {                                                                     \
        std::string text = frames;                                        \
        if (!text.empty() && text.back() == '|')                          \
            text.pop_back();                                              \
        size_t from = 0;                                                  \
        for (size_t bar; (bar = text.find('|', from)) != std::string::npos; from = bar + 1) \
            rows[i].Frames.push_back(text.substr(from, bar - from));      \
        rows[i++].Frames.push_back(text.substr(from));                    \
    }
    ZEL_KIT_BITMAPS(ZEL_TEST_FRAMES)
#undef ZEL_TEST_FRAMES
    return rows;
}

// A frame's coverage, row by row.
std::vector<uint8_t> Coverage(ResourcesBitmap* pBitmap, int32_t iFrame)
{
    std::vector<uint8_t> pixels;
    KitSurface* pFrame = KitGetFrame(pBitmap->Handle(), iFrame);
    if (!pFrame || !KitIsAlphaSurface(pFrame))
        return pixels;
    for (int32_t y = 0; y < pBitmap->FrameSize.Y; ++y)
    {
        const uint8_t* pRow = KitGetSurfaceRow(pFrame, y);
        pixels.insert(pixels.end(), pRow, pRow + pBitmap->FrameSize.X);
    }
    return pixels;
}

// Every frame of every bitmap is a picture: at least two levels of
// coverage, one of them at least half (a solid block, as a missing picture
// was drawn, has one level only); an empty frame only where the table says
// nothing is shown. Each frame of a
// strip differs from the next, so that a state change is seen.
TEST_F(ResourcesTest, EveryBitmapOfTheTableHasItsFramesDrawn)
{
    const std::vector<STableBitmap> rows = TableBitmaps();
    ASSERT_FALSE(rows.empty());
    for (const STableBitmap& row : rows)
    {
        SCOPED_TRACE(row.Symbol);
        ResourcesBitmap* pBitmap = KitLoadBitmap(*row.Resource);
        ASSERT_NE(pBitmap, nullptr);
        EXPECT_EQ(pBitmap->FrameSize, row.Size);
        ASSERT_EQ(pBitmap->NoOfFrames, static_cast<int32_t>(row.Frames.size()));
        std::vector<uint8_t> previous;
        for (int32_t i = 0; i < pBitmap->NoOfFrames; ++i)
        {
            SCOPED_TRACE(testing::Message() << "frame " << i << " " << row.Frames[static_cast<size_t>(i)]);
            const std::vector<uint8_t> pixels = Coverage(pBitmap, i);
            ASSERT_EQ(pixels.size(), static_cast<size_t>(row.Size.X) * row.Size.Y);
            const auto [lo, hi] = std::minmax_element(pixels.begin(), pixels.end());
            if (row.Frames[static_cast<size_t>(i)] == "~")
            {
                EXPECT_EQ(*hi, 0);
            }
            else
            {
                EXPECT_LT(*lo, *hi) << "one level of coverage only: a block";
                EXPECT_GE(*hi, 128) << "nothing drawn";
            }
            if (i > 0)
            {
                EXPECT_NE(pixels, previous) << "the same as the frame before";
            }
            previous = pixels;
        }
    }
}

// The faces the button styles draw in nine parts: the outline frame leaves
// the middle free for the caption, the filled face covers it; the ticked
// box and the chosen radio button are covered where the empty ones are not.
TEST_F(ResourcesTest, FacesShowTheirStateInTheMiddle)
{
    struct SCase
    {
        const KitBitmapResource* Resource;
        int32_t Frame;
        bool MiddleCovered;
        bool EdgeCovered;
    };
    const SCase aCases[] = {
        {&ResButton, 0, false, true},      {&ResButton, 1, true, true},     {&ResFrame_BG_Button, 0, true, true},
        {&ResKeyBoardButton, 0, true, true}, {&ResCheckBox36, 0, false, true}, {&ResCheckBox36, 1, true, true},
        {&ResRadioButton, 0, false, true}, {&ResRadioButton, 1, true, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Resource->Name << " frame " << c.Frame);
        ResourcesBitmap* pBitmap = KitLoadBitmap(*c.Resource);
        const std::vector<uint8_t> pixels = Coverage(pBitmap, c.Frame);
        ASSERT_FALSE(pixels.empty());
        const int32_t w = pBitmap->FrameSize.X, h = pBitmap->FrameSize.Y;
        const auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * w + x]; };
        // The mean coverage of the middle third, where the caption or the
        // tick stands.
        int32_t iSum = 0;
        for (int32_t y = h / 3; y < h - h / 3; ++y)
            for (int32_t x = w / 3; x < w - w / 3; ++x)
                iSum += at(x, y);
        EXPECT_EQ(iSum / ((w - 2 * (w / 3)) * (h - 2 * (h / 3))) > 96, c.MiddleCovered);
        // Some pixel of the middle row left of the middle third is covered:
        // the left edge of the outline, box or ring.
        bool bEdge = false;
        for (int32_t x = 0; x < w / 3; ++x)
            bEdge = bEdge || at(x, h / 2) > 128;
        EXPECT_EQ(bEdge, c.EdgeCovered);
    }
}

// Mask data that does not give the frames exactly is refused; a bitmap
// with such data, or with none, shows its area fully covered.
TEST_F(ResourcesTest, MaskDataMustGiveTheFramesExactly)
{
    const uint8_t aGood[] = {0, 3, 7, 255, 1, 9};   // 4 x 0, 7, 2 x 255, 9
    uint8_t aOut[8] = {};
    EXPECT_TRUE(KitDecodeBitmapMask(aGood, 6, aOut, 8));
    EXPECT_EQ(std::vector<uint8_t>(aOut, aOut + 8), (std::vector<uint8_t>{0, 0, 0, 0, 7, 255, 255, 9}));
    EXPECT_FALSE(KitDecodeBitmapMask(aGood, 6, aOut, 7));   // more than the frames
    EXPECT_FALSE(KitDecodeBitmapMask(aGood, 6, aOut, 9));   // fewer
    EXPECT_FALSE(KitDecodeBitmapMask(aGood, 4, aOut, 5));   // a run without its length

    static const uint8_t aShort[] = {0, 10};
    static const KitBitmapResource bad{"Test::Bad", {4, 4}, 1, 0, {}, aShort, 2};
    static const KitBitmapResource none{"Test::None", {4, 4}, 2};
    for (const KitBitmapResource* p : {&bad, &none})
    {
        ResourcesBitmap* pBitmap = KitLoadBitmap(*p);
        for (int32_t i = 0; i < pBitmap->NoOfFrames; ++i)
            EXPECT_EQ(Coverage(pBitmap, i), std::vector<uint8_t>(16, 255)) << p->Name << " frame " << i;
    }
}

TEST_F(ResourcesTest, BitmapVariantsOfAnotherSize)
{
    // A bitmap with a variant for style 2 is another bitmap under style 2.
    static const KitBitmapResource variant{"Test::Variant", {10, 10}, 1, 0, {{2, {20, 20}, 3}}};
    EXPECT_EQ(KitLoadBitmap(variant)->FrameSize, (KitPoint{10, 10}));
    KitSetStyles(2);
    EXPECT_EQ(KitLoadBitmap(variant)->FrameSize, (KitPoint{20, 20}));
    EXPECT_EQ(KitLoadBitmap(variant)->NoOfFrames, 3);
}
}   // namespace
}  // namespace resources_test
