#include "DSP/StandIns/LevelChainStandIns.h"

#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
CDspRT60RunStateCtrl DspRT60RunState;
CRecordingAudioCtrl RecordingAudioCtrl;

void CZoomX::SendZoomToUI()
{
    ZEL_LOG(DEBUG, "stand-in: spectrum zoom not sent");
}

CCom_Spectrum::CCom_Spectrum(EThreadXID eSender) : m_eSender(eSender) {}

void CCom_Spectrum::SetSpectrumResolution(CTwelfthSpectrumOctRes::Enum eResolution, bool bInit)
{
    (void)bInit;
    m_eResolution = eResolution;
    ZEL_LOG(DEBUG, "stand-in: filter bank resolution %u", static_cast<unsigned>(eResolution));
}

void CCom_Spectrum::SetSpectrumType(CSlmSpectrumFwtw::Enum eType, bool bInit)
{
    (void)bInit;
    m_eType = eType;
    ZEL_LOG(DEBUG, "stand-in: filter bank weighting %u", static_cast<unsigned>(eType));
}

void CCom_Spectrum::InvalidateLiveBands(unsigned u32Bands)
{
    ZEL_LOG(DEBUG, "stand-in: %u live bands invalidated", u32Bands);
}

void CCom_Spectrum::SendCursorToPostProc()
{
    ZEL_LOG(DEBUG, "stand-in: spectrum cursor not sent (sender %u)", static_cast<unsigned>(m_eSender));
}

void CSL_Spectrum::run(const float* pf32Weighted, CMeasAttr::SData attr)
{
    (void)pf32Weighted;
    (void)attr;
}

void CSL_Spectrum::SendResultsToUI(CMeasAttr::SData attr)
{
    (void)attr;
}

void CSL_Spectrum::RemoteDoMeasurementSnapshot(bool bOverload)
{
    m_bSnapshotOverload = bOverload;
    ZEL_LOG(DEBUG, "stand-in: spectrum snapshot (overload %d)", bOverload ? 1 : 0);
}

void CSL_Spectrum::GetLiveDataSpectrumResults(CLiveSpectrumData::SData& spectrum, bool bBin)
{
    (void)bBin;
    std::memset(&spectrum, 0, sizeof(spectrum));
    spectrum.Resolution = m_Bank.GetResolution();
}

void CRT60_Spectrum::run(const float* pf32Z, const float* pf32A, const float* pf32ZWideband, CMeasAttr::SData attr)
{
    (void)m_Bank;
    (void)pf32Z;
    (void)pf32A;
    (void)pf32ZWideband;
    (void)attr;
}

void CRT60_Spectrum::SendResultsToUI(CMeasAttr::SData attr)
{
    (void)attr;
}

void CDspRT60RunStateCtrl::SetCoreEvent(COnCoreRunstatEvent::Enum eEvent)
{
    ZEL_LOG(DEBUG, "stand-in: reverberation run state got event %u", static_cast<unsigned>(eEvent));
}

void CDspRT60RunStateCtrl::UpdateState(CMeasAttr::SData attr)
{
    (void)attr;
}

void CDspRT60RunStateCtrl::Reset()
{
    ZEL_LOG(DEBUG, "stand-in: reverberation run state reset");
}

void CDSPProgressBar::Setup(float f32Ms)
{
    m_f32DurationMs = f32Ms;
    ZEL_LOG(DEBUG, "stand-in: progress bar over %.0f ms", static_cast<double>(f32Ms));
}

void CSTIPASLM::InitSpectrum()
{
    (void)m_Bank;
    ZEL_LOG(DEBUG, "stand-in: speech-intelligibility spectrum initialised");
}

void CSTIPASLM::run(const float* pf32A, const float* pf32Z, CMeasAttr::SData attr)
{
    (void)pf32A;
    (void)pf32Z;
    (void)attr;
}

void CSTIPASLM::SendStipaResults(CMeasAttr::SData attr)
{
    (void)attr;
}

void CSL_KSet::Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr)
{
    (void)pf32A;
    (void)pf32C;
    (void)attr;
}

void CMicCalibration::AudioDataFilterAndStore(float* pf32Samples, CMeasAttr::SData attr)
{
    (void)pf32Samples;
    (void)attr;
}

void CMicCalibration::Run() {}

CDSPSyncNoiseLocator::CDSPSyncNoiseLocator() : m_PollingInterval("noise locator polling", 800.0f) {}

void CDSPSyncNoiseLocator::SendResultsToUI() {}

void CDSPSyncNoiseLocator::RunNL() {}

CWbACZReportAndLogging::CWbACZReportAndLogging(EThreadXID eSender)
    : m_eSender(eSender), m_XTChartInterval("time chart update", 500.0f)
{
}

void CWbACZReportAndLogging::SendXTChartToUIOnUpdateRequest()
{
    (void)m_eSender;
}

void CWbACZReportAndLogging::SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload,
                                           bool bPause, bool bFinal)
{
    ZEL_LOG(DEBUG, "stand-in: logging line type %u at %u ms (timer %u ms, overload %d, pause %d, final %d)",
            static_cast<unsigned>(eType), u32MeasMs, u32TimerMs, bOverload ? 1 : 0, bPause ? 1 : 0, bFinal ? 1 : 0);
}

void CWbACZReportAndLogging::SendReporting(long long i64CycleStartMs, unsigned u32TimerMs, unsigned u32CycleLengthMs,
                                           bool bOverload, CSlmResultReportStatus::Enum eStatus)
{
    ZEL_LOG(DEBUG, "stand-in: report of cycle %lld + %u ms (timer %u ms, overload %d, status %u)", i64CycleStartMs,
            u32CycleLengthMs, u32TimerMs, bOverload ? 1 : 0, static_cast<unsigned>(eStatus));
}

void CWbACZReportAndLogging::SendWeatherRecording(unsigned u32TimerMs, unsigned u32MeasMs, unsigned u32IntervalMs)
{
    ZEL_LOG(DEBUG, "stand-in: weather line at %u ms (timer %u ms, interval %u ms)", u32MeasMs, u32TimerMs,
            u32IntervalMs);
}

int CWbACZReportAndLogging::SendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Position)
{
    ZEL_LOG(DEBUG, "stand-in: final series line of position %u (status %u)", u32Position,
            static_cast<unsigned>(eStatus));
    return 1;
}

void CWbACZReportAndLogging::ResetLoggingAndXTChart()
{
    ZEL_LOG(DEBUG, "stand-in: logging and chart reset");
}

void CWbACZReportAndLogging::ResetXTChart(unsigned u32Graph)
{
    ZEL_LOG(DEBUG, "stand-in: chart graph %u reset", u32Graph);
}

void CWbACZReportAndLogging::SendXTChartToUI(unsigned u32ClientId)
{
    ZEL_LOG(DEBUG, "stand-in: chart not sent to client %u", u32ClientId);
}

void CWbACZReportAndLogging::SetRecordingWBSignalSelection(unsigned n, const CSlmLevelType::Enum* peTypes)
{
    (void)peTypes;
    ZEL_LOG(DEBUG, "stand-in: %u wideband signals selected for logging", n);
}

void CRecordingAudioCtrl::Update(const float* pf32Samples, unsigned n)
{
    (void)pf32Samples;
    (void)n;
}
}  // namespace Qor_Engine
