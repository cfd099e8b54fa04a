/*
 * Gives the speech-intelligibility and K-set stages bodies that discard their input, so the level
 * engine can call them on its normal path; only InitSpectrum leaves a trace, in the log.
 */
#include "DSP/StandIns/LevelChainStandIns.h"

#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
void CSTIPASLM::InitSpectrum()
{
    (void)m_Bank;
    ZEL_LOG(DEBUG, "stand-in: speech-intelligibility spectrum initialised");
}

void CSTIPASLM::run(const float* pf32A, const float* pf32Z, CMeasAttr::SData attr)
{
    (void)pf32A;
    (void)pf32Z;
    (void)attr;
}

void CSTIPASLM::SendStipaResults(CMeasAttr::SData attr)
{
    (void)attr;
}

void CSL_KSet::Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr)
{
    (void)pf32A;
    (void)pf32C;
    (void)attr;
}
}  // namespace Qor_Engine
