#include "Samples/Lattice.h"
#include "Samples/SampleHouse.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"

#include <cstdio>

/// Writes the sample house or, given a count, a lattice of that many boxes.
int main(int argc, char** argv)
{
    using namespace tlv;

    const std::optional<int> count = argc == 3 ? AString(argv[2]).toInt() : std::nullopt;
    if (argc != 2 && count.value_or(0) <= 0) {
        std::fputs("Usage: talvo-make-sample FILE [NUMBER-OF-BOXES]\n", stderr);
        return 2;
    }

    TalvoApplication& application = TalvoApplication::get();
    const ADocument& document = application.createDocument(DocumentKind::Project, [&](ADocument& empty) {
        if (count)
            buildLattice(empty, *count);
        else
            buildSampleHouse(empty);
    });
    const Stored<void> saved = saveModel(document, FilePath(AString(argv[1])));
    application.closeAllDocuments();
    if (!saved)
        std::fprintf(stderr, "%s\n", saved.error().message.utf8().c_str());
    return saved ? 0 : 1;
}
