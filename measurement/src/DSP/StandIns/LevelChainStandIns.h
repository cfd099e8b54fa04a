#pragma once
// STAND-IN for the stages of the level computation that are not built yet:
// the speech-intelligibility front end and the K-set measurement. Each
// has exactly the operations the level engine calls, computes nothing and
// sends nothing, so the engine
// runs its real stages (weightings, corrections, wideband levels, run state,
// back-erase, live data) around them. Per-block operations stay silent; the
// others log at DEBUG that they were called. The program's wiring
// (Core/StaticThreads.cpp) hands them to the engine through the interfaces of
// DSP/SLM/LevelChainStages.h; replace each there by the real class and delete
// it here.

#include "DSP/Calibration/DSPProgressBar.h"
#include "DSP/Calibration/MicCalibration.h"
#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/NoiseLocator/DSPSyncNoiseLocator.h"
#include "DSP/RT60/RT60Spectrum.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Spectrum/SLSpectrum.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SpectrumSelections.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CSTIPASLM final : public CStipaSlmItf
{
public:
    explicit CSTIPASLM(CCom_Spectrum& bank) : m_Bank(bank) {}
    void InitSpectrum() override;
    void run(const float* pf32A, const float* pf32Z, CMeasAttr::SData attr) override;
    void SendStipaResults(CMeasAttr::SData attr) override;
    void SetupAmbientNoiseProgress(float f32Ms) override { m_AmbientNoiseProgress.Setup(f32Ms); }
    CDSPProgressBar& GetAmbientNoiseProgress() { return m_AmbientNoiseProgress; }

private:
    CCom_Spectrum& m_Bank;
    CDSPProgressBar m_AmbientNoiseProgress;
};

class CSL_KSet final : public CKSetItf
{
public:
    void Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr) override;
};

// The stages of one engine, on its filter bank: the real reverberation-time
// front end and noise-locator link beside the stand-ins.
class CLevelChainStandIns final : public CLevelChainStages
{
public:
    CLevelChainStandIns(CCom_Spectrum& bank, EThreadXID eSender)
        : m_RT60Spectrum(eSender, bank), m_Stipa(bank), m_NoiseLocator(eSender, NoiseLocatorHandOverQueue())
    {
    }
    CRT60SpectrumItf& RT60Spectrum() override { return m_RT60Spectrum; }
    CStipaSlmItf& Stipa() override { return m_Stipa; }
    CKSetItf& KSet() override { return m_KSet; }
    CMicCalibrationItf& MicCalibration() override { return m_MicCalibration; }
    CNoiseLocatorSyncItf& NoiseLocator() override { return m_NoiseLocator; }

private:
    CRT60_Spectrum m_RT60Spectrum;
    CSTIPASLM m_Stipa;
    CSL_KSet m_KSet;
    CMicCalibration m_MicCalibration;
    CDSPSyncNoiseLocator m_NoiseLocator;
};
}  // namespace Qor_Engine
