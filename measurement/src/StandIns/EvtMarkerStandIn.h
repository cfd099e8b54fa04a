#pragma once
// STAND-IN for the level meter's event marker, which is not built in this
// program yet: no marker ever starts or stops, so event audio recordings
// never open, and the marker statistics have nothing to reset. Delete this
// file when the event marker lands and hand its indications to the audio
// recording in Core/StaticThreads.cpp.

namespace Qor_Engine::StandIn
{
class CEvtMarker final
{
public:
    bool TakeStartIndication() { return false; }
    bool TakeStopIndication() { return false; }
    void resetMarkerStatistics() {}
};
inline CEvtMarker EvtMarker;
}  // namespace Qor_Engine::StandIn
