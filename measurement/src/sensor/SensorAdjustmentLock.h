#pragma once
// The sensor-adjustment lock of type-approval mode: once the system service
// enables it (a lock file keeps it across restarts), a calibration may only
// be stored as an adjustment after an authorised adjuster has entered a
// password, and the history names that adjuster. Bit 0x4000 of
// GLOBAL_STATE_SET_B is set while the lock is closed.
//
// The passwords are not in the program: their 64-bit FNV-1a hashes and the
// adjusters' numbers are protected settings of the instrument.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "sensor/SensorNeighbours.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Qor_Engine
{
class CCemRestrictionsHandler final : public CCoreParamHandler, public CSensorAdjustmentLockItf
{
public:
    static constexpr const char* LockFileDir = "/var/cache/mfcore";
    static constexpr const char* LockFilePath = "/var/cache/mfcore/cem_restrictions_lock";
    static constexpr const char* LockFileText = "CEM Restrictions are enabled";

    bool registerObjectToDispatcher() override;
    void handlePavoCoreParam(CStdMsg& msg) override;

    bool createLockFile();
    static void createDirectory();
    static bool isFileExisting();

    // CSensorAdjustmentLockItf
    bool isLockEnabled() const override { return m_bLock; }
    void updateGlobalState() override;
    uint32_t getAdjusterNumber() const override;
    void resetAdjusterNumber() override;
    void resetLock() override;

private:
    bool m_bLock = false;
};

class CAdjustmentAuthHandler final : public CCoreParamHandler
{
public:
    static constexpr uint32_t ADJUSTERS = 20;
    struct SAuthorization
    {
        uint64_t u64Hash;
        uint32_t u32Adjuster;  // 1 .. 20
        uint32_t u32Pad;
    };
    static_assert(sizeof(SAuthorization) == 16);

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SENSOR_ADJUSTMENT_PASSWORD); }
    void handleUiParam(CStdMsg& msg) override;

    // The adjuster of the hash; 0 for none. The table is read from the
    // protected settings at each check and cleared afterwards.
    uint32_t findHash(const uint64_t& u64Hash) const;
    static uint64_t fnv1a64(std::string_view text);
    void openWrongPasswordPopup();
    void emit() {}
    void confirm(CPopupButton::Enum eButton) { (void)eButton; }

    uint32_t getAdjusterNumber() const { return m_u32Adjuster; }
    void setAdjusterNumber(uint32_t u32Adjuster) { m_u32Adjuster = u32Adjuster; }

private:
    uint32_t m_u32Adjuster = 0;
    mutable bool m_bMissingTableLogged = false;
};

extern CCemRestrictionsHandler CemRestrictionsHandler;
extern CAdjustmentAuthHandler AdjustmentAuthorizationHandler;
}  // namespace Qor_Engine
