#pragma once
// The square status tiles of the quick menu: a large icon, a thin line and
// a one-line caption, coloured by the parameters bound to them. A tap (or
// Enter while focused) closes the quick menu that holds the tile and opens
// the matching settings.
//
// Press cycle as the push button's: the activation comes at the release
// inside, or after FlashTimer when the finger was down for less than the
// style's minimum pressed time; a second press in that time activates the
// first at once.
//
// GUI thread only.

#include "Components/ComponentsTextView.h"
#include "Components/ComponentsTouchControl.h"

class UtilsBatteryUIStatus;

// The network states' icon strip, which the quick menu gives the Wi-Fi tile.

class ComponentsMultiPushButton : public ComponentsTouchControl
{
    KIT_CLASS(ComponentsMultiPushButton, ComponentsTouchControl, "Components::MultiPushButton")
public:
    static constexpr int32_t ICON_WIDTH = 64;
    static constexpr int32_t ICON_HEIGHT = 67;

    ComponentsMultiPushButton();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onReleaseTouch(KitObject* pSender) override;
    // The touch control's activation, then onIconPressed is posted, enabled
    // or not: the variants decide.
    void onActivate(KitObject* pSender) override;

    // The slots of the method table, after the touch control's.
    // The base flips an on/off parameter.
    virtual void onIconPressed(KitObject* pSender);
    // A hook; nothing in this class reaches it.
    virtual void onLabelPressed(KitObject* pSender);
    // The colouring and the caption from the bound parameters.
    virtual void parametersUpdated(KitObject* pSender);

    // The label as given; escaped as the caption shows it.
    void OnSetLabel(const KitString& label);
    void OnSetIcon(ResourcesBitmap* pIcon);
    void OnSetIconFrameNumber(int32_t iFrame);
    KitString OnGetParamValue() { return ParamValue; }
    void OnSetParamValue(KitString value);
    void onEnterLeaveTouch(KitObject* pSender);
    void onPressTouch(KitObject* pSender);
    void onPressKey(KitObject* pSender);
    void onFlashTimer(KitObject* pSender);

    ViewsFrame Face;
    ViewsImage IconImage;
    ComponentsTextView Caption;
    ViewsRectangle Separator;
    CoreKeyPressHandler KeyHandler;
    CoreTimer FlashTimer;

    KitString Label;
    KitRef<ResourcesBitmap> Icon;
    int32_t IconFrameNumber = 0;
    KitString ParamValue;

protected:
    // The three take one colour.
    void colourAll(KitColor icon, KitColor separator, KitColor caption);
    // Closes the roll-down popup (the quick menu) that holds the tile, when
    // one does.
    void closeQuickMenu();

private:
    KitString m_LastLabel;
};

// Network connection: disabled while the network is not yet available; a tap
// opens the connection settings.
class ComponentsMultiButtonWifiMultiButton : public ComponentsMultiPushButton
{
    KIT_CLASS(ComponentsMultiButtonWifiMultiButton, ComponentsMultiPushButton, "Components::MultiButtonWifiMultiButton")
public:
    ComponentsMultiButtonWifiMultiButton();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onIconPressed(KitObject* pSender) override;
    void onLabelPressed(KitObject* pSender) override;
    void parametersUpdated(KitObject* pSender) override;

    ViewsImage ErrorBadge;
};

// The measurement microphone: a tap asks the measurement program to open the
// calibration screen.
class ComponentsMultiButtonSensorManagement : public ComponentsMultiPushButton
{
    KIT_CLASS(ComponentsMultiButtonSensorManagement, ComponentsMultiPushButton,
              "Components::MultiButtonSensorManagement")
public:
    ComponentsMultiButtonSensorManagement();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onIconPressed(KitObject* pSender) override;
    void onLabelPressed(KitObject* pSender) override;
    void parametersUpdated(KitObject* pSender) override;

    ViewsImage MicIcon;
};

// The battery: the charge as text and icon frame, blinking or stepping with
// the device's time-driven toggle; a tap opens the battery management.
class ComponentsStateOfCharge : public ComponentsMultiPushButton
{
    KIT_CLASS(ComponentsStateOfCharge, ComponentsMultiPushButton, "Components::StateOfCharge")
public:
    // The charge frames of the battery strip end here; 8 and 9 are the fault
    // and unknown pictures.
    static constexpr int32_t LAST_CHARGE_FRAME = 7;

    ComponentsStateOfCharge();
    ~ComponentsStateOfCharge() override;

    void UpdateParameterData(KitObject* pSender) override;
    void onIconPressed(KitObject* pSender) override;
    void onLabelPressed(KitObject* pSender) override;

    void triggerAnimation(KitObject* pSender);

    KitRef<UtilsBatteryUIStatus> BatteryStatus;
    int32_t StateOfCharge = 0;

private:
    void step();
    bool m_bPhase = false;
};
