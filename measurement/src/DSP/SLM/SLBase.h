#pragma once
// What the DSP parameter handlers, the run-state control and the
// measurement-series control reach of the level engine: one interface, made
// of the run-state part and the series part that those controls already
// use, and the settings and requests of the handlers.

#include "DSP/RunState/RunStateItf.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Series/MSStateCtrl.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RecordingSelections.h"

namespace Qor_Engine
{
class CRT60;

class CSL_Base : public CSLRunStateItf, public CSLSeriesItf
{
public:
    ~CSL_Base() override = default;

    virtual void ResetXTChart(CSLMParam::eXTChartIdx eGraph) = 0;
    virtual void SetRecordingSpectrumSelection(CRecordingSpectrum::Enum eSelection) = 0;
    virtual void SetRecordingWBSignalSelection(unsigned n, CSlmLevelType::Enum* peTypes) = 0;
    virtual void SendXTChartToUI(unsigned u32ClientId) = 0;
    virtual void SetXTChartUIUpdateRate() = 0;
    virtual void UpdateNoiseLocatorPollingInterval() = 0;
    virtual void SetNoiseLocatorEnabled(COffOn::Enum eOn) = 0;
    virtual void SetAmbientNoiseInterval(float f32Ms) = 0;
    virtual void MSCalcAvgOnMSPositionEnableDisableEvent(bool bEnable) = 0;
    // Served in the next block.
    virtual void SetRemoteSnapshotEvent() = 0;
    virtual void Setk1DB(float f32Db) = 0;
    virtual void Setk2DB(float f32Db) = 0;
    virtual void ReadSLBackErase(float f32Seconds) = 0;
    virtual void LoadMSSLMPosition(CSlmResult::SData* pResult) = 0;
    virtual CRT60* getRT60() = 0;
};

// The engine the DSP handlers talk to; null while none exists.
void SetSLRef2SLMParamHandler(CSL_Base* pEngine);
CSL_Base* GetSLRef();
// False, after a CRIT line and an assertion, while no engine exists.
bool IsSLParentValid();
}  // namespace Qor_Engine
