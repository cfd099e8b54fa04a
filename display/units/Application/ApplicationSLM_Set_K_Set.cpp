/*
 * Starts two measurements, audience and measurement position, and shows their levels, their times
 * and the two k values. A START press sends the run parameter and opens a progress popup; editing,
 * clearing and undoing are left to popups as well. Results return through controls bound to
 * parameters. The value status alone decides which of the clear and undo buttons shows and whether
 * the status tag is enabled: its observer looks the status up in a fixed table and applies the
 * entry.
 */
#include "Application/ApplicationSLM_Set_K_Set.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsMeasurementEnums.h"
#include "Strings/StringsPopups.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

#include <array>


namespace
{
const KitStringConstant kLevel{{u"Level"}};
const KitStringConstant kAudience{{u"Audience"}};
const KitStringConstant kStart{{u"START"}};
const KitStringConstant kMeasurementPosition{{u"Measurement Position"}};
const KitStringConstant kDifference{{u"Difference"}};
const KitStringConstant kMeasurementTime{{u"Measurement Time"}};
const char16_t kTimePlaceholder[] = u"2021 03 22 15:38";

// Greyed while a measurement runs or a series is active; the configuration
// lock does not reach the correction.
void setConditions(ComponentsGroup& control)
{
    control.GlobalState0 = 134;
    control.GlobalState1 = 66;
}

void place(CoreGroup& page, CoreRectView& view, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    view.OnSetBounds(EwNewRect(x1, y1, x2, y2));
    page.Add(&view, 0);
}

void openPopup(uint16_t u16Id)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(u16Id);
}

// The run button's START reaches the measurement program even when the
// button already holds it: the press is the event.
void start(ParameterTypeEnum* pRun, uint16_t u16Popup)
{
    // Without a run parameter nothing can be started, so no progress popup may open either.
    if (!pRun)
        return;
    // A held 0 is published as it stands, since setting 0 over 0 changes nothing. Any other held
    // value, 1 for instance, is changed to 0, and that change carries the start.
    if (pRun->ID == 0)
        pRun->Publish();
    else
        pRun->OnSetID(0);
    // Opened last, after the start request has been handed over.
    openPopup(u16Popup);
}
}  // namespace

// The status is the index into the table, so the entries must stay in the order of the
// enumeration. Status 1 shows undo and enables the tag, status 2 shows neither button, and 4 or -1
// gives an empty result. No entry may show both buttons, because the page places them on the same
// rectangle.
std::optional<SApplicationKSetStatusView> ApplicationKSetStatusView(int32_t iStatus)
{
    static constexpr std::array<SApplicationKSetStatusView, 4> kaViews{{
        {.UndoShown = false, .ClearAllShown = true, .TagEnabled = false},   // MEASURED
        {.UndoShown = true, .ClearAllShown = false, .TagEnabled = true},    // MANUALLY_ADJUSTED
        {.UndoShown = false, .ClearAllShown = false, .TagEnabled = false},  // CLEARED
        {.UndoShown = false, .ClearAllShown = true, .TagEnabled = false},   // JUST_ONE_LOCATION_MEASURED
    }};
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (iStatus < 0 || iStatus >= static_cast<int32_t>(kaViews.size()))
        return std::nullopt;
    return kaViews[static_cast<size_t>(iStatus)];
}

ApplicationSLM_Set_K_Set::ApplicationSLM_Set_K_Set()
{
    // Fetched first because the status tag and the observer further down use ValueStatus, and the
    // START slots use the two run parameters.
    ValueStatus = EwGetAutoObject(ParametersSLM_K_SET_VALUE_STATUS);
    AudienceRun = EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_RUN_BUTTON);
    MeasureRun = EwGetAutoObject(ParametersSLM_K_SET_MEASURE_RUN_BUTTON);

    LevelTitle.OnSetTitle(StringsSLM_LEVEL_TYPE_LAEQ.Get());
    LevelTitle.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    LevelTitle.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    LevelTitle.OnSetFont(KitLoadFont(ResFontT3));
    place(*this, LevelTitle, 200, 15, 310, 65);

    // The same two conditions go to every control on this page that starts, edits, clears or
    // selects something; a new one of that kind needs this call too.
    setConditions(LevelMenu);
    LevelMenu.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_K2_SELECT));
    place(*this, LevelMenu, 330, 20, 460, 60);

    place(*this, UpperLine, 20, 70, 460, 90);
    place(*this, LowerLine, 20, 360, 460, 380);

    AudienceTitle.OnSetFont(KitLoadFont(ResFontH4));
    place(*this, AudienceTitle, 20, 80, 460, 140);
    AudienceTime.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_TIME_STRING));
    AudienceTime.OnSetReplaceString(KitString(kTimePlaceholder));
    AudienceTime.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    AudienceTime.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigSmall));
    place(*this, AudienceTime, 20, 130, 179, 165);
    AudienceLAeq.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    AudienceLAeq.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_LAEQ_UI));
    place(*this, AudienceLAeq, 181, 127, 311, 167);
    AudienceLCx.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    AudienceLCx.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_LCX_UI));
    place(*this, AudienceLCx, 330, 127, 460, 167);
    setConditions(AudienceStart);
    AudienceStart.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    AudienceStart.OnActivate = KitSlot(this, &ApplicationSLM_Set_K_Set::onStartAudience);
    place(*this, AudienceStart, 21, 170, 141, 215);

    PositionTitle.OnSetFont(KitLoadFont(ResFontH4));
    place(*this, PositionTitle, 21, 220, 461, 280);
    PositionTime.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_MEASURE_TIME_STRING));
    PositionTime.OnSetReplaceString(KitString(kTimePlaceholder));
    PositionTime.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    PositionTime.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigSmall));
    place(*this, PositionTime, 21, 270, 182, 305);
    PositionLAeq.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    PositionLAeq.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_MEASURE_LAEQ_UI));
    place(*this, PositionLAeq, 181, 267, 311, 307);
    PositionLCx.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    PositionLCx.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_MEASURE_LCX_UI));
    place(*this, PositionLCx, 330, 267, 460, 307);
    setConditions(PositionStart);
    PositionStart.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    PositionStart.OnActivate = KitSlot(this, &ApplicationSLM_Set_K_Set::onStartMeasure);
    place(*this, PositionStart, 20, 310, 140, 355);

    DifferenceTitle.OnSetFont(KitLoadFont(ResFontT3));
    place(*this, DifferenceTitle, 20, 385, 179, 435);
    // The two parameters are cast to their common base so that both tuples have one type, which
    // the braced list of the loop requires. The press slots differ and are set after the loop.
    for (auto [pK, pszTitle, pParameter] :
         {std::tuple{&K1, u"k1", static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K1))},
          std::tuple{&K2, u"k2", static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K2))}})
    {
        setConditions(*pK);
        pK->OnSetTitleText(KitString(pszTitle));
        pK->OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
        pK->OnSetParameter(pParameter);
    }
    K1.OnActivate = KitSlot(this, &ApplicationSLM_Set_K_Set::onEditK1);
    place(*this, K1, 170, 390, 310, 430);
    K2.OnActivate = KitSlot(this, &ApplicationSLM_Set_K_Set::onEditK2);
    place(*this, K2, 320, 390, 460, 430);

    StatusTag.OnSetAppearance(EwGetAutoObject(ConfigsTagEnumViewerConfig));
    StatusTag.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    StatusTag.OnSetParameter(ValueStatus);
    place(*this, StatusTag, 20, 450, 222, 500);

    // Both buttons share the rectangle 240,450 to 460,500 and start hidden. The status call at the
    // end of the constructor shows the right one; if the status is outside the table, both stay
    // hidden.
    for (auto [pButton, pIcon] : {std::pair{&ClearAllButton, &ResDelete}, std::pair{&UndoButton, &ResUndo}})
    {
        setConditions(*pButton);
        pButton->OnSetVisible(false);
        pButton->OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
        pButton->OnSetIcon(KitLoadBitmap(*pIcon));
        pButton->OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
        place(*this, *pButton, 240, 450, 460, 500);
    }
    ClearAllButton.OnActivate = KitSlot(this, &ApplicationSLM_Set_K_Set::onClearAll);
    UndoButton.OnActivate = KitSlot(this, &ApplicationSLM_Set_K_Set::onUndo);

    // The band is added before the time title and menu, which lie inside its area from y 515 to
    // 590. Added after them, it would be drawn over them.
    BottomBand.OnSetEdges(0);
    BottomBand.OnSetColor(UTILS_COLOR_REF(ColorHeader));
    place(*this, BottomBand, 0, 515, 480, 590);
    TimeTitle.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigTitleBoldOnDark));
    place(*this, TimeTitle, 21, 527, 330, 577);
    setConditions(TimeMenu);
    TimeMenu.OnSetContentListHeight(100);
    TimeMenu.OnSetParameter(EwGetAutoObject(ParametersSLM_K_SET_MEAS_TIME));
    place(*this, TimeMenu, 330, 532, 461, 572);

    setTexts();
    // The observer reports later changes only, so the status held now is applied by the direct
    // call that follows. Both come last, when the buttons and the tag are set up.
    EwAttachObjObserver(KitSlot(this, &ApplicationSLM_Set_K_Set::onChangeMesValStatus), ValueStatus, 0);
    onChangeMesValStatus(this);
}

ApplicationSLM_Set_K_Set::~ApplicationSLM_Set_K_Set()
{
    // ValueStatus still refers to the object the constructor attached to, so the same slot is
    // taken off the same object. Left attached, a later status change would call into a destroyed
    // page.
    EwDetachObjObserver(KitSlot(this, &ApplicationSLM_Set_K_Set::onChangeMesValStatus), ValueStatus, 0);
}

// Holds the texts that ReInit has to renew. It touches neither parameters nor visibility, so it
// can run at any time without disturbing the choice between clear and undo.
void ApplicationSLM_Set_K_Set::setTexts()
{
    LevelMenu.OnSetListTitle(kLevel.Get());
    AudienceTitle.OnSetTitle(kAudience.Get());
    AudienceStart.OnSetLabel(kStart.Get());
    PositionTitle.OnSetTitle(kMeasurementPosition.Get());
    PositionStart.OnSetLabel(kStart.Get());
    DifferenceTitle.OnSetTitle(kDifference.Get());
    UndoButton.OnSetLabel(StringsTXT_UNDO.Get());
    ClearAllButton.OnSetLabel(StringsTXT_SLM_K_SET_CLEAR_ALL.Get());
    TimeTitle.OnSetTextToShow(kMeasurementTime);
    TimeMenu.OnSetListTitle(kMeasurementTime.Get());
}

void ApplicationSLM_Set_K_Set::ReInit()
{
    // The base comes first, then the page's own texts. The status is not applied again, since the
    // visibility of the buttons does not depend on the texts.
    ApplicationMeasFunctionContentScreenSettings::ReInit();
    setTexts();
}

void ApplicationSLM_Set_K_Set::onStartAudience(KitObject* /*pSender*/)
{
    // Both measurements take the same path through start; they differ in the run parameter and in
    // the progress popup.
    start(AudienceRun, PROGRESS_POPUP_AUDIENCE);
}

void ApplicationSLM_Set_K_Set::onStartMeasure(KitObject* /*pSender*/)
{
    start(MeasureRun, PROGRESS_POPUP_MEASURE);
}

void ApplicationSLM_Set_K_Set::onEditK1(KitObject* /*pSender*/)
{
    openPopup(K1_VALUE_SETTER);
}

void ApplicationSLM_Set_K_Set::onEditK2(KitObject* /*pSender*/)
{
    openPopup(K2_VALUE_SETTER);
}

// This opens the popup and clears nothing itself. The buttons change when the value status does,
// through onChangeMesValStatus; undo works in the same way.
void ApplicationSLM_Set_K_Set::onClearAll(KitObject* /*pSender*/)
{
    openPopup(K_SET_CLEAR_ALL);
}

void ApplicationSLM_Set_K_Set::onUndo(KitObject* /*pSender*/)
{
    openPopup(UNDO_MANUAL_ADJUSTMENT);
}

// The sender is not used, so the constructor can call this directly. Going from status 1 to 2, for
// example, hides undo, leaves clear hidden and disables the tag.
void ApplicationSLM_Set_K_Set::onChangeMesValStatus(KitObject* /*pSender*/)
{
    if (!ValueStatus)
        return;
    const std::optional<SApplicationKSetStatusView> view = ApplicationKSetStatusView(ValueStatus->ID);
    // A status outside the table leaves all three controls as the last valid one set them.
    if (!view)
    {
        EwTrace("%s%i%s", "SLM_Set_K_Set: SLM_K_SET_VALUE_STATUS ", ValueStatus->ID, " is no status, kept the controls");
        return;
    }
    UndoButton.OnSetVisible(view->UndoShown);
    ClearAllButton.OnSetVisible(view->ClearAllShown);
    StatusTag.OnSetEnabled(view->TagEnabled);
}
