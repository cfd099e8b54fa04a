/*
 * Builds the level meter's manual, level and periodic marker pages and keeps their visible rows in
 * step with the parameters they edit. Each constructor fetches its parameters, fills the column
 * from top to bottom, attaches observers and then calls its update method once, so the page starts
 * out matching the current values. After that, a change to an observed parameter runs the same
 * update method again. The decisions about rows and the stop text sit in free functions that work
 * on plain numbers; the page methods only apply the results. Each destructor detaches exactly what
 * its constructor attached.
 */
#include "Application/ApplicationSLM_Set_MarkerPages.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsPopup.h"

#include <cmath>


namespace
{
const KitStringConstant kSource{{u"Source"}};
const KitStringConstant kMode{{u"Mode"}};
const KitStringConstant kAllKeys{{u"All keys = Marker 1"}};
const KitStringConstant kMaxMarkerDuration{{u"Max Marker duration"}};
const KitStringConstant kMarkersList{{u"Markers list"}};
const KitStringConstant kActive{{u"Active"}};
const KitStringConstant kEvaluation{{u"Evaluation"}};
const KitStringConstant kTriggerCondition{{u"Trigger condition"}};
const KitStringConstant kLevel{{u"Level"}};
const KitStringConstant kStart{{u"Start"}};
const KitStringConstant kStop{{u"Stop"}};
const KitStringConstant kHysteresis{{u"Hysteresis"}};
const KitStringConstant kMaxRecordingTime{{u"Max Recording Time"}};
const KitStringConstant kInterval{{u"Interval"}};
const KitStringConstant kDuration{{u"Duration"}};
const KitStringConstant kOffset{{u"Offset"}};
// The complete text including the unit, since it replaces the formatted level and is not joined to
// it.
const char16_t kUndefinedStop[] = u"--.- dB";

// Member ids of the parameters' value lists, compared with ID below. They have to agree with those
// lists: an id that matches none of them takes the other branch of its test and raises no error.
constexpr int32_t kSourceKeypad = 1;
constexpr int32_t kModeToggle = 0;
constexpr int32_t kOn = 1;
constexpr int32_t kLevelDifference = 1;
constexpr int32_t kLevelAbove = 0;
constexpr int32_t kLevelBelow = 1;
constexpr int32_t kControlWidth = 200;
// The title of a row with three controls.
constexpr int32_t kNarrowTitle = 210;

void openPopup(uint16_t u16Id)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(u16Id);
}

// Takes the parameter without checking it. The caller still has to set bounds and text and to add
// the toggle to the page or the column.
void setUpToggle(ComponentsGenericToggleButtonForParameter& toggle, ParameterParameter* pParameter)
{
    ApplicationSetStandardConditions(toggle);
    toggle.OnSetParameter(pParameter);
}

// Joins a drop-down list to a timer value. pEnum may be null for a menu that has a timer value but
// no list of choices, as the periodic offset does; pTimer is passed on unchecked.
void timerMenu(ComponentsDropDownMenuWithTimerTitle& menu, ParameterParameter* pEnum, ParameterParameter* pTimer,
               uint16_t u16Popup)
{
    ApplicationSetStandardConditions(menu);
    if (pEnum)
        menu.OnSetParameter(pEnum);
    menu.OnSetParameter1(pTimer);
    menu.OnSetPopupToOpenIfNotDefault(u16Popup);
}

// Sets the value, or sends it again when it is held already: the
// measurement program takes each as an event.
void setOrSendAgain(ParameterTypeEnum* pEnum, int32_t iValue)
{
    if (!pEnum)
        return;
    // An unchanged id goes out through Publish, a new one through OnSetID. Entering the level page
    // while the parameter still holds 1 therefore still sends 1. A null parameter sends nothing.
    if (pEnum->ID == iValue)
        pEnum->Publish();
    else
        pEnum->OnSetID(iValue);
}

// Treats a missing parameter like one with an unknown value, so one test covers both.
bool isMember(ParameterTypeEnum* pEnum)
{
    return pEnum && pEnum->HoldsMember();
}

// Guards the update methods: true means that the caller must return and leave the page as it is.
// False also proves that each pointer in the list is non-null, which is why callers read ID
// without a further check. A parameter that a caller reads afterwards therefore belongs in the
// list.
bool keptWithTrace(const char* pszPage, std::initializer_list<ParameterTypeEnum*> enums)
{
    for (ParameterTypeEnum* pEnum : enums)
    {
        if (isMember(pEnum))
            continue;
        // A null parameter is traced with -1 for both number and value. The first failing entry
        // ends the search, so later ones are not reported.
        EwTrace("%s%s%i%s%i%s", pszPage, ": parameter ", pEnum ? pEnum->Pid : -1, " holds ", pEnum ? pEnum->ID : -1,
                ", no member of its list; kept the rows");
        return true;
    }
    return false;
}
}  // namespace

// Source and mode act independently: the maximum duration depends on the mode alone, the item
// count on the source and, for the keypad, on iAllAsOne. Keypad (1), mode 0 and iAllAsOne 1 give
// the toggle, the duration row and one item.
SApplicationManualMarkerRows ApplicationManualMarkerRows(int32_t iSource, int32_t iMode, int32_t iAllAsOne)
{
    SApplicationManualMarkerRows rows;
    const bool bKeypad = iSource == kSourceKeypad;
    rows.AllKeysToggle = bKeypad;
    rows.MaxDuration = iMode == kModeToggle;
    // The keypad lists four items, or one when all keys count as marker 1. For another source
    // iAllAsOne has no effect and all six are listed.
    rows.Items = bKeypad ? (iAllAsOne == kOn ? 1 : 4) : ApplicationSLM_Set_Mark_Manual::ITEMS;
    return rows;
}

// Difference implies Column. Active 1 with evaluation 1 sets both; active 0 with evaluation 1 sets
// neither, so the second signal's rows cannot show in a hidden column.
SApplicationLevelMarkerRows ApplicationLevelMarkerRows(int32_t iActive, int32_t iEvaluation)
{
    return {.Column = iActive == kOn, .Difference = iActive == kOn && iEvaluation == kLevelDifference};
}

KitString ApplicationMarkerStopText(int32_t iOperation, float fThreshold, float fHysteresis)
{
    // Starts as NaN so that an operation which is neither above nor below ends in the undefined
    // text. A NaN or infinite threshold or hysteresis carries through the arithmetic to the same
    // test.
    float fStop = NAN;
    if (iOperation == kLevelAbove)
        fStop = fThreshold - fHysteresis;
    else if (iOperation == kLevelBelow)
        fStop = fThreshold + fHysteresis;
    if (!std::isfinite(fStop))
        return KitString(kUndefinedStop);
    // With threshold 65 and hysteresis 3, "above" stops at 62 dB and "below" at 68 dB.
    return EwNewStringFloat(fStop, 1, 1) + KitString(" dB");
}

// ApplicationSLM_Set_Mark_Manual

ApplicationSLM_Set_Mark_Manual::ApplicationSLM_Set_Mark_Manual()
{
    // Held in members because the update method reads them and the destructor has to detach from
    // the same objects.
    SourceValue = EwGetAutoObject(ParametersSLM_MARKER_BUTTON_SOURCE);
    ModeValue = EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MODE);
    AllAsOne = EwGetAutoObject(ParametersSLM_MARKER_BUTTON_TREAT_ALL_AS_ONE);
    setColumn(EwNewRect(20, 10, 460, 580));

    ApplicationSetStandardConditions(Source);
    Source.OnSetParameter(SourceValue);
    SourceRow.place(Source, kControlWidth);
    addRow(SourceRow, KitString());
    ApplicationSetStandardConditions(Mode);
    Mode.OnSetParameter(ModeValue);
    ModeRow.place(Mode, kControlWidth);
    addRow(ModeRow, KitString());
    // The toggle is not an ApplicationSettingsRow, so it gets its own bounds and enters the column
    // through embed. Its place in this sequence puts it between the mode and the duration row.
    AllKeysToggle.OnSetBounds(EwNewRect(20, 130, 460, 190));
    setUpToggle(AllKeysToggle, AllAsOne);
    embed(AllKeysToggle);
    timerMenu(MaxDuration, EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MAX_DURATION_UI_ENUM),
              EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MAX_DURATION_UI_VAL), SLM_MARKER_MAX_DURATION_SETTER);
    MaxDurationRow.place(MaxDuration, kControlWidth);
    addRow(MaxDurationRow, KitString());
    addRow(ListTitle, KitString());

    // Both arrays run in marker order: entry i is the name or active parameter of marker i + 1. A
    // swap in one of them would pair a name with another marker's switch.
    ParameterParameter* const apNames[ITEMS] = {
        EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_NAME), EwGetAutoObject(ParametersSLM_MARKER_BUTTON_2_NAME),
        EwGetAutoObject(ParametersSLM_MARKER_BUTTON_3_NAME), EwGetAutoObject(ParametersSLM_MARKER_BUTTON_4_NAME),
        EwGetAutoObject(ParametersSLM_MARKER_BUTTON_5_NAME), EwGetAutoObject(ParametersSLM_MARKER_BUTTON_6_NAME)};
    ParameterParameter* const apActive[ITEMS] = {
        EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_ACTIVE), EwGetAutoObject(ParametersSLM_MARKER_BUTTON_2_ACTIVE),
        EwGetAutoObject(ParametersSLM_MARKER_BUTTON_3_ACTIVE), EwGetAutoObject(ParametersSLM_MARKER_BUTTON_4_ACTIVE),
        EwGetAutoObject(ParametersSLM_MARKER_BUTTON_5_ACTIVE), EwGetAutoObject(ParametersSLM_MARKER_BUTTON_6_ACTIVE)};
    for (int32_t i = 0; i < ITEMS; ++i)
    {
        ComponentsMarkerSettingItem& item = Items[static_cast<size_t>(i)];
        ApplicationSetStandardConditions(item);
        item.OnSetBounds(EwNewRect(0, 0, ApplicationSettingsRow::WIDTH, 60));
        item.OnSetHeight(40);
        // Labels count from 1 while the index counts from 0: item 0 reads "1. ".
        item.OnSetLabel(EwNewStringInt(i + 1, 1, 10) + KitString(". "));
        item.OnSetParameter(apNames[i]);
        item.OnSetParameter1(apActive[i]);
        // The popup ids must be consecutive, from 163 for item 0 to 168 for item 5.
        item.OnSetPopupToOpenString(SLM_MARKER_MANUAL_NAME_SET_1 + i);
        // Leaves one item showing until the first update. If that update finds a value outside its
        // list and returns early, the page stays with this single item.
        if (i > 0)
            item.OnSetVisible(false);
        embed(item);
    }

    setTitles();
    // Attached once all controls exist, since the slot touches the toggle, the duration row and
    // the items.
    for (ParameterTypeEnum* pEnum : {SourceValue.get(), ModeValue.get(), AllAsOne.get()})
        EwAttachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Manual::updateSubfieldsVisibility), pEnum, 0);
    updateSubfieldsVisibility(this);
}

ApplicationSLM_Set_Mark_Manual::~ApplicationSLM_Set_Mark_Manual()
{
    // The slot, object and index have to match those used when attaching. Without this, a
    // parameter that outlives the page would signal a destroyed object.
    for (ParameterTypeEnum* pEnum : {SourceValue.get(), ModeValue.get(), AllAsOne.get()})
        EwDetachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Manual::updateSubfieldsVisibility), pEnum, 0);
}

void ApplicationSLM_Set_Mark_Manual::setTitles()
{
    SourceRow.Title.OnSetTextToShow(kSource);
    ModeRow.Title.OnSetTextToShow(kMode);
    AllKeysToggle.OnSetTextForToggleButton(kAllKeys.Get());
    MaxDurationRow.Title.OnSetTextToShow(kMaxMarkerDuration);
    ListTitle.Title.OnSetTextToShow(kMarkersList);
}

void ApplicationSLM_Set_Mark_Manual::ReInit()
{
    ApplicationSettingsColumnPage::ReInit();
    setTitles();
}

// Serves as observer slot and as the constructor's first update; the sender is ignored because all
// three values are read afresh each time.
void ApplicationSLM_Set_Mark_Manual::updateSubfieldsVisibility(KitObject* /*pSender*/)
{
    if (keptWithTrace("SLM_Set_Mark_Manual", {SourceValue.get(), ModeValue.get(), AllAsOne.get()}))
        return;
    const SApplicationManualMarkerRows rows = ApplicationManualMarkerRows(SourceValue->ID, ModeValue->ID, AllAsOne->ID);
    AllKeysToggle.OnSetVisible(rows.AllKeysToggle);
    MaxDurationRow.OnSetVisible(rows.MaxDuration);
    // Items are shown from the front: with a count of 4, indexes 0 to 3 are visible and 4 and 5
    // hidden.
    for (int32_t i = 0; i < ITEMS; ++i)
        Items[static_cast<size_t>(i)].OnSetVisible(i < rows.Items);
    // Posted rather than called, so the scrollbar is worked out after this method has finished
    // changing visibility.
    EwPostSignal(KitSlot(static_cast<ApplicationSettingsColumnPage*>(this), &ApplicationSettingsColumnPage::updateScrollbar), this);
}

// ApplicationSLM_Set_Mark_Thresh

ApplicationSLM_Set_Mark_Thresh::ApplicationSLM_Set_Mark_Thresh()
{
    Active = EwGetAutoObject(ParametersSLM_MARKER_LVL_ACTIVE);
    EvaluationValue = EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_EVALUATION);
    OperationValue = EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_OPERATION);
    Threshold = EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE);
    DiffThreshold = EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE);
    HysteresisValue = EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE);
    ScreenOpen = EwGetAutoObject(ParametersEVENTS_SETTINGS_SCREEN_OPEN);

    ActiveToggle.OnSetBounds(EwNewRect(20, 10, 460, 70));
    setUpToggle(ActiveToggle, Active);
    // Added to the page itself and not to the column. The column's outline is hidden while the
    // marker is inactive, and the toggle has to stay reachable to switch it on again. The column
    // starts at 70, where the toggle ends.
    Add(&ActiveToggle, 0);
    setColumn(EwNewRect(20, 70, 460, 590));

    ApplicationSetStandardConditions(Evaluation);
    Evaluation.OnSetParameter(EvaluationValue);
    EvaluationRow.place(Evaluation, kControlWidth);
    addRow(EvaluationRow, KitString());

    // Set-up shared by the two signal buttons, which differ only in row, parameter and handler. It
    // also adds the row, so the order of the calls is the order in the column.
    const auto signalRow = [this](ApplicationSettingsRow& row, ComponentsEnumButtonSignalName& button,
                                  ParameterParameter* pParameter, void (ApplicationSLM_Set_Mark_Thresh::*onPress)(KitObject*)) {
        ApplicationSetStandardConditions(button);
        button.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
        button.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
        button.OnSetParameter(pParameter);
        button.OnActivate = KitSlot(this, onPress);
        row.place(button, kControlWidth);
        addRow(row, KitString());
    };
    signalRow(SignalRow, Signal, EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL), &ApplicationSLM_Set_Mark_Thresh::onSignal);
    signalRow(SignalDiffRow, SignalDiff, EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_DIFF),
              &ApplicationSLM_Set_Mark_Thresh::onSignalDiff);
    SignalDiffRow.Title.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    // Marks the row as belonging to the second signal. The line and the live difference below
    // carry the same mark, and updateSubfieldsVisibility shows or hides the three together.
    SignalDiffRow.SubfieldIndex = DIFFERENCE_GROUP;

    DiffLineRow.OnSetBounds(EwNewRect(0, 0, ApplicationSettingsRow::WIDTH, 10));
    DiffLine.OnSetBounds(EwNewRect(210, 0, ApplicationSettingsRow::WIDTH, 10));
    DiffLineRow.Add(&DiffLine, 0);
    DiffLineRow.SubfieldIndex = DIFFERENCE_GROUP;
    embed(DiffLineRow);
    LiveDifference.OnSetBounds(EwNewRect(0, 0, ApplicationSettingsRow::WIDTH, 50));
    LiveDifference.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    LiveDifference.OnSetAlignment(KitTextAlignRight | KitTextAlignTop);
    LiveDifference.OnSetParameter(EwGetAutoObject(ParametersSLM_MARKER_LVL_SIGNAL_DIFF_UI_VAL));
    LiveDifference.SubfieldIndex = DIFFERENCE_GROUP;
    embed(LiveDifference);

    ApplicationSetStandardConditions(Operation);
    Operation.OnSetParameter(OperationValue);
    OperationRow.place(Operation, kControlWidth);
    addRow(OperationRow, KitString());

    // Lays out a value, a timer icon and a hold time in one row. The widths join up: a title of
    // 210 and a value of 110 make 320, where the icon starts, and the icon ends at 360, where the
    // hold time starts. A change to one number needs the others moved too.
    const auto threeControls = [](ApplicationSettingsRow& row, CoreRectView& value, ViewsImage& icon,
                                  ComponentsGenericFloatParameterViewer& hold) {
        row.TitleWidth = kNarrowTitle;
        row.place(value, 110);
        icon.OnSetBitmap(KitLoadBitmap(ResTimer36p));
        icon.OnSetBounds(EwNewRect(320, 0, 360, ApplicationSettingsRow::HEIGHT));
        row.Add(&icon, 0);
        hold.OnSetBounds(EwNewRect(360, 10, ApplicationSettingsRow::WIDTH, 50));
        row.Add(&hold, 0);
    };
    ApplicationSetStandardConditions(StartThreshold);
    StartThreshold.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    // Only the starting choice: updateSubfieldsVisibility exchanges it for DiffThreshold when the
    // evaluation is a level difference.
    StartThreshold.OnSetParameter(Threshold);
    StartThreshold.OnActivate = KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::onStartThreshold);
    ApplicationSetStandardConditions(StartHold);
    StartHold.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    StartHold.OnSetParameter(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD));
    StartHold.OnActivate = KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::onStartHold);
    threeControls(StartRow, StartThreshold, StartTimerIcon, StartHold);
    addRow(StartRow, KitString());

    // A plain text entry with no parameter and no handler: the stop level is calculated by
    // updateStopValue and changes only through the operation, threshold or hysteresis.
    StopValue.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    ApplicationSetStandardConditions(StopHold);
    StopHold.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    StopHold.OnSetParameter(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD));
    StopHold.OnActivate = KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::onStopHold);
    threeControls(StopRow, StopValue, StopTimerIcon, StopHold);
    addRow(StopRow, KitString());

    ApplicationSetStandardConditions(Hysteresis);
    Hysteresis.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    Hysteresis.OnSetParameter(HysteresisValue);
    Hysteresis.OnActivate = KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::onHysteresis);
    HysteresisRow.place(Hysteresis, kControlWidth);
    addRow(HysteresisRow, KitString());

    timerMenu(MaxRecording, EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_ENUM),
              EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_VAL), SLM_MARKER_MAX_RECORDING_SETTER);
    MaxRecordingRow.place(MaxRecording, kControlWidth);
    addRow(MaxRecordingRow, KitString());

    setTitles();
    for (ParameterTypeEnum* pEnum : {Active.get(), EvaluationValue.get()})
        EwAttachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::updateSubfieldsVisibility), pEnum, 0);
    // These parameters alter the stop text but not the choice of rows, so they go straight to
    // updateStopValue. Both thresholds are observed because either may be the one on display; a
    // change to the other just yields the same text again.
    EwAttachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::updateStopValue), OperationValue, 0);
    for (ParameterTypeFloat* pFloat : {Threshold.get(), DiffThreshold.get(), HysteresisValue.get()})
        EwAttachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::updateStopValue), pFloat, 0);
    // One call is enough for the start, as this method goes on to updateStopValue.
    updateSubfieldsVisibility(this);
}

ApplicationSLM_Set_Mark_Thresh::~ApplicationSLM_Set_Mark_Thresh()
{
    // Mirrors the attachments of the constructor, slot by slot; an observer added there needs its
    // counterpart here.
    for (ParameterTypeEnum* pEnum : {Active.get(), EvaluationValue.get()})
        EwDetachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::updateSubfieldsVisibility), pEnum, 0);
    EwDetachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::updateStopValue), OperationValue, 0);
    for (ParameterTypeFloat* pFloat : {Threshold.get(), DiffThreshold.get(), HysteresisValue.get()})
        EwDetachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Thresh::updateStopValue), pFloat, 0);
}

void ApplicationSLM_Set_Mark_Thresh::setTitles()
{
    ActiveToggle.OnSetTextForToggleButton(kActive.Get());
    EvaluationRow.Title.OnSetTextToShow(kEvaluation);
    SignalRow.Title.OnSetTextToShow(kLevel);
    // A dash in place of a word, so that the two signal rows read as first level minus second. The
    // trailing spaces keep the right-aligned dash off the button.
    SignalDiffRow.Title.OnSetTextToShow(KitString(u"\u2014  "));
    OperationRow.Title.OnSetTextToShow(kTriggerCondition);
    StartRow.Title.OnSetTextToShow(kStart);
    StopRow.Title.OnSetTextToShow(kStop);
    HysteresisRow.Title.OnSetTextToShow(kHysteresis);
    MaxRecordingRow.Title.OnSetTextToShow(kMaxRecordingTime);
}

void ApplicationSLM_Set_Mark_Thresh::ReInit()
{
    ApplicationSettingsColumnPage::ReInit();
    setTitles();
}

// The base class enters first, then the open state is sent. Each entry is paired with the 0 sent
// by onLeaveFunc.
void ApplicationSLM_Set_Mark_Thresh::onEnterFunc(KitObject* pSender)
{
    ApplicationSettingsColumnPage::onEnterFunc(pSender);
    setOrSendAgain(ScreenOpen, kOn);
}

void ApplicationSLM_Set_Mark_Thresh::onLeaveFunc(KitObject* pSender)
{
    ApplicationSettingsColumnPage::onLeaveFunc(pSender);
    setOrSendAgain(ScreenOpen, 0);
}

// Applies the active state and the evaluation to the whole column. When either holds an unknown
// value, rows, threshold and DifferenceEvaluation all keep their last state and so still agree
// with one another.
void ApplicationSLM_Set_Mark_Thresh::updateSubfieldsVisibility(KitObject* /*pSender*/)
{
    if (keptWithTrace("SLM_Set_Mark_Thresh", {Active.get(), EvaluationValue.get()}))
        return;
    const SApplicationLevelMarkerRows rows = ApplicationLevelMarkerRows(Active->ID, EvaluationValue->ID);
    // Remembered for onStartThreshold, so that the popup it opens edits the same threshold that
    // the row displays.
    DifferenceEvaluation = EvaluationValue->ID == kLevelDifference;
    // Must come before the updateStopValue call below, which takes its threshold from this viewer.
    StartThreshold.OnSetParameter(DifferenceEvaluation ? DiffThreshold.get() : Threshold.get());
    Outline.OnSetVisible(rows.Column);
    // Walks the views of the outline instead of naming each row, so a row added to the column
    // later is covered without a change here. Views that are not groups are skipped and keep their
    // visibility.
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0))
    {
        auto* pGroup = EwCastObject<ComponentsGroup>(p);
        if (!pGroup)
            continue;
        // A negative index marks an ordinary row, shown whenever the column is. An index of 0 or
        // more ties the row to the difference evaluation: with the marker active and a plain level
        // evaluated, the rows of group 4 are hidden and the rest stay.
        const bool bGroupShown = pGroup->SubfieldIndex < 0 || rows.Difference;
        pGroup->OnSetVisible(rows.Column && bGroupShown);
    }
    updateStopValue(this);
    EwPostSignal(KitSlot(static_cast<ApplicationSettingsColumnPage*>(this), &ApplicationSettingsColumnPage::updateScrollbar), this);
}

// Recalculates the stop text from whichever threshold the start row currently shows, so the two
// rows cannot refer to different thresholds.
void ApplicationSLM_Set_Mark_Thresh::updateStopValue(KitObject* /*pSender*/)
{
    // The viewer holds a general parameter; the cast gives null if it is not a float, and the
    // undefined text is shown then.
    auto* pThreshold = EwCastObject<ParameterTypeFloat>(StartThreshold.Parameter.get());
    if (!OperationValue || !pThreshold || !HysteresisValue)
    {
        StopValue.OnSetTextToShow(KitString(kUndefinedStop));
        return;
    }
    StopValue.OnSetTextToShow(ApplicationMarkerStopText(OperationValue->ID, pThreshold->Value, HysteresisValue->Value));
}

void ApplicationSLM_Set_Mark_Thresh::onStartThreshold(KitObject* /*pSender*/)
{
    // The two thresholds are separate parameters with separate popups; the flag follows the last
    // evaluation that was applied.
    openPopup(DifferenceEvaluation ? SLM_MARKER_SIG_DIFF_START_THRESH : SLM_MARKER_SIG_START_THRESH);
}

void ApplicationSLM_Set_Mark_Thresh::onSignal(KitObject* /*pSender*/)
{
    openPopup(SLM_MARKER_SIGNAL_SELECTION);
}

void ApplicationSLM_Set_Mark_Thresh::onSignalDiff(KitObject* /*pSender*/)
{
    openPopup(SLM_MARKER_SIGNAL_DIFF_SELECTION);
}

void ApplicationSLM_Set_Mark_Thresh::onStartHold(KitObject* /*pSender*/)
{
    openPopup(SLM_MARKER_SIG_START_HOLD_TIME);
}

void ApplicationSLM_Set_Mark_Thresh::onStopHold(KitObject* /*pSender*/)
{
    openPopup(SLM_MARKER_SIG_HYST_HOLD_TIME);
}

void ApplicationSLM_Set_Mark_Thresh::onHysteresis(KitObject* /*pSender*/)
{
    openPopup(SLM_MARKER_SIG_HYSTERESIS_VALUE);
}

// ApplicationSLM_Set_Mark_Period

ApplicationSLM_Set_Mark_Period::ApplicationSLM_Set_Mark_Period()
{
    Active = EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_ACTIVE);
    ActiveToggle.OnSetBounds(EwNewRect(20, 10, 460, 70));
    setUpToggle(ActiveToggle, Active);
    // Outside the column for the same reason as on the level page: onActiveSwitch hides the
    // outline, and this toggle is what brings it back.
    Add(&ActiveToggle, 0);
    setColumn(EwNewRect(20, 70, 460, 590));

    timerMenu(Interval, EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_INTERVAL_UI_ENUM),
              EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_INTERVAL_UI_VAL), SLM_MARKER_PERIOD_INTERVAL_SETTER);
    IntervalRow.place(Interval, kControlWidth);
    addRow(IntervalRow, KitString());
    timerMenu(Duration, EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_DURATION_UI_ENUM),
              EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_DURATION_UI_VAL), SLM_MARKER_PERIOD_DURATION_SETTER);
    DurationRow.place(Duration, kControlWidth);
    addRow(DurationRow, KitString());
    // No list parameter here: the offset is given by its timer value alone, so null leaves the
    // menu without one.
    timerMenu(Offset, nullptr, EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_OFFSET_UI_VAL), SLM_MARKER_PERIODIC_OFFSET);
    OffsetRow.place(Offset, kControlWidth);
    addRow(OffsetRow, KitString());

    setTitles();
    EwAttachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Period::onActiveSwitch), Active, 0);
    // Called directly for the first state, since attaching the observer is not relied on to signal
    // the current value.
    onActiveSwitch(this);
}

ApplicationSLM_Set_Mark_Period::~ApplicationSLM_Set_Mark_Period()
{
    EwDetachObjObserver(KitSlot(this, &ApplicationSLM_Set_Mark_Period::onActiveSwitch), Active, 0);
}

void ApplicationSLM_Set_Mark_Period::setTitles()
{
    ActiveToggle.OnSetTextForToggleButton(kActive.Get());
    IntervalRow.Title.OnSetTextToShow(kInterval);
    DurationRow.Title.OnSetTextToShow(kDuration);
    OffsetRow.Title.OnSetTextToShow(kOffset);
}

// The base class runs first, then the titles are set again from their string constants.
void ApplicationSLM_Set_Mark_Period::ReInit()
{
    ApplicationSettingsColumnPage::ReInit();
    setTitles();
}

// Shows the three rows only while the marker is on. Unlike the level page it names the rows one by
// one, so a new row has to be added to this list as well.
void ApplicationSLM_Set_Mark_Period::onActiveSwitch(KitObject* /*pSender*/)
{
    if (keptWithTrace("SLM_Set_Mark_Period", {Active.get()}))
        return;
    const bool bOn = Active->ID == kOn;
    Outline.OnSetVisible(bOn);
    for (ApplicationSettingsRow* pRow : {&IntervalRow, &DurationRow, &OffsetRow})
        pRow->OnSetVisible(bOn);
    EwPostSignal(KitSlot(static_cast<ApplicationSettingsColumnPage*>(this), &ApplicationSettingsColumnPage::updateScrollbar), this);
}
