/*
 * Collects the level meter's results and sends them to the core or the displays as recording
 * lines, reports, weather lines and charts, and loads stored results back. Wideband values leave
 * by one route: a getter reads the native value, preScale brings it to volt square, and one vector
 * conversion turns the record into dB SPL; loading goes the opposite way. SendRecording starts
 * with the pick, which copies the values, feeds the chart rings and then resets the interval
 * objects, so recording lines are built from the copy. Without an output or a payload a message is
 * skipped.
 */
#include "DSP/SLM/ReportAndLogging.h"

#include "DSP/Ranging/UnderAndOverload.h"
#include "DSP/SLM/EvtMarker.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/ParamHandlers/SLMHandlerNeighbours.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/Series/MSStateCtrl.h"
#include "DSP/Spectrum/SLSpectrum.h"
#include "Payloads/WeatherRecords.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Written to all violation words of an overloaded record and looked for again when a record is
// loaded, so both directions have to use this one value.
constexpr uint32_t RANGE_OVERLOAD = 2;
// A marker and not an index: it has to be sorted out before a position is looked up in the series
// store.
constexpr unsigned AVERAGE_POSITION = CWidebandSeriesView::AVERAGE_POSITION_IDENT;

CSlmLevelType::Enum levelType(unsigned i)
{
    return static_cast<CSlmLevelType::Enum>(i);
}

// Types that are not logged have no stored value per position. The record functions read and write
// them live for every position.
bool isLive(CSlmLevelType::Enum eType)
{
    return CSlmLevelType::m_eLogTypeTable[eType] == CLogTypes::NOT_LOGGED;
}

// A payload of the record's size, cleared; null after the CRIT line.
template <class TRecord>
typename TRecord::SData* allocRecord(hheapobj_t& h)
{
    h = hheapobj_t::alloc(sizeof(typename TRecord::SData));
    auto* p = static_cast<typename TRecord::SData*>(h.dataptr());
    if (p == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(false, "0");
        return nullptr;
    }
    // Fields that a sender leaves alone go out as 0. Where 0 would pass for a level, the sender
    // has to fill in the undefined value itself.
    std::memset(p, 0, sizeof(*p));
    return p;
}
}  // namespace

// Rings and pick start as undefined. The chart copies all CHART_POINTS entries, so points not yet
// measured arrive as undefined instead of as 0.
CWbACZReportAndLogging::CWbACZReportAndLogging(EThreadXID eSender, CSL_Spectrum& spectrum, const CMSStateCtrl& series)
    : m_eSender(eSender),
      m_Spectrum(spectrum),
      m_Series(series),
      m_u32ChartBlocks(blocksOfMs(500.0f)),
      m_aChart{CRingBuffer<float>(CHART_POINTS), CRingBuffer<float>(CHART_POINTS)}
{
    CUndefFloat::fill(m_af32Picked, CSlmLevelType::ENUM_N);
    for (CRingBuffer<float>& chart : m_aChart)
        chart.Fill(CUndefFloat::VALUE);
}

// ---------------------------------------------------------------------------
// Values

float CWbACZReportAndLogging::preScale(CSlmLevelType::Enum eType, float f32Value) const
{
    // The undefined value is a marker; the formulas below would turn it into an ordinary-looking
    // number.
    if (CUndefFloat::is(f32Value))
        return f32Value;
    // s2p02 is the squared voltage that the reference sound pressure gives at this sensitivity, in
    // other words the volt-square value of 0 dB SPL.
    const double s = DSPUnit.GetSensitivity().getValueVperPA();
    const double s2p02 = s * s * static_cast<double>(P0_SQUARE);
    // The native unit decides, the one the getter delivers, and not the unit currently shown.
    switch (DSPUnit.GetUnitofUnitSet(CSlmLevelType::m_eUnitSetTable[eType]).eNative)
    {
    case CUnits::VOLT_SQUARE:
    case CUnits::DB_PROMINENCE:
        return f32Value;
    // A ratio to the reference pressure: 10 becomes 100 * s2p02, which is 20 dB SPL after the
    // conversion.
    case CUnits::RELATIVE_X1:
        return static_cast<float>(static_cast<double>(f32Value) * static_cast<double>(f32Value) * s2p02);
    // A native value in dB: 20 becomes 10^2 * s2p02, so the later conversion to dB SPL gives 20
    // again.
    case CUnits::NONE:
        return static_cast<float>(s2p02 * std::pow(10.0, static_cast<double>(f32Value) / 10.0));
    default:
        ZEL_ASSERT(false, "0");
        return f32Value;
    }
}

float CWbACZReportAndLogging::undoPreScale(CSlmLevelType::Enum eType, float f32Value) const
{
    // A value missing in the record stays missing; it must not reach the root or the logarithm.
    if (CUndefFloat::is(f32Value))
        return f32Value;
    const double s = DSPUnit.GetSensitivity().getValueVperPA();
    const double s2p02 = s * s * static_cast<double>(P0_SQUARE);
    switch (DSPUnit.GetUnitofUnitSet(CSlmLevelType::m_eUnitSetTable[eType]).eNative)
    {
    case CUnits::VOLT_SQUARE:
    case CUnits::DB_PROMINENCE:
        return f32Value;
    // The exact inverse of preScale, case by case: 100 * s2p02 gives the ratio 10 here and 20 dB
    // in the next case. A unit added to one of the two methods needs its counterpart in the other.
    case CUnits::RELATIVE_X1:
        return static_cast<float>(std::sqrt(static_cast<double>(f32Value) / s2p02));
    case CUnits::NONE:
        return static_cast<float>(10.0 * std::log10(static_cast<double>(f32Value) / s2p02));
    default:
        ZEL_ASSERT(false, "0");
        return f32Value;
    }
}

// Takes the snapshot of one interval. The order matters: values, then the range words judged from
// them, then the chart, and the reset of the interval objects last.
void CWbACZReportAndLogging::PickAndSaveLoggingResults(EMeasType eType, bool bOverload, bool bPaused)
{
    // Every type other than the measurement is read as the logging interval.
    const EMeasType eInterval = eType == MEAS_TYPE_MEASUREMENT ? MEAS_TYPE_MEASUREMENT : MEAS_TYPE_LOGGING;
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        // Whole-measurement types (gliding levels, percentiles, clock maxima,
        // differences) always come from the measurement, the others from the
        // interval.
        const bool bRunningOnly = CSlmLevelType::m_eLogTypeTable[i] == CLogTypes::RUNNING;
        m_af32Picked[i] = *GetLevelGetter(levelType(i))(bRunningOnly ? MEAS_TYPE_MEASUREMENT : eInterval, MAXHOLD_LIVE);
    }
    // Has to follow the loop, because the underload check without a record reads m_af32Picked.
    FillResultAttribut(nullptr, bOverload);
    m_bPaused = bPaused;
    // The chart gets a point only while logging is on and not paused. It reads interval values
    // itself and so has to run before the reset.
    if (SLMParam.m_u32LoggingOn == 1 && DSPSLMRunState.getState() != CDspRunStateCtrl::PAUSED)
        StoreXTChartInRingbuffer();
    // Starts the next interval. This happens with logging off or paused too, so an interval never
    // carries over the time before it.
    CBandAndReset::ResetDtObjects(MEAS_TYPE_LOGGING);
}

void CWbACZReportAndLogging::FillResultAttribut(CRecordingSlmWbData::SData* pRecord, bool bOverload)
{
    // Without a record the words are the pick's, from the values just picked.
    CRecordingSlmWbData::SData scratch{};
    CRecordingSlmWbData::SData* p = pRecord != nullptr ? pRecord : &scratch;
    // An overload marks every word, since it spoils all types alike; otherwise the words start at
    // 0 for the underload check.
    for (uint32_t& u32 : p->RangeViolations)
        u32 = bOverload ? RANGE_OVERLOAD : 0u;
    // The check is left out on overload, so it cannot replace the overload words.
    if (!bOverload)
    {
        // The check works on native values. The record's levels are already pre-scaled at this
        // point, so the getter is asked again.
        if (pRecord != nullptr)
            UnderAndOverload.GetAllRecordAndReportUnderloads(
                p, [](CSlmLevelType::Enum e) { return *GetLevelGetter(e)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE); });
        else
            UnderAndOverload.GetAllRecordAndReportUnderloads(
                p, [this](CSlmLevelType::Enum e) { return m_af32Picked[e]; });
    }
    if (pRecord == nullptr)
        std::copy(std::begin(p->RangeViolations), std::end(p->RangeViolations), m_au32RangeViolations);
}

// Builds a recording line from the pick alone: the interval objects have been reset by now, and
// the getters would give the next interval.
void CWbACZReportAndLogging::GetSelectedLoggingResults(CRecordingSlmWbData::SData* pRecord)
{
    std::copy(std::begin(m_au32RangeViolations), std::end(m_au32RangeViolations), pRecord->RangeViolations);
    for (unsigned k = 0; k < m_u32Selected; ++k)
    {
        const CSlmLevelType::Enum eType = m_aeSelected[k];
        const CLogTypes::Enum eLog = CSlmLevelType::m_eLogTypeTable[eType];
        // A live type is no loggable type; the value goes out all the same.
        ZEL_ASSERT(eLog == CLogTypes::RUNNING || eLog == CLogTypes::RUNNING_AND_INTERVAL, "0");
        // Levels are packed in the order of the selection: entry k belongs to m_aeSelected[k], not
        // to type k.
        pRecord->Levels[k] = preScale(eType, m_af32Picked[eType]);
    }
    // Only the selected entries are converted; those behind them keep the 0 of the cleared
    // payload.
    DSPUnit.convertVectorInPlace(CUnits::VOLT_SQUARE, CUnits::DBSPL, pRecord->Levels, static_cast<int>(m_u32Selected));
}

// Position 0 reads the running measurement, the average marker the series average, and any other
// number the stored position. A position without stored values gives undefined levels.
void CWbACZReportAndLogging::GetAllWidebandResults(EMeasType eType, bool bOverload, CRecordingSlmWbData::SData* pRecord,
                                                   unsigned u32Position)
{
    ZEL_ASSERT(u32Position == 0 || eType == MEAS_TYPE_MEASUREMENT,
                   "MSPosition == 0 || MeasType == EMeasType::MEASURE_ABS");
    const CMSWideband* pStore = GetStore();
    const float* pf32Stored = nullptr;
    // Looked up once for the whole loop. It stays null for position 0, for the average and without
    // a store.
    if (u32Position != 0 && u32Position != AVERAGE_POSITION && pStore != nullptr)
        pf32Stored = pStore->GetPosition(u32Position);
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        const CSlmLevelType::Enum e = levelType(i);
        float v = CUndefFloat::VALUE;
        if (u32Position == 0 || isLive(e))
            v = *GetLevelGetter(e)(eType, MAXHOLD_LIVE);
        else if (u32Position == AVERAGE_POSITION)
            v = *GetLevelMSAvgGetter(e)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
        else if (pf32Stored != nullptr)
            v = pf32Stored[i];
        pRecord->Levels[i] = preScale(e, v);
    }
    FillResultAttribut(pRecord, bOverload);
    // One conversion fits all types because preScale has brought them to the same unit.
    DSPUnit.convertVectorInPlace(CUnits::VOLT_SQUARE, CUnits::DBSPL, pRecord->Levels,
                                 static_cast<int>(CSlmLevelType::ENUM_N));
}

// The way back of GetAllWidebandResults, with the same choice of target by position. Values for a
// position that has no store are dropped.
void CWbACZReportAndLogging::SetAllWidebandResults(const CRecordingSlmWbData::SData* pRecord, unsigned u32Position)
{
    // The record belongs to the caller and is constant, so the conversion works on a copy.
    float af32Values[CSlmLevelType::ENUM_N];
    std::copy(std::begin(pRecord->Levels), std::end(pRecord->Levels), af32Values);
    DSPUnit.convertVectorInPlace(CUnits::DBSPL, CUnits::VOLT_SQUARE, af32Values, static_cast<int>(CSlmLevelType::ENUM_N));
    CMSWideband* pStore = GetStore();
    float* pf32Stored = nullptr;
    if (u32Position != 0 && u32Position != AVERAGE_POSITION && pStore != nullptr)
        pf32Stored = pStore->GetPosition(u32Position);
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        const CSlmLevelType::Enum e = levelType(i);
        const float v = undoPreScale(e, af32Values[i]);
        if (u32Position == 0 || isLive(e))
            GetLevelSetter(e)(&v);
        else if (u32Position == AVERAGE_POSITION)
            GetLevelMSAvgSetter(e)(&v);
        else if (pf32Stored != nullptr)
            pf32Stored[i] = v;
    }
    // The first word is enough, as an overload is written to all of them.
    if (pRecord->RangeViolations[0] == RANGE_OVERLOAD)
        DSPSLMRunState.ReportLoadedOverload();
}

void CWbACZReportAndLogging::SetRecordingWBSignalSelection(unsigned n, const CSlmLevelType::Enum* peTypes)
{
    ZEL_ASSERT(n <= CSlmLevelType::ENUM_N, "N<=CSlmLevelType::MEMBER_N");
    // The assertion reports a selection that is too long, and the cut keeps the loop within
    // m_aeSelected.
    n = std::min<unsigned>(n, CSlmLevelType::ENUM_N);
    unsigned k = 0;
    // Unknown types are left out and the later ones move up: a list of valid, unknown, valid fills
    // entries 0 and 1 and gives a count of 2. Duplicates are kept.
    for (unsigned i = 0; i < n; ++i)
        if (peTypes[i] < CSlmLevelType::ENUM_N)
            m_aeSelected[k++] = peTypes[i];
    m_u32Selected = k;
}

// ---------------------------------------------------------------------------
// Records

void CWbACZReportAndLogging::SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload,
                                           bool bPaused, bool bFinal)
{
    // Runs before the test for logging, because the interval has to be closed and reset even when
    // no line is sent.
    PickAndSaveLoggingResults(eType, bOverload, bPaused);
    if (SLMParam.m_u32LoggingOn != 1 || m_pOutput == nullptr)
        return;

    hheapobj_t h;
    if (auto* pLine = allocRecord<CRecordingSlmWbData>(h))
    {
        GetSelectedLoggingResults(pLine);
        pLine->ElapsedMs = u32MeasMs;
        pLine->Interval = u32TimerMs;
        pLine->Paused = bPaused ? 1u : 0u;
        const uint32_t u32Markers = EvtMarker.GetLastMarkerData();
        // Bit m of the marker word becomes entry m: the word 5 sets entries 0 and 2 to 1 and
        // clears the others.
        for (unsigned m = 0; m < CSlmMarkerLabels::MARKERS_N; ++m)
            pLine->MarkerLabels.Markers[m] = static_cast<uint8_t>((u32Markers >> m) & 1u);
        pLine->NoiseLocResults = m_pNoiseLocResults != nullptr ? *m_pNoiseLocResults
                                                               : NoiseLocatorDefaultMsgPayload::m_defaultResults;
        CStdMsg msg(bFinal ? CParams::SLM_RECORDING_WB_DATA_FINAL : CParams::SLM_RECORDING_WB_DATA, m_eSender, h);
        m_pOutput->sendToCore(msg);
    }
    // The wideband line is already on its way here; only the spectrum line is optional.
    if (m_eSpectrumSelection == CRecordingSpectrum::NO)
        return;
    if (auto* pLine = allocRecord<CRecordingSlmSpectrumData>(h))
    {
        using S = CSlmSpectrumSignalSelect;
        unsigned n = 0;
        // The rows are made undefined first, as the cleared payload holds 0 and that would read as
        // a level. In a final line the fourth row stays undefined, because no instantaneous
        // spectrum is fetched for it.
        float* apRows[] = {pLine->Spectrum1, pLine->Spectrum2, pLine->Spectrum3, pLine->Spectrum4};
        for (float* pRow : apRows)
            CUndefFloat::fill(pRow, SLM_SPECTRUM_BANDS_N);
        m_Spectrum.GetSpectrumResults(eType, S::EQ, pLine->Spectrum1, &n);
        m_Spectrum.GetSpectrumResults(eType, S::MIN, pLine->Spectrum2, &n);
        m_Spectrum.GetSpectrumResults(eType, S::MAX, pLine->Spectrum3, &n);
        if (!bFinal)
            m_Spectrum.GetSpectrumResults(eType, S::INST, pLine->Spectrum4, &n);
        pLine->RangeViolation = bOverload ? RANGE_OVERLOAD : 0u;
        pLine->ElapsedMs = u32MeasMs;
        pLine->Interval = u32TimerMs;
        CStdMsg msg(bFinal ? CParams::SLM_RECORDING_SPECTRUM_DATA_FINAL : CParams::SLM_RECORDING_SPECTRUM_DATA,
                    m_eSender, h);
        m_pOutput->sendToCore(msg);
    }
}

// Reports the running measurement, hence position 0 for both wideband and spectrum, with the fixed
// report index 1 and the position marked as enabled.
void CWbACZReportAndLogging::SendReporting(long long i64ReportTimeMs, unsigned u32TimerMs, unsigned u32MeasMs,
                                           bool bOverload, CSlmResultReportStatus::Enum eStatus, CParams::Enum eParam)
{
    if (m_pOutput == nullptr)
        return;
    hheapobj_t h;
    auto* pResult = allocRecord<CSlmResult>(h);
    if (pResult == nullptr)
        return;
    pResult->Setup.GeneralSetup.StartTime = i64ReportTimeMs;
    pResult->Setup.GeneralSetup.ReportIndex = 1;
    pResult->Setup.SpectrumUnit = DSPUnit.GetUnitofUnitSet(CParams::UNITS_LEVEL_SLM_SPECTRUM).eCurrent;
    pResult->Setup.ReportStatus = eStatus;
    pResult->WbData.ElapsedMs = u32MeasMs;
    pResult->WbData.Interval = u32TimerMs;
    GetAllWidebandResults(MEAS_TYPE_MEASUREMENT, bOverload, &pResult->WbData, 0);
    pResult->SpectrumData.ElapsedMs = u32MeasMs;
    pResult->SpectrumData.Interval = u32TimerMs;
    m_Spectrum.GetAllSpectrumResults(MEAS_TYPE_MEASUREMENT, bOverload, &pResult->SpectrumData, 0);
    pResult->PositionEnabled = 1;
    CStdMsg msg(eParam, m_eSender, h);
    m_pOutput->sendToCore(msg);
}

// Sends one position of a series, or its average, and returns the number of lines sent: 1, or 0
// without an output or memory.
int CWbACZReportAndLogging::SendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Position,
                                                   const SPositionParam& header)
{
    ZEL_ASSERT(u32Position <= CWidebandSeriesView::MS_MAX_NPOSITIONS || u32Position == AVERAGE_POSITION,
                   "MSPosition <= MS_MAX_NPOSITIONS || MSPosition == AVERAGE_POSITION_IDENT");
    if (m_pOutput == nullptr)
        return 0;
    hheapobj_t h;
    auto* pResult = allocRecord<CSlmResult>(h);
    if (pResult == nullptr)
        return 0;
    // The status alone marks the average line. It has no start time (-1) and no overload of its
    // own, and with STATUS_4 the average is sent even if u32Position is 3.
    const bool bAverage = eStatus == CSlmResultReportStatus::STATUS_4;
    const bool bOverload = bAverage ? false : header.bFlag;
    pResult->Setup.SpectrumUnit = DSPUnit.GetUnitofUnitSet(CParams::UNITS_LEVEL_SLM_SPECTRUM).eCurrent;
    pResult->Setup.GeneralSetup.StartTime = bAverage ? -1 : static_cast<int64_t>(header.u64StartTime);
    pResult->Setup.GeneralSetup.ReportIndex =
        static_cast<int32_t>(bAverage ? CWidebandSeriesView::AVERAGE_POSITION_IDENT : u32Position);
    pResult->Setup.ReportStatus = eStatus;
    pResult->WbData.ElapsedMs = header.u32Param;
    pResult->SpectrumData.ElapsedMs = header.u32Param;
    pResult->PositionEnabled = m_Series.getPositions().IsPositionEnabled(u32Position) ? 1 : 0;
    const unsigned u32Source = bAverage ? AVERAGE_POSITION : u32Position;
    m_Spectrum.GetAllSpectrumResults(MEAS_TYPE_MEASUREMENT, bOverload, &pResult->SpectrumData, u32Source);
    GetAllWidebandResults(MEAS_TYPE_MEASUREMENT, bOverload, &pResult->WbData, u32Source);
    CStdMsg msg(CParams::SLM_RESULT, m_eSender, h);
    m_pOutput->sendToCore(msg);
    return 1;
}

void CWbACZReportAndLogging::SendWeatherRecording(unsigned u32TimerMs, unsigned u32MeasMs, unsigned u32IntervalMs)
{
    if (m_pOutput == nullptr)
        return;
    hheapobj_t h;
    auto* pLine = allocRecord<CRecordingWeatherData>(h);
    if (pLine == nullptr)
        return;
    pLine->ElapsedMs = u32MeasMs;
    pLine->TimerValue = u32TimerMs;
    pLine->LogIntervalMs = u32IntervalMs;
    CStdMsg msg(CParams::SLM_RECORDING_WEATHER_DATA, m_eSender, h);
    m_pOutput->sendToCore(msg);
}

// ---------------------------------------------------------------------------
// Chart

void CWbACZReportAndLogging::StoreXTChartInRingbuffer()
{
    for (unsigned g = 0; g < CSLMParam::XT_CHART_N; ++g)
    {
        const CSlmLevelType::Enum eSignal = SLMParam.m_aeXTChartSignal[g];
        float v = CUndefFloat::VALUE;
        // A graph without a valid signal still stores an undefined point, so both rings advance
        // together and their entries keep the same time.
        if (eSignal < CSlmLevelType::ENUM_N)
        {
            // The three interval levels come from the logging objects, which is why the pick calls
            // this before it resets them.
            const bool bInterval = eSignal == CSlmLevelType::LAEQ_DT || eSignal == CSlmLevelType::LCEQ_DT ||
                                   eSignal == CSlmLevelType::LZEQ_DT;
            // Slot 3: a live type gives its maximum since the previous sample.
            v = *GetLevelGetter(eSignal)(bInterval ? MEAS_TYPE_LOGGING : MEAS_TYPE_MEASUREMENT, MAXHOLD_3);
            // The ring holds converted values, so the chart message can copy them unchanged.
            DSPUnit.convertValueInplace(eSignal, &v);
        }
        m_aChart[g].Push(v);
        m_abNewData[g] = true;
    }
}

void CWbACZReportAndLogging::GetXTChartLoggingResults(CXtChart::SData* pChart) const
{
    CXtChartLine::SData* apLines[] = {&pChart->Line1, &pChart->Line2};
    for (unsigned g = 0; g < CSLMParam::XT_CHART_N; ++g)
    {
        const CRingBuffer<float>& ring = m_aChart[g];
        const float* pf32 = ring.GetBuffer();
        // The ring's write position holds the oldest point, the one before
        // it the newest. Displays read entry 0 as "now": the legend shows it
        // and the chart draws it at its right edge, so the newest goes first.
        const unsigned u32Index = static_cast<unsigned>(ring.GetIndex());
        // With 5 points and write position 2, entry 0 reads index (2 + 5 - 1) % 5 = 1, the newest,
        // and entry 4 reads index 2, the oldest. Adding CHART_POINTS first keeps the unsigned sum
        // from passing below 0 at write position 0.
        for (unsigned k = 0; k < CHART_POINTS; ++k)
            apLines[g]->Value[k] = pf32[(u32Index + CHART_POINTS - 1 - k) % CHART_POINTS];
    }
    pChart->DataAreValid = (m_abNewData[0] || m_abNewData[1]) ? 1u : 0u;
}

void CWbACZReportAndLogging::SendXTChartToUI(unsigned u32ClientId)
{
    if (m_pOutput == nullptr)
        return;
    hheapobj_t h;
    auto* pChart = allocRecord<CXtChart>(h);
    if (pChart == nullptr)
        return;
    GetXTChartLoggingResults(pChart);
    // Cleared only after the chart has taken over the flags; the other way round, DataAreValid
    // would always be 0.
    m_abNewData[0] = m_abNewData[1] = false;
    CStdMsg msg(CParams::SLM_XT_CHART_DATA, m_eSender, h);
    msg.setClient(u32ClientId);
    // A request is answered to its client alone, through the core; the
    // periodic chart goes to every display.
    if (u32ClientId == 0)
        m_pOutput->sendToAllClients(msg);
    else
        m_pOutput->sendToCore(msg);
}

void CWbACZReportAndLogging::SendXTChartToUIOnUpdateRequest()
{
    if (!SLMParam.m_bXTChartVisible)
    {
        // A hidden chart holds the counter at its restart value, so counting begins afresh once it
        // is shown.
        m_i32ChartCounter = CHART_COUNTER_RESTART;
        return;
    }
    const uint32_t u32State = DSPSLMRunState.getState();
    if (u32State == CDspRunStateCtrl::RUNNING || u32State == CDspRunStateCtrl::PAUSED)
    {
        // Counts calls: with 5 blocks, every fifth call sends. The cast keeps the comparison
        // signed, as a negative counter would otherwise turn into a huge number.
        if (++m_i32ChartCounter >= static_cast<int32_t>(m_u32ChartBlocks))
        {
            m_i32ChartCounter = 0;
            SendXTChartToUI(0);
        }
        return;
    }
    // When nothing is measured, the chart goes out once after a reset, so the displays get the
    // emptied graph without a stream of equal messages.
    if (m_bChartSendRequest)
    {
        m_bChartSendRequest = false;
        SendXTChartToUI(0);
    }
}

// Forgets the pick and both graphs. The request set here makes the next update outside a
// measurement send the empty chart.
void CWbACZReportAndLogging::ResetLoggingAndXTChart()
{
    CUndefFloat::fill(m_af32Picked, CSlmLevelType::ENUM_N);
    std::fill(std::begin(m_au32RangeViolations), std::end(m_au32RangeViolations), 0u);
    m_bPaused = false;
    for (unsigned g = 0; g < CSLMParam::XT_CHART_N; ++g)
    {
        m_aChart[g].Fill(CUndefFloat::VALUE);
        m_abNewData[g] = false;
    }
    m_bChartSendRequest = true;
    m_i32ChartCounter = CHART_COUNTER_RESTART;
}

// Empties one graph after an index check; the other ring, the pick and the send counter keep their
// state.
void CWbACZReportAndLogging::ResetXTChart(unsigned u32Graph)
{
    if (u32Graph >= CSLMParam::XT_CHART_N)
    {
        ZEL_ASSERT(false, "0");
        return;
    }
    m_aChart[u32Graph].Fill(CUndefFloat::VALUE);
    m_abNewData[u32Graph] = false;
    m_bChartSendRequest = true;
}

void CWbACZReportAndLogging::SetXTChartUpdateRate(float f32LoggingIntervalMs)
{
    // Short logging intervals get a chart every 100 ms, all others every 500 ms.
    m_f32ChartIntervalMs = f32LoggingIntervalMs < SHORT_LOG_INTERVAL_MS ? 100.0f : 500.0f;
    // At least one block, even if the interval is shorter than a block.
    m_u32ChartBlocks = std::max<uint32_t>(1, blocksOfMs(m_f32ChartIntervalMs));
    m_i32ChartCounter = 0;
}
}  // namespace Qor_Engine
