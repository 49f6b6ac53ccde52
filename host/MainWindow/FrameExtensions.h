#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Resources/ResourceId.h"

#include <functional>

class QMenu;
class QWidget;

namespace tlv {

/// Adds a `Part` to every main window that is built while it lives:
///
///     const FrameExtension<Dock> browser{{"browser", ResourceId("IDS_BROWSER"), DockSide::Left, makeBrowser}};
template <class Part>
class FrameExtension : NonCopyable {
public:
    explicit FrameExtension(Part part) : m_part(std::move(part)) { registered().push_back(&m_part); }
    ~FrameExtension() { std::erase(registered(), &m_part); }

    static const Arr<const Part*>& all() { return registered(); }

private:
    static Arr<const Part*>& registered()
    {
        static Arr<const Part*> parts;
        return parts;
    }

    Part m_part;
};

/// Makes a widget, which the main window then owns.
using WidgetFactory = std::function<QWidget*()>;

enum class DockSide { Left, Right };

/// A panel beside the views; `MainWindow::dock` finds it by its name.
struct Dock {
    const char* name;
    ResourceId title;
    DockSide side;
    WidgetFactory create;
};

/// A widget at the right end of the status bar. A command's button needs only a row in menus.json.
struct StatusBarItem {
    WidgetFactory create;
};

/// What is shown in place of the views while none is open.
struct Backdrop {
    WidgetFactory create;
};

/// Menu items that vary, added each time the menu opens at the place where menus.json names the list.
struct MenuList {
    const char* name;
    std::function<void(QMenu&)> fill;
    /// Whether the list has items now, for a menu that is to be left out without them; without it, it always has.
    std::function<bool()> hasItems = {};
};

} // namespace tlv
