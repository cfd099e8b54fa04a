#pragma once
// The start time of the current measurement, which the result and recording
// managers use to name and stamp what they store: milliseconds since the Unix
// epoch, always a whole number of seconds.
//
// Core thread only.

#include "Core/CoreParamHandler.h"

#include <cstdint>

namespace Qor_Engine
{
class CStartTime
{
public:
    void setToNow();
    void set(int64_t i64Ms);
    void setInvalid();
    bool isValid() const { return m_bValid; }
    int64_t get() const { return m_i64Ms; }
    // Milliseconds measured since the start; a reverberation-time report
    // adds its duration.
    uint32_t getTimeSinceStart() const { return m_u32Word; }
    void addTimeSinceStart(uint32_t u32Ms) { m_u32Word += u32Ms; }

private:
    int64_t m_i64Ms = 0;
    uint32_t m_u32Word = 0;  // cleared with every change
    bool m_bValid = false;
};
extern CStartTime StartTime;
// The start of the running measurement series.
extern CStartTime SeriesStartTime;

// MEAS_START_TIME_64BIT from the signal processing: the start of the running
// measurement in milliseconds, kept as a whole second.
class CMeasStartTimeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEAS_START_TIME_64BIT); }
    void handleDspParam(CStdMsg& msg) override;
};
extern CMeasStartTimeHandler MeasStartTimeHandler;
}  // namespace Qor_Engine
