#pragma once
// A read-only value of the network pages: the text of a network manager's
// value, or its placeholder text (ReplaceString: "---" or a sample) while it
// has none. An empty text and an enumeration id outside its enumeration
// both count as none, so a peer's odd id never shows a made-up state.
//
// GUI thread only.

#include "Components/ComponentsDisplay_StringValue.h"

class ComponentsNetworkValueText : public ComponentsDisplay_StringValue
{
    KIT_CLASS(ComponentsNetworkValueText, ComponentsDisplay_StringValue, "Components::NetworkValueText")
public:
    void UpdateParameterData(KitObject* pSender) override;
};
