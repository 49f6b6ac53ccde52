/*
 * Adds transient grips to a model clip box: one that turns it, and one for each face that passes
 * `getsFaceControl`. The derived helper is asked first through `shouldCreateBoxControls_`; then
 * the box's properties for the given view supply the positions, directions and commands.
 */
#include "BoxBaseDMHelper.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Controls/BoxBaseControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

bool getsFaceControl(const BoxProperties::Face& face)
{
    // An enabled face still needs something to act on: with `noFace` and `Cmd::None` together it
    // gets no grip, while a face index or a command alone is enough.
    return face.enabled && (face.index != BoxProperties::noFace || face.command != Cmd::None);
}

} // namespace

void BoxBaseDMHelper::createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView*,
                                          RestrictTempElemCreation) const
{
    if (!shouldCreateBoxControls_(document, controlIds, view))
        return;
    const auto* box = kindCast<BoxBase>(getElement());
    if (!box) {
        dbgWarn("Fail to get BoxBase!");
        return;
    }
    if (box->getCategoryId() != ModelClipBox::getCategoryIdStatic())
        return;

    const auto addControl = [&](const XYZ& position, const XYZ& direction, CoreId command, int face, bool live) {
        ControlElem::add(*document, std::make_unique<BoxBaseControl>(*box, position, direction, command, face, live),
                         view, controlIds);
    };
    const BoxProperties properties = box->getBoxProperties(document->getElement<DBView>(view));
    // This grip belongs to no face, so it passes the command's number where the others pass a face
    // index.
    addControl(properties.rotationPoint, properties.axes[2], Cmd::RotateBox, Cmd::RotateBox.value(), true);
    for (std::size_t i = 0; i < properties.faces.size(); ++i) {
        const BoxProperties::Face& face = properties.faces[i];
        // Faces come in pairs per axis, the even one pointing along it: i = 3 gives i / 2 = 1,
        // hence `-axes[1]` and `halfExtents[1]`. With centre (0, 0, 0), that axis (0, 1, 0) and
        // half extent 5, the grip sits at (0, -5, 0).
        const XYZ outwards = i % 2 == 0 ? properties.axes[i / 2] : -properties.axes[i / 2];
        if (getsFaceControl(face))
            addControl(properties.center + outwards * properties.halfExtents[static_cast<int>(i / 2)], outwards,
                       face.command, face.index, box->regeneratesWhileDragged());
    }
}

} // namespace tlv
