// The switch names alone, in a unit of their own: a program that only checks
// names (the remote service refuses them as file names) links no manager.

#include "FileSwitch/FileSwitchManager.h"

#include <strings.h>

namespace Qor_Engine
{
const char* const CFileSwitchManager::m_i8FileNameTable[FS_N] = {
    "FutureUse.txt",
    "AudioFileSplitSetup.txt",
    "BattPackProduction.txt",
    "ExtendedPrecision.txt",
    "AutoMeasStart.txt",
    "RtAllowOvld.txt",
    "Debug.txt",
    "RtDumpBuf.txt",
    "ChronyRefClockLog.txt",
    "production.txt",
    "ChronyOffline.txt",
    "AllowUBootConsole.txt",
    "LogAlsaXRuns.txt",
    "LogAudioSyncTimestamps.txt",
    "SuppressTimeShiftRestart.txt",
    "ExportDecays.txt",
    "ServiceTest.txt",
};

CFileSwitchManager::EFileSwitch CFileSwitchManager::getFileNameEnum(const char* pszName)
{
    if (pszName == nullptr)
        return FS_N;
    for (uint32_t u32Switch = 0; u32Switch < FS_N; ++u32Switch)
        if (::strcasecmp(pszName, m_i8FileNameTable[u32Switch]) == 0)
            return static_cast<EFileSwitch>(u32Switch);
    return FS_N;
}
}  // namespace Qor_Engine
