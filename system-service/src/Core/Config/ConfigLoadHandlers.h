#pragma once
// The core thread's side of a configuration load: requests and results
// relayed between the remote service (ARSOCK) and the file explorer, the
// last load error and parser text kept for the popups, the error or warning
// popup, the current configuration's name for the displays and the
// measurement program, and the answer to a remote load held back until an
// automatic measurement start has begun.

#include "Core/CoreParamHandler.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// REMOTE_LOAD_CONFIG_FROM_FILE from the remote service, to the file explorer.
class CAsciiRemConfigLoadFromFileHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_LOAD_CONFIG_FROM_FILE); }
    // A new load drops an answer still held for an earlier one.
    void handleKoltParam(CStdMsg& msg) override;
};

// REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE from the file explorer: to the
// remote service now, or once the automatic start has begun.
class CConfigFromFileResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE);
    }
    void handleFileExplorerParam(CStdMsg& msg) override;
};

// EXPLORER_CONFIG_LOAD_RESPONSE: the remote service's answer to the file
// explorer; the file explorer's copy keeps the error for the popup.
class CAsciiRemConfigLoadResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::EXPLORER_CONFIG_LOAD_RESPONSE); }
    void handleKoltParam(CStdMsg& msg) override { sendToFileExplorer(msg); }
    void handleFileExplorerParam(CStdMsg& msg) override;
};

// CONFIG_LOAD_ERROR: the stored code answers the displays.
class CConfigLoadErrorHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_LOAD_ERROR); }
};

// CONFIG_LOAD_PARSER_ERROR_TEXT: the stored text to the asking display.
class CConfigLoadParserErrorTextHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_LOAD_PARSER_ERROR_TEXT); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// CONFIG_LOAD_ERROR_POPUP_SHOW from the file explorer: 1 the warning, else
// the error popup.
class CConfigLoadErrorPopupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_LOAD_ERROR_POPUP_SHOW); }
    void handleFileExplorerParam(CStdMsg& msg) override;
    void onShown() {}
    void onConfirmed(CPopupButton::Enum) {}
};

// CONFIG_LOAD_FINISHED from the file explorer, to the display it names.
class CConfigLoadFinishedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_LOAD_FINISHED); }
    void handleFileExplorerParam(CStdMsg& msg) override { sendToUi(msg); }
};

// CURRENT_CONFIG: the name of the configuration in force.
class CCurrentConfigNameHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CURRENT_CONFIG); }
    void handleFileExplorerParam(CStdMsg& msg) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// SLM_AUTO_RUN, the measurement program's: kept and echoed back.
class CSlmAutoRunHandler final : public CCoreParamHandler
{
public:
    CSlmAutoRunHandler() { m_bMfCoreSync = true; }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_AUTO_RUN); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// RUN_STATUS, the measurement program's: kept, shown, and the held answer
// of a remote load sent once the measurement runs.
class CRunStatusHandler final : public CCoreParamHandler
{
public:
    // How long the remote service waits for the answer of a load with an
    // automatic start; an answer held longer answers nobody any more.
    static constexpr uint64_t HELD_ANSWER_LIFETIME_MS = 50000 + 2000;
    using ClockMs = uint64_t (*)();

    CRunStatusHandler();
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RUN_STATUS); }
    void handleMfCoreParam(CStdMsg& msg) override;

    void setSendRemoteResponseOnNextRunning();
    // Drops a held answer with a WARNING (a new load came).
    void dropHeldAnswer(const char* pszWhy);
    bool isAnswerHeld() const { return m_bSendRemoteResponseOnNextRunning; }
    // A measurement runs: "Running", "Recording" or "Pause".
    static bool isRunning(uint32_t u32Status);
    // Tests give their clock; nullptr: the monotonic clock.
    void setClock(ClockMs pfnClock);

private:
    bool m_bSendRemoteResponseOnNextRunning = false;
    uint64_t m_u64HeldSinceMs = 0;
    ClockMs m_pfnClock;
};

extern CRunStatusHandler RunStatusHandler;
}  // namespace Qor_Engine
