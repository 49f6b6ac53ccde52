#pragma once

#include "ShellMFC/Dialogs/DialogControl.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace tlv {

class ADialogCore;

/// The widgets of one dialog or bar. Turns what the user does to them into journal records and calls of the dialog, and
/// journal records back into the same. It is shared, as the dialog may be destroyed by the input being delivered.
class ControlWatcher : public std::enable_shared_from_this<ControlWatcher> {
public:
    struct Control {
        AString name;
        ControlId id;
        QWidget* widget;
    };

    /// Takes over `root`.
    static std::shared_ptr<ControlWatcher> watch(ADialogCore& dialog, QWidget* root);
    /// Destroys the widgets, at once unless one of them is in the middle of sending a signal.
    void release();

    /// Null once the widgets are gone, which their parent's end can also bring about.
    QWidget* root() const { return m_root; }
    const Control* find(ControlId id) const;
    const Control* find(const AString& name) const;

    /// Does what `values`, as a journal has them, say was done to the control. False when that is not possible.
    bool operate(const Control& control, const Arr<AString>& values);

private:
    template <class Sender, class Signal, class Handler>
    void listen(Sender* sender, Signal signal, Handler handler);
    void connect(const Control& control);
    bool operateList(const Control& control, const Arr<AString>& values);
    void report(const Control& control, const Arr<AString>& values);
    void reportCell(const Control& control, int row, int column);

    ADialogCore* m_dialog = nullptr;
    QPointer<QWidget> m_root;
    Arr<Control> m_controls;
    int m_signalsInFlight = 0;
};

} // namespace tlv
