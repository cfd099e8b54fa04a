#pragma once
// The level meter's panel selections in the signal processing: which level
// type each of the five display panels shows. Signal-processing thread only.

#include "DSP/Thread/DspParamHandler.h"
#include "DSP/SLM/WidebandPanel.h"

namespace Qor_Engine
{
// SLM_PANEL_n_SIGNAL: panel n's level type (CWidebandPanel::setSignal).
class CDspSLMPanelSignal final : public CDspParamHandler
{
public:
    explicit CDspSLMPanelSignal(unsigned u32Panel) : m_u32Panel(u32Panel) {}
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;

private:
    unsigned m_u32Panel;
};

extern CDspSLMPanelSignal DspSLMPanelSignal[CWidebandPanel::PANELS_N];
}  // namespace Qor_Engine
