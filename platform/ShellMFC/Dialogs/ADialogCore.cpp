/*
 * Connects a dialog's fields, its Qt widgets and the journal. `createWindow` obtains the widgets
 * from `createWidget` and hands them to a `ControlWatcher`, through which controls are then looked
 * up. Input from a caller or from a journal record meets in `applyInput`, which operates the
 * control or, if there is none of that name, tries `operateSpecial`. Without a window, lookups
 * give an empty `DialogControl` and `updateData` does nothing.
 */
#include "ADialogCore.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ControlWatcher.h"
#include "ShellMFC/Qt/QtText.h"

#include <QApplication>
#include <QFile>
#include <QThread>
#include <QUiLoader>

#include <utility>

namespace tlv {

void DataExchange::text(ControlId id, AString& value)
{
    if (m_saving)
        value = m_dialog.control(id).text();
    else
        m_dialog.control(id).setText(value);
}

void DataExchange::check(ControlId id, bool& value)
{
    if (m_saving)
        value = m_dialog.control(id).isChecked();
    else
        m_dialog.control(id).setChecked(value);
}

void DataExchange::index(ControlId list, int& value)
{
    if (m_saving)
        value = m_dialog.control(list).currentIndex();
    else
        m_dialog.control(list).setCurrentIndex(value);
}

void DataExchange::radio(std::initializer_list<ControlId> buttons, int& value)
{
    // Stays -1 when no button is on.
    if (m_saving)
        value = -1;
    int position = 0;
    // With buttons 10, 11 and 12, loading the value 1 turns 11 on and the others off; saving while
    // 12 is on gives 2.
    for (ControlId id : buttons) {
        if (!m_saving)
            m_dialog.control(id).setChecked(position == value);
        else if (m_dialog.control(id).isChecked())
            value = position;
        ++position;
    }
}

ADialogCore::ADialogCore(AString name) : m_name(std::move(name)) {}

ADialogCore::~ADialogCore()
{
    destroyWindow();
}

bool ADialogCore::hasWindow() const
{
    return widget() != nullptr;
}

QWidget* ADialogCore::widget() const
{
    return m_watcher ? m_watcher->root() : nullptr;
}

DialogControl ADialogCore::control(ControlId id) const
{
    const auto* found = m_watcher ? m_watcher->find(id) : nullptr;
    return DialogControl(found ? found->widget : nullptr);
}

DialogControl ADialogCore::control(const AString& name) const
{
    const auto* found = m_watcher ? m_watcher->find(name) : nullptr;
    return DialogControl(found ? found->widget : nullptr);
}

void ADialogCore::updateData(bool save)
{
    if (!hasWindow())
        return;
    DataExchange exchange(*this, save);
    doDataExchange(exchange);
}

QWidget* ADialogCore::createWidget(QWidget* parent)
{
    QFile layout(toQString((AutoName::resourceDirectory() / "dialogs" / (m_name + ".ui")).asAString()));
    QUiLoader loader;
    // No custom widget plugins are searched for, so a layout has to do with the widgets that the
    // loader knows itself.
    loader.clearPluginPaths();
    QWidget* root = layout.open(QIODevice::ReadOnly) ? loader.load(&layout, parent) : nullptr;
    if (!root)
        dbgWarn("The dialog layout " + m_name + " cannot be loaded.");
    return root;
}

bool ADialogCore::createWindow(QWidget* parent)
{
    // Makes the call repeatable: an earlier window goes first, even if the new one then cannot be
    // made.
    destroyWindow();
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Qt allows widgets only in the thread of a `QApplication`. A run with just a
    // `QCoreApplication`, or a call from a worker thread, gets false.
    if (!application || application->thread() != QThread::currentThread())
        return false;
    if (QWidget* root = createWidget(parent))
        m_watcher = ControlWatcher::watch(*this, root);
    return hasWindow();
}

void ADialogCore::destroyWindow()
{
    // The member is emptied before the release, so code that runs during it already sees no
    // window, and a second call does nothing.
    if (const auto watcher = std::exchange(m_watcher, nullptr))
        watcher->release();
}

bool ADialogCore::operate(const AString& controlName, const AString& value)
{
    // An empty value is passed on as no value at all, which is what a click has.
    return applyInput(controlName, value.empty() ? Arr<AString>{} : Arr<AString>{value});
}

bool ADialogCore::operate(ControlId id, const AString& value)
{
    const auto* found = m_watcher ? m_watcher->find(id) : nullptr;
    return found && operate(AString(found->name), value);
}

bool ADialogCore::operateCell(const AString& controlName, const AString& item, int column, const AString& text)
{
    // Takes the shape that `play` gives a record: item "A", column 2 and text "x" become the
    // values "A", "2" and "x".
    return applyInput(controlName, {item, AString::number(column), text});
}

bool ADialogCore::applyInput(const AString& controlName, const Arr<AString>& values)
{
    // This copy keeps the watcher alive through the call, since the handler it sets off may
    // destroy the window or the dialog. No member is read after `operate`.
    const auto watcher = m_watcher;
    if (!watcher)
        return false;
    const auto* found = watcher->find(controlName);
    return found ? watcher->operate(*found, values) : operateSpecial(controlName);
}

bool ADialogCore::play(const JournalEntry& record)
{
    // In `Dialog Colors list_5 Red` position 0 is the dialog, which the caller has matched
    // already, 1 is the control `list_5`, and the rest, here "Red", are its values.
    const AString controlName = record.at(1).asString();
    Arr<AString> values;
    for (std::size_t position = 2; position < record.positionalCount(); ++position)
        values.push_back(record.at(position).asString());

    // Returns without touching a member, because the input may have destroyed the dialog.
    if (applyInput(controlName, values))
        return true;
    FYI::reportError(AString::format("%s has no enabled control \"%s\" that takes this input.", m_name, controlName),
                     JournalErrorSeverity::Severe);
    return false;
}

void ADialogCore::recordInput(const AString& controlName, const Arr<AString>& values) const
{
    if (!m_journaled)
        return;
    // No list means no record; an empty list still gives a record, with the control's name and no
    // values.
    const std::optional<Arr<AString>> kept = journaledValues(controlName, values);
    if (!kept)
        return;
    JournalEntry record(journalRecord);
    record.add(JournalValue::word(m_name)).add(JournalValue::word(controlName));
    for (const AString& value : *kept)
        record.add(JournalValue::word(value));
    ManageJournals::instance().record(record);
}

} // namespace tlv
