#pragma once

#include <functional>

namespace tlv {

class ADocument;
class CanvasInterface;
class DBView;

namespace CanvasUtil {

void clearAlarmHilitingInAllCanvases(const ADocument* document);
/// Calls `f` for each open window of every document that shows a view, until it answers true.
void applyToGraphicalViews(const std::function<bool(CanvasInterface&, DBView&)>& f);

} // namespace CanvasUtil
} // namespace tlv
