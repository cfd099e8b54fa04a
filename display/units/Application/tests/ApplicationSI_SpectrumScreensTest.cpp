// The two sound-insulation spectrum screens on the widget bench: the live
// level screen's "B2" badge and its own fade, and the rating chart that
// keeps to 50 Hz..5 kHz whatever zoom the measurement program sends.
#include "Application/ApplicationSI_ChartResultScreen.h"
#include "Application/ApplicationSI_SLM_LineScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_si_spectrum_screens_test
{
namespace
{
using namespace displaytest;

// Upper edge of the rectangle given to AddWidget. Pixel reads with Rgb do not add it.
constexpr int32_t kTop = 150;

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

// The four parameters are held for the whole test, but no start values are sent; each test sends
// those it depends on.
class ApplicationSI_SpectrumScreensTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        for (ParameterParameter* p :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_ENABLE_DISABLE_POS_VALUES)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_SPECTRUM_ZOOM_PAN_X))})
            m_Held.emplace_back(p);
    }
    // Settles after each value, so two calls in a row let the screen pass through the state
    // between them.
    void receive(ParameterParameter* pParameter, uint32_t u32Value)
    {
        Receive(pParameter, le32(u32Value));
        Settle();
    }
    std::vector<KitRef<KitObject>> m_Held;
};

TEST_F(ApplicationSI_SpectrumScreensTest, TheB2BadgeMarksTheReceivingRoomLevels)
{
    KitRef<ApplicationSI_SLM_LineScreen> screen = AddWidget<ApplicationSI_SLM_LineScreen>(EwNewRect(0, kTop, 480, kTop + 560));
    Settle();
    // The badge belongs to the selections 4 to 7. The rows include 3 and 8, the neighbours on both
    // sides, where it must be off.
    struct SRow
    {
        uint32_t Selected;
        bool Badge;
    };
    // L1-4, L2-1, L2-3, L2-4, B2, T2, a result, L2-2.
    for (const SRow& row : {SRow{3, false}, SRow{4, true}, SRow{6, true}, SRow{7, true}, SRow{8, false}, SRow{9, false},
                            SRow{10, false}, SRow{5, true}})
    {
        SCOPED_TRACE(row.Selected);
        receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), row.Selected);
        EXPECT_EQ(visible(screen->Badge), row.Badge);
        EXPECT_EQ(visible(screen->BadgeText), row.Badge);
    }
    // The last row chose 5, so the badge is on both in this picture and at the pixel read below;
    // another row at the end of the list would break that check.
    Gallery("SI_SLM_LineScreen-b2");
    // The screen takes its place at the bench's top.
    EXPECT_EQ(Rgb(40, 347), RgbOf(EwGetVariantOfColor(ResSignalGreen)));
    // Selection 8 hides the badge, and Render must draw that before the same pixel is read again.
    // Its losing the green shows that the colour came from the badge.
    receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), 8);
    Render();
    EXPECT_NE(Rgb(40, 347), RgbOf(EwGetVariantOfColor(ResSignalGreen)));
}

TEST_F(ApplicationSI_SpectrumScreensTest, TheLevelLineGoesOnlyWhenNeitherLiveNorPositionValuesAreOn)
{
    KitRef<ApplicationSI_SLM_LineScreen> screen = AddWidget<ApplicationSI_SLM_LineScreen>(EwNewRect(0, kTop, 480, kTop + 560));
    Settle();
    struct SRow
    {
        uint32_t Live, Position;
        bool Line;
    };
    // The line is on when at least one of the two values is. The closing 0, 0 repeats the first
    // row, so the line must also go away after having been shown.
    for (const SRow& row : {SRow{0, 0, false}, SRow{1, 0, true}, SRow{0, 1, true}, SRow{1, 1, true}, SRow{0, 0, false}})
    {
        SCOPED_TRACE(testing::Message() << "live " << row.Live << " position " << row.Position);
        // From live 1, position 0 to live 0, position 1 the screen passes through 0, 0 for a
        // moment; the line is checked only after both values are in.
        receive(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY), row.Live);
        receive(EwGetAutoObject(ParametersSLM_ENABLE_DISABLE_POS_VALUES), row.Position);
        // The line and the colour of the dash icon are checked together, so the button cannot
        // disagree with the chart.
        EXPECT_EQ(screen->Spectrum.EnablePositionLine, row.Line);
        EXPECT_EQ(screen->SettingsBar.DashIconColor,
                  EwGetVariantOfColor(row.Line ? ResColorRTABars : ResColorBtnDisabledBg));
        // The dimming overlay of the other screens never shows here.
        EXPECT_FALSE(visible(screen->FadeRect));
    }
}

TEST_F(ApplicationSI_SpectrumScreensTest, TheRatingChartKeepsTo50HzTo5kHz)
{
    KitRef<ApplicationSI_ChartResultScreen> screen =
        AddWidget<ApplicationSI_ChartResultScreen>(EwNewRect(0, kTop, 480, kTop + 560));
    Settle();
    // These are zero-based third-octave bands with both ends included, so the chart covers 29 - 9
    // + 1 = 21 of them.
    EXPECT_EQ(screen->Chart.BandChart.StartIndex, 9);
    EXPECT_EQ(screen->Chart.BandChart.StopIndex, 29);

    // A zoom the program sends for the spectrum results moves nothing.
    Bytes zoom = le32(0);
    // The record is eight bytes: the start band 0, then the stop band 35, both little-endian. Each
    // differs from the chart's own limit, so following either one would fail a check below.
    const Bytes stop = le32(35);
    zoom.insert(zoom.end(), stop.begin(), stop.end());
    Receive(EwGetAutoObject(ParametersSI_SPECTRUM_ZOOM_PAN_X), zoom);
    Settle();
    EXPECT_EQ(screen->Chart.BandChart.StartIndex, 9);
    EXPECT_EQ(screen->Chart.BandChart.StopIndex, 29);
    Gallery("SI_ChartResultScreen-empty");
}
}  // namespace
}  // namespace application_si_spectrum_screens_test
