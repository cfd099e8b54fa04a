#include "Payloads/SlmResults.h"

namespace Qor_Engine
{
const CRecordingSlmSpectrumData RecordingSlmSpectrumData;
const CSlmResultSpectrumData SlmResultSpectrumData;
const CFileRunstatEvent FileRunstatEvent;
const CVoiceNotePlaynextReqData VoiceNotePlaynextReqData;
const CVoiceNotePlayDebugBlockStatus VoiceNotePlayDebugBlockStatus;
}  // namespace Qor_Engine
