#pragma once

#include "TalvoDB/Elements/Element.h"

#include <functional>

namespace tlv {

/// A piece of data that is attached to an element of whatever class.
class Cell : public AObject {
    TLV_RUNTIME_CLASS(Cell, AObject);
};

/// A cell that takes part in how its element behaves.
class CellInterface : public Cell {
    TLV_RUNTIME_CLASS(CellInterface, Cell);
};

/// A second base of the elements that have cells.
class CellOwner {
public:
    virtual void visitCellInterfaces(const std::function<void(const CellInterface&)>& visit) const = 0;

protected:
    ~CellOwner() = default;
};

namespace CellInterfaceVisitor {

inline void visitAllCellsInElement(const Element& element, const std::function<void(const CellInterface&)>& visit)
{
    if (const auto* owner = dynamic_cast<const CellOwner*>(&element))
        owner->visitCellInterfaces(visit);
}

} // namespace CellInterfaceVisitor
} // namespace tlv
