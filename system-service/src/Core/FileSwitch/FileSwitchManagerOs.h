#pragma once
// The system service's file switches: marker files in the configuration
// folder and in the root of the storage card turn service and diagnostic
// features on. A scan collects them into the bit mask FILE_SWITCH (bit 31:
// a scan took place), which goes to the measurement program and the
// displays.
//
// Scans run on the core thread (the storage selector starts them); isOn()
// reads the parameter memory and may be called from any thread.

#include "Core/CoreParamHandler.h"
#include "FileSwitch/FileSwitchManager.h"

namespace Qor_Engine
{
class CFileSwitchManagerOs final : public CFileSwitchManager
{
public:
    static constexpr uint32_t SCANNED = 0x80000000;
    // Bit of GLOBAL_STATE_SET_A that follows the "Debug.txt" switch.
    static constexpr uint32_t DEBUG_STATE_BIT = 0x80000000;
    static constexpr const char* CONFIGURATION_FOLDER = "/media/Configurations";

    CFileSwitchManagerOs() : CFileSwitchManager("") {}

    void reset() { m_u32FoundSwitches = 0; }
    // ORs the folder's switches into the collected mask; nothing for an
    // empty folder name.
    void findAndSetFileSwitches(const char* pszFolder) override;
    // The switches of the files (not folders) in the folder, plus bit 31;
    // the folder becomes the one scanned last.
    uint32_t findFileSwitches(const char* pszFolder) override;
    // The collected mask to the measurement program and the displays,
    // stored as FILE_SWITCH; the global-state bit and the extended precision
    // follow it.
    void distributeFileSwitches();
    void maintainGlobalStates() override;

    uint32_t getCollected() const { return m_u32FoundSwitches; }
    const char* getpFileName(EFileSwitch eSwitch) const
    {
        return eSwitch < FS_N ? m_i8FileNameTable[eSwitch] : "";
    }
};

// FILE_SWITCH: the measurement program's request.
class CFileSwitchHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FILE_SWITCH); }
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

extern CFileSwitchManagerOs FileSwitchManagerOs;
}  // namespace Qor_Engine
