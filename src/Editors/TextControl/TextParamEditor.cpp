/*
 * Edits one parameter on a set of elements through a single text. Loading looks up the definition,
 * then shows the text that the elements have in common. On commit, the base class calls validate()
 * and then textSet(), and both read the text through valueOf(), so they apply the same rules.
 * textSet() writes the value to each element and regenerates the document once.
 */
#include "TextParamEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/StdMessage.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"

#include <algorithm>

namespace tlv {
namespace {

bool mayChangeType()
{
    // Only No refuses; every other result lets the change go on.
    return stdMessageBox(ResourceId("IDS_TAG_EDIT_SYMBOL_PARAM"), MessageStyle::YesNo | MessageStyle::Question) !=
           ButtonId::No;
}

} // namespace

TextParamEditor::TextParamEditor(Set<ElementId> elementIds, ElementId paramId, const TextPlace& place,
                                 const FormatOptions& format, bool multiLeader)
    : m_elementIds(std::move(elementIds)),
      m_paramId(paramId),
      m_place(place),
      m_formatOptions(format),
      m_multiLeader(multiLeader)
{
}

ResourceId TextParamEditor::statusPrompt() const
{
    return ResourceId("String_Talvo_EnterParameterValue");
}

EditorResult TextParamEditor::onLoadEditor()
{
    // Must be set before commonText() runs, because paramText() dereferences it.
    m_paramDef = getParamDef(m_paramId);
    if (!m_paramDef)
        dbgWarn("could not find ParamDef");
    else if (const std::optional<AString> text = commonText())
        create(getCanvasInterface(), *text, m_place.location, m_place.align, true);
    return EditorResult::Continue;
}

ParamText TextParamEditor::paramText() const
{
    return {*m_paramDef, *getADocument(), m_formatOptions};
}

std::optional<AString> TextParamEditor::commonText() const
{
    Set<AString> texts;
    for (const ElementId id : m_elementIds) {
        const Element* element = getADocument()->getElement(id);
        if (!element) {
            dbgWarn("expected element");
            return std::nullopt;
        }
        // The formatted texts are compared, not the stored values. If the format shows two
        // decimals, 2.001 and 2.002 count as equal.
        texts.insert(paramText().format(element->getParam(m_paramId)));
    }
    if (texts.size() > 1 && !m_multiLeader) {
        dbgWarn("When the text param editor is being used to change the text of many elements the parameter values of "
                "all elements must match.");
        return std::nullopt;
    }
    // Values "A" and "A" give "A". "A" and "B", which get this far only with several leaders, give
    // an empty text, as does an empty set of elements.
    return texts.size() == 1 ? *texts.begin() : AString();
}

Expected<ParamStorage, AString> TextParamEditor::valueOf(const AString& text) const
{
    auto value = paramText().parse(text);
    // Dereferences `value`, so it may run only after the test for a parsed value below. An id
    // without an element does not refuse here; textSet() deals with that case.
    const auto refuses = [&](ElementId id) {
        const Element* element = getADocument()->getElement(id);
        return element && !element->isValidParam(m_paramId, *value);
    };
    if (value && std::ranges::any_of(m_elementIds, refuses))
        return Unexpected(paramText().whyRefused(*value));
    return value;
}

bool TextParamEditor::validate(const AString& text, StdMessage* message)
{
    const auto value = valueOf(text);
    if (!value)
        *message = StdMessage({}, value.error());
    return value.has_value();
}

bool TextParamEditor::textSet(CanvasInterface* canvas, const AString& text)
{
    ADocument& document = *canvas->getADocument();
    // Parses again, since validate() keeps no result. value() relies on commit() having validated
    // this same text just before.
    const ParamStorage value = valueOf(text).value();
    for (const ElementId id : m_elementIds) {
        Element* element = document.getElement(id);
        if (!element) {
            dbgWarn("expected element");
            return false;
        }
        // The question comes before setParam(), so answering No leaves this type untouched. It is
        // asked anew for each type in the set.
        if ((isKind<ElementType>(element) && !mayChangeType()) || failed(element->setParam(m_paramId, value)))
            return false;
    }
    return succeeded(document.regenerate(RegenerateOptions("TextParamEditor::textSet")));
}

} // namespace tlv
