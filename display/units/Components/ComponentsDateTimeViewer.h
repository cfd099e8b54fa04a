#pragma once
// The system time and, when bound, the date as one text line: "hh:mm:ss"
// and three spaces, then "yyyy-mm-dd". Parameter is a StructsS_DATE,
// Parameter1 a StructsS_TIMER; the status bar binds only the time.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsTextView.h"

class ComponentsDateTimeViewer : public ComponentsGroup
{
    KIT_CLASS(ComponentsDateTimeViewer, ComponentsGroup, "Components::DateTimeViewer")
public:
    ComponentsDateTimeViewer();

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;

    // Stores a changed colour and gives it to the text.
    void OnSetColor(KitColor color);
    // Composes the line from the records bound now.
    void UpdateDateTime();

    ComponentsTextView Text;
    KitColor Color;
    KitString DateTimeString = KitString("-----");
};
