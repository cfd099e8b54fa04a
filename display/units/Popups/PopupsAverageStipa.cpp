/*
 * Shows the averaged speech index, its spread and the list of measured cycles, and lets the user
 * start, stop and delete cycles. Key and list events turn into parameters sent to the measurement
 * program, and its replies come back through the UpdateParameterData methods and the run status
 * observer. That observer, onStateChange, decides whether the busy bar or the growing progress
 * line is shown. Closing is refused while the background is disabled; otherwise it switches
 * averaging off once the close has been requested.
 */
#include "Popups/PopupsAverageStipa.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"

#include <cmath>

namespace
{
constexpr int32_t kAlignCentre = KitTextAlignHorzCenter | KitTextAlignVertCenter;
constexpr int32_t kAlignRight = KitTextAlignRight | KitTextAlignVertCenter;
constexpr int32_t kRunStart = 1;   // EnumsE_ON_UI_RUNSTAT_EVENT
constexpr int32_t kItemHeight = 32;
// Equals the bottom edge of the cycle list, so the progress line and the busy bar lie directly
// under it.
constexpr int32_t kLineTop = 561;
constexpr int32_t kLineBottom = 567;
constexpr int32_t kEffectExponent = 5;
// Only a starting value: onStateChange sets the real measurement time as soon as a run reaches
// RUNNING.
constexpr int32_t kInitialCycleMs = 15000;
constexpr KitColor kWhite{0xFF, 0xFF, 0xFF, 0xFF};
// Bit 1 of word B, a measurement runs: disables.
constexpr uint32_t kDisabledWhileRunning = 134;

void setUpText(ComponentsTextView& view, KitRect bounds, const KitFontResource& font, int32_t iAlignment)
{
    view.OnSetBounds(bounds);
    view.OnSetFont(KitLoadFont(font));
    view.OnSetColor(kWhite);
    view.OnSetAlignment(iAlignment);
}

// The first argument of ChangeViewState sets flags and the second clears them, so exactly one of
// the two carries the visible flag.
void showView(CoreView& view, bool bShow)
{
    view.ChangeViewState(bShow ? KitViewStateVisible : 0, bShow ? 0 : KitViewStateVisible);
}

// Sends the value even when the parameter holds it already.
void publish(ParameterTypeEnum* pParameter, int32_t iValue)
{
    // The value is set under the lock so that the change does not go out by itself; Publish then
    // sends it, changed or not. Without that, a second start request in a row would hold the same
    // value and could go unnoticed.
    pParameter->lockSending();
    pParameter->OnSetID(iValue);
    pParameter->unlockSending();
    pParameter->Publish();
}

// NaN stands for a value that does not exist yet and shows the placeholder, whose dashes match the
// number of decimals: two for the average, three for the spread.
KitString formatted(StructsS_MEAS_VAL* pValue, int32_t iDecimals, const char* pszNotDefined)
{
    if (std::isnan(pValue->Value))
        return KitString(pszNotDefined);
    return EwNewStringFloat(pValue->Value, 1, iDecimals);
}
}  // namespace

PopupsAverageStipa::PopupsAverageStipa()
{
    // The views below sit at fixed screen places: the panel stays put.
    CenterContent = false;
    Background.OnSetBounds(EwNewRect(40, 45, 440, 635));
    // The frame hands it to its buttons: CLOSE while a cycle runs would
    // switch the averaging off under it.
    Background.GlobalState0 = kDisabledWhileRunning;

    HeaderRect.OnSetBounds(EwNewRect(40, 128, 440, 255));
    HeaderRect.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&HeaderRect, 0);
    setUpText(NoiseText, EwNewRect(60, 143, 289, 177), ResFontT5, kAlignCentre);
    NoiseText.OnSetWrapText(true);
    NoiseText.OnSetString(KitString("With Ambient Noise"));
    // Stays hidden until UpdateParameterData1 finds the noise parameter set to 1.
    showView(NoiseText, false);
    Add(&NoiseText, 0);
    setUpText(UnitText, EwNewRect(348, 143, 420, 184), ResFontZ4, kAlignRight);
    Add(&UnitText, 0);
    setUpText(AverageText, EwNewRect(100, 178, 250, 238), ResFontZ3, kAlignCentre);
    AverageText.OnSetString(KitString(AVERAGE_NOT_DEFINED));
    Add(&AverageText, 0);
    setUpText(SpreadText, EwNewRect(312, 204, 420, 239), ResFontZ4, kAlignCentre);
    SpreadText.OnSetString(KitString(SPREAD_NOT_DEFINED));
    Add(&SpreadText, 0);
    const struct
    {
        ViewsImage* Icon;
        KitRect Bounds;
        int32_t Frame;
    } aIcons[] = {{&AverageIcon, EwNewRect(60, 202, 96, 238), 0}, {&SpreadIcon, EwNewRect(268, 199, 308, 241), 1}};
    for (const auto& icon : aIcons)
    {
        icon.Icon->OnSetBounds(icon.Bounds);
        icon.Icon->OnSetBitmap(KitLoadBitmap(ResSTIPAIcons));
        icon.Icon->OnSetFrameNumber(icon.Frame);
        icon.Icon->OnSetColor(kWhite);
        icon.Icon->OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter | KitImageScaleToFit);
        Add(icon.Icon, 0);
    }

    CycleList.OnSetBounds(EwNewRect(60, 255, 420, 561));
    CycleList.listKind = ComponentsInteractiveList::KIND_STIPA_AVERAGING;
    CycleList.OnSetItemHeight(kItemHeight);
    CycleList.OnSetItemClass(ComponentsStipaAvgListItem::Class());
    // The header is an item of the same class and height as the rows. Its middle label, the unit,
    // is left for ReloadHeader to fill.
    ListHeader = KitNew<ComponentsStipaAvgListItem>();
    ListHeader->OnSetBounds(EwNewRect(0, 0, 360, kItemHeight));
    ListHeader->OnSetLabel(KitString("Cycle"));
    ListHeader->OnSetLabel2(KitString("LAeq"));
    CycleList.OnSetHeader(ListHeader.get());
    CycleList.OnAdd = KitSlot(this, &PopupsAverageStipa::onAddMeas);
    CycleList.OnDelete = KitSlot(this, &PopupsAverageStipa::onDeleteMeas);
    CycleList.OnSetParameter(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA));
    Add(&CycleList, 0);

    ProgressLine.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
    // Starts with zero width and hidden; the effect widens it through OnSetLineBounds.
    ProgressLine.OnSetBounds(collapsedLine());
    showView(ProgressLine, false);
    Add(&ProgressLine, 0);
    ProgressEffect.NoOfCycles = 1;
    ProgressEffect.Exponent = kEffectExponent;
    ProgressEffect.OnSetCycleDuration(kInitialCycleMs);
    ProgressEffect.Outlet = KitPropRef<KitRect>(this, &PopupsAverageStipa::OnGetLineBounds, &PopupsAverageStipa::OnSetLineBounds);

    // Shares its top edge with the progress line. onStateChange hides the bar in the same call
    // that shows the line.
    BusyBar.OnSetBounds(EwNewRect(40, kLineTop, 440, kLineTop + 4));
    BusyBar.OnSetBgColor(KitColor::FromWord(0x00000000));
    BusyBar.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
    BusyBar.OnSetIndefiniteEnable(true);
    BusyBar.OnSetVisible(false);
    BusyBar.OnSetEnabled(false);
    Add(&BusyBar, 0);

    StartKeyHandler.Filter = KEY_START;
    // The start key and the list's add button share one handler, so both measure a cycle in the
    // same way.
    StartKeyHandler.OnPress = KitSlot(this, &PopupsAverageStipa::onAddMeas);
    StartKeyHandler.OnSetOwner(this);
    StopKeyHandler.Filter = KEY_STOP;
    StopKeyHandler.OnPress = KitSlot(this, &PopupsAverageStipa::onStopMeas);
    StopKeyHandler.OnSetOwner(this);

    m_RunStatus = EwGetAutoObject(ParametersRUN_STATUS);
    EwAttachObjObserver(KitSlot(this, &PopupsAverageStipa::onStateChange), m_RunStatus.get(), 0);
    // Has to come after ListHeader is created, because ReloadHeader writes to it.
    ReloadHeader();
}

PopupsAverageStipa::~PopupsAverageStipa()
{
    // Must name the same slot, object and index as the attach in the constructor, or the observer
    // would stay registered for a destroyed popup.
    EwDetachObjObserver(KitSlot(this, &PopupsAverageStipa::onStateChange), m_RunStatus.get(), 0);
    StartKeyHandler.OnSetOwner(nullptr);
    StopKeyHandler.OnSetOwner(nullptr);
}

// Both x values are the panel's left edge, so with the panel at 40 to 440 the line runs from 40 to
// 40 here and from 40 to 440 in fullLine.
KitRect PopupsAverageStipa::collapsedLine() const
{
    return EwNewRect(Background.Bounds.Point1.X, kLineTop, Background.Bounds.Point1.X, kLineBottom);
}

KitRect PopupsAverageStipa::fullLine() const
{
    return EwNewRect(Background.Bounds.Point1.X, kLineTop, Background.Bounds.Point2.X, kLineBottom);
}

void PopupsAverageStipa::onUpdatePopup(KitObject* pSender)
{
    PopupsBigPopup::onUpdatePopup(pSender);
    // Without a parameter of its own the popup keeps the list on the averaging data set in the
    // constructor.
    if (Parameter)
        CycleList.OnSetParameter(Parameter);
}

void PopupsAverageStipa::UpdateParameterData(KitObject* pSender)
{
    PopupsBigPopup::UpdateParameterData(pSender);
    auto* pRecord = EwCastObject<StructsS_STIPA_AVERAGING>(Parameter.get());
    // A record of another class, or one lacking either value, leaves the last texts standing.
    if (!pRecord || !pRecord->AverageValue || !pRecord->DeltaValue)
        return;
    AverageText.OnSetString(formatted(pRecord->AverageValue, 2, AVERAGE_NOT_DEFINED));
    SpreadText.OnSetString(formatted(pRecord->DeltaValue, 3, SPREAD_NOT_DEFINED));
}

void PopupsAverageStipa::UpdateParameterData1(KitObject* pSender)
{
    PopupsBigPopup::UpdateParameterData1(pSender);
    auto* pNoise = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    // A missing parameter or one of another class hides the text as well.
    showView(NoiseText, pNoise && pNoise->ID == 1);
}

void PopupsAverageStipa::UpdateParameterData2(KitObject* pSender)
{
    PopupsBigPopup::UpdateParameterData2(pSender);
    ReloadHeader();
}

void PopupsAverageStipa::ReloadHeader()
{
    auto* pUnit = EwCastObject<ParameterTypeUnitSet>(Parameter2.get());
    // Falls back to the global unit parameter while the popup has none, as when the constructor
    // calls this.
    if (!pUnit)
        pUnit = EwGetAutoObject(ParametersUNITS_STI);
    const KitString unit = EwGetAutoObject(UnitsUnits)->GetTextByUnit(pUnit->OnGetUnit());
    UnitText.OnSetString(unit);
    ListHeader->OnSetLabel1(unit);
}

void PopupsAverageStipa::onAddMeas(KitObject* /*pSender*/)
{
    publish(EwGetAutoObject(ParametersUI_RUNSTAT_EVENT), kRunStart);
    // The line is still hidden at this point. onStateChange stops this effect and, at RUNNING,
    // starts it again with the proper bounds and duration.
    ProgressEffect.StartEffect();
}

void PopupsAverageStipa::onStopMeas(KitObject* /*pSender*/)
{
    publish(EwGetAutoObject(ParametersUI_RUNSTAT_EVENT), RUN_STOP);
}

void PopupsAverageStipa::onDeleteMeas(KitObject* /*pSender*/)
{
    StructsS_STIPA_AVRG_CYCLE_DELETE* pDelete = EwGetAutoObject(ParametersSTIPA_DELETE_AVRG_CYCLES);
    pDelete->lockSending();
    // Every element is written, 1 for a marked row and 0 for the others, so no mark from an
    // earlier deletion survives. A mask of 5 (binary 101) gives 1, 0, 1 and then zeros.
    for (int32_t i = 0; i < pDelete->GetNoOfData(); ++i)
        pDelete->SetInt32Data(i, static_cast<int32_t>((CycleList.selectionMask >> i) & 1u));
    pDelete->unlockSending();
    pDelete->Publish();
}

void PopupsAverageStipa::onStateChange(KitObject* /*pSender*/)
{
    const int32_t iStatus = EwGetAutoObject(ParametersRUN_STATUS)->ID;
    // The busy bar follows changes of status only, while the progress line below is handled on
    // every notification.
    if (iStatus != LastRunStatus)
    {
        // A run that goes straight from STOP to RUNNING passes through both branches: the bar is
        // switched on here and off again below, within the same call.
        if (LastRunStatus == RUN_STOP)
        {
            BusyBar.OnSetVisible(true);
            BusyBar.OnSetEnabled(true);
        }
        if (iStatus == RUN_RUNNING || iStatus == RUN_STOP)
        {
            BusyBar.OnSetVisible(false);
            BusyBar.OnSetEnabled(false);
        }
        LastRunStatus = iStatus;
    }
    if (iStatus == RUN_RUNNING)
    {
        // The whole measurement time: a minute or more has a zero seconds
        // byte of its own.
        StructsS_TIMER* pTimer = EwGetAutoObject(ParametersSLM_UI_TIMER_VAL);
        // One minute and 15 seconds gives 60 + 15 = 75 seconds, set below as 75000 ms.
        const int32_t iSeconds = pTimer->Hours * 3600 + pTimer->Minutes * 60 + pTimer->Seconds;
        // The effect is stopped before its ends and duration change, then started afresh, so the
        // line grows from zero width over the whole time.
        ProgressEffect.StopEffect();
        ProgressEffect.Value1 = collapsedLine();
        ProgressEffect.Value2 = fullLine();
        ProgressEffect.OnSetCycleDuration(iSeconds * 1000);
        ProgressEffect.StartEffect();
        showView(ProgressLine, true);
        return;
    }
    // Any status other than RUNNING puts the line back to zero width and hides it, whether the
    // cycle finished or was stopped early.
    ProgressEffect.StopEffect();
    ProgressLine.OnSetBounds(collapsedLine());
    showView(ProgressLine, false);
}

void PopupsAverageStipa::onOk(KitObject* pSender)
{
    // The background is disabled while a measurement runs. The popup's own handlers must check
    // that too, since a close can reach them without a press on one of the frame's buttons.
    if (!Background.Enabled)
        return;
    PopupsBigPopup::onOk(pSender);
    // Deferred to idle time so that the close request goes out ahead of the switch-off.
    EwIdleSignal(KitSlot(this, &PopupsAverageStipa::sendAvrgOff), this);
}

void PopupsAverageStipa::onCancel(KitObject* pSender)
{
    if (!Background.Enabled)
        return;
    PopupsBigPopup::onCancel(pSender);
    EwIdleSignal(KitSlot(this, &PopupsAverageStipa::sendAvrgOff), this);
}

void PopupsAverageStipa::sendAvrgOff(KitObject* /*pSender*/)
{
    // Published even if the parameter already holds 0, so each accepted close is reported.
    publish(EwGetAutoObject(ParametersSTIPA_MEAS_AVRG_ACTIVE), 0);
}
