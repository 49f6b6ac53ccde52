#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Events/Signal.h"

#include <QStackedWidget>

#include <array>

class QSplitter;
class QTabWidget;

namespace tlv {

class CanvasInterface;

/// The middle of the main window: two groups of tabs side by side, drawings on the left and 3D views on the right.
/// A group without views takes no room.
class ViewArea final : public QStackedWidget {
public:
    ViewArea();

    void add(CanvasInterface& window, QWidget& page);
    void remove(CanvasInterface& window);
    void showActive(CanvasInterface& window);
    void updateTitles();

private:
    struct Tab {
        QWidget* page;
        QTabWidget* group;
    };

    QTabWidget* newGroup();
    /// Activates a tab's view on the user's behalf; false when that cannot be done now.
    bool activateTab(const QTabWidget& group, int index);
    void showGroupsInUse();

    QSplitter* m_splitter;
    std::array<QTabWidget*, 2> m_groups;
    Map<CanvasInterface*, Tab> m_tabs;
    Connection m_startPageKeeping;
};

} // namespace tlv
