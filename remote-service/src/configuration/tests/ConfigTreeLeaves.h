#pragma once
// The non-legacy leaves of the configuration tree in the tree's order, each
// with the branches above it: what the configuration tests take their
// leaves from.

#include "CParams.h"
#include "ConfigTree/ConfigTree.h"

#include <string>
#include <vector>

namespace zeltest
{
struct SLeaf
{
    std::vector<std::string> path;
    std::string strName;
    Qor_Engine::CParams::Enum eParam = Qor_Engine::CParams::ENUM_N;
    Qor_Engine::CConfigTreeLeaf::EElemDataType eKind{};
};

inline void collectLeaves(const Qor_Engine::CConfigTreeBranch& b, std::vector<std::string>& path,
                          std::vector<SLeaf>& out)
{
    for (unsigned i = 0; i < b.getNumOfElements(); ++i)
    {
        const Qor_Engine::CConfigTreeElementBase* p = b.getpElement(i);
        if (p->isLegacy())
            continue;
        if (p->getElementType() == Qor_Engine::CConfigTreeElementBase::BRANCH)
        {
            path.push_back(p->getName());
            collectLeaves(*dynamic_cast<const Qor_Engine::CConfigTreeBranch*>(p), path, out);
            path.pop_back();
        }
        else
        {
            const auto* l = dynamic_cast<const Qor_Engine::CConfigTreeLeaf*>(p);
            out.push_back({path, l->getName(), l->getParam(), l->getDataType()});
        }
    }
}

inline std::vector<SLeaf> allLeaves()
{
    std::vector<SLeaf> out;
    std::vector<std::string> path;
    collectLeaves(Qor_Engine::ConfigTreeRoot, path, out);
    return out;
}
}  // namespace zeltest
