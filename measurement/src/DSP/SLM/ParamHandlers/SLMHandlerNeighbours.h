#pragma once
// The parts of the signal-processing thread that the level meter's parameter
// handlers set but that are built with their own features: the
// microphone-calibration state control, the M8 function control, the
// audio-recording control, the audio output and the sensor model table. The
// program
// hands in its object where it is wired together; without one the handlers
// reach nothing (and the M8 control counts as not ready).
//
// Signal-processing thread only.

#include "DSP/Ranging/UnderAndOverload.h"
#include "threads/StdMsg.h"

#include <cstdint>

namespace Qor_Engine
{
class CSlmHandlerNeighbours
{
public:
    virtual ~CSlmHandlerNeighbours() = default;

    // Microphone-calibration state control.
    virtual void SetMicCalibrationCoreEvent(uint32_t u32Event) = 0;

    // M8 function control, ready once the audio set-up has run.
    virtual bool IsM8Ready() const = 0;
    virtual void M8Pin2Set(uint32_t u32Value) = 0;
    // The pin-4 message goes on to the M8 one-wire thread (a copy, sender
    // DSP) before the control sets the pin up with the internal function.
    virtual void ForwardToM8OneWire(const CStdMsg& msg) = 0;
    virtual void M8Pin4Set(uint32_t u32Function) = 0;

    // Audio-recording control: the recording thread's acknowledgement, and
    // the length of the pre-recording buffer (applied only while idle).
    virtual void SetAudioRecWrittenAck(uint32_t u32Value) = 0;
    virtual void SetPreRecBufferMs(uint32_t u32Ms) = 0;

    // Audio output: the sensitivity, and so the output scale, changed; the
    // gain of source 0 follows.
    virtual void SensitivityChanged(float f32OutputScale) = 0;

    // The range constants of a sensor model number; false while no sensor
    // table is connected (the limits then stay as they are).
    virtual bool GetSensorRangeModel(uint32_t u32ModelNumber, SSensorRangeModel& model) = 0;
};

// The neighbours while none is connected: each call is a DEBUG line, the M8
// control is not ready and no sensor table answers. The program's wiring
// derives from it and connects what it has.
class CSlmHandlerNeighboursUnconnected : public CSlmHandlerNeighbours
{
public:
    void SetMicCalibrationCoreEvent(uint32_t u32Event) override;
    bool IsM8Ready() const override { return false; }
    void M8Pin2Set(uint32_t u32Value) override;
    void ForwardToM8OneWire(const CStdMsg& msg) override;
    void M8Pin4Set(uint32_t u32Function) override;
    void SetAudioRecWrittenAck(uint32_t u32Value) override;
    void SetPreRecBufferMs(uint32_t u32Ms) override;
    void SensitivityChanged(float f32OutputScale) override;
    bool GetSensorRangeModel(uint32_t u32ModelNumber, SSensorRangeModel& model) override;

protected:
    static void note(const char* pszWhat, uint32_t u32Value);
};

// Null hands the handlers nothing again.
void SetSlmHandlerNeighbours(CSlmHandlerNeighbours* pNeighbours);
CSlmHandlerNeighbours& SlmHandlerNeighbours();
// The neighbours of nothing connected: each call a DEBUG line.
CSlmHandlerNeighbours& UnconnectedSlmHandlerNeighbours();
}  // namespace Qor_Engine
