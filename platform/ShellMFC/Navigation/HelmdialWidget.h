#pragma once

#include "ShellMFC/Navigation/Helmdial.h"

#include <QWidget>

namespace tlv {

/// The picture of the navigation wheel, over a canvas. The mouse passes through it.
class HelmdialWidget final : public QWidget {
public:
    explicit HelmdialWidget(QWidget* canvas);

    void display(const Helmdial& wheel);

private:
    void paintEvent(QPaintEvent*) override;
    void paintWedge(QPainter& painter, std::size_t index) const;
    void paintHub(QPainter& painter) const;
    void paintCaption(QPainter& painter) const;

    Helmdial m_wheel;
};

} // namespace tlv
