#pragma once
// The reverberation-time branch of the signal-processing thread's parameter
// handlers: view flags, the band marks of the post-processing, the fixed
// zoom, the minimum trigger level, the guiding range, the level markers and
// the post-processing's answer to a stop. One global object each, built
// before main in this order, one line each over one shape in the .cpp.
// Signal-processing thread only.

#include "DSP/Thread/DspParamHandler.h"

namespace Qor_Engine
{
// A handler whose message does one thing.
template <void (*Fn)(CStdMsg&), CParams::Enum... eIds>
class TDspRT60Handler : public CDspParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
    void handleParam(CStdMsg& msg) override { Fn(msg); }
};

namespace DspRT60
{
void visible(CStdMsg& msg);
void levelResultStatus(CStdMsg& msg);
void zoomPanX(CStdMsg& msg);
void minimumTriggerLevel(CStdMsg& msg);
void tGuide(CStdMsg& msg);
void setLevelMarkers(CStdMsg& msg);
void postProcRunStatEvent(CStdMsg& msg);
void unused(CStdMsg& msg);
}  // namespace DspRT60

class CDspRT60Visible final
    : public TDspRT60Handler<DspRT60::visible, CParams::RT60_LIVE_VISIBLE, CParams::RT60_TIME_VISIBLE,
                             CParams::RT60_TABLE_VISIBLE> {};
class CDspRT60LevelResultStatus final
    : public TDspRT60Handler<DspRT60::levelResultStatus, CParams::RT60_LEVEL_RESULT_STATUS> {};
class CDspRT60ZoomPanX final
    : public TDspRT60Handler<DspRT60::zoomPanX, CParams::RT60_ZOOM_PAN_X, CParams::RT60_ZOOM_X_STOP_IDX> {};
class CDspRT60MinimumTriggerLevel final
    : public TDspRT60Handler<DspRT60::minimumTriggerLevel, CParams::RT60_MINIMUM_TRIGGER_LEVEL> {};
class CDspRT60TGuide final : public TDspRT60Handler<DspRT60::tGuide, CParams::RT60_T_GUIDE> {};
class CDspRT60SetLevelMarkers final : public TDspRT60Handler<DspRT60::setLevelMarkers, CParams::RT60_SET_LEVEL_MARKERS> {};
class CDspRT60PostProcRunStatEvent final
    : public TDspRT60Handler<DspRT60::postProcRunStatEvent, CParams::RT60_POSTPROC_RUNSTAT_EVENT> {};
class CDSPRT60Unused final
    : public TDspRT60Handler<DspRT60::unused, CParams::UNITS_LEVEL_RT60, CParams::UNITS_TIME_RT60, CParams::UNITS_AREA,
                             CParams::UNITS_VOLUME, CParams::RT60_ZOOM_X_START_IDX> {};

extern CDspRT60Visible DspRT60Visible;
extern CDspRT60LevelResultStatus DspRT60LevelResultStatus;
extern CDspRT60ZoomPanX DspRT60ZoomPanX;
extern CDspRT60MinimumTriggerLevel DspRT60MinimumTriggerLevel;
extern CDspRT60TGuide DspRT60TGuide;
extern CDspRT60SetLevelMarkers DspRT60SetLevelMarkers;
extern CDspRT60PostProcRunStatEvent DspRT60PostProcRunStatEvent;
extern CDSPRT60Unused DSPRT60Unused;
}  // namespace Qor_Engine
