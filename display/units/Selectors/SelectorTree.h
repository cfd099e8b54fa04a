#pragma once
// The shape of the selector trees (level types, spectrum weightings,
// spectrum readings, percentile sources), shared by their four units. Each
// tree is one table of nodes, and each node of a table is a kit class of its
// own, named by the unit and the node's path ("LevelSelector::MORE_MATH" for
// LevelSelectorMORE_MATH), so that a node is made from its class
// (EwNewObjectIndirect) and recognised by it (EwCastObject). Entering a node
// makes its children in the table's order; a leaf answers its enumeration
// member, a branch -1.
//
// Nodes are made anew for every popup that shows a tree and hold nothing but
// their texts and parameter objects: the texts are read once, in the
// language of the moment, and a language change needs nothing of them.
// GUI thread only.

#include "Components/ComponentsTreeNode.h"
#include "kit/Kit.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ParameterParameter;

// One row per node, depth first: a node's children are the rows after it
// one level deeper, up to the next row that is no deeper than the node.
struct SSelectorNode
{
    int32_t Depth;                      // 0 the root
    const char* Path;                   // the class name after the unit's
    const KitStringConstant* Caption;   // also the short caption
    const KitStringConstant* Headline;  // of the row of buttons that offers the node
    int32_t Id = -1;                    // a leaf's member; -1 a branch
    bool Hideable = false;              // offered only where hideable nodes are shown
    // Set: a node with parameters, whose button shows the first one's value
    // in place of the caption's "§".
    ParameterParameter* (*FirstParameter)() = nullptr;
    ParameterParameter* (*SecondParameter)() = nullptr;
};

template <const auto& entry>
ParameterParameter* SelectorParameter()
{
    return EwGetAutoObject(entry);
}

// What a table must be: one root first, each row at most one level below
// the one before, leaves with a member and branches without.
template <size_t n>
constexpr bool SelectorTableIsATree(const SSelectorNode (&aNodes)[n])
{
    if (n == 0 || aNodes[0].Depth != 0)
        return false;
    for (size_t i = 1; i < n; ++i)
        if (aNodes[i].Depth < 1 || aNodes[i].Depth > aNodes[i - 1].Depth + 1)
            return false;
    for (size_t i = 0; i < n; ++i)
    {
        const bool bLeaf = i + 1 == n || aNodes[i + 1].Depth <= aNodes[i].Depth;
        if (bLeaf != (aNodes[i].Id >= 0))
            return false;
    }
    return true;
}

class SelectorTree
{
public:
    using Factory = KitObject* (*)();

    // factories[i] makes node i (SelectorFactories).
    SelectorTree(const char* pszUnit, std::span<const SSelectorNode> nodes, std::span<const Factory> factories);
    SelectorTree(const SelectorTree&) = delete;
    SelectorTree& operator=(const SelectorTree&) = delete;

    const KitClass* RootClass() const { return &m_aClasses[0]; }
    // By the name the unit gives it ("LevelSelectorAWTD_EQT"); null for a
    // name that is no node of the tree.
    const KitClass* ClassByName(std::string_view name) const;
    // A new root and below it, each added to the one before, a new node for
    // each path (the class names after the unit's), in order: the last one.
    // Null, and nothing made, for no paths or a path that is no node.
    ComponentsTreeNode* Branch(const std::vector<std::string>& aPaths) const;

    // The node of row iRow, with its texts, flags and parameters; null when
    // the kit's memory is spent.
    ComponentsTreeNode* NewNode(int32_t iRow) const;
    void Enter(ComponentsTreeNode* pNode, int32_t iRow) const;
    const SSelectorNode& Row(int32_t iRow) const { return m_Nodes[static_cast<size_t>(iRow)]; }
    const KitClass* Class(int32_t iRow) const { return &m_aClasses[static_cast<size_t>(iRow)]; }

private:
    int32_t rowOf(std::string_view path) const;

    std::string m_strUnit;
    std::span<const SSelectorNode> m_Nodes;
    std::vector<std::string> m_aTypeNames;  // what the classes point at
    std::vector<KitClass> m_aClasses;
};

// The classes' factories of the tree that pfnTree gives: one function per
// row, as a kit class makes its objects without being told which class it is.
template <const SelectorTree& (*pfnTree)(), size_t... i>
constexpr std::array<SelectorTree::Factory, sizeof...(i)> SelectorFactories(std::index_sequence<i...>)
{
    return {[]() -> KitObject* { return pfnTree().NewNode(static_cast<int32_t>(i)); }...};
}

// The texts of more than one tree (English; the other languages are not
// written yet). ⟨sub⟩ is the text view's grave accent.
extern const KitStringConstant SelectorCaptionRoot;  // "Root", never shown
extern const KitStringConstant SelectorCaptionA;
extern const KitStringConstant SelectorCaptionC;
extern const KitStringConstant SelectorCaptionZ;
extern const KitStringConstant SelectorCaptionSlow;  // "S"
extern const KitStringConstant SelectorCaptionFast;  // "F"
extern const KitStringConstant SelectorCaptionLive;
extern const KitStringConstant SelectorCaptionMax;
extern const KitStringConstant SelectorCaptionMin;
extern const KitStringConstant SelectorCaptionEq;
extern const KitStringConstant SelectorCaptionExposure;         // "E"
extern const KitStringConstant SelectorCaptionValue;            // "§", a parameter's value
extern const KitStringConstant SelectorCaptionPercentileGroup;  // "§%"
extern const KitStringConstant SelectorCaptionNone;             // "---"
extern const KitStringConstant SelectorHeadlineRoot;
extern const KitStringConstant SelectorHeadlineFrequencyWeighting;
extern const KitStringConstant SelectorHeadlineTimeWeighting;
extern const KitStringConstant SelectorHeadlineReading;
extern const KitStringConstant SelectorHeadlineCorrection;
extern const KitStringConstant SelectorHeadlineGlidingTime;
extern const KitStringConstant SelectorHeadlinePercentiles;
