/*
 * Turns cursor-key events into steps written to a parameter. A press stores the key code, and the
 * repeat timer reuses it later, so the press has to come before the hold. Both paths run through
 * CheckForChangeFromManualToAuto, which either signals onChangeCursor at once or switches the mode
 * and leaves the step to the delay timer.
 */
#include "Components/ComponentsCursorController.h"

#include "Enums/Enums.h"
#include "Parameter/Parameter.h"

namespace
{
constexpr int32_t kModeAutomatic = 0;
constexpr int32_t kModeManual = 1;
}  // namespace

ComponentsCursorController::ComponentsCursorController()
{
    RepeatTimer.OnSetPeriod(STEP_DELAY_MS);
    RepeatTimer.OnTrigger = KitSlot(this, &ComponentsCursorController::CheckForChangeFromManualToAuto);
    DelayTimer.OnSetPeriod(STEP_DELAY_MS);
    DelayTimer.OnTrigger = KitSlot(this, &ComponentsCursorController::onChangeCursor);
}

void ComponentsCursorController::onPressCursorKey(KitObject* pSender)
{
    if (auto* pHandler = EwCastObject<CoreKeyPressHandler>(pSender))
        LastKeyCode = pHandler->Code;
    EwSignal(KitSlot(this, &ComponentsCursorController::CheckForChangeFromManualToAuto), this);
}

void ComponentsCursorController::onHoldCursorKey(KitObject*)
{
    // A further hold event while the timer runs changes nothing, so the repeat rhythm is not
    // restarted.
    if (RepeatTimer.Enabled)
        return;
    RepeatTimer.OnSetPeriod(REPEAT_MS);
    RepeatTimer.OnSetEnabled(true);
}

void ComponentsCursorController::onReleaseCursorKey(KitObject*)
{
    RepeatTimer.OnSetEnabled(false);
}

void ComponentsCursorController::CheckForChangeFromManualToAuto(KitObject*)
{
    // Up and Down reach here too (the owner's handler takes all cursor
    // keys); they neither step nor leave automatic mode.
    if (LastKeyCode != KitKeyLeft && LastKeyCode != KitKeyRight)
        return;
    auto* pMode = EwCastObject<EnumsE_CURSOR_MODE>(ModeParameter.get());
    if (!KeepMode && pMode && pMode->ID == kModeAutomatic)
    {
        pMode->OnSetID(kModeManual);
        DelayTimer.StartTimer();
        return;
    }
    EwSignal(KitSlot(this, &ComponentsCursorController::onChangeCursor), this);
}

void ComponentsCursorController::onChangeCursor(KitObject*)
{
    auto* pIncrement = EwCastObject<ParameterTypeInt32>(IncrementParameter.get());
    if (!pIncrement)
        return;
    // Ends the delayed call; left enabled, the timer could fire again and add a step.
    DelayTimer.OnSetEnabled(false);
    if (LastKeyCode != KitKeyLeft && LastKeyCode != KitKeyRight)
        return;
    const int32_t iStep = LastKeyCode == KitKeyLeft ? -1 : 1;
    // The parameter may already hold this step: a second Left finds -1 there. Publish then takes
    // the place of OnSetValue, so the repeated step goes out too.
    if (pIncrement->Value != iStep)
        pIncrement->OnSetValue(iStep);
    else
        pIncrement->Publish();
}
