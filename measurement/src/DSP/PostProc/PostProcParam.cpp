/*
 * Keeps the setting values the post-processing works with and passes two kinds of change on to the
 * signal processing. Construction fills the settings from the default value table; afterwards the
 * parameter handlers overwrite them. Ending the own set-up and selecting a reverberation result
 * send a message through PostProcOutputs, while the adaptation terms are packed into one atomic
 * word for a reader in another thread.
 */
#include "DSP/PostProc/PostProcParam.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "DefaultValue.h"
#include "ThreadIdsMeasurement.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
CPostProcParam PostProcParam;

CPostProcParam::CPostProcParam()
    : m_eRT60Resolution(static_cast<CTwelfthSpectrumOctRes::Enum>(CDefaultValue::get(CParams::SLM_SPECTRUM_OCTRES))),
      m_eDash(static_cast<CRT60TMeas::Enum>(CDefaultValue::get(CParams::RT60_T_MEAS_DASH))),
      m_eBar(static_cast<CRT60TMeas::Enum>(CDefaultValue::get(CParams::RT60_T_MEAS_BAR))),
      m_u32SiTopMenu(CDefaultValue::get(CParams::SI_TOP_MENU_SELECT)),
      m_f32ReceivingRoomVolume(CDefaultValue::getFloat(CParams::SI_RECEIVING_ROOM_VOLUME)),
      m_f32PartitionArea(CDefaultValue::getFloat(CParams::SI_PARTITION_AREA_SIZE)),
      m_u32SiZoomStart(CDefaultValue::get(CParams::SI_SPECTRUM_ZOOM_X_START_IDX)),
      m_u32SiZoomStop(CDefaultValue::get(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX)),
      m_eMeasFunction(static_cast<CMeasFunction::Enum>(CDefaultValue::get(CParams::MEAS_FUNCTION)))
{
}

void CPostProcParam::SetSetupInProgress(ESetup eSetup, bool bInProgress)
{
    if (eSetup >= SETUP_N)
        return;
    // Only the change from true to false sends. The flags start as true, so the first false after
    // construction sends the message and a second false in a row doesn't.
    if (eSetup == POSTPROC_SETUP && m_abSetupInProgress[eSetup] && !bInProgress)
    {
        CStdMsg msg(CParams::SYNC_SETUP_FINISHED, POSTPROC, 1u);
        PostProcOutputs().sendToDsp(msg);
    }
    m_abSetupInProgress[eSetup] = bInProgress;
}

bool CPostProcParam::IsAnySetupInProgress() const
{
    return m_abSetupInProgress[DSP_SETUP] || m_abSetupInProgress[POSTPROC_SETUP] || m_abSetupInProgress[CORE_SETUP];
}

void CPostProcParam::SetRT60ResultSelect(CRT60TMeas::Enum eResult, COffOn::Enum eOnOff)
{
    if (eResult > CRT60TMeas::T30)
        return;
    m_aeResultSelect[eResult] = eOnOff;
    CRT60TMeas::Enum eGuide = CRT60TMeas::OFF;
    uint32_t u32Best = 0;
    // The first selected result is taken whatever its priority, later ones only with a strictly
    // higher one, so on a tie the earlier result stays the guide. With nothing selected the guide
    // is OFF.
    for (uint32_t t = CRT60TMeas::OFF; t <= CRT60TMeas::T30; ++t)
        if (m_aeResultSelect[t] == COffOn::ON && (eGuide == CRT60TMeas::OFF || CRT60TMeas::m_u32PriorityTable[t] > u32Best))
        {
            eGuide = static_cast<CRT60TMeas::Enum>(t);
            u32Best = CRT60TMeas::m_u32PriorityTable[t];
        }
    m_eGuide = eGuide;
    CStdMsg msg(CParams::RT60_T_GUIDE, POSTPROC, static_cast<unsigned>(m_eGuide));
    PostProcOutputs().sendToDsp(msg);
}

void CPostProcParam::SetSiAdaptionTerms(const uint32_t* pu32Terms, uint32_t u32Count)
{
    uint64_t u64Word = 0;
    unsigned n = 0;
    for (uint32_t i = 0; i < u32Count && n < SI_TERMS_N; ++i)
    {
        // An unknown term is skipped without using up a slot, so the stored terms stay contiguous
        // and the count matches them.
        if (pu32Terms[i] >= CSiSpectrumAdaptionTerms::ENUM_N)
            continue;
        // The terms 3 and 5, if both are valid, give 0x30 | 0x500, and with the count 2 the word
        // is 0x532. Four bits hold values up to 15.
        u64Word |= static_cast<uint64_t>(pu32Terms[i]) << (4 + 4 * n);
        ++n;
    }
    m_u64SiAdaptionTerms.store(u64Word | n);
}

unsigned CPostProcParam::GetSiAdaptionTerms(std::array<CSiSpectrumAdaptionTerms::Enum, SI_TERMS_N>& terms) const
{
    // One load, so the count and the terms come from the same store even if the writer replaces
    // them meanwhile.
    const uint64_t u64Word = m_u64SiAdaptionTerms.load();
    const unsigned n = static_cast<unsigned>(u64Word & 0xF);
    for (unsigned i = 0; i < SI_TERMS_N; ++i)
        terms[i] = static_cast<CSiSpectrumAdaptionTerms::Enum>(i < n ? (u64Word >> (4 + 4 * i)) & 0xF : 0);
    return n;
}
}  // namespace Qor_Engine
