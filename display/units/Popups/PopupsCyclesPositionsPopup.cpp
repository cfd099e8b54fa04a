/*
 * Implements the drop-down for stepping through the cycles or positions of a measurement series,
 * the prompt for deleting a decay, and the question whether to add a measurement to a series. In
 * the drop-down, buttons and cursor keys end in step(), which sends -1 or 1, while the popup id,
 * the count and the shown index decide whether a delete button or an exclusion switch appears.
 * Delete opens the prompt by id. The prompt checks the shown decay against the count, closes
 * itself and sends the deletion afterwards.
 */
#include "Popups/PopupsCyclesPositionsPopup.h"

#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

#include <string>

namespace
{
constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;   // 18
constexpr int32_t kRadius = 15;
constexpr int32_t kSoundInsulation = 1;   // EnumsE_MEAS_FUNCTION
// Global-state conditions (bit n as condition n * 4, +2 disables instead of
// hiding, +1 holds while the bit is clear).
constexpr uint32_t kDisabledWithoutPartition = 71;   // A17 clear
// Bit 18 of word A gives 18 * 4 = 72 for hiding; adding 2 gives 74 for disabling on the same bit.
constexpr uint32_t kHiddenWhileSeriesEnabled = 72;   // A18 set
constexpr uint32_t kDisabledWhileSeriesEnabled = 74; // A18 set
// 16 * 4 + 2 + 1 = 67: disables, and holds while bit 16 is clear.
constexpr uint32_t kDisabledWithoutSeries = 67;      // A16 clear
// Word B continues the count at 32, so its bit 1 is bit 33 and 33 * 4 + 2 = 134.
constexpr uint32_t kDisabledWhileRunning = 134;      // B1 set
constexpr uint32_t kDisabledWhileNotRunning = 135;   // B1 clear
// Bit 8 of word B is bit 40, and 40 * 4 + 2 = 162.
constexpr uint32_t kDisabledWhileLocked = 162;       // B8 set
// The roll-down's kit timing and exponent.
constexpr int32_t kRollDownTiming = 5;
constexpr float kRollDownExponent = 5.0f;
constexpr int32_t kBottomTop = 675;
constexpr int32_t kSkipHeight = 74;

void show(ComponentsGroup& widget, bool bVisible)
{
    widget.OnSetVisible(bVisible);
}

// A count or index the measurement program sent; none for another class.
bool valueOf(ParameterParameter* pParameter, uint32_t& u32Value)
{
    // On failure u32Value is left untouched, so callers must set it beforehand and check the
    // result.
    auto* pNumber = EwCastObject<ParameterTypeUint32>(pParameter);
    if (!pNumber)
        return false;
    u32Value = pNumber->Value;
    return true;
}
}  // namespace

PopupsCyclesPositionsPopup::PopupsCyclesPositionsPopup()
{
    OnSetBounds(ConfigsScreenSize);

    // The backgrounds are added before the buttons and the switch that lie over them.
    for (ComponentsRoundedVectorRectangle* pBackground : {&BottomBackground, &DeleteBackground, &SwitchBackground})
    {
        pBackground->OnSetEdgeRadius(kRadius);
        pBackground->OnSetFilled(true);
        Add(pBackground, 0);
    }
    BottomBackground.OnSetBounds(EwNewRect(329, kBottomTop, 473, 784));
    DeleteBackground.OnSetBounds(EwNewRect(329, 601, 473, 699));
    // The same place as the delete background: UpdateExtraFunctionsVisibility shows at most one of
    // the two pairs, depending on the popup id.
    SwitchBackground.OnSetBounds(EwNewRect(329, 601, 473, 699));

    // The series icons: back (frame 0) and on (frame 1), no caption.
    const struct
    {
        ComponentsPushButton* Button;
        int32_t Left;
        int32_t Frame;
        void (PopupsCyclesPositionsPopup::*Slot)(KitObject*);
    } aSkips[] = {{&LeftSkipButton, 329, 0, &PopupsCyclesPositionsPopup::onLeftSkipSlot},
                  {&RightSkipButton, 401, 1, &PopupsCyclesPositionsPopup::onRightSkipSlot}};
    for (const auto& skip : aSkips)
    {
        skip.Button->OnSetBounds(EwNewRect(skip.Left, 710, skip.Left + 72, 710 + kSkipHeight));
        skip.Button->OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
        skip.Button->OnSetAlignment(kCentred);
        skip.Button->OnSetLabel(KitString());
        skip.Button->OnSetIcon(KitLoadBitmap(ResSeriesIcons));
        skip.Button->OnSetIconFrameNumber(skip.Frame);
        skip.Button->GlobalState0 = kDisabledWhileLocked;
        // Stays disabled until animationEnded, so a button cannot be pressed while it is still
        // moving.
        skip.Button->OnSetEnabled(false);
        skip.Button->OnActivate = KitSlot(this, skip.Slot);
        Add(skip.Button, 0);
    }

    CountSelector.OnSetBounds(EwNewRect(322, 655, 480, 710));
    CountSelector.OnActivate = KitSlot(this, &PopupsCyclesPositionsPopup::onCountSelected);
    Add(&CountSelector, 0);

    DeleteButton.OnSetBounds(EwNewRect(365, 601, 437, 665));
    DeleteButton.OnSetAppearance(EwGetAutoObject(ConfigsValueViewerOnDarkConfig));
    DeleteButton.OnSetAlignment(kCentred);
    DeleteButton.OnSetLabel(KitString());
    DeleteButton.OnSetIcon(KitLoadBitmap(ResDelete));
    // Button and background get identical conditions so that they grey out and vanish together.
    for (ComponentsGroup* pDelete : {static_cast<ComponentsGroup*>(&DeleteButton), static_cast<ComponentsGroup*>(&DeleteBackground)})
    {
        pDelete->GlobalState0 = kDisabledWhileNotRunning;
        pDelete->GlobalState1 = kDisabledWhileSeriesEnabled;
        pDelete->GlobalState2 = kHiddenWhileSeriesEnabled;
    }
    DeleteButton.OnActivate = KitSlot(this, &PopupsCyclesPositionsPopup::onDelete);
    Add(&DeleteButton, 0);

    ExclusionSwitch.OnSetBounds(EwNewRect(365, 601, 437, 665));
    ExclusionSwitch.OnSetAppearance(EwGetAutoObject(ConfigsCheckboxButtonOnDarkBg));
    // Only the fixed condition is set here. The second one depends on the measurement function and
    // comes from UpdateParameterData5.
    ExclusionSwitch.GlobalState0 = kDisabledWhileRunning;
    Add(&ExclusionSwitch, 0);

    CursorKeys.Filter = KitKeyCategoryCursorKeys;
    CursorKeys.OnPress = KitSlot(this, &PopupsCyclesPositionsPopup::onPressCursorKey);
    CursorKeys.OnRelease = KitSlot(this, &PopupsCyclesPositionsPopup::onReleaseCursorKey);
    CursorKeys.OnSetOwner(this);
    RepeatTimer.OnSetPeriod(REPEAT_MS);
    // The timer triggers the same slot as a key press; onPressCursorKey tells the two apart by the
    // sender.
    RepeatTimer.OnTrigger = KitSlot(this, &PopupsCyclesPositionsPopup::onPressCursorKey);

    // Without popup data this hides all four extra parts, which is the state to start from.
    UpdateExtraFunctionsVisibility();

    // Rolled up at first; the effect rolls it down once.
    OnSetdropDownheight(0);
    // The effect writes the height through OnSetdropDownheight, which moves the bottom background
    // and both skip buttons together.
    RollDown = KitNew<EffectsInt32Effect>();
    RollDown->Value1 = 0;
    RollDown->Value2 = MAX_DROP_DOWN;
    RollDown->Timing = kRollDownTiming;
    RollDown->Exponent = kRollDownExponent;
    RollDown->OnSetCycleDuration(ROLL_DOWN_MS);
    RollDown->OnSetNoOfCycles(1);
    RollDown->Outlet = KitPropRef<int32_t>(this, &PopupsCyclesPositionsPopup::OnGetdropDownheight,
                                           &PopupsCyclesPositionsPopup::OnSetdropDownheight);
    RollDown->OnFinished = KitSlot(this, &PopupsCyclesPositionsPopup::animationEnded);
    // Enabled last, once the range, the outlet and the finish slot are in place.
    RollDown->OnSetEnabled(true);
}

PopupsCyclesPositionsPopup::~PopupsCyclesPositionsPopup()
{
    // The key handler and the effect both hold slots or references into this object, so they are
    // disconnected before its members go.
    CursorKeys.OnSetOwner(nullptr);
    if (RollDown)
        RollDown->OnSetEnabled(false);
}

void PopupsCyclesPositionsPopup::OnSetdropDownheight(int32_t iHeight)
{
    dropDownheight = iHeight;
    const KitRect b = BottomBackground.Bounds;
    // The height is scaled to 84 pixels plus a fixed 25: height 0 ends at 675 + 25 = 700, and
    // MAX_DROP_DOWN at 675 + 84 + 25 = 784, the bottom edge set in the constructor. Multiplying
    // before the integer division keeps the steps in between from being lost to truncation.
    BottomBackground.OnSetBounds(EwNewRect(b.Point1.X, kBottomTop, b.Point2.X, kBottomTop + iHeight * 84 / MAX_DROP_DOWN + 25));
    for (ComponentsPushButton* pSkip : {&LeftSkipButton, &RightSkipButton})
    {
        const KitRect s = pSkip->Bounds;
        // Only the vertical position follows the height; at 0 the buttons lie from y 635 to 709.
        pSkip->OnSetBounds(EwNewRect(s.Point1.X, iHeight + 635, s.Point2.X, iHeight + 635 + kSkipHeight));
    }
}

void PopupsCyclesPositionsPopup::animationEnded(KitObject* /*pSender*/)
{
    LeftSkipButton.OnSetEnabled(true);
    RightSkipButton.OnSetEnabled(true);
}

void PopupsCyclesPositionsPopup::UpdateParameterData(KitObject* pSender)
{
    UtilsPopup::UpdateParameterData(pSender);
    UpdateExtraFunctionsVisibility();
}

void PopupsCyclesPositionsPopup::UpdateParameterData1(KitObject* pSender)
{
    UtilsPopup::UpdateParameterData1(pSender);
    UpdateExtraFunctionsVisibility();
}

void PopupsCyclesPositionsPopup::UpdateParameterData5(KitObject* pSender)
{
    UtilsPopup::UpdateParameterData5(pSender);
    auto* pFunction = EwCastObject<ParameterTypeEnum>(Parameter5.get());
    // Sound insulation depends on a partition, every other function on a series. A missing
    // parameter counts as another function.
    const uint32_t u32Condition =
        pFunction && pFunction->ID == kSoundInsulation ? kDisabledWithoutPartition : kDisabledWithoutSeries;
    ExclusionSwitch.GlobalState1 = u32Condition;
    SwitchBackground.GlobalState1 = u32Condition;
    // The conditions are read at the next change of a word: now.
    ExclusionSwitch.onGlobalStateEvent(this);
    SwitchBackground.onGlobalStateEvent(this);
}

void PopupsCyclesPositionsPopup::onUpdatePopup(KitObject* pSender)
{
    UtilsPopup::onUpdatePopup(pSender);
    UtilsPopupData* pData = PopupData;
    // Without data the selector and the switch keep their former parameters.
    if (!pData)
        return;
    CountSelector.OnSetTitleString(pData->Text);
    CountSelector.OnSetParameter(pData->PopupParameter);
    CountSelector.OnSetParameter1(pData->PopupParameter1);
    // The switch edits a different parameter for each kind of series. For other ids it keeps its
    // parameter and is hidden below.
    if (pData->PopupId == SLM_SERIES_POS_SETTER)
        ExclusionSwitch.OnSetParameter(EwGetAutoObject(ParametersSLM_ENABLE_DISABLE_POS_VALUES));
    else if (pData->PopupId == RT_SERIES_POS_SETTER)
        ExclusionSwitch.OnSetParameter(EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES));
    // The popup id may have changed, and it decides which extra parts are offered.
    UpdateExtraFunctionsVisibility();
}

void PopupsCyclesPositionsPopup::OnSetColorAccent(const KitPropRef<KitColor>& color)
{
    UtilsPopup::OnSetColorAccent(color);
    for (ComponentsRoundedVectorRectangle* pBackground : {&BottomBackground, &DeleteBackground, &SwitchBackground})
        pBackground->OnSetColor(color);
    CountSelector.OnSetBackgroundColor(color);
}

void PopupsCyclesPositionsPopup::UpdateExtraFunctionsVisibility()
{
    // Everything is hidden first, so each early return below leaves no part over from a previous
    // popup id.
    for (ComponentsGroup* pExtra : {static_cast<ComponentsGroup*>(&DeleteButton), static_cast<ComponentsGroup*>(&DeleteBackground),
                                    static_cast<ComponentsGroup*>(&ExclusionSwitch), static_cast<ComponentsGroup*>(&SwitchBackground)})
        show(*pExtra, false);
    UtilsPopupData* pData = PopupData;
    uint32_t u32Count = 0;
    uint32_t u32Shown = UNDEFINED;
    if (!pData || !valueOf(Parameter, u32Count) || !valueOf(Parameter1, u32Shown))
        return;
    // Something must be measured and selected: a count of 0 or an undefined index hides the
    // extras, while a count of 3 with index 2 shows them.
    const bool bShown = u32Count != 0 && u32Shown != UNDEFINED;
    if (pData->PopupId == RT_CYCLE_SETTER)
    {
        show(DeleteButton, bShown);
        show(DeleteBackground, bShown);
    }
    else if (pData->PopupId == SLM_SERIES_POS_SETTER || pData->PopupId == RT_SERIES_POS_SETTER)
    {
        show(ExclusionSwitch, bShown);
        show(SwitchBackground, bShown);
    }
}

void PopupsCyclesPositionsPopup::step(int32_t iStep)
{
    auto* pIncrement = EwCastObject<ParameterTypeInt32>(Parameter4.get());
    if (!pIncrement)
        return;
    // Two steps in the same direction ask for the same value, for example 1 and again 1. The
    // second would be no change, so it is published explicitly.
    if (pIncrement->Value == iStep)
        pIncrement->Publish();
    else
        pIncrement->OnSetValue(iStep);
}

void PopupsCyclesPositionsPopup::onLeftSkipSlot(KitObject* /*pSender*/)
{
    step(-1);
}

void PopupsCyclesPositionsPopup::onRightSkipSlot(KitObject* /*pSender*/)
{
    step(1);
}

void PopupsCyclesPositionsPopup::onPressCursorKey(KitObject* pSender)
{
    // Only a real key press records the key and starts the repeat. Timer ticks reuse the recorded
    // key, so holding a key keeps stepping in one direction.
    if (pSender != &RepeatTimer)
    {
        LastKeyCode = CursorKeys.Code;
        RepeatTimer.StartTimer();
    }
    // Up and down also belong to the cursor category; they are recorded but cause no step.
    if (LastKeyCode == KitKeyLeft)
        onLeftSkipSlot(this);
    else if (LastKeyCode == KitKeyRight)
        onRightSkipSlot(this);
}

void PopupsCyclesPositionsPopup::onReleaseCursorKey(KitObject* /*pSender*/)
{
    // Ends the repeat; without this the popup would keep stepping after the key is let go.
    RepeatTimer.OnSetEnabled(false);
}

void PopupsCyclesPositionsPopup::onDelete(KitObject* /*pSender*/)
{
    // Nothing is deleted here. The prompt reads the decay again for itself and sends the deletion.
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(CYCLE_DELETION_PROMPT);
}

void PopupsCyclesPositionsPopup::onCountSelected(KitObject* pSender)
{
    // Nothing was edited: closing is all.
    onCancel(pSender);
}

// The deletion prompt.

PopupsCycleDeletionPrompt::PopupsCycleDeletionPrompt()
{
    Text.OnSetBounds(EwNewRect(60, 350, 420, 475));
    warningLook();
    for (ComponentsPushButton* pButton : {&Background.LeftButton, &Background.RightButton})
        pButton->OnSetAppearance(EwGetAutoObject(ConfigsPopupButtonWarningConfig));
}

void PopupsCycleDeletionPrompt::UpdateParameterData(KitObject* pSender)
{
    PopupsGenericMessagePopup::UpdateParameterData(pSender);
    // Count and shown decay can arrive in either order, so each of the two updates works out the
    // label and the buttons again.
    updateLabel();
}

void PopupsCycleDeletionPrompt::UpdateParameterData1(KitObject* pSender)
{
    PopupsGenericMessagePopup::UpdateParameterData1(pSender);
    updateLabel();
}

// Returns the number of the decay to delete, counted from 1, or 0 for none. With a count of 3, a
// shown decay of 3 gives 3, while 0 and 4 both give 0.
uint32_t PopupsCycleDeletionPrompt::deletableDecay()
{
    uint32_t u32Count = 0;
    uint32_t u32Shown = 0;
    if (!valueOf(Parameter, u32Count) || !valueOf(Parameter1, u32Shown))
        return 0;
    // An undefined decay is none, whatever the count says.
    return u32Shown > 0 && u32Shown != PopupsCyclesPositionsPopup::UNDEFINED && u32Shown <= u32Count ? u32Shown : 0;
}

void PopupsCycleDeletionPrompt::updateLabel()
{
    const uint32_t u32Decay = deletableDecay();
    // No decay of the count: the last text stays.
    if (u32Decay != 0)
        Text.OnSetString(KitString("Delete Decay #") + KitString(std::to_string(u32Decay).c_str()) + KitString("?"));
    // The right button needs a decay that can be deleted; the left one is always available.
    Background.RightButton.OnSetEnabled(u32Decay != 0);
    Background.LeftButton.OnSetEnabled(true);
}

void PopupsCycleDeletionPrompt::UpdateViewState(uint32_t u32State)
{
    PopupsGenericMessagePopup::UpdateViewState(u32State);
    // Applied again after the base has updated its view state, so that the base's own colours do
    // not replace the warning look.
    warningLook();
}

// The delete warning's look, as the file deletion's: an amber title bar with
// a black title over the scheme's panel. An amber panel left the warning
// buttons' amber captions at 1:1 and the message at 2:1 in the dark schemes.
void PopupsCycleDeletionPrompt::warningLook()
{
    Background.TitleBar.OnSetColor(UTILS_COLOR_REF(SignalAmber));
    Background.TitleText.OnSetColor(UtilsRgba(0x000000FF));
}

void PopupsCycleDeletionPrompt::onOk(KitObject* /*pSender*/)
{
    // Fixed before the holds are released, because a newer shown decay could otherwise take the
    // place of the one the user confirmed.
    const uint32_t u32Decay = deletableDecay();
    m_bEditsPending = false;
    // The count and the shown decay are the measurement program's: they
    // are let go unsent.
    for (ParameterParameter* pHeld : {Parameter.get(), Parameter1.get()})
        if (pHeld)
            pHeld->unlockSending();
    // Carries the number over to sendDeletion, which runs later and must not depend on the
    // parameters any more.
    m_u32Deleting = u32Decay;
    onExit(this);
    // After the close request, as every popup's edits.
    EwIdleSignal(KitSlot(this, &PopupsCycleDeletionPrompt::sendDeletion), this);
}

void PopupsCycleDeletionPrompt::sendDeletion(KitObject* /*pSender*/)
{
    const uint32_t u32Decay = m_u32Deleting;
    // Cleared before sending, so that a second idle call finds 0 and sends nothing.
    m_u32Deleting = 0;
    if (u32Decay == 0)
        return;
    ParameterTypeUint32* pDeletion = EwGetAutoObject(ParametersRT60_CYCLE_DELETION);
    // Set under the lock and then published, so deleting decay 2 twice in a row sends two requests
    // although the value stays the same.
    pDeletion->lockSending();
    pDeletion->OnSetValue(u32Decay);
    pDeletion->unlockSending();
    pDeletion->Publish();
}

// The series question.

PopupsMeasSeriesAdd::PopupsMeasSeriesAdd()
{
    // UpdateLayout places the background itself, so the centring by the base is turned off.
    CenterContent = false;
    Background.ButtonSeparator.OnSetColor(EwGetVariantOfColor(ResColorTransparent));
}

void PopupsMeasSeriesAdd::UpdateLayout(KitPoint size)
{
    PopupsMediumPopup::UpdateLayout(size);
    // Replaces the base's placement with a strip 60 high, 15 above the bottom edge and reaching
    // the right edge. On a height of 800 it runs from y 725 to 785.
    Background.OnSetBounds(EwNewRect(MARGIN, size.Y - 75, size.X, size.Y - 15));
}

void PopupsMeasSeriesAdd::answer(EnumsE_POPUP_BUTTON* pButton)
{
    // A popup that defines no such button sends no answer at all.
    if (!pButton)
        return;
    EnumsE_POPUP_BUTTON* pResponse = EwGetAutoObject(ParametersMEAS_SERIES_ADD_SKIP_RESPONSE);
    // The same answer twice is two answers.
    if (pResponse->ID == pButton->ID)
        pResponse->Publish();
    else
        pResponse->OnSetID(pButton->ID);
}

void PopupsMeasSeriesAdd::onOkDelayed(KitObject* pSender)
{
    // The base's delayed handling comes first, so the answer follows whatever that sends.
    PopupsMediumPopup::onOkDelayed(pSender);
    if (UtilsPopupData* pData = PopupData)
        answer(pData->Button1);
}

void PopupsMeasSeriesAdd::onCancelDelayed(KitObject* pSender)
{
    PopupsMediumPopup::onCancelDelayed(pSender);
    // Cancel answers with the second button's id; without popup data nothing is sent.
    if (UtilsPopupData* pData = PopupData)
        answer(pData->Button2);
}
