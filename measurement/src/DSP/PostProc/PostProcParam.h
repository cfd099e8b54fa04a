#pragma once
// The post-processing thread's store of the setting values it works with:
// the set-up handshake in progress, the measurement function, what the
// reverberation-time views show and the sound-insulation settings. Read and
// written only by the post-processing thread.

#include "CParams.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/SpectrumSelections.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CPostProcParam
{
public:
    enum ESetup : uint32_t
    {
        DSP_SETUP = 0,
        POSTPROC_SETUP = 1,
        CORE_SETUP = 2,
        SETUP_N = 3,
    };
    static constexpr uint32_t NO_CURSOR = 0x7FFFFFFF;

    CPostProcParam();

    // When this thread's own set-up ends (POSTPROC_SETUP true -> false) the
    // signal processing is told first: SYNC_SETUP_FINISHED 1.
    void SetSetupInProgress(ESetup eSetup, bool bInProgress);
    bool IsSetupInProgress(ESetup eSetup) const { return m_abSetupInProgress[eSetup]; }
    bool IsAnySetupInProgress() const;
    // Stores the selection, then the guide (the selected result of the
    // highest priority) goes to the signal processing as RT60_T_GUIDE, changed or not.
    void SetRT60ResultSelect(CRT60TMeas::Enum eResult, COffOn::Enum eOnOff);
    COffOn::Enum GetRT60ResultSelect(CRT60TMeas::Enum eResult) const { return m_aeResultSelect[eResult]; }
    CRT60TMeas::Enum GetGuide() const { return m_eGuide; }
    void SetMeasFunction(CMeasFunction::Enum eFunction) { m_eMeasFunction = eFunction; }
    CMeasFunction::Enum GetMeasFunction() const { return m_eMeasFunction; }

    // Plain values the handlers write and the evaluation reads.
    CTwelfthSpectrumOctRes::Enum m_eRT60Resolution;
    CRT60TMeas::Enum m_eDash;
    CRT60TMeas::Enum m_eBar;
    bool m_bTimeVisible = true;
    bool m_bTableVisible = true;
    uint32_t m_u32CursorPosition = 1;
    bool m_bSiRatingVisible = true;
    bool m_bSiSpectrumVisible = true;
    uint32_t m_u32SiTopMenu;
    float m_f32ReceivingRoomVolume;
    float m_f32PartitionArea;
    uint32_t m_u32SiZoomStart;
    uint32_t m_u32SiZoomStop;

    // The spectrum adaptation terms of the calculation server's ratings, at
    // most eight, whose columns the sound-insulation report shows. Written
    // here, read by the recording thread: one word holds them all.
    static constexpr unsigned SI_TERMS_N = 8;
    void SetSiAdaptionTerms(const uint32_t* pu32Terms, uint32_t u32Count);
    unsigned GetSiAdaptionTerms(std::array<CSiSpectrumAdaptionTerms::Enum, SI_TERMS_N>& terms) const;

private:
    // Bits 0..3 the count, then four bits per term.
    std::atomic<uint64_t> m_u64SiAdaptionTerms{0};
    std::array<bool, SETUP_N> m_abSetupInProgress{true, true, true};
    CMeasFunction::Enum m_eMeasFunction;
    std::array<COffOn::Enum, 5> m_aeResultSelect{};  // by CRT60TMeas; member 0 is never set
    CRT60TMeas::Enum m_eGuide = CRT60TMeas::OFF;
};

extern CPostProcParam PostProcParam;
}  // namespace Qor_Engine
