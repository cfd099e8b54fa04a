// Every payload record byte for byte against the service programs' structure
// of the same record: the service side's bytes, received by the display and
// sent again, are the same bytes, and the display's fields hold the service
// fields of the same names. Every field holds a value of its own, so a field
// read at the wrong offset, in the wrong order, with the wrong width or not
// at all shows; one float is NaN and one text is not ASCII.
#include "Structs/Structs.h"
#include "StructsTestSupport.h"
#include "kit/testing/KitHarness.h"

#include "Payloads/AccessoryIo.h"
#include "Payloads/HealthBattery.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/Rt60Records.h"
#include "Payloads/ScreenFocus.h"
#include "Payloads/SiRecords.h"
#include "Payloads/StipaRecords.h"
#include "Payloads/StorageExplorer.h"
#include "Payloads/TextTimeNetwork.h"
#include "Payloads/UiPopupChartMarker.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace structs_round_trip_test
{
namespace
{
using namespace Qor_Engine;
using structstest::Bytes;

// Erases the types of one record pair, so that rows built from different templates fit in one
// vector and a single loop can run them. The members are used in a fixed order: service() makes
// the bytes, record() the empty display object, and check() reads that object only after the bytes
// have been applied to it.
struct SRoundTrip
{
    // Taken from the display class, not the service structure; it names the row in failure
    // messages.
    std::string strName;
    // Held against three things: the service structure at compile time, the length of the service
    // bytes and the DataSize of a new display record.
    int32_t iWireSize;
    std::function<Bytes()> service;
    // Hands out a bare pointer to a new object on each call; the test puts it into a KitRef at
    // once, which then holds it.
    std::function<ParameterParameter*()> record;
    // The display's fields against the service's, once received.
    std::function<void(ParameterParameter*, const Bytes&)> check;
};

// Turns wire bytes back into the service structure. The caller must pass at least sizeof(SData)
// bytes, since nothing here looks at the length; the test asserts the size before a check gets
// this far.
template <class TService>
typename TService::SData as(const Bytes& bytes)
{
    typename TService::SData d;
    // Copied instead of cast: the byte buffer holds no SData object and promises no alignment for
    // one, so reading it through a cast pointer would be undefined.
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
    // A pair whose sizes differ doesn't compile, so at run time one number serves for both sides.
    static_assert(TDisplay::WIRE_SIZE == sizeof(typename TService::SData));
    // TDisplay has to be named at the call, while TService is deduced from `type`. The service
    // closure keeps a reference to `type` after this function has returned, so the object passed
    // must outlive the row; a temporary would dangle. pfnFill may be nullptr and is handed on as
    // it is. Both function pointers take lambdas, which therefore can't capture anything.
    return {TDisplay::Class()->TypeName, TDisplay::WIRE_SIZE,
            [&type, pfnFill] { return structstest::serviceBytes(type, pfnFill); },
            [] { return static_cast<ParameterParameter*>(KitNew<TDisplay>()); },
            [pfnCheck](ParameterParameter* p, const Bytes& bytes) {
                // The downcast isn't checked at run time. It holds because the object comes from
                // the same row's record(), which creates exactly a TDisplay; check() of one row
                // must not be given the record of another.
                pfnCheck(*static_cast<TDisplay*>(p), as<TService>(bytes));
            }};
}

// The id of an enumeration field, which must exist once received.
template <class T>
int32_t idOf(const KitRef<T>& field)
{
    // Not fatal on its own: an ASSERT can't be used in a function that returns a value, so a
    // missing object is reported here and the function still has to return something.
    EXPECT_NE(field.get(), nullptr);
    // INT32_MIN stands in for a missing object, so the null pointer isn't followed and the
    // caller's comparison can go on.
    return field ? field->ID : INT32_MIN;
}

// Floats are compared by their bit pattern because NaN is unequal even to itself, so a plain
// EXPECT_EQ would fail on a NaN that arrived intact. It is also stricter: 0.0f gives 0x00000000
// and -0.0f gives 0x80000000, which compare equal as floats but not here.
uint32_t bits(float f)
{
    return std::bit_cast<uint32_t>(f);
}
// A text field: the display's text object against the service's bytes.
KitString textOf(const KitRef<StructsS_STRING>& field)
{
    EXPECT_NE(field.get(), nullptr);
    // The placeholder text shows up in the failure message of the comparison that follows and
    // keeps a null field from being followed.
    return field ? field->String : KitString("(no object)");
}
// Decodes the service's UTF-8 into the display's string type, so the two sides are compared as
// text and not as bytes in different encodings.
KitString serviceText(const CString::SData& d)
{
    return KitString::FromUtf8(payloadText(d.String));
}
// An array field: the display's block holds the service's bytes.
template <class T, size_t n>
bool blockHolds(const StructsBlock& block, const T (&a)[n])
{
    // Taking the array by reference keeps its size: sizeof(a) is the byte count of the whole
    // array, for example 12 for three floats, where a decayed pointer would give the size of a
    // pointer. The order of the tests matters. Null is ruled out first, then the length must match
    // exactly, and only then does memcmp read sizeof(a) bytes from the block, so a short block
    // yields false and isn't read past its end.
    const SParamData* p = block.get();
    return p != nullptr && p->iLength == static_cast<int32_t>(sizeof(a)) && std::memcmp(p->pData, a, sizeof(a)) == 0;
}

// The checks: r is the display record, d the service structure in wire
// form; fields of the same name must agree.
#define SAME(Field) EXPECT_EQ(r.Field, d.Field) << #Field
// For fields the display holds as an enumeration object and the service as a number. The cast
// brings the service's value to the type of ID, whatever its own width or enum type.
#define SAME_ID(Field) EXPECT_EQ(idOf(r.Field), static_cast<int32_t>(d.Field)) << #Field
// Compares bits, so a NaN field can pass, and only with the same NaN.
#define SAME_FLOAT(Field) EXPECT_EQ(bits(r.Field), bits(d.Field)) << #Field
// Works for text fields that are a CString structure on the service side; a bare character array
// goes through SAME_BLOCK.
#define SAME_TEXT(Field) EXPECT_EQ(textOf(r.Field), serviceText(d.Field)) << #Field
// Byte comparison of a whole array. A failure names the field but not the position, since
// blockHolds() gives only true or false.
#define SAME_BLOCK(Field) EXPECT_TRUE(blockHolds(r.Field, d.Field)) << #Field
// A nested record, by one of its fields.
#define NESTED_IS(Outer, Same, Field)                                                                                  \
    do                                                                                                                 \
    {                                                                                                                  \
        ASSERT_NE(r.Outer.get(), nullptr) << #Outer;                                                                   \
        auto& rOuter = *r.Outer;                                                                                       \
        const auto& dOuter = d.Outer;                                                                                  \
        [&](auto& r, const auto& d) { Same(Field); }(rOuter, dOuter);                                                  \
    } while (false)

// Opens a lambda whose parameters must be called r and d, because the SAME macros use those names.
// `d` may stay unused, as in the two text rows that compare with a literal. Service has to name
// the type whose SData belongs to the object given first in the row, or the lambda won't convert
// to row()'s function pointer.
#define CHECK(Display, Service) [](Display & r, [[maybe_unused]] const Service::SData& d)
// Opens a lambda that changes the service structure `d` before its bytes are taken; used where a
// row needs a particular text in a field.
#define FILL(Service) [](Service::SData & d)

// A non-ASCII text as the service side writes it.
constexpr const char* kpszText = "Prüfung – Raum 3 ✓";

// The sizes the records are known by.
static_assert(StructsS_MEAS_VAL::WIRE_SIZE == 8);
// row() proves only that the two sides agree. Fixed numbers also stop a change made to both
// structures alike, which would pass there and still alter the record's size on the wire.
static_assert(StructsS_SPECTRUM_RESULTS::WIRE_SIZE == 2344);
static_assert(StructsS_SPECTRUM_TOLERANCE::WIRE_SIZE == 1756);
static_assert(StructsS_XT_CHART::WIRE_SIZE == 3124);
static_assert(StructsS_EXPLORER_ENTRIES_LIST::WIRE_SIZE == 3256);
static_assert(StructsS_WIFI_ENTRIES_LIST::WIRE_SIZE == 3732);
static_assert(StructsS_ACCESSORY_DETAILED_DEVICE_INFO::WIRE_SIZE == 1552);
static_assert(StructsS_RT60_RESULT_TABLE::WIRE_SIZE == 1156);
static_assert(StructsS_SI_RATING_RESULT::WIRE_SIZE == 300);
static_assert(StructsS_SI_IMPORT_EXPLORER_LIST::WIRE_SIZE == 3300);
static_assert(StructsS_STIPA_AVERAGING::WIRE_SIZE == 176);
static_assert(StructsS_STIPA_MF_TABLE::WIRE_SIZE == 112);
static_assert(StructsS_BATTERY_STATUS::WIRE_SIZE == 24);

// Builds the table anew on each call. The order of the rows has no meaning, as each one makes its
// own bytes and its own record. To add a record, name the display class, pass the service object
// by name, give a fill or nullptr, and compare the fields by name with the macro that fits how the
// display holds each: a plain number, an enumeration object, a float, a text or a block.
std::vector<SRoundTrip> rows()
{
    return {
        // Basic and level meter.
        row<StructsS_STRING>(
            String, FILL(CString) { structstest::text(d.String, kpszText); },
            CHECK(StructsS_STRING, CString) { EXPECT_EQ(r.String, KitString(u"Prüfung – Raum 3 ✓")); }),
        row<StructsS_LONG_STRING>(
            LongString, FILL(CLongString) { structstest::text(d.String, kpszText); },
            CHECK(StructsS_LONG_STRING, CLongString) { EXPECT_EQ(r.String, KitString(u"Prüfung – Raum 3 ✓")); }),
        row<StructsS_DATE>(
            Date, nullptr,
            CHECK(StructsS_DATE, CDate) {
                // Plain numbers on both sides. Year and Month exchanged both on the way in and on
                // the way out would still give the same bytes; these comparisons by name are what
                // show it.
                SAME(Year);
                SAME(Month);
                SAME(Day);
            }),
        row<StructsS_TIMER>(
            Timer, nullptr,
            CHECK(StructsS_TIMER, CTimer) {
                SAME(Hours);
                SAME(Minutes);
                SAME(Seconds);
                SAME(Defined);
            }),
        row<StructsS_MEAS_ATTR>(
            MeasAttr, nullptr,
            CHECK(StructsS_MEAS_ATTR, CMeasAttr) {
                SAME(RangeViolation);
                SAME(LimitViolation);
                SAME(State);
                SAME(UnitScale);
            }),
        row<StructsS_MEAS_VAL>(
            MeasVal, nullptr,
            CHECK(StructsS_MEAS_VAL, CMeasVal) {
                // Makes sure that the NaN case is really exercised: if the service bytes held an
                // ordinary number here, the bit comparison below would pass without having shown
                // anything about NaN.
                EXPECT_TRUE(std::isnan(r.Value));
                SAME_FLOAT(Value);
                // NESTED_IS gives r and d a new meaning for one comparison, the nested display
                // object and the nested service structure, so the SAME macros work one level down.
                // If the nested object is missing, its ASSERT returns from this row's lambda only:
                // the row's remaining fields are skipped, the test goes on.
                NESTED_IS(Attr, SAME, UnitScale);
            }),
        row<StructsS_POPUP>(
            Popup, nullptr,
            CHECK(StructsS_POPUP, CPopup) {
                // ID is a number of the popup itself here, not the ID of an enumeration object,
                // hence SAME and not SAME_ID.
                SAME(ID);
                SAME(Command);
                // Reserved fields are compared like the others, as their bytes have to go out
                // again too.
                SAME(Reserved_0);
            }),
        row<StructsS_SCREEN_FOCUS_SELECT_POPUP>(
            ScreenFocusSelectPopup, nullptr,
            CHECK(StructsS_SCREEN_FOCUS_SELECT_POPUP, CScreenFocusSelectPopup) {
                SAME(Screen);
                SAME(Focus);
                SAME(Select);
                SAME(Reserved);
                // The first of two looks into the same nested record; if Popup is missing, this
                // one ends the row's check and the second isn't reached.
                NESTED_IS(Popup, SAME, ID);
                NESTED_IS(Popup, SAME, Reserved_0);
            }),
        row<StructsS_POPUP_WINDOW>(
            PopupWindowStruct, nullptr,
            CHECK(StructsS_POPUP_WINDOW, CPopupWindowStruct) {
                // Window is an enumeration object on the display and Instance a plain number, so
                // the two need different macros.
                SAME_ID(Window);
                SAME(Instance);
            }),
        row<StructsS_POPUP_CONFIRM>(
            PopupConfirm, nullptr,
            CHECK(StructsS_POPUP_CONFIRM, CPopupConfirm) {
                SAME_ID(Button);
                SAME(Instance);
            }),
        row<StructsS_SPECTRUM_DATA>(
            SpectrumData, nullptr,
            CHECK(StructsS_SPECTRUM_DATA, CSpectrumData) {
                // The band values stay one block of bytes on the display, so NaN or negative zero
                // among them needs no special care; the two single values are decoded floats and
                // do.
                SAME_BLOCK(Band);
                SAME_FLOAT(Wb1);
                SAME_FLOAT(Wb2);
            }),
        row<StructsS_SPECTRUM_STATUS>(
            SpectrumStatus, nullptr,
            CHECK(StructsS_SPECTRUM_STATUS, CSpectrumStatus) {
                // Same layout idea as the spectrum data, but with states: the bands remain raw
                // bytes while Wb1 and Wb2 become enumeration objects.
                SAME_BLOCK(Band);
                SAME_ID(Wb1);
                SAME_ID(Wb2);
            }),
        row<StructsS_SPECTRUM_RESULTS>(
            SpectrumResults, nullptr,
            CHECK(StructsS_SPECTRUM_RESULTS, CSpectrumResults) {
                SAME(NumValidBands);
                // The nested records are looked at through different fields, an array in one and a
                // single value in others. As the values differ from field to field, two nested
                // records taken in the wrong order would show.
                NESTED_IS(DataBar, SAME_BLOCK, Band);
                NESTED_IS(DataDash, SAME_FLOAT, Wb1);
                NESTED_IS(DataLine, SAME_FLOAT, Wb2);
                NESTED_IS(TopStatus, SAME_ID, Wb2);
                SAME_ID(RangeViolation);
            }),
        row<StructsS_SPECTRUM_TOLERANCE>(
            SpectrumTolerance, nullptr,
            CHECK(StructsS_SPECTRUM_TOLERANCE, CSpectrumTolerance) {
                SAME(NumValidBands);
                // The three limits are told apart in the same way, each by another of its fields.
                NESTED_IS(LowerLimit, SAME_BLOCK, Band);
                NESTED_IS(MiddleLimit, SAME_FLOAT, Wb1);
                NESTED_IS(UpperLimit, SAME_FLOAT, Wb2);
            }),
        row<StructsS_SPECTRUM_ZOOM_X_RESPONSE>(
            SpectrumZoomXResponse, nullptr,
            CHECK(StructsS_SPECTRUM_ZOOM_X_RESPONSE, CSpectrumZoomXResponse) {
                SAME(idxStart);
                SAME(idxStop);
            }),
        row<StructsS_SPECTRUM_ZOOM_Y_RESPONSE>(
            SpectrumZoomYResponse, nullptr,
            CHECK(StructsS_SPECTRUM_ZOOM_Y_RESPONSE, CSpectrumZoomYResponse) {
                SAME_FLOAT(Start);
                SAME_ID(Resolution);
            }),
        row<StructsS_XT_CHART_LINE>(
            XtChartLine, nullptr, CHECK(StructsS_XT_CHART_LINE, CXtChartLine) { SAME_BLOCK(Value); }),
        row<StructsS_XT_CHART>(
            XtChart, nullptr,
            CHECK(StructsS_XT_CHART, CXtChart) {
                // Both lines have the same layout, so lines exchanged consistently in both
                // directions would leave the sent bytes correct; only the comparison by name tells
                // Line1 from Line2.
                NESTED_IS(Line1, SAME_BLOCK, Value);
                NESTED_IS(Line2, SAME_BLOCK, Value);
                // A yes or no value can be an enumeration object on the display as well; it is
                // compared by its ID.
                SAME_ID(DataAreValid);
            }),
        row<StructsS_RECORDING_SELECTED_SIGNALS>(
            RecordingSelectedSignals, nullptr,
            CHECK(StructsS_RECORDING_SELECTED_SIGNALS, CRecordingSelectedSignals) {
                SAME(NumOfActiveSignals);
                // The whole array is compared, however many signals NumOfActiveSignals gives. The
                // count is only a test value and doesn't limit the block.
                SAME_BLOCK(Signals);
            }),
        row<StructsS_MARKER_UI_BUTTON_TRIGGER_DATA>(
            MarkerUiButtonTriggerData, nullptr,
            CHECK(StructsS_MARKER_UI_BUTTON_TRIGGER_DATA, CMarkerUiButtonTriggerData) {
                SAME(Idx);
                SAME_ID(TriggerState);
            }),
        row<StructsS_MARKER_UI_BUTTON_PANEL_INFO>(
            MarkerUiButtonSummaryInfo,
            FILL(CMarkerUiButtonSummaryInfo) { structstest::text(d.Name[2].String, kpszText); },
            CHECK(StructsS_MARKER_UI_BUTTON_PANEL_INFO, CMarkerUiButtonSummaryInfo) {
                // Name is an array of text structures, and the fill writes the non-ASCII text into
                // its third element, index 2. The display keeps the array as raw bytes, so nothing
                // is decoded and bytes behind the end of each text count too.
                SAME_BLOCK(Name);
                SAME_BLOCK(Visible);
            }),

        // Storage, explorer and lists.
        row<StructsS_STORAGE_DEVICE_ITEM>(
            StorageDeviceItem, nullptr,
            CHECK(StructsS_STORAGE_DEVICE_ITEM, CStorageDeviceItem) {
                SAME_ID(Type);
                SAME_ID(DeviceState);
                SAME(DeviceNo);
                SAME_FLOAT(Capacity);
                SAME_FLOAT(FreeSpace);
                // Both paths are held as blocks and not as text objects, so they are compared over
                // their full length and not just up to the end of the text.
                SAME_BLOCK(DevicePath);
                SAME_BLOCK(MountPath);
            }),
        row<StructsS_DRIVE_SPACE>(
            DriveSpace, nullptr,
            CHECK(StructsS_DRIVE_SPACE, CDriveSpace) {
                SAME_ID(Scale);
                SAME_FLOAT(Capacity);
                SAME_FLOAT(FreeSpace);
            }),
        row<StructsS_EXPLORER_ENTRY>(
            ExplorerEntrys, FILL(CExplorerEntrys) { structstest::text(d.SubTitle.String, kpszText); },
            CHECK(StructsS_EXPLORER_ENTRY, CExplorerEntrys) {
                SAME_ID(EntryType);
                SAME_ID(Resumable);
                // Name keeps what serviceBytes() put there, while SubTitle carries the non-ASCII
                // text from the fill.
                SAME_TEXT(Name);
                SAME_TEXT(SubTitle);
            }),
        row<StructsS_EXPLORER_ENTRIES_LIST>(
            ExplorerEntryList, FILL(CExplorerEntryList) { structstest::text(d.ActualPath.String, kpszText); },
            CHECK(StructsS_EXPLORER_ENTRIES_LIST, CExplorerEntryList) {
                // The entries remain one block, which this row compares without decoding a single
                // entry. The numbers behind it then show whether the block has the right length,
                // since a wrong one would shift them.
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
                SAME(ViewPanStart);
                SAME(ViewPanStop);
                SAME_ID(SortedBy);
                SAME_TEXT(ActualPath);
                SAME(ProgressBarValue);
            }),
        row<StructsS_EXPLORER_ENTRY_ACTION>(
            ExplorerEntryActionStruct, nullptr,
            CHECK(StructsS_EXPLORER_ENTRY_ACTION, CExplorerEntryActionStruct) {
                SAME(SelectedEntryIndex);
                SAME_ID(Action);
            }),
        row<StructsS_EXPLORER_MEAS_INFO>(
            ExplorerMeasInfo, FILL(CExplorerMeasInfo) { structstest::text(d.Info.String, kpszText); },
            CHECK(StructsS_EXPLORER_MEAS_INFO, CExplorerMeasInfo) {
                SAME_ID(Type);
                // Four texts side by side, of which the fill sets only Info.
                SAME_TEXT(Name);
                SAME_TEXT(SubTitle);
                SAME_TEXT(Info);
                SAME_TEXT(LastChanged);
                SAME(ListIndex);
                SAME_ID(Resumable);
                SAME_ID(ShowProgressBar);
                SAME_ID(UseRestrictedDelete);
            }),
        row<StructsS_EXPLORER_DELETED_INFO>(
            ExplorerDeletedInfo, FILL(CExplorerDeletedInfo) { structstest::text(d.Name.String, kpszText); },
            CHECK(StructsS_EXPLORER_DELETED_INFO, CExplorerDeletedInfo) {
                SAME_ID(Type);
                SAME_TEXT(Name);
                SAME_TEXT(Info);
                SAME_ID(OperationDone);
            }),
        row<StructsS_LOAD_SUCCESS_INFO>(
            LoadSuccessInfo, FILL(CLoadSuccessInfo) { structstest::text(d.Name.String, kpszText); },
            CHECK(StructsS_LOAD_SUCCESS_INFO, CLoadSuccessInfo) {
                SAME_ID(Type);
                SAME_TEXT(Name);
                SAME_TEXT(SubTitle);
            }),
        row<StructsS_CONFIG_ENTRY>(
            ConfigEntry, FILL(CConfigEntry) { structstest::text(d.Name.String, kpszText); },
            CHECK(StructsS_CONFIG_ENTRY, CConfigEntry) {
                SAME_TEXT(Name);
                SAME_ID(MeasFunction);
            }),
        row<StructsS_CONFIG_ENTRIES_LIST>(
            ConfigEntryList, nullptr,
            CHECK(StructsS_CONFIG_ENTRIES_LIST, CConfigEntryList) {
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
                SAME(ViewPanStart);
                SAME(ViewPanStop);
                // Active is a plain number in this list, unlike HasBeenRequested in the project
                // list, which is an enumeration object.
                SAME(Active);
            }),
        row<StructsS_PROJECT_ENTRY>(
            ProjectEntry, FILL(CProjectEntry) { structstest::text(d.Name.String, kpszText); },
            CHECK(StructsS_PROJECT_ENTRY, CProjectEntry) { SAME_TEXT(Name); }),
        row<StructsS_PROJECT_ENTRIES_LIST>(
            ProjectEntryList, nullptr,
            CHECK(StructsS_PROJECT_ENTRIES_LIST, CProjectEntryList) {
                // Raw bytes again, compared for the full array and not just for NumOfAllEntries of
                // them.
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
                SAME(ViewPanStart);
                SAME(ViewPanStop);
                SAME(SelectedItem);
                SAME_ID(HasBeenRequested);
            }),
        row<StructsS_FILE_HISTORY_ENTRY>(
            FileHistoryEntry, FILL(CFileHistoryEntry) { structstest::text(d.Name.String, kpszText); },
            CHECK(StructsS_FILE_HISTORY_ENTRY, CFileHistoryEntry) { SAME_TEXT(Name); }),
        row<StructsS_FILE_HISTORY_ENTRIES_LIST>(
            FileHistoryEntryList, nullptr,
            CHECK(StructsS_FILE_HISTORY_ENTRIES_LIST, CFileHistoryEntryList) {
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
            }),

        // Network, battery and accessories.
        row<StructsS_WIFI_ACCESS_POINT_ITEM>(
            WIFIConnectionItem, FILL(CWIFIConnectionItem) { structstest::text(d.SSID.String, kpszText); },
            CHECK(StructsS_WIFI_ACCESS_POINT_ITEM, CWIFIConnectionItem) {
                // Field names in capitals have to stay identical on both sides, since the macros
                // paste one name into both the display and the service expression.
                SAME_TEXT(SSID);
                SAME_ID(SECURE);
                SAME_ID(CONNECTION_STRENGTH);
            }),
        row<StructsS_WIFI_ENTRIES_LIST>(
            WifiEntriesList, nullptr,
            CHECK(StructsS_WIFI_ENTRIES_LIST, CWifiEntriesList) {
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
                SAME(ViewPanStart);
                SAME(ViewPanStop);
            }),
        row<StructsS_WIFI_HIDDEN_NETWORK>(
            WIFIHiddenNetwork, FILL(CWIFIHiddenNetwork) { structstest::text(d.PASSWORD.String, kpszText); },
            CHECK(StructsS_WIFI_HIDDEN_NETWORK, CWIFIHiddenNetwork) {
                SAME_ID(SECURITY);
                SAME_TEXT(SSID);
                SAME_TEXT(USERNAME);
                // The fill puts the non-ASCII text here, so its UTF-8 bytes must survive decoding
                // and encoding at the length they came with.
                SAME_TEXT(PASSWORD);
            }),
        row<StructsS_WIFI_CONNECTION_STATE>(
            WifiConnectionState, FILL(CWifiConnectionState) { structstest::text(d.Reason.String, kpszText); },
            CHECK(StructsS_WIFI_CONNECTION_STATE, CWifiConnectionState) {
                // NewState and OldState are compared separately, so the two exchanged would show.
                SAME_ID(NewState);
                SAME_ID(OldState);
                SAME_TEXT(Reason);
                // One decoded text and one enumeration of the nested access point, so both kinds
                // of field are checked one level down.
                NESTED_IS(AP, SAME_TEXT, SSID);
                NESTED_IS(AP, SAME_ID, CONNECTION_STRENGTH);
            }),
        row<StructsS_BATTERY_STATUS>(
            BatteryStatus, nullptr,
            CHECK(StructsS_BATTERY_STATUS, CBatteryStatus) {
                SAME_ID(ChargingStatus);
                SAME_ID(PowerSource);
                // A plain number between enumeration fields.
                SAME(StateOfCharge);
                SAME_ID(StateOfChargeInfo);
                SAME_ID(TemperatureException);
                SAME_ID(BatteryException);
            }),
        row<StructsS_ACCESSORY_EXPLORER_ENTRY>(
            AccessoryExplorerEntry,
            FILL(CAccessoryExplorerEntry) { structstest::text(d.ItemDetails.String, kpszText); },
            CHECK(StructsS_ACCESSORY_EXPLORER_ENTRY, CAccessoryExplorerEntry) {
                SAME_ID(EntryType);
                SAME_TEXT(ItemDetails);
            }),
        row<StructsS_ACCESSORY_EXPLORER_ENTRIES_LIST>(
            AccessoryExplorerEntriesList, nullptr,
            CHECK(StructsS_ACCESSORY_EXPLORER_ENTRIES_LIST, CAccessoryExplorerEntriesList) {
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
                SAME(ViewPanStart);
                SAME(ViewPanStop);
            }),
        row<StructsS_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION>(
            AccessoryExplorerListEntryAction, nullptr,
            CHECK(StructsS_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION, CAccessoryExplorerListEntryAction) {
                SAME(SelectedEntryIndex);
                SAME_ID(Action);
            }),
        row<StructsS_ACCESSORY_DETAILED_INFO_ROW>(
            AccessoryDetailedInfoRow,
            FILL(CAccessoryDetailedInfoRow) { structstest::text(d.ValueText.String, kpszText); },
            CHECK(StructsS_ACCESSORY_DETAILED_INFO_ROW, CAccessoryDetailedInfoRow) {
                SAME_ID(ItemKey);
                SAME_TEXT(ValueText);
                // The unit's member id is a plain number, its scaling an enumeration object.
                SAME(UnitMemberId);
                SAME_ID(UnitScaling);
            }),
        row<StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS>(
            AccessoryDigiIoInputStatus, nullptr,
            CHECK(StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS, CAccessoryDigiIoInputStatus) {
                // Each input by its own name, so a mix-up among the four can be seen.
                SAME(Input1);
                SAME(Input2);
                SAME(Input3);
                SAME(Input4);
            }),
        row<StructsS_ACCESSORY_DETAILED_DEVICE_INFO>(
            AccessoryDetailedDeviceInfo, nullptr,
            CHECK(StructsS_ACCESSORY_DETAILED_DEVICE_INFO, CAccessoryDetailedDeviceInfo) {
                SAME(SelectedEntryIndex);
                SAME_ID(EntryType);
                SAME(NumberOfRows);
                // All rows in the array are compared, also those beyond NumberOfRows.
                SAME_BLOCK(InfoRows);
                NESTED_IS(IOAdapterInputStatus, SAME, Input1);
                NESTED_IS(IOAdapterInputStatus, SAME, Input4);
            }),

        // Acoustics.
        row<StructsS_RT60_RESULT>(
            Rt60Result, nullptr,
            CHECK(StructsS_RT60_RESULT, CRt60Result) {
                SAME_BLOCK(Data);
                SAME_BLOCK(Status);
            }),
        row<StructsS_RT60_REPORT_DATA>(
            Rt60ReportData, nullptr,
            CHECK(StructsS_RT60_REPORT_DATA, CRt60ReportData) {
                // Four nested results of one type, looked at in turn through Data and Status, so
                // both blocks are read from a nested result and an exchange of T30 with T15, or
                // T20 with EDT, would show.
                NESTED_IS(T30, SAME_BLOCK, Data);
                NESTED_IS(T20, SAME_BLOCK, Status);
                NESTED_IS(T15, SAME_BLOCK, Data);
                NESTED_IS(EDT, SAME_BLOCK, Status);
            }),
        row<StructsS_RT60_RESULT_TABLE>(
            Rt60ResultTable, nullptr,
            CHECK(StructsS_RT60_RESULT_TABLE, CRt60ResultTable) {
                SAME(NumValidBands);
                // Two levels down, which NESTED_IS can't reach, so the steps are written out. The
                // order is needed: Data must be known to exist before its EDT is asked for, and
                // EDT before its Status is read.
                ASSERT_NE(r.Data.get(), nullptr);
                ASSERT_NE(r.Data->EDT.get(), nullptr);
                EXPECT_TRUE(blockHolds(r.Data->EDT->Status, d.Data.EDT.Status));
            }),
        row<StructsS_SI_RATING_RESULT>(
            SiRatingResult, FILL(CSiRatingResult) { structstest::text(d.ValueStr.String, kpszText); },
            CHECK(StructsS_SI_RATING_RESULT, CSiRatingResult) {
                SAME_TEXT(Title);
                SAME_TEXT(ValueStr);
                // The terms and their values are two separate blocks; ValidValues doesn't shorten
                // either comparison.
                SAME_BLOCK(SpecAdaptTerms);
                SAME_BLOCK(SpecAdaptValues);
                SAME(ValidValues);
            }),
        row<StructsS_SI_IMPORT_ENTRY>(
            SiImportEntry, FILL(CSiImportEntry) { structstest::text(d.Name.String, kpszText); },
            CHECK(StructsS_SI_IMPORT_ENTRY, CSiImportEntry) {
                SAME_ID(EntryType);
                // A block between an enumeration and two texts; read with a wrong length it would
                // shift Name and SubTitle.
                SAME_BLOCK(AvailableMeas);
                SAME_TEXT(Name);
                SAME_TEXT(SubTitle);
            }),
        row<StructsS_SI_IMPORT_EXPLORER_LIST>(
            SiImportExplorerList, FILL(CSiImportExplorerList) { structstest::text(d.Project.String, kpszText); },
            CHECK(StructsS_SI_IMPORT_EXPLORER_LIST, CSiImportExplorerList) {
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
                SAME(ViewPanStart);
                SAME(ViewPanStop);
                SAME_TEXT(Project);
            }),
        row<StructsS_SI_IMPORT_ACTION_DATA>(
            SiImportActionData, nullptr,
            CHECK(StructsS_SI_IMPORT_ACTION_DATA, CSiImportActionData) {
                SAME(SelectedEntryIndex);
                SAME_ID(Action);
            }),
        row<StructsS_STI_RATING>(
            StiRating, nullptr,
            CHECK(StructsS_STI_RATING, CStiRating) {
                SAME_ID(ValueRating);
                SAME_ID(BarRating);
            }),
        row<StructsS_STIPA_MF_TABLE>(
            StipaMfTable, nullptr,
            CHECK(StructsS_STIPA_MF_TABLE, CStipaMfTable) {
                // Four arrays in a row, each compared by name, so two of them taken in the wrong
                // order would show even if the bytes sent were right.
                SAME_BLOCK(LZeq);
                SAME_BLOCK(MF1);
                SAME_BLOCK(MF2);
                SAME_BLOCK(Status);
            }),
        row<StructsS_STIPA_AVERAGING_CYCLE>(
            StipaAveragingCycle, nullptr,
            CHECK(StructsS_STIPA_AVERAGING_CYCLE, CStipaAveragingCycle) {
                SAME_FLOAT(StiValue);
                SAME_FLOAT(LAeqValue);
                SAME_ID(Status);
                SAME_ID(Active);
                SAME_ID(Deletable);
            }),
        row<StructsS_STIPA_AVERAGING>(
            StipaAveraging, nullptr,
            CHECK(StructsS_STIPA_AVERAGING, CStipaAveraging) {
                // The average and the difference are nested values whose floats are compared by
                // bits, as either may be NaN.
                NESTED_IS(AverageValue, SAME_FLOAT, Value);
                NESTED_IS(DeltaValue, SAME_FLOAT, Value);
                SAME_BLOCK(Cycles);
            }),
        row<StructsS_STIPA_AVRG_CYCLE_DELETE>(
            StipaAvrgCycleDelete, nullptr,
            CHECK(StructsS_STIPA_AVRG_CYCLE_DELETE, CStipaAvrgCycleDelete) { SAME_BLOCK(Cycles); }),
        row<StructsS_STIPA_AMBIENT_NOISE_ENTRY>(
            StipaAmbientNoiseEntry, FILL(CStipaAmbientNoiseEntry) { structstest::text(d.Name.String, kpszText); },
            CHECK(StructsS_STIPA_AMBIENT_NOISE_ENTRY, CStipaAmbientNoiseEntry) { SAME_TEXT(Name); }),
        row<StructsS_STIPA_AMBIENT_NOISE_ENTRIES_LIST>(
            StipaAmbientNoiseEntriesList, nullptr,
            CHECK(StructsS_STIPA_AMBIENT_NOISE_ENTRIES_LIST, CStipaAmbientNoiseEntriesList) {
                // The same pattern as the other lists: the entries as raw bytes, the three numbers
                // decoded.
                SAME_BLOCK(ListOfEntries);
                SAME(NumOfAllEntries);
                SAME(ViewPanStart);
                SAME(ViewPanStop);
            }),
    };
}
// The receive path's half on the GUI thread needs no link.
TEST(StructsRoundTripTest, EveryRecordSendsBackTheBytesItReceived)
{
    // Declared before the loop creates a record, so it is destroyed only after the last record has
    // been released.
    KitHarness kit;
    for (const SRoundTrip& r : rows())
    {
        // Adds the record's name to each failure in this pass, also to those raised inside the
        // row's check, which by themselves name only a field.
        SCOPED_TRACE(r.strName);
        // Taken once and kept: the same bytes are applied, compared with what is sent and read by
        // the check.
        const Bytes service = r.service();
        // Must come before the check, which copies a whole service structure out of these bytes.
        // An ASSERT here ends the entire test, so the rows after a failing one don't run.
        ASSERT_EQ(service.size(), static_cast<size_t>(r.iWireSize));
        const KitRef<ParameterParameter> record = r.record();
        // Looked at before anything has been received: a new record must already know its size.
        EXPECT_EQ(record->DataSize, r.iWireSize);
        // Fatal, because the fields of a record that refused its bytes say nothing worth
        // comparing.
        ASSERT_TRUE(structstest::applyReceived(record, service));
        // Covers the fields a check doesn't name: a byte dropped or altered between receiving and
        // sending shows here.
        EXPECT_EQ(structstest::payloadOf(record), service);
        // The bytes alone aren't enough, since a record that mixed up two fields in both
        // directions would still send them back correctly. Reading the fields by name closes that
        // gap.
        r.check(record, service);
    }
}
}  // namespace
}  // namespace structs_round_trip_test
