/*
 * Routes a message to one of three member services by comparing the handler name with fixed names,
 * one after another, until one matches. The services are members, so whatever they keep lives as
 * long as this object and carries over from message to message. The path setup of the
 * sound-insulation import is the one branch whose own result reaches the caller.
 */
#include "recording/AcousticsRecordingServices.h"

#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadQueueDispatch.h"

#include <cstring>

namespace Qor_Engine
{
unsigned CAcousticsRecordingServices::handle(const char* pszHandler, const CStdMsg& msg)
{
    // Compares the characters, not the pointers, so the name may come from any buffer. It must be
    // a terminated string and not null, because strcmp reads it straight away.
    const auto is = [pszHandler](const char* pszName) { return std::strcmp(pszHandler, pszName) == 0; };
    if (is("onStipaANExport"))
        m_Export.onExportTrigger(msg);
    else if (is("onStipaANImportList"))
        m_Import.onImportListTrigger(msg);
    else if (is("onStipaScrollImportList"))
        m_Import.onScrollImportList(msg);
    else if (is("onStipaSelectEntry"))
        m_Import.onSelectEntry(msg);
    else if (is("onMsgRequestSourceRoomContent"))
        m_SiExplorers.onMsgRequestSourceRoomContent(msg);
    else if (is("onMsgRequestReceivingRoomContent"))
        m_SiExplorers.onMsgRequestReceivingRoomContent(msg);
    else if (is("onMsgScrollSourceRoomExplorerList"))
        m_SiExplorers.onMsgScrollSourceRoomExplorerList(msg);
    else if (is("onMsgScrollReceivingRoomExplorerList"))
        m_SiExplorers.onMsgScrollReceivingRoomExplorerList(msg);
    else if (is("onMsgSourceRoomAction"))
        m_SiExplorers.onMsgSourceRoomAction(msg);
    else if (is("onMsgReceivingRoomAction"))
        m_SiExplorers.onMsgReceivingRoomAction(msg);
    else if (is("onMsgSiImportPathSetup"))
        return static_cast<unsigned>(m_SiExplorers.onMsgSiImportDstPathSetup(msg));
    else if (is("onImportExplorerListReset"))
        m_SiExplorers.onListReset(msg);
    else if (is("onMsgCurrentMeasurementFolder"))
        m_SiExplorers.onCurrentMeasurementFolder(msg);
    else if (is("onMsgStorageMountPath"))
        m_SiExplorers.onMsgStorageMountPath(msg);
    else if (is("onMsgProjectNameSave"))
        m_SiExplorers.onProjectName(msg);
    else
    {
        ZEL_LOG(ERROR, "no recording service %s for %s", pszHandler, CThreadBaseData::getParamName(msg.id()));
        return CThreadQueueDispatch::DISPATCH_NO_HANDLER;
    }
    // Tells the dispatcher that a handler was found and called, not how the handler fared.
    return 0;
}
}  // namespace Qor_Engine
