#include "Payloads/SiRecords.h"

namespace Qor_Engine
{
const CSiRt60Data SiRt60Data;
const CSiCopyTableFinishedEvt SiCopyTableFinishedEvt;
const CSiImportActionData SiImportActionData;
}  // namespace Qor_Engine
