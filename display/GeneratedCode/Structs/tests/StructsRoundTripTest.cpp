// Every payload record byte for byte against the service programs' structure
// of the same record: the service side's bytes, received by the display and
// sent again, are the same bytes, and the display's fields hold the service
// fields of the same names. Every field holds a value of its own, so a field
// read at the wrong offset, in the wrong order, with the wrong width or not
// at all shows; one float is NaN and one text is not ASCII.
#include "DisplayLinkFixture.h"
#include "Structs/Structs.h"
#include "StructsTestSupport.h"

#include "Payloads/HealthBattery.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/ScreenFocus.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace Qor_Engine;
using structstest::Bytes;

struct SRoundTrip
{
    std::string strName;
    int32_t iWireSize;
    std::function<Bytes()> service;
    std::function<ParameterParameter*()> record;
    // The display's fields against the service's, once received.
    std::function<void(ParameterParameter*, const Bytes&)> check;
};

template <class TService>
typename TService::SData as(const Bytes& bytes)
{
    typename TService::SData d;
    std::memcpy(&d, bytes.data(), sizeof(d));
    return d;
}

// A row: the display record TDisplay against the service structure of
// `type`; its wire size is the structure's. check() compares the fields by
// name, the service's in wire form.
template <class TDisplay, class TService>
SRoundTrip row(const TService& type, void (*pfnFill)(typename TService::SData&),
               void (*pfnCheck)(TDisplay&, const typename TService::SData&))
{
    static_assert(TDisplay::WIRE_SIZE == sizeof(typename TService::SData));
    return {TDisplay::Class()->TypeName, TDisplay::WIRE_SIZE,
            [&type, pfnFill] { return structstest::serviceBytes(type, pfnFill); },
            [] { return static_cast<ParameterParameter*>(KitNew<TDisplay>()); },
            [pfnCheck](ParameterParameter* p, const Bytes& bytes) {
                pfnCheck(*static_cast<TDisplay*>(p), as<TService>(bytes));
            }};
}

// The id of an enumeration field, which must exist once received.
template <class T>
int32_t idOf(const KitRef<T>& field)
{
    EXPECT_NE(field.get(), nullptr);
    return field ? field->ID : INT32_MIN;
}

// The sizes the records are known by.
static_assert(StructsS_MEAS_VAL::WIRE_SIZE == 8);
static_assert(StructsS_BATTERY_STATUS::WIRE_SIZE == 24);

std::vector<SRoundTrip> rows()
{
    return {
        row<StructsS_STRING>(
            String, [](CString::SData& d) { structstest::text(d.String, "Pegel über 94 dB – Prüfung ✓"); },
            [](StructsS_STRING& r, const CString::SData&) {
                EXPECT_EQ(r.String, KitString(u"Pegel über 94 dB – Prüfung ✓"));
            }),
        row<StructsS_LONG_STRING>(
            LongString, [](CLongString::SData& d) { structstest::text(d.String, "Berechnung läuft …"); },
            [](StructsS_LONG_STRING& r, const CLongString::SData&) {
                EXPECT_EQ(r.String, KitString(u"Berechnung läuft …"));
            }),
        row<StructsS_TIMER>(Timer, nullptr,
                            [](StructsS_TIMER& r, const CTimer::SData& d) {
                                EXPECT_EQ(r.Hours, d.Hours);
                                EXPECT_EQ(r.Minutes, d.Minutes);
                                EXPECT_EQ(r.Seconds, d.Seconds);
                                EXPECT_EQ(r.Defined, d.Defined);
                            }),
        row<StructsS_MEAS_ATTR>(MeasAttr, nullptr,
                                [](StructsS_MEAS_ATTR& r, const CMeasAttr::SData& d) {
                                    EXPECT_EQ(r.RangeViolation, d.RangeViolation);
                                    EXPECT_EQ(r.LimitViolation, d.LimitViolation);
                                    EXPECT_EQ(r.State, d.State);
                                    EXPECT_EQ(r.UnitScale, d.UnitScale);
                                }),
        row<StructsS_MEAS_VAL>(MeasVal, nullptr,
                               [](StructsS_MEAS_VAL& r, const CMeasVal::SData& d) {
                                   EXPECT_TRUE(std::isnan(r.Value) && std::isnan(d.Value));
                                   ASSERT_NE(r.Attr.get(), nullptr);
                                   EXPECT_EQ(r.Attr->UnitScale, d.Attr.UnitScale);
                               }),
        row<StructsS_POPUP>(Popup, nullptr,
                            [](StructsS_POPUP& r, const CPopup::SData& d) {
                                EXPECT_EQ(r.ID, d.ID);
                                EXPECT_EQ(r.Command, d.Command);
                                EXPECT_EQ(r.Reserved_0, d.Reserved_0);
                            }),
        row<StructsS_SCREEN_FOCUS_SELECT_POPUP>(
            ScreenFocusSelectPopup, nullptr,
            [](StructsS_SCREEN_FOCUS_SELECT_POPUP& r, const CScreenFocusSelectPopup::SData& d) {
                EXPECT_EQ(r.Screen, d.Screen);
                EXPECT_EQ(r.Focus, d.Focus);
                EXPECT_EQ(r.Select, d.Select);
                EXPECT_EQ(r.Reserved, d.Reserved);
                ASSERT_NE(r.Popup.get(), nullptr);
                EXPECT_EQ(r.Popup->ID, d.Popup.ID);
            }),
        row<StructsS_BATTERY_STATUS>(
            BatteryStatus, nullptr,
            [](StructsS_BATTERY_STATUS& r, const CBatteryStatus::SData& d) {
                EXPECT_EQ(idOf(r.ChargingStatus), static_cast<int32_t>(d.ChargingStatus));
                EXPECT_EQ(idOf(r.PowerSource), static_cast<int32_t>(d.PowerSource));
                EXPECT_EQ(r.StateOfCharge, d.StateOfCharge);
                EXPECT_EQ(idOf(r.StateOfChargeInfo), static_cast<int32_t>(d.StateOfChargeInfo));
                EXPECT_EQ(idOf(r.TemperatureException), static_cast<int32_t>(d.TemperatureException));
                EXPECT_EQ(idOf(r.BatteryException), static_cast<int32_t>(d.BatteryException));
            }),
    };
}

class StructsRoundTripTest : public displaytest::DisplayLinkFixture
{
};

TEST_F(StructsRoundTripTest, EveryRecordSendsBackTheBytesItReceived)
{
    for (const SRoundTrip& r : rows())
    {
        SCOPED_TRACE(r.strName);
        const Bytes service = r.service();
        ASSERT_EQ(service.size(), static_cast<size_t>(r.iWireSize));
        const KitRef<ParameterParameter> record = r.record();
        EXPECT_EQ(record->DataSize, r.iWireSize);
        ASSERT_TRUE(structstest::applyReceived(record, service));
        EXPECT_EQ(structstest::payloadOf(record), service);
        r.check(record, service);
    }
}
}  // namespace
