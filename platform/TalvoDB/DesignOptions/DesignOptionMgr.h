#pragma once

#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
class Element;

/// The main model has the invalid id in place of an option's.
constexpr bool isOptionNotMainModel(ElementId option)
{
    return option.value() >= 0;
}

/// Knows which design option of a document is being edited, and so which options are shown. That is part of the
/// model: it is saved, and a change of it is an undo step. In a local copy it is the user's own choice, which the
/// central model never hears of.
class DesignOptionMgr {
public:
    static DesignOptionMgr& of(const ADocument& document);

    explicit DesignOptionMgr(ADocument& document) : m_document(document) {}

    bool haveDesignOptions() const;

    /// Whether the element is the one that says which option is being edited.
    static bool marksTheActiveOption(const Element* element);

    /// The main model, too, once the option that was being edited is gone.
    ElementId getActiveOption() const;

    /// The invalid id returns to the main model. Runs in a transaction of its own.
    void onStartOptionEdit(ElementId option);

    /// Of each set one option shows: the one being edited, else the one that the view asks for, else the primary one.
    bool isOptionShown(ElementId option, ElementId wantedByView) const;

private:
    ADocument& m_document;
};

} // namespace tlv
