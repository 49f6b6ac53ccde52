#pragma once

#include "ShellMFC/Dialogs/ADialogBar.h"
#include "TalvoDB/Debug/TempGeometry.h"

namespace tlv {

/// The option bar of the temporary geometry editor: a group and a name of the recorded geometries, Show, Show
/// next and Show previous, and whether geometries shown before stay.
///
/// Groups are listed by name, letter case ignored; the names of a group in the order in which they first came, a name
/// that differs only in letter case from one before it being the same.
class DbgDrawTempGeomDlg final : public ADialogBar {
public:
    DbgDrawTempGeomDlg();

    /// Empties both lists; the groups stay known.
    void clearLists();
    void addTempGeoms(const Arr<TempGeomInfo>& infos);
    /// Leaves both unchanged while no group is chosen.
    void getSelection(AString* group, AString* name) const;
    /// Chooses the group and the name, as the editor steps through the geometries.
    void selectGeometry(const AString& group, const AString& name);
    bool keepPreviousGeometries() const { return m_keepPrevious; }

protected:
    void doDataExchange(DataExchange& exchange) override;
    bool onControl(ControlId id) override;
    void onUpdateControls() override;
    const ControlCoreIdMap& getControlCoreIdMap() const override;

private:
    using GroupTable = Map<AString, Arr<AString>, LessNoCase>;

    void fillGroups();
    void fillNames(const AString& group);
    void onGroupChanged();

    GroupTable m_groups;
    bool m_keepPrevious = false;
};

} // namespace tlv
