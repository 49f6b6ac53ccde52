#pragma once

#include "Bedrock/Core/Err.h"
#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Elements/Fact.h"
#include "TalvoDB/Paste/CuttingEnvironment.h"

#include <memory>

namespace tlv {

class ADocument;
class DBView;

/// One of the process's clipboards of elements. What it holds outlives the document that it was copied from.
class Clipboard {
public:
    /// Null for a kind that there is none of.
    static Clipboard* find(ClipboardType type);

    /// Null while it is empty. Shared, so that a paste under way keeps what it began with.
    const std::shared_ptr<CuttingEnvironment>& getCuttingEnvironment() const { return m_contents; }
    void setCuttingEnvironment(std::shared_ptr<CuttingEnvironment> contents) { m_contents = std::move(contents); }
    void clear() { m_contents.reset(); }

private:
    std::shared_ptr<CuttingEnvironment> m_contents;
};

struct CopyPasteOptions {
    /// Nobody is told of the elements that are left out.
    bool quiet = false;
    /// Parts that stand for their elements.
    Arr<Pick> subpicks;
};

/// Of an element: copying a part of it copies all of it.
inline constexpr Fact<bool> copiedByItsParts{"copiedByItsParts"};

namespace PasteHelper {
/// Whether there are parts of elements other than `ids`, and each of them stands for its element.
bool canCopySubpicks(const ADocument* document, const Arr<ElementId>& ids, const Arr<Pick>& subpicks);
} // namespace PasteHelper

/// Replaces what the clipboard holds, unless none of the elements can be copied. Posts a failure for those that cannot.
Err copyIdsToClipboard(ADocument* document, const DBView* view, Clipboard& clipboard, Set<ElementId> ids,
                       const CopyPasteOptions& options);

} // namespace tlv
