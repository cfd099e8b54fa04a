#pragma once
// The sound-insulation settings a display edits (room volumes, partition
// area, angle of incidence, loudspeaker positions, reverberation mode,
// minimum trigger level, measurement duration) and its views (zoom, visible
// panes, live values, background spectrum, position values): clamped and
// stored, translated into the settings of the level meter and the
// reverberation analyser that run underneath a sound-insulation series, and
// view requests passed to the thread that answers them.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"

#include <cstdint>

namespace Qor_Engine
{
// A room or area value: the display parameter clamped into its limits, kept
// in the internal parameter that the post-processing and the calculation
// server use.
template <CParams::Enum eInternal, CParams::Enum eUi, const float& f32Lower, const float& f32Upper>
class CSiRoomAndAreaHandlerTemplate final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eUi); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    static float clamp(float f32Value);
};

inline constexpr float VolumeLowerLimit = 10.0f;     // m^3
inline constexpr float VolumeUpperLimit = 20000.0f;  // m^3
inline constexpr float AreaLowerLimit = 0.01f;       // m^2
inline constexpr float AreaUpperLimit = 10000.0f;    // m^2
inline constexpr float AngleOfIncidenceLowerLimit = 0.0f;
inline constexpr float AngleOfIncidenceUpperLimit = 90.0f;

using CSiReceivingRoomVolumeHandler =
    CSiRoomAndAreaHandlerTemplate<CParams::SI_RECEIVING_ROOM_VOLUME, CParams::SI_RECEIVING_ROOM_VOLUME_UI,
                                  VolumeLowerLimit, VolumeUpperLimit>;
using CSiSendingRoomVolumeHandler =
    CSiRoomAndAreaHandlerTemplate<CParams::SI_SENDING_ROOM_VOLUME, CParams::SI_SENDING_ROOM_VOLUME_UI,
                                  VolumeLowerLimit, VolumeUpperLimit>;
using CSiPartitionAreaSizeHandler =
    CSiRoomAndAreaHandlerTemplate<CParams::SI_PARTITION_AREA_SIZE, CParams::SI_PARTITION_AREA_SIZE_UI, AreaLowerLimit,
                                  AreaUpperLimit>;
using CSiAngleOfIncidenceHandler =
    CSiRoomAndAreaHandlerTemplate<CParams::SI_ANGLE_OF_INCIDENCE, CParams::SI_ANGLE_OF_INCIDENCE_UI,
                                  AngleOfIncidenceLowerLimit, AngleOfIncidenceUpperLimit>;

// Loudspeaker positions and reverberation mode: refused while a measurement
// runs or the partition is active (the base's check).
class CSpeakerPositionsHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_NUM_OF_SPEAKER_POSITIONS); }
    void handleUiParam(CStdMsg& msg) override;
};

class CSiRtModeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_RT_MODE); }
    void handleUiParam(CStdMsg& msg) override;
};

// Trigger level and duration: refused only while a sound-insulation
// measurement runs.
class CRtMinTriggerLevelHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_MINIMUM_TRIGGER_LEVEL); }
    void handleUiParam(CStdMsg& msg) override;
    bool isParamChangeForbidden(CStdMsg& msg) override;
};

class CMeasDurationHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_MEAS_DURATION); }
    void handleUiParam(CStdMsg& msg) override;
    bool isParamChangeForbidden(CStdMsg& msg) override;
};

// Registered so that reads of these parameters are answered by the base.
class CSiZoomHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
};

class CSiZoomPanXHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_SPECTRUM_ZOOM_PAN_X); }
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSiYScaleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_RESULT_ZOOM_PAN_Y); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // By the stored partition type.
    static CParams::Enum startParam();
};

class CVisibleScreenHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

class CB2SpectrumResultsHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_B2_SPECTRUM_RESULTS); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSiToggleLiveValuesVisibilityHandler final : public CCoreParamHandler,
                                                   public CSiToggleLiveValuesVisibilityItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

    // A measurement starts with the live values hidden.
    void sendSpectrumAndUpdateDspWithLiveStatus() override { updateSpectrumDashSignal(false); }
    void updateSpectrumDashSignal(bool bVisible);
    void setVisible(bool bVisible) { m_bVisible = bVisible; }
    bool isVisible() const { return m_bVisible; }

private:
    void apply();

    bool m_bVisible = false;
};

class CSiSendB2MeasInL2Handler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_SEND_B2_MEAS_IN_L2); }
};

class CSlmEnableDisablePosValuesHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_ENABLE_DISABLE_POS_VALUES); }
    void handleUiParam(CStdMsg& msg) override;
    void handleDspParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CRT60EnableDisablePosValuesHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_ENABLE_DISABLE_POS_VALUES); }
    void handleUiParam(CStdMsg& msg) override;
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

extern CSiReceivingRoomVolumeHandler SiReceivingRoomVolumeHandler;
extern CSiSendingRoomVolumeHandler SiSendingRoomVolumeHandler;
extern CSiPartitionAreaSizeHandler SiPartitionAreaSizeHandler;
extern CSiAngleOfIncidenceHandler SiAngleOfIncidenceHandler;
extern CSpeakerPositionsHandler SpeakerPositionsHandler;
extern CSiRtModeHandler SiRtModeHandler;
extern CRtMinTriggerLevelHandler RtMinTriggerLevelHandler;
extern CMeasDurationHandler MeasDurationHandler;
extern CSiZoomHandler SiZoomHandler;
extern CSiZoomPanXHandler SiZoomPanXHandler;
extern CSiYScaleHandler SiYScaleHandler;
extern CVisibleScreenHandler VisibleScreenHandler;
extern CB2SpectrumResultsHandler B2SpectrumResultsHandler;
extern CSiToggleLiveValuesVisibilityHandler SiToggleLiveValuesVisibilityHandlerObj;
extern CSiSendB2MeasInL2Handler SiSendB2MeasInL2Handler;
extern CSlmEnableDisablePosValuesHandler SlmEnableDisablePosValuesHandler;
extern CRT60EnableDisablePosValuesHandler RT60EnableDisablePosValuesHandler;
}  // namespace Qor_Engine
