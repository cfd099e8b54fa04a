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
#include "Utils/UtilsScreen.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

#include <cstdio>

// Indexed by popup id and value-initialised, so each row starts out empty. An id whose row has no
// Class opens nothing, which means the classes must be entered before updatePopup, or the check in
// ApplicationEveryClassIsWired, reads the table.
ApplicationPopupClassTable ApplicationPopupClasses{};

namespace
{
// updatePopup acts on these two command values; another value opens and closes nothing.
constexpr uint8_t COMMAND_OPEN = 1;
constexpr uint8_t COMMAND_CLOSE = 2;
// The id of the generic message window. Its contents depend on a record that must first be
// requested, so updatePopup handles this id apart from the others.
constexpr uint16_t GENERIC_CORE = 1;
constexpr int32_t LOCK_POPUP_TIMEOUT_MS = 2000;

// What a file name may not hold; the keyboards of names filter them out.
const KitString kFileNameFilter(u"\\/:*?\"<>|");

// Names the pair of transitions that setTransitions installs. Default installs none, so the popup
// data keeps what it was built with.
enum class ETransitions : uint8_t
{
    Default,
    Keyboard,
    DropDown,
    QuickMenu,
    MainMenu,
};
enum class ESelector : uint8_t
{
    None,
    Level,
    Percentile,
};

// What ids need beyond their row and class, by runs of ids; an id in no
// run keeps the defaults of the popup data.
struct SExtrasRow
{
    // Both ends belong to the run, so a single id is written with First equal to Last.
    uint16_t First;
    uint16_t Last;
    ETransitions Transitions;
    ESelector Selector = ESelector::None;
    // The limits reach the popup data for each id in a run, also where the row leaves them out; 0
    // and 255 are then what it gets.
    int32_t MinTextLength = 0;
    int32_t MaxTextLength = 255;
    bool FileName = false;   // the text is the file-name filter
};
using T = ETransitions;
using S = ESelector;
// The runs ascend and do not overlap. addExtras does not stop at the first match, so with
// overlapping runs the later row would overwrite the text limits of the earlier one. Example: id
// 34 falls in {34, 35} and gets the keyboard transitions and a text length of 4 to 255; id 165
// falls in {163, 168} and gets 0 to 15 and the file-name filter.
constexpr SExtrasRow kaExtras[] = {
    {13, 17, T::DropDown, S::Level},
    {20, 20, T::DropDown},
    {21, 33, T::Keyboard},
    {34, 35, T::Keyboard, S::None, 4},
    {40, 40, T::Default, S::Percentile},
    {41, 41, T::QuickMenu},
    {48, 58, T::Default, S::Level},
    {59, 59, T::MainMenu},
    {60, 60, T::Keyboard, S::None, 0, 255, true},
    {62, 63, T::Keyboard, S::None, 1},
    {64, 64, T::Keyboard, S::None, 4},
    {71, 71, T::Keyboard, S::None, 0, 19},
    {74, 74, T::Keyboard, S::None, 0, 255, true},
    {83, 83, T::Keyboard, S::None, 0, 255, true},
    {96, 96, T::Keyboard},
    {99, 99, T::Keyboard, S::None, 0, 255, true},
    {105, 107, T::Keyboard},
    {109, 109, T::Keyboard},
    {116, 116, T::Keyboard},
    {120, 127, T::Keyboard},
    {133, 133, T::Keyboard, S::None, 0, 255, true},
    {139, 146, T::Keyboard},
    {156, 159, T::Keyboard},
    {160, 161, T::DropDown, S::Level},
    {162, 162, T::Keyboard},
    {163, 168, T::Keyboard, S::None, 0, 15, true},
};

// A selector class that is not set gives null instead of a creation attempt, so the popup then
// simply has no selector root.
ComponentsTreeNode* newNode(const KitClass* pClass)
{
    return pClass ? EwCastObject<ComponentsTreeNode>(EwNewObjectIndirect(pClass, 0)) : nullptr;
}

// Writes both transitions together, so that a popup leaves in the manner it came. The drop-down
// uses one and the same object for both directions.
void setTransitions(UtilsPopupData* pData, ETransitions eTransitions)
{
    switch (eTransitions)
    {
    case T::Keyboard:
        pData->PresentTransition = EwGetAutoObject(ConfigsRollInKeyboard);
        pData->DismissTransition = EwGetAutoObject(ConfigsRollOutKeyboard);
        break;
    case T::DropDown:
        pData->PresentTransition = EwGetAutoObject(ConfigsShowPopupDropDown);
        pData->DismissTransition = EwGetAutoObject(ConfigsShowPopupDropDown);
        break;
    case T::QuickMenu:
        pData->PresentTransition = EwGetAutoObject(ConfigsRollInQuickMenu);
        pData->DismissTransition = EwGetAutoObject(ConfigsRollOutQuickMenu);
        break;
    case T::MainMenu:
        pData->PresentTransition = EwGetAutoObject(ConfigsSlideRight);
        pData->DismissTransition = EwGetAutoObject(ConfigsSlideLeft);
        break;
    case T::Default:
        break;
    }
}

// Must run after the texts of the popup data are set: for file-name rows it replaces Text with the
// filter, and a later assignment would lose it.
void addExtras(UtilsPopupData* pData, uint16_t u16Id)
{
    for (const SExtrasRow& row : kaExtras)
    {
        if (u16Id < row.First || u16Id > row.Last)
            continue;
        setTransitions(pData, row.Transitions);
        if (row.Selector == S::Level)
            pData->SelectorRoot = newNode(LevelSelectorRootClass());
        if (row.Selector == S::Percentile)
            pData->SelectorRoot = newNode(WB_PERCENTILESelectorRootClass());
        pData->MinTextLength = row.MinTextLength;
        pData->MaxTextLength = row.MaxTextLength;
        if (row.FileName)
            pData->Text = kFileNameFilter;
    }
    // The recording signals: the one to change, or -1 for one to add.
    if (u16Id >= 48 && u16Id <= 58)
        pData->SignalIndex = u16Id == 58 ? -1 : u16Id - 48;
    // Ids 2 and 3 share bitmap and timeout and differ in the flag alone: 2 reports locked, 3
    // unlocked.
    if (u16Id == 2 || u16Id == 3)
    {
        pData->Bitmap = KitLoadBitmap(ResLockUnlock_Big);
        pData->Timeout = LOCK_POPUP_TIMEOUT_MS;
        pData->Locked = u16Id == 2;
    }
}

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}

// Asks a fresh enum object whether the value is one of its members, without setting it, so that an
// unknown id can be rejected before OnSetID.
bool isWindow(int32_t iWindow)
{
    KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    return window->HoldsMember(iWindow);
}
}  // namespace

bool ApplicationPopupReplaces(uint16_t u16Id)
{
    // The file explorer's popups follow one another in its place.
    return u16Id >= 84 && u16Id <= 86;
}

// Builds the data for one popup, or returns null when the id has no class; the caller must check.
// The steps are row lookup, values from the enum object, then the extras by id.
UtilsPopupData* ApplicationNewPopupData(uint16_t u16Id, uint8_t u8Tab, const ApplicationPopupClassTable& table)
{
    // An id past the end of the table gets an empty row and takes the same way out as an id
    // without a class.
    const SApplicationPopupRow row = u16Id < table.size() ? table[u16Id] : SApplicationPopupRow{};
    KitRef<EnumsE_POPUPS> popup = KitNew<EnumsE_POPUPS>();
    if (!row.Class)
    {
        // Silent marks ids that are expected to have no popup; they return null without a trace
        // message.
        if (!row.Silent)
            EwTrace("%s %s %i", "Unknown Popup", popup->GetEnumName(u16Id), u16Id);
        return nullptr;
    }
    // The id goes in first, because the parameters and buttons below are read back from this
    // object.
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

// Returns the lowest id below iEnd that has no class, is not Silent and is not listed in noPopup,
// or -1 if there is none. The scan also ends at kApplicationPopupCount, so a larger iEnd does not
// read past the table. Example: with a class in rows 0 and 1 and an empty row 2, the result is 2,
// unless noPopup holds 2.
int32_t ApplicationFirstPopupWithoutClass(const ApplicationPopupClassTable& table,
                                          std::span<const uint16_t> noPopup, int32_t iEnd)
{
    for (int32_t iId = 0; iId < iEnd && iId < kApplicationPopupCount; ++iId)
    {
        const SApplicationPopupRow& row = table[static_cast<size_t>(iId)];
        if (row.Class || row.Silent)
            continue;
        bool bNone = false;
        for (uint16_t u16None : noPopup)
            bNone = bNone || u16None == iId;
        if (!bNone)
            return iId;
    }
    return -1;
}

// Reports each missing screen but just the first missing popup, so after one popup is added the
// next run may name another. The result is true when neither check finds a gap.
bool ApplicationEveryClassIsWired(const char* pszProgram, std::span<const size_t> screens,
                                  std::span<const uint16_t> noPopup, int32_t iEnd)
{
    bool bComplete = true;
    // The size test comes before the index, so an id beyond the table counts as missing instead of
    // being read.
    for (size_t id : screens)
        if (id >= UtilsScreenClasses.size() || !UtilsScreenClasses[id])
        {
            std::fprintf(stderr, "%s: screen %zu has no class\n", pszProgram, id);
            bComplete = false;
        }
    if (int32_t iPopup = ApplicationFirstPopupWithoutClass(ApplicationPopupClasses, noPopup, iEnd); iPopup >= 0)
    {
        std::fprintf(stderr, "%s: popup %d has no class\n", pszProgram, static_cast<int>(iPopup));
        bComplete = false;
    }
    return bComplete;
}

UtilsPopupData* ApplicationNewWindowData(int32_t iWindow, uint32_t u32Instance, const ApplicationPopupClassTable& table)
{
    // Windows without a row would answer as window 0, the test window.
    if (!isWindow(iWindow))
    {
        EwTrace("%s %i", "Unknown Popup Window", iWindow);
        return nullptr;
    }
    // The generic window needs the class of row 1; without it there is nothing to build, whichever
    // window was asked for.
    if (!table[GENERIC_CORE].Class)
        return nullptr;
    KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    window->OnSetID(iWindow);
    auto* pData = KitNew<UtilsPopupData>();
    // Message windows share this popup id; WindowId and Instance tell them apart.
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

// Runs the popup command the device holds. Most ids open at once from their table row; the generic
// window is requested here and opened later in onPOPUP_OPEN.
void ApplicationApplication::updatePopup(KitObject* /*pSender*/)
{
    DeviceDeviceClass* pDevice = device();
    const uint16_t u16Id = pDevice->PopupID;
    const uint8_t u8Command = pDevice->PopupCommand;
    UtilsPopupManagerClass* pManager = PopupManager;
    if (!pManager)
        return;
    const UtilsPopupData* pCurrent = pManager->GetCurrentPopupData();
    // A repeated open command for the popup already on top is dropped here, so it does not stack a
    // second copy.
    if (u8Command == COMMAND_OPEN && pCurrent && pCurrent->PopupId == u16Id)
        return;
    // Set back on each command, because a replacing popup leaves it false, and the next popup
    // would otherwise replace its predecessor too.
    pManager->Stacking = true;
    if (u16Id != 0 && u8Command == COMMAND_OPEN)
    {
        if (u16Id == GENERIC_CORE && ApplicationPopupClasses[GENERIC_CORE].Class)
        {
            // One window per request: the observer goes with the answer.
            PopupOpen = EwGetAutoObject(ParametersPOPUP_OPEN);
            // While an answer is outstanding the observer is already attached, so a second request
            // is sent without attaching it again.
            if (!AwaitingPopupWindow)
                EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onPOPUP_OPEN), PopupOpen, 0);
            AwaitingPopupWindow = true;
            pDevice->ParamRequest(PopupOpen->Pid);
        }
        else if (UtilsPopupData* pData = ApplicationNewPopupData(u16Id, pDevice->Focus, ApplicationPopupClasses))
        {
            // Has to be set before OpenPopup, which is where the new popup is stacked or takes the
            // place of the current one.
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
        focusOpenPopup(pManager, PopupContainer);
        return;
    }
    if (u8Command == COMMAND_CLOSE)
        closeTopPopup(u16Id, pManager, PopupContainer);
}

// Second half of the generic window's opening, run when the requested record arrives.
// Notifications that nobody waits for are ignored.
void ApplicationApplication::onPOPUP_OPEN(KitObject* /*pSender*/)
{
    StructsS_POPUP_WINDOW* pRecord = PopupOpen;
    if (!pRecord || !AwaitingPopupWindow)
        return;
    // The observer and the flag are cleared before the window opens, so a request made from then
    // on attaches its own observer again.
    EwDetachObjObserver(KitSlot(this, &ApplicationApplication::onPOPUP_OPEN), pRecord, 0);
    AwaitingPopupWindow = false;
    openPopupWindow(pRecord, PopupManager, PopupContainer, PopupWindowInstance);
}
