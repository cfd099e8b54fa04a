/*
 * Finds catalogue rows and parameter objects by walking the constant tables, and binds a new
 * object to its row.
 */
#include "Parameters/ParametersCatalogue.h"

#include <cstring>

const SParametersRow* ParametersRowByName(const char* pszName)
{
    for (const SParametersRow& row : kaParametersCatalogue)
        if (std::strcmp(row.Name, pszName) == 0)
            return &row;
    return nullptr;
}

const SParametersRow* ParametersRowByPid(int32_t iPid)
{
    for (const SParametersRow& row : kaParametersCatalogue)
        if (row.Pid == iPid)
            return &row;
    return nullptr;
}

ParameterParameter* ParametersObjectByName(const char* pszName)
{
    // Names are compared through iRow, and pfnGet runs for the match alone, so a search creates no
    // other object.
    for (const SParametersAccess& access : kaParametersAccess)
        if (std::strcmp(kaParametersCatalogue[access.iRow].Name, pszName) == 0)
            return access.pfnGet();
    return nullptr;
}

void ParametersInitRow(ParameterParameter* pObject, int32_t iRow)
{
    const SParametersRow& row = kaParametersCatalogue[iRow];
    ParameterParameter_OnSetPid(pObject, row.Pid);
    // The unit set is a parameter object too: fetching it may create it.
    if (row.UnitSet != nullptr)
        ParameterParameter_OnSetParamUnit(pObject, EwCastObject<ParameterTypeUnitSet>(ParametersObjectByName(row.UnitSet)));
}
