#pragma once
// The spectrum front end of a thread that shows a spectrum: it owns the
// filter bank, takes the resolution and time weighting from the spectrum
// settings, answers band and frequency look-ups and keeps the zoom window and
// the band cursor of the spectrum view.
//
// Two band orders meet here: the display order (0 the lowest band) of the
// cursor, the zoom and every message, and the bank order (0 the highest band)
// in which the spectra are held. Display band i is bank band (count - 1 - i).

#include "DSP/SLM/LevelBlocks.h"
#include "DSP/Spectrum/FractOctFilterBank.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "ValueSets/SpectrumSelections.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CCom_Spectrum;
class CDspOutputs;

// The zoom window of the spectrum axis, display band indices.
class CZoomX final : public CBandAndReset
{
public:
    CZoomX(CCom_Spectrum& bank, uint32_t u32Bands);

    void reset() override {}
    // Both clipped to the band count - 1 and ordered.
    void SetZoom(uint32_t u32Start, uint32_t u32Stop);
    // After a resolution change: the bands nearest the kept frequencies.
    void UpdateZoom();
    void SendZoomToUI();

    uint32_t GetStart() const { return m_u32Start; }
    uint32_t GetStop() const { return m_u32Stop; }
    bool HasPendingChange() const { return m_bChanged; }
    void ClearPendingChange() { m_bChanged = false; }

private:
    void renew();

    CCom_Spectrum& m_Bank;
    uint32_t m_u32Start;
    uint32_t m_u32Stop;
    uint32_t m_u32Span;
    float m_f32StartHz;
    float m_f32StopHz;
    bool m_bChanged = false;
    bool m_bRestore = false;
};

class CCursor final : public CBandAndReset
{
public:
    static constexpr uint32_t NO_BAND = 0x7FFFFFFF;

    CCursor(EThreadXID eOwner, CCom_Spectrum& bank, uint32_t u32MaxBands);

    void reset() override {}

    void SetMode(CCursorMode::Enum eMode);
    CCursorMode::Enum GetMode() const { return m_eMode; }
    // p >= 0 a band, -1 and -2 the wideband bars (manual mode only).
    void SetPosition(int32_t i32Position);
    void PositionIncrement(int32_t i32Delta);
    float UpdateManualCursorAndCheckLimits(int32_t i32Band, int32_t i32Selection);
    void UpdateCursorOnSpectralResolutionChange();
    void InvalidateAutoCursorValue() { m_bAutoValid = false; }
    void ForceManualCursorUpdate();
    // Returns the mark and clears it.
    bool IsManualCursorPosUpdateRequired();
    bool HasAutoCursorChanged() const { return m_bAutoChanged; }

    // The display band, or -selection on a wideband bar (frequency undefined).
    int32_t GetPosition(float* pf32Frequency) const;
    // Bank index of the largest defined value inside the zoom range; ties go
    // to the lower band.
    uint32_t GetMaxCursorPosition(const float* pf32Values, bool* pbNoneDefined) const;
    // The spectra in bank order with their two wideband values each.
    int32_t UpdateAndGetCursor(const float* pf32Bar, const float* pf32Dash, const float* pf32BarWb,
                               const float* pf32DashWb, float* pf32BarValue, float* pf32DashValue,
                               float* pf32Frequency);
    CSlmSpectrumFwtwVisualize::Enum GetCursorLabel(CSlmSpectrumFwtw::Enum eType) const;
    void SendCursorToPostProcThr();
    void SendCursorParametertoUI(CSlmSpectrumFwtw::Enum eType);

private:
    EThreadXID m_eOwner;
    CCom_Spectrum& m_Bank;
    CCursorMode::Enum m_eMode = CCursorMode::AUTOMATIC;
    uint32_t m_u32AutoBand = 0;
    bool m_bAutoValid = false;
    uint32_t m_u32PrevAutoBand = NO_BAND;
    bool m_bAutoChanged = false;
    uint32_t m_u32ManualBand = 0;
    uint32_t m_u32PrevManualBand = NO_BAND;
    int32_t m_i32Selection = 0;
    int32_t m_i32PrevSelection = static_cast<int32_t>(NO_BAND);
    float m_f32ManualHz = -0.0f;
    bool m_bManualUpdate = false;
};

// What the parameter handlers of the level meter and of reverberation time
// reach of the spectrum front end.
class CCom_SpectrumBase
{
public:
    virtual ~CCom_SpectrumBase() = default;
    virtual float GetNominalMidBandFrequency(uint32_t u32Band) const = 0;
    virtual float GetNominalMidBandFrequency(uint32_t u32Band, CTwelfthSpectrumOctRes::Enum eRes) const = 0;
    virtual uint32_t GetBandFromFrequency(float f32Hz) const = 0;
    virtual void GetZoom(uint32_t* pu32Start, uint32_t* pu32Stop) const = 0;
    virtual void SetPosition(int32_t i32Position) = 0;
    virtual void InvalidateAutoCursorValue() = 0;
    virtual void PositionIncrement(int32_t i32Delta) = 0;
    virtual void SetMode(CCursorMode::Enum eMode) = 0;
    virtual float GetCursorFrequency() const = 0;
    virtual CSlmSpectrumFwtwVisualize::Enum GetCursorLabel() const = 0;
    virtual void SendCursorToPostProcThr() = 0;
    virtual void SetSpectrumResolution(CTwelfthSpectrumOctRes::Enum eResolution, bool bForce) = 0;
    virtual void SetSpectrumType(CSlmSpectrumFwtw::Enum eType, bool bForce) = 0;
    virtual void SetSpectrumTypeForRT60() = 0;
    virtual void ForceManualCursorUpdate() = 0;
    virtual void SetZoom(uint32_t u32Start, uint32_t u32Stop, uint32_t u32Client) = 0;
    virtual void SetFixedZoom(uint32_t u32Bands) = 0;
};

class CCom_Spectrum : public CCom_SpectrumBase, public CDspSetupSpectrumLink, public CNSamples
{
public:
    static constexpr float DISPLAY_INTERVAL_MS = 370.0f;
    static constexpr int32_t COUNTER_RESTART = -11;

    struct SBandRange
    {
        uint32_t StartBand;
        uint32_t StopBand;
    };

    // Registers with the level-meter, reverberation-time and DSP set-up
    // handlers; the destructor takes it out again.
    explicit CCom_Spectrum(EThreadXID eSender);
    ~CCom_Spectrum() override;
    CCom_Spectrum(const CCom_Spectrum&) = delete;
    CCom_Spectrum& operator=(const CCom_Spectrum&) = delete;

    // One block of weighted samples at 96000 Hz.
    void Run(const float* pf32Samples);
    // The block is counted towards the display interval without the bank,
    // for an analysis that filters the block with a bank of its own.
    void CountBlock();

    void SetSpectrumResolution(CTwelfthSpectrumOctRes::Enum eResolution, bool bForce) override;
    void SetSpectrumType(CSlmSpectrumFwtw::Enum eType, bool bForce) override;
    void SetSpectrumTypeForRT60() override;

    uint32_t GetRemainingSettlingTimeMs() const { return m_Bank.GetActualSettlingTimeMs(); }
    // The live band levels and the time-weighted band state of n bands become
    // undefined, so a fast-settled start shows no stale bands.
    void InvalidateLiveBands(unsigned u32Bands);

    // Nominal mid-band frequency of a display band; NO_BAND gives undefined.
    float GetNominalMidBandFrequency(uint32_t u32Band) const override;
    float GetNominalMidBandFrequency(uint32_t u32Band, CTwelfthSpectrumOctRes::Enum eRes) const override;
    uint32_t GetBandFromFrequency(float f32Hz) const override;

    void GetZoom(uint32_t* pu32Start, uint32_t* pu32Stop) const override;
    void SetZoom(uint32_t u32Start, uint32_t u32Stop) { m_Zoom.SetZoom(u32Start, u32Stop); }
    // A client's request; the zoom goes back to the displays through the core.
    void SetZoom(uint32_t u32Start, uint32_t u32Stop, uint32_t u32Client) override
    {
        (void)u32Client;
        m_Zoom.SetZoom(u32Start, u32Stop);
    }
    void SetFixedZoom(uint32_t u32Bands) override;
    CZoomX& GetZoom() { return m_Zoom; }
    CCursor& GetCursor() { return m_Cursor; }

    // Cursor operations, forwarded.
    void SetMode(CCursorMode::Enum eMode) override { m_Cursor.SetMode(eMode); }
    void SetPosition(int32_t i32Position) override { m_Cursor.SetPosition(i32Position); }
    void PositionIncrement(int32_t i32Delta) override { m_Cursor.PositionIncrement(i32Delta); }
    void InvalidateAutoCursorValue() override { m_Cursor.InvalidateAutoCursorValue(); }
    void ForceManualCursorUpdate() override { m_Cursor.ForceManualCursorUpdate(); }
    float GetCursorFrequency() const override;
    CSlmSpectrumFwtwVisualize::Enum GetCursorLabel() const override { return m_Cursor.GetCursorLabel(m_eType); }
    void SendCursorToPostProcThr() override { m_Cursor.SendCursorToPostProcThr(); }
    void SendCursorToPostProc() override { m_Cursor.SendCursorToPostProcThr(); }

    CTwelfthSpectrumOctRes::Enum GetResolution() const { return m_Bank.GetResolution(); }
    CSlmSpectrumFwtw::Enum GetType() const { return m_eType; }
    unsigned GetNumBands() const { return m_Bank.GetNumBands(); }
    bool IsWeightingFast() const { return m_Bank.GetTimeWeight() == 0; }
    const SBandRange& GetSIValidBandIdx() const { return SIValidBandIdx; }
    const SBandRange& GetWideBandIdx() const { return m_WideBandIdx; }
    CFractOctFilterBank& GetFilterBank() { return m_Bank; }
    // The display interval: the owner sends when it completes.
    bool IsDisplayIntervalComplete() const;
    int32_t GetDisplayCounter() const { return m_i32DisplayCounter; }

    // The bank's band energies of the last block, bank order.
    static const float* GetLiveBands() { return CFractOctLattice::m_f32live; }
    static const float* GetBlockBands() { return CFractOctLattice::m_f32Eq_dt; }

    // Where the cursor and zoom messages leave the thread; the program's
    // outputs unless a test hands its own.
    void SetOutputs(CDspOutputs* pOutputs) { m_pOutputs = pOutputs; }
    CDspOutputs& Outputs() const;
    EThreadXID GetSender() const { return m_eSender; }

private:
    uint32_t nearestBand(float f32Target) const;
    void followBandCount();

    EThreadXID m_eSender;
    CFractOctFilterBank m_Bank;
    CZoomX m_Zoom;
    CCursor m_Cursor;
    uint32_t m_u32DisplayBlocks;
    int32_t m_i32DisplayCounter = 0;
    CSlmSpectrumFwtw::Enum m_eType = CSlmSpectrumFwtw::A_FAST;
    uint32_t m_u32WeightingGroup = 0;
    uint32_t m_u32TimeWeight = 0;
    bool m_bRT60TookTimeWeight = false;
    bool m_bTypeSet = false;
    SBandRange SIValidBandIdx{0, 0};
    SBandRange m_WideBandIdx{0, 0};
    CDspOutputs* m_pOutputs = nullptr;
};
}  // namespace Qor_Engine
