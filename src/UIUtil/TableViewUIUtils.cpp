/*
 * Asks the user for consent before a cell that shows a type parameter is edited. The public method
 * checks its arguments, and the private one with the trailing underscore then does the work.
 */
#include "TableViewUIUtils.h"

#include "Bedrock/Api/PublicEntry.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"

namespace tlv {

bool TableViewUIUtils::testCellAndPromptToEditTypeParameter(const TableView* tableView, SectionType::Enum sectionType,
                                                            int row, int column)
{
    const PublicEntry entry;
    entry.notNull(tableView, "tableView").isEnumerator(sectionType, "sectionType");
    // The null check has to come before this, since the row and column are checked by the table
    // view itself.
    entry.inRange(tableView->isValidRowNumber(sectionType, row), "row", "The given row number row is invalid.");
    entry.inRange(tableView->isValidColumnNumber(sectionType, column), "column",
                  "The given column number column is invalid.");
    return entry.filtered([&] { return testCellAndPromptToEditTypeParameter_(*tableView, sectionType, row, column); });
}

bool TableViewUIUtils::testCellAndPromptToEditTypeParameter_(const TableView& tableView, SectionType::Enum sectionType,
                                                             int row, int column)
{
    // An empty name means that the cell shows no type parameter, so editing goes on without a
    // question. Otherwise the name appears in the message, and any answer but OK stops the edit.
    const AString family = tableView.getFamilyNameOfTypeParam(sectionType, row, column);
    return family.empty() ||
           stdMessageBox(ResourceId("String_Talvo_EditTypeProperty"), family, MessageStyle::OkCancel) == ButtonId::Ok;
}

} // namespace tlv
