/*
 * Turns a constant table of rows into kit classes and, on demand, into nodes. The constructor
 * makes one class per row; after that the row number ties everything together, since a node keeps
 * its tree and row and asks the tree for its class, id and children. Nodes come into being through
 * NewNode, whether a class factory, Enter or Branch asks for them. The tree keeps only a view of
 * the table, so the table must outlive it, and the tree must outlive its nodes.
 */
#include "Selectors/SelectorTree.h"

#include "Parameter/Parameter.h"

namespace
{
// A node of a table: its class is the row's, its children the row's.
template <class Base>
class TSelectorNode final : public Base
{
public:
    // Two C++ types serve all rows, so the kit can tell nodes apart only by the class given here,
    // not by their C++ type.
    const KitClass* GetClass() const override { return m_pTree->Class(m_iRow); }
    void Enter() override { m_pTree->Enter(this, m_iRow); }
    int32_t GetIdByMenuBranch() override { return m_pTree->Row(m_iRow).Id; }

    // Null until make() fills it in, and the overrides above dereference it unchecked, so a node
    // must not be used before that.
    const SelectorTree* m_pTree = nullptr;
    int32_t m_iRow = 0;
};

template <class Base>
TSelectorNode<Base>* make(const SelectorTree* pTree, int32_t iRow)
{
    auto* pNode = KitNew<TSelectorNode<Base>>();
    if (pNode)
    {
        pNode->m_pTree = pTree;
        pNode->m_iRow = iRow;
    }
    return pNode;
}
}  // namespace

// The factories are only read here and their pointers copied into the classes, while the rows stay
// referenced through m_Nodes.
SelectorTree::SelectorTree(const char* pszUnit, std::span<const SSelectorNode> nodes,
                           std::span<const Factory> factories)
    : m_strUnit(pszUnit),
      m_Nodes(nodes)
{
    // Reserved up front so that the strings don't move while the vector grows; the classes keep
    // c_str() pointers.
    m_aTypeNames.reserve(nodes.size());
    for (const SSelectorNode& node : nodes)
        m_aTypeNames.push_back(m_strUnit + "::" + node.Path);
    // Filled after the names: the classes point into them.
    m_aClasses.reserve(nodes.size());
    // The parent class follows the same test as NewNode, whether FirstParameter is set. Both have
    // to agree, or a class would claim a base its objects don't have.
    for (size_t i = 0; i < nodes.size(); ++i)
        m_aClasses.push_back(
            KitClass{m_aTypeNames[i].c_str(),
                     nodes[i].FirstParameter ? ComponentsTreeNodeParam::Class() : ComponentsTreeNode::Class(),
                     i < factories.size() ? factories[i] : nullptr});
}

// Linear search for an exact path; the first match wins, so paths within a table should be unique.
int32_t SelectorTree::rowOf(std::string_view path) const
{
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (path == m_Nodes[i].Path)
            return static_cast<int32_t>(i);
    return -1;
}

const KitClass* SelectorTree::ClassByName(std::string_view name) const
{
    if (!name.starts_with(m_strUnit))
        return nullptr;
    // Cuts off the unit's name and looks up the rest: "ReadingSelectorHOLD_H0" leaves "HOLD_H0",
    // row 6 of that table. The type name with "::" is not found this way, as the colons would stay
    // in the path.
    const int32_t iRow = rowOf(name.substr(m_strUnit.size()));
    return iRow < 0 ? nullptr : Class(iRow);
}

// iRow is not checked, so it must be a row of the table. The children are not made here but in
// Enter.
ComponentsTreeNode* SelectorTree::NewNode(int32_t iRow) const
{
    const SSelectorNode& row = Row(iRow);
    ComponentsTreeNode* pNode = nullptr;
    if (row.FirstParameter)
    {
        auto* pParamNode = make<ComponentsTreeNodeParam>(this, iRow);
        if (!pParamNode)
            return nullptr;
        pParamNode->FirstParameter = row.FirstParameter();
        pParamNode->SecondParameter = row.SecondParameter ? row.SecondParameter() : nullptr;
        pNode = pParamNode;
    }
    else if (!(pNode = make<ComponentsTreeNode>(this, iRow)))
        return nullptr;
    pNode->Caption = row.Caption->Get();
    pNode->CaptionShort = pNode->Caption;
    pNode->Headline = row.Headline->Get();
    // Only copies the flag; a hideable node is made and added like the others.
    pNode->Hidden = row.Hideable;
    return pNode;
}

void SelectorTree::Enter(ComponentsTreeNode* pNode, int32_t iRow) const
{
    const int32_t iDepth = Row(iRow).Depth;
    // The picker enters a node on every display, and a branch arrives with
    // the child on its path made: a child already there is not made again.
    const auto has = [pNode](const KitClass* pClass) {
        // Comparing addresses is enough, as each row has exactly one class in m_aClasses.
        for (ComponentsTreeNode* p = pNode->FirstChild; p; p = p->NextSibling)
            if (p->GetClass() == pClass)
                return true;
        return false;
    };
    // Walks the rows below the node until one is no deeper than it, and takes only those one level
    // down. For HOLD, row 5 at depth 1, that is rows 6 to 8; CAPT at row 9 is back at depth 1 and
    // ends the walk. For the root, the HOLD_H rows are passed over, as they are at depth 2.
    for (size_t i = static_cast<size_t>(iRow) + 1; i < m_Nodes.size() && m_Nodes[i].Depth > iDepth; ++i)
        if (m_Nodes[i].Depth == iDepth + 1 && !has(Class(static_cast<int32_t>(i))))
            pNode->Add(NewNode(static_cast<int32_t>(i)));
}

// Checks only that the paths exist, not that each row lies below the one before; the caller has to
// give them in the tree's order, without the root.
ComponentsTreeNode* SelectorTree::Branch(const std::vector<std::string>& aPaths) const
{
    // All paths are resolved before the first node is made, so an unknown one leaves nothing half
    // built.
    std::vector<int32_t> aiRows;
    for (const std::string& path : aPaths)
    {
        const int32_t iRow = rowOf(path);
        if (iRow < 0)
            return nullptr;
        aiRows.push_back(iRow);
    }
    if (aiRows.empty())
        return nullptr;
    ComponentsTreeNode* pNode = NewNode(0);
    for (int32_t iRow : aiRows)
    {
        if (!pNode)
            return nullptr;
        ComponentsTreeNode* pChild = NewNode(iRow);
        pNode->Add(pChild);
        // Moves down a level, so the next path goes below this node and the last one is what the
        // caller gets.
        pNode = pChild;
    }
    return pNode;
}

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be local to this file. Tables store their addresses, and the text is
// fetched when a node is made.
const KitStringConstant SelectorCaptionRoot{{u"Root"}};
const KitStringConstant SelectorCaptionA{{u"A"}};
const KitStringConstant SelectorCaptionC{{u"C"}};
const KitStringConstant SelectorCaptionZ{{u"Z"}};
const KitStringConstant SelectorCaptionSlow{{u"S"}};
const KitStringConstant SelectorCaptionFast{{u"F"}};
const KitStringConstant SelectorCaptionLive{{u"live"}};
const KitStringConstant SelectorCaptionMax{{u"max"}};
const KitStringConstant SelectorCaptionMin{{u"min"}};
const KitStringConstant SelectorCaptionEq{{u"eq"}};
const KitStringConstant SelectorCaptionExposure{{u"E"}};
const KitStringConstant SelectorCaptionValue{{u"§"}};
const KitStringConstant SelectorCaptionPercentileGroup{{u"§%"}};
const KitStringConstant SelectorCaptionNone{{u"---"}};
const KitStringConstant SelectorHeadlineRoot{{u"Root"}};
const KitStringConstant SelectorHeadlineFrequencyWeighting{{u"Frequency Weighting"}};
const KitStringConstant SelectorHeadlineTimeWeighting{{u"Time Weighting"}};
const KitStringConstant SelectorHeadlineReading{{u"Reading"}};
const KitStringConstant SelectorHeadlineCorrection{{u"Correction"}};
const KitStringConstant SelectorHeadlineGlidingTime{{u"Gliding Time"}};
const KitStringConstant SelectorHeadlinePercentiles{{u"Percentiles"}};
