#pragma once
// Settings that belong to the system service (edited on its screens and
// persisted there) but that the measurement program and its displays need:
// - stored ones are kept as the program's own copy and echoed back;
// - forwarded ones are only mirrored and passed to the displays, and a
//   display's request for them is passed on to the system service;
// - the name of the loaded configuration is mirrored and logged.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// DECIMAL_SEPARATOR, SLM_EXTENDED_PRECISION.
class CPavoStoreHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    // Stored, shown on the displays and sent back to the system service.
    void handlePavoCoreParam(CStdMsg& msg) override;
    // As from the system service.
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// APPERANCE_LANGUAGE, APPERANCE_COLOR_SCHEME, KEYBOARD_LAYOUT.
class CPavoForwardHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    // Stored and sent to the display client named in the message; the
    // language also to the post-processing thread.
    void handlePavoCoreParam(CStdMsg& msg) override;
    // Asks the system service, whose answer reaches the client.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// CURRENT_CONFIG: the loaded configuration's name as a text payload.
class CCurrentConfigHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CURRENT_CONFIG); }
    void handlePavoCoreParam(CStdMsg& msg) override;
    // For client 0 only: a name that begins with a space means none is
    // loaded.
    void logConfigName(const CStdMsg& msg);
};

extern CPavoForwardHandler PavoForwardHandler;
extern CCurrentConfigHandler CurrentConfigHandler;
extern CPavoStoreHandler PavoStoreHandler;
}  // namespace Qor_Engine
