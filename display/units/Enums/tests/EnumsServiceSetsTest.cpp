// Every enumeration here against the service programs' value set of the same
// values: a display member's id and name are those of the service member
// that sends the id, ids the service programs keep free are none here, and
// the popups' and windows' buttons, parameters and disable rule are the
// service programs' too.
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "SystemEnumsPairs.h"

#include "CParams.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace enums_service_sets_test
{
namespace
{
using namespace Qor_Engine;
using namespace systemenumstest;

class EnumsServiceSetsTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

TEST_F(EnumsServiceSetsTest, EveryMemberIsTheServiceMemberOfItsId)
{
    for (const SPair& pair : kaPairs)
    {
        SCOPED_TRACE(pair.pszClass);
        KitRef<ParameterTypeEnum> display = pair.pfnNew();
        // The list names every service member.
        ASSERT_EQ(pair.aNames.size(), pair.pSet->getNumOfMembers());
        std::map<int32_t, std::string> service;
        for (const SName& name : pair.aNames)
        {
            const int32_t iId = static_cast<int32_t>(pair.pSet->getIdFromEnum(name.u32Member));
            if (std::string(name.pszName).rfind("RESERVED_", 0) == 0)
                EXPECT_EQ(display->GetEnumName(iId), KitString("Name Not Found")) << "kept free: " << iId;
            else
                service[iId] = name.pszName;
        }
        for (const auto& [iId, strName] : service)
            EXPECT_EQ(display->GetEnumName(iId).ToUtf8(), strName) << iId;
        // Nothing here that the service programs do not send.
        EXPECT_EQ(display->NoOfEntries, static_cast<int32_t>(service.size()));
        for (int32_t iIndex = 0; iIndex < display->NoOfEntries; ++iIndex)
            EXPECT_EQ(service.count(display->GetIDByIndex(iIndex)), 1u) << "index " << iIndex;
        EXPECT_EQ(display->ID, static_cast<int32_t>(pair.pSet->getIdFromEnum(pair.pSet->getDefaultValue())));
    }
}

KitString buttonName(EnumsE_POPUP_BUTTON* pButton)
{
    KitRef<EnumsE_POPUP_BUTTON> keep = pButton;
    return pButton->GetEnumName(pButton->ID);
}

const char* serviceButton(CPopupButton::Enum eButton)
{
    for (const SName& name : popup_button::ka)
        if (name.u32Member == eButton)
            return name.pszName;
    return "?";
}

TEST_F(EnumsServiceSetsTest, PopupButtonsAreTheServiceProgramsButtons)
{
    KitRef<EnumsE_POPUPS> popup = KitNew<EnumsE_POPUPS>();
    for (uint32_t u32 = 0; u32 < CPopups::ENUM_N; ++u32)
    {
        SCOPED_TRACE(u32);
        popup->OnSetID(static_cast<int32_t>(Popups.getIdFromEnum(u32)));
        EXPECT_EQ(buttonName(popup->OnGetButton1()), KitString(serviceButton(CPopups::m_eButton1Table[u32])));
        EXPECT_EQ(buttonName(popup->OnGetButton2()), KitString(serviceButton(CPopups::m_eButton2Table[u32])));
    }
}

// The window's text parameters by name: each is the catalogue's object of
// the service programs' parameter.
TEST_F(EnumsServiceSetsTest, WindowsHaveTheServiceProgramsButtonsParametersAndRule)
{
    KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    for (uint32_t u32 = 0; u32 < CPopupWindow::ENUM_N; ++u32)
    {
        const int32_t iId = static_cast<int32_t>(PopupWindow.getIdFromEnum(u32));
        if (window->GetEnumName(iId) == KitString("Name Not Found"))
            continue;
        SCOPED_TRACE(iId);
        window->OnSetID(iId);
        EXPECT_EQ(buttonName(window->OnGetButton1()), KitString(serviceButton(CPopupWindow::m_eButton1Table[u32])));
        EXPECT_EQ(buttonName(window->OnGetButton2()), KitString(serviceButton(CPopupWindow::m_eButton2Table[u32])));
        for (auto [eParam, pObject] : {std::pair{CPopupWindow::m_eText1ParamTable[u32], window->OnGetText1Param()},
                                       std::pair{CPopupWindow::m_eText2ParamTable[u32], window->OnGetText2Param()}})
        {
            KitRef<ParameterParameter> keep = pObject;
            if (eParam == CParams::UNDEF)
            {
                EXPECT_EQ(pObject, nullptr);
                continue;
            }
            const char* pszName = CParams::m_pi8ParamNameTable[eParam];
            ASSERT_NE(ParametersRowByName(pszName), nullptr) << pszName;
            ASSERT_NE(pObject, nullptr) << pszName;
            EXPECT_EQ(pObject, ParametersObjectByName(pszName)) << pszName;
            EXPECT_EQ(static_cast<uint32_t>(pObject->Pid), CParams::m_u32IdTable[eParam]) << pszName;
        }
        // The service programs disable a window by its mask of word B.
        const uint32_t u32Mask = CPopupWindow::m_u32DisableMaskBTable[u32];
        DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
        pDevice->GlobalStateB = u32Mask;
        EXPECT_EQ(window->GetDisableByEnum(iId), u32Mask != 0);
        pDevice->GlobalStateB = ~u32Mask;
        EXPECT_FALSE(window->GetDisableByEnum(iId));
        pDevice->GlobalStateB = 0;
    }
}
}  // namespace
}  // namespace enums_service_sets_test
