#pragma once
// The button of the display programs: a face bitmap, an optional rounded
// outline, an optional icon and a label, in four looks (default, pressed,
// focused, disabled) from a push-button style. It activates when the finger
// is lifted inside it, and keeps the pressed look for at least the style's
// MinPressedDuration, so that a quick tap is still seen; a second press in
// that time activates the first tap at once. Owners connect OnActivate for
// the button's action; a disabled button shows its reason at the release.
//
// The press cycle: up -> pressed (finger inside) -> released inside:
// activation now, or when FlashTimer fires (the pressed look kept until
// then) -> up. Lifting outside, or a drag handed to a list behind, ends it
// without activation.
//
// GUI thread only.

#include "Components/ComponentsAverageTextView.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTouchControl.h"

class ComponentsTreeNode;
class ParameterParameter;

class ComponentsPushButton : public ComponentsTouchControl
{
    KIT_CLASS(ComponentsPushButton, ComponentsTouchControl, "Components::PushButton")
public:
    // Between the icon and the label.
    static constexpr int32_t ICON_GAP = 5;
    // The caption's row distance while it wraps.
    static constexpr int32_t WRAP_ROW_DISTANCE = 18;

    ComponentsPushButton();

    // A text as a marked-up text view shows it literally: "%", "^", "~" and
    // the soft hyphen get a "%" in front, a space becomes a no-break space
    // and a break position, so words wrap only between words.
    static KitString EscapeText(const KitString& text);
    // A float parameter's number without its unit, escaped, then one
    // no-break space: the front of a "value unit" caption.
    static KitString ValueBeforeUnit(ParameterParameter* pParameter);

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void onReleaseTouch(KitObject* pSender) override;

    // The slots of the method table, in order.
    virtual void onEnterLeaveTouch(KitObject* pSender);
    virtual void onPressTouch(KitObject* pSender);
    virtual void OnSetLabel(const KitString& label);
    virtual void OnSetlastSelectedNode(ComponentsTreeNode* pNode);
    virtual void OnSetHeight(int32_t iHeight);

    void OnSetIcon(ResourcesBitmap* pIcon);
    void OnSetIconFrameNumber(int32_t iFrame);
    void OnSetIconColor(KitColor color);
    void OnSetAlignment(int32_t iAlignment);
    void OnSetuseCapitalLetters(bool bCapitals);
    void OnSetTextDirectionVertical(bool bVertical);
    KitString OnGetParamValue() { return ParamValue; }
    void OnSetParamValue(KitString value);
    void OnSetHideParameter(ParameterParameter* pParameter);
    void onHideParameter(KitObject* pSender);
    void onFlashTimer(KitObject* pSender);

    ViewsFrame Face;
    ComponentsRoundedVectorRectangle Outline;
    ViewsImage IconImage;
    ComponentsAverageTextView Caption;
    CoreTimer FlashTimer;

    // Escaped, as the caption shows it.
    KitString Label;
    KitRef<ResourcesBitmap> Icon;
    int32_t IconFrameNumber = 0;
    KitColor IconColor;   // alpha 0: not used
    int32_t Alignment = 0;
    bool useCapitalLetters = false;
    bool TextDirectionVertical = false;
    // The height of the visible body, centred; negative: the full height.
    int32_t Height = -1;
    // Escaped, as the caption puts it in place of its placeholder.
    KitString ParamValue;
    KitRef<ParameterParameter> HideParameter;
    KitRef<ComponentsTreeNode> lastSelectedNode;
    // The disabled look takes the pressed frame (the chosen radio item).
    bool Checked = false;

protected:
    // The font the caption draws the label in, as the layout measures it.
    ResourcesFont* captionFont() const { return m_CaptionFont; }
    void setCaptionFont(ResourcesFont* pFont);

private:
    void storeParamValue(const KitString& escaped);

    KitString m_RawLabel;   // as last given, for the capitals
    KitString m_NodeText;
    KitRef<ResourcesFont> m_CaptionFont;
};
