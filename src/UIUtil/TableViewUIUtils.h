#pragma once

#include "TalvoDB/Views/TableView.h"

namespace tlv {

class TableViewUIUtils {
public:
    /// Whether to go on editing a cell. One that shows a type parameter changes every element of the type, so the user
    /// is asked first.
    static bool testCellAndPromptToEditTypeParameter(const TableView* tableView, SectionType::Enum sectionType, int row,
                                                     int column);

private:
    static bool testCellAndPromptToEditTypeParameter_(const TableView& tableView, SectionType::Enum sectionType,
                                                      int row, int column);
};

} // namespace tlv
