#include "GlobalState/GlobalStateDescriptionClass.h"

#include "Strings/Strings.h"

namespace
{
struct SReason
{
    uint32_t u32Condition;
    const KitStringConstant* pText;
};

// clang-format off
constexpr SReason kaReasons[] = {
    {54,  &StringsTXT_GLOBAL_STATE_REASON_NOISE_MONITOR_FOLDER_ACTIVE},   // A13 set
    {66,  &StringsTXT_GLOBAL_STATE_REASON_MEAS_SERIES_ACTIVE},            // A16 set
    {67,  &StringsTXT_GLOBAL_STATE_REASON_NOT_MEAS_SERIES_ACTIVE},        // A16 clear
    {70,  &StringsTXT_GLOBAL_STATE_REASON_PARTITION_ACTIVE},              // A17 set
    {71,  &StringsTXT_GLOBAL_STATE_REASON_NOT_PARTITION_ACTIVE},          // A17 clear
    {74,  &StringsTXT_GLOBAL_STATE_REASON_MEAS_SERIES_ENABLED},           // A18 set
    {94,  &StringsTXT_GLOBAL_STATE_REASON_AUDIO_RECORDING_DISABLED},      // A23 set
    {134, &StringsTXT_GLOBAL_STATE_REASON_RUNNING},                       // B1 set
    {135, &StringsTXT_GLOBAL_STATE_REASON_NOT_RUNNING},                   // B1 clear
    {150, &StringsTXT_GLOBAL_STATE_REASON_NM_NOT_AVAILABLE},              // B5 set
    {162, &StringsTXT_GLOBAL_STATE_REASON_CONFIGURATION_ACTIVE},          // B8 set
    {166, &StringsTXT_GLOBAL_STATE_REASON_PASSWORD_LOCKED},               // B9 set
    {170, &StringsTXT_GLOBAL_STATE_REASON_WIFI_DISABLED},                 // B10 set
    {182, &StringsTXT_GLOBAL_STATE_REASON_DATA_LOGGING_OFF},              // B13 set
    {186, &StringsTXT_GLOBAL_STATE_REASON_CEM_ENABLED},                   // B14 set
    {190, &StringsTXT_GLOBAL_STATE_REASON_MARKERS_ENABLED},               // B15 set
    {191, &StringsTXT_GLOBAL_STATE_REASON_NOT_MARKERS_ENABLED},           // B15 clear
    {194, &StringsTXT_GLOBAL_STATE_REASON_POWER_SAVE_SLEEP},              // B16 set
    {198, &StringsTXT_GLOBAL_STATE_REASON_REMOTE_NOT_AVAILABLE},          // B17 set
};
// clang-format on
}  // namespace

KitString GlobalStateDescriptionClass::DisabledReason(uint32_t u32Condition)
{
    for (const SReason& reason : kaReasons)
        if (reason.u32Condition == u32Condition)
            return reason.pText->Get();
    return KitString();
}
