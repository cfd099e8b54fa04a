#pragma once
// The level meter's percentile, gliding-Leq and time-chart settings in the
// core: the seven percentages and four gliding times (checked, stored and
// forwarded, with the two commands that restore their defaults), the chart's
// curve signals, its vertical zoom, its resolution and its data requests.
//
// Core thread only.

#include "Core/CoreParamHandler.h"

#include <cstdint>

namespace Qor_Engine
{
// A percentage or gliding time from a display: the change guard, a result
// reset when the value changes, the percentages limited to 0.1 .. 99.9,
// then to the displays and the signal processing.
class CPercentileHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

class CGlidingEqTimeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

// The defaults of a list, each handed to its own handler as the local
// display's set; nothing while a measurement runs.
class CDefaultsResetHandler : public CCoreParamHandler
{
public:
    CDefaultsResetHandler(CParams::Enum eCommand, CParams::Enum eFirst, CParams::Enum eLast)
        : m_eCommand(eCommand), m_eFirst(eFirst), m_eLast(eLast)
    {
    }
    bool registerObjectToDispatcher() override { return registerMyParam(m_eCommand); }
    void handleUiParam(CStdMsg& msg) override;

private:
    CParams::Enum m_eCommand;
    CParams::Enum m_eFirst;
    CParams::Enum m_eLast;
};
class CPercentileResetHandler final : public CDefaultsResetHandler
{
public:
    CPercentileResetHandler()
        : CDefaultsResetHandler(CParams::SLM_PERCENTILE_RESET_TO_DEFAULT, CParams::SLM_PERCENTILE_1,
                                CParams::SLM_PERCENTILE_7)
    {
    }
};
class CGlidingEqTimeResetHandler final : public CDefaultsResetHandler
{
public:
    CGlidingEqTimeResetHandler()
        : CDefaultsResetHandler(CParams::SLM_GLIDING_RESET_TO_DEFAULT, CParams::SLM_GLIDLEQ_1, CParams::SLM_GLIDLEQ_4)
    {
    }
};

class CSlmXtChartGraphSignalHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

// Only the base: a display request is answered with the stored value.
class CXtChartZoomHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
};

class CXtChartZoomPanYHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_XT_CHART_ZOOM_PAN_Y); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CXtChartResolutionHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_XT_CHART_RESOLUTION); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The chart data: a display's request goes to the signal processing, whose
// answer goes back to that display alone.
class CSLMXtChartDataHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_XT_CHART_DATA); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleDspParam(CStdMsg& msg) override;
};

extern CPercentileHandler PercentileHandler;
extern CPercentileResetHandler PercentileResetHandler;
extern CGlidingEqTimeHandler GlidingEqTimeHandler;
extern CGlidingEqTimeResetHandler GlidingEqTimeResetHandler;
extern CSlmXtChartGraphSignalHandler SlmXtChartGraphSignalHandler;
extern CXtChartZoomHandler XtChartZoomHandler;
extern CXtChartZoomPanYHandler XtChartZoomPanYHandler;
extern CXtChartResolutionHandler XtChartResolutionHandler;
extern CSLMXtChartDataHandler SLMXtChartDataHandler;
}  // namespace Qor_Engine
