#pragma once
// The records the level meter leaves behind: the logging line at the end of
// each logging interval and the final line of a measurement (the selected
// wideband values, optionally the interval spectra), the full result record
// of a report or a series position, the weather line frame, and the
// two-graph level-versus-time chart of the displays with its ring buffers.
//
// The values of each interval are picked here and kept until the next pick;
// the records go to the core thread as payloads (which passes them on to the
// recording thread and the result managers), the chart to the displays.
// Signal-processing thread only; a record costs one payload buffer, nothing
// else in it allocates.

#include "CParams.h"
#include "DSP/LevelBlocks/RingBuffer.h"
#include "DSP/SLM/MSWideband.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/WidebandLinks.h"
#include "DSP/RunState/RunStateItf.h"
#include "Payloads/SlmResults.h"
#include "Payloads/UiPopupChartMarker.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RecordingSelections.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CSL_Spectrum;
class CMSStateCtrl;

class CWbACZReportAndLogging final : public CMSWidebandMgr
{
public:
    static constexpr unsigned CHART_POINTS = CXtChartLine::POINTS_N;
    static constexpr int32_t CHART_COUNTER_RESTART = -11;
    static constexpr float SHORT_LOG_INTERVAL_MS = 120.0f;
    // p0^2: the square of 20 uPa.
    static constexpr float P0_SQUARE = 3.9999998e-10f;

    // The spectrum gives the spectral parts of the records; the series state
    // control the enabled state of positions.
    CWbACZReportAndLogging(EThreadXID eSender, CSL_Spectrum& spectrum, const CMSStateCtrl& series);

    void SetOutput(CWidebandOutput* pOutput) { m_pOutput = pOutput; }
    // Where the logging lines take the noise locator's last record from.
    void SetNoiseLocatorResults(const CNoiseLocResults::SData* pResults) { m_pNoiseLocResults = pResults; }

    // The values of the interval (type 1) or the whole measurement (type 0);
    // feeds the chart and restarts the logging interval.
    void PickAndSaveLoggingResults(EMeasType eType, bool bOverload, bool bPaused);
    // The logging line (or the final line), with the spectrum line when one
    // is selected. Nothing is sent while the logging is off.
    void SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload, bool bPaused,
                       bool bFinal);
    // The result record, to the core as SLM_RESULT or, as the result so far
    // of a measurement that goes on, as SLM_REPORT_RESULT_REPEAT.
    void SendReporting(long long i64ReportTimeMs, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload,
                       CSlmResultReportStatus::Enum eStatus, CParams::Enum eParam = CParams::SLM_RESULT);
    // The result record of a series position or of the average; 1 when sent.
    int SendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Position,
                               const SPositionParam& header);
    void SendWeatherRecording(unsigned u32TimerMs, unsigned u32MeasMs, unsigned u32IntervalMs);

    // The selected values in dB and the range words of the last pick.
    void GetSelectedLoggingResults(CRecordingSlmWbData::SData* pRecord);
    // All values in dB: the current values (position 0), a stored position or
    // the series average.
    void GetAllWidebandResults(EMeasType eType, bool bOverload, CRecordingSlmWbData::SData* pRecord,
                               unsigned u32Position);
    // A stored record (in dB) back into the current values, a stored position
    // or the series averages.
    void SetAllWidebandResults(const CRecordingSlmWbData::SData* pRecord, unsigned u32Position);
    void FillResultAttribut(CRecordingSlmWbData::SData* pRecord, bool bOverload);

    void SetRecordingWBSignalSelection(unsigned n, const CSlmLevelType::Enum* peTypes);
    void SetRecordingSpectrumSelection(CRecordingSpectrum::Enum eSelection) { m_eSpectrumSelection = eSelection; }
    CRecordingSpectrum::Enum GetRecordingSpectrumSelection() const { return m_eSpectrumSelection; }

    // Chart.
    void StoreXTChartInRingbuffer();
    void GetXTChartLoggingResults(CXtChart::SData* pChart) const;
    void SendXTChartToUI(unsigned u32ClientId);
    void SendXTChartToUIOnUpdateRequest();
    void ResetLoggingAndXTChart();
    void ResetXTChart(unsigned u32Graph);
    // 100 ms below a logging interval of 120 ms, else 500 ms; the count restarts.
    void SetXTChartUpdateRate(float f32LoggingIntervalMs);
    uint32_t GetXTChartIntervalBlocks() const { return m_u32ChartBlocks; }

    float GetPickedValue(CSlmLevelType::Enum eType) const { return m_af32Picked[eType]; }
    bool GetPauseFlag() const { return m_bPaused; }

private:
    // A value in the native unit of its level type's unit set as a mean
    // square (V^2), and back.
    float preScale(CSlmLevelType::Enum eType, float f32Value) const;
    float undoPreScale(CSlmLevelType::Enum eType, float f32Value) const;

    EThreadXID m_eSender;
    CSL_Spectrum& m_Spectrum;
    const CMSStateCtrl& m_Series;
    CWidebandOutput* m_pOutput = nullptr;
    const CNoiseLocResults::SData* m_pNoiseLocResults = nullptr;
    float m_f32ChartIntervalMs = 500.0f;
    uint32_t m_u32ChartBlocks;
    int32_t m_i32ChartCounter = 0;
    CRingBuffer<float> m_aChart[CSLMParam::XT_CHART_N];
    bool m_abNewData[CSLMParam::XT_CHART_N] = {};
    bool m_bChartSendRequest = false;
    float m_af32Picked[CSlmLevelType::ENUM_N];
    uint32_t m_au32RangeViolations[CRecordingSlmWbData::RANGE_VIOLATIONS_N] = {};
    bool m_bPaused = false;
    unsigned m_u32Selected = 0;
    CSlmLevelType::Enum m_aeSelected[CSlmLevelType::ENUM_N];
    CRecordingSpectrum::Enum m_eSpectrumSelection = CRecordingSpectrum::LEQ;
};
}  // namespace Qor_Engine
