// The measurement display's root follows the colour scheme the measurement program
// reports, against a raw peer on the measurement program's path.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationContentContainer.h"
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace application_colour_scheme_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kColorScheme = 223;
constexpr uint32_t kScreenFocusSelect = 6;

class ApplicationColourSchemeTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
    }
    // Background and the frame's status strip as 0xAABBGGRR; no frame: 0.
    std::pair<uint32_t, uint32_t> colours() const
    {
        const auto* pFrame = EwCastObject<ApplicationContentContainerDefault>(m_App->ContentContainer.get());
        return {m_App->Background->Color.Word(), pFrame ? pFrame->StatusBarBackground.Color.Word() : 0u};
    }

    KitRef<ApplicationApplication> m_App;
};

TEST_F(ApplicationColourSchemeTest, TheSchemeSetsTheStyleAndRecoloursBackgroundAndFrame)
{
    // Before any scheme: BLUE_LIGHT's colours, whatever the object held.
    m_Kit.Settle();
    EXPECT_EQ(KitGetStyles() & 7u, 0u);
    EXPECT_EQ(colours(), std::pair(0xFFFFFFFFu, 0u));

    // The number-format styles stay as they are.
    KitSetStyles(8 | 16);
    receive(kCoreIsStarted, le32(0));
    const std::vector<Bytes> asked = sent(true);
    EXPECT_NE(std::find(asked.begin(), asked.end(), request(kColorScheme)), asked.end());
    receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(colours(), std::pair(0xFFFFFFFFu, 0xFFA96000u));

    struct SScheme
    {
        uint32_t Value;
        uint32_t Style;
        uint32_t Background;  // 0xAABBGGRR
        uint32_t Strip;
    };
    const SScheme aCases[] = {
        {1, 1, 0xFF864D03, 0xFFB47001},  // BLUE_DARK
        {0, 2, 0xFF1C1C1C, 0xFF5B5B5B},  // BLACK_DARK
        {2, 4, 0xFFFFFFFF, 0xFFA96000},  // BLUE_LIGHT
        {7, 4, 0xFFFFFFFF, 0xFFA96000},  // no scheme: left as it is
        {0, 2, 0xFF1C1C1C, 0xFF5B5B5B},
    };
    for (const SScheme& c : aCases)
    {
        SCOPED_TRACE(c.Value);
        receive(kColorScheme, le32(c.Value));
        EXPECT_EQ(KitGetStyles(), c.Style | 8u | 16u);
        EXPECT_EQ(colours(), std::pair(c.Background, c.Strip));
    }
}

TEST_F(ApplicationColourSchemeTest, AStartedMeasurementProgramsSchemeAppliesEvenWhenItIsTheOneHeld)
{
    receive(kCoreIsStarted, le32(0));
    receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    receive(kColorScheme, le32(0));
    EXPECT_EQ(KitGetStyles(), 2u);
    // The styles changed on another path meanwhile; a restarted measurement
    // program's report of the scheme held still sets it.
    KitSetStyles(4);
    EXPECT_EQ(colours(), std::pair(0xFFFFFFFFu, 0xFFA96000u));
    receive(kCoreIsStarted, le32(1));
    receive(kColorScheme, le32(0));
    EXPECT_EQ(KitGetStyles(), 2u);
    EXPECT_EQ(colours(), std::pair(0xFF1C1C1Cu, 0xFF5B5B5Bu));
}
}  // namespace
}  // namespace application_colour_scheme_test
