#pragma once
// The system service owns the display's idle time and its backlight: the
// measurement display learns both from it through this program, and its
// own backlight changes go back the same way, so that the system service
// locks and unlocks the instrument's display whichever display program has
// the input.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// DISPLAY_BACKLIGHT_ON.
class CUiDisplayUnblockHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::DISPLAY_BACKLIGHT_ON); }
    // The instrument's own display went dark or lit up: the system service
    // decides. A remote display has no backlight of the instrument's.
    void handleUiParam(CStdMsg& msg) override;
    void handleSwTestParam(CStdMsg& msg) override { CoreOutbox.sendToPavoCore(msg); }
    // The system service's decision, for the instrument's own display.
    void handlePavoCoreParam(CStdMsg& msg) override;
};

// DISPLAY_OFF_TIME_VALUE.
class CDisplayTimeOutHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::DISPLAY_OFF_TIME_VALUE); }
    // To the display the message names (every display for a change).
    void handlePavoCoreParam(CStdMsg& msg) override { CoreOutbox.sendToUi(msg); }
    // This program keeps no copy: the system service answers the display.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

extern CUiDisplayUnblockHandler UiDisplayUnblockHandler;
extern CDisplayTimeOutHandler DisplayTimeOutHandler;
}  // namespace Qor_Engine
