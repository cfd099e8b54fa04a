#pragma once
// The fractional-octave spectrum of the level meter: per band the equivalent
// level, the sound exposure and the extremes for each measurement type, a
// display hold, a capture, the spectral percentiles and the series averages,
// all fed once per block from the filter bank of the spectrum front end. It
// sends the spectrum record (with the wideband bars and the sound-insulation
// top line) and the cursor values to the displays, answers remote spectrum
// requests from its snapshot, fills the spectrum part of the live data and of
// the result records, keeps the spectra of the series positions and runs the
// level capture of the measurement-chain check.
//
// The per-band objects hold the bands in bank order (0 the highest band) as
// mean squares; every record that leaves reverses them into display order
// and converts them into the spectrum unit, every loaded record is turned
// back. Signal-processing thread only; nothing in the block path allocates
// except the payloads of outgoing messages.

#include "DSP/SLM/LevelAccumulators.h"
#include "DSP/SLM/LevelStatistics.h"
#include "DSP/SLM/SeriesAccumulators.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/Spectrum/CicLevelCapture.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Spectrum/MSSpectrum.h"
#include "DSP/Spectrum/TopLineStat.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/SiRecords.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/SpectrumSelections.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
// What the level meter's parameter handlers reach of the spectrum.
class CSL_SpectrumBase
{
public:
    virtual ~CSL_SpectrumBase() = default;
    // Index 0 .. 6 of the percentile settings (shared with the wideband
    // statistics), percent 0.1 .. 99.9.
    virtual void SetPercentile(unsigned u32Index, float f32Percent) = 0;
    virtual void SendResultsToRemote(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal) = 0;
    virtual void SetHoldTime(unsigned u32Ms) = 0;
    virtual void SetB2(CSiSpectrumData::SData* pB2) = 0;
    virtual void RequestB2Update() = 0;
    virtual void SetCICCoreEvent(COnCoreCICStatEvent::Enum eEvent, CCicValueRequest::Enum eRequest) = 0;
    virtual bool IsWeightingFast() const = 0;
};

// A captured reference spectrum, shown as the signal "Capt"; a new
// measurement clears it.
class CCapture final : public CBandAndReset, public CBackErase, public CNSamples
{
public:
    explicit CCapture(uint32_t u32Bands);

    void setCapture(const float* pf32Values, bool bReversed);
    const float* get() const { return m_af32Captured.data(); }

    void reset() override;
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return m_u32MaxBands; }

private:
    std::vector<float> m_af32Captured;
};

class CSL_Spectrum final : public CSL_SpectrumBase
{
public:
    static constexpr unsigned N_SIGNALS = CSlmSpectrumSignalSelect::ENUM_N;
    static constexpr unsigned MAX_BANDS = FractOct::MAX_BANDS;
    static constexpr unsigned AVERAGE_POSITION = CSL_MSSpectrum::AVERAGE_POSITION_IDENT;
    static constexpr unsigned MS_MAX_NPOSITIONS = CSL_MSSpectrum::MS_MAX_NPOSITIONS;
    static constexpr float DISPLAY_INTERVAL_MS = 30.0f;
    static constexpr float TOP_LINE_INTERVAL_MS = 450.0f;
    static constexpr float SERIES_INTERVAL_MS = 300.0f;

    explicit CSL_Spectrum(CCom_Spectrum& bank);
    ~CSL_Spectrum() override;
    CSL_Spectrum(const CSL_Spectrum&) = delete;
    CSL_Spectrum& operator=(const CSL_Spectrum&) = delete;

    // Which position of a measurement series the displays show; null shows
    // the current values.
    void SetSeriesView(const CWidebandSeriesView* pView) { m_pSeriesView = pView; }

    // One block of the weighted samples the spectrum weighting chose.
    void run(const float* pf32Weighted, CMeasAttr::SData attr);
    // The cursor values and, every 30 ms while the spectrum is shown, the
    // spectrum record (and the background-noise record of a sound insulation).
    void SendResultsToUI(CMeasAttr::SData attr);

    // One spectrum of the current resolution in the spectrum unit, display
    // order; *pNBands = the band count. Position 0 the current values, 1 .. 99
    // a stored position, AVERAGE_POSITION the series average.
    void GetSpectrumResults(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal, float* pf32Out,
                            unsigned* pNBands, unsigned u32Position = 0);
    // The wideband values of the dash and bar signals for weighting A or Z,
    // in the spectrum unit.
    void GetWidebandResults(eWeightingFilterType eWeighting, float* pf32Dash, float* pf32Bar, unsigned u32Position = 0);
    // The live data's spectrum: the bar signal, type 0, current values;
    // bOverload the held overload of the level meter's panels.
    void GetLiveDataSpectrumResults(CLiveSpectrumData::SData& spectrum, bool bOverload);
    // Every reportable spectrum with its wideband values into a result record.
    void GetAllSpectrumResults(EMeasType eType, bool bOverload, CSlmResultSpectrumData::SData* pRecord,
                               unsigned u32Position);
    // A record read back (values in eUnit, display order) into the current
    // values, a stored position or the series averages. False, after the log
    // line, when its band count is not the current one.
    bool SetAllSpectrumResults(const CSlmResultSpectrumData::SData* pRecord, CUnits::Enum eUnit, unsigned u32Position);
    // One spectrum (mean squares, display order) and its wideband values.
    void SetSpectrumResults(const float* pf32Display, CSlmSpectrumSignalSelect::Enum eSignal, unsigned u32Position);
    void SetWidebandResult(float f32Value, CSlmSpectrumSignalSelect::Enum eSignal, eWeightingFilterType eWeighting,
                           unsigned u32Position);

    void RemoteDoMeasurementSnapshot(bool bOverload);
    void SendResultsToRemote(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal) override;
    void SendSIB2SpectrumResultsToUI();

    // Measurement series.
    void MSAvgAddPositionToCumulated();
    void MSAvgDelPosition();
    void MSMinMaxAddPosition();
    void MSMinMaxDelPosition();
    void MSAvgReset();
    void MSAvgLoadMSPositionToAverage(unsigned u32Position, unsigned u32RunTimeMs);
    void CopyActPositionResultsToMS(unsigned u32Position, const SPositionParam& param);
    void SetMSPositionParam(const SPositionParam& param, unsigned u32Position)
    {
        m_MSStore.SetMSPositionParam(param, u32Position);
    }
    const CSL_MSSpectrum& GetMSStore() const { return m_MSStore; }

    // CSL_SpectrumBase
    void SetPercentile(unsigned u32Index, float f32Percent) override;
    void SetHoldTime(unsigned u32Ms) override { m_Hold.setHoldTimeMs(u32Ms); }
    uint32_t GetHoldTimeMs() const { return m_Hold.getHoldTimeMs(); }
    void SetB2(CSiSpectrumData::SData* pB2) override;
    void RequestB2Update() override { m_bB2UpdateRequest = true; }
    void SetCICCoreEvent(COnCoreCICStatEvent::Enum eEvent, CCicValueRequest::Enum eRequest) override
    {
        m_CIC.SetCoreEvent(eEvent, eRequest);
    }
    bool IsWeightingFast() const override { return m_Bank.IsWeightingFast(); }

    // A signal's current band array: mean squares in bank order, all
    // undefined where the signal has none.
    const float* GetBandArray(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal)
    {
        return bandArray(eType, eSignal, 0);
    }
    // Raw mean squares in bank order; nullptr where the accessor has none.
    // Interval types (1, 2) restart when read.
    const float* getBands(ESpectrumAccessor eAccessor, EMeasType eType);
    // The wideband value that goes with a spectrum, linear; undefined where
    // there is none.
    float getWb(ESpectrumWbAccessor eAccessor, eWeightingFilterType eWeighting) const;
    // The snapshot row of a signal (type 0 or 2), bank order.
    const float* GetSnapshot(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal) const;
    unsigned GetSnapshotBandCount() const { return m_u32SnapshotBands; }
    bool GetLastSnapshotOverload() const { return m_bSnapshotOverload; }
    CDspCICStateCtrl& GetCIC() { return m_CIC; }
    const CB2InL2CorrectionData& GetB2() const { return m_B2; }

private:
    // A band array by signal and position (bank order, mean squares); the
    // all-undefined record where there is none.
    const float* bandArray(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal, unsigned u32Position);
    float wbValue(CSlmSpectrumSignalSelect::Enum eSignal, eWeightingFilterType eWeighting, unsigned u32Position);
    void setBands(ESpectrumAccessor eAccessor, const float* pf32Display);
    void setWb(ESpectrumWbAccessor eAccessor, eWeightingFilterType eWeighting, float f32Value);
    unsigned displayPosition() const;
    void setSeriesPosition();
    void sendSpectrumRecord(CMeasAttr::SData attr);
    void sendCursorValues(CMeasAttr::SData attr);

    CCom_Spectrum& m_Bank;
    std::array<CLeq, 3> m_aLeq;
    std::array<CLeq, 3> m_aExposure;
    std::array<CArrMinMax, 3> m_aMinMax;
    CHold m_Hold;
    CLevelStatistics m_Percentiles;
    CMSAverage m_MSAvgLeq;
    CMSAverage m_MSAvgMax;
    CMSMinMax m_MSMinMax;
    CCapture m_Capture;
    CDspCICStateCtrl m_CIC;
    CB2InL2CorrectionData m_B2;
    CTopLineStat m_TopLine;
    uint32_t m_u32DisplayBlocks;
    uint32_t m_u32DisplayCounter = 0;
    uint32_t m_u32TopLineBlocks;
    uint32_t m_u32TopLineCounter = 0;
    uint32_t m_u32SeriesBlocks;
    uint32_t m_u32SeriesCounter = 0;
    CLeq m_RunningLeq;
    uint32_t m_u32PrevState = 0;
    std::array<std::array<float, CSpectrumData::BANDS_N>, N_SIGNALS> m_aSnapshot0{};
    std::array<std::array<float, CSpectrumData::BANDS_N>, N_SIGNALS> m_aSnapshot2{};
    unsigned m_u32SnapshotBands = 0;
    bool m_bSnapshotOverload = false;
    // An overloaded block went into the spectra of the running measurement.
    CMeasStickyMark m_MeasOverload;
    CSL_MSSpectrum m_MSStore;
    bool m_bB2UpdateRequest = false;
    const CWidebandSeriesView* m_pSeriesView = nullptr;
    // Work arrays of the records, sized once.
    float m_af32Undefined[CSpectrumData::BANDS_N];
    float m_af32Scratch[CSpectrumData::BANDS_N];
    float m_af32Scratch2[CSpectrumData::BANDS_N];
};
}  // namespace Qor_Engine
