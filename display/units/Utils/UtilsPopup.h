#pragma once
// Popups and the manager that stacks them in the popup layer of a root.
//
// A popup edits up to eight parameter objects. Four of them (slots
// Parameter to Parameter3) are held back while it is open: OK publishes
// them after the popup has exited, Cancel asks the service program for
// their values again. Parameter4 is published at once as usual; Parameter5
// to Parameter7 stay in the display.
//
// GUI thread only.

#include "Components/ComponentsPopupBackground.h"
#include "Components/ComponentsView.h"
#include "kit/Kit.h"

#include <cstdint>

class EnumsE_POPUP_BUTTON;
class ComponentsTreeNode;
class UtilsPopup;

// What the shell fills for one opening of a popup.
class UtilsPopupData : public KitObject
{
    KIT_CLASS(UtilsPopupData, KitObject, "Utils::PopupData")
public:
    UtilsPopupData();

    KitRef<EffectsTransition> PresentTransition;
    KitRef<EffectsTransition> DismissTransition;
    KitRef<EffectsTransition> OverlayTransition;
    KitRef<EffectsTransition> RestoreTransition;
    KitRef<ParameterParameter> PopupParameter;
    KitRef<ParameterParameter> PopupParameter1;
    KitRef<ParameterParameter> PopupParameter2;
    KitRef<ParameterParameter> PopupParameter3;
    KitRef<ParameterParameter> PopupParameter4;
    KitRef<EnumsE_POPUP_BUTTON> Button1;
    KitRef<EnumsE_POPUP_BUTTON> Button2;
    KitRef<ComponentsTreeNode> SelectorRoot;
    KitRef<KitObject> Bitmap;
    KitRef<ParameterParameter> PopupParameter5;
    KitRef<ParameterParameter> PopupParameter6;
    KitRef<ParameterParameter> PopupParameter7;
    KitSlot OnExit;
    KitSlot OnButton1;
    KitSlot OnButton2;
    KitString Caption;
    KitString Text;
    KitString Text2;
    const KitClass* PopupClass = nullptr;
    int32_t ItemIndex = 0;
    int32_t WindowId = 0;
    int32_t Instance = 0;
    int32_t Timeout = 5000;
    int32_t FrameNumber = 0;
    uint8_t PopupId = 0;
    // What the shell's popups need beyond the record above.
    uint8_t Tab = 0;
    KitString Text1;
    bool Locked = false;
    int32_t SignalIndex = 0;
    int32_t MaxTextLength = 255;
    int32_t MinTextLength = 0;
};

class UtilsPopup : public ComponentsView
{
    KIT_CLASS(UtilsPopup, ComponentsView, "Utils::Popup")
public:
    static constexpr int32_t KEYCODE_ESCAPE = 150;
    static constexpr int32_t KEYCODE_ENTER = 149;
    static constexpr int32_t KEYCODE_OK = 1;

    UtilsPopup();

    void initSlot(KitObject* pSender) override;
    // The held-back and the local slots keep every change in the display.
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;
    void UpdateParameterData3(KitObject* pSender) override;
    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void UpdateParameterData6(KitObject* pSender) override;
    void UpdateParameterData7(KitObject* pSender) override;
    // A popup has no tenth slot: binding one is a programming error.
    void OnSetParameter10(ParameterParameter* pParameter) override;

    virtual void onUpdatePopup(KitObject* pSender);
    virtual void onCancel(KitObject* pSender);
    virtual void onOk(KitObject* pSender);
    virtual void OnSetColorAccent(const KitPropRef<KitColor>& color);
    virtual void onOkDelayed(KitObject* pSender);
    virtual void onCancelDelayed(KitObject* pSender);

    void OnSetPopupData(UtilsPopupData* pData);
    UtilsPopupData* OnGetPopupData() { return PopupData; }
    void OnSetOnExit(const KitSlot& slot) { OnExit = slot; }
    void OnSetCaption(const KitString& caption);
    void onExit(KitObject* pSender);
    void ConfirmAllParameters(KitObject* pSender);
    void RestoreAllParameters(KitObject* pSender);
    bool EditsPending() const { return m_bEditsPending; }

    KitRef<UtilsPopupData> PopupData;
    KitSlot OnExit;
    KitPropRef<KitColor> ColorAccent;
    CoreKeyPressHandler EscapeKeyHandler;
    CoreKeyPressHandler EnterKeyHandler;
    CoreSimpleTouchHandler OutsideTouchHandler;
    CoreKeyPressHandler OkKeyHandler;
    KitString Caption;
    KitColor ShadowColor{0, 0, 0, 178};

protected:
    void UpdateLayout(KitPoint size) override;
    bool m_bEditsPending = false;

private:
    void lockSlot(ParameterParameter* pParameter);
};

// A popup in the frame: title, content and two buttons.
class UtilsPopupView : public UtilsPopup
{
    KIT_CLASS(UtilsPopupView, UtilsPopup, "Utils::PopupView")
public:
    static constexpr int32_t MARGIN = 40;

    UtilsPopupView();

    void UpdateLayout(KitPoint size) override;
    void initSlot(KitObject* pSender) override;
    void onUpdatePopup(KitObject* pSender) override;
    void onCancel(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;
    virtual void onFinishedAnimation(KitObject* pSender);

    void ChangeHeightTo(int32_t iHeight);
    void CenterPopupContent(KitObject* pSender);

    ComponentsPopupBackground Background;
    bool CenterContent = true;

private:
    // The frame's buttons act only while the frame is enabled.
    void onButtonOk(KitObject* pSender);
    void onButtonCancel(KitObject* pSender);
};

// The layer of a root that hosts its popups; disabled while none is open.
class UtilsPopupContainer : public CoreGroup
{
    KIT_CLASS(UtilsPopupContainer, CoreGroup, "Utils::PopupContainer")
public:
    UtilsPopupContainer();
    void OnSetIsModal(bool bModal);

    CoreSimpleTouchHandler ModalTouchHandler;
    bool IsModal = true;
};

class UtilsPopupManagerClass : public KitObject
{
    KIT_CLASS(UtilsPopupManagerClass, KitObject, "Utils::PopupManagerClass")
public:
    // Null when the record cannot be opened (see the source).
    UtilsPopup* OpenPopup(UtilsPopupData* pData);
    // The current popup when pPopup is null.
    void ClosePopup(UtilsPopup* pPopup);
    // Asks the device gateway to close the current popup's id.
    void CloseCurrentPopup();
    UtilsPopupData* GetCurrentPopupData();
    bool IsPopupOpen() { return currentPopup.get() != nullptr; }
    UtilsPopup* GetCurrentPopup() { return currentPopup; }
    UtilsPopup* OnGetcurrentPopup() { return currentPopup; }
    void OnSetcurrentPopup(UtilsPopup* pPopup);

    KitRef<UtilsPopupContainer> PopupContainer;
    KitRef<UtilsPopup> currentPopup;
    bool Stacking = true;
};

// What widgets and screens call to open and close popups by number.
class UtilsPopupManagerHelperClass : public KitObject
{
    KIT_CLASS(UtilsPopupManagerHelperClass, KitObject, "Utils::PopupManagerHelperClass")
public:
    void OpenPopupByID(uint16_t u16Id);
    void ClosePopupbyID(uint16_t u16Id);
    void OpenPopupByIDandTab(uint16_t u16Id, uint8_t u8Tab);
};

// One manager per root.
extern const KitAutoObject<UtilsPopupManagerClass> UtilsPopupManager_MF_TA;
extern const KitAutoObject<UtilsPopupManagerClass> UtilsPopupManager_PAVO;
extern const KitAutoObject<UtilsPopupManagerHelperClass> UtilsPopupManagerHelper;
