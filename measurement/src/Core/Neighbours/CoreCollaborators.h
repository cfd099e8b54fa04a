#pragma once
// What the core thread, the handler base, the parameter memory and the set-up
// handlers need of parts of the measurement core that have objects of their
// own: the backup export and the configuration load of the remote service,
// the limit set-up of a load, the legacy settings, the start-up steps of the
// accessory container and the phantom power, and the file switches. Each is
// reached through its accessor; the program chooses the object behind it
// where it is wired together (Core/StaticThreads.cpp).
//
// Core thread, unless a method says otherwise.

#include "CParams.h"
#include "Payloads/HealthBattery.h"

#include <cstdint>

namespace Qor_Engine
{
// Backup export of the remote service.
class CBackupExportItf
{
public:
    virtual ~CBackupExportItf() = default;
    // Also spends the export's one-shot mark.
    virtual bool isBackupExportActive() = 0;
    virtual void setBackupExportPending() = 0;
};
CBackupExportItf& BackupExportHandler();

// The state of a configuration load from the remote service.
class CConfigurationLoadStatusItf
{
public:
    // CConfigLoadSetupMode: every scope is replaced.
    static constexpr uint32_t SETUP_MODE_ALL_SCOPES = 2;

    virtual ~CConfigurationLoadStatusItf() = default;
    virtual bool isLoading() const = 0;
    // CConfigLoadSetupMode of the open load.
    virtual uint32_t getSetupMode() const = 0;
};
CConfigurationLoadStatusItf& ConfigurationLoadStatus();

// The steps of a configuration load that the handler base calls when a set
// fails during a load, and the measurement-function change at its end.
class CAsciiRemConfigLoadStartItf
{
public:
    virtual ~CAsciiRemConfigLoadStartItf() = default;
    virtual void resetAllScopesToDefault() = 0;
};
CAsciiRemConfigLoadStartItf& AsciiRemConfigLoadStartHandler();

class CAsciiRemConfigLoadFinishedItf
{
public:
    virtual ~CAsciiRemConfigLoadFinishedItf() = default;
    virtual void doFinishing() = 0;
    // Starts an autorun or daily measurement that a load left pending until
    // the measurement function had changed.
    virtual void onMeasFcnChangeFinished() = 0;
};
CAsciiRemConfigLoadFinishedItf& AsciiRemConfigLoadFinishedHandler();

// The limit configuration during a load.
class CConfigLimitDataManagerItf
{
public:
    virtual ~CConfigLimitDataManagerItf() = default;
    // Whether the parameter may be set at this point of the limit set-up.
    virtual bool checkNextParam(CParams::Enum eId) = 0;
    // The load has finished: the limits of its slots into the limit table.
    virtual void updateFromConfig() = 0;
};
CConfigLimitDataManagerItf& ConfigLimitDataManager();

// Legacy settings: persisted parameters of earlier firmware that are
// converted after the load.
class CLegacyParamManagerItf
{
public:
    // Called during static construction of the parameter memory: the object
    // behind it must be constant-initialised.
    virtual void addPending(CParams::Enum eId) = 0;
    virtual bool isPending(CParams::Enum eId) const = 0;
    virtual void processLoad() = 0;
    virtual void removeParamsFromDatabase() = 0;

protected:
    constexpr CLegacyParamManagerItf() = default;
    ~CLegacyParamManagerItf() = default;
};
CLegacyParamManagerItf& LegacyParamManager();

// Core start-up steps.
class CTaManagerItf
{
public:
    virtual ~CTaManagerItf() = default;
    virtual void checkContainer() = 0;
    virtual void setLed() = 0;
    // True while the instrument runs in type-approved mode; result files
    // record it in their signature.
    virtual bool isTypeApproved() const = 0;
};
CTaManagerItf& TaManager();

class CPhantomPowerItf
{
public:
    virtual ~CPhantomPowerItf() = default;
    virtual void initAtStartup() = 0;
};
CPhantomPowerItf& PhantomPower();

// The switch files found on the storage card, as the measurement program
// knows them.
class CFileSwitchesItf
{
public:
    static constexpr uint32_t PRODUCTION_TXT = 9;  // "production.txt"

    virtual ~CFileSwitchesItf() = default;
    // Whether switch u32Bit (below 32) is on.
    virtual bool isOn(uint32_t u32Bit) const = 0;
};
CFileSwitchesItf& FileSwitches();
}  // namespace Qor_Engine
