// What the root draws: black over the whole GUI while it starts, then,
// before any screen is known, the screen background of the active colour
// scheme.
#include "Application/ApplicationApplication.h"
#include "TempRoot.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <cstring>

namespace application_root_background_test
{
namespace
{
// An opaque frame pixel is the word 0xFFRRGGBB.
uint32_t pixel(KitSurface* pSurface, int32_t x, int32_t y)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, KitGetSurfaceRow(pSurface, y) + x * 4, 4);
    return u32;
}

TEST(ApplicationRootBackgroundTest, TheBackgroundIsTheScreenColourOfEachScheme)
{
    struct SCase
    {
        const char* Name;
        uint32_t u32Styles;
        uint32_t u32Pixel;   // #RRGGBB of the scheme's screen background
    };
    const SCase aCases[] = {
        {"no scheme set", 0, 0xFFFFFFFF},
        {"BLUE_LIGHT", 4, 0xFFFFFFFF},
        {"BLUE_DARK", 1, 0xFF034D86},
        {"BLACK_DARK", 2, 0xFF1C1C1C},
        {"BLACK_DARK with two decimals and the comma", 2 | 8 | 16, 0xFF1C1C1C},
    };
    zeltest::CTempRoot root;   // the link is not started: nothing leaves
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        KitHarness kit;
        KitSetStyles(c.u32Styles);
        const KitRef<ApplicationApplication> app = KitNew<ApplicationApplication>();
        app->Initialize(KitPoint{480, 800});
        KitSurface* pSurface = KitCreateSurface(480, 800);
        KitBitmap* pBitmap = KitCreateBitmapOver(pSurface);
        auto* pCanvas = KitNew<GraphicsCanvas>();
        pCanvas->AttachBitmap(pBitmap);
        EXPECT_EQ(app->UpdateGE20(pCanvas), EwNewRect(0, 0, 480, 800));
        for (auto [x, y] : {std::pair{0, 0}, std::pair{479, 799}})
            EXPECT_EQ(pixel(pSurface, x, y), 0xFF000000u) << "starting, " << x << ", " << y;
        app->onUpAndRunning(nullptr);
        EXPECT_EQ(app->UpdateGE20(pCanvas), EwNewRect(0, 0, 480, 800));
        pCanvas->DetachBitmap();
        for (auto [x, y] : {std::pair{0, 0}, std::pair{479, 799}, std::pair{240, 20}})
            EXPECT_EQ(pixel(pSurface, x, y), c.u32Pixel) << x << ", " << y;
        KitFreeBitmap(pBitmap);
        KitFreeSurface(pSurface);
    }
}
}  // namespace
}  // namespace application_root_background_test
