#pragma once
// Decides once after power-up, when everything the level meter needs is
// ready, whether a measurement starts by itself: to resume one that a power
// loss interrupted, or because the switch file, the daily-measurement
// scheduler or the autorun setting asks for it. Keeps the persisted
// power-loss trigger in step with the run state.
//
// Core thread only.

#include "BasicDataTypes.h"
#include "ScreenFocus/BlockingPopup.h"

#include <cstdint>

namespace Qor_Engine
{
class CStartupMeasResumeManager
{
public:
    enum ELogMode : uint32_t
    {
        LOG_SILENT = 0,
        LOG_REASON = 1,
    };

    // Readiness reports; each may open the "starting" popup and take the
    // decision.
    void setDspIsInitialzed();
    void setAsdInitialized();
    // The sensor detection's name for the same report.
    void setVmdInitialized() { setAsdInitialized(); }
    void setNoiseLocatorInitialized();
    // From the storage selector whenever a medium is set.
    void setStorageValid();
    void setStorageInvalid();

    bool isEverythingInitialized() const;
    bool isMeasurementToResume(ELogMode eLogMode) const;
    void openStartingPopup();
    void doResumeTrigger();
    void triggerMeasurementResume();

    // With every run-state change: set while a measurement is to be resumed
    // after a power loss; never while a measurement series is enabled.
    void setPowerLossResumeTrigger(CBoolean::Enum eTrigger);
    void updatePowerLossResumeTrigger(CBoolean::Enum eTrigger);

    bool isResumeDone() const { return m_bResumeDone; }
    bool isStartingPopupOpen() const { return m_u32StartingPopupId != NO_POPUP; }

private:
    // Its close() leaves this behind.
    static constexpr unsigned NO_POPUP = CBlockingPopup::NO_POPUP_ID;

    bool m_bDspInitialized = false;
    bool m_bStorageChecked = false;
    bool m_bVmdInitialized = false;
    bool m_bNoiseLocatorInitialized = false;
    bool m_bStorageValid = false;
    bool m_bResumeDone = false;
    unsigned m_u32StartingPopupId = NO_POPUP;
};
extern CStartupMeasResumeManager StartupMeasResumeManager;
}  // namespace Qor_Engine
