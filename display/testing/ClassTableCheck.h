#pragma once
// Checks of a display program's class choice against the screen and popup
// tables the program must follow, row by row, so that a missing or wrong
// row names its id.

#include "Application/ApplicationPopupClasses.h"
#include "Utils/UtilsScreen.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace displaytest
{
// Ids First..Last open Class; null: they open nothing.
struct SPopupClassRow
{
    int32_t First;
    int32_t Last;
    const char* Class;
};

struct SScreenClassRow
{
    int32_t Id;
    int32_t Type;   // the screen type of the id (0..3 measurement, 4, 5 system, 8 onboarding)
    const char* Class;
};

// "PopupsFileMore" as the kit names it: "Popups::FileMore".
inline std::string KitTypeNameOf(std::string_view cppName)
{
    for (std::string_view unit : {"Application", "Popups"})
        if (cppName.starts_with(unit))
            return std::string(unit) + "::" + std::string(cppName.substr(unit.size()));
    return std::string(cppName);
}

inline std::string ClassNameOf(const KitClass* pClass)
{
    return pClass ? pClass->TypeName : "nothing";
}

inline void ExpectPopupClasses(const ApplicationPopupClassTable& table, std::span<const SPopupClassRow> rows)
{
    for (const SPopupClassRow& row : rows)
        for (int32_t iId = row.First; iId <= row.Last; ++iId)
            EXPECT_EQ(ClassNameOf(table[static_cast<size_t>(iId)].Class),
                      row.Class ? KitTypeNameOf(row.Class) : std::string("nothing"))
                << "popup " << iId;
}

// Ids of the types the program shows must open their class; the others
// none.
inline void ExpectScreenClasses(const UtilsScreenClassTable& table, std::span<const SScreenClassRow> rows,
                                bool (*pfnShows)(int32_t iType))
{
    for (const SScreenClassRow& row : rows)
    {
        const std::string expected = row.Class && pfnShows(row.Type) ? KitTypeNameOf(row.Class) : "nothing";
        EXPECT_EQ(ClassNameOf(table[static_cast<size_t>(row.Id)]), expected) << "screen " << row.Id;
    }
}
}  // namespace displaytest
