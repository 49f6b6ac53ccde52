#pragma once

namespace tlv {

class ADocument;

namespace CanvasUtil {

void clearAlarmHilitingInAllCanvases(const ADocument* document);

} // namespace CanvasUtil
} // namespace tlv
