#include "Components/ComponentsWidgetConfig.h"

ComponentsWidgetConfig::ComponentsWidgetConfig()
{
    Init();
}

void ComponentsWidgetConfig::OnStyleChanged(KitObject* /*pSender*/)
{
    EwPostSignal(KitSlot(static_cast<WidgetSetWidgetConfig*>(this), &WidgetSetWidgetConfig::onInvalidate), this);
}

void ComponentsWidgetConfig::Init()
{
    // Posted, so it reaches the most derived class's override once that is
    // complete.
    EwPostSignal(KitSlot(this, &ComponentsWidgetConfig::OnStyleChanged), this);
}
