#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

class ADocument;
class BoxBase;
class DBView;
class Editor;
class ModScopeTransients;
class Pick;
class PickFilter;
class Selection;
struct Plane;
struct XYZ;
enum class EditorResult : int;

/// What the library asks of the tools for the basic elements, which the host supplies.
class DLLAccess_BasicsUI : public InstalledInstance<DLLAccess_BasicsUI> {
public:
    virtual Owner<ModScopeTransients> createModScopeTransients(ADocument& document) = 0;
    /// Allows what "select all in view" may take.
    virtual Owner<PickFilter> createSelectAllInViewFilter(const ADocument& document, const DBView& view) = 0;

    /// An editor that moves `dragged` with the mouse, in its starter's transaction. The cursor holds `held` at `point`.
    virtual std::shared_ptr<Editor> createElementDragEditor(const XYZ& point, const Pick& held,
                                                            const Selection& dragged, bool snaps) = 0;
    /// What that editor ends with when the user takes the drag back.
    virtual EditorResult getDragCancelCode() const = 0;

    /// An editor that has the user pick a face, whose plane it leaves in `picked`.
    virtual std::shared_ptr<Editor> createLookAtEditor(Plane* picked) = 0;
    virtual std::shared_ptr<Editor> createWalkEditor() = 0;
    /// An editor that turns the box with the mouse, in its starter's transaction; null for no box.
    virtual std::shared_ptr<Editor> createBoxRotateEditor(const BoxBase* box) = 0;
};

} // namespace tlv
