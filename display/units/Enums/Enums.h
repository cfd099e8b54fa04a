#pragma once
// The enumerations of the display. Every class is a table: its members (id,
// name, text, short text, member type, hide and disable rule), the ids in
// index order and the entry count; TEnumsClass answers the eight per-class
// operations from it. A new enumeration is a new table and a one-line class.
//
// An id that is no member answers "Name Not Found" for its texts, type and
// name, false for hide and disable; an index outside the order gives -1.

#include "Parameter/Parameter.h"
#include "kit/Kit.h"

#include <cstddef>
#include <cstdint>

enum class EEnumsMemberType : uint8_t
{
    Member,
    Default,    // the initial id
    Legacy,     // kept for its id, never offered
    Extended,   // the display's own, no wire counterpart
};

// A rule's global-state bit: 0..31 a bit of word A, 32..63 bit n - 32 of
// word B; -1 no rule.
inline constexpr int8_t kEnumsNoRule = -1;
inline constexpr int8_t kEnumsWordB = 32;

struct SEnumsMember
{
    int32_t Id;
    const char* Name;
    const KitStringConstant* Text;        // null: "Name Not Found"
    const KitStringConstant* TextShort;   // null: "Name Not Found"
    EEnumsMemberType Type;
    int8_t HideBit;
    int8_t DisableBit;
};

struct SEnumsTable
{
    const SEnumsMember* Members;
    int32_t MemberCount;
    const int32_t* IndexOrder;   // ids by index; null: index i is id i
    int32_t IndexCount;
    int32_t EntryCount;          // indexes from IndexCount up to it give -1
    int32_t DefaultId;
};

// A table from its members: the entry count is the member count and the
// initial id that of the MEMBER_DEFAULT member. Without an index order the
// ids must be 0..n-1, listed in that order; with one, indexes past its end
// give -1 (legacy members left out of it never reach a list).
namespace enums_detail
{
constexpr SEnumsTable makeTable(const SEnumsMember* pMembers, size_t uMembers, const int32_t* pIndexOrder,
                                size_t uIndexCount)
{
    int32_t iDefault = 0;
    for (size_t i = 0; i < uMembers; ++i)
    {
        if (pIndexOrder == nullptr && pMembers[i].Id != static_cast<int32_t>(i))
            throw "a table without an index order lists the ids 0..n-1";
        if (pMembers[i].Type == EEnumsMemberType::Default)
            iDefault = pMembers[i].Id;
    }
    return {pMembers, static_cast<int32_t>(uMembers), pIndexOrder, static_cast<int32_t>(uIndexCount),
            static_cast<int32_t>(uMembers), iDefault};
}
}  // namespace enums_detail
template <size_t nMembers>
constexpr SEnumsTable EnumsTable(const SEnumsMember (&aMembers)[nMembers])
{
    return enums_detail::makeTable(aMembers, nMembers, nullptr, nMembers);
}
template <size_t nMembers, size_t nOrder>
constexpr SEnumsTable EnumsTable(const SEnumsMember (&aMembers)[nMembers], const int32_t (&aiIndexOrder)[nOrder])
{
    return enums_detail::makeTable(aMembers, nMembers, aiIndexOrder, nOrder);
}

// A derived property of a class: one value per id from 0, the fallback for
// every id outside the table (negative, too large).
template <class T, size_t n>
constexpr T EnumsPropertyOf(const T (&aValues)[n], int32_t iId, T fallback)
{
    return static_cast<uint32_t>(iId) < n ? aValues[iId] : fallback;
}

// The answer for ids that are no member.
KitString EnumsNameNotFound();

// The per-class operations over one table.
class EnumsTableClass : public ParameterTypeEnum
{
    KIT_CLASS(EnumsTableClass, ParameterTypeEnum, "Enums::TableClass")
public:
    KitString GetTextByEnum(int32_t iId) override;
    KitString GetTypeByEnum(int32_t iId) override;
    KitString GetTextShortByEnum(int32_t iId) override;
    int32_t GetNumbersOfValidEntry() override { return GetNoOfValidElements(); }
    bool GetHideByEnum(int32_t iId) override;
    bool GetDisableByEnum(int32_t iId) override;
    KitString GetEnumName(int32_t iId) override;
    int32_t GetIDByIndex(int32_t iIndex) override;

protected:
    explicit EnumsTableClass(const SEnumsTable& table);

private:
    const SEnumsMember* member(int32_t iId) const;
    const SEnumsTable& m_Table;
};

#define ENUMS_CLASS(Name, Table)                                             \
    class EnumsE_##Name : public EnumsTableClass                             \
    {                                                                        \
        KIT_CLASS(EnumsE_##Name, EnumsTableClass, "Enums::E_" #Name)         \
                                                                             \
    public:                                                                  \
        EnumsE_##Name() : EnumsTableClass(Table) {}                          \
    }

extern const SEnumsTable kEnumsOffOn;
extern const SEnumsTable kEnumsCoreStartupAction;
extern const SEnumsTable kEnumsMeasFunction;
extern const SEnumsTable kEnumsScreenHandling;
extern const SEnumsTable kEnumsScreens;

ENUMS_CLASS(OFF_ON, kEnumsOffOn);
ENUMS_CLASS(CORE_STARTUP_ACTION, kEnumsCoreStartupAction);
ENUMS_CLASS(SCREEN_HANDLING, kEnumsScreenHandling);

class DeviceMenuProvider;

// The top-menu provider class of each measurement function. The menus unit
// chooses them where the program is wired; a function whose class is still
// null has no tab menu.
struct SEnumsTopMenuClasses
{
    const KitClass* Slm;   // also GLOBAL and every other id
    const KitClass* SoundInsulation;
    const KitClass* ReverberationTime;
    const KitClass* Stipa;
    const KitClass* NoiseCurves;
};
extern SEnumsTopMenuClasses EnumsTopMenuProviderClasses;

// Measurement functions; the ids are the wire ids, 4 GLOBAL the display's
// own for screens of no single function.
class EnumsE_MEAS_FUNCTION : public EnumsTableClass
{
    KIT_CLASS(EnumsE_MEAS_FUNCTION, EnumsTableClass, "Enums::E_MEAS_FUNCTION")
public:
    EnumsE_MEAS_FUNCTION() : EnumsTableClass(kEnumsMeasFunction) {}
    // A new provider on every read, which the caller keeps or drops; null
    // while the function's class is not chosen.
    DeviceMenuProvider* OnGetTabMenuProvider();
    // The id of the function's first screen (EnumsE_SCREENS).
    int32_t OnGetScreen();
};

// Screen ids, shared with the service programs. Each id also names the
// screen's type, measurement function, sub-function and the parameter that
// switches its live data on.
class EnumsE_SCREENS : public EnumsTableClass
{
    KIT_CLASS(EnumsE_SCREENS, EnumsTableClass, "Enums::E_SCREENS")
public:
    static constexpr int32_t SCREEN_ID_COUNT = 48;   // ids 0..47, 16 unused

    EnumsE_SCREENS() : EnumsTableClass(kEnumsScreens) {}
    // 0 first result screen, 1 further result screen, 2 settings overview,
    // 3 settings page of a function, 4 top-level screen, 5 system settings
    // page, 8 first-time setup, 9 no screen.
    int32_t OnGetScreenType();
    // Ids of EnumsE_MEAS_FUNCTION; 4 GLOBAL for screens of no function.
    int32_t OnGetMeasFunction();
    int32_t OnGetSubMeasFunction();
    // Null for a screen without live data.
    EnumsE_OFF_ON* OnGetStreamData();
};

// The families of measurement enumerations.
#include "Enums/EnumsMeasurement.h"
#include "Enums/EnumsRecording.h"
#include "Enums/EnumsMarkers.h"
// The families of system, user-interface and popup enumerations.
#include "Enums/EnumsSystem.h"
#include "Enums/EnumsPopups.h"
#include "Enums/EnumsTimeZones.h"

#undef ENUMS_CLASS
