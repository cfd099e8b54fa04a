#pragma once
// After an installation: the updater's result record, read once per start
// and told to the user with a popup that closes itself; and the version
// questions of the displays, the measurement program and the network
// manager.

#include "Core/CoreParamHandler.h"
#include "ValueSets/ScreenSelections.h"

#include <string>

namespace Qor_Engine
{
// FW_VERSION: the first line of "/etc/build", read while the program's
// globals are built.
class CFwVersionHandler final : public CCoreParamHandler
{
public:
    static constexpr const char* VERSION_FILE = "/etc/build";

    CFwVersionHandler() { load(); }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_VERSION); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;

    // Reads the version file again.
    void load();
    const std::string& fullVersion() const { return m_strFull; }
    const std::string& shortVersion() const { return m_strShort; }

    // The decimal number after the first "." at or after the fifth
    // character; 0 when there is none.
    static unsigned getStageNumber(const char* pszVersion);
    // The position of that dot, or the text length when there is none.
    static std::size_t getStageDotPosition(const char* pszVersion);
    // A release (stage 99) without its build number; any other text whole.
    static std::string releaseText(const std::string& strVersion);

private:
    std::string m_strShort = "version file not available";
    std::string m_strFull = "version file not available";
};

// FW_CHECKSUM: reported by the root service.
class CFwChecksumHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_CHECKSUM); }
    void handleRootServiceParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    std::string m_strChecksum = "checksum file is empty";
};

// VERSION_CORE_AND_DSP: the measurement program's version.
class CVersionInfoHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VERSION_CORE_AND_DSP); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreParam(CStdMsg& msg) override { sendToUi(msg); }
};

// The operating-system component versions of the root service.
class COsVersionInfoHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleRootServiceParam(CStdMsg& msg) override { sendToUi(msg); }
};

// VERSION_UBOOT, from the root service, for a display or the network manager.
class CUbootVersionHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VERSION_UBOOT); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;
    void handleRootServiceParam(CStdMsg& msg) override;
};

// TRIGGER_POWER_LOSS_MEAS_RESUME: the measurement program's, kept here.
class CResumeSetHandler final : public CCoreParamHandler
{
public:
    CResumeSetHandler() { m_bMfCoreSync = true; }
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// The update result, once per start.
class CUpdateSuccessNotifier
{
public:
    static constexpr const char* m_InfoFile = "/shared/uspc2uboot.cmd";
    static constexpr const char* m_InfoFileCorrupt = "/shared/uspc2uboot.cmd_corrupt";
    static constexpr unsigned CLOSE_AFTER_MS = 30000;

    void checkForSuccessfulUpdate();
    void closePopup();
    // For the tests: look at the file again.
    void reset() { m_NotificationDone = false; }

private:
    // False without a whole record (missing, short or unreadable).
    bool readUpdateInfoFile(unsigned char* pBuffer);
    void openNotificationPopup(CPopupWindow::Enum eWindow);
    void onShown() {}
    void onConfirmed(CPopupButton::Enum eButton);

    uint32_t m_u32PopupId = 0;
    bool m_bPopupOpen = false;
    static bool m_NotificationDone;
};

// CLOSE_UPDATE_SUCCESS_NOTIFIER from the periodic-event thread.
class CNotifierCloseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CLOSE_UPDATE_SUCCESS_NOTIFIER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

extern CUpdateSuccessNotifier UpdateSuccessNotifier;
extern CFwVersionHandler FwVersionHandler;
}  // namespace Qor_Engine
