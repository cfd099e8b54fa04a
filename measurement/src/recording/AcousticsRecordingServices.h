#pragma once
// The recording thread's services of room and building acoustics: the STIPA
// ambient-noise export and import, and the sound-insulation import
// explorers. The last of the recording thread's services: a row that names a
// handler none of them knows is an error that names it.
//
// Recording thread only.

#include "recording/StipaANExport.h"
#include "recording/StipaANImport.h"
#include "recording/explorer/SiFileExplorers.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
class CAcousticsRecordingServices final
{
public:
    // The handler's result; CThreadQueueDispatch::DISPATCH_NO_HANDLER (one
    // ERROR line) for a handler name that no service knows.
    unsigned handle(const char* pszHandler, const CStdMsg& msg);
    void onTopProjectsFolder(const CStdMsg& msg) { m_SiExplorers.onMsgTopProjectsFolder(msg); }

    CStipaANExport& ambientNoiseExport() { return m_Export; }
    CStipaANImportList& ambientNoiseImport() { return m_Import; }
    CSiFileExplorers& siExplorers() { return m_SiExplorers; }

private:
    CStipaANExport m_Export;
    CStipaANImportList m_Import;
    CSiFileExplorers m_SiExplorers;
};
}  // namespace Qor_Engine
