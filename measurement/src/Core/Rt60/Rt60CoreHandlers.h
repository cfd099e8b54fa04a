#pragma once
// The reverberation-time parameters on the core thread: carried between the
// displays, the signal processing and the post-processing, stored where they
// persist, and answered to the displays. The result selection and the two
// curves of the time view (bar and dash) are kept consistent here, and while
// sound insulation is the function the reverberation settings answer for its
// reverberation part (SI_RT_MODE, SI_OCTAVE_RESOLUTION, its positions).
//
// Most handlers differ only in their parameters and in where a message goes;
// those are one-line specialisations of a few shapes. Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/SlmSettings/SpectrumSettings.h"
#include "ValueSets/AcousticsSets.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
// A core handler of a fixed set of parameters.
template <CParams::Enum... eIds>
class TRt60CoreHandlerFor : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
};

// A display's set goes to the signal processing, only while reverberation
// time is what is measured (also as the part of a sound insulation).
template <CParams::Enum... eIds>
class TRt60UiToDspWhenMapped : public TRt60CoreHandlerFor<eIds...>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};
// The same to the post-processing.
template <CParams::Enum... eIds>
class TRt60UiToPostProcWhenMapped : public TRt60CoreHandlerFor<eIds...>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};
// A display's set goes to the post-processing, then to the signal processing.
template <CParams::Enum... eIds>
class TRt60UiToPostProcAndDsp : public TRt60CoreHandlerFor<eIds...>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};
// What the post-processing reports is stored and shown.
template <CParams::Enum... eIds>
class TRt60PostProcStoreAndShow : public TRt60CoreHandlerFor<eIds...>
{
public:
    void handlePostProcParam(CStdMsg& msg) override { this->storeAndSendToAllUis(msg); }
};
// A display reads it from the post-processing, which answers the displays.
template <CParams::Enum... eIds>
class TRt60RequestFromPostProc : public TRt60CoreHandlerFor<eIds...>
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};
// A curve of the time view: stored, shown and told to the post-processing;
// read as its value, which sound insulation fixes.
template <CParams::Enum eId>
class TRt60CurveSelector : public TRt60CoreHandlerFor<eId>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eRequested, uint32_t u32Client) override;
};

class CRT60CommandsHandler final : public TRt60UiToDspWhenMapped<CParams::RT60_SET_LEVEL_MARKERS> {};
class CRT60VisibleHandler final
    : public TRt60UiToPostProcAndDsp<CParams::RT60_TIME_VISIBLE, CParams::RT60_LIVE_VISIBLE, CParams::RT60_TABLE_VISIBLE> {};
class CRt60PostProcCmdHandler final
    : public TRt60UiToPostProcWhenMapped<CParams::RT60_CYCLE_INCR, CParams::RT60_CYCLE_DELETION,
                                         CParams::RT60_MEAS_SERIES_POSITION_INCR> {};
class CRt60CycleHandler final
    : public TRt60PostProcStoreAndShow<CParams::RT60_VISIBLE_CYCLE, CParams::RT60_NUM_OF_CYCLES> {};
class CRt60ResultTableHandler final : public TRt60RequestFromPostProc<CParams::RT60_RESULT_TABLE> {};

// The dash curve: none while sound insulation is the function.
class CRt60DashSelectorHandler final : public TRt60CurveSelector<CParams::RT60_T_MEAS_DASH>
{
public:
    uint32_t getValue(CParams::Enum eId) override;
};
// The bar curve: the result of the sound insulation's reverberation mode
// (T20 or T30) while that is the function.
class CRt60BarSelectorHandler final : public TRt60CurveSelector<CParams::RT60_T_MEAS_BAR>
{
public:
    uint32_t getValue(CParams::Enum eId) override;
};

// The result selections (EDT, T15, T20, T30). One stays selected always; the
// post-processing learns of a change, and the curves follow it, when the
// display leaves the reverberation settings screen.
class CLevelDiffHandler final : public CCoreParamHandler
{
public:
    // In the order of preference.
    static constexpr std::array<CParams::Enum, 4> m_ParamTable = {
        CParams::RT60_RESULT_SELECT_T30, CParams::RT60_RESULT_SELECT_T20, CParams::RT60_RESULT_SELECT_T15,
        CParams::RT60_RESULT_SELECT_EDT};
    static constexpr std::array<CRT60TMeas::Enum, 4> ValueTable = {CRT60TMeas::T30, CRT60TMeas::T20, CRT60TMeas::T15,
                                                                   CRT60TMeas::EDT};

    // The stored selections count as sent already.
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    uint32_t getValue(CParams::Enum eId) override;

    // Changed selections to the post-processing; then the bar and the dash
    // move off results no longer selected (all of it when bForce).
    void updateDashAndBarSelection(bool bForce);

    static uint32_t getParamTableIndex(CParams::Enum eId);
    static uint32_t getNumOfSelections();
    // A 0 that would leave no result selected becomes 1.
    static uint32_t keepOneResultSelected(uint32_t u32Value);
    static bool isSelectionAvailable(CRT60TMeas::Enum eResult);
    static bool isSelectChangeNeeded(CRT60TMeas::Enum eResult);
    // The selected result of highest preference other than eExcept; OFF when none.
    static CRT60TMeas::Enum getNewSelection(CRT60TMeas::Enum eExcept);

private:
    void updatePostProc();
    // Stored and shown, then told to the post-processing.
    void setCurve(CParams::Enum eId, CRT60TMeas::Enum eValue);

    std::array<uint32_t, 4> m_au32LastSent{};
};

class CRt60OctaveResolutionHandler final : public TRt60CoreHandlerFor<CParams::RT60_OCTAVE_RESOLUTION>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    // The band resolution of the parameter that applies, as the analyser counts it.
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleAsciiRemoteRequest(CParams::Enum eId) override;
    // SI_OCTAVE_RESOLUTION while sound insulation is the function.
    static CParams::Enum getResponseParam();
};

class CRt60NumOfPositionHandler final : public TRt60CoreHandlerFor<CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS>
{
public:
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    // The sound insulation's count of the selected measurement (UNDEF for none).
    static CParams::Enum siPositionsParam();
};

class CRt60VisiblePosHandler final : public TRt60CoreHandlerFor<CParams::RT60_MEAS_SERIES_VISIBLE_POSITION>
{
public:
    void handlePostProcParam(CStdMsg& msg) override;
};

class CRt60ZoomPanYHandler final : public TRt60CoreHandlerFor<CParams::RT60_LEVEL_ZOOM_PAN_Y>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CRt60ZoomPanXHandler final : public TRt60CoreHandlerFor<CParams::RT60_ZOOM_PAN_X>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handleDspParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CRt60TriggerLevelHandler final : public TRt60CoreHandlerFor<CParams::RT60_MINIMUM_TRIGGER_LEVEL>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    static float getDefaultValue();
};

class CSoundInsulationActiveHandler final : public TRt60CoreHandlerFor<CParams::SOUND_INSULATION_ACTIVE>
{
public:
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// Which result the level markers of the live view describe.
class CLevelMarkerDescrHandler final : public TRt60CoreHandlerFor<CParams::RT60_LEVEL_MARKER_DESCR>
{
public:
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    static CRT60TMeas::Enum getSiDescr();
    // T30 when selected, else the first selected of T20, T15, EDT; T20 without any.
    static CRT60TMeas::Enum getRt60Descr();
};

extern CRT60CommandsHandler RT60CommandsHandler;
extern CRT60VisibleHandler RT60VisibleHandler;
extern CRt60PostProcCmdHandler Rt60PostProcCmdHandler;
extern CRt60CycleHandler Rt60CycleHandler;
extern CRt60DashSelectorHandler Rt60DashSelectorHandler;
extern CRt60BarSelectorHandler Rt60BarSelectorHandler;
extern CLevelDiffHandler Rt60LevelDiffHandler;
extern CRt60ResultTableHandler Rt60ResultTableHandler;
extern CRt60OctaveResolutionHandler Rt60OctaveResolutionHandler;
extern CRt60NumOfPositionHandler Rt60NumOfPositionHandler;
extern CRt60VisiblePosHandler Rt60VisiblePosHandler;
extern CRt60ZoomPanYHandler Rt60ZoomPanYHandler;
extern CRt60ZoomPanXHandler Rt60ZoomPanXHandler;
extern CInternalSiMapHandler Rt60LevelZoomYStartHandler;
extern CInternalSiMapHandler Rt60LevelZoomYResolutionHandler;
extern CInternalSiMapHandler Rt60ZoomXStartIdxHandler;
extern CInternalSiMapHandler Rt60ZoomXStopIdxHandler;
extern CRt60TriggerLevelHandler Rt60TriggerLevelHandler;
extern CSoundInsulationActiveHandler SoundInsulationActiveHandler;
extern CLevelMarkerDescrHandler LevelMarkerDescrHandler;
}  // namespace Qor_Engine
