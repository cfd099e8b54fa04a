#pragma once
// The active measurement function, and the handler that carries a change of
// it to every thread and manager of the measurement program.
//
// The system service owns the user's choice of MEAS_FUNCTION; this program
// only follows it. Core thread only.

#include "Core/CoreParamHandler.h"
#include "ValueSets/MeasFunction.h"

namespace Qor_Engine
{
// Read from the parameter memory. A stored value above NOISE_CURVES counts as
// SLM everywhere. The mapped function is the one whose engine really
// measures: for sound insulation, the base function of the selected
// sub-measurement (SI_TOP_MENU_SELECT), e.g. "T2" is measured as RT.
bool isMeasFunctionActive(CMeasFunction::Enum eFunction);
CMeasFunction::Enum getCurrentMeasFunction();
CMeasFunction::Enum getMappedMeasFunction();
bool isMappedMeasFunctionActive(CMeasFunction::Enum eFunction);

// MEAS_FUNCTION.
class CMeasFunctionHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEAS_FUNCTION); }

    // The system service's choice: applied to the whole program.
    void handlePavoCoreParam(CStdMsg& msg) override;
    // The remote service cannot choose the function: answered with code 3.
    void handleAsciiRemoteParam(CStdMsg& msg) override;
    // Read as every query reads it; the system service's request is answered
    // with it by the base.
    uint32_t getValue(CParams::Enum eId) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

    // Once, when the core thread starts: the threads and the recording
    // manager learn the stored (mapped) function.
    void initAtStartup();
    // Switches off the current function's measurement series ahead of a
    // change, at most once until that change has been handled.
    void disableDspMeasurementSeries();
    bool hasMeasFunctionChanged(uint32_t u32Function) const;
    void updateFolderStructure();
    // MEASUREMENT_OVERLOAD and RUN_STATUS back to their defaults, shown on
    // every display.
    void resetParams();

    bool isMeasurementSeriesDisabled() const { return m_bMeasSeriesDisabled; }

private:
    void applyChange(uint32_t u32Value);

    bool m_bMeasSeriesDisabled = false;
};
extern CMeasFunctionHandler MeasFunctionHandler;
}  // namespace Qor_Engine
