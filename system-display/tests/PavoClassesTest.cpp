// Pavo's whole choice of classes, as the program makes it at its start:
// the system screens and every popup id up to its last against the class
// the system display must open for it.
#include "Application/ApplicationPopupClasses.h"
#include "ClassTableCheck.h"
#include "Pavo.h"
#include "PavoPopupTable.h"
#include "Utils/UtilsScreen.h"

#include <gtest/gtest.h>

namespace pavo_classes_test
{
namespace
{
using namespace displaytest;

// Only the system screens, their pages and onboarding open here: the id
// of a measurement screen leaves the system display without a container.
bool pavoShows(int32_t iType)
{
    return iType == 4 || iType == 5 || iType == 8;
}

// Every popup id up to the system display's last; a null class opens
// nothing.
const SPopupClassRow kPopups[] = {
    {0, 0, nullptr},
    {1, 1, "PopupsGenericCorePopup"},
    {2, 3, "PopupsBitmapPopup_Timeout"},
    {4, 19, nullptr},
    {20, 20, "PopupsWifiMore"},
    {21, 31, nullptr},
    {32, 32, "PopupsNumericalFloatKeyboard"},
    {33, 33, nullptr},
    {34, 35, "PopupsAlphaNumericalKeyboard"},
    {36, 36, "PopupsMessagePopupViewError"},
    {37, 40, nullptr},
    {41, 41, "PopupsQuickMenu"},
    {42, 45, nullptr},
    {46, 46, "PopupsGenericMessagePopup"},
    {47, 58, nullptr},
    {59, 59, "PopupsMainMenu"},
    {60, 60, "PopupsAlphaNumericalKeyboard"},
    {61, 61, "PopupsAddHiddenNetwork"},
    {62, 62, "PopupsAlphaNumericalKeyboard_HiddenSSID"},
    {63, 63, "PopupsAlphaNumericalKeyboard_HiddenUsername"},
    {64, 64, "PopupsAlphaNumericalKeyboard_HiddenPassword"},
    {65, 65, "PopupsDebug"},
    {66, 73, nullptr},
    {74, 74, "PopupsAlphaNumericalKeyboard"},
    {75, 78, nullptr},
    {79, 79, "PopupsFontPopup"},
    {80, 80, "PopupsFormatStorage"},
    {81, 81, "PopupsGenericMessagePopup"},
    {82, 82, "PopupsProjectSelector"},
    {83, 83, "PopupsAlphaNumericalKeyboard"},
    {84, 84, "PopupsFileMore"},
    {85, 85, "PopupsFileInfo"},
    {86, 86, "PopupsFileDeleteConfirm"},
    {87, 87, "PopupsFileHistoryList"},
    {88, 88, "PopupsShutdown"},
    {89, 89, "PopupsWorkingMessage"},
    {90, 91, nullptr},
    {92, 93, "PopupsShutDown_Progress"},
    {94, 94, nullptr},
    {95, 95, "PopupsConnectedWifiMenu"},
    {96, 98, nullptr},
    {99, 99, "PopupsAlphaNumericalKeyboard"},
    {100, 107, nullptr},
    {108, 108, "PopupsDataUsagePopup"},
    {109, 114, nullptr},
    {115, 115, "PopupsFWLockConfirmation"},
    {116, 132, nullptr},
    {133, 133, "PopupsAlphaNumericalKeyboard"},
    {134, 134, nullptr},
    {135, 135, "PopupsFileDeleteProgress"},
    {136, 136, nullptr},
    {137, 137, "PopupsLANNetworkDetails"},
    {138, 138, "PopupsWLANNetworkDetails"},
    {139, 146, "PopupsIpAddressKeyboardString"},
    {147, 147, "PopupsMessagePopupViewInfo"},
    {148, 148, "PopupsMicLockConfirmation"}
};

TEST(PavoClassesTest, EverySystemScreenAndPopupIdOpensItsClass)
{
    ASSERT_TRUE(PavoChooseClasses());
    ExpectScreenClasses(UtilsScreenClasses, kScreenClassRows, pavoShows);
    ExpectPopupClasses(ApplicationPopupClasses, kPopups);
    EXPECT_TRUE(ApplicationPopupClasses[0].Silent);
}

TEST(PavoClassesTest, APopupRowLeftOutIsNamed)
{
    ApplicationPopupClassTable table = PavoPopupClasses();
    EXPECT_EQ(ApplicationFirstPopupWithoutClass(table, kPavoNoPopup, kPavoLastPopup + 1), -1);
    for (size_t id : {32, 80, 148})
    {
        SCOPED_TRACE(id);
        ApplicationPopupClassTable missing = table;
        missing[id] = {};
        EXPECT_EQ(ApplicationFirstPopupWithoutClass(missing, kPavoNoPopup, kPavoLastPopup + 1), static_cast<int32_t>(id));
    }
}
}  // namespace
}  // namespace pavo_classes_test
