#pragma once
// STAND-INS for the parts of the measurement core that the core thread, the
// handler base, the parameter memory and the set-up handlers call but whose
// own issues have not landed yet. Each keeps the interface those callers use
// and the least behaviour that keeps the program sound without it (no
// measurement ever runs, no backup export or configuration load is ever open,
// start-up steps do nothing). Replace each by its real class and delete it
// here.

#include "CParams.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RecordingSelections.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
// Backup export of the remote service: never active yet.
class CBackupExportHandler
{
public:
    static bool isBackupExportActive() { return false; }
    static void setBackupExportPending() {}
};

// Configuration load from the remote service: the state record, and the
// steps that the handler base calls when a set fails during a load.
class CConfigurationLoadStatus
{
public:
    int m_iLoading = 0;  // 1 while a load is open
    CMeasFunction::Enum m_eMeasFunction = CMeasFunction::SLM;
    uint32_t m_u32SetupMode = 0;  // CConfigLoadSetupMode
    uint32_t m_u32Source = 0;     // CConfigLoadSource
};
extern CConfigurationLoadStatus ConfigurationLoadStatus;

class CAsciiRemConfigLoadStartHandler
{
public:
    static void resetAllScopesToDefault();
};
class CAsciiRemConfigLoadFinishedHandler
{
public:
    static void doFinishing();
    // Starts an autorun or daily measurement that a load left pending until
    // the measurement function had changed.
    static void onMeasFcnChangeFinished();
};

// Limit configuration during a load: every parameter is accepted.
class CConfigLimitDataManager
{
public:
    bool checkNextParam(CParams::Enum /*eId*/) { return true; }
};
extern CConfigLimitDataManager ConfigLimitDataManager;


// Legacy settings: the list of persisted legacy parameters that received a
// value is kept; converting them is the real manager's.
class CLegacyParamManager
{
public:
    constexpr CLegacyParamManager() = default;
    // Called during static construction of the parameter memory: the object
    // is constant-initialised, so it exists before any constructor runs.
    void addPending(CParams::Enum eId);
    bool isPending(CParams::Enum eId) const;
    void processLoad() {}
    void removeParamsFromDatabase() {}

private:
    std::array<CParams::Enum, CParams::RMBR_N> m_aePending{};
    uint32_t m_u32PendingCount = 0;
};
extern CLegacyParamManager LegacyParamManager;

// Core start-up steps of their own Parts.
class CTaManager
{
public:
    static void checkContainer() {}
    static void setLed();
};
class CPhantomPower
{
public:
    static void initAtStartup() {}
};
}  // namespace Qor_Engine

namespace Qor_Engine::FileSwitchStandIn
{
// Whether bit u32Bit (below 32) of the stored FILE_SWITCH value is set; the
// measurement program reads the switches from its parameter memory only.
bool isOn(uint32_t u32Bit);
constexpr uint32_t PRODUCTION_TXT = 9;  // "production.txt"
}  // namespace Qor_Engine::FileSwitchStandIn
