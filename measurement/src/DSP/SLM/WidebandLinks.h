#pragma once
// What the wideband levels need from the rest of the signal-processing
// thread, as small interfaces: the run state and settings they read, the
// unit conversion at the point where a value leaves the thread, where panel
// values go, the measurement-series view of the panels and the marker
// triggers that run on the wideband levels. The signal-processing thread
// implements them (its run-state control, DSPUnit, the display controller,
// the series state control, the marker triggers); tests put fakes here.
//
// Everything is called from the signal-processing thread only.

#include "CParams.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/Units.h"
#include "threads/StdMsg.h"

#include <cstdint>

namespace Qor_Engine
{
// The states of the level meter's run-state control that the wideband levels
// and the markers tell apart; every other state (settling, stopping) counts
// as not measuring.
enum EWbRunState : uint32_t
{
    WB_STATE_STOPPED = 0,
    WB_STATE_SETTLED = 7,
    WB_STATE_RUNNING = 8,
    WB_STATE_PAUSED = 9,
    WB_STATE_STOP_MEASUREMENT = 10,
    WB_STATE_FREEZE = 13,
};

// The state the wideband levels read once per block. Without an object
// registered the levels see a stopped meter without logging.
class CWidebandContext
{
public:
    virtual ~CWidebandContext() = default;
    // The run state of the level meter (0 .. 13).
    virtual uint32_t GetRunState() const = 0;
    virtual bool IsLoggingOn() const = 0;
    // The logging interval of the time control.
    virtual float GetLoggingIntervalMs() const = 0;
    // Monotonic milliseconds for hold slots, settling and the overload hold.
    virtual uint64_t NowMs() const = 0;
};

// Unit conversion of linear mean squares into the current unit of a unit set
// (UNITS_LEVEL_SLM, UNITS_DB, ...), as DSPUnit does it.
class CWidebandUnits
{
public:
    virtual ~CWidebandUnits() = default;
    // In place; an undefined value stays undefined. Returns the converter's
    // status (0 converted).
    virtual int convertValueInplace(CParams::Enum eUnitSet, float* pf32Value) = 0;
    virtual CUnits::Enum GetCurrentUnit(CParams::Enum eUnitSet) const = 0;
};

// Where the wideband results leave the thread.
class CWidebandOutput
{
public:
    virtual ~CWidebandOutput() = default;
    // A panel value (SLM_PANEL_n_VALUE) to every display client.
    virtual void sendToAllClients(CStdMsg& msg) = 0;
    // A record for the core thread (SLM_REM_WB_RESULT) into its queue. Owns
    // the payload from here on, also when the send fails.
    virtual void sendToCore(CStdMsg& msg);
};

// How the display panels choose between the current values, a stored position
// and the average of a measurement series.
class CWidebandSeriesView
{
public:
    static constexpr unsigned MS_MAX_NPOSITIONS = 99;
    static constexpr unsigned AVERAGE_POSITION_IDENT = 0x7FFFFFFF;

    virtual ~CWidebandSeriesView() = default;
    // The series average is shown instead of the selected position.
    virtual bool IsAverageShown() const = 0;
    // 0 the current measurement, 1 .. 99 a stored position, or the average.
    virtual unsigned GetSelectedPosition() const = 0;
    // A value stored for position 1 .. 99 (the linear value its getter gave).
    virtual float GetStoredValue(unsigned u32Position, CSlmLevelType::Enum eLevelType) const = 0;
};

// The level-triggered, periodic and event markers evaluated on the wideband
// levels, and the settings that the level meter's parameter handlers pass
// on to them.
class CWidebandMarkers
{
public:
    virtual ~CWidebandMarkers() = default;
    // The level-meter settings that switch the two trigger kinds on.
    virtual bool IsLevelMarkerActive() const = 0;
    virtual bool IsPeriodicMarkerActive() const = 0;
    virtual void RunLevelTrigger() = 0;
    virtual void RunPeriodicTrigger() = 0;
    virtual void RunEventMarkers() = 0;

    virtual void SetSignalType(CSlmLevelType::Enum eType) = 0;
    virtual void SetDiffSignalType(CSlmLevelType::Enum eType) = 0;
    virtual void SetEvaluation(CMarkerLevelEvaluation::Enum eEvaluation) = 0;
    virtual void SetThreshold(float f32Threshold) = 0;
    virtual void SetDiffThreshold(float f32Threshold) = 0;
    virtual void SetThresholdHold(float f32Seconds) = 0;
    virtual void SetHysteresis(float f32Hysteresis) = 0;
    virtual void SetHysteresisHold(float f32Seconds) = 0;
    virtual void SetPeriodInterval(unsigned u32Ms) = 0;
    virtual void SetPeriodOffset(unsigned u32Ms) = 0;
};
}  // namespace Qor_Engine
