#pragma once
// Parameters that pass through the system service between the displays,
// the network manager, the root service, the remote service and the
// measurement program: accessories, the measurement function and its
// remote switch, the headphone jack, the audio capture timing, the
// recording folder structure, push-service notices, the audio-recording
// lock, the remote display's screen lock, the password lock, the
// web-socket client count and the user and device names.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// ACCESSORY_SCAN: not while a measurement runs.
class CUIAccessoryHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::ACCESSORY_SCAN); }
    void handleUiParam(CStdMsg& msg) override;
};

// ACCESSORY_EXPLORER_CONTENT: asked of the measurement program for the display.
class CAccessoryExplorerContentHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::ACCESSORY_EXPLORER_CONTENT); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreParam(CStdMsg& msg) override { sendToUi(msg); }
};

class CAccessoryExplorerForwardToMfCoreHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override { sendToMfCore(msg); }
};

class CAccessoryExplorerForwardToUiHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleMfCoreParam(CStdMsg& msg) override { sendToUi(msg); }
};

// AUDIO_CAPTURE_TIMING: a copy for the root service.
class CAudioTimingStatHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::AUDIO_CAPTURE_TIMING); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// MEAS_FUNCTION: the measurement program's changes go to the explorers;
// the configuration explorer's switch goes to the displays and the
// measurement program.
class CMeasFunctionHandler final : public CCoreParamHandler
{
public:
    CMeasFunctionHandler() { m_bMfCoreSync = true; }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEAS_FUNCTION); }
    void handleMfCoreParam(CStdMsg& msg) override;
    void handleFileExplorerParam(CStdMsg& msg) override;
};

// REMOTE_MEAS_FUNCTION: the control API's switch of the measurement function.
class CRemoteMeasFunctionHandler final : public CCoreParamHandler
{
public:
    static constexpr uint32_t CODE_MEASUREMENT_RUNNING = 2;
    static constexpr uint32_t CODE_SERIES_ACTIVE = 35;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_MEAS_FUNCTION); }
    void handleKoltParam(CStdMsg& msg) override;
    // The measurement program has switched.
    void handleMfCoreParam(CStdMsg& msg) override;
    bool isResponsePending() const { return m_bRemoteResponsePending; }

private:
    static void answer(uint32_t u32Code);
    bool m_bRemoteResponsePending = false;
};

class CHeadphoneJackStatusHandler final : public CCoreParamHandler
{
public:
    CHeadphoneJackStatusHandler() { m_bMfCoreSync = true; }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::HEADPHONE_JACK_STATUS); }
    void handleMfCoreParam(CStdMsg& msg) override { storeAndSendToAllUis(msg); }
};

// WEBSOCKET_CLIENT_COUNT: only the remote display's own count (client 0x10002).
class CWebsocketClientCountHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::WEBSOCKET_CLIENT_COUNT); }
    void handleUiParam(CStdMsg& msg) override;
};

// LOCK_PASSWORD: the measurement program sees it as bit 0x200 of its word B.
class CPasswordLockHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::LOCK_PASSWORD); }
    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    static void refreshStateBit();
};

class CSlmFolderStructForwardHandler final : public CCoreParamHandler
{
public:
    CSlmFolderStructForwardHandler() { m_bMfCoreSync = true; }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_FOLDER_STRUCTURE); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToNwm(msg); }
    void handleNwmRequest(CParams::Enum eId) override;
};

class CPushServiceNotificationHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::NM_PUSH_SERVICE_NOTIFY); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToNwm(msg); }
};

// SCREEN_LOCK_TOGGLE: the remote system display locks the local one.
class CScreenLockToggleRedirect final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SCREEN_LOCK_TOGGLE); }
    void handleUiParam(CStdMsg& msg) override;
};

// AUDIO_REC_PERMANENTLY_DISABLED: the root service's.
class CAudioRecDisabledHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::AUDIO_REC_PERMANENTLY_DISABLED); }
    void handleRootServiceParam(CStdMsg& msg) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void initRootService() override;
};

// USER_NAME and DEVICE_NAME.
class CNameHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handleNwmRequest(CParams::Enum eId) override;
    void handleRootServiceRequest(CParams::Enum eId) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    // The stored device name goes to the root service.
    void initRootService() override;

private:
    // The stored text in a new buffer; an invalid handle when the heap has none.
    static hheapobj_t storedText(CParams::Enum eId);
};

extern CRemoteMeasFunctionHandler RemoteMeasFunctionHandler;
}  // namespace Qor_Engine
