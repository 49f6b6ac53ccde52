#pragma once

#include "Bedrock/Events/Signal.h"
#include "Bedrock/Text/AString.h"

#include <QPointer>

class QLabel;
class QWidget;

namespace tlv {

class ADocument;
class DBView;

/// A coloured frame around a view that is in a temporary view mode, with the names of its modes, so that nobody takes
/// the picture for what the view prints. It lets the mouse through.
class TempViewModeFrame final {
public:
    TempViewModeFrame(QWidget& canvas, ADocument& document, ElementId view);
    ~TempViewModeFrame();

    /// The names that the frame shows, empty when it is hidden.
    const AString& caption() const { return m_caption; }

    void update();

private:
    ADocument& m_document;
    ElementId m_viewId;
    QPointer<QWidget> m_frame;
    QPointer<QLabel> m_label;
    AString m_caption;
    Arr<Connection> m_connections;
};

/// The names of the modes that the view is in, as the frame shows them.
AString tempViewModesCaption(const DBView& view);

} // namespace tlv
