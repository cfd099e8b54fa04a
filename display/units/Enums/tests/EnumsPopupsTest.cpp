// Popups, generic message windows, their buttons and keys: what a popup id
// and a window id give the shell, the one disable rule as global state
// arrives from the measurement program, and ids no table knows.
#include "DisplayLinkFixture.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace enums_popups_test
{
namespace
{
using namespace displaytest;

// Serves two kinds of test: those that only build objects with make() and read them, and those
// that also feed parameter messages through receive() and watch what the objects then answer.
class EnumsPopupsTest : public DisplayLinkFixture
{
protected:
    // The reference goes into m_aKeep before the id is set and stays there until the fixture is
    // destroyed, so the raw pointer stays usable for the whole test. The id is passed on
    // unchecked, which lets tests hand in -1 or INT32_MIN.
    template <class T>
    T* make(int32_t iId)
    {
        T* p = KitNew<T>();
        m_aKeep.push_back(p);
        p->OnSetID(iId);
        return p;
    }
    // Takes a reference to a button that a getter has just made and reads its name, since a
    // button's text can be empty. pButton is dereferenced and must not be null.
    KitString buttonName(EnumsE_POPUP_BUTTON* pButton)
    {
        m_aKeep.push_back(pButton);
        return pButton->GetEnumName(pButton->ID);
    }
    // The row is dereferenced unchecked, so the name must be one the catalogue has.
    static uint32_t pidOf(const char* pszName) { return static_cast<uint32_t>(ParametersRowByName(pszName)->Pid); }

    std::vector<KitRef<ParameterTypeEnum>> m_aKeep;
};

// A slot gives the catalogue's single object of the parameter the popup
// names (null while that parameter's class is not built).
void expectSlot(ParameterParameter* pSlot, const char* pszName)
{
    if (pszName == nullptr)
    {
        EXPECT_EQ(pSlot, nullptr);
        return;
    }
    SCOPED_TRACE(pszName);
    const SParametersRow* pRow = ParametersRowByName(pszName);
    // An ASSERT in a helper returns from the helper only; the calling test goes on with its next
    // slot.
    ASSERT_NE(pRow, nullptr);
    // Compares addresses, not contents: the slot has to hand out the catalogue's own object. Two
    // nulls are equal as well, so an unbuilt parameter passes, and the Pid is read only behind a
    // null check.
    EXPECT_EQ(pSlot, ParametersObjectByName(pszName));
    if (pSlot)
    {
        EXPECT_EQ(pSlot->Pid, pRow->Pid);
    }
}

TEST_F(EnumsPopupsTest, APopupGivesItsParametersButtonsCaptionAndMessage)
{
    struct SCase
    {
        int32_t iId;
        const char* pszName;
        // Names left out become null, so {} expects no parameter at all. Popup 11 fills slots 0
        // and 4: its three nullptr entries skip 1..3, and slot 5 is null by omission.
        const char* apszSlot[6];   // slots 0..5; slot 3 is always none
        const char* pszButton1;
        const char* pszButton2;
        const char16_t* pszCaption;
        const char16_t* pszText;
    };
    // Rows from numbered series would expose a shifted table: popups 13 and 17 are four apart, and
    // so are the panels 1 and 5 they must name.
    const SCase aCases[] = {
        {0, "DEFAULT", {}, "EMPTY", "EMPTY", u"", u""},
        {1, "GENERIC_CORE", {}, "EMPTY", "EMPTY", u"", u""},
        {5, "ZE_VIEW", {}, "EMPTY", "EMPTY", u"", u""},
        {9, "SOC_LOWER_THAN_25", {}, "OK", "EMPTY", u"Warning", u"Battery low! Please charge"},
        {11, "PROGRESS_POPUP_AUDIENCE", {"SLM_K_SET_AUDIENCE_PROGRESS_BAR", nullptr, nullptr, nullptr, "SLM_K_SET_AUDIENCE_RUN_BUTTON"},
         "EMPTY", "CANCEL", u"", u""},
        {13, "PANEL_SETTINGS_0", {"SLM_PANEL_1_SIGNAL", "SLM_PANEL_1_LIMIT_ON"}, "OK", "CANCEL", u"", u""},
        {17, "PANEL_SETTINGS_4", {"SLM_PANEL_5_SIGNAL", "SLM_PANEL_5_LIMIT_ON"}, "OK", "CANCEL", u"", u""},
        {34, "WIFI_PASSWORD_SETTER", {"NM_WIFI_PSK", "NM_WIFI_ACCESS_POINT_SELECTED"}, "OK", "EMPTY", u"", u""},
        {39, "SET_TIME_ZONE", {"TIME_ZONE"}, "OK", "EMPTY", u"", u""},
        {73, "AUTO_SAVE_OFF", {"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", "REPORT_COMMENT", nullptr, "MEASUREMENT_NAME_PREFIX"},
         "SAVE", "CANCEL", u"Save Result", u""},
        {75, "GLIDING_EQ_T1", {"SLM_GLIDLEQ_1"}, "OK", "CANCEL", u"Average Time §", u"Average Time §"},
        {82, "PROJECT_SELECTOR", {nullptr, nullptr, "PROJECT_SELECTED", nullptr, "PROJECT_LIST_SCROLL_IDX", "PROJECT_LIST"},
         "EMPTY", "EMPTY", u"Select folder", u""},
        {88, "SHUT_DOWN", {nullptr, nullptr, nullptr, nullptr, "SYSTEM_SHUT_DOWN"}, "EMPTY", "CANCEL", u"Shutdown", u""},
        {91, "MEAS_SERIES_ADD_MEASUREMENT", {}, "SAVE", "CANCEL", u"", u"Save"},
        {92, "SHUT_DOWN_IN_PROGRESS", {}, "ADD", "SKIP", u"", u"Shutdown"},
        {93, "RESTART_IN_PROGRESS", {}, "ADD", "SKIP", u"", u"Restart"},
        {100, "SLM_SERIES_POS_SETTER",
         {"SLM_MEAS_SERIES_NUM_OF_POSITIONS", "SLM_MEAS_SERIES_VISIBLE_POSITION", nullptr, nullptr, "SLM_MEAS_SERIES_POSITION_INCR", "MEAS_FUNCTION"},
         "EMPTY", "EMPTY", u"", u"Pos #"},
        {115, "FIRMWARE_LOCK_CONFIRMATION", {"FW_UPDATE_LOCK_STATUS"}, "OK", "CANCEL", u"Warning",
         u"FW updates will be disabled.\nThis action cannot be undone."},
        {119, "STIPA_AVERAGING", {"STIPA_AVERAGE_DATA", "STIPA_NOISE_ADDED", "UNITS_STI"}, "EMPTY", "CLOSE", u"Averaging", u""},
        {122, "STIPA_NOISE_SETTER_500", {"STIPA_AN_SPEC_500"}, "OK", "EMPTY", u"", u""},
        {123, "STIPA_NOISE_SETTER_1000", {"STIPA_AN_SPEC_1K"}, "OK", "EMPTY", u"", u""},
        {136, "STIPA_AN_MEASURE_PROGRESS", {"STIPA_AMBIENT_NOISE_PROGRESS"}, "EMPTY", "STOP", u"", u""},
        {137, "LAN_NETWORK_ADVANCED_SETUP", {}, "APPLY", "CANCEL", u"LAN advanced settings", u""},
        {149, "SENSOR_ADJ_PASSWORD_SETTER", {"SENSOR_ADJUSTMENT_PASSWORD"}, "OK", "EMPTY", u"", u""},
        {168, "SLM_MARKER_MANUAL_NAME_SET_6", {"SLM_MARKER_BUTTON_6_NAME"}, "OK", "EMPTY", u"", u""},
        {171, "SLM_MARKER_PERIODIC_OFFSET", {"SLM_MARKER_PERIODIC_OFFSET_UI_VAL"}, "OK", "CANCEL", u"Offset", u""},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.iId);
        auto* pPopup = make<EnumsE_POPUPS>(c.iId);
        EXPECT_EQ(pPopup->GetEnumName(c.iId), KitString(c.pszName));
        // A popup's caption is its short text and its message the long one, so id 9 gives
        // "Warning" here and "Battery low! Please charge" below.
        EXPECT_EQ(pPopup->GetTextShortByEnum(c.iId), KitString(c.pszCaption));
        EXPECT_EQ(pPopup->GetTextByEnum(c.iId), KitString(c.pszText));
        expectSlot(pPopup->OnGetPopupParameter(), c.apszSlot[0]);
        expectSlot(pPopup->OnGetPopupParameter1(), c.apszSlot[1]);
        expectSlot(pPopup->OnGetPopupParameter2(), c.apszSlot[2]);
        expectSlot(pPopup->OnGetPopupParameter4(), c.apszSlot[4]);
        expectSlot(pPopup->OnGetPopupParameter5(), c.apszSlot[5]);
        EXPECT_EQ(buttonName(pPopup->OnGetButton1()), KitString(c.pszButton1));
        EXPECT_EQ(buttonName(pPopup->OnGetButton2()), KitString(c.pszButton2));
    }
    // Values, texts, enumerations and unit sets are built: their slots hold
    // their objects.
    EXPECT_EQ(make<EnumsE_POPUPS>(13)->OnGetPopupParameter1(), EwGetAutoObject(ParametersSLM_PANEL_1_LIMIT_ON));
    // These fetch the expected object by its own declaration, so unlike expectSlot they do not
    // rest on the catalogue's lookup by name.
    EXPECT_EQ(make<EnumsE_POPUPS>(17)->OnGetPopupParameter1(), EwGetAutoObject(ParametersSLM_PANEL_5_LIMIT_ON));
    EXPECT_EQ(make<EnumsE_POPUPS>(34)->OnGetPopupParameter(), EwGetAutoObject(ParametersNM_WIFI_PSK));
    EXPECT_EQ(make<EnumsE_POPUPS>(39)->OnGetPopupParameter(), EwGetAutoObject(ParametersTIME_ZONE));
    EXPECT_EQ(make<EnumsE_POPUPS>(88)->OnGetPopupParameter4(), EwGetAutoObject(ParametersSYSTEM_SHUT_DOWN));
    EXPECT_EQ(make<EnumsE_POPUPS>(100)->OnGetPopupParameter5(), EwGetAutoObject(ParametersMEAS_FUNCTION));
    EXPECT_EQ(make<EnumsE_POPUPS>(11)->OnGetPopupParameter(), EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_PROGRESS_BAR));
    EXPECT_NE(make<EnumsE_POPUPS>(119)->OnGetPopupParameter2(), nullptr);
}

TEST_F(EnumsPopupsTest, EveryReadOfAButtonIsANewObject)
{
    auto* pPopup = make<EnumsE_POPUPS>(91);
    // Both references are held together. Were the first object released before the second read,
    // the new one could get the same address and the comparison would prove nothing.
    KitRef<EnumsE_POPUP_BUTTON> first = pPopup->OnGetButton1();
    KitRef<EnumsE_POPUP_BUTTON> second = pPopup->OnGetButton1();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->ID, 5);
    EXPECT_EQ(second->ID, 5);
    // Id 5 is SAVE. Changing the first button to 0 must leave the second at 5, so no state is
    // shared between reads.
    first->OnSetID(0);
    EXPECT_EQ(second->ID, 5);
    auto* pWindow = make<EnumsE_POPUP_WINDOW>(6);
    KitRef<EnumsE_POPUP_BUTTON> apply = pWindow->OnGetButton1();
    EXPECT_NE(apply.get(), pWindow->OnGetButton1());
    KitRef<EnumsE_HW_KEY> key = apply->OnGetHwKey();
    EXPECT_NE(key.get(), apply->OnGetHwKey());
}

TEST_F(EnumsPopupsTest, EachButtonAnswersItsHardwareKey)
{
    // Ids 12 and -1 lie outside the buttons 0..11 and still answer ESC; button 0 alone has NO_KEY.
    const std::pair<int32_t, const char*> aCases[] = {
        {0, "NO_KEY"}, {1, "ESC"}, {2, "OK"},  {3, "OK"},   {4, "OK"},   {5, "OK"},  {6, "ESC"},
        {7, "OK"},     {8, "OK"},  {9, "ESC"}, {10, "ESC"}, {11, "ESC"}, {12, "ESC"}, {-1, "ESC"},
    };
    for (auto [iButton, pszKey] : aCases)
    {
        SCOPED_TRACE(iButton);
        KitRef<EnumsE_HW_KEY> key = make<EnumsE_POPUP_BUTTON>(iButton)->OnGetHwKey();
        EXPECT_EQ(key->GetEnumName(key->ID), KitString(pszKey));
    }
    auto* pButton = make<EnumsE_POPUP_BUTTON>(8);
    EXPECT_EQ(pButton->GetEnumName(8), KitString("CLOSE"));
    EXPECT_EQ(pButton->GetTextByEnum(8), KitString("Close"));
    EXPECT_EQ(pButton->GetTextShortByEnum(8), KitString("Close"));
    EXPECT_EQ(pButton->GetTextByEnum(9), KitString("STOP"));
    EXPECT_EQ(pButton->GetTextByEnum(0), KitString(""));
    auto* pKey = make<EnumsE_HW_KEY>(2);
    EXPECT_EQ(pKey->GetTextByEnum(2), KitString(""));
}

TEST_F(EnumsPopupsTest, AWindowGivesTitleTextsTheirParametersAndButtons)
{
    struct SCase
    {
        int32_t iId;
        const char* pszName;
        const char16_t* pszTitle;
        const char16_t* pszText1;
        const char* pszParam1;
        const char16_t* pszText2;
        const char* pszParam2;
        const char* pszButton1;
        const char* pszButton2;
    };
    // A parameter is named for exactly those texts that hold a §: window 6 has one in each text
    // and two parameters, window 61 has one in the first text only. The § itself is expected back
    // unfilled.
    const SCase aCases[] = {
        {0, "TEST", u"Test Popup Window", u"this is a very nice Test popup to see whether it works § times",
         "SLM_PANEL_1_VALUE", u"Greets from the programmer §", "SLM_K_SET_AUDIENCE_TIME_STRING", "OK", "EMPTY"},
        {1, "CALIBRATION_RUNNING", u"Calibration", u"Calibration running…", nullptr, u"", nullptr, "CANCEL", "EMPTY"},
        {6, "CALIBRATION_FINISHED", u"Calibration", u"Calibration finished\nDelta from last calib.: §",
         "SENSOR_CALIB_DELTA_LAST_POPUP", u"Delta from initial:  §", "SENSOR_CALIB_DELTA_INITIAL_POPUP", "APPLY", "CANCEL"},
        {14, "STORAGE_FULL_MEAS_STOP", u"Error", u"Storage device is full.\nMeasurement is stopped.\nData stored in folder\n§",
         "PROJECT_NAME_SAVE", u"as measurement\n§", "CURRENT_MEASUREMENT_NAME", "OK", "EMPTY"},
        {28, "FW_UPDATE_SUCCESFUL", u"Firmware update", u"Firmware update successful", nullptr, u"", nullptr, "OK", "EMPTY"},
        {30, "CONFIG_LOAD_ERROR_RESPONSE", u"Error", u"§", "CONFIG_LOAD_ERROR", u"§", "CONFIG_LOAD_PARSER_ERROR_TEXT", "OK",
         "EMPTY"},
        {31, "CONFIG_LOAD_WARNING_RESPONSE", u"Warning", u"§", "CONFIG_LOAD_ERROR", u"§", "CONFIG_LOAD_PARSER_ERROR_TEXT", "OK",
         "EMPTY"},
        {61, "MEAS_RESTART_ON_TIME_CORRECTION", u"Warning",
         u"The time was corrected to an external source, and the measurement was restarted.\nCorrection: § ms",
         "AUDIO_CLOCK_TIME_SHIFT", u"", nullptr, "OK", "EMPTY"},
        {62, "STORAGE_FORMAT_CONFIRM", u"Warning", u"Format §?\nAll data on the storage will be erased.", "STORAGE_NAME_FOR_POPUP",
         u"", nullptr, "OK", "CANCEL"},
        {63, "STORAGE_FORMAT_WORKING", u"Working", u"Formatting § …", "STORAGE_NAME_FOR_POPUP", u"", nullptr, "EMPTY", "EMPTY"},
        {69, "CIC_FAILED_INTERNAL_ERROR", u"Error", u"Could not measure CIC.\nAn internal error occurred.", nullptr, u"", nullptr,
         "OK", "EMPTY"},
        {70, "END_EMPTY_PARTITION", u"End Partition", u"No measurements recorded. Save the partition for a later resume?", nullptr,
         u"", nullptr, "SAVE", "DISCARD"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.iId);
        auto* pWindow = make<EnumsE_POPUP_WINDOW>(c.iId);
        EXPECT_EQ(pWindow->GetEnumName(c.iId), KitString(c.pszName));
        EXPECT_EQ(pWindow->OnGetTitle(), KitString(c.pszTitle));
        EXPECT_EQ(pWindow->GetTextByEnum(c.iId), KitString(c.pszText1));
        // Unlike a popup, a window has no caption in its short text; title and second text come
        // from getters of their own.
        EXPECT_EQ(pWindow->GetTextShortByEnum(c.iId), KitString(""));
        EXPECT_EQ(pWindow->OnGetText2(), KitString(c.pszText2));
        expectSlot(pWindow->OnGetText1Param(), c.pszParam1);
        expectSlot(pWindow->OnGetText2Param(), c.pszParam2);
        EXPECT_EQ(buttonName(pWindow->OnGetButton1()), KitString(c.pszButton1));
        EXPECT_EQ(buttonName(pWindow->OnGetButton2()), KitString(c.pszButton2));
    }
    EXPECT_EQ(make<EnumsE_POPUP_WINDOW>(62)->OnGetText1Param(), EwGetAutoObject(ParametersSTORAGE_NAME_FOR_POPUP));
    EXPECT_EQ(make<EnumsE_POPUP_WINDOW>(0)->OnGetText2Param(), EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_TIME_STRING));
    EXPECT_EQ(make<EnumsE_POPUP_WINDOW>(30)->OnGetText1Param(), EwGetAutoObject(ParametersCONFIG_LOAD_ERROR));

    // Ids 15..27 are no window, nor is anything outside 0..70: their
    // properties are window 0's, their texts "Name Not Found".
    for (int32_t iId : {15, 27, 72, -1, INT32_MIN})
    {
        SCOPED_TRACE(iId);
        // 15 and 27 are the two ends of the gap, 72 is the first id above 71, -1 the first below
        // 0, and INT32_MIN the lowest id the type can hold.
        auto* pWindow = make<EnumsE_POPUP_WINDOW>(iId);
        EXPECT_EQ(pWindow->OnGetTitle(), KitString("Test Popup Window"));
        EXPECT_EQ(pWindow->OnGetText2(), KitString("Greets from the programmer §"));
        EXPECT_EQ(pWindow->OnGetText1Param(), ParametersObjectByName("SLM_PANEL_1_VALUE"));
        EXPECT_EQ(pWindow->OnGetText2Param(), EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_TIME_STRING));
        EXPECT_EQ(buttonName(pWindow->OnGetButton1()), KitString("OK"));
        EXPECT_EQ(buttonName(pWindow->OnGetButton2()), KitString("EMPTY"));
        // The lookup by id does not share that fallback, so an unknown id gives window 0's title
        // and buttons but not its text.
        EXPECT_EQ(pWindow->GetTextByEnum(iId), KitString("Name Not Found"));
    }
}

TEST_F(EnumsPopupsTest, WindowsListTheirIdsInTheirOwnOrder)
{
    auto* pWindow = make<EnumsE_POPUP_WINDOW>(0);
    // The pairs are the ends of runs: indexes 0..11 hold ids 0..11, 12..16 hold 35..39, 17..19
    // hold 12..14, 20..23 hold 40..43, 24..30 hold 28..34, 31 holds 70, 32..57 hold 44..69 and 58
    // holds 71. That makes 59 entries, so index 59 is the first without an id.
    const std::pair<int32_t, int32_t> aCases[] = {{0, 0},   {11, 11}, {12, 35}, {16, 39}, {17, 12}, {19, 14}, {20, 40},
                                                  {23, 43}, {24, 28}, {30, 34}, {31, 70}, {32, 44}, {57, 69}, {58, 71}, {59, -1}};
    for (auto [iIndex, iId] : aCases)
        EXPECT_EQ(pWindow->GetIDByIndex(iIndex), iId) << iIndex;
}

// A failed configuration load shows the result code's text in the window.
TEST_F(EnumsPopupsTest, TheConfigurationWindowShowsTheResultCodeItIsSent)
{
    ready();
    // Fetched and held before the messages arrive, so the test shows that an object already handed
    // out follows the received value.
    KitRef<ParameterParameter> code = make<EnumsE_POPUP_WINDOW>(30)->OnGetText1Param();
    ASSERT_NE(code.get(), nullptr);
    receive(pidOf("CONFIG_LOAD_ERROR"), le32(15));
    EXPECT_EQ(code->GetValueAsString(), KitString("Configuration file format invalid"));
    // Code 0 has to replace the earlier text with an empty one.
    receive(pidOf("CONFIG_LOAD_ERROR"), le32(0));
    EXPECT_EQ(code->GetValueAsString(), KitString(""));
}

TEST_F(EnumsPopupsTest, CemRestrictionsDisableTheTwoCalibrationResultWindows)
{
    ready();
    // As the application wires them; held, since an observer keeps nothing alive.
    KitRef<ParameterTypeUint32> stateA = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
    KitRef<ParameterTypeUint32> stateB = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
    // An observer links each state parameter to the device's update slot, so that a word received
    // for the parameter is passed on to the device. Words A and B have separate slots and need one
    // observer each.
    EwAttachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateASlot), stateA.get(), 0);
    EwAttachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateBSlot), stateB.get(), 0);
    auto* pWindow = make<EnumsE_POPUP_WINDOW>(0);
    // Asks every listed window and returns the disabled ids in index order, so a comparison with
    // {6, 7} also shows that no other window is disabled. Each call reads the state anew.
    auto disabled = [&] {
        std::vector<int32_t> aIds;
        for (int32_t iIndex = 0; iIndex < pWindow->NoOfEntries; ++iIndex)
            if (pWindow->GetDisableByEnum(pWindow->GetIDByIndex(iIndex)))
                aIds.push_back(pWindow->GetIDByIndex(iIndex));
        return aIds;
    };
    const uint32_t u32B = pidOf("GLOBAL_STATE_SET_B");
    const uint32_t u32A = pidOf("GLOBAL_STATE_SET_A");
    // 0x4000 is bit 14 alone.
    receive(u32B, le32(0x4000));
    EXPECT_EQ(disabled(), (std::vector<int32_t>{6, 7}));
    EXPECT_FALSE(pWindow->GetDisableByEnum(-1));
    // Bit 14 is set along with the 31 others, none of which may disable a further window.
    receive(u32B, le32(0xFFFFFFFF));
    EXPECT_EQ(disabled(), (std::vector<int32_t>{6, 7}));
    // Clearing the word has to lift the restriction again.
    receive(u32B, le32(0));
    EXPECT_TRUE(disabled().empty());
    // Neighbouring bits and the same bit of word A are other states.
    receive(u32B, le32(0xFFFFBFFF));
    // 0xFFFFBFFF is every bit but 14. Word B now lacks just the bit that word A has, so a rule
    // that read the wrong word or a wrong bit would disable the windows here.
    receive(u32A, le32(0x4000));
    EXPECT_TRUE(disabled().empty());
}

TEST_F(EnumsPopupsTest, IdsOutsideThePopupsHaveNoParametersAndEmptyButtons)
{
    // 172 is the first id past the popups 0..171, and the two INT32 limits are the extremes of the
    // id's type.
    for (int32_t iId : {-1, 172, 1000, INT32_MIN, INT32_MAX})
    {
        SCOPED_TRACE(iId);
        auto* pPopup = make<EnumsE_POPUPS>(iId);
        EXPECT_EQ(pPopup->OnGetPopupParameter(), nullptr);
        EXPECT_EQ(pPopup->OnGetPopupParameter1(), nullptr);
        EXPECT_EQ(pPopup->OnGetPopupParameter2(), nullptr);
        EXPECT_EQ(pPopup->OnGetPopupParameter4(), nullptr);
        EXPECT_EQ(pPopup->OnGetPopupParameter5(), nullptr);
        // Parameters are null for an unknown id but buttons are not: the caller gets an object
        // named EMPTY, which buttonName can dereference.
        EXPECT_EQ(buttonName(pPopup->OnGetButton1()), KitString("EMPTY"));
        EXPECT_EQ(buttonName(pPopup->OnGetButton2()), KitString("EMPTY"));
        EXPECT_EQ(pPopup->GetTextByEnum(iId), KitString("Name Not Found"));
    }
    // Slots 3, 6 and 7 are none for every id, and no read traces anything.
    m_Kit.ClearConsole();
    // One object is moved through the ids with OnSetID, so every read has to follow the id now
    // held. The bound is inclusive: id POPUP_COUNT itself is read too.
    auto* pPopup = make<EnumsE_POPUPS>(0);
    for (int32_t iId = -1; iId <= EnumsE_POPUPS::POPUP_COUNT; ++iId)
    {
        pPopup->OnSetID(iId);
        EXPECT_EQ(pPopup->OnGetPopupParameter3(), nullptr) << iId;
        EXPECT_EQ(pPopup->OnGetPopupParameter6(), nullptr) << iId;
        EXPECT_EQ(pPopup->OnGetPopupParameter7(), nullptr) << iId;
        // The five getters share one signature, so their member pointers fit in one list. The
        // results are dropped; only what the reads might print matters.
        for (auto pfn : {&EnumsE_POPUPS::OnGetPopupParameter, &EnumsE_POPUPS::OnGetPopupParameter1,
                         &EnumsE_POPUPS::OnGetPopupParameter2, &EnumsE_POPUPS::OnGetPopupParameter4,
                         &EnumsE_POPUPS::OnGetPopupParameter5})
            (pPopup->*pfn)();
        KitRef<EnumsE_POPUP_BUTTON> button = pPopup->OnGetButton1();
        KitRef<EnumsE_HW_KEY> key = button->OnGetHwKey();
    }
    m_Kit.Settle();
    EXPECT_EQ(m_Kit.Console(), "");
}

// The keys a user types reach the display with the popups that edit them;
// a trace of such a popup's objects names them and never shows the key.
TEST_F(EnumsPopupsTest, TracingAPopupsObjectsShowsNoStoredKey)
{
    const char* pszKey = "wifi-psk-Secret1";
    // The key fills the first 16 bytes, and the 100 zero bytes after it end the text.
    Bytes field(116, 0);
    std::memcpy(field.data(), pszKey, std::strlen(pszKey));
    KitRef<StructsS_STRING> psk = EwGetAutoObject(ParametersNM_WIFI_PSK);
    receive(pidOf("NM_WIFI_PSK"), field);
    // If the key had not arrived, its absence from the trace would prove nothing, so the test
    // stops here.
    ASSERT_EQ(psk->String, KitString(pszKey));

    m_Kit.ClearConsole();
    // Standard output and the harness console are both watched from here on and joined below, so
    // the check does not depend on which one a trace goes to.
    testing::internal::CaptureStdout();
    auto* pPopup = make<EnumsE_POPUPS>(34);
    EwTrace("%s%*%s%*", "Popup ", pPopup, " edits ", pPopup->OnGetPopupParameter());
    EwTrace("%s%*", "and shows ", pPopup->OnGetPopupParameter1());
    const std::string strOut = testing::internal::GetCapturedStdout() + m_Kit.Console();
    // Shows that the trace did describe the object, by its class; empty output would otherwise
    // pass the next check.
    EXPECT_NE(strOut.find("Structs::S_STRING"), std::string::npos) << strOut;
    // Any four characters in a row count as showing the key: with 16 characters u runs 0..12,
    // which gives 13 pieces. The search is case-sensitive, so an upper-case WIFI in a name is no
    // match. With u + 4 on the left, a key shorter than four gives no pass, where an unsigned
    // subtraction would wrap.
    for (size_t u = 0; u + 4 <= std::strlen(pszKey); ++u)
        EXPECT_EQ(strOut.find(std::string(pszKey + u, 4)), std::string::npos) << strOut;
}
}  // namespace
}  // namespace enums_popups_test
