#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Groups/GroupEditModeMgr.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

namespace tlv {
namespace {

/// The group's own members are drawn as usual, the rest of the model faint.
class GroupEditModeMgrUI final : public EditModeMgrUI {
public:
    using EditModeMgrUI::EditModeMgrUI;

private:
    CoreId getToolbarId_(const ADocument*) const override { return Toolbar::GroupEditMode; }
};

const HelperFactory<GroupEditModeMgrUI, GroupEditModeMgr> groupEditModeMgrUIFactory;

} // namespace
} // namespace tlv
