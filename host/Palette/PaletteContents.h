#pragma once

#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Parameters/ParamText.h"
#include "TalvoUI/BindingFramework/ParametersProvider.h"

namespace tlv {

/// One line of the palette, as it was last read.
struct PaletteRow {
    ElementId parameter;
    AString name;
    PropertiesFramework::ControlType control;
    bool readOnly;
    ParamStorage value; ///< Empty where the elements differ.
    AString text;

    bool varies() const { return value.isEmpty() && control != PropertiesFramework::ControlType::Button; }
};

struct PaletteGroup {
    AString name;
    Arr<PaletteRow> rows;
};

/// What the palette shows of some elements or a tool, and how it changes them; it knows nothing of the toolkit.
/// Only `show` and `read` visit the elements, so that painting costs the same for one as for a hundred thousand.
class PaletteContents : NonCopyable {
public:
    ~PaletteContents() { clear(); }

    /// Turns to these elements. Nothing is listed until `read`. Elements of a linked model are shown `readOnly`, with
    /// the link's name beside their category.
    void show(ADocument& document, Arr<ElementId> elements, bool readOnly = false, AString shownThrough = {});
    /// Turns to the parameters of a tool, whose provider it stays.
    void showTool(ADocument& document, ParametersProvider& provider, AString name);
    void clear();
    void read();

    ADocument* document() const { return m_document.get(); }
    /// Their common type, and their category with their number.
    const AString& title() const { return m_title; }
    const AString& subtitle() const { return m_subtitle; }
    const Arr<PaletteGroup>& groups() const { return m_groups; }
    const PaletteRow* findRow(const AString& name) const;
    Arr<ParamText::Choice> choicesOf(const PaletteRow& row) const;

    /// The value that `text` stands for if every element would take it, or else what to tell the user.
    Expected<ParamStorage, AString> validate(const PaletteRow& row, const AString& text) const;
    /// Sets a validated value on every element, as one undo step.
    Err set(ElementId parameter, const ParamStorage& value);

private:
    void readHeading();
    PaletteRow readRow(const PropertiesFramework::IProperty& property) const;
    ParamText textOf(ElementId parameter) const;

    ProjectRef m_document;
    Arr<ElementId> m_elements;
    Owner<ParametersProvider> m_elementsProvider;
    ProxyLink<ParametersProvider> m_provider; ///< That of the elements, or a tool's.
    AString m_title;
    AString m_subtitle;
    AString m_shownThrough;
    bool m_readOnly = false;
    Arr<PaletteGroup> m_groups;
};

} // namespace tlv
