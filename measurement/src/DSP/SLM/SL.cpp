#include "DSP/SLM/SL.h"

#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Time/TimeControl.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
CSL_Base* g_pSLRef = nullptr;
}  // namespace

void SetSLRef2SLMParamHandler(CSL_Base* pEngine)
{
    g_pSLRef = pEngine;
}

CSL_Base* GetSLRef()
{
    return g_pSLRef;
}

bool IsSLParentValid()
{
    if (g_pSLRef != nullptr)
        return true;
    ZEL_LOG(CRIT, "Fatal - CSL Obj Not assigned");
    ZEL_ASSERT(false, "0");
    return false;
}

// ---------------------------------------------------------------------------
// Neighbours

void CSL::OnBlockLost()
{
    const uint32_t u32State = DSPSLMRunState.getState();
    if (u32State != CDspRunStateCtrl::RUNNING && u32State != CDspRunStateCtrl::PAUSED)
        return;
    m_LostBlocks.add();
    m_WbACZ.MarkAudioLost();
}

uint32_t CSL::CContext::GetRunState() const
{
    return DSPSLMRunState.getState();
}

bool CSL::CContext::IsLoggingOn() const
{
    return SLMParam.m_u32LoggingOn == 1;
}

float CSL::CContext::GetLoggingIntervalMs() const
{
    return TimeControl.getRecording().getIntervalMs();
}

uint64_t CSL::CContext::NowMs() const
{
    return m_Clock.monotonicMs();
}

bool CSL::CProgramSetupGate::isSetupPending() const
{
    return DSPSetupCtrl.IsAnySetupInProgress();
}

// ---------------------------------------------------------------------------
// Live data

CSL_LumexLiveData::CSL_LumexLiveData(EThreadXID eSender, CWidebandOutput& output)
    : m_eSender(eSender), m_Output(output), m_Interval("live data", INTERVAL_MS)
{
}

bool CSL_LumexLiveData::due()
{
    if (m_u32Counter < m_Interval.GetIntervalBlocks())
    {
        ++m_u32Counter;
        return false;
    }
    m_u32Counter = 1;
    return true;
}

void CSL_LumexLiveData::SendResultsWithUpdateTimer(CSL_WbACZ& wideband, CSL_Spectrum& spectrum, unsigned u32TimeMs)
{
    if (due() && IsEnabled())
        send(&wideband, &spectrum, u32TimeMs);
}

void CSL_LumexLiveData::SendNotInSLMError()
{
    if (due() && IsEnabled())
        send(nullptr, nullptr, 0);
}

void CSL_LumexLiveData::SendNow(CSL_WbACZ& wideband, CSL_Spectrum& spectrum, unsigned u32TimeMs)
{
    if (IsEnabled())
        send(&wideband, &spectrum, u32TimeMs);
}

void CSL_LumexLiveData::send(CSL_WbACZ* pWideband, CSL_Spectrum* pSpectrum, unsigned u32TimeMs)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CLumexLiveData::SData));
    auto* pData = static_cast<CLumexLiveData::SData*>(h.dataptr());
    if (pData == nullptr)
        return;  // the next due block tries again
    std::memset(pData, 0, sizeof(*pData));
    if (pWideband == nullptr)
    {
        pData->Error = CLumexLiveDataError::NOTINSOUNDLEVELMETER;
    }
    else
    {
        pData->Error = CLumexLiveDataError::SUCCESS;
        pData->TimeValue = u32TimeMs;
        // The spectrum carries the overload the panels beside it show.
        pSpectrum->GetLiveDataSpectrumResults(pData->Spectrum, pWideband->getOverloadHold().isHeld());
        pWideband->GetLiveDataWidebandResults(pData->WbPanels);
    }
    CStdMsg msg(CParams::SLM_LUMEX_LIVE_DATA_RESULT, m_eSender, h);
    // The output owns the payload from here on, also when the send fails.
    m_Output.sendToCore(msg);
}

// ---------------------------------------------------------------------------
// The engine

CSL::CSL(EThreadXID eSender, const SSLLinks& links)
    : m_pOutput(links.pOutput != nullptr ? links.pOutput : &DspOutputs()),
      m_pSetupGate(links.pSetupGate != nullptr ? links.pSetupGate : &m_ProgramSetupGate),
      m_Context(links.pClock != nullptr ? *links.pClock : SystemRunStateClock()),
      m_SeriesView(DSPSlmMSStateCtrl),
      m_ComSpectrum(eSender),
      m_SLSpectrum(m_ComSpectrum),
      m_pStages(makeLevelChainStages(m_ComSpectrum, eSender)),
      m_RT60Spectrum(m_pStages->RT60Spectrum()),
      m_WbACZ(eSender, {}, SLMParam.m_eWBPercentileSource),
      m_Markers(eSender, m_WbACZ, m_pOutput),
      m_Logging(eSender, m_SLSpectrum, DSPSlmMSStateCtrl),
      m_NoiseLocator(m_pStages->NoiseLocator()),
      m_KSet(m_pStages->KSet()),
      m_MicCalibration(m_pStages->MicCalibration()),
      m_Stipa(m_pStages->Stipa()),
      m_LumexLiveData(eSender, *m_pOutput),
      m_BackEraseInterval("back-erase", BACK_ERASE_INTERVAL_MS),
      m_eSender(eSender)
{
    SWidebandLinks wb;
    wb.pPanels = SLMParam.m_aPanels;
    wb.pUnits = &DSPUnit;
    wb.pOutput = m_pOutput;
    wb.pSeries = &m_SeriesView;
    wb.pMarkers = &m_Markers;
    m_WbACZ.SetLinks(wb);
    m_SLSpectrum.SetSeriesView(&m_SeriesView);
    m_Logging.SetOutput(m_pOutput);
    m_Logging.SetNoiseLocatorResults(&m_NoiseLocator.GetResults());
    CSL_Wideband::SetContext(&m_Context);
    // The bank was built on the program's clock; its start-up wait runs on
    // the engine's from here on.
    m_ComSpectrum.GetFilterBank().ResetOnAnalogHWChange(CFractOctFilterBank::READY_AFTER_CONSTRUCTION_MS);

    DSPSLMRunState.setLevelEngine(this);
    DSPSlmMSStateCtrl.setLevelEngine(this);
    DSPSlmMSStateCtrl.setSetupGate(m_pSetupGate);
    SetSLRef2SLMParamHandler(this);
    m_ComSpectrum.SetSpectrumResolution(SLMParam.m_eSpectrumOctRes, true);
    m_ComSpectrum.SetSpectrumType(SLMParam.m_eSpectrumFwtw, true);
    m_WeightingFilters.SetMeasFunction(SLMParam.m_eMeasFunction);
    m_bRemoteSnapshot = false;
    m_Stipa.InitSpectrum();
}

CSL::~CSL()
{
    if (GetSLRef() == this)
        SetSLRef2SLMParamHandler(nullptr);
    DSPSlmMSStateCtrl.setLevelEngine(nullptr);
    DSPSlmMSStateCtrl.setSetupGate(nullptr);
    DSPSLMRunState.setLevelEngine(nullptr);
    CSL_Wideband::SetContext(nullptr);
}

void CSL::applyCorrections(float* pf32Block)
{
    const unsigned n = m_gNSamples;
    // Members outside the sets (the accessory's "not set yet") apply nothing.
    m_SoundFieldFilters.Apply(SLMParam.m_eSoundFieldCorrection, pf32Block, n);
    m_AccessoryFilters.Apply(SLMParam.m_eAccessoryCorrection, pf32Block, n);
}

const float* CSL::RunSL(const float* pf32Block, CMeasAttr::SData& attr)
{
    const unsigned n = m_gNSamples;
    float* pf32Samples = m_af32Block.data();
    std::memcpy(pf32Samples, pf32Block, n * sizeof(float));

    m_MicCalibration.AudioDataFilterAndStore(pf32Samples, attr);
    applyCorrections(pf32Samples);

    m_WeightingFilters.Filter(pf32Samples, n);
    const float* pf32A = m_WeightingFilters.GetWeightedSamples(CSlmSpectrumFwtw::A_FAST, false);
    const float* pf32C = m_WeightingFilters.GetWeightedSamples(CSlmSpectrumFwtw::C_FAST, false);
    const float* pf32Z = m_WeightingFilters.GetWeightedSamples(CSlmSpectrumFwtw::Z_FAST, true);

    switch (SLMParam.m_eMeasFunction)
    {
    case CMeasFunction::SLM:
        m_SLSpectrum.run(m_WeightingFilters.GetWeightedSamples(SLMParam.m_eSpectrumFwtw, false), attr);
        m_WbACZ.Run(pf32A, pf32C, pf32Z, attr);
        m_KSet.Run(pf32A, pf32C, attr);
        DSPSLMRunState.UpdateState(attr);
        DSPSlmMSStateCtrl.UpdateState();
        break;
    case CMeasFunction::REVERBERATION_TIME:
        m_RT60Spectrum.run(m_WeightingFilters.GetWeightedSamples(CSlmSpectrumFwtw::Z_FAST, false), pf32A, pf32Z, attr);
        RT60RunState().UpdateState(attr);
        break;
    case CMeasFunction::STIPA:
        m_Stipa.run(pf32A, pf32Z, attr);
        DSPSLMRunState.UpdateState(attr);
        break;
    default:
        // Sound insulation runs on the level-meter chain; noise curves has
        // no level chain in this thread.
        break;
    }

    m_MicCalibration.Run();
    RecordingAudio().Update(pf32Samples, n);

    if (!m_pSetupGate->isSetupPending())
        sendResultsToDisplays(attr);

    m_NoiseLocator.RunNL();

    if (attr.RangeViolation == CRangeViolation::SIGNAL_OVERLOAD)
        m_OVSticky.Set();
    if (m_bRemoteSnapshot)
    {
        const bool bOverload = m_OVSticky.ReadAndClear();
        m_SLSpectrum.RemoteDoMeasurementSnapshot(bOverload);
        m_WbACZ.RemoteDoWidebandMeasurementSnapshot(bOverload);
        m_bRemoteSnapshot = false;
    }

    ManageBackErase();
    return pf32Samples;
}

void CSL::sendResultsToDisplays(CMeasAttr::SData attr)
{
    switch (SLMParam.m_eMeasFunction)
    {
    case CMeasFunction::REVERBERATION_TIME:
        m_RT60Spectrum.SendResultsToUI(attr);
        m_LumexLiveData.SendNotInSLMError();
        break;
    case CMeasFunction::STIPA:
        m_Stipa.SendStipaResults(attr);
        m_LumexLiveData.SendNotInSLMError();
        break;
    case CMeasFunction::SLM:
    {
        m_SLSpectrum.SendResultsToUI(attr);
        m_WbACZ.SendWidebandResultsToUI(attr);
        m_Logging.SendXTChartToUIOnUpdateRequest();
        const CDspRunStateCtrl::EState eState = DSPSLMRunState.getState();
        if (eState != CDspRunStateCtrl::RUNNING && eState != CDspRunStateCtrl::PAUSED)
            m_LumexLiveData.SendResultsWithUpdateTimer(
                m_WbACZ, m_SLSpectrum,
                TimeControl.getMeasTimer().getValue() * CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS);
        if (m_bNoiseLocatorEnabled)
            m_NoiseLocator.SendResultsToUI();
        break;
    }
    default:
        break;
    }
    CZoomX& zoom = m_ComSpectrum.GetZoom();
    if (zoom.HasPendingChange())
    {
        zoom.ClearPendingChange();
        zoom.SendZoomToUI();
    }
}

void CSL::ManageBackErase()
{
    const uint32_t u32State = DSPSLMRunState.getState();
    if (m_u32PrevRunState == CDspRunStateCtrl::SETTLED && u32State == CDspRunStateCtrl::RUNNING)
    {
        CBackErase::m_BackEraseArchive.ResetAccess();
        m_i32BackEraseCounter = BACK_ERASE_START_COUNT;
    }
    m_u32PrevRunState = u32State;

    if (m_i32BackEraseCounter < static_cast<int32_t>(m_BackEraseInterval.GetIntervalBlocks()))
    {
        ++m_i32BackEraseCounter;
        return;
    }
    if (u32State == CDspRunStateCtrl::RUNNING)
        CBackErase::WriteNextSlice();
    m_i32BackEraseCounter = 1;
}

void CSL::ReadSLBackErase(float f32Seconds)
{
    float f32Time = f32Seconds;
    if (DSPSLMRunState.getState() == CDspRunStateCtrl::PAUSED)
    {
        const float f32SliceS =
            static_cast<float>(m_BackEraseInterval.GetIntervalBlocks()) * m_gPeriodPerBlockMs / 1000.0f;
        if (f32SliceS > 0.0f)
        {
            const float f32Slices = std::round(f32Seconds / f32SliceS);
            unsigned u32Slices = f32Slices > 0.0f ? static_cast<unsigned>(f32Slices) : 0u;
            CBackErase::ReadSlice(u32Slices);
            f32Time = std::round(static_cast<float>(u32Slices) * f32SliceS * 10.0f) / 10.0f;
        }
    }
    CStdMsg msg(CParams::SLM_BACK_ERASE, m_eSender, f32Time);
    m_pOutput->sendToAllClients(msg);
}

// ---------------------------------------------------------------------------
// Run state and series

unsigned CSL::GetActualSettlingTimeMsOnStart()
{
    const uint32_t u32Bank = m_ComSpectrum.GetRemainingSettlingTimeMs();
    const uint32_t u32Wideband = m_WbACZ.GetMaxSettlingTimeMs();
    return u32Bank > u32Wideband ? u32Bank : u32Wideband;
}

void CSL::DoFastSettlingOnStart()
{
    m_WbACZ.DoFastSettling();
    const unsigned u32Res = SLMParam.m_eSpectrumOctRes;
    m_ComSpectrum.InvalidateLiveBands(u32Res < CTwelfthSpectrumOctRes::ENUM_N
                                          ? CTwelfthSpectrumOctRes::m_u32NumBandsTable[u32Res]
                                          : 0u);
}

void CSL::CopyPreLEQ()
{
    m_WbACZ.CopyPreLEQ();
}

void CSL::SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload, bool bPause,
                        ERecLine eLine)
{
    // The final line stands for the whole measurement (or split): a gap in
    // its audio marks its values as out of range, the one range attribute
    // the line carries, so that nobody takes them for a measured level.
    const bool bLost = eLine == REC_LINE_FINAL && m_LostBlocks.isLostSinceReport();
    m_Logging.SendRecording(eType, u32TimerMs, u32MeasMs, bOverload || bLost, bPause, eLine == REC_LINE_FINAL);
}

void CSL::SendReporting(long long i64CycleStartMs, unsigned u32TimerMs, unsigned u32CycleLengthMs, bool bOverload,
                        CSlmResultReportStatus::Enum eStatus)
{
    // The result record says that its values integrated over lost audio as
    // the final line does; the next cycle or split starts unmarked.
    const bool bLost = m_LostBlocks.isLostSinceReport();
    m_LostBlocks.clearSinceReport();
    m_Logging.SendReporting(i64CycleStartMs, u32TimerMs, u32CycleLengthMs, bOverload || bLost, eStatus);
    const uint32_t u32Lost = m_LostBlocks.get();
    if (eStatus == CSlmResultReportStatus::STATUS_0 && u32Lost != 0)
        ZEL_LOG(WARNING, "Audio lost in the measurement: %u blocks (%u ms)", static_cast<unsigned>(u32Lost),
                static_cast<unsigned>(static_cast<float>(u32Lost) * gPeriodPerBlockMs() + 0.5f));
}

void CSL::SendProvisionalReporting(long long i64StartMs, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload)
{
    // The lost audio is read, not cleared: the final record still says it.
    const bool bLost = m_LostBlocks.isLostSinceReport();
    m_Logging.SendReporting(i64StartMs, u32TimerMs, u32MeasMs, bOverload || bLost, CSlmResultReportStatus::STATUS_0,
                            CParams::SLM_REPORT_RESULT_REPEAT);
}

void CSL::SendWeatherRecording(unsigned u32TimerMs, unsigned u32MeasMs, unsigned u32IntervalMs)
{
    m_Logging.SendWeatherRecording(u32TimerMs, u32MeasMs, u32IntervalMs);
}

void CSL::SendLumexLiveDataNow(unsigned u32TimeMs)
{
    m_LumexLiveData.SendNow(m_WbACZ, m_SLSpectrum, u32TimeMs);
}

void CSL::ResetOVRemote()
{
    m_OVSticky.Reset();
}

void CSL::ResetLoggingAndXTChart()
{
    m_Logging.ResetLoggingAndXTChart();
}

void CSL::MeasSeriesCopyActPositionResultsToMS(unsigned u32Position)
{
    SPositionParam param{};
    DSPSLMRunState.GetLastPositionTimeAndOV(&param);
    // A gap in the position's audio marks its record out of range through
    // the header's flag, as an overload does.
    if (m_LostBlocks.takeSincePosition())
        param.bFlag = true;
    m_SLSpectrum.CopyActPositionResultsToMS(u32Position, param);
    if (CMSWideband* pStore = CMSWidebandMgr::GetStore())
        pStore->CopyActPositionResultsToMS(u32Position);
}

int CSL::MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Position)
{
    return m_Logging.SendFinalReportingLine(eStatus, u32Position, MeasSequenceGetPositionParam(u32Position));
}

SPositionParam CSL::MeasSequenceGetPositionParam(unsigned u32Position)
{
    SPositionParam param{};
    if (u32Position == 0 || u32Position == CWidebandSeriesView::AVERAGE_POSITION_IDENT)
        return param;
    if (const CSL_MSSpectrum::SRecord* pRec = m_SLSpectrum.GetMSStore().GetRecord(u32Position))
    {
        param.u64StartTime = pRec->Header.u64StartTime;
        param.u32Param = pRec->Header.u32Param;
        param.bFlag = pRec->Header.u8Flag != 0;
    }
    return param;
}

void CSL::MeasSeriesAvgAddPosition()
{
    m_SLSpectrum.MSAvgAddPositionToCumulated();
    m_WbACZ.MSAvgAddPositionToCumulated();
}

void CSL::MeasSeriesAvgDelPosition()
{
    m_SLSpectrum.MSAvgDelPosition();
    m_WbACZ.MSAvgDelPosition();
}

void CSL::MeasSeriesMinMaxAddPosition()
{
    m_SLSpectrum.MSMinMaxAddPosition();
}

void CSL::MeasSeriesMinMaxDelPosition()
{
    m_SLSpectrum.MSMinMaxDelPosition();
}

void CSL::MSCalcAvgOnMSPositionEnableDisableEvent(bool bEnable)
{
    // Only a series waiting between its positions recomputes its averages.
    constexpr uint32_t SERIES_BETWEEN_POSITIONS = 4;
    if (DSPSlmMSStateCtrl.getState() != SERIES_BETWEEN_POSITIONS)
    {
        DSPSlmMSStateCtrl.UpdateUI();
        return;
    }
    CMSPosition& positions = DSPSlmMSStateCtrl.getPositions();
    positions.EnableVisiblePosition(bEnable);
    DSPSlmMSStateCtrl.UpdateUI();
    m_SLSpectrum.MSAvgReset();
    m_WbACZ.MSAvgReset();
    for (unsigned i = 1; i <= positions.getNPositions(); ++i)
    {
        if (!positions.IsPositionEnabled(i))
            continue;
        m_SLSpectrum.MSAvgLoadMSPositionToAverage(i, 0);
        m_WbACZ.MSAvgLoadMSPositionToAverage(i, 0);
    }
}

void CSL::LoadMSSLMPosition(CSlmResult::SData* pResult)
{
    if (pResult == nullptr)
        return;
    const CSlmResultSpectrumData::SData& spectra = pResult->SpectrumData;
    if (spectra.NumValidBands == 0 || pResult->Setup.ReportStatus == CSlmResultReportStatus::STATUS_4)
        return;
    const unsigned n = spectra.NumValidBands;
    if (n != 12 && n != 36 && n != 66 && n != 132)
    {
        ZEL_ASSERT(false, "0");
        return;
    }
    if (n != m_ComSpectrum.GetNumBands())
    {
        // Measured at another resolution: nothing of it fits.
        ZEL_ASSERT(false, "0");
        ZEL_LOG(ERROR,
                "DSP: Set results do not have the same Resolution (as the active one) Or a Setter function Does not "
                "exists");
        return;
    }
    unsigned u32Target = 0;
    const bool bEnabled = pResult->PositionEnabled != 0;
    if (DSPSlmMSStateCtrl.isActive())
    {
        CMSPosition& positions = DSPSlmMSStateCtrl.getPositions();
        positions.Increment(bEnabled);
        positions.Keep();
        u32Target = positions.getNPositions();
    }
    const auto eUnit = static_cast<CUnits::Enum>(pResult->Setup.SpectrumUnit);
    m_SLSpectrum.SetAllSpectrumResults(&spectra, eUnit, u32Target);
    m_Logging.SetAllWidebandResults(&pResult->WbData, u32Target);
    if (u32Target != 0)
    {
        SPositionParam param{};
        param.u64StartTime = static_cast<uint64_t>(pResult->Setup.GeneralSetup.StartTime);
        param.u32Param = pResult->WbData.ElapsedMs;
        param.bFlag = spectra.RangeViolation == 2;
        m_SLSpectrum.SetMSPositionParam(param, u32Target);
    }
    if (u32Target != 0 && bEnabled)
    {
        ZEL_ASSERT(pResult->WbData.ElapsedMs != 0, "PositionTotalRunTimeInMs != 0");
        m_SLSpectrum.MSAvgLoadMSPositionToAverage(u32Target, pResult->WbData.ElapsedMs);
        m_WbACZ.MSAvgLoadMSPositionToAverage(u32Target, pResult->WbData.ElapsedMs);
    }
}

// ---------------------------------------------------------------------------
// Settings

void CSL::ResetXTChart(CSLMParam::eXTChartIdx eGraph)
{
    m_Logging.ResetXTChart(eGraph);
}

void CSL::SetRecordingSpectrumSelection(CRecordingSpectrum::Enum eSelection)
{
    m_Logging.SetRecordingSpectrumSelection(eSelection);
}

void CSL::SetRecordingWBSignalSelection(unsigned n, CSlmLevelType::Enum* peTypes)
{
    m_Logging.SetRecordingWBSignalSelection(n, peTypes);
}

void CSL::SendXTChartToUI(unsigned u32ClientId)
{
    m_Logging.SendXTChartToUI(u32ClientId);
}

void CSL::SetXTChartUIUpdateRate()
{
    m_Logging.SetXTChartUpdateRate(TimeControl.getRecording().getIntervalMs());
}

void CSL::UpdateNoiseLocatorPollingInterval()
{
    CSampleBlockInterval& interval = m_NoiseLocator.GetPollingInterval();
    interval.SetInterval(0.8f * TimeControl.getRecording().getIntervalMs());
    interval.Reset();
}

void CSL::SetNoiseLocatorEnabled(COffOn::Enum eOn)
{
    m_bNoiseLocatorEnabled = (eOn == COffOn::ON);
    m_NoiseLocator.SetEnabled(m_bNoiseLocatorEnabled);
}

void CSL::SetAmbientNoiseInterval(float f32Ms)
{
    m_Stipa.SetupAmbientNoiseProgress(static_cast<float>(GetActualSettlingTimeMsOnStart()) + f32Ms);
}

void CSL::Setk1DB(float f32Db)
{
    CSL_Wideband::Setk1DB(f32Db);
}

void CSL::Setk2DB(float f32Db)
{
    CSL_Wideband::Setk2DB(f32Db);
}
}  // namespace Qor_Engine
