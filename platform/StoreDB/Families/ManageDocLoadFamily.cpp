/*
 * Loads the types of a family file into a document, within a transaction that the caller has
 * already opened. The file is loaded as a temporary source document; its types are cloned, or made
 * from catalog rows, and the source is closed before the target document changes. Only then is the
 * receiving family chosen or created and given the types. Every failure passes through `fail`,
 * which writes the reason to the journal unless the load is silent.
 */
#include "ManageDocLoadFamily.h"

#include "Bedrock/Journal/FYI.h"
#include "FamilyTypeCatalog.h"
#include "StoreDB/DocTemplateSpec.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Transactions/UndoMgr.h"

#include <algorithm>

namespace tlv {
namespace {

/// Sets a type's sizes from a row of its catalog.
void applyCatalogRow(FamilySymbol& symbol, const FileOpenFamilyData& catalog, const CatalogType& row)
{
    using Setter = void (FamilySymbol::*)(double);
    // Pairs the names that a catalog may use with the setters of a type. They are matched without
    // regard to case, as the catalog reader does, and a name without an entry is passed over.
    constexpr std::pair<const char*, Setter> setters[] = {
        {"Width", &FamilySymbol::setWidth}, {"Depth", &FamilySymbol::setDepth}, {"Height", &FamilySymbol::setHeight}};
    symbol.setName(row.name);
    for (std::size_t column = 0; column < catalog.getParameterNames().size(); ++column) {
        const AString& parameter = catalog.getParameterNames()[column];
        const auto* setter =
            std::ranges::find_if(setters, [&](const auto& entry) { return parameter.compareNoCase(entry.first) == 0; });
        // Names and values share one index, so column 0 of the names goes with `row.values[0]`.
        if (setter != std::end(setters))
            (symbol.*(setter->second))(row.values[column]);
    }
}

/// The types that the family file brings: its own, or those of the catalog made from its first.
OwnerArr<Element> typesToLoad(ADocument& source, const LoadFamAuxData* aux)
{
    // Clones are taken because the source document is closed before the types are added to the
    // target.
    OwnerArr<Element> types;
    for (ElementId id : source.idsOf<FamilySymbol>())
        types.push_back(source.getElement(id)->clone());
    const FileOpenFamilyData* catalog = aux ? aux->getCatalog() : nullptr;
    // Without a catalog the file's own types are used as they are. Without any type there is no
    // pattern to make catalog types from.
    if (!catalog || types.empty())
        return types;
    OwnerArr<Element> fromCatalog;
    for (const CatalogType& row : catalog->getDataValues()) {
        // Each row starts from a fresh clone of the first type, so whatever the catalog has no
        // column for comes from that type, and no row affects the next. A catalog without rows
        // gives an empty result, which `run` refuses.
        Owner<Element> type = types.front()->clone();
        applyCatalogRow(static_cast<FamilySymbol&>(*type), *catalog, row);
        fromCatalog.push_back(std::move(type));
    }
    return fromCatalog;
}

// One load, meant to live for a single call: it keeps the document by reference and the auxiliary
// data by pointer, and owns neither.
class FamilyLoad {
public:
    FamilyLoad(ADocument& document, const FilePath& path, const LoadFamAuxData* aux)
        : m_document(document), m_path(path), m_aux(aux)
    {
    }

    Err run(ElementId* familyId, ElementId hostFamily)
    {
        // The load starts no transaction of its own; its changes belong to the caller's, which
        // also decides whether they are kept.
        if (!m_document.getUndoMgr().isaTransactionPending())
            return fail(AString::format("%s cannot be loaded outside a transaction", m_path.asAString()));
        const Stored<ModelFile> file = ModelFile::read(m_path);
        if (!file)
            return fail(file.error().message);
        // The header gives the kind, so a file of another kind is refused before its elements are
        // loaded.
        if (file->header.kind != DocumentKind::Family)
            return fail(AString::format("%s holds no family", m_path.asAString()));

        const Stored<ADocument*> loaded = file->load([](ADocument&) {});
        if (!loaded)
            return fail(loaded.error().message);
        OwnerArr<Element> types = typesToLoad(**loaded, m_aux);
        const FamilyBase* own = getOwnerFamilyBase(*loaded);
        // Copied by value while the source is still open, since `own` points into the document
        // that the next step closes. A source without an owner family gives empty parameters.
        const FamilyParams named = own ? own->getDefaultParams() : FamilyParams();
        TalvoApplication::get().closeDocument(**loaded);
        if (types.empty())
            return fail(AString::format("%s holds no types", m_path.asAString()));

        // Chosen only after the file has proved to hold types, so an unusable file leaves no empty
        // family behind.
        FamilyBase* family = target(hostFamily);
        // `target` has already reported the reason, so it is not reported again here.
        if (!family)
            return Err::Failure;
        for (Owner<Element>& type : types) {
            // The raw pointer is taken before the move, which leaves `type` empty.
            auto* symbol = static_cast<FamilySymbol*>(type.get());
            m_document.addElement(std::move(type));
            family->addSymbol(*symbol);
        }
        // A host that already has named parameters keeps them; only a family without any takes
        // those of the file.
        if (family->getDefaultParams().getNumNamedParams() == 0)
            family->setDefaultParams(named);
        if (familyId)
            *familyId = family->getId();
        return Err::Success;
    }

private:
    /// The family that takes the types: the host, or a new one.
    FamilyBase* target(ElementId hostFamily)
    {
        // A valid id that finds no family is an error and does not fall back to a new family. Only
        // an invalid id asks for one.
        if (hostFamily.isValid()) {
            if (auto* host = m_document.getElement<FamilyBase>(hostFamily))
                return host;
            fail(AString::format("%s has no family to load %s into", m_document.getTitleForDisplay(),
                                 m_path.asAString()));
            return nullptr;
        }
        // A new family is named after the file, so "Door.tqf" gives "Door". If that name is taken,
        // the load is refused and the existing family is left alone.
        const AString name = m_path.stem();
        if (!FamilyBase::find(m_document, name))
            return &m_document.add<FamilyBase>(name);
        fail(AString::format("%s has a family named %s already", m_document.getTitleForDisplay(), name));
        return nullptr;
    }

    // Returns the error code so that callers can report and leave in one statement; `target`
    // returns a pointer and ignores it.
    Err fail(const AString& reason) const
    {
        if (!m_aux || !m_aux->isSilent())
            FYI::fyiComment(reason);
        return Err::Failure;
    }

    ADocument& m_document;
    FilePath m_path;
    const LoadFamAuxData* m_aux;
};

} // namespace

Err ManageDocLoadFamily::loadFamilyDocument(ADocument& document, const FilePath& path, ElementId* familyId,
                                            const LoadFamAuxData* aux, ElementId hostFamily)
{
    return FamilyLoad(document, path, aux).run(familyId, hostFamily);
}

} // namespace tlv
