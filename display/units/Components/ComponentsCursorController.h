#pragma once
// The cursor keys of a chart. The cursor is a band index that the
// measurement program keeps; the display only sends steps of -1 (Left) or
// +1 (Right) through the increment parameter, once per press and every
// 80 ms while a key is held. The first key in automatic mode switches the
// chart's mode parameter to manual and sends the step 100 ms later, after
// the mode has reached the measurement program on the same socket.
//
// The owner's key handler (cursor-key category) calls the press, hold and
// release operations. A missing parameter, or one of another class, makes
// the operation that needs it do nothing.
//
// GUI thread only.

#include "kit/Kit.h"

#include <cstdint>

class ParameterParameter;

class ComponentsCursorController : public KitObject
{
    KIT_CLASS(ComponentsCursorController, KitObject, "Components::CursorController")
public:
    static constexpr int32_t REPEAT_MS = 80;
    static constexpr int32_t STEP_DELAY_MS = 100;

    ComponentsCursorController();

    // The sender is the key handler: its key is the one stepped by.
    void onPressCursorKey(KitObject* pSender);
    void onHoldCursorKey(KitObject* pSender);
    void onReleaseCursorKey(KitObject* pSender);
    // Manual first when still automatic, else the step at once.
    void CheckForChangeFromManualToAuto(KitObject* pSender);
    void onChangeCursor(KitObject* pSender);

    // A ParameterTypeInt32: the steps.
    KitRef<ParameterParameter> IncrementParameter;
    // An EnumsE_CURSOR_MODE: 0 automatic, 1 manual.
    KitRef<ParameterParameter> ModeParameter;
    CoreTimer RepeatTimer;
    CoreTimer DelayTimer;
    int32_t LastKeyCode = 0;
    // The mode is never touched (charts whose cursor is always manual).
    bool KeepMode = false;
};
