#pragma once
// Nodes of the selector and menu trees. A node makes its children when the
// user opens it (Enter) and drops them when the user leaves the branch
// (Leave); the buttons that show the nodes observe them:
// - NODE_REMOVED: this node is taken away from its parent, the button that
//   shows it removes itself;
// - LEVEL_SELECTABLE: the level of this node can be chosen from again.
//
// GUI thread only.

#include "kit/Kit.h"

#include <cstdint>

class ParameterParameter;

class ComponentsTreeNode : public KitObject
{
    KIT_CLASS(ComponentsTreeNode, KitObject, "Components::TreeNode")
public:
    // Object-observer ids of the notifications.
    static constexpr uint32_t NODE_REMOVED = 0x23455432;
    static constexpr uint32_t LEVEL_SELECTABLE = 0x12344321;

    // The slots of the method table, in order.
    // Makes the children (with Add); the base has none.
    virtual void Enter() {}
    // The enumeration member the node stands for; -1 for a branch.
    virtual int32_t GetIdByMenuBranch() { return -1; }

    // Appends the child (nothing for null); its former links are not looked
    // at.
    void Add(ComponentsTreeNode* pChild);
    // Takes the child out of this node's children; nothing for a node that
    // is not one of them. The removed node keeps its own links.
    void Remove(ComponentsTreeNode* pChild);
    bool IsParent() { return FirstChild.get() != nullptr; }
    // Drops the children: each is told NODE_REMOVED, and per child every
    // node of this node's level is told LEVEL_SELECTABLE. The children's own
    // subtrees are left as they are.
    void Leave();
    // Locks, or releases and tells LEVEL_SELECTABLE, every node of this
    // node's level; nothing for a node without parent.
    void Lock();
    void Release();

    KitRef<ComponentsTreeNode> FirstChild;
    KitRef<ComponentsTreeNode> LastChild;
    KitRef<ComponentsTreeNode> Parent;
    KitRef<ComponentsTreeNode> PrevSibling;
    KitRef<ComponentsTreeNode> NextSibling;
    KitString Caption;
    KitString CaptionShort;
    KitString Headline;   // shown above the level that holds the node
    int32_t Level = 0;    // set by the picker that shows it
    bool Hidden = false;  // not offered
    bool Locked = false;

private:
    void notifyLevel(uint32_t u32Id);
};

// A node that carries two parameter objects, which a button showing it
// binds as its Parameter4 and Parameter5.
class ComponentsTreeNodeParam : public ComponentsTreeNode
{
    KIT_CLASS(ComponentsTreeNodeParam, ComponentsTreeNode, "Components::TreeNodeParam")
public:
    KitRef<ParameterParameter> FirstParameter;
    KitRef<ParameterParameter> SecondParameter;
};
