/*
 * Fills the sound-insulation input vectors from the measured averages. All are first marked
 * undefined with -0.0f, then a kind whose Valid equals 1 gets its bands, so no value of an earlier
 * call lingers. Controller events go to the registered receiver if there is one, else to the
 * calculation server.
 */
#include "DSP/PostProc/SoundInsMeas.h"

#include "DSP/PostProc/PostProcThread.h"

namespace Qor_Engine
{
SoundInsMeas SoundInsMeasInst;
CSiPartitionFinishFlag SiPartitionFinishFlag;

namespace
{
CSiControllerEvents* g_pControllerEvents = nullptr;

// The kinds in the order they are taken over.
constexpr SI_InputVecType kaeOrder[SI_INPUT_N] = {
    SI_INPUT_L1_1, SI_INPUT_L2_1, SI_INPUT_L1_2, SI_INPUT_L2_2, SI_INPUT_L1_3,
    SI_INPUT_L2_3, SI_INPUT_L1_4, SI_INPUT_L2_4, SI_INPUT_B2,   SI_INPUT_T2,
};
}  // namespace

void setSiControllerEvents(CSiControllerEvents* pEvents)
{
    g_pControllerEvents = pEvents;
}

CSiControllerEvents* siControllerEvents()
{
    if (g_pControllerEvents != nullptr)
        return g_pControllerEvents;
    // Null if the server does not implement CSiControllerEvents, so callers must check the result.
    return dynamic_cast<CSiControllerEvents*>(CThreadPostProcedures::CalcServer());
}

SoundInsMeas::SoundInsMeas()
{
    for (Vector& v : m_aInputs)
        v.fill(0.0f);
    for (Vector& v : m_aExtra)
        v.fill(0.0f);
}

void SoundInsMeas::setDefaults()
{
    for (Vector& v : m_aInputs)
        v.fill(-0.0f);
}

void SoundInsMeas::setVectors(const CSiMeasAverages::SData* pAverages, SI_InputVecType eKind)
{
    // T2 has its own record outside Spectra. Element 0 of the vector takes band 9, element 20 band
    // 29.
    const float* pf32Bands = eKind == SI_INPUT_T2 ? pAverages->T2.Rt60.Data : pAverages->Spectra[eKind].Spectrum.Band;
    for (unsigned i = 0; i < BANDS_N; ++i)
        m_aInputs[eKind][i] = pf32Bands[FIRST_BAND + i];
}

int SoundInsMeas::setSpecValues(const CSiMeasAverages::SData* pAverages)
{
    setDefaults();
    for (SI_InputVecType eKind : kaeOrder)
    {
        const uint32_t u32Valid =
            eKind == SI_INPUT_T2 ? pAverages->T2.Valid : pAverages->Spectra[eKind].Valid;
        if (u32Valid == 1)
            setVectors(pAverages, eKind);
    }
    return 1;
}
}  // namespace Qor_Engine
