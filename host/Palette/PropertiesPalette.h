#pragma once

#include "PaletteDelegate.h"
#include "ShellMFC/Palette/PropertiesPaletteView.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QTreeView;

namespace tlv {

class ParametersProviderRegistrationEvent;

/// The dock that shows and edits the parameters of the selection or, without one, of the active view.
/// A tool that exposes parameters of its own has the palette for as long as it does.
/// Changes are only noted as they come; the elements are read when the program is idle, and only while it is on show.
class PropertiesPalette final : public QWidget, public PropertiesPaletteView {
public:
    PropertiesPalette();
    ~PropertiesPalette() override;

    /// Null while there is no main window.
    static PropertiesPalette* instance() { return static_cast<PropertiesPalette*>(getInstance()); }

    void displayElementProperties(ADocument* document, Arr<ElementId> elements) override;
    void updatePropertiesPalette() override;
    void refreshNow() override { refresh(); }

    /// Brought up to date first.
    const PaletteContents& contents();
    /// Takes a text as the user's entry for a row, and journals it. False when it is refused; `message` then says why.
    bool enter(const PaletteRow& row, const AString& text);
    AString message() const;

private:
    bool isShown() const override;
    void setShown(bool shown) override;
    void showEvent(QShowEvent* event) override;

    void buildWidgets();
    void openEditor(const QModelIndex& cell);
    void followTheProgram();
    void followActiveView();
    void followTool(const ParametersProviderRegistrationEvent& event);
    void showNothing();
    /// When the one thing selected is an element of a linked model: shows it, read-only.
    bool showLinkedElement(const ADocument& host);
    void refresh();
    void setMessage(const AString& text);

    PaletteContents m_contents;
    PaletteModel m_model;
    PaletteDelegate m_delegate;
    QLabel* m_title;
    QLabel* m_subtitle;
    QTreeView* m_tree;
    QLabel* m_message;
    QTimer m_messageTimer;

    /// The elements to turn to at the next refresh.
    std::optional<Arr<ElementId>> m_nextElements;
    AString m_toolProviderId; ///< Empty unless a tool has the palette.
    bool m_valuesOutdated = false;
    Owner<IPaletteObserver> m_selectionObserver;
    Arr<Connection> m_connections;
};

} // namespace tlv
