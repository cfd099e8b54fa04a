// The reverberation screens of the sound-insulation T2 measurement on the
// widget bench: third octaves over 50 Hz..5 kHz whatever the reverberation
// function's own resolution, no band window of the reverberation function,
// and a dimming that needs no series.
#include "Application/ApplicationSI_RT_BarScreen.h"
#include "Application/ApplicationSI_RT_TableScreen.h"
#include "Application/ApplicationSI_RT_TimeScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_si_rt_screens_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kSoundInsulation = 1;
constexpr uint32_t kOctaves = 0;
// This is bit 1 of the second global state word, so the constant is 2; the tests pass it as the
// second argument of ReceiveGlobalState.
constexpr uint32_t kRunningB = 1u << 1;

// Reads the view's own state flag and no pixels, so a view counts as visible even when another
// widget lies over it.
bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

// The screens take their values from shared parameter objects. The fixture therefore sets those
// first, and each test adds its screens afterwards.
class ApplicationSI_RT_ScreensTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The casts give the braced list one element type, which the loop needs to deduce it. The
        // references in m_Held last as long as the fixture, so the values received below do not
        // depend on a screen holding the parameters.
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEAS_FUNCTION)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_TABLE))})
            m_Held.emplace_back(p);
        receive(EwGetAutoObject(ParametersMEAS_FUNCTION), kSoundInsulation);
        // The reverberation function's own choice, which these screens do
        // not follow.
        receive(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION), kOctaves);
    }
    // Sends the value as four little-endian bytes and settles, so an expectation right after the
    // call sees the screens already updated.
    void receive(ParameterParameter* pParameter, uint32_t u32Value)
    {
        Receive(pParameter, le32(u32Value));
        Settle();
    }
    std::vector<KitRef<KitObject>> m_Held;
};

TEST_F(ApplicationSI_RT_ScreensTest, TheTableShowsTheThirdOctavesOfTheRatingWhateverTheResolution)
{
    KitRef<ApplicationSI_RT_TableScreen> screen = AddWidget<ApplicationSI_RT_TableScreen>(EwNewRect(0, 150, 480, 710));
    // A result record of all 36 bands: the table is built at its arrival.
    Bytes record(1156, 0);
    // The count fits in its low byte and all other bytes stay zero, so the row count checked below
    // rests on the number of bands and not on measured times.
    record[0] = 36;
    Receive(EwGetAutoObject(ParametersRT60_RESULT_TABLE), record);
    Settle();
    // Both ends are included: 29 - 9 + 1 = 21 bands, fewer than the 36 in the record.
    EXPECT_EQ(screen->FirstBand, 9);
    EXPECT_EQ(screen->LastBand, 29);
    // 21 bands and the legend.
    EXPECT_EQ(screen->Table.RowCount, 22);
    // SetUp already sent the octave value, so going through 1 and back makes two real changes; the
    // row count is read after the second.
    receive(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION), 1);
    receive(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION), kOctaves);
    EXPECT_EQ(screen->Table.RowCount, 22);
}

TEST_F(ApplicationSI_RT_ScreensTest, TheChartsKeepTheirOwnResolutionAndNoBandWindow)
{
    KitRef<ApplicationSI_RT_BarScreen> bars = AddWidget<ApplicationSI_RT_BarScreen>(EwNewRect(0, 150, 480, 710));
    Settle();
    // A null Parameter2 means that no band window is bound to the chart; the resolution hangs on
    // Parameter5.
    EXPECT_EQ(bars->SpectrumView.Parameter2.get(), nullptr);
    // The cast yields null for another class, and the assertion then ends the test before the
    // pointer is used.
    auto* pBarResolution = EwCastObject<ParameterTypeEnum>(bars->SpectrumView.Parameter5.get());
    ASSERT_NE(pBarResolution, nullptr);
    EXPECT_EQ(pBarResolution->ID, 1);
    // Comparing the objects as well as the ID shows that the chart has a resolution parameter of
    // its own and does not borrow the shared one.
    EXPECT_NE(pBarResolution, EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION));

    KitRef<ApplicationSI_RT_TimeScreen> time = AddWidget<ApplicationSI_RT_TimeScreen>(EwNewRect(0, 150, 480, 710));
    Settle();
    EXPECT_EQ(time->TimeView.Parameter2.get(), nullptr);
    auto* pTimeResolution = EwCastObject<ParameterTypeEnum>(time->TimeView.Parameter5.get());
    ASSERT_NE(pTimeResolution, nullptr);
    EXPECT_EQ(pTimeResolution->ID, 1);
    EXPECT_FALSE(time->SettingsBar.LeftPanelEnabled);
    EXPECT_FALSE(time->SettingsBar.RightPanelEnabled);
}

TEST_F(ApplicationSI_RT_ScreensTest, AnExcludedPositionDimsWithoutASeriesButNotWhileRunning)
{
    KitRef<ApplicationSI_RT_TableScreen> table = AddWidget<ApplicationSI_RT_TableScreen>(EwNewRect(0, 150, 480, 710));
    // Both screens share one rectangle, so a single state message reaches the two of them; the
    // overlap does not disturb the checks, which read flags.
    KitRef<ApplicationSI_RT_TimeScreen> time = AddWidget<ApplicationSI_RT_TimeScreen>(EwNewRect(0, 150, 480, 710));
    // Both state words are zero: no series bit is set and nothing runs, so position values
    // switched off must be enough to dim.
    ReceiveGlobalState(0, 0);
    receive(EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES), 0);
    EXPECT_TRUE(visible(table->FadeRect));
    EXPECT_TRUE(visible(time->FadeRect));
    // Only the running bit changes and the position values stay off, so the running measurement
    // alone takes the dimming away.
    ReceiveGlobalState(0, kRunningB);
    EXPECT_FALSE(visible(table->FadeRect));
    EXPECT_FALSE(visible(time->FadeRect));
}
}  // namespace
}  // namespace application_si_rt_screens_test
