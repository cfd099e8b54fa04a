#pragma once
// Parameters that only pass through the system service: values of the
// system screens that the measurement program owns, reports of the
// measurement program for the displays, the file explorer and the root
// service, and the root service's reports for the measurement program. Each
// class is the parameters it registers and the route it gives each source.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// Display settings kept here and in the measurement program.
class CSpreadToMfHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    // Every display (the sender too), then the measurement program.
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// Values of the measurement program that the displays only read: a
// display's request is answered by the measurement program.
class CForwardToMfReadOnlyHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // Stored, then to the client it names (0: every display).
    void handleMfCoreParam(CStdMsg& msg) override;
};

// Display sets for the measurement program.
class CForwardToMfHandler : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

// AUTO_SAVE_MODE: a display set for the measurement program, whose value is
// taken over at start-up.
class CAutoSveModeHandler final : public CForwardToMfHandler
{
public:
    CAutoSveModeHandler() { m_bMfCoreSync = true; }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::AUTO_SAVE_MODE); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// STORE_SCREEN_SHOT: the measurement program's answer to the display that
// asked, and a display's screenshot request for the measurement program.
class CScreenShotHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORE_SCREEN_SHOT); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToUi(msg); }
    void handleUiParam(CStdMsg& msg) override { sendToMfCore(msg); }
};

// FILE_HISTORY_CONTENT between the measurement program, the file explorer
// and the displays; the tag 0x20000 marks the measurement program's.
class CFileHistoryHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FILE_HISTORY_CONTENT); }
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreParam(CStdMsg& msg) override;
    void handleFileExplorerParam(CStdMsg& msg) override;
};

// INVALIDATE_FILE_LIST from the measurement program, to the file explorer.
class CInvalidateFileList final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::INVALIDATE_FILE_LIST); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToFileExplorer(msg); }
};

// SERIAL_NO_STRING, answered by the measurement program.
class CSerialNoHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SERIAL_NO_STRING); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;
    void handleMfCoreParam(CStdMsg& msg) override;
};

// PROGRAM_LOST, USB_ETH_INVALID_ADAPTER from the root service.
class CProgramLostHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PROGRAM_LOST); }
    void handleRootServiceParam(CStdMsg& msg) override { sendToMfCore(msg); }
};
class CBadUsbEthernetAdapterHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::USB_ETH_INVALID_ADAPTER); }
    void handleRootServiceParam(CStdMsg& msg) override { sendToMfCore(msg); }
};

// FILE_EXPLORER_LOAD_ACTION_DONE from the measurement program, to every display.
class CFileExplActionSyncHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FILE_EXPLORER_LOAD_ACTION_DONE); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToAllUis(msg); }
};

// AUDIO_CLOCK_TIME_SHIFT from the measurement program, to the root service.
class CAudioClockTimeShiftHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::AUDIO_CLOCK_TIME_SHIFT); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToRootService(msg); }
};
}  // namespace Qor_Engine
