#pragma once
// The frames the popups derive from. Each fixes where its panel sits on the
// 480 x 800 screen, whether the panel is centred again when its height
// changes, and what it carries besides the panel.
//
// GUI thread only.

#include "Components/ComponentsEditText.h"
#include "Components/ComponentsMenuView_Screens.h"
#include "Utils/UtilsPopup.h"
#include "kit/Kit.h"

class PopupsMediumPopup : public UtilsPopupView
{
    KIT_CLASS(PopupsMediumPopup, UtilsPopupView, "Popups::MediumPopup")
public:
    PopupsMediumPopup();
};

class PopupsBigPopup : public UtilsPopupView
{
    KIT_CLASS(PopupsBigPopup, UtilsPopupView, "Popups::BigPopup")
};

// A big popup with a tab strip on top. The shown tab is the focus byte of
// the screen-focus record: the service program keeps it, the strip follows.
class PopupsBigPopupWithTabMenu : public PopupsBigPopup
{
    KIT_CLASS(PopupsBigPopupWithTabMenu, PopupsBigPopup, "Popups::BigPopupWithTabMenu")
public:
    static constexpr uint8_t COMMAND_NONE = 0;
    static constexpr uint8_t COMMAND_CLOSE = 2;

    PopupsBigPopupWithTabMenu();
    ~PopupsBigPopupWithTabMenu() override;

    void onUpdatePopup(KitObject* pSender) override;
    virtual void onTabSelected(KitObject* pMenu);
    void onSFSUpdate(KitObject* pSender);

    ComponentsHorizontalMenuGenericTabs TabMenu;

private:
    void stopObserving();
    bool m_bObserving = false;
};

// The keyboards' frame: a full-width panel on the bottom edge with the line
// being edited at its top.
class PopupsRollUpPopup : public UtilsPopupView
{
    KIT_CLASS(PopupsRollUpPopup, UtilsPopupView, "Popups::RollUpPopup")
public:
    PopupsRollUpPopup();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // After a change of height the panel rests on the bottom edge again.
    void onFinishedAnimation(KitObject* pSender) override;

    ComponentsEditableNumericalText EditLine;
};

// The quick menu's frame: a panel on the top edge.
class PopupsRollDownPopup : public UtilsPopupView
{
    KIT_CLASS(PopupsRollDownPopup, UtilsPopupView, "Popups::RollDownPopup")
public:
    PopupsRollDownPopup();

    void onCloseMenu(KitObject* pSender);
};

// No panel: the popup covers the whole screen.
class PopupsFullscreenPopup : public UtilsPopup
{
    KIT_CLASS(PopupsFullscreenPopup, UtilsPopup, "Popups::FullscreenPopup")
public:
    PopupsFullscreenPopup();

    void UpdateLayout(KitPoint size) override;

    ViewsRectangle Backdrop;
};
