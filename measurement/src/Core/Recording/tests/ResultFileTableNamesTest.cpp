// The result-file store's table lists as the program hands them to
// CMeasFunction.

#include "Core/Recording/ResultFileTableNames.h"
#include "Core/ThreadAccessors.h"
#include "ValueSets/MeasFunction.h"

#include <gtest/gtest.h>

namespace result_file_table_names_test
{

using namespace Qor_Engine;

TEST(ResultFileTableNames, TheProgramCopiesEachFunctionsListsIn)
{
    buildStaticObjects();
    struct SCase
    {
        const std::vector<const char*>* pSeries;
        const std::vector<const char*>* pLoad;
    };
    const SCase aCases[CMeasFunction::ENUM_N] = {
        {&TbnZelmsFileSlm, &TbnZelFileSlm},       {&TbnZelSiFile, &TbnZelSiFile},
        {&TbnZelmsFileRt60, &TbnZelFileRt60},     {&TbnZelmsFileStipa, &TbnZelFileStipa},
        {&TbnZelmsFileNoiseCurves, &TbnZelFileNoiseCurves},
    };
    for (unsigned m = 0; m < CMeasFunction::ENUM_N; ++m)
    {
        SCOPED_TRACE(m);
        EXPECT_EQ(CMeasFunction::m_eSeriesResumeTableNamesTable[m], aCases[m].pSeries);
        EXPECT_EQ(CMeasFunction::m_eMeasLoadTableNamesTable[m], aCases[m].pLoad);
    }
    // A series file holds the series tables of the function's own database.
    for (unsigned m : {0u, 2u, 3u, 4u})
    {
        const std::vector<const char*>& list = *CMeasFunction::m_eSeriesResumeTableNamesTable[m];
        ASSERT_EQ(list.size(), 2u);
        EXPECT_STREQ(list[0], CMeasFunction::m_pi8DbHeaderTableNameTable[m]);
        EXPECT_STREQ(list[1], CMeasFunction::m_pi8DbDataTableNameTable[m]);
    }
    // Ten base measurements of two tables each, then the averages.
    ASSERT_EQ(TbnZelSiFile.size(), 21u);
    EXPECT_STREQ(TbnZelSiFile.front(), "SiL1_1Header");
    EXPECT_STREQ(TbnZelSiFile[17], "SiB2Data");
    EXPECT_STREQ(TbnZelSiFile.back(), "SiAverages");
}
}  // namespace result_file_table_names_test
