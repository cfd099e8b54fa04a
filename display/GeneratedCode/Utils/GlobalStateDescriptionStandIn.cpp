/*
 * Finds the text of a condition value by comparing it with the rows of a constant table in turn.
 */
#include "Utils/GlobalStateDescriptionStandIn.h"

namespace
{
struct SReason
{
    uint32_t u32Condition;
    const char* pszText;
};

// The values have gaps, so they are compared and not used as an index; of two rows with the same
// value the first would win. 66 gives "Measurement series active".
constexpr SReason kaReasons[] = {
    {54, "Noise monitoring folder is active"},
    {66, "Measurement series active"},
    {67, "Measurement series not active"},
    {70, "Partition active"},
    {71, "Partition not active"},
    {74, "Measurement series enabled"},
    {94, "Any audio recording is disabled"},
    {134, "Ongoing measurement"},
    {135, "No ongoing measurement"},
    {150, "The network is not yet available"},
    {162, "Configuration locked"},
    {166, "Password locked "},
    {170, "Disabled"},
    {182, "Logging Interval is Off"},
    {186, "CEM restrictions enabled"},
    {190, "Markers Enabled"},
    {191, "No marker active"},
    {194, "Automatic power down configured"},
    {198, "System loading\u2026"},
};
}  // namespace

KitString GlobalStateDescriptionStandIn_DisabledReason(uint32_t u32Condition)
{
    for (const SReason& reason : kaReasons)
        if (reason.u32Condition == u32Condition)
            return KitString(reason.pszText);
    // Reached for a value such as 68, which no row holds.
    return KitString();
}
