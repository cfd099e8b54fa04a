#pragma once
// The reverberation-time measurement series: the position store (up to 99
// kept positions with their cycle averages) and the series average per band
// over the enabled positions, with a status per band (2 where at least one
// position contributed a valid value, 0 where none did). While a position is
// measured, the average already includes its running value.
//
// All per-band arrays hold up to 24 entries in the analyser's band order and
// are used for the current band count (8 or 24). Post-processing thread only.

#include "DSP/RunState/RunStateItf.h"
#include "ValueSets/AcousticsSets.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CRT60_BandAndReset
{
public:
    static constexpr unsigned MAXOBJECTS = 9;
    static constexpr unsigned CAPACITY = 24;

    CRT60_BandAndReset(bool bResetAtMeasStart, bool bResetAtSeriesStart, bool bDisableWhenFull);
    virtual ~CRT60_BandAndReset();
    CRT60_BandAndReset(const CRT60_BandAndReset&) = delete;
    CRT60_BandAndReset& operator=(const CRT60_BandAndReset&) = delete;

    virtual void reset() = 0;
    virtual void disable() {}

    // Each object whose band count differs takes n and is reset.
    static void setnBands(unsigned n);
    static void ResetObjects();
    static void ResetObjectsOnMeasurementStart();
    static void ResetObjectsOnMeasSeriesStart();
    static void DisableObjectOnMeasSeriesFull();

    unsigned GetnBands() const { return m_u32nBands; }

protected:
    unsigned m_u32Capacity = CAPACITY;
    unsigned m_u32nBands = CAPACITY;

private:
    bool m_bResetAtMeasStart;
    bool m_bResetAtSeriesStart;
    bool m_bDisableWhenFull;

    static unsigned nObjects;
    static CRT60_BandAndReset* pObjects[MAXOBJECTS];
};

// The average of one result over the positions.
class CAverageValid final : public CRT60_BandAndReset
{
public:
    explicit CAverageValid(bool bT30);

    void reset() override;
    void disable() override { m_bDisabled = true; }
    void Update();
    // The running position: its values (where valid; all without flags) with weight w.
    void SetPosition(const float* pf32Values, uint32_t u32Weight, const bool* pbValid);
    void DeletePosition();
    // The running position, quantised to 0.01, joins the sums and is cleared.
    void AddPositionToCumulated();
    // A stored position joins the sums (quantised in place).
    void LoadPositionToCumulated(float* pf32Values, uint32_t u32Blocks, const bool* pbValid, bool bReversed);
    void Set(const float* pf32Values, bool bReversed);

    float* GetAverage() { return m_af32Average.data(); }

private:
    std::array<float, CAPACITY> m_af32Sum{};
    std::array<float, CAPACITY> m_af32Current{};
    std::array<float, CAPACITY> m_af32Average{};
    std::array<uint32_t, CAPACITY> m_au32Count{};
    uint32_t m_u32Weight = 0;
    bool m_bDisabled = false;
    [[maybe_unused]] bool m_bT30;  // given at construction, read by nothing
};

class CRT60_MSAverageStatus final : public CRT60_BandAndReset
{
public:
    CRT60_MSAverageStatus();

    void reset() override;
    void UpdateStatus();
    void SetPosition(const CToplineStatus::Enum* peStatus);
    void LoadPositionToCumulated(const bool* pbValid, bool bReversed);
    void AddPositionToCumulated();
    void DeletePosition();
    void Set(const CToplineStatus::Enum* peStatus, bool bReversed);

    CToplineStatus::Enum* GetStatus() { return m_aeStatus.data(); }

private:
    std::array<CToplineStatus::Enum, CAPACITY> m_aeStatus{};
    std::array<bool, CAPACITY> m_abPositionValid{};
    std::array<bool, CAPACITY> m_abCumulatedValid{};
};

class CRT60_TimeResultAccess;

// The series average of EDT, T15, T20 and T30 (object T-1 for result T).
class CRT60_MSAverage
{
public:
    explicit CRT60_MSAverage(CRT60_TimeResultAccess& access) : m_Access(access) {}

    void Reset();
    void SetResults(CRT60TMeas::Enum eResult, const float* pf32Values, bool bReversed);
    void SetStatus(CRT60TMeas::Enum eResult, const CToplineStatus::Enum* peStatus, bool bReversed);
    const bool* ResultValid(const CToplineStatus::Enum* peStatus);
    // The running measurement's cycle average as the running position.
    void SetPositionToAverage();
    void AddPositionToCumulated();
    void DeletePosition();
    void LoadPositionToCumulated(CRT60TMeas::Enum eResult, float* pf32Values, const CToplineStatus::Enum* peStatus,
                                 bool bReversed);
    // The averaged values are rated as a cycle's are.
    void UpdateResultStatus();
    const float* GetAverageResult(CRT60TMeas::Enum eResult);
    const CToplineStatus::Enum* GetAverageStatus(CRT60TMeas::Enum eResult);

private:
    CRT60_TimeResultAccess& m_Access;
    std::array<CAverageValid, 4> m_aAverage{CAverageValid(false), CAverageValid(false), CAverageValid(false),
                                            CAverageValid(true)};
    std::array<CRT60_MSAverageStatus, 4> m_aStatus{};
    std::array<bool, CRT60_BandAndReset::CAPACITY> m_abValid{};
};

// The kept positions 1..99.
class CRT60_MSTimeResult final : public CRT60_BandAndReset
{
public:
    static constexpr uint32_t MS_MAX_NPOSITIONS = 99;
    static constexpr uint32_t AVERAGE_POSITION_IDENT = 0x7FFFFFFF;

    struct SRecord
    {
        SPositionParam Param;
        uint32_t u32nBands;
        float af32Results[4][CAPACITY];
        CToplineStatus::Enum aeStatus[4][CAPACITY];
    };

    CRT60_MSTimeResult(CRT60_TimeResultAccess& access, CRT60_MSAverage& average);

    void reset() override;
    // The running measurement's cycle averages into the record of the position.
    void RT60CopyActPositionResultsToMS(uint32_t u32Position, const SPositionParam& param);
    // Position 0: the running measurement's vector of the cycle; AVERAGE: the
    // series average; 1..99: the record (the running one while it is not
    // stored yet); the undefined vector where there is none.
    const float* GetMSTimeResultAddress(CRT60TMeas::Enum eResult, uint32_t u32Cycle, uint32_t u32Position);
    const CToplineStatus::Enum* GetMSTimeResultStatusAddress(CRT60TMeas::Enum eResult, uint32_t u32Cycle,
                                                             uint32_t u32Position);
    SPositionParam GetMSPositionParam(uint32_t u32Position) const;
    void SetMSPositionParam(const SPositionParam& param, uint32_t u32Position);
    // Values in display order (rising frequency) go to the record in band order.
    void SetMSTimeResult(const float* pf32Values, CRT60TMeas::Enum eResult, uint32_t u32Position);
    void SetMSTimeResultStatus(const CToplineStatus::Enum* peStatus, CRT60TMeas::Enum eResult, uint32_t u32Position);
    SRecord* GetRecord(uint32_t u32Position);

private:
    static bool isPosition(uint32_t u32Position);

    CRT60_TimeResultAccess& m_Access;
    CRT60_MSAverage& m_Average;
    std::array<SRecord, MS_MAX_NPOSITIONS> m_aRecords{};
};
}  // namespace Qor_Engine
