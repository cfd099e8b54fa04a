// Every enumeration class that the catalogue names is built, and every
// parameter of such a class has its object.
#include "Parameters/Parameters.h"

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace enums_catalogue_test
{
namespace
{
TEST(EnumsCatalogueTest, EveryEnumerationOfTheCatalogueIsBuilt)
{
    KitHarness kit;
    std::set<std::string> missing;
    for (int32_t iRow = 0; iRow < kParametersCount; ++iRow)
    {
        const SParametersRow& row = kaParametersCatalogue[iRow];
        const std::string strClass = row.ClassName;
        // rfind with start position 0 can match only at the front, so this is a prefix test;
        // parameters whose class is no enumeration are skipped.
        if (strClass.rfind("EnumsE_", 0) != 0)
            continue;
        const SParametersAccess* pAccess = nullptr;
        for (const SParametersAccess& access : kaParametersAccess)
            if (access.iRow == iRow)
                pAccess = &access;
        if (pAccess == nullptr)
        {
            // The set names a class once however many parameters use it, and the loop goes on, so
            // one failure lists every class found without access.
            missing.insert(strClass);
            continue;
        }
        SCOPED_TRACE(row.Name);
        KitRef<ParameterParameter> object = pAccess->pfnGet();
        ASSERT_NE(object.get(), nullptr);
        // The seven characters of "EnumsE_" are cut off: EnumsE_TIME_ZONE has to report
        // Enums::E_TIME_ZONE as its type name.
        EXPECT_EQ(std::string(object->GetClass()->TypeName), "Enums::E_" + strClass.substr(7));
        EXPECT_NE(EwCastObject<ParameterTypeEnum>(object.get()), nullptr);
    }
    std::string strMissing;
    for (const std::string& str : missing)
        strMissing += " " + str;
    EXPECT_TRUE(missing.empty()) << "not built:" << strMissing;
}
}  // namespace
}  // namespace enums_catalogue_test
