#pragma once
// The series and decay popups:
//
//   PopupsCyclesPositionsPopup  the stepper that rolls down in the lower
//                               right corner and moves the shown series
//                               position (level meter 100, reverberation
//                               101) or decay (102) one step back or
//                               forward; with the position's exclusion
//                               switch or the decay's delete button
//   PopupsCycleDeletionPrompt   the question before decay n is deleted (111)
//   PopupsMeasSeriesAdd         whether a finished measurement joins the
//                               series (91), asked by the measurement
//                               program
//
// Steps and answers are events: an unchanged value is sent again, so that
// every press and every answer reaches the measurement program, which
// replies with the new shown index.
//
// GUI thread only.

#include "Components/ComponentsCycleCountDisplay.h"
#include "Components/ComponentsEnumOnOff.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Popups/PopupsFrames.h"
#include "Popups/PopupsMessagePopup.h"

class PopupsCyclesPositionsPopup : public UtilsPopup
{
    KIT_CLASS(PopupsCyclesPositionsPopup, UtilsPopup, "Popups::CyclesPositionsPopup")
public:
    static constexpr uint8_t SLM_SERIES_POS_SETTER = 100;
    static constexpr uint8_t RT_SERIES_POS_SETTER = 101;
    static constexpr uint8_t RT_CYCLE_SETTER = 102;
    static constexpr uint16_t CYCLE_DELETION_PROMPT = 111;
    static constexpr int32_t REPEAT_MS = 250;
    static constexpr int32_t ROLL_DOWN_MS = 300;
    static constexpr int32_t MAX_DROP_DOWN = 72;
    // A shown index of none.
    static constexpr uint32_t UNDEFINED = 0x7FFFFFFF;

    PopupsCyclesPositionsPopup();
    ~PopupsCyclesPositionsPopup() override;

    // The count and the shown index: the base's, then which extra shows.
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    // The measurement function: which condition greys the exclusion switch.
    void UpdateParameterData5(KitObject* pSender) override;
    void onUpdatePopup(KitObject* pSender) override;
    void OnSetColorAccent(const KitPropRef<KitColor>& color) override;

    void onLeftSkipSlot(KitObject* pSender);
    void onRightSkipSlot(KitObject* pSender);
    // From the key handler (its key is remembered) or the repeat timer (the
    // remembered key again).
    void onPressCursorKey(KitObject* pSender);
    void onReleaseCursorKey(KitObject* pSender);
    void onDelete(KitObject* pSender);
    void animationEnded(KitObject* pSender);
    void UpdateExtraFunctionsVisibility();
    int32_t OnGetdropDownheight() { return dropDownheight; }
    void OnSetdropDownheight(int32_t iHeight);

    ComponentsRoundedVectorRectangle BottomBackground;
    ComponentsRoundedVectorRectangle DeleteBackground;
    ComponentsRoundedVectorRectangle SwitchBackground;
    ComponentsPushButton LeftSkipButton;
    ComponentsPushButton RightSkipButton;
    ComponentsCycleCountSelector CountSelector;
    ComponentsPushButton DeleteButton;
    ComponentsCheckboxSelector ExclusionSwitch;
    CoreKeyPressHandler CursorKeys;
    CoreTimer RepeatTimer;
    KitRef<EffectsInt32Effect> RollDown;

    int32_t LastKeyCode = 0;
    int32_t dropDownheight = 0;

private:
    void step(int32_t iStep);
    void onCountSelected(KitObject* pSender);
};

class PopupsCycleDeletionPrompt : public PopupsGenericMessagePopup
{
    KIT_CLASS(PopupsCycleDeletionPrompt, PopupsGenericMessagePopup, "Popups::CycleDeletionPrompt")
public:
    PopupsCycleDeletionPrompt();

    // The decay count and the shown decay: the base's, then the text.
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateViewState(uint32_t u32State) override;
    // Sends the shown decay's number, even when the deletion parameter
    // holds it already; a decay that is no decay of the count sends
    // nothing. The count and the shown decay are never sent.
    void onOk(KitObject* pSender) override;

    void updateLabel();
    // The decay OK deletes: 0 when the shown decay is none of the count.
    uint32_t deletableDecay();

private:
    void sendDeletion(KitObject* pSender);
    void warningLook();
    uint32_t m_u32Deleting = 0;
};

class PopupsMeasSeriesAdd : public PopupsMediumPopup
{
    KIT_CLASS(PopupsMeasSeriesAdd, PopupsMediumPopup, "Popups::MeasSeriesAdd")
public:
    PopupsMeasSeriesAdd();

    void UpdateLayout(KitPoint size) override;
    void onOkDelayed(KitObject* pSender) override;
    void onCancelDelayed(KitObject* pSender) override;

private:
    void answer(EnumsE_POPUP_BUTTON* pButton);
};
