#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Resources/CoreId.h"

#include <QFrame>

class QToolButton;

namespace tlv {

class Canvas;

/// The column of navigation buttons in the corner of the active canvas.
class NavigationBar final : public QFrame {
public:
    NavigationBar(Canvas& canvas, QWidget& parent);

    /// Shows a button as pressed while its tool runs.
    void setSelected(CoreId command, bool selected);

private:
    void addButton(CoreId command, const char* icon);
    void refresh();

    Canvas& m_canvas;
    Map<CoreId, QToolButton*> m_buttons;
    bool m_outdated = true;
    Arr<Connection> m_connections;
};

} // namespace tlv
