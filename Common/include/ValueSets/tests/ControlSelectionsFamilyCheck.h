#pragma once
// What every enumerated value set promises, checked against the member count,
// wire id count and default member documented for it. Shared by the value-set
// tests of this folder.

#include "DataTypeBase.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zeltest
{
struct SSetRow
{
    const Qor_Engine::CDataTypeBase* pSet;
    const char* pszClass;
    unsigned uMembers;
    unsigned uIds;
    unsigned uDefault;
    // Wire ids that map back to another member than the one that sends them.
    std::vector<std::pair<unsigned, unsigned>> aRemapped = {};
};

// Counts, default, both error texts, and that member and wire id tables are
// each other's inverse except where the row says otherwise. A short table
// (zero-filled or null past its end) fails here.
inline void expectFamilyContract(const SSetRow& row)
{
    SCOPED_TRACE(row.pszClass);
    const Qor_Engine::CDataTypeBase& set = *row.pSet;
    const std::string strClass = row.pszClass;
    EXPECT_EQ(set.getNumOfMembers(), row.uMembers);
    EXPECT_EQ(set.getDefaultValue(), row.uDefault);
    EXPECT_LT(set.getDefaultValue(), row.uMembers);
    EXPECT_EQ(errorOf([&] { set.getIdFromEnum(row.uMembers); }),
              strClass + ": EnumMember >= " + std::to_string(row.uMembers));
    EXPECT_EQ(errorOf([&] { set.getEnumFromId(row.uIds); }), strClass + ": Id > " + std::to_string(row.uIds));

    auto remappedTo = [&](unsigned uId) -> int {
        for (const auto& r : row.aRemapped)
            if (r.first == uId)
                return static_cast<int>(r.second);
        return -1;
    };
    for (unsigned uId = 0; uId < row.uIds; ++uId)
    {
        SCOPED_TRACE("wire id " + std::to_string(uId));
        const unsigned uMember = set.getEnumFromId(uId);
        ASSERT_LT(uMember, row.uMembers);
        if (remappedTo(uId) >= 0)
        {
            EXPECT_EQ(uMember, static_cast<unsigned>(remappedTo(uId)));
        }
        else
        {
            EXPECT_EQ(set.getIdFromEnum(uMember), uId);
        }
    }
    for (unsigned uMember = 0; uMember < row.uMembers; ++uMember)
    {
        SCOPED_TRACE("member " + std::to_string(uMember));
        const unsigned uId = set.getIdFromEnum(uMember);
        ASSERT_LT(uId, row.uIds);
        EXPECT_NE(set.getReportText(uMember), nullptr);
        if (remappedTo(uId) < 0)
        {
            EXPECT_EQ(set.getEnumFromId(uId), uMember);
        }
    }
}
}  // namespace zeltest
