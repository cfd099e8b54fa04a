/*
 * Builds a column of a toggle, two messages and a section of verification and reference rows, then
 * decides which of them show. The warning sits in Parameter and the sensor support in Parameter1;
 * a change of either, or of the automatic switch, ends in updatePage. That method has
 * ApplicationCicRows turn the two values into three flags and applies them to the views. A START
 * press only publishes its button parameter, and results come back through the viewers bound to
 * their own parameters.
 */
#include "Application/ApplicationSLM_CIC_Settings.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

namespace
{
const KitStringConstant kAutoVerification{{u"Auto Verification"}};
const KitStringConstant kConnect{{u"Connect a sensor that supports CIC"}};
const KitStringConstant kWillNotRun{{u"Auto Verification will not be performed"}};
const KitStringConstant kVerification{{u"Verification"}};
const KitStringConstant kReference{{u"Reference"}};
const KitStringConstant kStart{{u"START"}};
const KitStringConstant kResult{{u"Result"}};
const KitStringConstant kTime{{u"Time"}};
const KitStringConstant kDelta{{u"Delta"}};
const KitStringConstant kLevel{{u"Level"}};

// The START buttons are greyed only while a measurement runs.
constexpr uint32_t kMeasRunning = 134;
constexpr int32_t kValueWidth = 200;

// A null pointer counts as no member. updatePage tests for null before it asks, so an absent
// parameter is not traced there as a bad value.
bool isMember(ParameterTypeEnum* pEnum)
{
    return pEnum && pEnum->HoldsMember();
}
}  // namespace

// Works on its two arguments alone, so the choice of rows can be checked without a page. Support 1
// with warning 0 shows the section alone, 0 with 0 the connect message alone, 0 with 3 the warning
// alone, and 1 with 3 the warning above a section that stays usable. The connect message and the
// warning never show together.
SApplicationCicRows ApplicationCicRows(int32_t iSensorSupported, int32_t iWarning)
{
    const bool bSupported = iSensorSupported == 1;
    SApplicationCicRows rows;
    rows.ConnectMessage = !bSupported && iWarning == 0;
    rows.Warning = iWarning != 0;
    rows.Section = bSupported;
    return rows;
}

ApplicationSLM_CIC_Settings::ApplicationSLM_CIC_Settings()
{
    AutoOn = EwGetAutoObject(ParametersSLM_CIC_AUTO_MEAS_ON);
    VerifyButton = EwGetAutoObject(ParametersSLM_CIC_VERIFY_MEASURE_BTN);
    ReferenceButton = EwGetAutoObject(ParametersSLM_CIC_REF_MEASURE_BTN);
    // This rectangle is the column's area on the page, while the rows below are given bounds from
    // 0,0 that differ only in size.
    setColumn(EwNewRect(20, 10, 460, 580));

    AutoToggle.OnSetBounds(EwNewRect(20, 10, 460, 70));
    ApplicationSetStandardConditions(AutoToggle);
    AutoToggle.OnSetParameter(AutoOn);
    embed(AutoToggle);
    ConnectMessage.OnSetBounds(EwNewRect(0, 0, ApplicationSettingsRow::WIDTH, 60));
    ConnectMessage.OnSetVisible(false);
    embed(ConnectMessage);
    Warning.OnSetBounds(EwNewRect(0, 0, ApplicationSettingsRow::WIDTH, 80));
    Warning.OnSetVisible(false);
    // The label's own white is for the dark status strip.
    Warning.OnSetTextColor(EwGetVariantOfColor(ResColorScreenText));
    embed(Warning);

    // The group index is the mark by which updatePage finds the row again, so a section row added
    // without it would not follow the sensor. The title goes in empty because setTitles fills it
    // later, and a null control gives a row with a title alone.
    const auto sectionRow = [this](ApplicationSettingsRow& row, CoreRectView* pControl, int32_t iWidth) {
        row.SubfieldIndex = SECTION_GROUP;
        if (pControl)
            row.place(*pControl, iWidth);
        addRow(row, KitString());
    };
    const auto line = [this](ComponentsSeparationLine& separation) {
        separation.OnSetBounds(EwNewRect(0, 0, ApplicationSettingsRow::WIDTH, 20));
        separation.SubfieldIndex = SECTION_GROUP;
        embed(separation);
    };
    // The title width is zero because the button carries the row's only text; setTitles gives
    // these two rows no title. The lambda captures by reference, which holds only because it is
    // used up inside the constructor.
    const auto startRow = [&](ApplicationSettingsRow& row, ComponentsPushButton& button,
                              void (ApplicationSLM_CIC_Settings::*onPress)(KitObject*)) {
        button.GlobalState0 = kMeasRunning;
        button.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
        button.OnActivate = KitSlot(this, onPress);
        row.TitleWidth = 0;
        sectionRow(row, &button, 120);
    };
    const auto value = [&](ApplicationSettingsRow& row, ComponentsGroup& viewer, ParameterParameter* pParameter) {
        viewer.OnSetParameter(pParameter);
        sectionRow(row, &viewer, kValueWidth);
    };

    line(VerificationLine);
    VerificationLine.OnSetVisible(false);
    VerificationTitle.Title.OnSetFont(KitLoadFont(ResFontH4));
    sectionRow(VerificationTitle, nullptr, 0);
    startRow(VerifyRow, VerifyStart, &ApplicationSLM_CIC_Settings::onVerify);
    value(ResultRow, Result, EwGetAutoObject(ParametersSLM_CIC_VERIFY_STATUS));
    VerifyTime.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    value(VerifyTimeRow, VerifyTime, EwGetAutoObject(ParametersSLM_CIC_VERIFY_TIME_STR));
    DeltaF1.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    value(DeltaF1Row, DeltaF1, EwGetAutoObject(ParametersSLM_CIC_VERIFY_F1_DELTA));
    DeltaF2.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    value(DeltaF2Row, DeltaF2, EwGetAutoObject(ParametersSLM_CIC_VERIFY_F2_DELTA));
    line(ReferenceLine);
    ReferenceTitle.Title.OnSetFont(KitLoadFont(ResFontH4));
    sectionRow(ReferenceTitle, nullptr, 0);
    startRow(MeasureRow, MeasureStart, &ApplicationSLM_CIC_Settings::onMeasure);
    value(ReferenceTimeRow, ReferenceTime, EwGetAutoObject(ParametersSLM_CIC_REF_TIME_STR));
    value(LevelF1Row, LevelF1, EwGetAutoObject(ParametersSLM_CIC_REF_F1_VALUE));
    value(LevelF2Row, LevelF2, EwGetAutoObject(ParametersSLM_CIC_REF_F2_VALUE));

    setTitles();
    // The two setters fix the roles: updatePage reads the warning back from Parameter and the
    // sensor support from Parameter1. Swapped, a supported sensor would be taken for warning 1.
    OnSetParameter(EwGetAutoObject(ParametersSLM_CIC_AUTO_EXEC_WARNING));
    OnSetParameter1(EwGetAutoObject(ParametersSENSOR_CIC_SUPPORTED));
    EwAttachObjObserver(KitSlot(this, &ApplicationSLM_CIC_Settings::updatePage), AutoOn, 0);
    // The observer reports later changes, so the first choice of rows is made by hand once the
    // whole column stands.
    updatePage(this);
}

ApplicationSLM_CIC_Settings::~ApplicationSLM_CIC_Settings()
{
    // The parameter can outlive the page, and a slot left attached would be called on a destroyed
    // object. Slot, object and the trailing 0 must match those of the attach.
    EwDetachObjObserver(KitSlot(this, &ApplicationSLM_CIC_Settings::updatePage), AutoOn, 0);
}

// Called by the constructor and again by ReInit, so each text is fetched anew. The frequency
// suffix is joined on afterwards: "Delta" becomes "Delta f1" and "Delta f2".
void ApplicationSLM_CIC_Settings::setTitles()
{
    AutoToggle.OnSetTextForToggleButton(kAutoVerification.Get());
    ConnectMessage.OnSetTextToShow(kConnect);
    VerificationTitle.Title.OnSetTextToShow(kVerification);
    VerifyStart.OnSetLabel(kStart.Get());
    ResultRow.Title.OnSetTextToShow(kResult);
    VerifyTimeRow.Title.OnSetTextToShow(kTime);
    DeltaF1Row.Title.OnSetTextToShow(kDelta.Get() + KitString(" f1"));
    DeltaF2Row.Title.OnSetTextToShow(kDelta.Get() + KitString(" f2"));
    ReferenceTitle.Title.OnSetTextToShow(kReference);
    MeasureStart.OnSetLabel(kStart.Get());
    ReferenceTimeRow.Title.OnSetTextToShow(kTime);
    LevelF1Row.Title.OnSetTextToShow(kLevel.Get() + KitString(" f1"));
    LevelF2Row.Title.OnSetTextToShow(kLevel.Get() + KitString(" f2"));
}

void ApplicationSLM_CIC_Settings::ReInit()
{
    // The base goes first, then the fixed texts. updatePage has to follow because the warning's
    // text is put together there and not in setTitles.
    ApplicationSettingsColumnPage::ReInit();
    setTitles();
    updatePage(this);
}

void ApplicationSLM_CIC_Settings::UpdateParameterData(KitObject* pSender)
{
    updatePage(pSender);
    ApplicationSettingsColumnPage::UpdateParameterData(pSender);
}

void ApplicationSLM_CIC_Settings::UpdateParameterData1(KitObject* pSender)
{
    updatePage(pSender);
    ApplicationSettingsColumnPage::UpdateParameterData1(pSender);
}

// The sender is ignored and both values are read afresh, so the constructor, ReInit, the observer
// and both parameter updates can share this method in whatever order they arrive.
void ApplicationSLM_CIC_Settings::updatePage(KitObject* /*pSender*/)
{
    auto* pWarning = EwCastObject<ParameterTypeEnum>(Parameter.get());
    auto* pSupported = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    // A value that is no member says nothing about the sensor: the page
    // stays as it is.
    for (ParameterTypeEnum* pEnum : {pWarning, pSupported})
    {
        if (pEnum && !isMember(pEnum))
        {
            EwTrace("%s%i%s%i%s", "SLM_CIC_Settings: parameter ", pEnum->Pid, " holds ", pEnum->ID,
                    ", no member of its list; kept the rows");
            return;
        }
    }
    // Support counts only when both parameters are there. If the warning parameter is missing, 0
    // and 0 go in and the connect message shows, even with a sensor that reports 1.
    const SApplicationCicRows rows =
        ApplicationCicRows(pWarning && pSupported ? pSupported->ID : 0, pWarning ? pWarning->ID : 0);
    ConnectMessage.OnSetVisible(rows.ConnectMessage);
    Warning.OnSetVisible(rows.Warning);
    // The flag is set only for a nonzero warning ID, which needs a non-null pWarning, so the
    // pointer can be used here without another test.
    if (rows.Warning)
        Warning.OnSetFormatString(kWillNotRun.Get() + KitString(": ") + pWarning->GetTextByEnum(pWarning->ID));
    // Groups with a negative index keep the visibility they have, those in SECTION_GROUP follow
    // the section flag, and a group with another index from 0 up is hidden.
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0))
    {
        auto* pGroup = EwCastObject<ComponentsGroup>(p);
        if (pGroup && pGroup->SubfieldIndex >= 0)
            pGroup->OnSetVisible(pGroup->SubfieldIndex == SECTION_GROUP && rows.Section);
    }
    // Posted rather than called, so the scrollbar is worked out after the present pass, when the
    // visibility of the rows has settled. The early return above skips it, since no row has
    // changed then.
    EwPostSignal(KitSlot(static_cast<ApplicationSettingsColumnPage*>(this), &ApplicationSettingsColumnPage::updateScrollbar),
                 this);
}

void ApplicationSLM_CIC_Settings::onVerify(KitObject* /*pSender*/)
{
    if (VerifyButton)
        VerifyButton->Publish();
}

void ApplicationSLM_CIC_Settings::onMeasure(KitObject* /*pSender*/)
{
    if (ReferenceButton)
        ReferenceButton->Publish();
}
