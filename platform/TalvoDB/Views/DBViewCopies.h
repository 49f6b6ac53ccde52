#pragma once

#include "Bedrock/Core/Err.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

class DBView;
class DBViewSheet;
enum class SheetDuplicateOption;

/// Of a view: the view that it shows a part of, and depends on.
inline constexpr Fact<ElementId> primaryViewId{"primaryViewId"};

/// What a view is to be copied for.
enum class DBViewCanCopyOptions { ForDuplicate, ForStandalone, ForOtherFile, ForDependent };

bool canCopyView(const DBView& view, DBViewCanCopyOptions purpose);
bool hasDependentViews(const DBView& view);

/// Adds a copy under the next free name ("Level 1 Copy 1"), `withDetailing` also of what the view owns. Needs a
/// transaction.
DBView& duplicateView(const DBView& view, bool withDetailing);
/// Adds a sheet like this one under the next free number: bare, with what is drawn on it, or with copies of its views,
/// with their detailing, in viewports where its own are. Needs a transaction.
DBViewSheet& duplicateSheet(const DBViewSheet& sheet, SheetDuplicateOption option);

/// Frees a dependent view from its primary view, or a callout from its parent. Needs a transaction.
Err convertToStandalone(DBView& view);

} // namespace tlv
