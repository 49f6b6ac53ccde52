// The central store: committing one changed stream, and reading one key, in centrals of more and more versions.

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bench/Benchmarks.h"
#include "Stopwatch.h"
#include "StoreDB/Central/ModelAccessProvider.h"
#include "StoreDB/Central/SqliteConnection.h"
#include "Workbench.h"

#include <benchmark/benchmark.h>

namespace tlv {
namespace {

using benchmark::State;

/// Every version rewrites the singletons of these keys and adds an element stream of its own.
const Arr<DataKey> versionKeys{DataKey(DataKeyType::Header), DataKey(DataKeyType::DocumentSettings),
                               DataKey(DataKeyType::ElementStreams)};
const std::string streamBytes(4096, 'x');

/// A file central of as many versions as asked, made once a size.
class VersionedCentral {
public:
    // Building is all untimed set-up: one full commit for each version asked for, on a file freed
    // of what an earlier run left.
    explicit VersionedCentral(int versions)
    {
        const FilePath path = AutoName::configDirectory() / AString::format("versions-%d.tlxc", versions);
        FileUtil::remove(path);
        m_store = CentralStore::create(std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::Create),
                                       GUIDvalue::generate());
        m_provider = std::make_unique<ModelAccessProvider>(m_store, "bench");
        for (int version = 0; version < versions; ++version)
            commitOne();
    }

    /// A new version that rewrites the singletons and adds an element stream, or only rewrites the header.
    void commitOne(bool everyKey = true)
    {
        const CentralVersion latest = m_store->latest();
        // The next version keeps the generation and raises the count by one: on a base of count 9
        // it is 10, and its element stream is named "9".
        const FileVersionNumbers base{std::uint32_t(latest.generation), std::uint32_t(latest.count)};
        const FileVersionNumbers next{base.first, base.second + 1};
        const EpisodeGUID episode = GUIDvalue::generate();
        m_provider->beginWriteData(&base, &latest.episode, &next, versionKeys, nullptr);
        for (const DataKey& key : versionKeys) {
            if (!everyKey && key.getType() != std::uint32_t(DataKeyType::Header))
                continue;
            const Owner<DataWriteSequence> sequence = m_provider->getDataWriteSequence(key);
            // A singleton keeps one name in all commits and so is rewritten. An element stream is
            // named by the count of its base, which differs from version to version, so these
            // streams add up.
            const DataIdentifier name(key.isElementStreams() ? AString::format("%d", int(base.second)) : AString());
            const Owner<DataHandle> handle = sequence->createDataHandle(name, 1, key.isElementStreams());
            handle->getArchive()->Write(streamBytes.data(), streamBytes.size());
            handle->close();
            sequence->finish();
        }
        verify(m_provider->endWriteData(&next, &episode, "bench", false), "the version to be committed");
    }

    // Asks for the latest data by latestGeneration, not by a known version. The header has one
    // stream however many versions there are, since commits rewrite it.
    void readOneKey()
    {
        const FileVersionNumbers latest{FileVersionNumbers::latestGeneration, 0};
        const Arr<DataKey> keys{DataKey(DataKeyType::Header)};
        verify(m_provider->beginReadData(&latest, nullptr, keys, nullptr, nullptr), "a read of the latest data");
        const Owner<DataSequence> sequence = m_provider->getDataSequence(keys.front());
        verify(sequence && sequence->dataCount() == 1, "the one stream of the key");
        m_provider->endReadData(false);
    }

private:
    std::shared_ptr<CentralStore> m_store;
    Owner<ModelAccessProvider> m_provider;
};

// Makes the central on the first call for a size and returns the same one afterwards, so the
// benchmarks of one size share its versions.
VersionedCentral& versionedCentral(int versions)
{
    static Map<int, Owner<VersionedCentral>> made;
    // A new size starts as a null entry; if the making throws, it stays null and the next call
    // tries again.
    Owner<VersionedCentral>& central = made[versions];
    if (!central)
        central = std::make_unique<VersionedCentral>(versions);
    return *central;
}

// Gets the central before the loop, so building it is not timed. The timed commits stay in it: 50
// iterations on 10 versions leave 50 more, which centralRead finds if it runs afterwards.
void centralCommit(State& state)
{
    VersionedCentral& central = versionedCentral(static_cast<int>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(secondsFor([&] { central.commitOne(false); }));
}

void centralRead(State& state)
{
    VersionedCentral& central = versionedCentral(static_cast<int>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(secondsFor([&] { central.readOneKey(); }));
}

} // namespace

void registerCentralBenchmarks()
{
    // A fixed count makes centralCommit add the same number of versions in each run; the library
    // would otherwise choose the iterations by elapsed time.
    constexpr int iterations = 50;
    struct Row {
        const char* name;
        void (*run)(State&);
    };
    for (const Row& row : {Row{"centralCommit", centralCommit}, Row{"centralRead", centralRead}})
        benchmark::RegisterBenchmark(row.name, row.run)
            ->Arg(10)
            ->Arg(1'000)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}

} // namespace tlv
