#pragma once
// The instrument's identity as parameters: serial number, hardware level,
// the serial-number text, the projects folder on the storage card and the
// firmware version. Displays, the remote service's control channel and the
// system service ask for them.
//
// Core thread only.

#include "Core/CoreParamHandler.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace Qor_Engine
{
class CEEpromParamHandlerBase : public CCoreParamHandler
{
public:
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleAsciiRemoteCtrlRequest(CParams::Enum eId) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;

protected:
    // The value into the message; false when there is none to send.
    virtual bool fillValueIntoMsg(CStdMsg& msg) = 0;

private:
    void answer(CCoreOutbox::ETarget eTarget, CParams::Enum eId, uint32_t u32Client);
};

// Texts of 116 bytes.
class CEEpromStringHandlerBase : public CEEpromParamHandlerBase
{
public:
    static constexpr uint32_t TEXT_SIZE = 116;

protected:
    // Into the zero-filled buffer; false when it does not fit.
    virtual bool getText(char* pszBuffer, uint32_t u32Length) = 0;
    bool fillValueIntoMsg(CStdMsg& msg) override;
};

class CSerialNoHandler final : public CEEpromParamHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SERIAL_NUMBER); }

protected:
    bool fillValueIntoMsg(CStdMsg& msg) override;
};

class CHardwareLevelHandler final : public CEEpromParamHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::HW_LEVEL); }

protected:
    bool fillValueIntoMsg(CStdMsg& msg) override;
};

class CProjectsFolderHandler final : public CEEpromStringHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PROJECTS_FOLDER); }
    // "B7R-%05u_Projects", or "B7R-XXXXX_Projects" without a serial number.
    static bool getString(char* pszBuffer, uint32_t u32Length);

protected:
    bool getText(char* pszBuffer, uint32_t u32Length) override { return getString(pszBuffer, u32Length); }
};

class CSerialNoStringHandler final : public CEEpromStringHandlerBase
{
public:
    static constexpr uint32_t MAX_CHARS = 18;
    // Also keeps the text in SERIAL_NUMBER_STR.
    bool registerObjectToDispatcher() override;
    // "B7R-%05u-%s", or "B7R-XXXXX-%s" without a serial number.
    static bool getString(char* pszBuffer, uint32_t u32Length);

protected:
    bool getText(char* pszBuffer, uint32_t u32Length) override { return getString(pszBuffer, u32Length); }
};

class CFirmwareVersionHandler final : public CEEpromStringHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_VERSION); }
    // The system service reports the version; in type-approval mode the
    // approved version stands instead.
    void handlePavoCoreParam(CStdMsg& msg) override;
    static bool getString(char* pszBuffer, uint32_t u32Length);

protected:
    bool getText(char* pszBuffer, uint32_t u32Length) override { return getString(pszBuffer, u32Length); }

private:
    static std::string& version();
    static std::mutex& versionLock();
};

extern CSerialNoHandler SerialNoHandler;
extern CHardwareLevelHandler HardwareLevelHandler;
extern CProjectsFolderHandler ProjectsFolderHandler;
extern CSerialNoStringHandler SerialNoStringHandler;
extern CFirmwareVersionHandler FirmwareVersionHandler;
}  // namespace Qor_Engine
