/*
 * Keeps a log of format upgrades as text in one fact of the document, and prints it. Each new pair
 * goes to the end of the text, so reading from the front gives the oldest first. The writer and
 * the parser share the arrow and the blank between pairs, so a change of layout has to be made in
 * both.
 */
#include "UpgradeVersions.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/Fact.h"

#include <sstream>
#include <string>

namespace tlv {
namespace {

/// Each upgrade as "from>to", separated by blanks.
inline constexpr Fact<AString> upgradeVersions{"upgradeVersions"};

constexpr char upgradeArrow = '>';

int formatNumber(ModelFormat format)
{
    return static_cast<int>(format);
}

} // namespace

void recordUpgrade(ADocument& document, ModelFormat fileFormat)
{
    if (fileFormat >= currentModelFormat)
        return;
    const AString earlier = document.fact(upgradeVersions);
    const AString upgrade(std::to_string(formatNumber(fileFormat)) + upgradeArrow +
                          std::to_string(formatNumber(currentModelFormat)));
    // With "3>5" stored, a file of format 5 read at current format 7 gives "3>5 5>7".
    document.setFact(upgradeVersions, earlier.empty() ? upgrade : earlier + " " + upgrade);
}

void dumpUpgradeVersions(ADumpContext& output, const ADocument& document)
{
    output.printf("Upgrade versions of %s:\n", document.getTitleForDisplay());
    std::istringstream upgrades(document.fact(upgradeVersions).utf8());
    int from = 0;
    int to = 0;
    char arrow = 0;
    bool any = false;
    // Extraction skips the blanks and fails at the end of the text, which ends the loop.
    while (upgrades >> from >> arrow >> to) {
        if (arrow != upgradeArrow)
            break;
        output.printf("  Format %d upgraded to %d\n", from, to);
        any = true;
    }
    if (!any)
        output.write("  None: the document was never read from a file of an earlier format\n");
    output.printf("  Current format: %d\n", formatNumber(currentModelFormat));
}

} // namespace tlv
