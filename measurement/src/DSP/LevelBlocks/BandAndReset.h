#pragma once
// Reset groups: every level block of the level computation (integrators,
// extremes, statistics, spectrum captures) enters itself here, so that a
// measurement start, a series start, a change of spectrum resolution or the
// end of a logging interval can reset, re-size or disable all of them at once
// without knowing each object.
//
// Signal-processing thread only; nothing here locks.

#include <cstdint>

namespace Qor_Engine
{
// Accumulation period of a level result.
enum EMeasType : uint32_t
{
    MEAS_TYPE_MEASUREMENT = 0,  // the whole measurement
    MEAS_TYPE_LOGGING = 1,      // the current logging interval
    MEAS_TYPE_REMOTE = 2,       // the current remote-snapshot interval
};

class CBandAndReset
{
public:
    // What kind of start the last reset at measurement start was; objects
    // read it in their own reset().
    enum eResetEnableType : uint32_t
    {
        RESET_AT_START = 0,        // a measurement start, or an explicit reset of the results
        RESET_AT_TIMER_CYCLE = 1,  // a new cycle of a repeating timer measurement
        RESET_AT_SPLIT = 2,        // a recording split starts a new series entry
    };
    // Which objects a group operation touches, by the bands in use.
    enum eRST : uint32_t
    {
        RST_SPECTRAL = 0,  // more than one band
        RST_WIDEBAND = 1,  // exactly one band
        RST_ALL = 2,
    };
    static constexpr unsigned MAXOBJECTS = 194;

    CBandAndReset();
    CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType);
    CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType, bool bResetAtStart,
                  bool bResetAtSeriesStart, bool bDisableOnSeriesFull);
    virtual ~CBandAndReset();
    CBandAndReset(const CBandAndReset&) = delete;
    CBandAndReset& operator=(const CBandAndReset&) = delete;

    // Back to the empty state.
    virtual void reset() = 0;
    // Stop taking values once the measurement series is full; by default nothing.
    virtual void disable() {}

    uint32_t getMaxBands() const { return m_u32MaxBands; }
    uint32_t getnBands() const { return m_u32nBands; }
    EMeasType getMeasType() const { return m_eMeasType; }

    // Multi-band objects whose band count differs from n take n and are
    // reset; single-band objects are never re-sized. n above an object's
    // maximum is an error of the caller (asserted; the object keeps its size).
    static void setnBands(uint32_t n);
    static void ResetObjects(eRST eSel);
    // Single-band objects of measurement type t (1 logging, 2 remote), after
    // their interval results were taken; t = 0 resets nothing.
    static void ResetDtObjects(EMeasType eType);
    // Records the start type, resets the selected objects that restart with a
    // measurement, then the sample-block intervals that do.
    static void ResetObjectsOnMeasurementStart(eResetEnableType eStart, eRST eSel);
    static void ResetObjectsOnMeasSeriesStart(eRST eSel);
    static void DisableObjectOnMeasSeriesFull();
    static unsigned GetNumOfObjects();

    static eResetEnableType m_StartType;

protected:
    uint32_t m_u32MaxBands = 0;
    uint32_t m_u32nBands = 0;
    EMeasType m_eMeasType = MEAS_TYPE_MEASUREMENT;
    bool m_bResetAtMeasStart = true;
    bool m_bResetAtMeasSeriesStart = true;
    bool m_bDisableOnMeasSeriesFull = false;

private:
    bool isSelected(eRST eSel) const;
};
}  // namespace Qor_Engine
