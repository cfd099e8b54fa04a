#pragma once
// The sound-insulation handlers of the post-processing thread: the settings
// and averages that the calculation-server controller works on. Each stores
// what it receives (in SoundInsMeasInst or the post-processing store), then
// raises the update events of its parameter, so the controller sees the new
// value when it acts on them.

#include "DSP/PostProc/PostProcParamHandler.h"

namespace Qor_Engine
{
class CPpSiPartitionStartResponseHandler final : public TPostProcHandlerFor<CParams::SI_PARTITION_START_RESPONSE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CPpSiPartitionFinishHandler final : public TPostProcHandlerFor<CParams::SI_PARTITION_FINISH>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSiAveragesHandler final : public TPostProcHandlerFor<CParams::SI_MEAS_AVERAGES>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSIRatingVisible final : public TPostProcHandlerFor<CParams::SI_RATING_VISIBLE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSISpectrumVisible final : public TPostProcHandlerFor<CParams::SI_SPECTRUM_VISIBLE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSITopMenuHandler final : public TPostProcHandlerFor<CParams::SI_TOP_MENU_SELECT>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSIReceivingRoomVolume final : public TPostProcHandlerFor<CParams::SI_RECEIVING_ROOM_VOLUME>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSISendingRoomVolume final : public TPostProcHandlerFor<CParams::SI_SENDING_ROOM_VOLUME>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSIPartitionAreaSize final : public TPostProcHandlerFor<CParams::SI_PARTITION_AREA_SIZE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSIAngleOfIncidence final : public TPostProcHandlerFor<CParams::SI_ANGLE_OF_INCIDENCE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSISpectrumZoomXStartIdx final : public TPostProcHandlerFor<CParams::SI_SPECTRUM_ZOOM_X_START_IDX>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CSISpectrumZoomXStopIdx final : public TPostProcHandlerFor<CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// The core passes a display's read of the spectrum x-zoom on: answered from
// this thread's store (start low word, stop high word) to that display.
class CSISpectrumZoomPanX final : public TPostProcHandlerFor<CParams::SI_SPECTRUM_ZOOM_PAN_X>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// The settings whose value the post-processing reads from the parameter
// memory: they keep nothing of their own.
template <CParams::Enum eId>
class TSiKeptSetting final : public TPostProcHandlerFor<eId>
{
};
using CSIImpactSource = TSiKeptSetting<CParams::SI_IMPACT_SOURCE>;
using CSIFacadeMethod = TSiKeptSetting<CParams::SI_FACADE_METHOD>;
using CSIPartitionType = TSiKeptSetting<CParams::SI_PARTITION_TYPE>;
using CSIStandard = TSiKeptSetting<CParams::SI_STANDARD>;

extern CPpSiPartitionStartResponseHandler PpSiPartitionStartResponseHandler;
extern CPpSiPartitionFinishHandler PpSiPartitionFinishHandler;
extern CSiAveragesHandler SiAveragesHandler;
extern CSIRatingVisible SIRatingVisible;
extern CSISpectrumVisible SISpectrumVisible;
extern CSITopMenuHandler SITopMenuHandler;
extern CSIReceivingRoomVolume SIReceivingRoomVolume;
extern CSISendingRoomVolume SISendingRoomVolume;
extern CSIPartitionAreaSize SIPartitionAreaSize;
extern CSIAngleOfIncidence SIAngleOfIncidence;
extern CSISpectrumZoomXStartIdx SISpectrumZoomXStartIdx;
extern CSISpectrumZoomXStopIdx SISpectrumZoomXStopIdx;
extern CSISpectrumZoomPanX SISpectrumZoomPanX;
extern CSIImpactSource SIImpactSource;
extern CSIFacadeMethod SIFacadeMethod;
extern CSIPartitionType SIPartitionType;
extern CSIStandard SIStandard;
}  // namespace Qor_Engine
