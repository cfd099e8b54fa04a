#pragma once
// The STIPA post-processing: it keeps the first-half, second-half, last,
// ambient-noise and error records of the running measurement, checks the
// measurement for faults, computes the index with and without the
// ambient-noise correction, keeps the averaged cycles, and sends values,
// tables and report records to the core. One global object, reached through
// the STIPA handlers of the post-processing thread.
//
// Post-processing thread only. A payload that cannot be allocated makes the
// sending operation return without sending.

#include "DSP/PostProc/STIPA/STIPAMTICalculation.h"
#include "Payloads/StipaRecords.h"
#include "units/UnitConv.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
namespace StipaRecords
{
// DefaultMtf, DefaultStipaResult, InactiveAmbientNoise, DefaultMeasVal and
// DefaultCycleData.
CStipaMfTable::SData DefaultMtf();
CStipaMeasResult::SData DefaultStipaResult();
CStipaMeasResult::SData InactiveAmbientNoise();
CMeasVal::SData DefaultMeasVal();
CStipaAveragingCycle::SData DefaultCycleData();
}  // namespace StipaRecords

enum class EStipaResultType
{
    INTERMEDIATE,
    FINAL,
};

class CStipaAverage
{
public:
    struct SListElement
    {
        CMeasVal::SData Sti;           // rounded to 0.001
        CMeasVal::SData StiCorrected;  // rounded to 0.001
        float f32Shown;                // the corrected index when the correction is on
        float f32LAeq;
        uint32_t u32ErrorState;
        uint32_t u32Valid;  // 1 once computed
        CStipaMeasResult::SData Result;
    };

    // Bound to the control's last and ambient-noise records.
    CStipaAverage(CStipaMeasResult::SData& last, const CStipaMeasResult::SData& ambientNoise);

    void doCalculation(EStipaResultType eType);
    void calculateSti(SListElement& cycle);
    void calculateMeans();
    void sendResultsToCore(unsigned u32Client);
    void reset();
    void removeElementsFromList(const CStipaAvrgCycleDelete::SData& flags);
    void loadNextCycle(const CStipaMeasResult::SData& record);
    // Every cycle's index again, the means, and the averages to the core.
    void recalculateAll();
    void sendReportResultsToCore();

    unsigned GetCount() const { return static_cast<unsigned>(m_aCycles.size()); }
    const SListElement& GetCycle(unsigned u32Index) const { return m_aCycles[u32Index]; }
    const CMeasVal::SData& GetMeanSti() const { return m_MeanSti; }
    const CMeasVal::SData& GetMeanStiCorrected() const { return m_MeanStiCorrected; }
    const CStipaMfTable::SData& GetMeanTable() const { return m_MeanTable; }
    float GetMeanLAeq() const { return m_f32MeanLAeq; }
    uint32_t GetCombinedState() const { return m_u32CombinedState; }
    bool IsNewCyclePending() const { return m_bNewCyclePending; }

    bool m_bAmbientNoiseCorrection = false;
    bool m_bRecalculateAll = false;
    bool m_bNewCyclePending = true;

private:
    void clearMeans();

    CStipaMeasResult::SData& m_Last;
    const CStipaMeasResult::SData& m_AmbientNoise;
    std::vector<SListElement> m_aCycles;
    CSTIPAFullResult m_FullResult;
    CMeasVal::SData m_MeanSti;
    CMeasVal::SData m_MeanStiCorrected;
    uint32_t m_u32CombinedState = 0;
    CStipaMfTable::SData m_MeanTable;
    float m_f32MeanLAeq;
};

class CStipaCalcControl
{
public:
    CStipaCalcControl();
    CStipaCalcControl(const CStipaCalcControl&) = delete;
    CStipaCalcControl& operator=(const CStipaCalcControl&) = delete;

    // Everything back to the state of construction (tests, a new program).
    void Reinitialise();

    void doCalculation(const CStipaMeasResult::SData& result, EStipaResultType eType);
    void setFirstHalfResult(const CStipaMeasResult::SData& result) { m_FirstHalf = result; }
    void setSecondHalfResult(const CStipaMeasResult::SData& result);
    void calculate(EStipaResultType eType);
    void calculateStipaValues();
    void recalculate();
    void setAmbientNoise(const CStipaAmbientNoiseSpectrum::SData& spectrum);
    void setEdition(uint32_t u32Edition);
    void setAmbientNoiseCorrection(bool bOn);
    void setNumericScreenVisibility(bool bVisible) { m_bNumericVisible = bVisible; }
    void setMtfScreenVisibility(bool bVisible);
    void setAmbientNoiseScreenVisibility(bool bVisible) { m_bAmbientNoiseVisible = bVisible; }
    void setAveraging(bool bOn);
    void deleteAvrgCycles(const CStipaAvrgCycleDelete::SData& flags);
    void loadStart();
    void loadNextCycle(const CStipaMeasResult::SData& record) { m_Average.loadNextCycle(record); }
    void loadSingleMeasurement(const CStipaMeasResult::SData& record);
    void loadFinish(uint32_t u32Value);

    void sendMtfTableToCore(unsigned u32Client);
    void sendAmbientNoiseToCore();
    void sendRemoteResultToCore();
    void sendResultIsAverageToCore();
    void sendReportResultToCore();
    void sendAveragesToCore(unsigned u32Client) { m_Average.sendResultsToCore(u32Client); }

    const CStipaMeasResult::SData& GetLast() const { return m_Last; }
    const CStipaMeasResult::SData& GetFirstHalf() const { return m_FirstHalf; }
    const CStipaMeasResult::SData& GetSecondHalf() const { return m_SecondHalf; }
    const CStipaMeasResult::SData& GetAmbientNoise() const { return m_AmbientNoise; }
    const CStipaMeasResult::SData& GetErrorRecord() const { return m_ErrorRecord; }
    const CMeasVal::SData& GetSti() const { return m_Sti; }
    const CMeasVal::SData& GetStiCorrected() const { return m_StiCorrected; }
    CStipaAverage& GetAverage() { return m_Average; }
    bool IsAveraging() const { return m_bAveraging; }
    bool IsCorrectionOn() const { return m_bCorrection; }
    bool IsAverageReportPending() const { return m_bAverageReportPending; }

private:
    void setLastResult(const CStipaMeasResult::SData& result, EStipaResultType eType);
    void updateLastStipaResult(const CStipaMeasResult::SData& result, EStipaResultType eType);

    CStipaMeasResult::SData m_FirstHalf;
    CStipaMeasResult::SData m_SecondHalf;
    CStipaMeasResult::SData m_Last;
    CStipaMeasResult::SData m_AmbientNoise;
    CStipaMeasResult::SData m_ErrorRecord;
    CStipaAverage m_Average;
    bool m_bNumericVisible = false;
    bool m_bMtfVisible = false;
    bool m_bAmbientNoiseVisible = false;
    bool m_bCorrection = false;
    bool m_bAveraging = false;
    bool m_bErrorRecordResetPending = true;
    bool m_bAverageReportPending = false;
    CSTIPAFullResult m_FullResult;
    CMeasVal::SData m_Sti;
    CMeasVal::SData m_StiCorrected;
};

extern CStipaCalcControl StipaCalcControl;

// The post-processing thread's unit holder: the microphone sensitivity and
// the output scale derived from it.
class CPostProcUnit
{
public:
    static constexpr double OUTPUT_SCALE_NUMERATOR = 0.0011097611526421866;
    void SetSensitivity(double f64VperPa);
    double GetSensitivity() const { return m_f64VperPa; }
    double GetScaleFactor() const { return m_f64Scale; }

private:
    CMicSensitivity m_Sensitivity;
    double m_f64VperPa = 0.02;
    double m_f64Scale = OUTPUT_SCALE_NUMERATOR / 0.02;
};
extern CPostProcUnit PostProcUnit;
}  // namespace Qor_Engine
