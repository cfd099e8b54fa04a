/*
 * Builds two settings pages from loops over parameter tables: a row is a title and a value control
 * bound to its parameter. A press on a value goes to a slot of the page, which works out the popup
 * number from the row and hands it to the popup manager; the page itself changes no value. The
 * texts are set apart from the rest, so ReInit can repeat them without building the rows again.
 */
#include "Application/ApplicationSLM_Set_Averages.h"

#include "Application/ApplicationSettingsColumn.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsPopups.h"
#include "Utils/UtilsPopup.h"

namespace
{
const KitStringConstant kResetToDefault{{u"Reset to Default"}};
const KitStringConstant kPercentile{{u"Percentile"}};
const KitStringConstant kBroadband{{u"Broadband"}};

constexpr int32_t kRowTop = 70;
constexpr int32_t kRowPitch = 70;
constexpr int32_t kStatRowTop = 130;
constexpr int32_t kStatRowPitch = 60;

void place(CoreGroup& page, CoreRectView& view, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    view.OnSetBounds(EwNewRect(x1, y1, x2, y2));
    page.Add(&view, 0);
}

// The link carries its popup number in LinkPopup, so unlike the value controls it gets no press
// slot from the page.
void setUpLink(ComponentsHyperLinkOpenPopup& link, uint16_t u16Popup)
{
    ApplicationSetStandardConditions(link);
    link.OnSetAppearance(EwGetAutoObject(ConfigsHyperlinkButtonConfig));
    link.LinkPopup = u16Popup;
}

// Takes an int because callers pass sums such as PERCENTILE_SETTER_1 + i, and narrows in this one
// place. The numbers used here, 25 to 78, fit 16 bits easily.
void openPopup(int32_t iId)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(static_cast<uint16_t>(iId));
}

// "Percentile" and "Average Time §" name their rows with the row's number.
KitString numbered(const KitStringConstant& text, int32_t iNumber)
{
    // At least one digit in base 10, so "Percentile" and 7 give "Percentile 7".
    return text.Get() + KitString(" ") + EwNewStringInt(iNumber, 1, 10);
}
}  // namespace

// ApplicationSLM_Set_Gliding_EQ

ApplicationSLM_Set_Gliding_EQ::ApplicationSLM_Set_Gliding_EQ()
{
    setUpLink(ResetLink, SET_EQ_T_VALUES_TO_DEFAULT);
    place(*this, ResetLink, 240, 10, 460, 50);
    place(*this, Line, 20, 50, 460, 70);

    // This table and the one of slots share the row index, so their orders must agree. At i = 1
    // the control shows SLM_GLIDLEQ_2 and opens the popup through onEQ_T2.
    ParameterParameter* const apTimes[TIMES] = {
        EwGetAutoObject(ParametersSLM_GLIDLEQ_1), EwGetAutoObject(ParametersSLM_GLIDLEQ_2),
        EwGetAutoObject(ParametersSLM_GLIDLEQ_3), EwGetAutoObject(ParametersSLM_GLIDLEQ_4)};
    void (ApplicationSLM_Set_Gliding_EQ::*const apOpen[TIMES])(KitObject*) = {
        &ApplicationSLM_Set_Gliding_EQ::onEQ_T1, &ApplicationSLM_Set_Gliding_EQ::onEQ_T2,
        &ApplicationSLM_Set_Gliding_EQ::onEQ_T3, &ApplicationSLM_Set_Gliding_EQ::onEQ_T4};
    for (int32_t i = 0; i < TIMES; ++i)
    {
        // The last row, i = 3, starts at 70 + 3 * 70 = 280: its title spans 280 to 340 and its
        // value, inset by 10 above and below, 290 to 330.
        const int32_t y = kRowTop + i * kRowPitch;
        place(*this, Titles[static_cast<size_t>(i)], 20, y, 260, y + 60);
        ComponentsMenuExpanderTitle& value = Values[static_cast<size_t>(i)];
        ApplicationSetStandardConditions(value);
        if (i == 0)
            value.OnSetAppearance(EwGetAutoObject(ConfigsDropDownMenuConfig));
        value.OnSetParameter(apTimes[i]);
        value.OnActivate = KitSlot(this, apOpen[i]);
        place(*this, value, 260, y + 10, 460, y + 50);
    }
    setTitles();
}

void ApplicationSLM_Set_Gliding_EQ::setTitles()
{
    ResetLink.OnSetTextToShow(kResetToDefault.Get());
    for (int32_t i = 0; i < TIMES; ++i)
        Titles[static_cast<size_t>(i)].OnSetTextToShow(numbered(StringsTXT_AVERAGE_TIME, i + 1));
}

void ApplicationSLM_Set_Gliding_EQ::ReInit()
{
    // The base is initialised again first; then the texts alone are renewed, while bounds,
    // parameters and slots stay as the constructor left them.
    ApplicationMeasFunctionContentScreenSettings::ReInit();
    setTitles();
}

// The four popups are numbered in sequence from GLIDING_EQ_T1, so the first row opens 75 and the
// fourth 75 + 3 = 78. Renumbering one of them breaks the sums in the methods below.
void ApplicationSLM_Set_Gliding_EQ::onEQ_T1(KitObject* /*pSender*/)
{
    openPopup(GLIDING_EQ_T1);
}

void ApplicationSLM_Set_Gliding_EQ::onEQ_T2(KitObject* /*pSender*/)
{
    openPopup(GLIDING_EQ_T1 + 1);
}

void ApplicationSLM_Set_Gliding_EQ::onEQ_T3(KitObject* /*pSender*/)
{
    openPopup(GLIDING_EQ_T1 + 2);
}

void ApplicationSLM_Set_Gliding_EQ::onEQ_T4(KitObject* /*pSender*/)
{
    openPopup(GLIDING_EQ_T1 + 3);
}

// ApplicationSLM_Set_Level_Stat

ApplicationSLM_Set_Level_Stat::ApplicationSLM_Set_Level_Stat()
{
    BroadbandTitle.OnSetFont(KitLoadFont(ResFontH4));
    place(*this, BroadbandTitle, 20, 5, 240, 45);
    setUpLink(ResetLink, PERCENTILE_VALUES_TO_DEFAULT);
    place(*this, ResetLink, 240, 5, 460, 45);
    place(*this, UpperLine, 20, 45, 460, 55);
    place(*this, SourceTitle, 20, 60, 240, 110);
    ApplicationSetStandardConditions(Source);
    Source.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    Source.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    Source.OnSetParameter(EwGetAutoObject(ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION));
    Source.OnActivate = KitSlot(this, &ApplicationSLM_Set_Level_Stat::onChangePercentileSource);
    place(*this, Source, 260, 65, 460, 105);
    place(*this, LowerLine, 20, 110, 460, 120);

    // The order matters beyond the display: PercentileSetter derives the popup from the same
    // index, so the parameter at i must be the one that popup PERCENTILE_SETTER_1 + i edits.
    ParameterParameter* const apValues[PERCENTILES] = {
        EwGetAutoObject(ParametersSLM_PERCENTILE_1), EwGetAutoObject(ParametersSLM_PERCENTILE_2),
        EwGetAutoObject(ParametersSLM_PERCENTILE_3), EwGetAutoObject(ParametersSLM_PERCENTILE_4),
        EwGetAutoObject(ParametersSLM_PERCENTILE_5), EwGetAutoObject(ParametersSLM_PERCENTILE_6),
        EwGetAutoObject(ParametersSLM_PERCENTILE_7)};
    for (int32_t i = 0; i < PERCENTILES; ++i)
    {
        // With seven rows the pitch is tighter than on the other page: i = 6 starts at 130 + 6 *
        // 60 = 490, its title ends at 550 and its editor spans 500 to 540.
        const int32_t y = kStatRowTop + i * kStatRowPitch;
        place(*this, Titles[static_cast<size_t>(i)], 20, y, 260, y + 60);
        ComponentsGenericFloatParameterEditor& editor = Editors[static_cast<size_t>(i)];
        ApplicationSetStandardConditions(editor);
        editor.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
        editor.OnSetParameter(apValues[i]);
        // One slot serves all seven editors, which works because PercentileSetter tells them apart
        // by the sender.
        editor.OnActivate = KitSlot(this, &ApplicationSLM_Set_Level_Stat::PercentileSetter);
        place(*this, editor, 260, y + 10, 460, y + 50);
    }
    setTitles();
}

void ApplicationSLM_Set_Level_Stat::setTitles()
{
    BroadbandTitle.OnSetTextToShow(kBroadband.Get());
    ResetLink.OnSetTextToShow(kResetToDefault.Get());
    SourceTitle.OnSetTextToShow(StringsTXT_WIDEBAND_SOURCE.Get());
    for (int32_t i = 0; i < PERCENTILES; ++i)
        Titles[static_cast<size_t>(i)].OnSetTextToShow(numbered(kPercentile, i + 1));
}

void ApplicationSLM_Set_Level_Stat::ReInit()
{
    ApplicationMeasFunctionContentScreenSettings::ReInit();
    setTitles();
}

void ApplicationSLM_Set_Level_Stat::onChangePercentileSource(KitObject* /*pSender*/)
{
    openPopup(PERCENTILE_SIGNAL_SELECTION);
}

void ApplicationSLM_Set_Level_Stat::PercentileSetter(KitObject* pSender)
{
    // The sender's address gives the row: a press on Editors[2] opens popup 25 + 2 = 27. The
    // editors lie in an array inside the page, so their addresses are distinct and at most one
    // popup opens; a sender that is none of them opens nothing.
    for (int32_t i = 0; i < PERCENTILES; ++i)
        if (pSender == &Editors[static_cast<size_t>(i)])
            openPopup(PERCENTILE_SETTER_1 + i);
}
