/*
 * Routes explorer messages between the displays, the measurement program and the file explorer,
 * with the core thread deciding what may pass. Requests are turned into a PARAM_REQUEST that keeps
 * the asker's client id, so the answer can find its way back. Project messages from the
 * measurement program carry an extra tag in that id, which is removed again when the answer
 * returns. Actions that would disturb a running measurement stop here, a refused configuration
 * with a popup. A few messages skip the queue and call the file-explorer thread directly.
 */
#include "Core/Explorer/ExplorerHandlers.h"

#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"
#include "Core/ThreadAccessors.h"
#include "FileExplorer/ThreadFileExplorer.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/PowerSensorNetwork.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
CFileExplorerContentHandler FileExplorerContentHandler;
CExplorerEntryActionHandler ExplorerEntryActionHandler;
CExplorerSedlectedIndexHandler ExplorerSedlectedIndexHandler;
CExplorerForwardHandler ExplorerForwardHandler;
CConfigSelectIdxHandler ConfigSelectIdxHandler;
CExplorerProjectsFolderHandler ExplorerProjectsFolderHandler;
CProjectExplorerContentResponseHandler ProjectExplorerContentResponseHandler;
CProjectExplorerListScrollIndexHandler ProjectExplorerListScrollIndexHandler;
CMeasExplorerTooManyFilesPopupHandler MeasExplorerTooManyFilesPopupHandler;
CMeasExplorerTooManyFilesMaxValueTextHandler MeasExplorerTooManyFilesMaxValueTextHandler;
CMeasExplorerTooManyFilesMaxValueHandler MeasExplorerTooManyFilesMaxValueHandler;
CFileExplorerSyncHandler FileExplorerSyncHandler;
CFileExplorerMeasurementInfoClosedHandler FileExplorerMeasurementInfoClosedHandler;
CFileExplorerDeleteOperationCanceledHandler FileExplorerDeleteOperationCanceledHandler;

namespace
{
// The message id is PARAM_REQUEST and the wanted parameter travels as its value, with the client
// id alongside.
void requestFromFileExplorer(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = CCoreParamHandler::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CCoreParamHandler::sendToFileExplorer(request);
}

// The two states live in different state sets, so both have to be asked. An active series counts
// even while no measurement is running.
bool isMeasuringOrSeries()
{
    return CGlobalStateB::isStateActive(CGlobalStateSetB::MEAS_RUNNING) ||
           CGlobalStateA::isStateActive(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
}
}  // namespace

bool CFileExplorerContentHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::FILE_EXPLORER_CONTENT, CParams::CONFIG_CONTENT, CParams::FILE_EXPLORER_MEASUREMENT_INFO,
        CParams::FILE_EXPLORER_MEASUREMENT_METADATA, CParams::FILE_EXPLORER_DELETE_OPERATION_INFO,
    };
    return registerMyParams(kaIds);
}

void CFileExplorerContentHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    requestFromFileExplorer(eId, u32Client);
}

// Only the listed actions depend on the measurement state. Any other value passes, including one
// that is not in the enum, since the caller casts it from raw message bits.
bool CExplorerEntryActionHandler::isActionAllowed(CExplorerEntryAction::Enum eAction)
{
    switch (eAction)
    {
    case CExplorerEntryAction::DELETE:
    case CExplorerEntryAction::RESTRICTED_DELETE:
    case CExplorerEntryAction::RESUME:
        return !isMeasuringOrSeries();
    default:
        return true;
    }
}

void CExplorerEntryActionHandler::handleUiParam(CStdMsg& msg)
{
    // The index is in the lower 32 bits and the action in the upper 32. For example
    // 0x0000000200000006 means action 2 on index 6.
    const uint64_t u64Value = msg.getUInt64();
    // Stored before the check, so the selection is remembered even when the action is refused. The
    // cast cuts off the action. Nothing is sent to the displays here.
    ParamData.setValue(CParams::FILE_EXPLORER_SELECTED_IDX, static_cast<uint32_t>(u64Value));
    if (!isActionAllowed(static_cast<CExplorerEntryAction::Enum>(u64Value >> 32)))
        return;
    sendToFileExplorer(msg);
}

bool CExplorerForwardHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::FILE_EXPLORER_SCROLL_TO_LIST_IDX, CParams::FILE_EXPLORER_TREE_RESET, CParams::CONFIG_SCROLL_TO_LIST_IDX,
    };
    return registerMyParams(kaIds);
}

// Looks only at the running measurement, not at an active series. While one runs, the selection is
// dropped and the popup takes its place; it is not carried out later.
void CConfigSelectIdxHandler::handleUiParam(CStdMsg& msg)
{
    if (CGlobalStateB::isStateActive(CGlobalStateSetB::MEAS_RUNNING))
    {
        PopupManager.openPopup(CPopupWindow::CONFIG_LOAD_ERROR_RESPONSE, &CConfigSelectIdxHandler::openErrorPopup,
                               &CConfigSelectIdxHandler::confirmErrorPopup, *this);
        return;
    }
    sendToFileExplorer(msg);
}

// Called by the popup manager on opening. It leaves the current screens and then fills in the
// error code and text that belong to the popup.
void CConfigSelectIdxHandler::openErrorPopup()
{
    ScreenFocusSelectManagerOs.goBack(CScreenHandling::SCREEN_ALL_BACK);
    ParamData.setValue(CParams::CONFIG_LOAD_ERROR, static_cast<uint32_t>(CRemoteResponseError::MEASUREMENT_IS_RUNNING));
    CString::SData text{};
    // The structure is zeroed, so one blank gives the terminated text " " rather than an empty
    // one, and replaces the text of an earlier parser error.
    text.String[0] = ' ';
    ParamData.setValue(CParams::CONFIG_LOAD_PARSER_ERROR_TEXT, &text);
}

// The refused selection was never forwarded, so there is nothing to undo or repeat on
// confirmation.
void CConfigSelectIdxHandler::confirmErrorPopup(CPopupButton::Enum) {}

void CProjectExplorerContentResponseHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    requestFromFileExplorer(eId, u32Client);
}

// The tag marks the request as the measurement program's, which handleFileExplorerParam needs to
// tell its answer from one for a display.
void CProjectExplorerContentResponseHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    requestFromFileExplorer(eId, u32Client + CLIENT_TAG_MF_PROJECT);
}

void CProjectExplorerContentResponseHandler::handleFileExplorerParam(CStdMsg& msg)
{
    const uint32_t u32Client = msg.getClient();
    // The tag is tested before CLIENT_ALL because a tagged client 0 becomes plain 0 once the tag
    // is removed, and must still go to the measurement program alone. A client of tag + 5 is
    // delivered there as 5.
    if ((u32Client & CLIENT_TAG_MF_PROJECT) != 0)
    {
        msg.setClient(u32Client & ~CLIENT_TAG_MF_PROJECT);
        sendToMfCore(msg);
        return;
    }
    if (u32Client != CLIENT_ALL)
        sendToUi(msg);
    else
        sendToAllUis(msg);
}

bool CProjectExplorerListScrollIndexHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {
        CParams::PROJECT_LIST_SCROLL_IDX, CParams::PROJECT_SELECTED, CParams::STIPA_AN_FOLDER_SELECT,
    };
    return registerMyParams(kaIds);
}

// The tag is added, not or-ed in, so the incoming client must not carry it yet: adding it twice
// would carry into the next bit and the tag would no longer be recognised.
void CProjectExplorerListScrollIndexHandler::handleMfCoreParam(CStdMsg& msg)
{
    msg.setClient(msg.getClient() + CLIENT_TAG_MF_PROJECT);
    sendToFileExplorer(msg);
}

void CMeasExplorerTooManyFilesPopupHandler::handleFileExplorerParam(CStdMsg&)
{
    PopupManager.openPopup(CPopupWindow::MEASEXPLORER_TOO_MANY_ENTRIES, &CMeasExplorerTooManyFilesPopupHandler::openErrorPopup,
                           &CMeasExplorerTooManyFilesPopupHandler::confirmErrorPopup, *this);
}

// The file explorer knows only the number, so the request is made for the value and not for the
// text. Its answer arrives in CMeasExplorerTooManyFilesMaxValueHandler, which replies under the
// text id.
void CMeasExplorerTooManyFilesMaxValueTextHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    requestFromFileExplorer(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE, u32Client);
}

void CMeasExplorerTooManyFilesMaxValueHandler::handleFileExplorerParam(CStdMsg& msg)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    // Without heap the display simply gets no answer.
    if (h.dataptr() == nullptr)
        return;
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    // The whole structure is sent, so the bytes behind the digits must be zeroed too.
    std::memset(pText, 0, sizeof(*pText));
    std::snprintf(pText->String, sizeof(pText->String), "%u", msg.getUInt());
    sendToUi(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT, h, msg.getClient());
}

void CFileExplorerSyncHandler::handleKoltParam(CStdMsg&)
{
    // The pointer is null when there is no file-explorer thread; the confirmation is then dropped.
    // The same holds for the two cancellations below.
    if (CThreadFileExplorer* pExplorer = IThreadFileExplorer())
        pExplorer->onExplorerConfigBackupResponseSync();
}

void CFileExplorerMeasurementInfoClosedHandler::handleUiParam(CStdMsg&)
{
    // Closing the information view ends the tree scan that collects its data, through an event
    // rather than a queued message.
    if (CThreadFileExplorer* pExplorer = IThreadFileExplorer())
        pExplorer->setExplorerTreeScanCancelEvent();
}

void CFileExplorerDeleteOperationCanceledHandler::handleUiParam(CStdMsg&)
{
    if (CThreadFileExplorer* pExplorer = IThreadFileExplorer())
        pExplorer->setExplorerDeleteOperationCanceledEvent();
}
}  // namespace Qor_Engine
