#pragma once
// Switch files: marker files with fixed names whose presence turns on
// service and diagnostic features. The system service looks for them and
// sends the found switches to the measurement program as the bits of
// FILE_SWITCH (switch n is bit n); here a switch is on when its bit is set in
// the parameter memory.
//
// The measurement program reads and removes the switch files in the root of
// the storage card ("/media/SdCard1"); the system service's own manager
// derives from this one and scans its folders (findFileSwitches).

#include "ScreenFocus/CoreUiLink.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Qor_Engine
{
class CFileSwitchManager
{
public:
    enum EFileSwitch : uint32_t
    {
        FS_FUTURE_USE = 0,
        FS_AUDIO_FILE_SPLIT_SETUP = 1,
        FS_BATT_PACK_PRODUCTION = 2,
        FS_EXTENDED_PRECISION = 3,
        FS_AUTO_MEAS_START = 4,
        FS_RT_ALLOW_OVLD = 5,
        FS_DEBUG = 6,
        FS_RT_DUMP_BUF = 7,
        FS_CHRONY_REF_CLOCK_LOG = 8,
        FS_PRODUCTION = 9,
        FS_CHRONY_OFFLINE = 10,
        FS_ALLOW_UBOOT_CONSOLE = 11,
        FS_LOG_ALSA_XRUNS = 12,
        FS_LOG_AUDIO_SYNC_TIMESTAMPS = 13,
        FS_SUPPRESS_TIME_SHIFT_RESTART = 14,
        FS_EXPORT_DECAYS = 15,
        FS_SERVICE_TEST = 16,
        FS_N = 17,  // also: a name that is no switch
    };
    static const char* const m_i8FileNameTable[FS_N];

    // The folder is a system path ("/media/SdCard1"); an empty one reads and
    // removes nothing. Without a link, the program's (coreUiLink()).
    explicit CFileSwitchManager(const char* pszFolder, CCoreUiLink* pLink = nullptr);
    virtual ~CFileSwitchManager() = default;

    // Another folder (a system path; empty: none), when the storage card is
    // mounted elsewhere.
    void setFolder(std::string strFolder) { m_strFolder = std::move(strFolder); }

    // Bit n of FILE_SWITCH in the parameter memory; 32 and above are off.
    bool isOn(EFileSwitch eSwitch) const;
    // While the switch is on and the folder set: up to u32Length bytes of
    // its file (not terminated); the number read, 0 for a missing file.
    unsigned getContent(EFileSwitch eSwitch, char* pBuffer, unsigned u32Length) const;
    // While the switch is on and the folder set: deletes its file.
    void remove(EFileSwitch eSwitch);
    // The switch whose file name equals the name without regard to case;
    // FS_N for none.
    static EFileSwitch getFileNameEnum(const char* pszName);

    // The system service's scan; nothing in the measurement program.
    virtual void findAndSetFileSwitches(const char* pszFolder);
    virtual uint32_t findFileSwitches(const char* pszFolder);
    virtual void maintainGlobalStates();

protected:
    CCoreUiLink& link() const { return m_pLink != nullptr ? *m_pLink : coreUiLink(); }
    // The real location of the switch's file; empty without a folder.
    std::string filePath(EFileSwitch eSwitch) const;

    std::string m_strFolder;
    uint32_t m_u32FoundSwitches = 0;

private:
    CCoreUiLink* m_pLink;
};

// The measurement program's manager, on the storage card's root.
extern CFileSwitchManager FileSwitchManager;
}  // namespace Qor_Engine
