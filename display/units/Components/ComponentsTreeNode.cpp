/*
 * Keeps the children of a node as a doubly linked list between FirstChild and LastChild, and tells
 * the observers of nodes when a branch is closed or a level is released. Add and Remove only
 * relink, without notifying anyone. Leave combines notification and removal, while Lock and
 * Release reach a level through the parent's list.
 */
#include "Components/ComponentsTreeNode.h"

#include "Parameter/Parameter.h"

void ComponentsTreeNode::Add(ComponentsTreeNode* pChild)
{
    if (!pChild)
        return;
    pChild->PrevSibling = LastChild.get();
    pChild->NextSibling = nullptr;
    if (LastChild)
        LastChild->NextSibling = pChild;
    else
        FirstChild = pChild;
    LastChild = pChild;
    pChild->Parent = this;
}

void ComponentsTreeNode::Remove(ComponentsTreeNode* pChild)
{
    if (!pChild)
        return;
    // The search proves that the node is in this list before any link is touched; a node of
    // another parent would otherwise have its neighbours relinked.
    ComponentsTreeNode* p = LastChild;
    while (p && p != pChild)
        p = p->PrevSibling;
    if (!p)
        return;
    if (FirstChild == pChild)
        FirstChild = pChild->NextSibling.get();
    if (LastChild == pChild)
        LastChild = pChild->PrevSibling.get();
    if (pChild->PrevSibling)
        pChild->PrevSibling->NextSibling = pChild->NextSibling.get();
    if (pChild->NextSibling)
        pChild->NextSibling->PrevSibling = pChild->PrevSibling.get();
}

void ComponentsTreeNode::notifyLevel(uint32_t u32Id)
{
    // Walks from this node to the end and then back from its predecessor, so each sibling is
    // reached once and no parent is needed.
    for (ComponentsTreeNode* p = this; p; p = p->NextSibling)
        EwNotifyObjObservers(p, u32Id);
    for (ComponentsTreeNode* p = PrevSibling; p; p = p->PrevSibling)
        EwNotifyObjObservers(p, u32Id);
}

void ComponentsTreeNode::Leave()
{
    while (ComponentsTreeNode* pChild = FirstChild)
    {
        // Observers are notified while the child is still linked. Remove then moves FirstChild on
        // to the next child, which is what ends the loop.
        EwNotifyObjObservers(pChild, NODE_REMOVED);
        notifyLevel(LEVEL_SELECTABLE);
        Remove(pChild);
    }
}

void ComponentsTreeNode::Lock()
{
    if (!Parent)
        return;
    for (ComponentsTreeNode* p = Parent->FirstChild; p; p = p->NextSibling)
        p->Locked = true;
}

void ComponentsTreeNode::Release()
{
    if (!Parent)
        return;
    for (ComponentsTreeNode* p = Parent->FirstChild; p; p = p->NextSibling)
    {
        EwNotifyObjObservers(p, LEVEL_SELECTABLE);
        p->Locked = false;
    }
}
