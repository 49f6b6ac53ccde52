/*
 * Makes central models of the sample house, one with three versions and one beside it with a
 * single version. `writeWorksharedHouse` runs `shareHouse` once for each, and each run builds its
 * own house in a fresh document and closes it again.
 */
#include "WorksharedHouse.h"

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Files/FileUtil.h"
#include "SampleHouse.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Transactions/Transaction.h"

#include <cstdio>

namespace tlv {
namespace {

/// How much the second version raises the south wall.
constexpr double raisedBy = 0.5;

bool shareHouse(const CentralAddress& central, bool withLaterVersions)
{
    TalvoApplication& application = TalvoApplication::get();
    // The document is created empty and the house built afterwards, because the ids in `parts` are
    // needed to find the south wall.
    ADocument& house = application.createDocument(DocumentKind::Project, [](ADocument&) {});
    const SampleHouse parts = buildSampleHouse(house);
    bool made = WorksharingSession::makeWorkshared(house, central);
    if (made && withLaterVersions) {
        WorksharingSession& session = *WorksharingSession::of(house);
        Transaction raise(TransactionIdentity(), &house, "Raise the South Wall");
        Wall& wall = *house.getElement<Wall>(parts.southWall);
        wall.setHeight(wall.getHeight() + raisedBy);
        // The order counts: the raised wall must be committed before the first synchronise can
        // carry it, and the second then has nothing left to send. A failure skips the remaining
        // steps.
        made = raise.commit() == TransactionStatus::Committed &&
               session.synchronize({.comment = AString("The south wall raised")}) &&
               session.synchronize({.comment = AString("Nothing changed")});
    }
    // Runs on failure too, so the next house starts with no document open. `house` must not be
    // used after it.
    application.closeAllDocuments();
    if (!made)
        std::fprintf(stderr, "The central model could not be made at %s\n", central.path.c_str());
    return made;
}

} // namespace

// A file keeps its folder and extension, so `house.tlxc` becomes `house_one.tlxc`; a server
// address just gets `_one` at its end.
CentralAddress singleVersionCentral(const CentralAddress& central)
{
    if (central.isServer())
        return {central.path + "_one"};
    const FilePath path(central.path);
    return {(path.directory() / AString::format("%s_one.%s", path.stem(), path.extension())).native()};
}

bool writeWorksharedHouse(const CentralAddress& central)
{
    if (!central.isServer())
        FileUtil::createDirectory(FilePath(central.path).directory());
    // If the first model fails, the second is not attempted.
    return shareHouse(central, true) && shareHouse(singleVersionCentral(central), false);
}

} // namespace tlv
