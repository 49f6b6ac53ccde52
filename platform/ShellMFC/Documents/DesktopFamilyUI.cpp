/*
 * Turns a family loaded in a project into a document of its own, either to write it to a file and
 * close it, or to keep it open for editing. Both ways start from makeFamilyDocument. Only editing
 * records the result, in a static list of project, family and family document, so that a second
 * request finds the open document instead of making another.
 */
#include "DesktopFamilyUI.h"

#include "Bedrock/Journal/FYI.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/ManageDocTemplates.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {
namespace {

/// A family document made from a loaded family: the family's name, units, types and parameters.
ADocument& makeFamilyDocument(ADocument& document, const FamilyBase& family)
{
    return TalvoApplication::get().createDocument(DocumentKind::Family, [&](ADocument& made) {
        made.setUntitledName(family.getName());
        made.setDisplayUnitSystem(document.getDisplayUnitSystem());
        // The types are cloned, so edits in the family document do not touch those of the project.
        for (ElementId id : family.getSymbolIds())
            made.addElement(document.getElement(id)->clone());
        ManageDocTemplates::ensureView(made);
        // Parameters are copied only if the loaded family has named ones; otherwise the adopted
        // family keeps what it has.
        if (FamilyBase* own = FamilyBase::adoptOwnFamily(made); own && family.getDefaultParams().getNumNamedParams())
            own->setDefaultParams(family.getDefaultParams());
    });
}

/// The family documents opened for editing a loaded family, while they stay open.
struct OpenedForEditing {
    ProxyLink<ADocument> project;
    ElementId family;
    ProxyLink<ADocument> familyDocument;
};

Arr<OpenedForEditing>& openedForEditing()
{
    static Arr<OpenedForEditing> opened;
    // Each call first drops the entries whose project or family document is gone, so callers find
    // both links set. A further call may erase entries and so invalidate iterators into the list.
    std::erase_if(opened, [](const OpenedForEditing& entry) { return !entry.project || !entry.familyDocument; });
    return opened;
}

void bringToFront(ADocument& familyDocument)
{
    ManageViewWindows& windows = ManageViewWindows::instance();
    const Arr<CanvasInterface*> open = windows.windows(&familyDocument);
    if (!open.empty()) {
        // With several windows open, the last one in the list decides which view is shown.
        windows.gotoDBView(familyDocument, open.back()->getDBView()->getId());
        return;
    }
    // Reached for a document without windows, such as one first opened as hidden.
    windows.openInitialViews(familyDocument);
}

} // namespace

Err DesktopFamilyUI::saveLoadedFamily(ADocument& document, ElementId familyId, const FilePath& target)
{
    const FamilyBase* family = document.getElement<FamilyBase>(familyId);
    if (!family) {
        FYI::fyiComment(AString::format("%s has no family %d to save", document.getTitleForDisplay(),
                                        static_cast<int>(familyId.value())));
        return Err::BadInput;
    }
    ADocument& familyDocument = makeFamilyDocument(document, *family);
    const Stored<void> saved = saveModel(familyDocument, target);
    // Closed before the result is looked at, so a failed save leaves no stray document behind.
    TalvoApplication::get().closeDocument(familyDocument);
    if (saved)
        return Err::Success;
    FYI::fyiComment(saved.error().message);
    return Err::Failure;
}

ProjectRef DesktopFamilyUI::editLoadedFamily(ADocument& document, ElementId familyId, bool hidden)
{
    const FamilyBase* family = document.getElement<FamilyBase>(familyId);
    if (!family)
        return {};
    Arr<OpenedForEditing>& opened = openedForEditing();
    const auto earlier = std::ranges::find_if(opened, [&](const OpenedForEditing& entry) {
        // Both parts are compared, as an element id only means something within its own document:
        // two projects may each have a family 7.
        return entry.project.get() == &document && entry.family == familyId;
    });
    ADocument* familyDocument = earlier != opened.end() ? earlier->familyDocument.get() : nullptr;
    if (!familyDocument) {
        familyDocument = &makeFamilyDocument(document, *family);
        // Hidden documents are recorded too, so a later visible request shows this one with its
        // edits.
        opened.push_back({ProxyLink<ADocument>(&document), familyId, ProxyLink<ADocument>(familyDocument)});
    }
    if (!hidden)
        bringToFront(*familyDocument);
    return ProjectRef(familyDocument);
}

} // namespace tlv
