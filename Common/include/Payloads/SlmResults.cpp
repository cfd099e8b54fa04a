/*
 * Defines the shared const objects that the header declares extern; without that earlier
 * declaration, const at namespace scope would make them local to this unit.
 */
#include "Payloads/SlmResults.h"

namespace Qor_Engine
{
const CRecordingSlmWbData RecordingSlmWbData;
const CRecordingSlmSpectrumData RecordingSlmSpectrumData;
const CSlmResultSpectrumData SlmResultSpectrumData;
const CSlmResult SlmResult;
const CFileRunstatEvent FileRunstatEvent;
const CVoiceNotePlaynextReqData VoiceNotePlaynextReqData;
const CVoiceNotePlayDebugBlockStatus VoiceNotePlayDebugBlockStatus;
}  // namespace Qor_Engine
