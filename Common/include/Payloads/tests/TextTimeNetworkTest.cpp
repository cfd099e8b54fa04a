/*
 * Pins the byte layout, the conversion rules and the helper functions of the text, date, timer and
 * WiFi records. Each test fills an SData by member name and then either compares its bytes with a
 * written-out image or runs the converters of the matching type object over it in place. The tests
 * share no state, so they can run in any order. Offsets and sizes are spelled out as numbers, so a
 * member that is moved, resized or inserted fails here even if the program still compiles.
 */
#include "Payloads/TextTimeNetwork.h"
#include "Payloads/tests/PayloadStructGolden.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace text_time_network_test
{

using namespace Qor_Engine;
using zelgolden::EKind;
using zelgolden::errorOf;
using zelgolden::textHex;

// The sizes follow from nesting: a String of 116 bytes is the building block. A connection item is
// 116 + 4 + 4 = 124, a hidden network 4 + 3 * 116 = 352, a connection state 4 + 4 + 116 + 124 =
// 248, and the entries list 30 * 124 + 3 * 4 = 3732. Growing String by one word would therefore
// change five of these rows.
TEST(TextTimeNetworkRecords, SizesAreTheWireSizes)
{
    const struct
    {
        const CDataTypeBase& type;
        unsigned size;
    } aRows[] = {
        {String, 116},
        {LongString, 500},
        {Date, 4},
        {Timer, 4},
        {WIFIConnectionItem, 124},
        {WIFIHiddenNetwork, 352},
        {WifiConnectionState, 248},
        {WifiEntriesList, 3732},
    };
    for (const auto& row : aRows)
        EXPECT_EQ(row.type.getSizeOfBasicType(), row.size);
}

// A record that embeds another record is CHECKED in both columns, even where it has no float: the
// four WiFi records hold a String and need both kinds. The text, date and timer records stand
// alone and have no enum or float to convert, so theirs are EMPTY.
TEST(TextTimeNetworkRecords, ConverterKinds)
{
    const zelgolden::SConverterKinds aRows[] = {
        {"CString", String, EKind::EMPTY, EKind::EMPTY},
        {"CLongString", LongString, EKind::EMPTY, EKind::EMPTY},
        {"CDate", Date, EKind::EMPTY, EKind::EMPTY},
        {"CTimer", Timer, EKind::EMPTY, EKind::EMPTY},
        {"CWIFIConnectionItem", WIFIConnectionItem, EKind::CHECKED, EKind::CHECKED},
        {"CWIFIHiddenNetwork", WIFIHiddenNetwork, EKind::CHECKED, EKind::CHECKED},
        {"CWifiConnectionState", WifiConnectionState, EKind::CHECKED, EKind::CHECKED},
        {"CWifiEntriesList", WifiEntriesList, EKind::CHECKED, EKind::CHECKED},
    };
    for (const auto& row : aRows)
        zelgolden::expectConverterKinds(row);
}

// One golden wire image per record kind. The wire ids of the network sets
// equal their member numbers, so these images pin the layout and the texts.
TEST(TextTimeNetworkRecords, GoldenWireImages)
{
    {
        // The braces zero the record, so the bytes behind the text are known and the image only
        // has to name the ones that matter.
        CString::SData d{};
        setPayloadText(d.String, "SN-0042");
        zelgolden::expectGolden(String, d, {116, {{0, "53 4e 2d 30 30 34 32"}}});
    }
    {
        CLongString::SData d{};
        setPayloadText(d.String, "Server ready");
        zelgolden::expectGolden(LongString, d, {500, {{0, textHex("Server ready")}}});
    }
    // The year takes two bytes, low byte first: 2024 = 0x07E8 gives e8 07, then month 02 and day
    // 1d = 29.
    zelgolden::expectGolden(Date, {2024, 2, 29}, {4, {{0, "e8 07 02 1d"}}});
    // Hours, minutes and seconds take one byte each; the fourth byte is the Defined flag, which
    // timeOfDay sets to 1.
    zelgolden::expectGolden(Timer, CTimer::timeOfDay(13, 5, 9), {4, {{0, "0d 05 09 01"}}});
    {
        CWIFIConnectionItem::SData d{};
        setPayloadText(d.SSID.String, "Lab-5G");
        d.SECURE = COffOn::ON;
        d.CONNECTION_STRENGTH = CWIFISignalStrength::WIFI_POOR;
        zelgolden::expectGolden(WIFIConnectionItem, d,
                                {124, {{0, textHex("Lab-5G")}, {116, "01 00 00 00 03 00 00 00"}}});
    }
    {
        // The security word comes first on the wire, so the three texts start at 4, 4 + 116 = 120
        // and 120 + 116 = 236.
        CWIFIHiddenNetwork::SData d{};
        d.SECURITY = CWIFISecurity::WPA2ENTERPRISE;
        setPayloadText(d.SSID.String, "hidden");
        setPayloadText(d.USERNAME.String, "meter");
        setPayloadText(d.PASSWORD.String, "p@ss");
        zelgolden::expectGolden(
            WIFIHiddenNetwork, d,
            {352, {{0, "06"}, {4, textHex("hidden")}, {120, textHex("meter")}, {236, textHex("p@ss")}}});
    }
    {
        // Two state words, then Reason at 8 and the embedded access point at 8 + 116 = 124. Its
        // own two words follow its SSID at 124 + 116 = 240.
        CWifiConnectionState::SData d{};
        d.NewState = CNMActiveConnectionState::ACTIVATED;
        d.OldState = CNMActiveConnectionState::IP_CHECK;
        setPayloadText(d.Reason.String, "ok");
        setPayloadText(d.AP.SSID.String, "Lab-5G");
        d.AP.SECURE = COffOn::ON;
        d.AP.CONNECTION_STRENGTH = CWIFISignalStrength::WIFI_HALF;
        zelgolden::expectGolden(WifiConnectionState, d,
                                {248,
                                 {{0, "0a 00 00 00 08 00 00 00"},
                                  {8, textHex("ok")},
                                  {124, textHex("Lab-5G")},
                                  {240, "01 00 00 00 02 00 00 00"}}});
    }
    {
        // The first and last of the 30 slots are filled, so a wrong entry size or array length
        // shows up. Slot 29 starts at 29 * 124 = 3596, and its two words lie at 3712.
        CWifiEntriesList::SData d{};
        setPayloadText(d.ListOfEntries[0].SSID.String, "A");
        d.ListOfEntries[0].CONNECTION_STRENGTH = CWIFISignalStrength::WIFI_FULL;
        setPayloadText(d.ListOfEntries[29].SSID.String, "Z");
        d.ListOfEntries[29].SECURE = COffOn::ON;
        d.ListOfEntries[29].CONNECTION_STRENGTH = CWIFISignalStrength::WIFI_POOR;
        // The three counters lie behind the array at 30 * 124 = 3720. The total may exceed the 30
        // slots, and the pan start is signed: -1 travels as ff ff ff ff.
        d.NumOfAllEntries = 31;
        d.ViewPanStart = -1;
        d.ViewPanStop = 30;
        zelgolden::expectGolden(WifiEntriesList, d,
                                {3732,
                                 {{0, "41"},
                                  {120, "01"},
                                  {29 * 124, "5a"},
                                  {29 * 124 + 116, "01 00 00 00 03 00 00 00"},
                                  {3720, "1f 00 00 00 ff ff ff ff 1e 00 00 00"}}});
    }
}

// The writers' and readers' view of the two texts at their limits, through
// all three converters as a display channel runs them.
TEST(TextTimeNetworkRecords, TextsRoundTripAtTheirLimits)
{
    // Runs the converters in place in the order of a full trip: members to wire ids, undefined
    // floats to NaN, ids back to members. A text has to come out of all three untouched.
    const auto travel = [](const CDataTypeBase& type, void* p, unsigned size) {
        type.getIdFromEnum(p, size);
        type.convertFloatUndefToNan(p, size);
        type.getEnumFromId(p, size);
    };
    {
        const std::string str115(115, 'x');
        CString::SData d;
        // Filling with 0xEE first means that a terminator found later was written by
        // setPayloadText and was not left over from zeroed memory.
        std::memset(&d, 0xEE, sizeof(d));
        setPayloadText(d.String, str115);
        travel(String, &d, sizeof(d));
        EXPECT_EQ(payloadText(d.String), str115);
        EXPECT_EQ(d.String[115], '\0');

        setPayloadText(d.String, str115 + "yz");  // too long: cut, still terminated
        EXPECT_EQ(payloadText(d.String), str115);
        EXPECT_EQ(d.String[115], '\0');
    }
    {
        // The differing last character shows that the 499th character survives. 499 characters and
        // the terminator fill the 500 bytes exactly.
        const std::string str499 = std::string(498, 'L') + "!";
        CLongString::SData d;
        std::memset(&d, 0xEE, sizeof(d));
        setPayloadText(d.String, str499);
        travel(LongString, &d, sizeof(d));
        EXPECT_EQ(payloadText(d.String), str499);
        EXPECT_EQ(d.String[499], '\0');
        setPayloadText(d.String, str499 + "more");
        EXPECT_EQ(payloadText(d.String), str499);
    }
    {
        // A peer that fills all 116 bytes without a terminator: the reader
        // stops at the record's end.
        struct
        {
            // The text comes first and the guard bytes directly after it, so a reader that ran
            // past byte 116 would return the q's followed by OVERRUN.
            CString::SData d;
            char ai8After[8];
        } s;
        std::memset(s.d.String, 'q', sizeof(s.d.String));
        // Seven letters and the literal's own terminator make eight bytes, so even a reader that
        // ran on would stop inside the struct.
        std::memcpy(s.ai8After, "OVERRUN", 8);
        EXPECT_EQ(payloadText(s.d.String), std::string(116, 'q'));
    }
    {
        CString::SData d{};
        setPayloadText(d.String, "");
        EXPECT_EQ(payloadText(d.String), "");
    }
}

// Covers the two ways to build a timer, from a time of day and from a duration in milliseconds,
// and the undefined constant, which is told apart from midnight only by its Defined byte.
TEST(TextTimeNetworkRecords, TimerReadsAsOneWordAndSplitsDurations)
{
    const CTimer::SData now = CTimer::timeOfDay(13, 5, 9);
    uint32_t u32Word;
    std::memcpy(&u32Word, &now, 4);
    // Read as a little-endian word, hours are the lowest byte and Defined the highest: 0x0109050D
    // for 13:05:09.
    EXPECT_EQ(u32Word, 13u + 5u * 256u + 9u * 65536u + 1u * 16777216u);

    // Milliseconds are divided down to whole seconds and then split. 90061000 ms is 90061 s = 25 *
    // 3600 + 61, so 25:01:01. From 256 hours on the whole time is held at 255:59:59, not only the
    // hour byte, which keeps longer durations from looking shorter. The UINT64_MAX row shows that
    // the limit holds before anything is narrowed to a byte.
    const struct
    {
        uint64_t u64Ms;
        uint8_t u8H, u8M, u8S;
    } aRows[] = {
        {0, 0, 0, 0},
        {999, 0, 0, 0},                               // cut, not rounded, to whole seconds
        {3599999, 0, 59, 59},
        {90061000, 25, 1, 1},                         // hours are not reduced modulo 24
        {(255ull * 3600 + 59 * 60 + 59) * 1000 + 999, 255, 59, 59},
        {256ull * 3600 * 1000, 255, 59, 59},          // beyond one byte of hours: held at the top
        {UINT64_MAX, 255, 59, 59},
    };
    for (const auto& row : aRows)
    {
        const CTimer::SData t = CTimer::duration(row.u64Ms);
        EXPECT_EQ(t.Hours, row.u8H) << row.u64Ms;
        EXPECT_EQ(t.Minutes, row.u8M) << row.u64Ms;
        EXPECT_EQ(t.Seconds, row.u8S) << row.u64Ms;
        EXPECT_EQ(t.Defined, 1) << row.u64Ms;
    }
    EXPECT_EQ(CTimer::NOT_DEFINED.Defined, 0);
}

// Conversion walks the 30 slots and ignores NumOfAllEntries. Whoever fills a list must therefore
// leave valid values in the unused slots too; zeroing the record is enough, as the first two calls
// show.
TEST(TextTimeNetworkRecords, ListConvertsEveryEntryWhateverTheCount)
{
    CWifiEntriesList::SData d{};
    EXPECT_EQ(errorOf([&] { WifiEntriesList.getIdFromEnum(&d, sizeof(d)); }), "");
    EXPECT_EQ(errorOf([&] { WifiEntriesList.getEnumFromId(&d, sizeof(d)); }), "");

    // An entry far beyond the count still has to hold valid members.
    d.NumOfAllEntries = 1;
    // The strength set has members 0 to 3, so 4 is the first value outside it. It sits in the last
    // slot while the count says 1, and both directions still refuse it.
    d.ListOfEntries[29].CONNECTION_STRENGTH = 4;
    EXPECT_EQ(errorOf([&] { WifiEntriesList.getIdFromEnum(&d, sizeof(d)); }), "CWIFISignalStrength: EnumMember >= 4");
    EXPECT_EQ(errorOf([&] { WifiEntriesList.getEnumFromId(&d, sizeof(d)); }), "CWIFISignalStrength: Id > 4");
}

// Fields are converted in order and the first bad one ends the call. Fields before it are
// converted by then and later ones are not, so a record whose conversion failed must not be used
// further.
TEST(TextTimeNetworkRecords, BadFieldStopsTheConversionThere)
{
    CWifiConnectionState::SData d{};
    d.NewState = CNMActiveConnectionState::FAILED;
    // 13 is one past the last state; NewState before it is valid, so the error has to come from
    // this field.
    d.OldState = 13;
    d.AP.SECURE = 2;  // bad too, but the conversion never gets there
    EXPECT_EQ(errorOf([&] { WifiConnectionState.getIdFromEnum(&d, sizeof(d)); }),
              "CNMActiveConnectionState: EnumMember >= 13");
}
}  // namespace text_time_network_test
