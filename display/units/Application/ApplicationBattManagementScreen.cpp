/*
 * Shows the battery record and animates its symbol. The constructor lays out the views, observes
 * the device's toggle and binds the record last. UpdateParameterData turns each record into texts,
 * warnings and a BatteryUIStatus, which it keeps; triggerAnimation later reads the state in that
 * object to decide whether the symbol rests, blinks or steps. Until the first status exists,
 * toggle notifications do nothing. UpdateViewState applies the colours again and takes the
 * symbol's colour from the same status object.
 */
#include "Application/ApplicationBattManagementScreen.h"

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsSystem.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{
// The charging state with this value keeps its text but is not shown.
constexpr int32_t kChargingWarning = 4;   // EnumsE_CHARGING_STATUS
constexpr int32_t kTextScrollDelayMs = 1000;
constexpr int32_t kWarningSpacing = 20;
// Top to bottom, wrapping into columns.
constexpr int32_t kWarningFormation = 9;

constexpr int32_t kAlignRight = KitTextAlignRight | KitTextAlignVertCenter;
constexpr int32_t kAlignLeftTop = KitTextAlignLeft | KitTextAlignTop;
constexpr int32_t kAlignLeftBottom = KitTextAlignLeft | KitTextAlignBottom;
constexpr int32_t kAlignLeft = KitTextAlignLeft | KitTextAlignVertCenter;

// Builds the reference for attaching as well as for detaching, so both name the same property of
// the same device object.
KitPropRef<bool> toggle()
{
    return KitPropRef<bool>(EwGetAutoObject(DeviceDevice), &DeviceDeviceClass::OnGetTimeDrivenToggle);
}

void placeText(ComponentsTextView& view, KitRect bounds, int32_t iAlignment)
{
    view.OnSetBounds(bounds);
    view.OnSetAlignment(iAlignment);
    view.OnSetFont(KitLoadFont(ResFontT5));
    view.OnSetScriptFont(KitLoadFont(ResFontT6));
}

// A warning shows the value's text exactly while the value is not 0; a
// missing field leaves the label as it was.
void showWarning(ComponentsBatteryWarningLabel& label, ParameterTypeEnum* pValue)
{
    if (!pValue)
        return;
    label.OnSetFormatString(pValue->GetTextByEnum(pValue->ID));
    label.OnSetVisible(pValue->ID != 0);
}
}  // namespace

ApplicationBattManagementScreen::ApplicationBattManagementScreen()
{
    OnSetBounds(EwNewRect(0, 0, 480, 700));

    LowerPanel.OnSetBounds(EwNewRect(0, 270, 480, 700));
    Add(&LowerPanel, 0);

    BatteryIcon.OnSetBounds(EwNewRect(139, 20, 342, 250));
    BatteryIcon.OnSetBitmap(KitLoadBitmap(ResBatteryIcons_SOC_240px));
    // What the page shows before a record arrives: a full symbol and, below, dashes in place of
    // the number.
    BatteryIcon.OnSetFrameNumber(FRAME_FULL);
    BatteryIcon.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&BatteryIcon, 0);

    Percentage.OnSetBounds(EwNewRect(205, 285, 460, 365));
    Percentage.OnSetAlignment(kAlignRight);
    Percentage.OnSetScrolling(true);
    Percentage.OnSetFont(KitLoadFont(ResFontZ3));
    Percentage.OnSetScriptFont(KitLoadFont(ResFontT6));
    // The percent sign is doubled because this is a format string; one sign appears.
    Percentage.OnSetFormatString(KitString("---%%"));
    Add(&Percentage, 0);

    placeText(ChargingState, EwNewRect(205, 365, 460, 405), kAlignRight);
    // Stays hidden until a record brings a charging status other than kChargingWarning.
    ComponentsShowView(ChargingState, false);
    ChargingState.OnSetScrolling(true);
    ChargingState.OnSetScrollingDelay(kTextScrollDelayMs);
    Add(&ChargingState, 0);

    placeText(PowerSource, EwNewRect(20, 350, 205, 405), kAlignLeftTop);
    PowerSource.OnSetWrapText(true);
    Add(&PowerSource, 0);

    // Never translated: the charger's label in every language.
    placeText(ChargerTitle, EwNewRect(20, 285, 205, 340), kAlignLeftBottom);
    ChargerTitle.OnSetWrapText(true);
    ChargerTitle.OnSetFormatString(KitString("External charger:"));
    Add(&ChargerTitle, 0);

    Divider.OnSetPoint1({205, 285});
    Divider.OnSetPoint2({205, 400});
    Add(&Divider, 0);

    SeparationLine.OnSetBounds(EwNewRect(20, 405, 460, 425));
    Add(&SeparationLine, 0);

    WarningCaption.OnSetBounds(EwNewRect(20, 425, 240, 465));
    WarningCaption.OnSetAlignment(kAlignLeft);
    ComponentsShowView(WarningCaption, false);
    WarningCaption.OnSetScrolling(true);
    WarningCaption.OnSetScrollingDelay(kTextScrollDelayMs);
    WarningCaption.OnSetFont(KitLoadFont(ResFontT5));
    WarningCaption.OnSetFormatString(StringsTXT_WARNING.Get() + KitString(":"));
    Add(&WarningCaption, 0);

    WarningsOutline.OnSetBounds(EwNewRect(20, 475, 460, 700));
    WarningsOutline.OnSetSpaceVert(kWarningSpacing);
    WarningsOutline.OnSetFormation(kWarningFormation);
    Add(&WarningsOutline, 0);
    const struct
    {
        ComponentsBatteryWarningLabel* pLabel;
        int32_t Top;
    } aWarnings[] = {{&ChargeWarning, 475}, {&ExceptionWarning, 550}, {&TemperatureWarning, 625}};
    // Each label is 60 high, so ExceptionWarning spans 550 to 610 and leaves 15 before the next
    // one at 625. They start hidden; showWarning reveals them once a value is not 0.
    for (const auto& warning : aWarnings)
    {
        warning.pLabel->OnSetBounds(EwNewRect(20, warning.Top, 460, warning.Top + 60));
        warning.pLabel->OnSetEmbedded(true);
        warning.pLabel->OnSetVisible(false);
        Add(warning.pLabel, 0);
    }

    EwAttachRefObserver(KitSlot(this, &ApplicationBattManagementScreen::triggerAnimation), toggle(), 0);
    // Bound after the views are set up, so that an update finds them with their fonts, bounds and
    // initial texts in place.
    OnSetParameter(EwGetAutoObject(ParametersBATT_STATUS));
}

// The toggle belongs to the shared device object, so the slot must be taken off before this screen
// goes; otherwise a later notification would call into a destroyed object.
ApplicationBattManagementScreen::~ApplicationBattManagementScreen()
{
    EwDetachRefObserver(KitSlot(this, &ApplicationBattManagementScreen::triggerAnimation), toggle(), 0);
}

void ApplicationBattManagementScreen::UpdateViewState(uint32_t u32State)
{
    ApplicationContentScreen::UpdateViewState(u32State);
    // Before the first record there is no status, and the symbol keeps the colour it was given in
    // the constructor.
    if (BatteryUIStatus)
        BatteryIcon.OnSetColor(BatteryUIStatus->Color);
    const KitColor white = KitColor::FromWord(0xFFFFFFFF);
    Percentage.OnSetColor(white);
    ChargingState.OnSetColor(white);
    PowerSource.OnSetColor(white);
    LowerPanel.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Divider.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
}

// Takes over one record. The order matters at two places: the status must exist before the symbol
// is set from it, and the warning labels must be settled before the caption looks at them.
void ApplicationBattManagementScreen::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pRecord = EwCastObject<StructsS_BATTERY_STATUS>(Parameter.get());
    if (!pRecord)
        return;
    // Kept because step() needs the charge again between records.
    StateOfCharge = pRecord->StateOfCharge;
    BatteryUIStatus = EwGetAutoObject(UtilsHelper)->BatterySOCupdate(pRecord, EwGetVariantOfColor(ResColorScreenText));
    // Without a status the page keeps its previous texts, and triggerAnimation rests as well,
    // since it tests the same reference.
    if (!BatteryUIStatus)
        return;

    // A negative charge stands for a missing battery: -1, for example, shows the no-battery text
    // in its own font, while 0 is an ordinary reading.
    if (StateOfCharge < 0)
    {
        Percentage.OnSetFont(KitLoadFont(ResFontZ4));
        Percentage.OnSetFormatString(StringsTXT_NO_BATT.Get());
    }
    else
    {
        Percentage.OnSetFont(KitLoadFont(ResFontZ3));
        Percentage.OnSetFormatString(BatteryUIStatus->Text);
    }
    // The alarm blinking may have left the symbol hidden, so it is shown again before the new
    // state takes over.
    ComponentsShowView(BatteryIcon, true);
    BatteryIcon.OnSetColor(BatteryUIStatus->Color);
    BatteryIcon.OnSetFrameNumber(BatteryUIStatus->ImageFrame);

    // A record without a power source clears the text instead of keeping the old one.
    PowerSource.OnSetFormatString(pRecord->PowerSource ? pRecord->PowerSource->GetTextByEnum(pRecord->PowerSource->ID)
                                                       : KitString());
    // A record without a charging status leaves both the text and its visibility as they were.
    if (ParameterTypeEnum* pCharging = pRecord->ChargingStatus)
    {
        ChargingState.OnSetFormatString(pCharging->GetTextByEnum(pCharging->ID));
        ComponentsShowView(ChargingState, pCharging->ID != kChargingWarning);
    }

    showWarning(ChargeWarning, pRecord->StateOfChargeInfo);
    showWarning(ExceptionWarning, pRecord->BatteryException);
    showWarning(TemperatureWarning, pRecord->TemperatureException);
    // Asks the labels, not the record, so a warning left standing because its field was missing
    // still keeps the caption visible.
    ComponentsShowView(WarningCaption, ChargeWarning.HasState(KitViewStateVisible) ||
                                ExceptionWarning.HasState(KitViewStateVisible) ||
                                TemperatureWarning.HasState(KitViewStateVisible));
}

void ApplicationBattManagementScreen::triggerAnimation(KitObject* /*pSender*/)
{
    if (!BatteryUIStatus)
        return;
    switch (BatteryUIStatus->State)
    {
    // Sets the frame again on each toggle, which ends a stepping sequence at the frame of the last
    // record.
    case UtilsBatteryUIStatus::STATE_NORMAL:
        BatteryIcon.OnSetFrameNumber(BatteryUIStatus->ImageFrame);
        break;
    case UtilsBatteryUIStatus::STATE_ALARM:
        // Visibility copies the toggle's value, so the symbol blinks as the value alternates.
        ComponentsShowView(BatteryIcon, EwGetAutoObject(DeviceDevice)->TimeDrivenToggle);
        break;
    case UtilsBatteryUIStatus::STATE_CHARGING:
        // Halves the pace: from false, the first notification sets the flag and does nothing more,
        // the second clears it and steps.
        StepFlag = !StepFlag;
        if (!StepFlag)
            step();
        break;
    case UtilsBatteryUIStatus::STATE_FAST_CHARGING:
        step();
        break;
    default:
        break;
    }
}

void ApplicationBattManagementScreen::step()
{
    // The symbol fills up again and again from the present charge's frame,
    // the one the status bar's symbol restarts at too, to full.
    const int32_t iFrame = BatteryIcon.FrameNumber;
    // From frame 5, two calls show 6 and 7; the third finds the symbol full and starts over.
    if (iFrame < FRAME_FULL)
        BatteryIcon.OnSetFrameNumber(iFrame + 1);
    else
        BatteryIcon.OnSetFrameNumber(EwGetAutoObject(UtilsHelper)->getImageFrameByBatteryPercentage(StateOfCharge) + 1);
}
