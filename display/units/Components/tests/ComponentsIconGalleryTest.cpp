// Every bitmap of the kit's table, every frame, in the light and the dark
// colour scheme as a view tints it with the screen's text colour on the
// screen's background: pages of the gallery (display/gallery/Icons-...), and
// pixel probes that each frame is drawn in the text colour and no block of it.
#include "Utils/UtilsColors.h"
#include "kit/resources/BitmapTable.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace components_icon_gallery_test
{
namespace
{
using namespace displaytest;

struct SBitmap
{
    const KitBitmapResource* Resource;
    const char* Symbol;
    bool HasEmptyFrame;   // a frame where nothing is the picture
};

std::vector<SBitmap> AllBitmaps()
{
    std::vector<SBitmap> all;
#define ZEL_TEST_ROW(sym, name, w, h, delay, frames) \
    all.push_back({&sym, #sym, std::string("|" frames "|").find("|~|") != std::string::npos});
    ZEL_KIT_BITMAPS(ZEL_TEST_ROW)
#undef ZEL_TEST_ROW
    return all;
}

int32_t distance(SRgb a, SRgb b)
{
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

class ComponentsIconGalleryTest : public WidgetBench
{
protected:
    void TearDown() override
    {
        KitSetStyles(0);
        WidgetBench::TearDown();
    }
};

TEST_F(ComponentsIconGalleryTest, EveryFrameShowsInBothSchemes)
{
    constexpr int32_t kGap = 4;
    const struct
    {
        uint32_t Styles;
        const char* Name;
    } aSchemes[] = {{4, "light"}, {2, "dark"}};
    for (const auto& scheme : aSchemes)
    {
        KitSetStyles(scheme.Styles);
        const SRgb text = RgbOf(EwGetVariantOfColor(ResColorScreenText));
        const SRgb background = RgbOf(EwGetVariantOfColor(ResColorScreenBg));
        for (const SBitmap& bitmap : AllBitmaps())
        {
            SCOPED_TRACE(testing::Message() << bitmap.Symbol << " in the " << scheme.Name << " scheme");
            ResourcesBitmap* pBitmap = KitLoadBitmap(*bitmap.Resource);
            ASSERT_NE(pBitmap, nullptr);
            const KitPoint size = pBitmap->FrameSize;
            int32_t iFrame = 0;
            for (int32_t iPage = 0; iFrame < pBitmap->NoOfFrames; ++iPage)
            {
                auto* pPage = AddWidget<CoreGroup>(EwNewRect(0, 0, WIDTH, HEIGHT));
                auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT), pPage);
                pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
                // Frames row by row; one that does not fit goes on the next
                // page, but every page holds at least one.
                std::vector<std::pair<int32_t, KitRect>> cells;
                KitPoint at{kGap, kGap};
                for (; iFrame < pBitmap->NoOfFrames; ++iFrame)
                {
                    if (at.X + size.X > WIDTH && at.X > kGap)
                        at = {kGap, at.Y + size.Y + kGap};
                    if (at.Y + size.Y > HEIGHT && !cells.empty())
                        break;
                    const KitRect cell{at, {at.X + size.X, at.Y + size.Y}};
                    auto* pImage = AddWidget<ViewsImage>(cell, pPage);
                    pImage->OnSetBitmap(pBitmap);
                    pImage->OnSetFrameNumber(iFrame);
                    pImage->OnSetColor(EwGetVariantOfColor(ResColorScreenText));
                    cells.emplace_back(iFrame, cell);
                    at.X += size.X + kGap;
                }
                Settle();
                const std::string strName = std::string("Icons-") + bitmap.Symbol + "-" + scheme.Name +
                                            (iPage > 0 || iFrame < pBitmap->NoOfFrames ? "-" + std::to_string(iPage) : "");
                Gallery(strName);
                for (const auto& [i, cell] : cells)
                {
                    // Drawn: a pixel nearer the text colour than the
                    // background; free: a pixel not in the text colour
                    // (a block has none).
                    bool bDrawn = false, bFree = false;
                    for (int32_t y = std::max(cell.Point1.Y, 0); y < std::min(cell.Point2.Y, HEIGHT); ++y)
                        for (int32_t x = std::max(cell.Point1.X, 0); x < std::min(cell.Point2.X, WIDTH); ++x)
                        {
                            const SRgb rgb = Rgb(x, y);
                            bDrawn = bDrawn || distance(rgb, text) < distance(rgb, background);
                            bFree = bFree || !(rgb == text);
                        }
                    EXPECT_TRUE(bFree) << "frame " << i << ": a block of the text colour";
                    if (!(bitmap.HasEmptyFrame && i == 0))
                    {
                        EXPECT_TRUE(bDrawn) << "frame " << i << ": nothing drawn in the text colour";
                    }
                }
                Container()->Remove(pPage);
                Settle();
            }
        }
    }
}
}  // namespace
}  // namespace components_icon_gallery_test
