// The battery page on the widget bench: what one battery record shows (the
// symbol's frame and colour, the percentage, the charging state and the
// warnings) and how the symbol moves on the device's time-driven toggle.
#include "Application/ApplicationBattManagementScreen.h"

#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace application_batt_management_screen_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidBattery = 29;

// The record's six fields in wire order.
struct SBattery
{
    // Fields a test leaves out keep these defaults: {2, 1, 20} sets Charging, Source and Charge,
    // while ChargeInfo, Temperature and Exception stay 0 and raise no warning.
    int32_t Charging = 0;
    int32_t Source = 0;
    int32_t Charge = 50;
    int32_t ChargeInfo = 0;
    int32_t Temperature = 0;
    int32_t Exception = 0;
};

// Six little-endian 32-bit fields, 24 bytes in all. The list in the loop fixes the wire order, so
// a field added to the struct reaches the screen only if it is added there too.
Bytes batteryRecord(const SBattery& b)
{
    Bytes payload;
    for (int32_t i : {b.Charging, b.Source, b.Charge, b.ChargeInfo, b.Temperature, b.Exception})
    {
        // The cast keeps the bit pattern of a negative value: a Charge of -1, which stands for no
        // battery, goes out as FF FF FF FF.
        const Bytes field = le32(static_cast<uint32_t>(i));
        payload.insert(payload.end(), field.begin(), field.end());
    }
    return payload;
}

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

class ApplicationBattManagementScreenTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        m_Screen = AddWidget<ApplicationBattManagementScreen>(EwNewRect(0, 0, 480, 700));
        Settle();
    }
    void TearDown() override
    {
        // Let go of the screen before the base class takes the bench down, so that the fixture
        // holds no reference past that point.
        m_Screen = nullptr;
        WidgetBench::TearDown();
    }
    // Settles after the record, so that a test can read the widgets' state straight after the
    // call.
    void receive(const SBattery& battery)
    {
        Receive(kPidBattery, batteryRecord(battery));
        Settle();
    }
    // A new second turns the toggle on, the same second again off.
    void toggle(bool bOn)
    {
        if (bOn)
            ++m_u8Second;
        // The third byte is the second. A changed one turns the toggle on and a repeated record
        // turns it off, so calls must alternate, starting with true.
        Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        Settle();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(Device()->TimeDrivenToggle, bOn);
    }
    int32_t frame() const { return m_Screen->BatteryIcon.FrameNumber; }
    // This is the format string, not the drawn text, so a percent sign appears doubled: 60 % reads
    // "60%%".
    std::string percentage() const { return m_Screen->Percentage.FormatString.ToUtf8(); }

    KitRef<ApplicationBattManagementScreen> m_Screen;
    uint8_t m_u8Second = 0;
};

TEST_F(ApplicationBattManagementScreenTest, AsksForTheBatteryAndShowsNoChargeUntilItArrives)
{
    const std::vector<uint32_t> aRequested = RequestedIds(Sent());
    EXPECT_NE(std::find(aRequested.begin(), aRequested.end(), kPidBattery), aRequested.end());
    // The record not received yet has no fields: the unknown symbol.
    EXPECT_EQ(percentage(), "");
    EXPECT_EQ(frame(), 9);
    EXPECT_FALSE(visible(m_Screen->ChargingState));
    EXPECT_FALSE(visible(m_Screen->WarningCaption));
}

// The rows run on one screen without a reset, so each record also has to replace the font, frame
// and colour the previous row left. Frames follow 1 + Charge div 15, with 7 as the highest: 14
// gives 1, 15 gives 2, 60 gives 5, and 180 would give 13 but stays at 7, though its text still
// says 180. A fault and a missing battery have the fixed frames 8 and 9.
TEST_F(ApplicationBattManagementScreenTest, ARecordSetsFrameTextFontAndColour)
{
    const KitColor text = EwGetVariantOfColor(ResColorScreenText);
    const KitColor red = EwGetVariantOfColor(ResSignalRed);
    const KitColor amber = EwGetVariantOfColor(ResSignalAmber);
    const struct
    {
        const char* Name;
        SBattery Record;
        int32_t Frame;
        const char* Percentage;
        const KitFontResource* Font;
        KitColor Colour;
    } aRows[] = {
        {"no battery", {0, 0, -1}, 9, "No Bat.", &ResFontZ4, text},
        {"full", {0, 0, 100}, 7, "100%%", &ResFontZ3, text},
        {"above full from the peer", {0, 0, 180}, 7, "180%%", &ResFontZ3, text},
        {"14 %", {0, 0, 14}, 1, "14%%", &ResFontZ3, text},
        {"15 %", {0, 0, 15}, 2, "15%%", &ResFontZ3, text},
        {"low", {0, 0, 12, 1}, 1, "12%%", &ResFontZ3, amber},
        {"battery fault", {0, 0, 60, 0, 0, 2}, 8, "", &ResFontZ3, red},
        {"temperature", {2, 0, 60, 0, 3}, 5, "60%%", &ResFontZ3, red},
        {"insufficient charging", {3, 0, 30}, 3, "30%%", &ResFontZ3, amber},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        receive(row.Record);
        EXPECT_EQ(frame(), row.Frame);
        EXPECT_EQ(percentage(), row.Percentage);
        // Compares pointers, so it relies on the kit handing out the same font object for the same
        // resource.
        EXPECT_EQ(m_Screen->Percentage.Font.get(), KitLoadFont(*row.Font));
        EXPECT_EQ(m_Screen->BatteryIcon.Color, row.Colour);
        EXPECT_TRUE(visible(m_Screen->BatteryIcon));
    }
}

TEST_F(ApplicationBattManagementScreenTest, EachWarningShowsItsTextUnderTheCaptionAndNoneHidesThemAll)
{
    receive({0, 2, 60, 0, 0, 2});
    EXPECT_TRUE(visible(m_Screen->WarningCaption));
    EXPECT_EQ(m_Screen->WarningCaption.FormatString.ToUtf8(), "Warning:");
    EXPECT_TRUE(visible(m_Screen->ExceptionWarning));
    EXPECT_EQ(m_Screen->ExceptionWarning.FormatString.ToUtf8(), "Battery Management defective");
    EXPECT_FALSE(visible(m_Screen->ChargeWarning));
    EXPECT_FALSE(visible(m_Screen->TemperatureWarning));
    EXPECT_EQ(m_Screen->PowerSource.FormatString.ToUtf8(), "Power Adapter");

    // Two warnings at once: ChargeInfo 1 and Temperature 3 show their texts together, while the
    // exception text of the record before has to go.
    receive({0, 0, 10, 1, 3, 0});
    EXPECT_TRUE(visible(m_Screen->WarningCaption));
    EXPECT_TRUE(visible(m_Screen->ChargeWarning));
    EXPECT_EQ(m_Screen->ChargeWarning.FormatString.ToUtf8(), "Low battery charge");
    EXPECT_TRUE(visible(m_Screen->TemperatureWarning));
    EXPECT_EQ(m_Screen->TemperatureWarning.FormatString.ToUtf8(), "Temperature too high for battery charging ");
    EXPECT_FALSE(visible(m_Screen->ExceptionWarning));

    // The charge is still 10 but ChargeInfo is 0: the low-charge warning follows ChargeInfo and
    // not the percentage.
    receive({0, 0, 10, 0, 0, 0});
    EXPECT_FALSE(visible(m_Screen->WarningCaption));
    EXPECT_FALSE(visible(m_Screen->ChargeWarning));
    EXPECT_FALSE(visible(m_Screen->ExceptionWarning));
    EXPECT_FALSE(visible(m_Screen->TemperatureWarning));
}

// State 4 sits between two shown states, so the text has to hide and come back. Its string is set
// to "Warning" even while the view is hidden.
TEST_F(ApplicationBattManagementScreenTest, TheChargingStateShowsExceptForAWarning)
{
    const struct
    {
        int32_t Charging;
        bool Shown;
        const char* Text;
    } aRows[] = {{2, true, "Fast charging"}, {4, false, "Warning"}, {1, true, "Charging"}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Text);
        receive({row.Charging, 1, 40});
        EXPECT_EQ(visible(m_Screen->ChargingState), row.Shown);
        EXPECT_EQ(m_Screen->ChargingState.FormatString.ToUtf8(), row.Text);
    }
}

TEST_F(ApplicationBattManagementScreenTest, FastChargingStepsOnEveryToggleSlowOnEverySecond)
{
    // 20 %: frame 2; the symbol fills to 7, then starts again at the
    // charge's frame 1 + 20 div 15 = 2.
    auto toggles = [&](int32_t iCount) {
        std::vector<int32_t> aFrames;
        for (int32_t i = 0; i < iCount; ++i)
        {
            toggle(i % 2 == 0);
            aFrames.push_back(frame());
        }
        return aFrames;
    };
    receive({2, 1, 20});
    ASSERT_EQ(frame(), 2);
    EXPECT_EQ(toggles(6), (std::vector<int32_t>{3, 4, 5, 6, 7, 2}));

    // Reception puts the symbol back to the charge's frame and starts the slow stepping: the first
    // notification leaves 2, the second gives 3, and the twelfth wraps from 7 to 2.
    receive({1, 1, 20});
    ASSERT_EQ(frame(), 2);
    // Every second notification steps.
    EXPECT_EQ(toggles(12), (std::vector<int32_t>{2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 2}));
}

// During a fault the symbol's visibility follows the toggle while its frame stays at 8. A charge
// without charging or fault neither blinks nor steps: 60 % stays at 1 + 60 div 15 = 5.
TEST_F(ApplicationBattManagementScreenTest, AFaultBlinksAndASteadyChargeStays)
{
    receive({0, 0, 60, 0, 0, 4});
    std::vector<bool> aShown;
    for (bool bOn : {true, false, true, false})
    {
        toggle(bOn);
        aShown.push_back(visible(m_Screen->BatteryIcon));
        EXPECT_EQ(frame(), 8);
    }
    EXPECT_EQ(aShown, (std::vector<bool>{true, false, true, false}));
    // The last toggle was off, so this picture is taken with the symbol hidden.
    Gallery("BattManagementScreen-fault-blinking-off");

    // A new record shows the symbol again and stops the blinking.
    receive({0, 0, 60});
    for (bool bOn : {true, false})
    {
        toggle(bOn);
        EXPECT_TRUE(visible(m_Screen->BatteryIcon));
        EXPECT_EQ(frame(), 5);
    }
}

TEST_F(ApplicationBattManagementScreenTest, Gallery)
{
    receive({0, 1, 80});
    // Kept as the reference that the warning and no-battery pictures below are compared with.
    const KitPngImage normal = Gallery("BattManagementScreen-80-percent");
    // The lower panel in its scheme colour, the value column beside the
    // charger label.
    EXPECT_EQ(Rgb(10, 690), RgbOf(EwGetVariantOfColor(ResColorTopBar)));
    EXPECT_EQ(Rgb(10, 200), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));

    receive({2, 2, 35, 0, 0, 0});
    Gallery("BattManagementScreen-fast-charging");
    receive({0, 0, 5, 2, 1, 0});
    const KitPngImage warnings = Gallery("BattManagementScreen-warnings");
    // Only the area where the warnings appear is compared, so a change elsewhere, such as the
    // percentage, cannot satisfy the check.
    EXPECT_TRUE(Differs(normal, warnings, EwNewRect(20, 425, 460, 700)));
    receive({0, 0, -1});
    const KitPngImage none = Gallery("BattManagementScreen-no-battery");
    EXPECT_TRUE(Differs(normal, none, EwNewRect(205, 285, 460, 365)));
}
}  // namespace
}  // namespace application_batt_management_screen_test
