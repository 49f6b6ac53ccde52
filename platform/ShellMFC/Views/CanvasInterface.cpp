#include "CanvasInterface.h"

#include "ShellMFC/Editing/ManageEditing.h"

namespace tlv {

CanvasInterface* CanvasInterface::getActiveCanvasInterface()
{
    return ManageEditing::instance().getActiveCanvas();
}

} // namespace tlv
