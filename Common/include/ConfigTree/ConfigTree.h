#pragma once
// The configuration tree: the compiled-in schema of a whole configuration.
//
// Branches are named groups, leaves single settings, each bound to one
// remembered parameter and one value kind. The order of a branch's children
// is the order of the keys in the configuration document, so a writer and a
// reader that walk the children by index agree on the document's shape.
//
// Every element is the single constant instance of a class of its own and
// holds no data: every property is the constant answer of a virtual
// operation. The tree is therefore immutable and shared by every thread
// without a lock; walking it allocates nothing.
//
// ConfigTreeRoot is the only entry point: there is no lookup by name or by
// parameter. A walker starts at the root, visits depth-first and pre-order,
// takes the children of a branch from index 0 up, tells leaves from branches
// by getElementType() and downcasts with dynamic_cast. The legacy elements
// (the branch SLM/report_logging/logging/events and everything below it)
// describe settings that older configurations still carry: writers leave
// them out, readers still accept them.

#include "CParams.h"

#include <cstdint>

namespace Qor_Engine
{
class CConfigTreeElementBase
{
public:
    enum EElemTreeType : uint32_t
    {
        BRANCH = 0,  // the object is a CConfigTreeBranch
        LEAF = 1,    // the object is a CConfigTreeLeaf
    };

    virtual ~CConfigTreeElementBase() = default;
    virtual EElemTreeType getElementType() const = 0;
    // The key in the configuration document; never null, empty only for the
    // root.
    virtual const char* getName() const = 0;
    virtual bool isLegacy() const = 0;

    // Each element exists once.
    CConfigTreeElementBase(const CConfigTreeElementBase&) = delete;
    CConfigTreeElementBase& operator=(const CConfigTreeElementBase&) = delete;

protected:
    constexpr CConfigTreeElementBase() = default;
};

class CConfigTreeLeaf : public CConfigTreeElementBase
{
public:
    // How the value appears in the configuration document. The bound
    // parameter's data type always agrees with it.
    enum EElemDataType : uint32_t
    {
        DT_SINT32 = 1,               // Int32: integer
        DT_UINT32 = 2,               // Uint32: unsigned integer
        DT_FLOAT32 = 3,              // Float32: number
        DT_SLM_WIDEBAND_SIGNAL = 4,  // SlmLevelType: keyword of the member
        DT_SLM_SPECTRUM_SIGNAL = 5,  // SlmSpectrumSignalSelect: keyword of the member
        DT_ENUM = 6,                 // any other enumerated value set: keyword of the member
        DT_TEXT = 7,                 // String: string
    };

    EElemTreeType getElementType() const final { return LEAF; }
    virtual CParams::Enum getParam() const = 0;
    virtual EElemDataType getDataType() const = 0;

protected:
    constexpr CConfigTreeLeaf() = default;
};

class CConfigTreeBranch : public CConfigTreeElementBase
{
public:
    EElemTreeType getElementType() const final { return BRANCH; }
    virtual uint32_t getNumOfElements() const = 0;
    // Child `index`; null for an index at or beyond getNumOfElements().
    virtual const CConfigTreeElementBase* getpElement(unsigned index) const = 0;

protected:
    constexpr CConfigTreeBranch() = default;
};

// The root: no key of its own; its children are the top branches
// "system_settings", "SLM", "RT" and "SI".
class CConfigTreeRoot final : public CConfigTreeBranch
{
public:
    constexpr CConfigTreeRoot() = default;

    const char* getName() const override { return ""; }
    bool isLegacy() const override { return false; }
    uint32_t getNumOfElements() const override;
    const CConfigTreeElementBase* getpElement(unsigned index) const override;

    // Sized by its definition, so the count cannot disagree with the entries.
    static const CConfigTreeElementBase* const m_ElementTable[];
};

extern const CConfigTreeRoot ConfigTreeRoot;
}  // namespace Qor_Engine
