#include "Components/ComponentsNetworkValueText.h"

#include "Parameter/Parameter.h"

void ComponentsNetworkValueText::UpdateParameterData(KitObject* pSender)
{
    ComponentsDisplay_StringValue::UpdateParameterData(pSender);
    if (!Parameter)
        return;
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    const bool bNone = pEnum ? pEnum->GetIndexByID(pEnum->ID) < 0 : m_ParameterText.IsEmpty();
    if (!bNone)
        return;
    m_ParameterText = ReplaceString;
    show(ReplaceString);
}
