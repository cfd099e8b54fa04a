#pragma once
// The system service's check of the installed program: when the program or
// its overlay has been tampered with, the running measurement is brought to
// rest, then a popup tells the user, and its confirmation shuts the
// instrument down.

#include "Core/CoreParamHandler.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"

namespace Qor_Engine
{
// PROGRAM_LOST (CProgramLostState).
class CProgramLostHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PROGRAM_LOST); }
    void handlePavoCoreParam(CStdMsg& msg) override;
    // The software-test tool plays the system service.
    void handleSwTestParam(CStdMsg& msg) override { handlePavoCoreParam(msg); }

    bool isLost();
    bool isOverlayAltered();
    // The silent stop's finishing step: window 52 (program lost) or 53
    // (overlay altered); nothing in order.
    static void showPopup();

private:
    void onConfirm(CPopupButton::Enum eButton);
};

extern CProgramLostHandler ProgramLostHandler;
}  // namespace Qor_Engine
