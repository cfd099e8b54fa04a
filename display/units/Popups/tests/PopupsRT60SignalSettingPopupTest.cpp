// The decay screen's signal popup on the popup bench: the tab it opens
// with shows its page, and OK sends only the choices that changed.
#include "Popups/PopupsRT60SignalSettingPopup.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace popups_rt60_signal_setting_popup_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kButtonCancel = 1;
constexpr int32_t kButtonOk = 3;
constexpr uint8_t kPopupId = 97;
// These three are ids of the decay time choices, as used both in the two parameters and on the
// buttons of the pages.
constexpr int32_t kT20 = 3;
constexpr int32_t kT30 = 4;
constexpr int32_t kEdt = 1;

// Sets up the two parameters the popup edits, one for each page, and opens it with them attached.
// Answers are given by calling the popup's handlers directly, so these tests do not depend on
// where the buttons lie.
class PopupsRT60SignalSettingPopupTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // All four are received as 1 and stay referenced in m_Held, so their values are in place
        // before any popup opens.
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT))})
        {
            m_Held.emplace_back(p);
            Receive(p, le32(1));
        }
        m_Dash = EwGetAutoObject(ParametersRT60_T_MEAS_DASH);
        m_Bar = EwGetAutoObject(ParametersRT60_T_MEAS_BAR);
        // The two start with different values, so a page bound to the wrong parameter would be
        // noticed.
        Receive(m_Dash, le32(kT20));
        Receive(m_Bar, le32(kT30));
        Settle();
    }
    // The tab, the buttons and both parameters have to be in the data before the popup is opened
    // with it. PopupParameter feeds the dash page and PopupParameter1 the bar page.
    PopupsRT60SignalSettingPopup* open(uint8_t u8Tab)
    {
        m_Data = KitNew<UtilsPopupData>();
        m_Data->PopupClass = PopupsRT60SignalSettingPopup::Class();
        m_Data->PopupId = kPopupId;
        m_Data->Tab = u8Tab;
        m_Data->Button1 = button(kButtonOk);
        m_Data->Button2 = button(kButtonCancel);
        m_Data->PopupParameter = m_Dash.get();
        m_Data->PopupParameter1 = m_Bar.get();
        m_Popup = OpenShown<PopupsRT60SignalSettingPopup>(m_Data);
        return m_Popup;
    }
    static KitRef<EnumsE_POPUP_BUTTON> button(int32_t iId)
    {
        KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
        pButton->OnSetID(iId);
        return pButton;
    }
    // Calls the page's click handler for the button with the given id. An id that no choice has
    // does nothing, so a wrong id would show up as a missing edit.
    static void choose(ComponentsRT60MeasPopupSelector& page, int32_t iId)
    {
        for (auto& choice : page.Choices)
            if (choice.Id == iId)
                page.onButtonClicked(choice.Button);
    }
    // What went out of the two edited parameters.
    std::vector<SSent> edits()
    {
        // Reading takes everything sent so far, so a second call without a new answer in between
        // finds nothing. Messages to other parameters are left out.
        std::vector<SSent> found;
        for (const SSent& s : WithoutRequests(Sent()))
            if (s.Pid == static_cast<uint32_t>(m_Dash->Pid) || s.Pid == static_cast<uint32_t>(m_Bar->Pid))
                found.push_back(s);
        return found;
    }
    // The time after the answer lets the popup finish closing before a test opens the next one.
    void answer(bool bOk)
    {
        if (bOk)
            m_Popup->onOk(nullptr);
        else
            m_Popup->onCancel(nullptr);
        Settle();
        RunFor(500);
    }

    KitRef<EnumsE_RT60_T_MEAS> m_Dash;
    KitRef<EnumsE_RT60_T_MEAS> m_Bar;
    KitRef<UtilsPopupData> m_Data;
    KitRef<PopupsRT60SignalSettingPopup> m_Popup;
    std::vector<KitRef<ParameterParameter>> m_Held;
};

TEST_F(PopupsRT60SignalSettingPopupTest, TheTabItOpensWithShowsItsPage)
{
    // Starts with tab 1, so a popup that ignores the tab and shows its first page fails at once;
    // tab 0 then shows that the earlier choice is not carried over.
    for (uint8_t u8Tab : {uint8_t{1}, uint8_t{0}})
    {
        SCOPED_TRACE(static_cast<int>(u8Tab));
        ASSERT_NE(open(u8Tab), nullptr);
        EXPECT_EQ(m_Popup->ShownPage, u8Tab);
        // The page shown is the one the scrolled outline arranges at its own
        // left edge.
        const ComponentsRT60MeasPopupSelector& shown = u8Tab == 1 ? m_Popup->BarPage : m_Popup->DashPage;
        EXPECT_EQ(shown.Bounds.Point1.X, m_Popup->PagesOutline.Bounds.Point1.X);
        // Both pages must have their selection, the hidden one too, since OK looks at both.
        EXPECT_EQ(m_Popup->DashPage.SelectedId, kT20);
        EXPECT_EQ(m_Popup->BarPage.SelectedId, kT30);
        answer(false);
    }
}

TEST_F(PopupsRT60SignalSettingPopupTest, OkSendsOnlyTheChoicesThatChangedAndCancelNone)
{
    open(0);
    // OK without any choice made must send nothing, not the old values again.
    answer(true);
    EXPECT_TRUE(edits().empty());

    open(1);
    choose(m_Popup->BarPage, kEdt);
    answer(true);
    // Just the bar choice goes out; the untouched dash value is not repeated alongside it.
    EXPECT_EQ(edits(), (std::vector<SSent>{{static_cast<uint32_t>(m_Bar->Pid), le32(kEdt)}}));
    EXPECT_EQ(m_Bar->ID, kEdt);
    // The parameter must not be left locked once OK is done, or a later change of it could be held
    // back.
    EXPECT_FALSE(m_Bar->SendingLocked);

    open(0);
    choose(m_Popup->DashPage, kT30);
    answer(false);
    EXPECT_TRUE(edits().empty());
    // The choice made on the page must not have reached the parameter: it still holds T20 after
    // the cancel.
    EXPECT_EQ(m_Dash->ID, kT20);
}

TEST_F(PopupsRT60SignalSettingPopupTest, Gallery)
{
    open(0);
    const KitPngImage dash = Gallery("RT60SignalSettingPopup-dash");
    answer(false);
    open(1);
    const KitPngImage bar = Gallery("RT60SignalSettingPopup-bar");
    // Compares x 40 to 440 and y 153 to 236 alone, so a difference elsewhere in the pictures does
    // not count.
    EXPECT_TRUE(Differs(dash, bar, EwNewRect(40, 153, 440, 236)));
}
}  // namespace
}  // namespace popups_rt60_signal_setting_popup_test
