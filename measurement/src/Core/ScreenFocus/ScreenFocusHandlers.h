#pragma once
// The displays' requests on the measurement screens' stack: what they show
// (SCREEN_FOCUS_SELECT) and going back (SCREEN_HANDLING).

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// SCREEN_FOCUS_SELECT.
class CScreenFocusSelectHandler final : public CCoreParamHandler
{
public:
    // At core start: the stack begins with the current function's screen.
    bool registerObjectToDispatcher() override;
    // A display that starts gets the top layer and the blocking popup's state.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // While the popup queue shows a popup, the service popup stays on top of
    // whatever else a display opens; while it shows none, a display that
    // still shows it is told to close it.
    void handleUiParam(CStdMsg& msg) override;
};

// SCREEN_HANDLING (CScreenHandling): one layer back, or back to the bottom.
class CScreenStackBackHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SCREEN_HANDLING); }
    void handleUiParam(CStdMsg& msg) override;
};

extern CScreenFocusSelectHandler ScreenFocusSelectHandler;
extern CScreenStackBackHandler ScreenStackBackHandler;
}  // namespace Qor_Engine
