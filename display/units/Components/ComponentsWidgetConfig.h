#pragma once
// The base of the style objects: one object holds the colours, bitmaps and
// fonts of one kind of widget for the kit's current styles and tells the
// widgets whose Appearance it is when it has loaded them again.
//
// GUI thread only.

#include "kit/Kit.h"

class ComponentsWidgetConfig : public WidgetSetWidgetConfig
{
    KIT_CLASS(ComponentsWidgetConfig, WidgetSetWidgetConfig, "Components::WidgetConfig")
public:
    // Ends with Init, so every style object loads its values once.
    ComponentsWidgetConfig();

    // A derived style loads its values here (EwGetVariantOfColor and the
    // like) and then tells its widgets as the base does: by posting
    // onInvalidate, which notifies the observers, id 0. Widgets call it when
    // they take the object and on every change of the kit's styles, so it
    // may run several times for one change.
    virtual void OnStyleChanged(KitObject* pSender);

    // Posts the first OnStyleChanged.
    void Init();
};
