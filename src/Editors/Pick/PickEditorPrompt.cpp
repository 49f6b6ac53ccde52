#include "PickEditor.h"

#include "SharedPickState.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/TooltipDef.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

namespace {

constexpr std::pair<ElementVisibility, ResourceId> hiddenLabels[] = {
    {ElementVisibility::HiddenElement, {"String_Talvo_StatusHiddenElement", 7724}},
    {ElementVisibility::HiddenCategory, {"String_Talvo_StatusHiddenCategory", 7725}},
    {ElementVisibility::HiddenTemporarily, {"String_Talvo_Hidden", 7901}},
};
constexpr ResourceId thermalLabel{"String_Talvo_ThermalPropertyOnTooltip", 13756};

AString hiddenPrefixOf(const Element& element, const DBView* view)
{
    for (const auto& [visibility, label] : hiddenLabels) {
        if (view && getElementVisibility(*view, element) == visibility)
            return "(" + AString::loadString(label) + ") : ";
    }
    return {};
}

AString thermalSuffixOf(const Element& element)
{
    const double resistance = element.getType() ? element.getType()->fact(thermalResistance) : 0;
    return resistance == 0 ? AString() : AString::formatRes(thermalLabel, AString::format("%1.0f", resistance));
}

AString describeCurrentCandidate(const Candidates& candidates)
{
    AString text = AString::format("Cand:%d of %d", candidates.currentIndex(), candidates.size());
    if (const GenericCandidate* current = candidates.current())
        current->appendDebugStr(&(text += ": "));
    return text + ". ";
}

} // namespace

AString PickEditor::evaluateStatusPrompt(bool forTooltip) const
{
    const Candidates& candidates = sharedCandidates();
    if (const auto* several = candidates.current<MultiPickCand>())
        return several->getPrompt();
    const Pick* pick = candidates.currentPick();
    const Element* element = pick && getADocument() ? getADocument()->getElement(pick->getElementId()) : nullptr;
    if (!element)
        return {};
    if (forTooltip) {
        const Owner<const NamingHelper> helper = NamingHelper::createHelper(element);
        return helper ? helper->getDisplayName() : AString();
    }

    // An element of a linked model is named as it is there, and by the link that shows it.
    if (const Element* linked = TlxLinkInstance::getLinkedElement(*getADocument(), *pick)) {
        const AString name = getStatusPromptName(*linked, GTarget::Element);
        const Element* symbol = element->getType();
        return name.empty() || !symbol ? name : name + " : " + symbol->getName();
    }
    const Cand* control = candidates.currentControl();
    const AString name =
        control ? getStatusPromptName(*element, GTarget::Control, CoreId(control->getLastGNode()->commandId()))
                : getStatusPromptName(*element, candidates.currentTarget());
    return name.empty() ? name : hiddenPrefixOf(*element, getDBView()) + name + thermalSuffixOf(*element);
}

void PickEditor::getStatusPrompt(AString* prompt)
{
    const std::shared_ptr<TalvoKestrixImpl> navigation = getKestrix();
    if (prompt->empty() && !(navigation && navigation->hasStatusPrompt()))
        *prompt = evaluateStatusPrompt(false);
    if (prompt->empty())
        Editor::getStatusPrompt(prompt);

    if (DebugModes::TraceCursorPosition.isSet()) {
        const auto& [point, direction] = m_cursor;
        *prompt =
            AString::format("Mouse at: (%4d, %4d)  model: (%.4f, %.4f, %.4f) dir: (%.4f, %.4f, %.4f). ", m_lastMouseX,
                            m_lastMouseY, point.x, point.y, point.z, direction.x, direction.y, direction.z) +
            *prompt;
    }
    if (DebugModes::PrintCurrentCandidateInPrompt.isSet())
        *prompt = describeCurrentCandidate(sharedCandidates()) + *prompt;
    if (Canvas* canvas = getCanvas(); canvas && Canvas::isPrivateGraphicsRulerEnabled()) {
        const ScreenPoint pixel = canvas->getPrivateGraphicsRulerPoint(m_cursor.origin);
        *prompt = AString::format("Ruler point: (%4d, %4d). ", pixel.x, pixel.y) + *prompt;
    }
}

void PickEditor::getTooltipIndependentOfStatusPrompt(TooltipDef* tooltip)
{
    if (tooltip->hasTooltip())
        return;
    tooltip->setTooltip(evaluateStatusPrompt(true));
    tooltip->setSuppressible(!tooltip->hasTooltip() && evaluateStatusPrompt(false).empty());
}

} // namespace tlv
