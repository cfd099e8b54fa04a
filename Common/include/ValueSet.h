#pragma once
// The shape shared by every enumerated value set.
//
// A set is a class CName : public TValueSet<CName> with a nested Enum
// (members 0..ENUM_N-1) and constant static tables:
//   static constexpr unsigned ENUM_N, ID_N;          member count N, wire id count M
//   static constexpr Enum DEFAULT;                   the default member
//   static constexpr const char* CLASS_NAME;         "CName", for error texts
//   static const uint32_t m_u32IdTable[ENUM_N];      member -> wire id
//   static const Enum m_eEnumTable[ID_N];            wire id -> member (may be >= ENUM_N)
//   static const char* const m_pi8ReportTextTable[ENUM_N];  (empty texts where
//                                                    members have none; only the unit
//                                                    sets, which print nothing, go without)
// and where the set has them:
//   m_u32DisableMaskATable, m_u32DisableMaskBTable   [ENUM_N]
//   m_pi8ConfigTextTable, m_pi8RemoteTextTable       [ENUM_N]
//   m_eGlobalStateSetAEnableTable / ...DisableTable  [ENUM_N] (and B)
// A table that a set does not declare answers with the neutral value.
//
// The keyword columns of the configuration document and the command language
// may also live outside the class, in TValueSetKeywords<CName> (see
// ValueSets/Keywords/ValueSetKeywords.h), so that they can be kept apart from
// a set's member and wire data. A set's own table comes first, then the
// trait's, else every member answers the empty text.
//
// TBase is CDataTypeBase, or an interface derived from it that a family of
// sets shares (the unit sets, the band sets); the family's own operations
// stay with that interface.

#include "DataTypeBase.h"
// Here rather than in each set's header: every unit that compiles a set's
// operations must see the same answer to "does this set have a column".
#include "ValueSets/Keywords/ValueSetKeywords.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
template <class TSet, class TBase = CDataTypeBase>
class TValueSet : public TBase
{
public:
    using TBase::getEnumFromId;
    using TBase::getIdFromEnum;

    unsigned int getNumOfMembers() const override { return TSet::ENUM_N; }

    unsigned int getIdFromEnum(unsigned int member) const override
    {
        if (member >= TSet::ENUM_N)
            throw CDataTypeException(std::string(TSet::CLASS_NAME) + ": EnumMember >= " + std::to_string(TSet::ENUM_N));
        return TSet::m_u32IdTable[member];
    }

    // The text names the id count after ">" although the count itself is
    // refused too; peers and logs know the text in this form.
    unsigned int getEnumFromId(unsigned int id) const override
    {
        if (id >= TSet::ID_N)
            throw CDataTypeException(std::string(TSet::CLASS_NAME) + ": Id > " + std::to_string(TSet::ID_N));
        return static_cast<unsigned int>(TSet::m_eEnumTable[id]);
    }

    // Callers pass members only; a value beyond the set answers like a
    // member without texts or masks instead of reading past a table.
    const char* getReportText(unsigned int member) const override
    {
        if constexpr (requires { TSet::m_pi8ReportTextTable[0]; })
            return member < TSet::ENUM_N ? TSet::m_pi8ReportTextTable[member] : "";
        else
            return "";
    }

    const char* getConfigText(unsigned int member) const override
    {
        if constexpr (requires { TSet::m_pi8ConfigTextTable[0]; })
            return member < TSet::ENUM_N ? TSet::m_pi8ConfigTextTable[member] : "";
        else if constexpr (requires { TValueSetKeywords<TSet>::m_pi8ConfigTextTable[0]; })
            return member < TSet::ENUM_N ? TValueSetKeywords<TSet>::m_pi8ConfigTextTable[member] : "";
        else
            return "";
    }

    const char* getRemoteText(unsigned int member) const override
    {
        if constexpr (requires { TSet::m_pi8RemoteTextTable[0]; })
            return member < TSet::ENUM_N ? TSet::m_pi8RemoteTextTable[member] : "";
        else if constexpr (requires { TValueSetKeywords<TSet>::m_pi8RemoteTextTable[0]; })
            return member < TSet::ENUM_N ? TValueSetKeywords<TSet>::m_pi8RemoteTextTable[member] : "";
        else
            return "";
    }

    unsigned int getDisableMaskA(unsigned int member) const override
    {
        if constexpr (requires { TSet::m_u32DisableMaskATable[0]; })
            return member < TSet::ENUM_N ? TSet::m_u32DisableMaskATable[member] : 0;
        else
            return 0;
    }

    unsigned int getDisableMaskB(unsigned int member) const override
    {
        if constexpr (requires { TSet::m_u32DisableMaskBTable[0]; })
            return member < TSet::ENUM_N ? TSet::m_u32DisableMaskBTable[member] : 0;
        else
            return 0;
    }

    unsigned int getDefaultValue() const override { return static_cast<unsigned int>(TSet::DEFAULT); }

    // A member is disabled while one of its mask bits is set in the word.
    bool isDisabled(unsigned int member, uint32_t u32WordA, uint32_t u32WordB) const
    {
        return (getDisableMaskA(member) & u32WordA) != 0 || (getDisableMaskB(member) & u32WordB) != 0;
    }

    // Selecting a member changes the global state words where the set says so:
    // new = (old AND NOT disable[m]) OR enable[m].
    static uint32_t applyGlobalStateA(unsigned int member, uint32_t u32Word)
    {
        if constexpr (requires { TSet::m_eGlobalStateSetAEnableTable[0]; })
            return (u32Word & ~static_cast<uint32_t>(TSet::m_eGlobalStateSetADisableTable[member])) |
                   static_cast<uint32_t>(TSet::m_eGlobalStateSetAEnableTable[member]);
        else
            return u32Word;
    }
    static uint32_t applyGlobalStateB(unsigned int member, uint32_t u32Word)
    {
        if constexpr (requires { TSet::m_eGlobalStateSetBEnableTable[0]; })
            return (u32Word & ~static_cast<uint32_t>(TSet::m_eGlobalStateSetBDisableTable[member])) |
                   static_cast<uint32_t>(TSet::m_eGlobalStateSetBEnableTable[member]);
        else
            return u32Word;
    }

protected:
    TValueSet() = default;
};
}  // namespace Qor_Engine
