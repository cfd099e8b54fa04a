// Every parameter of the catalogue has its object now that the records are
// built; a record parameter's object is the size of the service programs'
// data type of that parameter; and every popup slot that names a record
// parameter gives its object.
#include "Parameters/Parameters.h"
#include "StructsTestSupport.h"
#include "kit/testing/KitHarness.h"

#include "CParams.h"
#include "ParamDataTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace structs_catalogue_test
{
namespace
{
using Qor_Engine::CParamDataTypes;
using Qor_Engine::CParams;

// Compares the display's parameter catalogue with the tables of the service programs, then checks
// that popups and popup windows lead to the catalogue's objects. The first test joins the two
// sides by parameter name and compares class name and size for the rows whose class is a record.
// The second sets an id on one popup object, reads its slots and expects the very object that a
// lookup by name returns. A new popup slot for a record therefore needs a line in the table here
// to be covered.
TEST(StructsCatalogueTest, EveryRowHasItsObjectAndARecordIsItsDataTypesSize)
{
    KitHarness kit;
    // The name is the link between both tables; their indexes need not agree.
    std::map<std::string, CParamDataTypes::Enum> typeByName;
    for (uint32_t i = 0; i < CParams::ENUM_N; ++i)
        typeByName[CParams::m_pi8ParamNameTable[i]] = CParams::m_eDataTypeTable[i];
    std::map<int32_t, int> accesses;
    // Counts the access entries that point at a row. A row without an entry reads as 0 from the
    // map, a doubled one as 2, and both fail the check for 1.
    for (const SParametersAccess& access : kaParametersAccess)
        ++accesses[access.iRow];
    for (int32_t iRow = 0; iRow < kParametersCount; ++iRow)
    {
        const SParametersRow& row = kaParametersCatalogue[iRow];
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(accesses[iRow], 1);
        const KitRef<ParameterParameter> object = ParametersObjectByName(row.Name);
        ASSERT_NE(object.get(), nullptr);
        // Rows of other classes are done once their object exists. The 9 is the length of
        // "StructsS_": StructsS_MEAS_VAL + 9 leaves MEAS_VAL, so the expected type name is
        // Structs::S_MEAS_VAL.
        if (std::strncmp(row.ClassName, "StructsS_", 9) != 0)
            continue;
        EXPECT_EQ(std::string(object->GetClass()->TypeName), std::string("Structs::S_") + (row.ClassName + 9));
        // at() throws for a name that the service table lacks, which fails the test instead of
        // adding an empty entry as [] would.
        const Qor_Engine::CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(typeByName.at(row.Name));
        ASSERT_NE(pType, nullptr);
        // A record refuses a payload of another size, so a mismatch here would lose that
        // parameter's messages.
        EXPECT_EQ(object->DataSize, static_cast<int32_t>(pType->getSizeOfBasicType()));
    }
}

// A slot's object is the catalogue's object of the parameter the popup
// names; slots of text, value and enumeration parameters are shown in the
// popup tests.
TEST(StructsCatalogueTest, EveryPopupSlotThatNamesARecordGivesItsObject)
{
    KitHarness kit;
    struct SSlot
    {
        int32_t iPopup;
        int32_t iSlot;
        const char* pszName;
    };
    const SSlot aSlots[] = {
        {33, 0, "SENSOR_UI_SENSITIVITY"},
        {34, 1, "NM_WIFI_ACCESS_POINT_SELECTED"},
        {48, 0, "SLM_RECORDING_SELECTED_SIGNALS"},
        {58, 0, "SLM_RECORDING_SELECTED_SIGNALS"},
        {61, 0, "NM_HIDDEN_NETWORK_CONNECT"},
        {64, 0, "NM_HIDDEN_NETWORK_CONNECT"},
        {66, 0, "SLM_SPECTRUM_ZOOM_PAN_X"},
        {66, 1, "SLM_SPECTRUM_RESULT"},
        {67, 0, "SLM_SPECTRUM_ZOOM_PAN_Y"},
        {68, 0, "FILE_EXPLORER_CONTENT"},
        {80, 0, "STORAGE_DEVICE_CURRENT"},
        {82, 5, "PROJECT_LIST"},
        {84, 0, "FILE_EXPLORER_MEASUREMENT_METADATA"},
        {85, 0, "FILE_EXPLORER_MEASUREMENT_INFO"},
        {87, 0, "FILE_HISTORY_CONTENT"},
        {95, 0, "NM_ACTIVE_CONNECTION_STATUS"},
        {98, 1, "RT60_LEVEL_LIVE"},
        {107, 0, "SI_PARTITION_AREA_SIZE_UI"},
        {110, 1, "SI_SPECTRUM_RESULT"},
        {112, 1, "SLM_XT_CHART_DATA"},
        {117, 0, "SI_IMPORT_SRC_ROOM_CONTENT"},
        {117, 2, "SI_IMPORT_SRC_ROOM_ACTION"},
        {118, 2, "SI_IMPORT_RCV_ROOM_ACTION"},
        {119, 0, "STIPA_AVERAGE_DATA"},
        {128, 4, "LOADED_MEASUREMENT_PATH"},
        {131, 5, "STIPA_AMBIENT_NOISE_LIST"},
        {135, 0, "FILE_EXPLORER_DELETE_OPERATION_INFO"},
        {170, 0, "SLM_MARKER_UI_BUTTON_PANEL_INFO"},
    };
    const KitRef<EnumsE_POPUPS> popup = KitNew<EnumsE_POPUPS>();
    for (const SSlot& s : aSlots)
    {
        SCOPED_TRACE(testing::Message() << "popup " << s.iPopup << " slot " << s.iSlot);
        popup->OnSetID(s.iPopup);
        // The position in this array is the slot number, so iSlot must stay within 0 to 5.
        ParameterParameter* apSlot[] = {popup->OnGetPopupParameter(),  popup->OnGetPopupParameter1(),
                                        popup->OnGetPopupParameter2(), popup->OnGetPopupParameter3(),
                                        popup->OnGetPopupParameter4(), popup->OnGetPopupParameter5()};
        ParameterParameter* pExpected = ParametersObjectByName(s.pszName);
        // Without this check a wrong name and an empty slot could both be null and compare equal.
        ASSERT_NE(pExpected, nullptr);
        EXPECT_NE(EwCastObject<ParameterTypeDataProvider>(pExpected), nullptr);
        EXPECT_EQ(apSlot[s.iSlot], pExpected);
    }

    struct SText
    {
        int32_t iWindow;
        const char* pszText1;
        const char* pszText2;
    };
    const SText aTexts[] = {
        {0, "SLM_PANEL_1_VALUE", "SLM_K_SET_AUDIENCE_TIME_STRING"},
        {6, "SENSOR_CALIB_DELTA_LAST_POPUP", "SENSOR_CALIB_DELTA_INITIAL_POPUP"},
        {68, "SLM_CIC_F1_BACKGROUND_NOISE", "SLM_CIC_F2_BACKGROUND_NOISE"},
    };
    const KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    for (const SText& t : aTexts)
    {
        SCOPED_TRACE(testing::Message() << "window " << t.iWindow);
        window->OnSetID(t.iWindow);
        EXPECT_EQ(window->OnGetText1Param(), ParametersObjectByName(t.pszText1));
        EXPECT_EQ(window->OnGetText2Param(), ParametersObjectByName(t.pszText2));
        // Equality alone would also hold for two null pointers.
        EXPECT_NE(window->OnGetText1Param(), nullptr);
    }
}
}  // namespace
}  // namespace structs_catalogue_test
