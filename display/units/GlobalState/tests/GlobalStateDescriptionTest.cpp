// The reason a control is disabled, by its global-state condition.
#include "Utils/UtilsGlobalStateDescription.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

namespace global_state_description_test
{
namespace
{
TEST(GlobalStateDescriptionTest, EachDisablingConditionNamesItsReason)
{
    KitHarness kit;
    GlobalStateDescriptionClass* pDescription = EwGetAutoObject(UtilsGlobalStateDescription);
    const std::pair<uint32_t, const char*> aCases[] = {
        {134, "Ongoing measurement"},               // B1 set
        {135, "No ongoing measurement"},            // B1 clear
        {162, "Configuration locked"},              // B8 set
        {166, "Password locked "},                  // B9 set, with its trailing blank
        {54, "Noise monitoring folder is active"},  // A13 set
        {67, "Measurement series not active"},      // A16 clear
        {198, "System loading\u2026"},              // B17 set
        // Without a reason: no condition, a hiding one, bit 0, out of range.
        {0, ""}, {2, ""}, {132, ""}, {163, ""}, {255, ""}, {0xFFFFFFFF, ""},
    };
    for (const auto& [u32Condition, pszText] : aCases)
    {
        EXPECT_EQ(pDescription->DisabledReason(u32Condition).ToUtf8(), pszText) << u32Condition;
        // The widget base's wiring gives the same.
        EXPECT_EQ(UtilsDisabledReason(u32Condition), pDescription->DisabledReason(u32Condition)) << u32Condition;
    }
}
}  // namespace
}  // namespace global_state_description_test
