#pragma once

#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Objects/ProxyLink.h"

namespace tlv {

class ADocument;

/// While it lives, changing the document throws an `InvalidOperationException` that gives the reason, and so do
/// starting a transaction, undo and redo. Transient elements may still change. A null document is allowed.
class ForbidDocumentChangeSetter {
public:
    ForbidDocumentChangeSetter(ADocument* document, const char* reason);
    ~ForbidDocumentChangeSetter();
    ForbidDocumentChangeSetter(const ForbidDocumentChangeSetter&) = delete;
    ForbidDocumentChangeSetter& operator=(const ForbidDocumentChangeSetter&) = delete;

    /// Throws when changes of the document are forbidden.
    static void check(const ADocument& document);

private:
    ProxyLink<ADocument> m_document;
    const char* m_previous = nullptr;
};

/// While it lives the document changes without a transaction, and without a trace in the undo history: for building
/// a new document, and for state that is no part of the user's work, such as where a view is scrolled to.
class UnrecordedChangeScope {
public:
    explicit UnrecordedChangeScope(ADocument& document);

private:
    ScopedValue<bool> m_unrecorded;
};

/// Says what the code inside it does with elements. Under a root scope for reading, only transient elements change;
/// a root scope for writing or committing inside it lifts that again.
class ElementEvaluator {
public:
    ElementEvaluator(const ElementEvaluator&) = delete;
    ElementEvaluator& operator=(const ElementEvaluator&) = delete;

    void setAsRoot();
    static bool mayWrite();

protected:
    explicit ElementEvaluator(bool writes) : m_writes(writes) {}
    ~ElementEvaluator();

private:
    bool m_writes;
    bool m_isRoot = false;
    const ElementEvaluator* m_outerRoot = nullptr;
};

struct ElementEvaluatorForRead : ElementEvaluator {
    ElementEvaluatorForRead() : ElementEvaluator(false) {}
};

struct ElementEvaluatorForWrite : ElementEvaluator {
    ElementEvaluatorForWrite() : ElementEvaluator(true) {}
};

struct ElementEvaluatorForCommit : ElementEvaluator {
    ElementEvaluatorForCommit() : ElementEvaluator(true) {}
};

namespace TAUtils {

/// Marks the time in which a command executes. Whoever starts work from the event loop asks `isActive` and waits,
/// so that nothing runs in the middle of a command that shows a dialog.
class BlockExecuteScope {
public:
    BlockExecuteScope();
    static bool isActive();

private:
    ScopedValue<bool> m_active;
};

} // namespace TAUtils

} // namespace tlv
