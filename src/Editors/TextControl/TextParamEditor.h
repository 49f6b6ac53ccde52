#pragma once

#include "TalvoDB/Parameters/ParamText.h"
#include "TalvoUI/Editors/TextControl/TextControlEditor.h"

namespace tlv {

/// Where a text stands in the model, and which part of it stands there.
struct TextPlace {
    XYZ location;
    TextAlign align;
};

/// Has the user type over a text that shows a parameter, and gives the new value to every element behind the text.
/// Their values must agree, unless the text is that of a tag with several leaders.
class TextParamEditor final : public TextControlEditor {
public:
    TextParamEditor(Set<ElementId> elementIds, ElementId paramId, const TextPlace& place, const FormatOptions& format,
                    bool multiLeader);

    ResourceId statusPrompt() const override;
    EditorResult onLoadEditor() override;

private:
    bool validate(const AString& text, StdMessage* message) override;
    bool textSet(CanvasInterface* canvas, const AString& text) override;

    ParamText paramText() const;
    /// Nothing, after a warning, when the elements cannot be edited together.
    std::optional<AString> commonText() const;
    Expected<ParamStorage, AString> valueOf(const AString& text) const;

    Set<ElementId> m_elementIds;
    ElementId m_paramId;
    TextPlace m_place;
    FormatOptions m_formatOptions;
    bool m_multiLeader;
    const ParamDef* m_paramDef = nullptr;
};

} // namespace tlv
