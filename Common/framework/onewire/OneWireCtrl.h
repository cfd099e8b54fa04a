#pragma once
// One bus master of the kernel's 1-wire subsystem ("/sys/devices/w1_bus_masterN")
// with the GPIO line that powers its bus.
//
// A master is attached or detached. A detached master (the accessory master
// while no accessory hardware is present) touches neither sysfs nor its power
// line; every operation but attach, detach, stopping the search and the two
// path helpers then logs one ERROR naming itself and gives its failure result.
// Other sysfs failures give the failure result silently.
//
// Paths taken and given are the instrument's absolute paths; they are
// resolved through RuntimeEnv when a file is opened, so a caller that opens a
// slave's file itself resolves getDeviceFullPathname() the same way.
// Not thread-safe: one owner thread per master.

#include "GPIO.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class OneWireCtrl
{
public:
    enum EHwCtrlStatus
    {
        HW_ATTACHED = 0,
        HW_DETACHED = 1,
    };
    enum EActiveLevel
    {
        ACTIVE_LOW = 0,
        ACTIVE_HIGH = 1,
    };
    enum EOneWireMaster
    {
        MASTER_1 = 0,
        MASTER_2 = 1,  // any value but 0 selects the second master
    };

    static constexpr const char* m_pszRootPath = "/sys/devices/";
    static constexpr const char* m_pszMaster1 = "w1_bus_master1";
    static constexpr const char* m_pszMaster2 = "w1_bus_master2";
    static constexpr const char* m_pszSearch = "/w1_master_search";
    static constexpr const char* m_pszSlaves = "/w1_master_slaves";
    static constexpr const char* m_pszSlaveCount = "/w1_master_slave_count";
    static constexpr const char* m_pszRemove = "/w1_master_remove";
    static constexpr const char* m_pszPullup = "/w1_master_pullup";

    // An attached master sets its power line up at once, at the inactive
    // level; a detached one leaves it for attach(). gpio -1: no power line.
    OneWireCtrl(EOneWireMaster eMaster, int iGpioNumber, EActiveLevel eActiveLevel, EHwCtrlStatus eStatus);
    virtual ~OneWireCtrl() = default;

    OneWireCtrl(const OneWireCtrl&) = delete;
    OneWireCtrl& operator=(const OneWireCtrl&) = delete;

    // The bus starts unpowered: the power line is set up at its inactive
    // level if it was not set up before.
    void attach();
    void detach();
    bool isAttached() const { return m_eHwCtrlStatus == HW_ATTACHED; }

    bool setActive(bool bActive);

    bool initiate_search();
    bool stop_continuous_search();
    // Searches still to run; -1 when unreadable.
    int get_search_count();

    // One slave name per line; empty when unreadable.
    std::string readSlaveDevicesList();
    unsigned readSlaveDevicesCount();
    bool removeSlaveDevice(const std::string& strName);
    // True when every listed slave was written to the remove file.
    bool removeAllSlaveDevices();
    // The kernel's convention is inverted: "0" enables the strong pull-up.
    bool w1EnableStrongPullup(bool bEnable);

    // The slaves whose name starts with the family code ("2d-..."): with
    // bFirstOnly the first of them (result 1), otherwise all, joined by line
    // feeds, with their number as result. 0 and an empty text when none.
    int findSlaveDevice(uint8_t u8Family, std::string& strResult, bool bFirstOnly);

    std::string getDeviceFullPathname(const std::string& strName) const;
    bool tryopen(const std::string& strPath) const;

    EOneWireMaster getMaster() const { return m_eMaster; }
    int getMasterNumber() const { return m_iMasterNumber; }
    const COneWireGPIO& getPowerLine() const { return m_PowerLine; }

private:
    bool refuseWhileDetached(const char* pszOperation) const;
    GPIO::ELevelValue activeLevel() const;
    GPIO::ELevelValue inactiveLevel() const;

    EHwCtrlStatus m_eHwCtrlStatus;
    EActiveLevel m_eActiveLevel;
    EOneWireMaster m_eMaster;
    int m_iMasterNumber;
    COneWireGPIO m_PowerLine;
    std::string m_strMasterPath;
    std::string m_strSearchPath;
};
}  // namespace Qor_Engine
