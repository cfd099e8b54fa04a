#pragma once
// The core handlers of storage: the block-device monitor's reports, the
// measurement program's free-space reports, the displays' storage requests,
// and formatting through the root service.

#include "Core/CoreParamHandler.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/ScreenSelections.h"

namespace Qor_Engine
{
// STORAGE_DEVICE_STATE: the start-up list.
class CStorageStatusHandler final : public CCoreParamHandler
{
public:
    // Reads the file switches first.
    bool registerObjectToDispatcher() override;
    void handleHardwareParam(CStdMsg& msg) override;
};

// STORAGE_DEVICE_MOUNT: a partition came.
class CStorageMountHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORAGE_DEVICE_MOUNT); }
    void handleHardwareParam(CStdMsg& msg) override;
};

// STORAGE_DEVICE_EJECT: a partition went; the measurement program hears of
// it after the new selection.
class CStorageEjectHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORAGE_DEVICE_EJECT); }
    void handleHardwareParam(CStdMsg& msg) override;
};

// CURRENT_STORAGE_INFO: capacity and free space from the measurement program.
class CStorageInfoHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CURRENT_STORAGE_INFO); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// SELECTED_DRIVE_SPACE: only asked for.
class CDriveSpaceHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SELECTED_DRIVE_SPACE); }
    void handleParam(CStdMsg&) override {}
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// SELECTED_DRIVE_NAME: only asked for.
class CDriveNameHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SELECTED_DRIVE_NAME); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// STORAGE_FORMAT_TRIGGER: a display asks to format the current medium; the
// root service says it started.
class CDriveFormatHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORAGE_FORMAT_TRIGGER); }
    void handleUiParam(CStdMsg& msg) override;
    void handleRootServiceParam(CStdMsg& msg) override;

    uint32_t getWorkingInstance() const { return m_u32WorkingInstance; }
    const CString::SData& getFormattedName() const { return m_FormattedName; }
    void setFormattedName(const std::string& strName);

private:
    void showCurrentDriveName();
    void onConfirmAnswered(CPopupButton::Enum eButton);
    void onWorkingAnswered(CPopupButton::Enum) {}

    uint32_t m_u32WorkingInstance = 0;
    CString::SData m_FormattedName{};
};

// STORAGE_FORMAT_RESULT from the root service: 1 done, else failed.
class CDriveFormatResultHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORAGE_FORMAT_RESULT); }
    void handleRootServiceParam(CStdMsg& msg) override;

private:
    void showFormattedName();
    void onAnswered(CPopupButton::Enum) {}
};

// STORAGE_SOFT_RESET_TRIGGER: a flag, set by a display, cleared by the root service.
class CDriveSoftResetHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORAGE_SOFT_RESET_TRIGGER); }
    void handleUiParam(CStdMsg&) override { m_bSoftReset = true; }
    void handleRootServiceParam(CStdMsg&) override { m_bSoftReset = false; }
    bool isSet() const { return m_bSoftReset; }

private:
    bool m_bSoftReset = false;
};

// STORAGE_DEVICE_CURRENT and STORAGE_DEVICE_SD_CARD: asked for by a display,
// the measurement program or the network manager.
template <CParams::Enum eParam>
class CStorageDeviceHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eParam); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;
};

extern CDriveFormatHandler DriveFormatHandler;
}  // namespace Qor_Engine
