#pragma once
// The bits of the measurement program's two global state words,
// GLOBAL_STATE_SET_A and GLOBAL_STATE_SET_B. The measurement program owns the
// words; the system service keeps copies and asks for changes, so both
// programs name the bits from here.

#include <cstdint>

namespace Qor_Engine
{
class CGlobalStateSetA
{
public:
    enum Enum : uint32_t
    {
        NM_FOLDER_ACTIVE = 1u << 13,
        BINARY_LOG_FORMAT = 1u << 14,
        // Set from the start and never cleared: hides the legacy level types.
        LEGACY_LEVEL_TYPES_HIDDEN = 1u << 15,
        MEAS_SERIES_ACTIVE = 1u << 16,
        SI_PARTITION_ACTIVE = 1u << 17,
        MEAS_SERIES_ENABLED = 1u << 18,
        // Set from the start and never cleared.
        START_BIT_19 = 1u << 19,
        HALF_INCH_MIC = 1u << 20,
        QUARTER_INCH_MIC = 1u << 21,
        AUDIO_REC_PERMANENTLY_DISABLED = 1u << 23,
    };
    static constexpr uint32_t INITIAL = LEGACY_LEVEL_TYPES_HIDDEN | START_BIT_19;
};

class CGlobalStateSetB
{
public:
    enum Enum : uint32_t
    {
        // Set from the start and never cleared.
        START_BIT_0 = 1u << 0,
        MEAS_RUNNING = 1u << 1,
        // No valid result to save or report.
        NO_VALID_RESULT = 1u << 3,
        NM_NOT_AVAILABLE = 1u << 5,
        OTHER_SENSOR_IN_USE = 1u << 6,
        COMPRESSED_AUDIO_FORMAT = 1u << 7,
        CONFIG_ACTIVE = 1u << 8,
        PASSWORD_LOCKED = 1u << 9,
        WIRELESS_NETWORK_DISABLED = 1u << 10,
        SYSTEM_SHUTDOWN = 1u << 11,
        // Set from the start and never cleared.
        START_BIT_12 = 1u << 12,
        DATA_LOGGING_OFF = 1u << 13,
        CEM_ENABLED = 1u << 14,
        MARKERS_ENABLED = 1u << 15,
        POWER_SAVE_SLEEP = 1u << 16,
        REMOTE_SERVICE_NOT_AVAILABLE = 1u << 17,
    };
    static constexpr uint32_t INITIAL = START_BIT_0 | NM_NOT_AVAILABLE | START_BIT_12;
};
static_assert(CGlobalStateSetA::INITIAL == 0x88000 && CGlobalStateSetB::INITIAL == 0x1021);
}  // namespace Qor_Engine
