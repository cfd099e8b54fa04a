// The level meter's microphone check page on the widget bench: what a
// sensor without the check, and one with a warning, show; START as an event
// sent on every press; and both START buttons greyed while measuring.
#include "Application/ApplicationSLM_CIC_Settings.h"

#include "SettingsPagesBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace application_slm_cic_settings_test
{
namespace
{
using namespace displaytest;

// The first two ids are only played in, while the two button ids are also read back from what the
// page sends.
constexpr uint32_t kPidWarning = 756;
constexpr uint32_t kPidSupported = 755;
constexpr uint32_t kPidVerifyButton = 754;
constexpr uint32_t kPidReferenceButton = 749;

// Each test starts with a fresh page already on the bench, with no value received yet.
class ApplicationSLM_CIC_SettingsTest : public SettingsPagesBench
{
protected:
    void SetUp() override
    {
        // The bench has to be set up before addPage can place a page on it.
        SettingsPagesBench::SetUp();
        m_pPage = addPage<ApplicationSLM_CIC_Settings>();
    }
    // The rows that appear and vanish together, verification first and reference after. The
    // pointers lead into the page's own members, so the list is good only while the page lives.
    std::vector<CoreView*> section()
    {
        ApplicationSLM_CIC_Settings& p = *m_pPage;
        return {&p.VerificationLine, &p.VerificationTitle, &p.VerifyRow, &p.ResultRow, &p.VerifyTimeRow,
                &p.DeltaF1Row, &p.DeltaF2Row, &p.ReferenceLine, &p.ReferenceTitle, &p.MeasureRow,
                &p.ReferenceTimeRow, &p.LevelF1Row, &p.LevelF2Row};
    }
    ApplicationSLM_CIC_Settings* m_pPage = nullptr;
};

TEST_F(ApplicationSLM_CIC_SettingsTest, TheRuleAsATable)
{
    using R = SApplicationCicRows;
    // The section follows Supported alone and the warning follows any nonzero Warning. The connect
    // message needs both to be 0, so 0 and 2 give the warning without the message. Flags left out
    // of a row keep their defaults.
    struct SCase { int32_t Supported, Warning; R Rows; };
    const SCase aCases[] = {
        {0, 0, R{.ConnectMessage = true}},
        {0, 2, R{.Warning = true}},
        {1, 0, R{.Section = true}},
        {1, 3, R{.Warning = true, .Section = true}},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(ApplicationCicRows(c.Supported, c.Warning), c.Rows) << c.Supported << " " << c.Warning;
}

TEST_F(ApplicationSLM_CIC_SettingsTest, ThePageShowsWhatTheSensorAndTheWarningAllow)
{
    // The underscore keeps the expected visibility apart from the warning value played in. A null
    // Text means that no wording is compared.
    struct SCase { const char* Name; int32_t Supported, Warning; bool Message, Warning_, Section; const char* Text; };
    const SCase aCases[] = {
        {"no sensor, no warning", 0, 0, true, false, false, nullptr},
        {"sensor, no reference", 1, 3, false, true, true,
         "Auto Verification will not be performed: No reference is measured."},
        {"sensor, nothing to say", 1, 0, false, false, true, nullptr},
        {"no check on this sensor", 0, 2, false, true, false,
         "Auto Verification will not be performed: Microphone does not support CIC."},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        // The two values arrive one after the other, so the page passes through a mix: going to
        // the second case it holds 1 and 0 before 1 and 3. Only the state after both is checked.
        receiveValue(kPidSupported, c.Supported);
        receiveValue(kPidWarning, c.Warning);
        // The toggle is outside the section and stays in all four cases, even without a supporting
        // sensor.
        EXPECT_TRUE(shown(m_pPage->AutoToggle));
        EXPECT_EQ(shown(m_pPage->ConnectMessage), c.Message);
        EXPECT_EQ(shown(m_pPage->Warning), c.Warning_);
        for (CoreView* p : section())
            EXPECT_EQ(shown(*p), c.Section);
        if (c.Text)
        {
            EXPECT_EQ(m_pPage->Warning.FormatString.ToUtf8(), c.Text);
        }
    }
    // A value that is no member keeps the page, with one trace.
    m_Kit.ClearConsole();
    // The last case left the warning shown and the section hidden, and that is the state the
    // unknown 5 must leave in place. One line break on the console stands for one trace.
    receiveValue(kPidSupported, 5);
    EXPECT_TRUE(shown(m_pPage->Warning));
    EXPECT_FALSE(shown(m_pPage->VerifyRow));
    const std::string console = m_Kit.Console();
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
}

TEST_F(ApplicationSLM_CIC_SettingsTest, EachStartSendsItsEventEvenUnchangedAndIsGreyedWhileMeasuring)
{
    receiveValue(kPidSupported, 1);
    receiveValue(kPidWarning, 0);
    // The buttons hold different values, so a press that sent the other button's value would show.
    // A press sends the value held, which makes two presses give 7 twice although nothing changed.
    receiveValue(kPidVerifyButton, 7);
    receiveValue(kPidReferenceButton, 3);
    Sent();
    tapOn(m_pPage->VerifyStart);
    tapOn(m_pPage->VerifyStart);
    tapOn(m_pPage->MeasureStart);
    // Sent() empties what it returns, so one result is kept and searched for both ids; a second
    // call would find nothing left for the reference button.
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(valuesSent(sent, kPidVerifyButton), (std::vector<uint32_t>{7, 7}));
    EXPECT_EQ(valuesSent(sent, kPidReferenceButton), (std::vector<uint32_t>{3}));

    // A series or a locked configuration leaves START alone; the toggle is
    // greyed by all three.
    ReceiveGlobalState(kSeriesActiveA, kConfigLockedB);
    EXPECT_TRUE(enabled(m_pPage->VerifyStart));
    EXPECT_FALSE(enabled(m_pPage->AutoToggle));
    // The state is replaced as a whole: the zero also ends the series, and the running measurement
    // is left as the only cause of the greying.
    ReceiveGlobalState(0, kMeasRunningB);
    EXPECT_FALSE(enabled(m_pPage->VerifyStart));
    EXPECT_FALSE(enabled(m_pPage->MeasureStart));
    EXPECT_FALSE(enabled(m_pPage->AutoToggle));
    // Being drawn grey is not enough, so the taps check that a greyed START sends nothing either.
    tapOn(m_pPage->VerifyStart);
    tapOn(m_pPage->MeasureStart);
    sent = Sent();
    EXPECT_TRUE(valuesSent(sent, kPidVerifyButton).empty());
    EXPECT_TRUE(valuesSent(sent, kPidReferenceButton).empty());
}

TEST_F(ApplicationSLM_CIC_SettingsTest, Gallery)
{
    receiveValue(kPidSupported, 0);
    receiveValue(kPidWarning, 0);
    const KitPngImage none = Gallery("SLM_CIC_Settings-no-sensor");
    receiveValue(kPidSupported, 1);
    receiveValue(kPidWarning, 3);
    // Only the area from (20, 70) to (460, 580) is compared, so a change elsewhere on the page
    // does not count.
    EXPECT_TRUE(Differs(none, Gallery("SLM_CIC_Settings-no-reference"), EwNewRect(20, 70, 460, 580)));
}
}  // namespace
}  // namespace application_slm_cic_settings_test
