#include "DSP/SLM/ParamHandlers/SLMHandlerNeighbours.h"

#include "ZelLog.h"

namespace Qor_Engine
{
namespace
{
// No neighbour connected: each call is a DEBUG line, and the sensor model
// stays the one the limits already use.
class CUnconnectedNeighbours final : public CSlmHandlerNeighbours
{
public:
    void SetKSetCoreEvent(uint32_t u32Event) override { note("K-set event", u32Event); }
    void SetMicCalibrationCoreEvent(uint32_t u32Event) override { note("calibration event", u32Event); }
    bool IsM8Ready() const override { return false; }
    void M8Pin2Set(uint32_t u32Value) override { note("M8 pin 2", u32Value); }
    void ForwardToM8OneWire(const CStdMsg& msg) override { note("M8 one-wire message", msg.id()); }
    void M8Pin4Set(uint32_t u32Function) override { note("M8 pin 4", u32Function); }
    void SetAudioRecWrittenAck(uint32_t u32Value) override { note("audio written", u32Value); }
    void SetPreRecBufferMs(uint32_t u32Ms) override { note("pre-recording ms", u32Ms); }
    void SetEvtMarkerData(uint32_t u32Bits) override { note("marker bits", u32Bits); }
    void SetEvtMarkerMinDurationMs(uint32_t u32Ms) override { note("marker minimum ms", u32Ms); }
    uint32_t GetEvtMarkerWord() const override { return 0; }
    void SensitivityChanged(float f32OutputScale) override
    {
        ZEL_LOG(DEBUG, "no audio output connected for output scale %g", static_cast<double>(f32OutputScale));
    }
    void SetStipaMeasureMode(uint32_t u32Mode) override { note("STIPA measure mode", u32Mode); }
    bool GetSensorRangeModel(uint32_t u32ModelNumber, SSensorRangeModel&) override
    {
        note("sensor model", u32ModelNumber);
        return false;
    }

private:
    static void note(const char* pszWhat, uint32_t u32Value)
    {
        ZEL_LOG(DEBUG, "no neighbour connected for %s %u", pszWhat, u32Value);
    }
};

CUnconnectedNeighbours g_Unconnected;
CSlmHandlerNeighbours* g_pNeighbours = nullptr;
}  // namespace

void SetSlmHandlerNeighbours(CSlmHandlerNeighbours* pNeighbours)
{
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
