#pragma once
// The base of almost every widget of the display programs. On the kit's
// group it adds:
// - nine bound parameter objects, each with its change handler, and the
//   notification OnUpdate that tells that a changed value was taken over;
// - a style object (Appearance) whose changes lay out and draw it again;
// - eight conditions on the global-state words of the device that hide or
//   disable it, and the text that says why it is disabled;
// - an identifier, unique within its enclosing ComponentsView;
// - a touch hit test that lets disabled widgets still take touches, so that
//   they can show why they are disabled.
//
// Every overridable operation is a virtual member in the order of the
// class's method table, and every slot the base makes for one of them runs
// the most derived override. A widget reacts to data only through posted
// notifications: all reactions to one change run together in the next pass.
//
// GUI thread only.

#include "kit/Kit.h"

#include <cstdint>

class ComponentsView;
class ComponentsWidgetConfig;
class ParameterParameter;

// The text that says why a condition value disables a widget (the screens
// unit's reason texts), chosen where the program is wired; null, or the
// empty string: no reason, so no tooltip shows.
extern KitString (*ComponentsDisabledReason)(uint32_t u32Condition);

class ComponentsGroup : public CoreGroup
{
    KIT_CLASS(ComponentsGroup, CoreGroup, "Components::Group")
public:
    static constexpr int32_t GLOBAL_STATE_COUNT = 8;

    // Ends with Init.
    ComponentsGroup();

    // The kit's operations it changes.
    // A change of the kit's styles reloads the style object.
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    // The kit's search, but over the visible children, enabled or not; a
    // disabled group that a touch hits records the finger's display position
    // in DisabledTouchPosition.
    bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                       CoreCursorHit& hit) override;
    // Store the request; the effective state also follows the conditions.
    void OnSetEnabled(bool bEnabled) override;
    void OnSetVisible(bool bVisible) override;
    // Enabled, and so is every group it lies in. The hit test searches the
    // children of a disabled group so that they can say why; a control that
    // is enabled itself must still not act inside one.
    bool IsEnabledOnPath() const;
    // The kit's operation, then identifiers for what came in without one.
    void AddBehind(CoreView* pView, CoreView* pSibling) override;
    void Add(CoreView* pView, int32_t iOrder) override;

    // The slots of the method table, in order.
    virtual void OnSetAppearance(ComponentsWidgetConfig* pAppearance);
    // The style object has loaded its values again.
    virtual void onConfigChanged(KitObject* pSender);
    // Evaluates the conditions.
    virtual void onGlobalStateEvent(KitObject* pSender);
    // Apply the effective enabled and visible state.
    virtual void updateEnable(KitObject* pSender);
    virtual void updateVisibility(KitObject* pSender);
    // Runs once, a pass after construction, when the creator has set the
    // conditions: starts the observation of the global state.
    virtual void initSlot(KitObject* pSender);
    // Binding: the handler of a slot runs in the pass after its object
    // changed, once however often it changed; the base handlers post
    // OnUpdate. A derived widget overrides the handlers of the slots it
    // uses and, as a rule, ends them with postOnUpdate().
    virtual void OnSetParameter(ParameterParameter* pParameter);
    virtual void UpdateParameterData(KitObject* pSender);
    virtual void OnSetParameter1(ParameterParameter* pParameter);
    virtual void UpdateParameterData1(KitObject* pSender);
    virtual void OnSetParameter2(ParameterParameter* pParameter);
    virtual void UpdateParameterData2(KitObject* pSender);
    virtual void UpdateParameterData3(KitObject* pSender);
    virtual void OnSetParameter4(ParameterParameter* pParameter);
    virtual void UpdateParameterData4(KitObject* pSender);
    virtual void OnSetParameter5(ParameterParameter* pParameter);
    virtual void UpdateParameterData5(KitObject* pSender);
    virtual void UpdateParameterData6(KitObject* pSender);
    virtual void OnSetParameter7(ParameterParameter* pParameter);
    virtual void UpdateParameterData7(KitObject* pSender);
    virtual void OnSetParameter10(ParameterParameter* pParameter);
    virtual void UpdateParameterData10(KitObject* pSender);
    // The first ComponentsGroup below pGroup with the identifier, depth
    // first in child order; null when there is none.
    virtual ComponentsGroup* getComponentByID(ComponentsGroup* pGroup, int32_t iId);
    // Why the widget is disabled: empty while it is enabled; else the reason
    // of its first disable condition that holds, else its owner's reason.
    virtual KitString getDisabledReason();

    void OnSetParameter3(ParameterParameter* pParameter);
    void OnSetParameter6(ParameterParameter* pParameter);
    void Init();

    // Identifiers.
    // This group when it has the identifier, else the search below it.
    ComponentsGroup* GetComponentByID(int32_t iId);
    // Numbers this group and what it holds, when they lie in a view.
    void GenerateID();
    void generateID(ComponentsGroup* pGroup, ComponentsView* pView);
    // The nearest ComponentsView among the owners, null when none.
    ComponentsView* GetParentView();

    // Global state.
    // True when any condition is set.
    bool CheckForAvlblGlobState();
    void updateGlobalStateObservers(bool bObserve);
    void OnSetGlobalStateActive(bool bActive);
    // Condition iIndex (0..7; any other index halts the program): 0 it does
    // not hold, 1 it holds and hides, 2 it holds and disables.
    int32_t getGlobalStateStatus(int32_t iIndex);
    uint32_t OnGetGlobalState0() { return GlobalState0; }
    uint32_t OnGetGlobalState1() { return GlobalState1; }
    uint32_t OnGetGlobalState2() { return GlobalState2; }
    uint32_t OnGetGlobalState3() { return GlobalState3; }
    uint32_t OnGetGlobalState4() { return GlobalState4; }
    uint32_t OnGetGlobalState5() { return GlobalState5; }
    uint32_t OnGetGlobalState6() { return GlobalState6; }
    uint32_t OnGetGlobalState7() { return GlobalState7; }

    // Sets a scalar parameter object to 99 without publishing it or telling
    // its object observers, so that the next value received, even an equal
    // one, is a change. For widgets that must react to every arrival (a
    // result pulse); safe only for a parameter that never takes 99 as a
    // real value. Objects of other classes are left alone.
    static void ConsumeValue(ParameterParameter* pParameter);

    KitRef<ComponentsWidgetConfig> Appearance;
    KitRef<ParameterParameter> Parameter;
    KitRef<ParameterParameter> Parameter1;
    KitRef<ParameterParameter> Parameter2;
    KitRef<ParameterParameter> Parameter3;
    KitRef<ParameterParameter> Parameter4;
    KitRef<ParameterParameter> Parameter5;
    KitRef<ParameterParameter> Parameter6;
    KitRef<ParameterParameter> Parameter7;
    KitRef<ParameterParameter> Parameter10;
    KitSlot OnUpdate;

    // A condition: its low byte only; 0 is none. Bits 7..2 the state bit
    // (0..31 of word A, 32..63 bit n - 32 of word B), bit 1 disable (else
    // hide), bit 0 it holds while the bit is 0 (else while it is 1).
    // Creators set them once, right after construction; a later change
    // takes effect at the next change of a word.
    uint32_t GlobalState0 = 0;
    uint32_t GlobalState1 = 0;
    uint32_t GlobalState2 = 0;
    uint32_t GlobalState3 = 0;
    uint32_t GlobalState4 = 0;
    uint32_t GlobalState5 = 0;
    uint32_t GlobalState6 = 0;
    uint32_t GlobalState7 = 0;
    // The conditions are read through these, made to this group's own; a
    // container may hand its own to the widgets inside it.
    KitPropRef<uint32_t> GlobalStateRefs[GLOBAL_STATE_COUNT];
    bool GlobalStateActive = true;
    // The last evaluation.
    bool disabledByGlobalState = false;
    bool hiddenByGlobalState = false;

    int32_t ID = 0;   // 0: none yet
    // Where the last touch on this disabled group lay on the display;
    // x -1: none.
    KitPoint DisabledTouchPosition{-1, 0};
    // Not read here: screens show or hide their widgets together by it.
    int32_t SubfieldIndex = -1;

protected:
    // Posts OnUpdate, with this group as sender, when it is set.
    void postOnUpdate();

private:
    void bindParameter(KitRef<ParameterParameter>& bound, ParameterParameter* pParameter, void (ComponentsGroup::*handler)(KitObject*));
};

// Shows or hides a view through its visible state alone: a plain view has
// no stored request, and a group's stays as it is.
inline void ComponentsShowView(CoreView& view, bool bShown)
{
    if (bShown)
        view.ChangeViewState(KitViewStateVisible, 0);
    else
        view.ChangeViewState(0, KitViewStateVisible);
}
