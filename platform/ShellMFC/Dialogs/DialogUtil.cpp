/*
 * Finds a parent for a new dialog and holds the program's one dialog operator, a local static made
 * on first use, which setOperator swaps and getOperator lends by reference.
 */
#include "DialogUtil.h"

#include "ShellMFC/Application/ShellFrame.h"

#include <QApplication>

#include <utility>

namespace tlv {
namespace {

DialogOperator& currentDialogOperator()
{
    static DialogOperator dialogOperator;
    return dialogOperator;
}

} // namespace

QWidget* DialogUtil::getSafeParentWnd()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : ShellFrame::mainWidget();
}

DialogOperator DialogUtil::setOperator(DialogOperator dialogOperator)
{
    // The previous operator is moved out to the caller, who can put it back later.
    return std::exchange(currentDialogOperator(), std::move(dialogOperator));
}

const DialogOperator& DialogUtil::getOperator()
{
    return currentDialogOperator();
}

} // namespace tlv
