#pragma once
// The reverberation-time front end of the signal-processing thread. While
// reverberation time is the function the level engine hands it every block:
// it runs the shared fractional-octave filter bank, forms the band mean
// squares of the block, the block's A-weighted peak and its band-limited Z
// mean square, and feeds them to the analyser. For the displays it sends the
// live band levels with two wideband values and the band marks of the
// post-processing (RT60_LEVEL_LIVE, every 90 ms), the level markers
// (RT60_LEVEL_MARKER, on request), the cursor value (RT60_LIVE_CURSOR_VALUE,
// with the bank's 370 ms display interval) and the input overload
// (RT60_INPUT_OVERLOAD_INDICATION, every 300 ms and at once on a new
// overload, held for 1000 ms).
//
// Signal-processing thread only; everything is sized when it is built.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/RT60/RT60Marker.h"
#include "DSP/RT60/RT60SpectrumBase.h"
#include "DSP/RunState/RunStateItf.h"
#include "DSP/SLM/LevelAccumulators.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/Spectrum/MarkerAndTopLineStatReset.h"
#include "Payloads/LevelSpectrum.h"
#include "threads/ThreadXID.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CCom_Spectrum;

// An equivalent level of one band: the mean square of each block added.
class CRT60_Wideband : public CNSamples
{
public:
    CRT60_Wideband() : m_Leq(1, MEAS_TYPE_MEASUREMENT) {}
    // The block's mean square (the sum of the squares over the samples per block).
    float run(const float* pf32Samples);
    // Since the last read with reset; undefined without a block.
    float get(bool bReset) { return m_Leq.getLeq(bReset)[0]; }

private:
    CLeq m_Leq;
};

// The band marks that the post-processing sends for the live view; reset
// with the reverberation function.
class CRT60ResultStatusVector final : public CMarkerAndTopLineStatReset
{
public:
    static constexpr uint32_t MAX_BANDS = 36;
    CRT60ResultStatusVector() : CMarkerAndTopLineStatReset(MAX_BANDS, MAX_BANDS, true, false) { Reset(); }
    void Reset() override { m_au32Status.fill(0); }
    void Set(const uint32_t* pu32Status, uint32_t u32Count);
    // Into out (its 144 words cleared first): the statuses of n bands, cleared
    // when they were set for another band count.
    void Get(uint32_t* pu32Out, uint32_t u32Bands);

private:
    std::array<uint32_t, MAX_BANDS> m_au32Status{};
};

class CRT60_Spectrum final : public CRT60SpectrumItf, public CRT60_SpectrumBase
{
public:
    static constexpr float LIVE_INTERVAL_MS = 90.0f;
    static constexpr float OVERLOAD_INTERVAL_MS = 300.0f;
    static constexpr uint64_t OVERLOAD_HOLD_MS = 1000;
    static constexpr uint32_t BANDS_N = 36;
    static constexpr float SQRT2 = 1.41421356237f;

    // Registers with the run-state control and the reverberation handlers.
    CRT60_Spectrum(EThreadXID eSender, CCom_Spectrum& bank);
    ~CRT60_Spectrum() override;
    CRT60_Spectrum(const CRT60_Spectrum&) = delete;
    CRT60_Spectrum& operator=(const CRT60_Spectrum&) = delete;

    // CRT60SpectrumItf: one block, and the displays' share of it.
    void run(const float* pf32Z, const float* pf32A, const float* pf32ZWideband, CMeasAttr::SData attr) override;
    void SendResultsToUI(CMeasAttr::SData attr) override;
    CRT60* getRT60() override { return &m_RT60; }

    // CRT60_SpectrumBase.
    uint32_t GetFilterBankSettlingTimeMsOnStart() override;
    void SetRT60StartStopState(CRT60::ERT60StartStop eState, unsigned long long u64StartTime = 0) override;
    COnRt60DspRunstatEvent::Enum GetRT60AnalyzerRunStatus() override;
    uint32_t GetRT60AnalyzerRunStateException() override;
    void RT60TopLineStatusClearOnTrigger(COnRt60DspRunstatEvent::Enum eEvent) override;
    void SetLevelResultStatus(const uint32_t* pu32Status, unsigned u32Count) override;
    void SetRT60MinTrigLevel(float f32Db) override;
    void SetRT60TGuide(CRT60TMeas::Enum eGuide) override;
    void SetRT60NewMarker() override;

    void SendSpectrumLevelResultsToUI(CMeasAttr::SData attr);
    void SendSpectrumLevelMarkersToUI();
    void SendCursorSpectrumLevelResultsToUI(CMeasAttr::SData attr);
    void SendSpectrumOverloadToUI();

    // Tests: the clock of the overload hold (nullptr: the program's).
    void SetClock(CRunStateClock* pClock) { m_pClock = pClock; }
    CMarker& GetMarker() { return m_Marker; }
    CRT60TMeas::Enum GetTGuide() const { return m_eTGuide; }
    // The peak handed to the analyser with the last block.
    float GetLastPeak() const { return m_f32LastPeak; }

private:
    struct SOverloadHold
    {
        bool bHeld = false;
        uint64_t u64UntilMs = 0;
        bool bNew = false;
    };

    CRunStateClock& clock() const;
    void updateOverloadHold(const CMeasAttr::SData& attr);

    CCom_Spectrum& m_ComSpec;
    CRT60_Wideband m_WbZLive;
    CRT60_Wideband m_WbZCursor;
    CRT60_Wideband m_WbALive;
    CRT60_Wideband m_WbACursor;
    CArrPeak m_Peak{1};
    std::array<float, BANDS_N> m_af32SecondSpectrum{};
    CRT60ResultStatusVector m_ResultStatus;
    CLeq m_BandBlockLeq{BANDS_N, MEAS_TYPE_MEASUREMENT};
    CLeq m_LiveBandLeq{BANDS_N, MEAS_TYPE_MEASUREMENT};
    CLeq m_CursorBandLeq{BANDS_N, MEAS_TYPE_MEASUREMENT};
    CRT60 m_RT60;
    CMarker m_Marker;
    CSampleBlockInterval m_LiveInterval{"reverberation-time live levels", LIVE_INTERVAL_MS};
    CSampleBlockInterval m_OverloadInterval{"reverberation-time overload", OVERLOAD_INTERVAL_MS};
    bool m_bLiveDue = false;
    bool m_bOverloadDue = false;
    SOverloadHold m_Overload;
    CRT60TMeas::Enum m_eTGuide = CRT60TMeas::OFF;
    EThreadXID m_eSender;
    float m_f32LastPeak = 0.0f;
    CRunStateClock* m_pClock = nullptr;
};

// What the reverberation-time handlers of the signal processing reach: the
// front end registers itself while it exists.
void SetRT60SpectrumRef2RT60ParamHandler(CRT60_SpectrumBase* pFrontEnd);
CRT60_SpectrumBase* GetRT60SpectrumRefOfRT60ParamHandler();
// False, after CRIT "Fatal - CRT60_Spectrum Obj Not assigned" and the
// assertion "0", while there is none.
bool IsRT60ParentValid(const char* pszFile, int iLine, const char* pszFunction);
}  // namespace Qor_Engine
