/*
 * Holds one pointer to the program's neighbour object and hands the handlers either that object or
 * a built-in fallback that only logs. Handlers fetch it through SlmHandlerNeighbours() and so
 * never deal with null; the wiring sets or clears it through SetSlmHandlerNeighbours().
 */
#include "DSP/SLM/ParamHandlers/SLMHandlerNeighbours.h"

#include "ZelLog.h"

namespace Qor_Engine
{
void CSlmHandlerNeighboursUnconnected::note(const char* pszWhat, uint32_t u32Value)
{
    ZEL_LOG(DEBUG, "no neighbour connected for %s %u", pszWhat, u32Value);
}

void CSlmHandlerNeighboursUnconnected::SetMicCalibrationCoreEvent(uint32_t u32Event)
{
    note("calibration event", u32Event);
}
void CSlmHandlerNeighboursUnconnected::M8Pin2Set(uint32_t u32Value) { note("M8 pin 2", u32Value); }
void CSlmHandlerNeighboursUnconnected::ForwardToM8OneWire(const CStdMsg& msg) { note("M8 one-wire message", msg.id()); }
void CSlmHandlerNeighboursUnconnected::M8Pin4Set(uint32_t u32Function) { note("M8 pin 4", u32Function); }
void CSlmHandlerNeighboursUnconnected::SetAudioRecWrittenAck(uint32_t u32Value) { note("audio written", u32Value); }
void CSlmHandlerNeighboursUnconnected::SetPreRecBufferMs(uint32_t u32Ms) { note("pre-recording ms", u32Ms); }
void CSlmHandlerNeighboursUnconnected::SensitivityChanged(float f32OutputScale)
{
    ZEL_LOG(DEBUG, "no audio output connected for output scale %g", static_cast<double>(f32OutputScale));
}
bool CSlmHandlerNeighboursUnconnected::GetSensorRangeModel(uint32_t u32ModelNumber, SSensorRangeModel&)
{
    note("sensor model", u32ModelNumber);
    // False leaves the caller's model as it was, so sensorModelNumber() returns before using it.
    return false;
}

namespace
{
CSlmHandlerNeighboursUnconnected g_Unconnected;
CSlmHandlerNeighbours* g_pNeighbours = nullptr;
}  // namespace

void SetSlmHandlerNeighbours(CSlmHandlerNeighbours* pNeighbours)
{
    // Only the pointer is kept: the object must outlive its use here, or be taken out with null
    // before it goes.
    g_pNeighbours = pNeighbours;
}

CSlmHandlerNeighbours& UnconnectedSlmHandlerNeighbours()
{
    return g_Unconnected;
}

CSlmHandlerNeighbours& SlmHandlerNeighbours()
{
    return g_pNeighbours != nullptr ? *g_pNeighbours : g_Unconnected;
}
}  // namespace Qor_Engine
