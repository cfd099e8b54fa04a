#pragma once
// The sound-level engine of the signal-processing thread. Per block, after
// the input ranging, RunSL corrects the block (sound field, accessory),
// weights it once for every consumer, runs the chain of the active
// measurement function, records audio, sends the results to the displays
// (only while no DSP set-up is pending), serves the noise locator, the
// remote snapshot and the back-erase archive, and hands the corrected block
// on to the audio output.
//
// Built once by the signal-processing thread in its own thread and used only
// there: no locks. Nothing in the block path allocates except the payloads
// of outgoing messages.

#include "DSP/Audio/AudioOutput.h"
#include "DSP/Filters/FIRFilter.h"
#include "DSP/Filters/WeightingFilters.h"
#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/MSWideband.h"
#include "DSP/SLM/ReportAndLogging.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/SLM/MarkerTriggers.h"
#include "DSP/SLM/SLBase.h"
#include "DSP/SLM/WidebandACZ.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Spectrum/SLSpectrum.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "DSP/Thread/SignalProcThread.h"
#include "Payloads/NoiseLocLiveData.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Qor_Engine
{
// The neighbours of the engine; any may be null, then the program's own
// (DspOutputs(), DSPSetupCtrl, the system clock).
struct SSLLinks
{
    CWidebandOutput* pOutput = nullptr;
    const CDspSetupGate* pSetupGate = nullptr;
    CRunStateClock* pClock = nullptr;
};

// Live data for the viewer program outside the system, 920 bytes a record.
class CSL_LumexLiveData
{
public:
    static constexpr float INTERVAL_MS = 500.0f;

    CSL_LumexLiveData(EThreadXID eSender, CWidebandOutput& output);

    // SLM_LUMEX_LIVE_DATA_ACTIVE: 1 on.
    void SetEnabled(uint32_t u32Enabled) { m_u32Enabled = u32Enabled; }
    bool IsEnabled() const { return m_u32Enabled == 1; }

    // Every 500 ms, when enabled, the results of the level meter.
    void SendResultsWithUpdateTimer(CSL_WbACZ& wideband, CSL_Spectrum& spectrum, unsigned u32TimeMs);
    // Every 500 ms, when enabled, the record that the level meter is not active.
    void SendNotInSLMError();
    // At once, when enabled.
    void SendNow(CSL_WbACZ& wideband, CSL_Spectrum& spectrum, unsigned u32TimeMs);

private:
    // True on the blocks that complete the 500 ms.
    bool due();
    void send(CSL_WbACZ* pWideband, CSL_Spectrum* pSpectrum, unsigned u32TimeMs);

    EThreadXID m_eSender;
    CWidebandOutput& m_Output;
    uint32_t m_u32Enabled = 0;
    CSampleBlockInterval m_Interval;
    uint32_t m_u32Counter = 0;
};

class CSL final : public CSL_Base, public CNSamples, public CDspBlockProcessing
{
public:
    static constexpr float BACK_ERASE_INTERVAL_MS = 1000.0f;
    // The first slice of a measurement comes this many blocks after its
    // first full second.
    static constexpr int32_t BACK_ERASE_START_COUNT = -11;

    explicit CSL(EThreadXID eSender, const SSLLinks& links = {});
    ~CSL() override;
    CSL(const CSL&) = delete;
    CSL& operator=(const CSL&) = delete;

    // One ranged block of m_gNSamples samples; returns the corrected block.
    const float* RunSL(const float* pf32Block, CMeasAttr::SData& attr) override;
    // The audio output and the service tests run after the level
    // computation, on its corrected block.
    void RunAudioOut(const float* pf32Block) override { m_AudioOutput.Run(pf32Block); }
    void UpdateServiceTests() override { m_AudioOutput.UpdateServiceTests(); }
    void TriggerDebugFunction(unsigned u32Function) override { m_AudioOutput.TriggerDebugFunction(u32Function); }
    // Counts the block as lost while a measurement runs or is paused, and
    // marks the measurement's integrated values.
    void OnBlockLost() override;
    // Blocks of the current measurement the capture device did not deliver.
    uint32_t GetLostBlocks() const { return m_LostBlocks.get(); }

    // CSLRunStateItf
    unsigned GetActualSettlingTimeMsOnStart() override;
    void DoFastSettlingOnStart() override;
    void CopyPreLEQ() override;
    void SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload, bool bPause,
                       ERecLine eLine) override;
    void SendReporting(long long i64CycleStartMs, unsigned u32TimerMs, unsigned u32CycleLengthMs, bool bOverload,
                       CSlmResultReportStatus::Enum eStatus) override;
    void SendProvisionalReporting(long long i64StartMs, unsigned u32TimerMs, unsigned u32MeasMs,
                                  bool bOverload) override;
    void SendWeatherRecording(unsigned u32TimerMs, unsigned u32MeasMs, unsigned u32IntervalMs) override;
    void SendLumexLiveDataNow(unsigned u32TimeMs) override;
    void ResetOVRemote() override;
    void ResetLoggingAndXTChart() override;
    // CSLSeriesItf
    void MeasSeriesCopyActPositionResultsToMS(unsigned u32Position) override;
    int MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Position) override;
    SPositionParam MeasSequenceGetPositionParam(unsigned u32Position) override;
    void MeasSeriesAvgAddPosition() override;
    void MeasSeriesAvgDelPosition() override;
    void MeasSeriesMinMaxAddPosition() override;
    void MeasSeriesMinMaxDelPosition() override;
    // CSL_Base
    void ResetXTChart(CSLMParam::eXTChartIdx eGraph) override;
    void SetRecordingSpectrumSelection(CRecordingSpectrum::Enum eSelection) override;
    void SetRecordingWBSignalSelection(unsigned n, CSlmLevelType::Enum* peTypes) override;
    void SendXTChartToUI(unsigned u32ClientId) override;
    void SetXTChartUIUpdateRate() override;
    void UpdateNoiseLocatorPollingInterval() override;
    void SetNoiseLocatorEnabled(COffOn::Enum eOn) override;
    void SetAmbientNoiseInterval(float f32Ms) override;
    void MSCalcAvgOnMSPositionEnableDisableEvent(bool bEnable) override;
    void SetRemoteSnapshotEvent() override { m_bRemoteSnapshot = true; }
    void Setk1DB(float f32Db) override;
    void Setk2DB(float f32Db) override;
    void ReadSLBackErase(float f32Seconds) override;
    void LoadMSSLMPosition(CSlmResult::SData* pResult) override;
    CRT60* getRT60() override { return m_RT60Spectrum.getRT60(); }

    // The weightings' high-pass follows the function.
    void SetMeasFunction(CMeasFunction::Enum eFunction) { m_WeightingFilters.SetMeasFunction(eFunction); }
    // SLM_LUMEX_LIVE_DATA_ACTIVE.
    void SetLumexLiveDataEnabled(uint32_t u32Enabled) { m_LumexLiveData.SetEnabled(u32Enabled); }

    CSL_WbACZ& GetWideband() { return m_WbACZ; }
    CSL_Spectrum& GetSpectrum() { return m_SLSpectrum; }
    CCom_Spectrum& GetFilterBank() { return m_ComSpectrum; }
    CWbACZReportAndLogging& GetLogging() { return m_Logging; }
    bool IsNoiseLocatorEnabled() const { return m_bNoiseLocatorEnabled; }
    CRecordingSpectrum::Enum GetRecordingSpectrumSelection() const { return m_Logging.GetRecordingSpectrumSelection(); }

private:
    // The state the wideband levels read per block.
    class CContext final : public CWidebandContext
    {
    public:
        explicit CContext(CRunStateClock& clock) : m_Clock(clock) {}
        uint32_t GetRunState() const override;
        bool IsLoggingOn() const override;
        float GetLoggingIntervalMs() const override;
        uint64_t NowMs() const override;

    private:
        CRunStateClock& m_Clock;
    };

    class CProgramSetupGate final : public CDspSetupGate
    {
    public:
        bool isSetupPending() const override;
    };

    void applyCorrections(float* pf32Block);
    void sendResultsToDisplays(CMeasAttr::SData attr);
    void ManageBackErase();

    // Declared first: the members below reach them while being built.
    CProgramSetupGate m_ProgramSetupGate;
    CWidebandOutput* m_pOutput;
    const CDspSetupGate* m_pSetupGate;
    CContext m_Context;

    COVSticky m_OVSticky;
    CWeightingFilters m_WeightingFilters;
    CSoundFieldFilters m_SoundFieldFilters;
    CWeatherAndWindscreenFilters m_AccessoryFilters;
    CSlmSeriesView m_SeriesView;
    CCom_Spectrum m_ComSpectrum;
    CSL_Spectrum m_SLSpectrum;
    // The stages the program's wiring gives this engine, on its filter bank.
    std::unique_ptr<CLevelChainStages> m_pStages;
    CRT60SpectrumItf& m_RT60Spectrum;
    CSL_WbACZ m_WbACZ;
    // The level, periodic and event markers behind the wideband levels.
    CSL_WbMarkers m_Markers;
    CWbACZReportAndLogging m_Logging;
    CNoiseLocatorSyncItf& m_NoiseLocator;
    bool m_bNoiseLocatorEnabled = false;
    CKSetItf& m_KSet;
    CMicCalibrationItf& m_MicCalibration;
    CStipaSlmItf& m_Stipa;
    CSL_LumexLiveData m_LumexLiveData;
    // Restarts with each measurement.
    class CLostBlocks final : public CBandAndReset
    {
    public:
        void add()
        {
            ++m_u32Count;
            m_bSinceReport = true;
            m_bSincePosition = true;
        }
        uint32_t get() const { return m_u32Count; }
        // A block was lost since the last result record (of a timer cycle,
        // a split or the stop): that record's values integrated over it.
        bool isLostSinceReport() const { return m_bSinceReport; }
        void clearSinceReport() { m_bSinceReport = false; }
        // The same for the series position whose results are kept next.
        bool takeSincePosition()
        {
            const bool b = m_bSincePosition;
            m_bSincePosition = false;
            return b;
        }
        void reset() override
        {
            if (m_StartType != RESET_AT_START)
                return;
            m_u32Count = 0;
            m_bSinceReport = false;
            m_bSincePosition = false;
        }

    private:
        uint32_t m_u32Count = 0;
        bool m_bSinceReport = false;
        bool m_bSincePosition = false;
    };
    CLostBlocks m_LostBlocks;
    CSampleBlockInterval m_BackEraseInterval;
    int32_t m_i32BackEraseCounter = 0;
    uint32_t m_u32PrevRunState = CDspRunStateCtrl::STOPPED;
    bool m_bRemoteSnapshot = false;
    EThreadXID m_eSender;
    // The headphone/line output and its service test.
    CDspAudioOutput m_AudioOutput;
    // The block the corrections work on.
    std::array<float, CNSamples::MAX_NSAMPLES> m_af32Block{};
};
}  // namespace Qor_Engine
