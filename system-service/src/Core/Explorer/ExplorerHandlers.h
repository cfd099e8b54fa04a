#pragma once
// The explorer messages on the core thread: what goes on to the
// file-explorer thread, the actions refused during a measurement, the
// explorer popups, project lists routed back to whoever asked, and the
// cancellations and the backup confirmation passed straight to the busy
// file-explorer thread.

#include "Core/CoreParamHandler.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/RecordingSelections.h"

namespace Qor_Engine
{
// A display's request for explorer contents, asked of the file explorer,
// which answers the display itself.
class CFileExplorerContentHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// FILE_EXPLORER_ACTION {index, action}.
class CExplorerEntryActionHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FILE_EXPLORER_ACTION); }
    void handleUiParam(CStdMsg& msg) override;
    // Deletions (the restricted one too) and resumes are refused while a
    // measurement runs or a series is active: they would remove or reopen
    // the folder of the running measurement.
    static bool isActionAllowed(CExplorerEntryAction::Enum eAction);
};

// FILE_EXPLORER_SELECTED_IDX: stored and shown on every display.
class CExplorerSedlectedIndexHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FILE_EXPLORER_SELECTED_IDX); }
    void handleUiParam(CStdMsg& msg) override { storeAndSendToAllUis(msg); }
};

// Scrolling and the tree reset, to the file explorer.
class CExplorerForwardHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override { sendToFileExplorer(msg); }
};

// CONFIG_SELECT_IDX: no configuration is changed while a measurement runs.
class CConfigSelectIdxHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_SELECT_IDX); }
    void handleUiParam(CStdMsg& msg) override;
    void openErrorPopup();
    void confirmErrorPopup(CPopupButton::Enum eButton);
};

// PROJECTS_FOLDER from the measurement program, to the file explorer; it
// is taken over at start-up.
class CExplorerProjectsFolderHandler final : public CCoreParamHandler
{
public:
    CExplorerProjectsFolderHandler() { m_bMfCoreSync = true; }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PROJECTS_FOLDER); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToFileExplorer(msg); }
};

// PROJECT_LIST: asked of the file explorer, its answer routed by client.
class CProjectExplorerContentResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PROJECT_LIST); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleFileExplorerParam(CStdMsg& msg) override;
};

// Project scrolling and selection; the measurement program's are tagged.
class CProjectExplorerListScrollIndexHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override { sendToFileExplorer(msg); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// MEASEXPLORER_SHOW_TOO_MANY_ENTRIES_POPUP from the file explorer.
class CMeasExplorerTooManyFilesPopupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::MEASEXPLORER_SHOW_TOO_MANY_ENTRIES_POPUP);
    }
    void handleFileExplorerParam(CStdMsg& msg) override;
    void openErrorPopup() {}
    void confirmErrorPopup(CPopupButton::Enum) {}
};

// The popup's text asks for the limit, which the file explorer knows.
class CMeasExplorerTooManyFilesMaxValueTextHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The file explorer's limit, as text to the asking display.
class CMeasExplorerTooManyFilesMaxValueHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE);
    }
    void handleFileExplorerParam(CStdMsg& msg) override;
};

// The direct calls into the file-explorer thread, which act while it is
// inside a long operation.
class CFileExplorerSyncHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::EXPLORER_CONFIG_BACKUP_RESPONSE); }
    void handleKoltParam(CStdMsg& msg) override;
};
class CFileExplorerMeasurementInfoClosedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::FILE_EXPLORER_MEASUREMENT_INFO_CLOSED);
    }
    void handleUiParam(CStdMsg& msg) override;
};
class CFileExplorerDeleteOperationCanceledHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::FILE_EXPLORER_DELETE_OPERATION_CANCELED);
    }
    void handleUiParam(CStdMsg& msg) override;
};
}  // namespace Qor_Engine
