/*
 * Passes a table cell, given by section, row and column, to TableViewUIUtils and returns its
 * answer; no index is checked here.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "TalvoUI/UIUtil/TableViewUIUtils.h"

namespace tlv {

bool DLLAccess_TalvoUIImpl::testCellAndPromptToEditTypeParameter(const TableView* tableView, SectionType::Enum section,
                                                                 int row, int column)
{
    return TableViewUIUtils::testCellAndPromptToEditTypeParameter(tableView, section, row, column);
}

} // namespace tlv
