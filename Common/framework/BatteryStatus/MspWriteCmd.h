#pragma once
// Commands to the battery controller through its driver's command file, and
// the read-back of the binary status that shows their effect.

#include "MspBatteryStatus.h"

namespace Qor_Engine
{
class MspWriteCmd
{
public:
    static constexpr const char* m_pszMspCmdFileName = "/sys/bus/spi/devices/spi1.0/battery_cmd";
    static constexpr const char* m_pszMspCmdFmt = "%u,%u,%u";
    static constexpr const char* m_pszStatusFileName = "/sys/bus/spi/devices/spi1.0/battery_status";

    static constexpr unsigned CMD_PACK_CODE_PAGE_LOCK = 5;
    // The controller firmware executes a command only with the guard number
    // that it expects for it; this one must match the firmware's.
    static constexpr unsigned PACK_CODE_PAGE_LOCK_GUARD = 0xA55A;

    // The first valid record of up to three reads 50 ms apart, decoded into
    // the status; false (logged) when none is valid.
    bool readBackStatus(MspBatteryStatus& status);

    // Switches the lock of the pack's code page on pack-code writes; true
    // when the controller then reports the requested state.
    bool enablePackCodeWritePageLock(bool bEnable);

private:
    bool writeCommand(unsigned uCommand, unsigned uGuard, unsigned uArgument);
};
}  // namespace Qor_Engine
