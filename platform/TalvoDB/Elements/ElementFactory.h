#pragma once

#include "TalvoDB/Elements/Element.h"

#include <string_view>

namespace tlv {

/// Makes the blank elements that a file or a copy is read into.
class ElementFactoryBase {
public:
    ElementFactoryBase(const ElementFactoryBase&) = delete;
    ElementFactoryBase& operator=(const ElementFactoryBase&) = delete;

    /// Null when no class of that name has a factory.
    static const ElementFactoryBase* find(std::string_view className);

    virtual Owner<Element> create() const = 0;

protected:
    explicit ElementFactoryBase(const ARuntimeClass* elementClass);
    virtual ~ElementFactoryBase();

private:
    std::string_view m_className;
};

/// Each class that is saved or copied has one, in its source file: `const ElementFactory<Wall> wallFactory;`
template <class Class>
class ElementFactory final : public ElementFactoryBase {
public:
    ElementFactory() : ElementFactoryBase(Class::s_GetARunTimeClass()) {}

    Owner<Element> create() const override { return std::make_unique<Class>(); }
};

} // namespace tlv
