/*
 * Defines the shared reason-text object and a plain function that passes a condition to it.
 */
#include "Utils/UtilsGlobalStateDescription.h"

const KitAutoObject<GlobalStateDescriptionClass> UtilsGlobalStateDescription{{"UtilsGlobalStateDescription"}, nullptr};

KitString UtilsDisabledReason(uint32_t u32Condition)
{
    return EwGetAutoObject(UtilsGlobalStateDescription)->DisabledReason(u32Condition);
}
