// The battery symbol of the battery records the system sends, band
// frequencies and ranges, and the debug texts of the global-state words.
// Records and state words arrive over the link from a raw peer on the
// measurement program's path.
#include "Utils/UtilsHelper.h"
#include "DisplayLinkFixture.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <string>

namespace utils_helper_test
{
namespace
{
using namespace displaytest;

// Feeds state words into the display's parameters and compares what the Utils helper makes of them
// with fixed expectations. In the link-driven tests, receive() delivers little-endian words under
// one of the ids below, and the helper is then asked for a symbol, a band range or a text. The
// parameter objects are shared auto objects, so the tests hold a reference to them while messages
// arrive. The frequency and label checks pass their input as arguments, and the missing-field test
// builds its records by hand.
constexpr uint32_t kMeasFunction = 3;
constexpr uint32_t kGlobalStateA = 8;
constexpr uint32_t kGlobalStateB = 9;
constexpr uint32_t kBattStatus = 29;

class UtilsHelperTest : public DisplayLinkFixture
{
protected:
    UtilsHelperClass* helper() { return EwGetAutoObject(UtilsHelper); }
};

// #RRGGBBAA as the kit's colour word 0xAABBGGRR.
constexpr uint32_t rgba(uint32_t u32) noexcept
{
    // Reverses the four bytes: red moves from the top to the bottom, green and blue swap the
    // middle places, and alpha goes to the top. For example 0xF74242FF becomes 0xFF4242F7, and
    // kDefault becomes 0x44332211.
    return (u32 >> 24) | ((u32 >> 8) & 0xFF00u) | ((u32 << 8) & 0xFF0000u) | (u32 << 24);
}

// A colour no scheme has, so that the default shows.
constexpr uint32_t kDefault = 0x11223344;

// Sends one record per case and compares all four parts of the symbol. Rows with several
// conditions at once fix their precedence: a fault beats charging and temperature, an unknown
// charge beats charging, and charging beats a critical charge. A new condition needs such a
// combined row, since single-condition rows do not show the order.
TEST_F(UtilsHelperTest, TheBatterySymbolOfEachRecord)
{
    struct SBattery
    {
        // The six integers after the name go out as they stand, so their order must stay that of
        // the message. The fields from Frame on are the expected result.
        const char* Name;
        int32_t Charging, Source, Charge, Info, Temperature, Fault;  // the record's wire order
        int32_t Frame;
        const char* Text;
        uint8_t State;
        uint32_t Colour;  // #RRGGBBAA, kDefault the default colour
    };
    constexpr uint32_t kRed = 0xF74242FF;
    constexpr uint32_t kAmber = 0xF4AC2FFF;
    // The texts carry two percent signs because the comparison is literal and no formatting halves
    // them. Frames 1 to 7 show the charge, 8 a fault and 9 an unknown charge. The pairs 14 and 15
    // %, and 100 and 150 %, pin a frame boundary and the upper clamp; the text is not clamped.
    const SBattery aCases[] = {
        {"full", 0, 1, 100, 0, 0, 0, 7, "100%%", 0, kDefault},
        {"14 %", 0, 0, 14, 0, 0, 0, 1, "14%%", 0, kDefault},
        {"empty", 0, 0, 0, 0, 0, 0, 1, "0%%", 0, kDefault},
        {"15 %", 0, 0, 15, 0, 0, 0, 2, "15%%", 0, kDefault},
        {"above 100 %: the full frame, the charge sent", 0, 0, 150, 0, 0, 0, 7, "150%%", 0, kDefault},
        {"a battery fault", 0, 0, 50, 0, 0, 2, 8, "", 1, kRed},
        {"a fault wins over charging and temperature", 2, 2, 50, 2, 3, 7, 8, "", 1, kRed},
        {"charge not known", 0, 0, -1, 0, 0, 0, 9, "", 0, kDefault},
        {"charge not known while charging fast", 2, 1, -1, 2, 1, 0, 9, "", 0, kDefault},
        {"temperature out of range", 1, 1, 80, 0, 1, 0, 6, "80%%", 1, kRed},
        {"charging slowly", 1, 1, 40, 0, 0, 0, 3, "40%%", 2, kDefault},
        {"charging fast", 2, 2, 40, 0, 0, 0, 3, "40%%", 3, kDefault},
        {"charging insufficiently", 3, 1, 40, 0, 0, 0, 3, "40%%", 2, kAmber},
        {"charger warning", 4, 2, 40, 0, 0, 0, 3, "40%%", 2, kAmber},
        {"precharging", 5, 2, 5, 0, 0, 0, 1, "5%%", 2, kDefault},
        {"charging wins over a critical charge", 1, 1, 5, 2, 0, 0, 1, "5%%", 2, kDefault},
        {"low", 0, 0, 20, 1, 0, 0, 2, "20%%", 0, kAmber},
        {"critical", 0, 0, 5, 2, 0, 0, 1, "5%%", 1, kAmber},
        {"a charging value of no meaning", 9, 0, 30, 0, 0, 0, 3, "30%%", 0, kDefault},
    };
    StructsS_BATTERY_STATUS* pRecord = EwGetAutoObject(ParametersBATT_STATUS);
    // Holds the auto object through the loop, so that the record the link writes to is the one
    // handed to the helper.
    const KitRef<StructsS_BATTERY_STATUS> keep = pRecord;
    for (const SBattery& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        Bytes payload;
        for (int32_t i : {c.Charging, c.Source, c.Charge, c.Info, c.Temperature, c.Fault})
        {
            // The cast keeps the bit pattern of negative values: a charge of -1 travels as four
            // bytes FF. Six words make a payload of 24 bytes.
            const Bytes word = le32(static_cast<uint32_t>(i));
            payload.insert(payload.end(), word.begin(), word.end());
        }
        receive(kBattStatus, payload);
        const KitRef<UtilsBatteryUIStatus> status =
            helper()->BatterySOCupdate(pRecord, KitColor::FromWord(rgba(kDefault)));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->ImageFrame, c.Frame);
        EXPECT_EQ(status->Text.ToUtf8(), c.Text);
        EXPECT_EQ(status->State, c.State);
        EXPECT_EQ(status->Color.Word(), rgba(c.Colour));
    }
}

TEST_F(UtilsHelperTest, ARecordWithAFieldMissingGivesTheUnknownSymbol)
{
    const KitColor defaultColour = KitColor::FromWord(rgba(kDefault));
    // Builds a fresh record per call, so a field dropped in one case is present again in the next.
    auto complete = [] {
        auto* p = KitNew<StructsS_BATTERY_STATUS>();
        p->ChargingStatus = KitNew<EnumsE_CHARGING_STATUS>();
        p->PowerSource = KitNew<EnumsE_POWER_SOURCE>();
        p->StateOfChargeInfo = KitNew<EnumsE_STATE_OF_CHARGE_INFO>();
        p->TemperatureException = KitNew<EnumsE_BATTERY_TEMPERATURE_EXCEPTION>();
        p->BatteryException = KitNew<EnumsE_BATTERY_EXCEPTIONS>();
        // With this fault a whole record gives frame 8. Frame 9 in the cases below therefore shows
        // that the missing field was noticed before the fault was evaluated.
        p->BatteryException->SetIDPure(2);  // a fault, had the record been whole
        p->StateOfCharge = 90;
        return p;
    };
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // hold them all.
    const std::pair<const char*, void (*)(StructsS_BATTERY_STATUS*)> aMissing[] = {
        {"BatteryException", [](StructsS_BATTERY_STATUS* p) { p->BatteryException = nullptr; }},
        {"TemperatureException", [](StructsS_BATTERY_STATUS* p) { p->TemperatureException = nullptr; }},
        {"ChargingStatus", [](StructsS_BATTERY_STATUS* p) { p->ChargingStatus = nullptr; }},
        {"StateOfChargeInfo", [](StructsS_BATTERY_STATUS* p) { p->StateOfChargeInfo = nullptr; }},
    };
    for (const auto& [pszField, pfnDrop] : aMissing)
    {
        SCOPED_TRACE(pszField);
        const KitRef<StructsS_BATTERY_STATUS> record = complete();
        pfnDrop(record);
        const KitRef<UtilsBatteryUIStatus> status = helper()->BatterySOCupdate(record, defaultColour);
        EXPECT_EQ(status->ImageFrame, 9);
        EXPECT_TRUE(status->Text.IsEmpty());
        EXPECT_EQ(status->State, 0);
        EXPECT_EQ(status->Color, defaultColour);
    }
    // The power source is not read.
    const KitRef<StructsS_BATTERY_STATUS> noSource = complete();
    noSource->PowerSource = nullptr;
    // Frame 8 comes from the fault set in complete(), which proves that the record still counts as
    // whole. The temporary reference holds the result until the comparison is done.
    EXPECT_EQ(KitRef<UtilsBatteryUIStatus>(helper()->BatterySOCupdate(noSource, defaultColour))->ImageFrame, 8);
    // A null record is accepted and gives the same frame as an incomplete one.
    const KitRef<UtilsBatteryUIStatus> none = helper()->BatterySOCupdate(nullptr, defaultColour);
    EXPECT_EQ(none->ImageFrame, 9);

    // The charge frames of the animation stay inside the bitmap.
    for (auto [iPercent, u16Frame] :
         {std::pair{0, 0}, std::pair{14, 0}, std::pair{15, 1}, std::pair{100, 6}, std::pair{150, 6}, std::pair{-5, 0}})
        EXPECT_EQ(helper()->getImageFrameByBatteryPercentage(iPercent), u16Frame) << iPercent;
}

TEST_F(UtilsHelperTest, BandFrequenciesAndTheBandsOfReverberationCharts)
{
    struct SBand
    {
        int32_t Resolution, Index;
        float Hz;
    };
    // Values are nominal band centres, not computed ones: seven octaves above 8 Hz is 1024 Hz,
    // labelled 1000.
    const SBand aSlm[] = {
        {0, 7, 1000.0f},  {0, 0, 8.0f},    // octaves from 8 Hz
        {2, 22, 1000.0f}, {2, 0, 6.3f},    // thirds from 6.3 Hz
        {3, 40, 1190.0f},                  // sixths
        {9, 78, 1030.0f}, {1, 22, 41.0f},  // twelfths for every other resolution
    };
    for (const SBand& c : aSlm)
        EXPECT_FLOAT_EQ(helper()->GetFrequencyLabelValSLM(c.Resolution, c.Index), c.Hz)
            << c.Resolution << " " << c.Index;
    // The resolution numbers differ from those above: here 1 already means thirds, so index 22 is
    // 1000 Hz, where the level meter's table gives 41 Hz.
    const SBand aRt[] = {{0, 7, 1000.0f}, {0, 3, 63.0f}, {1, 22, 1000.0f}, {2, 9, 50.0f}, {3, 32, 10000.0f}};
    for (const SBand& c : aRt)
        EXPECT_FLOAT_EQ(helper()->GetFrequencyLabelValRT(c.Resolution, c.Index), c.Hz)
            << c.Resolution << " " << c.Index;

    // The pair is first and last band index, both shown. Octaves 3 to 10 run from 63 Hz to 8 kHz,
    // thirds 9 to 32 from 50 Hz to 10 kHz.
    EXPECT_EQ(helper()->GetStartStopIndexesRT60(0), (SUtilsBandRange{3, 10}));
    EXPECT_EQ(helper()->GetStartStopIndexesRT60(1), (SUtilsBandRange{9, 32}));
    // Sound insulation always shows the thirds 50 Hz to 5 kHz.
    const KitRef<EnumsE_MEAS_FUNCTION> function = EwGetAutoObject(ParametersMEAS_FUNCTION);
    receive(kMeasFunction, le32(1));
    EXPECT_EQ(helper()->GetStartStopIndexesRT60(0), (SUtilsBandRange{9, 29}));
    EXPECT_EQ(helper()->GetStartStopIndexesRT60(1), (SUtilsBandRange{9, 29}));
    // Leaving function 1 brings the wider range back, so the range follows the current function on
    // every call.
    receive(kMeasFunction, le32(2));
    EXPECT_EQ(helper()->GetStartStopIndexesRT60(1), (SUtilsBandRange{9, 32}));

    EXPECT_EQ(helper()->NoOfYLabels_RTA(ParametersRowByName("SI_RESULT_ZOOM_PAN_Y")->Pid), 12);
    EXPECT_EQ(helper()->NoOfYLabels_RTA(ParametersRowByName("SLM_SPECTRUM_ZOOM_PAN_Y")->Pid), 10);
    // An id that matches no parameter falls back to ten labels.
    EXPECT_EQ(helper()->NoOfYLabels_RTA(-1), 10);
}

TEST_F(UtilsHelperTest, TheGlobalStateWordsAsDebugText)
{
    const KitRef<ParameterTypeUint32> a = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
    const KitRef<ParameterTypeUint32> b = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
    receive(kGlobalStateA, le32(0x20));
    // The two words have different bits set, so a mix-up of A and B would show. Bit 31 checks the
    // top of the word as well.
    receive(kGlobalStateB, le32(0x80000001));
    // Bit by bit, each line after a line break.
    std::string strA, strB;
    for (int iBit = 0; iBit < 32; ++iBit)
    {
        strA += "\nBit " + std::to_string(iBit) + (iBit == 5 ? " is: 1" : " is: 0");
        strB += "\nBit " + std::to_string(iBit) + (iBit == 0 || iBit == 31 ? " is: 1" : " is: 0");
    }
    EXPECT_EQ(helper()->PrintGlobalStateA().ToUtf8(), strA);
    EXPECT_EQ(helper()->PrintGlobalStateB().ToUtf8(), strB);
}
}  // namespace
}  // namespace utils_helper_test
