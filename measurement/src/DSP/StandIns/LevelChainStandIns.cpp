#include "DSP/StandIns/LevelChainStandIns.h"

#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
CRecordingAudioCtrl RecordingAudioCtrl;

void CSL_KSet::Run(const float* pf32A, const float* pf32C, CMeasAttr::SData attr)
{
    (void)pf32A;
    (void)pf32C;
    (void)attr;
}

void CRecordingAudioCtrl::Update(const float* pf32Samples, unsigned n)
{
    (void)pf32Samples;
    (void)n;
}
}  // namespace Qor_Engine
