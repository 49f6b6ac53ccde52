/*
 * Hands a document to ViewScene to reset its backdrops; null does nothing.
 */
#include "CanvasUtil.h"

#include "TalvoDB/Document/ADocument.h"
#include "ViewScene.h"

namespace tlv {

void CanvasUtil::resetBackgroundColor(const ADocument* document)
{
    if (document)
        ViewScene::resetBackdrops(*document);
}

} // namespace tlv
