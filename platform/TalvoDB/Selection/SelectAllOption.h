#pragma once

namespace tlv {

/// Where "select all instances" looks. Only `VisibleInView` goes with a view, and it needs one.
enum class SelectAllOption : int { InProjectAndLegends = 0, VisibleInView = 1, InProject = 2 };

} // namespace tlv
