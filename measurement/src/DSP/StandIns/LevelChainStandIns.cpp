#include "DSP/StandIns/LevelChainStandIns.h"

#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
CRecordingAudioCtrl RecordingAudioCtrl;

void CRecordingAudioCtrl::Update(const float* pf32Samples, unsigned n)
{
    (void)pf32Samples;
    (void)n;
}
}  // namespace Qor_Engine
