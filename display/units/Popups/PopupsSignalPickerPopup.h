#pragma once
// What the level meter's signal popups share. Each shows one or more signal
// pickers over selector trees; OK acts only while every picker holds a leaf.
// The tabbed form keeps one page per tab (a picker, or what a subclass puts
// there) and shows the page of the selected tab; the subclasses say which
// parameter preselects each picker and where OK writes the choices.
//
// GUI thread only.

#include "Components/ComponentsClassicSignalPicker.h"
#include "Popups/PopupsFrames.h"

class DeviceMenuProvider;

// The OK button, the Enter key and the OK key act exactly while bEnabled.
void PopupsEnableOk(UtilsPopupView& popup, bool bEnabled);
// The tree a popup's picker opens: the fresh root of the popup data when the
// dispatcher gave one, else a new root of the class.
ComponentsTreeNode* PopupsPickerRoot(UtilsPopupData* pData, const KitClass* pRootClass);

class PopupsTabbedSignalPopup : public PopupsBigPopupWithTabMenu
{
    KIT_CLASS(PopupsTabbedSignalPopup, PopupsBigPopupWithTabMenu, "Popups::TabbedSignalPopup")
public:
    static constexpr int32_t MAX_PICKERS = 3;
    // The pickers end this far above the panel's bottom edge.
    static constexpr int32_t BOTTOM_GAP = 50;

    PopupsTabbedSignalPopup();
    ~PopupsTabbedSignalPopup() override;

    // The trees go in before the pickers first build.
    void initSlot(KitObject* pSender) override;
    void onUpdatePopup(KitObject* pSender) override;
    void onTabSelected(KitObject* pMenu) override;
    void onFinishedAnimation(KitObject* pSender) override;
    // Nothing while a picker holds a branch.
    void onOk(KitObject* pSender) override;
    // A picker's node was clicked (sender: the picker).
    void onNodeKlicked(KitObject* pSender);
    // A selection-valid flag changed.
    void onUpdateContentOfSignalSelector(KitObject* pSender);
    void ChangeHeightDueToSelection();
    bool AllSelectionsValid();

    ComponentsClassicSignalPicker Pickers[MAX_PICKERS];
    int32_t PickerCount = 1;
    // Whether a picker's tab names the chosen level ("Level" while none).
    bool TitlesFollowSelection = true;

protected:
    struct SLayout
    {
        KitRect Panel;
        KitRect Tabs;
        KitRect Pages;
        int32_t Pickers;
        bool TitlesFollowSelection;
    };
    void setUp(const SLayout& layout, DeviceMenuProvider* pTabs);
    // The tree and the preselecting parameter of picker i.
    virtual const KitClass* rootClassOf(int32_t iPicker);
    virtual ParameterParameter* preselectionOf(int32_t iPicker);
    // Shows the page of the tab; the base shows the picker of that index.
    virtual void showPage(int32_t iTab);
    // The panel height while the tab is shown: the tab strip, the page's
    // content and the button row.
    virtual int32_t popupHeight(int32_t iTab);
    void showLevelInTab(int32_t iPicker);

private:
    void setRoots();
    void observeValidity(bool bObserve);
    bool m_bObserving = false;
    bool m_bRootsSet = false;
};

// One picker in a big popup without tabs (popups 40 and 48..58): the panel
// grows with the picker's content.
class PopupsSignalSelectorPopup : public PopupsBigPopup
{
    KIT_CLASS(PopupsSignalSelectorPopup, PopupsBigPopup, "Popups::SignalSelectorPopup")
public:
    // Below the picker's content: the button row and a margin.
    static constexpr int32_t BELOW_CONTENT = 70;

    PopupsSignalSelectorPopup();
    ~PopupsSignalSelectorPopup() override;

    void initSlot(KitObject* pSender) override;
    void onUpdatePopup(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;
    void onNodeKlicked(KitObject* pSender);
    // OK follows the selection-valid flag.
    virtual void onUpdateContentOfSignalSelector(KitObject* pSender);

    ComponentsClassicSignalPicker SignalPicker;

protected:
    // The subclasses' constructors give the tree, in case the popup data
    // brings none.
    void setRoot(const KitClass* pRootClass);
    // What the picker opens at; called on every update of the popup.
    virtual ParameterParameter* preselection();

private:
    bool m_bObserving = false;
    bool m_bDataRoot = false;
};
