// The sound-insulation settings overview on the widget bench: the rows the
// partition shows, and which choices a partition or a running measurement
// locks.
#include "Application/ApplicationSI_SettingsScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_si_settings_screen_test
{
namespace
{
using namespace displaytest;

using S = ApplicationSI_SettingsScreen;
constexpr int32_t kAirborne = 0, kImpact = 1, kFacade = 2;
constexpr int32_t kIso16283 = 0, kAstm = 3;
// Bit 17 of the first global state word tells that a partition is there; the running bit below
// belongs to the second word.
constexpr uint32_t kPartitionA = 1u << 17;
constexpr uint32_t kRunningB = 1u << 1;

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}
// Like visible, this reads the state flag of the view itself, so the way a locked menu is drawn
// plays no part.
bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

class ApplicationSI_SettingsScreenTest : public WidgetBench
{
protected:
    // The parameters are held before the screen is built, and the closing Settle lets the new
    // screen finish its first update before a test sends anything.
    void SetUp() override
    {
        WidgetBench::SetUp();
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_PARTITION_TYPE)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_STANDARD))})
            m_Held.emplace_back(p);
        m_Screen = AddWidget<ApplicationSI_SettingsScreen>(EwNewRect(0, 210, 480, 800));
        Settle();
    }
    // Sends the standard before the type and settles once after both, so the expectations meet the
    // finished pair and not a mix of the old and the new one.
    void partition(int32_t iType, int32_t iStandard)
    {
        Receive(EwGetAutoObject(ParametersSI_STANDARD), le32(static_cast<uint32_t>(iStandard)));
        Receive(EwGetAutoObject(ParametersSI_PARTITION_TYPE), le32(static_cast<uint32_t>(iType)));
        Settle();
    }
    KitRef<ApplicationSI_SettingsScreen> m_Screen;
    std::vector<KitRef<KitObject>> m_Held;
};

TEST_F(ApplicationSI_SettingsScreenTest, ThePartitionShowsItsMethodOrImpactSource)
{
    struct SRow
    {
        int32_t Type, Standard;
        bool Method, ImpactSource;
    };
    // The impact source needs the impact type and a standard other than ASTM here, while the
    // facade shows its method under both standards. The order also tests hiding: the second row
    // must remove the source again, and the last one the method.
    for (const SRow& row : {SRow{kImpact, kIso16283, false, true}, SRow{kImpact, kAstm, false, false},
                            SRow{kFacade, kIso16283, true, false}, SRow{kFacade, kAstm, true, false},
                            SRow{kAirborne, kIso16283, false, false}})
    {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " standard " << row.Standard);
        partition(row.Type, row.Standard);
        EXPECT_EQ(visible(m_Screen->Labels[S::METHOD]), row.Method);
        EXPECT_EQ(visible(m_Screen->Menus[S::METHOD]), row.Method);
        EXPECT_EQ(visible(m_Screen->Labels[S::IMPACT_SOURCE]), row.ImpactSource);
        EXPECT_EQ(visible(m_Screen->Menus[S::IMPACT_SOURCE]), row.ImpactSource);
    }
    // The picture shows the state the last row left, airborne under ISO 16283, with neither
    // optional row.
    Gallery("SI_SettingsScreen-airborne");
}

TEST_F(ApplicationSI_SettingsScreenTest, APartitionLocksTheReverberationChoiceAndAMeasurementAllThree)
{
    struct SRow
    {
        uint32_t A, B;
        bool Duration, Reverberation, Trigger;
    };
    // The four rows are all combinations of the two bits. A partition alone locks the
    // reverberation menu; a running measurement locks all three controls, with or without a
    // partition.
    for (const SRow& row : {SRow{0, 0, true, true, true}, SRow{kPartitionA, 0, true, false, true},
                            SRow{0, kRunningB, false, false, false}, SRow{kPartitionA, kRunningB, false, false, false}})
    {
        SCOPED_TRACE(testing::Message() << "A " << row.A << " B " << row.B);
        // Each call passes both words, so a row does not inherit a bit from the row before it.
        ReceiveGlobalState(row.A, row.B);
        EXPECT_EQ(enabled(m_Screen->Menus[S::DURATION]), row.Duration);
        EXPECT_EQ(enabled(m_Screen->Menus[S::REVERBERATION]), row.Reverberation);
        EXPECT_EQ(enabled(m_Screen->TriggerLevel), row.Trigger);
    }
    // The partition's own rows are never chosen here.
    for (int32_t i = S::STANDARD; i < S::DURATION; ++i)
        EXPECT_TRUE(m_Screen->Menus[i].ReadOnly) << "row " << i;
}
}  // namespace
}  // namespace application_si_settings_screen_test
