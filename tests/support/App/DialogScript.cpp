/*
 * Answers modal dialogs from a queue that the test prepares. While a script lives, its operator
 * replaces the one in `DialogUtil`; `serve` records each dialog, runs the next queued answer on it
 * and dismisses it if it is still open. The destructor puts the former operator back and reports
 * answers left over.
 */
#include "DialogScript.h"

#include "QtApplication.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace tlv {
namespace {

std::string readableText(const QWidget& window)
{
    QStringList lines;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget))
            lines << widget->property("text").toString();
        else if (const auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            lines << edit->toPlainText();
        else if (auto* list = qobject_cast<QTreeWidget*>(widget)) {
            for (QTreeWidgetItemIterator row(list); *row; ++row) {
                for (int column = 0; column < list->columnCount(); ++column)
                    lines << (*row)->text(column);
            }
        }
    }
    // Drops empty texts, so that blank labels and cells add no lines.
    lines.removeAll(QString());
    return lines.join('\n').toStdString();
}

} // namespace

// `m_previous` is the last member declared, so the queue and the record already exist when the
// operator that uses them is installed.
DialogScript::DialogScript() : m_previous(DialogUtil::setOperator([this](ADialog& dialog) { serve(dialog); }))
{
    startQtApplication();
}

DialogScript::~DialogScript()
{
    DialogUtil::setOperator(std::move(m_previous));
    EXPECT_EQ(m_answers.size(), 0u) << "Some expected dialogs never opened.";
}

DialogScript& DialogScript::press(int buttonId)
{
    return answer([buttonId](ADialog& dialog) {
        EXPECT_TRUE(dialog.operate(buttonId)) << "No button " << buttonId << " in " << dialog.describe();
    });
}

DialogScript& DialogScript::tickAndPress(int buttonId)
{
    return answer([buttonId](ADialog& dialog) {
        // If the tick fails the button is not pressed, and `serve` then reports the dialog as
        // unanswered.
        EXPECT_TRUE(dialog.operate("check", "true") && dialog.operate(buttonId)) << dialog.describe();
    });
}

DialogScript& DialogScript::dismiss()
{
    return answer(&ADialog::dismiss);
}

DialogScript& DialogScript::chooseFile(const AString& path)
{
    return answer([path](ADialog& dialog) {
        EXPECT_TRUE(dialog.operate("path", path) && dialog.operate(ButtonId::Ok)) << dialog.describe();
    });
}

DialogScript& DialogScript::answer(DialogOperator operate)
{
    m_answers.push_back(std::move(operate));
    return *this;
}

Arr<std::string> DialogScript::names() const
{
    Arr<std::string> names;
    for (const ShownDialog& dialog : m_shown)
        names.push_back(dialog.name);
    return names;
}

void DialogScript::serve(ADialog& dialog)
{
    m_shown.push_back({dialog.dialogName().utf8(), dialog.title().utf8(), readableText(*dialog.widget())});
    if (!m_answers.empty()) {
        // Taken off the queue before it runs: an answer may open another dialog, and the nested
        // `serve` must find the next answer in front.
        const DialogOperator operate = std::move(m_answers.front());
        m_answers.pop_front();
        operate(dialog);
    }
    // Also catches an answer that ran without ending the dialog. Dismissing it keeps the test from
    // waiting on an open dialog.
    if (!dialog.hasEnded()) {
        ADD_FAILURE() << "Unanswered: " << dialog.describe();
        dialog.dismiss();
    }
}

} // namespace tlv
