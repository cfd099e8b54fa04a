#pragma once
// The level meter's spectrum view in the core: resolution, weighting, cursor
// mode, hold time, zoom and the two graphs' signals, with the signal manager
// that maps the 17 signals the displays offer (three "hold" entries, one per
// hold time) onto the 16 selections the signal processing computes and one
// hold time shared by both graphs. While sound insulation is the active
// function several answers are fixed or come from its own parameters.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// No state of its own: every operation is static and reads the parameter
// memory.
class CSpectrumSignalManager
{
public:
    enum EGraph : uint32_t
    {
        DASH = 0,
        BAR = 1,
        GRAPH_N = 2,
    };

    static void setSignal(CSlmSpectrumSignalUi::Enum eUi, EGraph eGraph);
    static void setSignalSelect(CSlmSpectrumSignalSelect::Enum eSelect, EGraph eGraph);
    static void setHoldTime(CSlmSpectrumHoldTime::Enum eHold);
    static void sendSignalUi(EGraph eGraph, uint32_t u32Client);
    static void sendVisualize(EGraph eGraph, uint32_t u32Client);
    static void sendVisualize();
    static CSlmSpectrumFwtwVisualize::Enum getVisualize(CSlmSpectrumSignalSelect::Enum eSelect,
                                                        CSlmSpectrumFwtw::Enum eFwtw);
    static CSlmSpectrumFwtwVisualize::Enum getVisualize(CSlmSpectrumSignalSelect::Enum eSelect);

    // The display signal and the selection a graph shows now.
    static CSlmSpectrumSignalUi::Enum getSignalUi(EGraph eGraph);
    static CSlmSpectrumSignalSelect::Enum getShownSelection(EGraph eGraph);
};

class CSpectrumOctResHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPECTRUM_OCTRES); }
    void handleUiParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSpectrumCursorModeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPECTRUM_CURSOR_MODE); }
    void handleUiParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSpectrumHoldTimeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPECTRUM_HOLD_TIME); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CSpectrumFwTwHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPECTRUM_FWTW); }
    void handleUiParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSpectrumSignalHandler final : public CCoreParamHandler
{
public:
    CSpectrumSignalHandler(CParams::Enum eId, CSpectrumSignalManager::EGraph eGraph) : m_eId(eId), m_eGraph(eGraph) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    CParams::Enum m_eId;
    CSpectrumSignalManager::EGraph m_eGraph;
};

class CSpectrumSignalSelectHandler final : public CCoreParamHandler
{
public:
    explicit CSpectrumSignalSelectHandler(CParams::Enum eId) : m_eId(eId) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    uint32_t getValue(CParams::Enum eId) override;

private:
    CParams::Enum m_eId;
};

// A level-meter parameter whose value in sound insulation is its twin's.
class CInternalSiMapHandler final : public CCoreParamHandler
{
public:
    CInternalSiMapHandler(CParams::Enum eId, CParams::Enum eSiTwin) : m_eId(eId), m_eSiTwin(eSiTwin) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    uint32_t getValue(CParams::Enum eId) override;

private:
    CParams::Enum m_eId;
    CParams::Enum m_eSiTwin;
};

class CSpectrumParamHandlerZoomPanX final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPECTRUM_ZOOM_PAN_X); }
    void handleUiParam(CStdMsg& msg) override;
    void handleDspParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CSpectrumParamHandlerZoomPanY final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_SPECTRUM_ZOOM_PAN_Y); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The cursor's frequency and label: a display's request goes to the signal
// processing; its answer goes to the display named in the message.
class CSpectrumParamHandlerCursorFreqAndWBLabel final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleDspParam(CStdMsg& msg) override;
};

// Display sets straight to the signal processing; nothing stored or echoed.
class CSpectrumVisible final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override { CoreOutbox.sendToDspBypassChecks(msg); }
};
class CSpectrumParamHandlerNoUIForward final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_BACK_ERASE); }
    void handleUiParam(CStdMsg& msg) override { CoreOutbox.sendToDspBypassChecks(msg); }
};

extern CSpectrumOctResHandler SpectrumOctResHandler;
extern CSpectrumCursorModeHandler SpectrumCursorModeHandler;
extern CSpectrumHoldTimeHandler SpectrumHoldTimeHandler;
extern CSpectrumFwTwHandler SpectrumFwTwHandler;
extern CSpectrumSignalHandler SpectrumDashSignalHandler;
extern CSpectrumSignalHandler SpectrumBarSignalHandler;
extern CSpectrumSignalSelectHandler SpectrumSignalSelectDashHandler;
extern CSpectrumSignalSelectHandler SpectrumSignalSelectBarHandler;
extern CInternalSiMapHandler SlmSpectrumZoomYStartHandler;
extern CInternalSiMapHandler SlmSpectrumZoomYResolutionHandler;
extern CInternalSiMapHandler SlmSpectrumZoomXStartIdxHandler;
extern CInternalSiMapHandler SlmSpectrumZoomXStopIdxHandler;
extern CSpectrumParamHandlerZoomPanX SpectrumParamHandlerZoomPanX;
extern CSpectrumParamHandlerZoomPanY SpectrumParamHandlerZoomPanY;
extern CSpectrumParamHandlerCursorFreqAndWBLabel SpectrumParamHandlerCursorFreqAndWBLabel;
extern CSpectrumVisible SpectrumVisible;
extern CSpectrumParamHandlerNoUIForward SpectrumParamHandlerNoUIForward;
}  // namespace Qor_Engine
