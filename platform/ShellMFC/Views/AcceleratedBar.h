#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Events/Signal.h"

#include <QPointer>

class QWidget;

namespace tlv {

class ADocument;

/// A strip along the foot of a view drawn in the accelerated mode, naming the mode, with a button that leaves it. It
/// shows while the view is in the mode and the options ask for it.
class AcceleratedBar final {
public:
    AcceleratedBar(QWidget& canvas, ADocument& document, ElementId view);
    ~AcceleratedBar();

    bool isShown() const;
    void update();

private:
    ADocument& m_document;
    ElementId m_viewId;
    QPointer<QWidget> m_bar;
    Arr<Connection> m_connections;
};

} // namespace tlv
