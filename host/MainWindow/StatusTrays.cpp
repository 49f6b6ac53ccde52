/*
 * Puts two pick lists on the status bar, for worksets and for design options, and handles the
 * command that shows or hides the bar. A TrayBox knows nothing of either subject: one function
 * gives it the items of a document and another applies the user's pick. It rebuilds its list when
 * a CommandsRefreshedEvent arrives and the items differ from those last shown. Both item functions
 * put the active entry first, because a refilled box displays its first row.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ResourceId.h"
#include "FrameExtensions.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/WorksetAndDesignOptionOnStatusBar.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/DesignOptions/DesignOption.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <QComboBox>

namespace tlv {
namespace {

namespace Trays = WorksetAndDesignOptionOnStatusBar;

/// A tray of the status bar: a list from which the user picks, kept up to date whenever the commands are.
class TrayBox final : public QComboBox {
public:
    using Items = Arr<std::pair<AString, ElementId>>;

    // `items` lists what a document offers, and `pick` applies the id of the chosen row. The box
    // starts hidden and empty; the refresh event fills it once it is no longer hidden.
    TrayBox(const char* name, std::function<Items(const ADocument&)> items,
            std::function<void(ADocument&, ElementId)> pick)
        : m_items(std::move(items)), m_pick(std::move(pick))
    {
        setObjectName(name);
        setSizeAdjustPolicy(QComboBox::AdjustToContents);
        hide();
        // QComboBox raises activated for the user's choices but not for changes made by code, so
        // refilling the list never calls m_pick.
        connect(this, &QComboBox::activated, this, [this](int index) {
            ADocument* document = ManageEditing::instance().getActiveDocument();
            // The row number indexes m_shown, which refresh keeps in step with the rows of the
            // box.
            if (document && index >= 0 && index < static_cast<int>(m_shown.size()))
                m_pick(*document, m_shown[index].second);
        });
        m_refreshed = observe<const CommandsRefreshedEvent>([this](const CommandsRefreshedEvent&) { refresh(); });
    }

private:
    void refresh()
    {
        // This comes before the isHidden test below, so that the test sees the trays' state after
        // their refresh.
        Trays::refreshTrays();
        const ADocument* document = ManageEditing::instance().getActiveDocument();
        Items items = document && !isHidden() ? m_items(*document) : Items();
        // Leaving an unchanged list alone spares the box a rebuild on every command refresh, which
        // would also reset its current row.
        if (items == m_shown)
            return;
        m_shown = std::move(items);
        clear();
        // Adding the first item to an empty box makes it current, so the active entry is displayed
        // without a call to setCurrentIndex.
        for (const auto& [text, id] : m_shown)
            addItem(toQString(text));
    }

    std::function<Items(const ADocument&)> m_items;
    std::function<void(ADocument&, ElementId)> m_pick;
    Items m_shown;
    Connection m_refreshed;
};

/// The option being edited first, then the main model and the other options.
TrayBox::Items designOptionItems(const ADocument& document)
{
    const ElementId active = DesignOptionMgr::of(document).getActiveOption();
    TrayBox::Items items;
    const auto addOption = [&](ElementId id) {
        const Element* option = document.getElement(id);
        // An id without an element stands for the main model, which is why the empty id added
        // below gets that name.
        items.emplace_back(option ? option->getName() : AString::loadString(ResourceId("IDS_TRAY_MAIN_MODEL")), id);
    };
    addOption(active);
    // With options A and B and B active, the list reads B, main model, A. With the main model
    // active it is already first and is not added again.
    if (isOptionNotMainModel(active))
        addOption({});
    for (const ElementId id : document.idsOf<DesignOption>()) {
        if (id != active)
            addOption(id);
    }
    return items;
}

void editOption(ADocument& document, ElementId option)
{
    // Picking the option already being edited does not start its editing a second time.
    if (DesignOptionMgr::of(document).getActiveOption() != option)
        DesignOptionMgr::of(document).onStartOptionEdit(option);
}

/// The active workset first; the worksets that the model knows follow it.
TrayBox::Items worksetItems(const ADocument& document)
{
    const Worksets& worksets = document.service<Worksets>();
    const PartitionId active = worksets.getActive();
    // Without any named worksets the box has one row, made from the active id alone.
    if (worksets.names().empty())
        return {{AString::formatRes(ResourceId("IDS_TRAY_WORKSET"), active), ElementId(active)}};
    TrayBox::Items items{{worksets.nameOf(active), ElementId(active)}};
    for (const auto& [id, name] : worksets.names()) {
        if (id != active)
            items.emplace_back(name, ElementId(id));
    }
    return items;
}

void useWorkset(ADocument& document, ElementId workset)
{
    // Undoes the wrapping in worksetItems, where the PartitionId was carried as an ElementId to
    // fit TrayBox::Items.
    document.service<Worksets>().setActive(static_cast<PartitionId>(workset.value()));
}

const FrameExtension<StatusBarItem> worksetTray{{[] { return new TrayBox("WorksetTray", worksetItems, useWorkset); }}};
const FrameExtension<StatusBarItem> designOptionsTray{
    {[] { return new TrayBox("DesignOptionsTray", designOptionItems, editOption); }}};

class StatusBarHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    bool isChecked(const ACommandContext&) const override { return Trays::isStatusBarShown(); }

    Err execute(const ACommandContext& context) const override
    {
        // The state is read afresh through isChecked, so the command inverts whatever the bar is
        // at that moment.
        Trays::setStatusBarShown(!isChecked(context));
        return Err::Success;
    }
};

const RegisteredHandler<StatusBarHandler> statusBarHandler{Cmd::StatusBar};

} // namespace
} // namespace tlv
