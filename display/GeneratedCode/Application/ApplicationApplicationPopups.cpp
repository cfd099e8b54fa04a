// The popup dispatcher of the measurement display's root and the generic
// message window's request.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationPopupClasses.h"

#include "Configs/ConfigsPresets.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "LevelSelector/LevelSelector.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsPopupContainer.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

ApplicationPopupClassTable ApplicationPopupClasses{};

namespace
{
constexpr uint8_t COMMAND_OPEN = 1;
constexpr uint8_t COMMAND_CLOSE = 2;
constexpr uint16_t GENERIC_CORE = 1;
constexpr int32_t LOCK_POPUP_TIMEOUT_MS = 2000;

// What a file name may not hold; the keyboards of names filter them out.
const KitString kFileNameFilter(u"\\/:*?\"<>|");

bool in(uint16_t u16Id, uint16_t u16First, uint16_t u16Last)
{
    return u16Id >= u16First && u16Id <= u16Last;
}

bool isKeyboard(uint16_t u16Id)
{
    return in(u16Id, 21, 35) || u16Id == 96 || in(u16Id, 105, 107) || u16Id == 109 || u16Id == 116 ||
           in(u16Id, 120, 127) || in(u16Id, 156, 159) || u16Id == 162 || u16Id == 60 || u16Id == 74 || u16Id == 83 ||
           u16Id == 99 || u16Id == 133 || in(u16Id, 62, 64) || u16Id == 71 || in(u16Id, 139, 146) ||
           in(u16Id, 163, 168);
}

bool takesFileName(uint16_t u16Id)
{
    return u16Id == 60 || u16Id == 74 || u16Id == 83 || u16Id == 99 || u16Id == 133 || in(u16Id, 163, 168);
}

bool dropsDown(uint16_t u16Id)
{
    return in(u16Id, 13, 17) || u16Id == 20 || u16Id == 160 || u16Id == 161;
}

bool picksLevel(uint16_t u16Id)
{
    return in(u16Id, 13, 17) || in(u16Id, 48, 58) || u16Id == 160 || u16Id == 161;
}

ComponentsTreeNode* newNode(const KitClass* pClass)
{
    return pClass ? EwCastObject<ComponentsTreeNode>(EwNewObjectIndirect(pClass, 0)) : nullptr;
}

// The extras of an id beyond its row and class.
void addExtras(UtilsPopupData* pData, uint16_t u16Id)
{
    if (isKeyboard(u16Id))
    {
        pData->PresentTransition = EwGetAutoObject(ConfigsRollInKeyboard);
        pData->DismissTransition = EwGetAutoObject(ConfigsRollOutKeyboard);
    }
    if (dropsDown(u16Id))
    {
        pData->PresentTransition = EwGetAutoObject(ConfigsShowPopupDropDown);
        pData->DismissTransition = EwGetAutoObject(ConfigsShowPopupDropDown);
    }
    if (u16Id == 41)
    {
        pData->PresentTransition = EwGetAutoObject(ConfigsRollInQuickMenu);
        pData->DismissTransition = EwGetAutoObject(ConfigsRollOutQuickMenu);
    }
    if (u16Id == 59)
    {
        pData->PresentTransition = EwGetAutoObject(ConfigsSlideRight);
        pData->DismissTransition = EwGetAutoObject(ConfigsSlideLeft);
    }
    if (picksLevel(u16Id))
        pData->SelectorRoot = newNode(LevelSelectorRootClass());
    if (u16Id == 40)
        pData->SelectorRoot = newNode(WB_PERCENTILESelectorRootClass());
    if (in(u16Id, 48, 57))
        pData->SignalIndex = u16Id - 48;
    if (u16Id == 58)
        pData->SignalIndex = -1;   // a signal to add
    if (u16Id == 2 || u16Id == 3)
    {
        pData->Bitmap = KitLoadBitmap(ResLockUnlock_Big);
        pData->Timeout = LOCK_POPUP_TIMEOUT_MS;
        pData->Locked = u16Id == 2;
    }
    if (u16Id == 34 || u16Id == 35 || u16Id == 64)
        pData->MinTextLength = 4;
    if (u16Id == 62 || u16Id == 63)
        pData->MinTextLength = 1;
    if (u16Id == 71)
        pData->MaxTextLength = 19;
    if (in(u16Id, 163, 168))
        pData->MaxTextLength = 15;
    if (takesFileName(u16Id))
        pData->Text = kFileNameFilter;
}

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}

// The content container lies directly behind the popup layer: the nearest
// group there.
CoreView* contentBehind(CoreView* pLayer)
{
    for (CoreView* pView = pLayer ? pLayer->Prev() : nullptr; pView; pView = pView->Prev())
        if (EwCastObject<CoreGroup>(pView))
            return pView;
    return nullptr;
}

bool isWindow(int32_t iWindow)
{
    KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    return !(window->GetEnumName(iWindow) == EnumsNameNotFound());
}
}  // namespace

bool ApplicationPopupReplaces(uint16_t u16Id)
{
    return in(u16Id, 84, 86);
}

UtilsPopupData* ApplicationNewPopupData(uint16_t u16Id, uint8_t u8Tab, const ApplicationPopupClassTable& table)
{
    const SApplicationPopupRow row = u16Id < table.size() ? table[u16Id] : SApplicationPopupRow{};
    KitRef<EnumsE_POPUPS> popup = KitNew<EnumsE_POPUPS>();
    if (!row.Class)
    {
        if (!row.Silent)
            EwTrace("%s %s %i", "Unknown Popup", popup->GetEnumName(u16Id), u16Id);
        return nullptr;
    }
    popup->OnSetID(u16Id);
    auto* pData = KitNew<UtilsPopupData>();
    pData->PopupId = static_cast<uint8_t>(u16Id);
    pData->Tab = u8Tab;
    pData->PopupClass = row.Class;
    pData->PopupParameter = popup->OnGetPopupParameter();
    pData->PopupParameter1 = popup->OnGetPopupParameter1();
    pData->PopupParameter2 = popup->OnGetPopupParameter2();
    pData->PopupParameter3 = popup->OnGetPopupParameter3();
    pData->PopupParameter4 = popup->OnGetPopupParameter4();
    pData->PopupParameter5 = popup->OnGetPopupParameter5();
    pData->PopupParameter6 = popup->OnGetPopupParameter6();
    pData->PopupParameter7 = popup->OnGetPopupParameter7();
    pData->Button1 = popup->OnGetButton1();
    pData->Button2 = popup->OnGetButton2();
    pData->Text = popup->GetTextByEnum(u16Id);
    pData->Caption = popup->GetTextShortByEnum(u16Id);
    addExtras(pData, u16Id);
    return pData;
}

UtilsPopupData* ApplicationNewWindowData(int32_t iWindow, uint32_t u32Instance, const ApplicationPopupClassTable& table)
{
    // Windows without a row would answer as window 0, the test window.
    if (!isWindow(iWindow))
    {
        EwTrace("%s %i", "Unknown Popup Window", iWindow);
        return nullptr;
    }
    if (!table[GENERIC_CORE].Class)
        return nullptr;
    KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    window->OnSetID(iWindow);
    auto* pData = KitNew<UtilsPopupData>();
    pData->PopupId = GENERIC_CORE;
    pData->PopupClass = table[GENERIC_CORE].Class;
    pData->WindowId = iWindow;
    pData->Instance = static_cast<int32_t>(u32Instance);
    pData->Text1 = window->GetTextByEnum(iWindow);
    pData->Text2 = window->OnGetText2();
    pData->Caption = window->OnGetTitle();
    pData->Button1 = window->OnGetButton1();
    pData->Button2 = window->OnGetButton2();
    pData->PopupParameter = window->OnGetText1Param();
    pData->PopupParameter1 = window->OnGetText2Param();
    return pData;
}

void ApplicationApplication::updatePopup(KitObject* /*pSender*/)
{
    DeviceDeviceClass* pDevice = device();
    const uint16_t u16Id = pDevice->PopupID;
    const uint8_t u8Command = pDevice->PopupCommand;
    UtilsPopupManagerClass* pManager = PopupManager;
    if (!pManager)
        return;
    const UtilsPopupData* pCurrent = pManager->GetCurrentPopupData();
    if (u8Command == COMMAND_OPEN && pCurrent && pCurrent->PopupId == u16Id)
        return;
    pManager->Stacking = true;
    if (u16Id != 0 && u8Command == COMMAND_OPEN)
    {
        if (u16Id == GENERIC_CORE && ApplicationPopupClasses[GENERIC_CORE].Class)
        {
            // One window per request: the observer goes with the answer.
            PopupOpen = EwGetAutoObject(ParametersPOPUP_OPEN);
            if (!AwaitingPopupWindow)
                EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onPOPUP_OPEN), PopupOpen, 0);
            AwaitingPopupWindow = true;
            pDevice->ParamRequest(PopupOpen->Pid);
        }
        else if (UtilsPopupData* pData = ApplicationNewPopupData(u16Id, pDevice->Focus, ApplicationPopupClasses))
        {
            pManager->Stacking = !ApplicationPopupReplaces(u16Id);
            UtilsPopup* pPopup = pManager->OpenPopup(pData);
            // Accents of the series and decay popups follow the scheme.
            UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
            if (pPopup && u16Id == 102)
                pPopup->OnSetColorAccent(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorStatusBar,
                                                              &UtilsColorsHelperClass::OnSetColorStatusBar));
            if (pPopup && (u16Id == 100 || u16Id == 101))
                pPopup->OnSetColorAccent(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorBtnFocusedBg,
                                                              &UtilsColorsHelperClass::OnSetColorBtnFocusedBg));
        }
        // An id that opened nothing must not take the keys from the screen.
        if (pManager->IsPopupOpen())
        {
            OnSetFocus(PopupContainer);
            PopupContainer->OnSetIsModal(true);
        }
        return;
    }
    if (u8Command != COMMAND_CLOSE || !pCurrent)
        return;
    if (pCurrent->PopupId != u16Id)
    {
        EwTrace("%s %i %i", "Popup with the ID Is not the most upper Popup", pCurrent->PopupId, u16Id);
        return;
    }
    pManager->ClosePopup(nullptr);
    if (!pManager->IsPopupOpen())
        OnSetFocus(contentBehind(PopupContainer));
}

void ApplicationApplication::onPOPUP_OPEN(KitObject* /*pSender*/)
{
    StructsS_POPUP_WINDOW* pRecord = PopupOpen;
    if (!pRecord || !AwaitingPopupWindow)
        return;
    EwDetachObjObserver(KitSlot(this, &ApplicationApplication::onPOPUP_OPEN), pRecord, 0);
    AwaitingPopupWindow = false;
    const int32_t iWindow = pRecord->Window ? pRecord->Window->ID : 0;
    UtilsPopupData* pData = ApplicationNewWindowData(iWindow, pRecord->Instance, ApplicationPopupClasses);
    if (!pData)
        return;
    PopupWindowInstance = pRecord->Instance;
    UtilsPopupManagerClass* pManager = PopupManager;
    if (!pManager)
        return;
    pManager->Stacking = true;
    pManager->OpenPopup(pData);
    if (pManager->IsPopupOpen())
    {
        OnSetFocus(PopupContainer);
        PopupContainer->OnSetIsModal(true);
    }
}
