/*
 * Fills two linked lists, groups and names, from m_groups and translates between list positions
 * and names. The list items carry no key: a row in the group list is a position in the map, and a
 * row in the name list is a position in that group's array. Whatever changes m_groups must
 * therefore refill the lists before an index is read, as addTempGeoms does. Choosing a group
 * refills the names, and the buttons are passed on as commands rather than handled here.
 */
#include "DbgDrawTempGeomDlg.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr ControlId Control_Talvo_DbgDrawTempGeomGroup = 4191;
constexpr ControlId Control_Talvo_DbgDrawTempGeomName = 4193;
constexpr ControlId Control_Talvo_DbgDrawTempGeomShow = 4194;
constexpr ControlId Control_Talvo_DbgDrawTempGeomShowNext = 4195;
constexpr ControlId Control_Talvo_DbgDrawTempGeomKeepPrevGeoms = 4196;
constexpr ControlId Control_Talvo_DbgDrawTempGeomShowPre = 4197;

// Gives the first match, or -1 when there is none; addTempGeoms then appends the name, and
// selectGeometry warns.
std::ptrdiff_t positionOf(const Arr<AString>& names, const AString& name)
{
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&name](const AString& known) { return known.compareNoCase(name) == 0; });
    return found == names.end() ? -1 : found - names.begin();
}

} // namespace

DbgDrawTempGeomDlg::DbgDrawTempGeomDlg()
    : ADialogBar(ResourceId("Dialog_Talvo_DbgDrawTempGeom"), ResourceId("Dialog_Talvo_DbgDrawTempGeom"))
{
}

void DbgDrawTempGeomDlg::clearLists()
{
    control(Control_Talvo_DbgDrawTempGeomGroup).clearItems();
    control(Control_Talvo_DbgDrawTempGeomName).clearItems();
}

void DbgDrawTempGeomDlg::addTempGeoms(const Arr<TempGeomInfo>& infos)
{
    if (infos.empty())
        return;
    for (const TempGeomInfo& info : infos) {
        // A group is created here on first sight and gets its first name at once, so no group in
        // the map is ever empty. "Walls" and "WALLS" share one entry, under the spelling that came
        // first.
        Arr<AString>& names = m_groups[info.group];
        if (positionOf(names, info.name) < 0)
            names.push_back(info.name);
    }
    // Both lists are rebuilt from the whole map and the first group is chosen, so an earlier
    // choice is lost.
    fillGroups();
}

void DbgDrawTempGeomDlg::fillGroups()
{
    if (m_groups.empty())
        return;
    DialogControl list = control(Control_Talvo_DbgDrawTempGeomGroup);
    list.clearItems();
    for (const auto& [group, names] : m_groups)
        list.addItem(group);
    list.setCurrentIndex(0);
    fillNames(m_groups.begin()->first);
}

void DbgDrawTempGeomDlg::fillNames(const AString& group)
{
    DialogControl list = control(Control_Talvo_DbgDrawTempGeomName);
    list.clearItems();
    const auto found = m_groups.find(group);
    // For an unknown group the name list stays empty, with nothing chosen.
    if (found == m_groups.end())
        return;
    for (const AString& name : found->second)
        list.addItem(name);
    list.setCurrentIndex(0);
}

void DbgDrawTempGeomDlg::onGroupChanged()
{
    if (m_groups.empty())
        return;
    const int chosen = control(Control_Talvo_DbgDrawTempGeomGroup).currentIndex();
    auto group = m_groups.begin();
    // The clamp turns "none chosen" into the first group: with three groups, -1 becomes 0 and 5
    // becomes 2. The empty map has to be turned away above, since the upper bound would be -1,
    // below the lower one.
    std::advance(group, std::clamp<std::ptrdiff_t>(chosen, 0, std::ssize(m_groups) - 1));
    fillNames(group->first);
}

void DbgDrawTempGeomDlg::getSelection(AString* group, AString* name) const
{
    const int groupIndex = control(Control_Talvo_DbgDrawTempGeomGroup).currentIndex();
    if (groupIndex < 0 || groupIndex >= std::ssize(m_groups))
        return;
    auto entry = m_groups.begin();
    std::advance(entry, groupIndex);
    *group = entry->first;
    // The group has been handed out by now, so a bad name index gives the group together with an
    // unchanged name.
    const int nameIndex = control(Control_Talvo_DbgDrawTempGeomName).currentIndex();
    if (nameIndex >= 0 && nameIndex < std::ssize(entry->second))
        *name = entry->second[static_cast<std::size_t>(nameIndex)];
    else
        dbgWarn("Invalid combo box index.");
}

void DbgDrawTempGeomDlg::selectGeometry(const AString& group, const AString& name)
{
    // The names of the new group must be in the list before one of them can be chosen by its
    // index.
    fillNames(group);
    const auto found = m_groups.find(group);
    const std::ptrdiff_t namePosition = found == m_groups.end() ? -1 : positionOf(found->second, name);
    if (namePosition < 0) {
        dbgWarn("Cannot find geometry in this group.");
        return;
    }
    // fillGroups adds the groups in map order, so the distance from the start is the row.
    control(Control_Talvo_DbgDrawTempGeomGroup)
        .setCurrentIndex(static_cast<int>(std::distance(m_groups.begin(), found)));
    control(Control_Talvo_DbgDrawTempGeomName).setCurrentIndex(static_cast<int>(namePosition));
    updateData(false);
}

void DbgDrawTempGeomDlg::doDataExchange(DataExchange& exchange)
{
    exchange.check(Control_Talvo_DbgDrawTempGeomKeepPrevGeoms, m_keepPrevious);
}

bool DbgDrawTempGeomDlg::onControl(ControlId id)
{
    if (id == Control_Talvo_DbgDrawTempGeomGroup) {
        onGroupChanged();
        return true;
    }
    // Read at once, so that keepPreviousGeometries is right for the next Show.
    if (id == Control_Talvo_DbgDrawTempGeomKeepPrevGeoms) {
        updateData(true);
        return true;
    }
    // The three buttons also end here; getControlCoreIdMap ties them to their commands.
    return false;
}

void DbgDrawTempGeomDlg::onUpdateControls()
{
    // The buttons need a choice in both lists, because Show looks a geometry up by group and name.
    const bool chosen = control(Control_Talvo_DbgDrawTempGeomGroup).currentIndex() >= 0 &&
                        control(Control_Talvo_DbgDrawTempGeomName).currentIndex() >= 0;
    for (const ControlId button : {Control_Talvo_DbgDrawTempGeomShow, Control_Talvo_DbgDrawTempGeomShowNext,
                                   Control_Talvo_DbgDrawTempGeomShowPre})
        control(button).setEnabled(chosen);
    control(Control_Talvo_DbgDrawTempGeomGroup).setEnabled(true);
    control(Control_Talvo_DbgDrawTempGeomName).setEnabled(true);
}

const ControlCoreIdMap& DbgDrawTempGeomDlg::getControlCoreIdMap() const
{
    static const ControlCoreIdMap commands{{Control_Talvo_DbgDrawTempGeomShow, Cmd::TempGeomShow},
                                           {Control_Talvo_DbgDrawTempGeomShowNext, Cmd::TempGeomShowNext},
                                           {Control_Talvo_DbgDrawTempGeomShowPre, Cmd::TempGeomShowPrevious}};
    return commands;
}

} // namespace tlv
