// Selecting and creating the instances of the types that are selected in the project browser.

#include "Bedrock/Resources/CommandIds.h"
#include "ProjectBrowser.h"
#include "ProjectBrowserUtils.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/CreateSimilar.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/SelectAllOption.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv::ProjectBrowserUtils {
namespace {

// Ties a command to the scope it searches and to the source of its types: the browser's rows, or
// the elements already selected in the document. The check and the action both start from this
// row, so they can't disagree about the scope.
struct SelectAllCommand {
    CoreId command;
    SelectAllOption option;
    bool fromBrowser;

    // Gives the active view for the in-view scope and an invalid id for the two project scopes,
    // where no single view limits the search.
    ElementId view() const
    {
        return option == SelectAllOption::VisibleInView ? ManageEditing::instance().getActiveDBViewId() : ElementId();
    }
};

constexpr SelectAllCommand selectAllCommands[] = {
    {Cmd::SelectInstancesInView, SelectAllOption::VisibleInView, true},
    {Cmd::SelectInstancesInProject, SelectAllOption::InProject, true},
    {Cmd::SelectInstancesWithLegends, SelectAllOption::InProjectAndLegends, true},
    {Cmd::SelectAlikeInView, SelectAllOption::VisibleInView, false},
    {Cmd::SelectAlikeInProject, SelectAllOption::InProject, false},
    {Cmd::SelectAlikeWithLegends, SelectAllOption::InProjectAndLegends, false},
};

// The command must be one of the table's, because the search result is dereferenced as it is. A
// new command therefore needs its row before it is routed here.
const SelectAllCommand& selectAllCommand(CoreId command)
{
    return *std::ranges::find(selectAllCommands, command, &SelectAllCommand::command);
}

/// An instance of each selected type that has one, in `view` if there is one.
Arr<ElementId> sampleInstances(const ADocument& document, const DBView* view)
{
    Arr<ElementId> samples;
    for (const ElementId type : getModScopeSelectedElements(document)) {
        const IdMap<Link>& dependents = document.elements().dependentsOf(type);
        // The dependents of a type can include elements that are not its instances, hence the
        // comparison of type ids. One hit per type is enough: three selected types, of which two
        // have instances, give two samples.
        const auto instance = std::ranges::find_if(dependents, [&](const auto& dependent) {
            const Element& element = *document.getElement(dependent.first);
            return element.getTypeId() == type && !element.isTransient() &&
                   (!view || view->isElementVisible(element.getId()));
        });
        if (instance != dependents.end())
            samples.push_back((*instance).first);
    }
    return samples;
}

bool hasLegends(const ADocument& document)
{
    return std::ranges::any_of(document.getAllDBViews(), [&](ElementId id) {
        return document.getElement<DBView>(id)->getViewType() == ViewType::Legend;
    });
}

} // namespace

bool updateSelectAll(ADocument& document, CoreId command)
{
    const SelectAllCommand& row = selectAllCommand(command);
    // Without an active view even the project-wide commands are off. The variant with legends also
    // needs at least one legend view in the document.
    if (!ManageEditing::instance().getActiveDBView() ||
        (row.option == SelectAllOption::InProjectAndLegends && !hasLegends(document)))
        return false;
    if (!row.fromBrowser)
        return DLLAccess_TalvoUI::getInstance()->canSelectAll(&document, row.option, row.view());
    return !sampleInstances(document, document.getElement<DBView>(row.view())).empty();
}

void selectAll(ADocument& document, CoreId command)
{
    const SelectAllCommand& row = selectAllCommand(command);
    // The seeds are read first because the browser's selection counts only while the browser is
    // active, and reactivateGraphicsWindow below deactivates it. Read later, the rows would give
    // no samples.
    const Arr<ElementId> seeds =
        row.fromBrowser ? sampleInstances(document, nullptr)
                        : ModScopeProjectionDB::getInstance()->getSelection(&document)->getSelectedElements();
    if (!killDocCommand(command))
        return;
    reactivateGraphicsWindow();
    DLLAccess_TalvoUI::getInstance()->selectAll(&document, seeds, row.option, row.view());
}

bool reactivateGraphicsWindow()
{
    // The browser is deactivated whether or not a canvas is there to take over; the result only
    // reports the canvas.
    if (ProjectBrowser* browser = ProjectBrowser::getInstance())
        browser->deactivate();
    return ManageEditing::instance().getActiveCanvas() != nullptr;
}

void invokeCreateInstanceCommandInActiveView(const ElementType& type)
{
    // The type is handed to the document's service before the command is posted, so that the
    // request is already waiting when the command runs.
    type.getDocument()->service<TypeToCreate>().request(type.getId());
    ManageEditing::instance().postCommand(overloadedGetCreateSimilarCommand(type));
}

} // namespace tlv::ProjectBrowserUtils
