/*
 * Runs a reader in a child process and brings its result back as one string of bytes. In the
 * child, the comments of the reader are gathered first, then `encode` writes them, a one-character
 * outcome, and either the refusal or the model. The parent's `decode` takes the same items in the
 * same order, passes the comments to the journal and rebuilds the result. A child that fails, or
 * an answer that does not decode exactly, becomes an ordinary error about the path. `Encoder` and
 * `Decoder` mirror each other field by field and must be changed together.
 */
#include "IsolatedRead.h"

#include "Bedrock/Core/ChildProcess.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Text/AString.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tlv::gxp {
namespace {

/// What the copy answers first: a model, or the reader's own refusal.
enum class Outcome : char { Model = 'M', Refused = 'R' };

/// Inside the copy, the comments that go back to the parent; null in the parent.
std::vector<std::string>* g_childComments = nullptr;

/// The answer of the copy: plain bytes for a process of the same program, so no version or byte order is kept.
class Encoder {
public:
    template <class T>
    requires std::is_arithmetic_v<T>
    void put(T value) { m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    // The length goes first as 64 bits, with no terminator, so a text may hold any byte: "Wall"
    // takes 8 + 4 = 12 bytes.
    void put(const std::string& text)
    {
        put(std::uint64_t(text.size()));
        m_bytes += text;
    }
    // Both lists carry their own count. A mesh of three vertices and one triangle takes 8 + 72 + 8
    // + 12 = 100 bytes, with coordinates as doubles, the type that `Decoder::mesh` reads.
    void put(const Mesh& mesh)
    {
        put(std::uint64_t(mesh.vertices.size()));
        for (const XYZ& vertex : mesh.vertices) {
            put(vertex.x);
            put(vertex.y);
            put(vertex.z);
        }
        put(std::uint64_t(mesh.triangles.size()));
        for (const Mesh::Triangle& triangle : mesh.triangles) {
            for (const std::uint32_t corner : triangle)
                put(corner);
        }
    }
    void put(const ExchangeObject& object)
    {
        // The order of these four texts is the format: nothing in the bytes names them, so
        // `Decoder::object` has to list them alike.
        for (const std::string* text : {&object.id, &object.name, &object.className, &object.category})
            put(*text);
        put(std::uint64_t(object.parameters.size()));
        for (const auto& [name, value] : object.parameters) {
            put(name);
            put(value);
        }
        put(std::uint64_t(object.meshes.size()));
        for (const Mesh& mesh : object.meshes)
            put(mesh);
    }
    // Moves the bytes out, so this is the last call on an encoder.
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

/// Reads what `Encoder` wrote; a short answer leaves it failed rather than reading past the end.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : m_bytes(bytes) {}

    bool failed() const { return m_failed; }
    bool atEnd() const { return m_bytes.empty(); }

    template <class T>
    requires std::is_arithmetic_v<T> T get()
    {
        T value{};
        // Failure is remembered and never reset, while the caller gets a zero. A later, smaller
        // read can still succeed, so `failed` has to be asked before anything decoded is used.
        if (m_bytes.size() < sizeof value) {
            m_failed = true;
            return value;
        }
        // The value may start at any offset, after a text of odd length for instance, so it is
        // copied out and not read through a cast pointer.
        std::memcpy(&value, m_bytes.data(), sizeof value);
        m_bytes.remove_prefix(sizeof value);
        return value;
    }
    std::string text()
    {
        // A count of one-byte items can't exceed what is left, so substr returns exactly the
        // announced length, or nothing after a failure.
        const std::uint64_t size = count(1);
        std::string value(m_bytes.substr(0, size));
        m_bytes.remove_prefix(value.size());
        return value;
    }
    /// A number of items of at least `itemSize` bytes each, which the rest must be able to hold.
    std::uint64_t count(std::size_t itemSize)
    {
        const auto value = get<std::uint64_t>();
        // Dividing the rest avoids the overflow that multiplying a damaged count could cause. With
        // 40 bytes left and items of 24, a count of 1 passes and 2 fails. This comes before `mesh`
        // resizes its vectors, so a wild count never turns into a huge allocation.
        if (m_failed || value > m_bytes.size() / itemSize) {
            m_failed = true;
            return 0;
        }
        return value;
    }
    Mesh mesh()
    {
        Mesh mesh;
        mesh.vertices.resize(count(3 * sizeof(double)));
        for (XYZ& vertex : mesh.vertices)
            vertex = XYZ(get<double>(), get<double>(), get<double>());
        mesh.triangles.resize(count(3 * sizeof(std::uint32_t)));
        for (Mesh::Triangle& triangle : mesh.triangles) {
            for (std::uint32_t& corner : triangle)
                corner = get<std::uint32_t>();
        }
        return mesh;
    }
    ExchangeObject object()
    {
        ExchangeObject object;
        for (std::string* value : {&object.id, &object.name, &object.className, &object.category})
            *value = text();
        // The smallest parameter is two empty texts, which is two 64-bit lengths; the smallest
        // mesh below is likewise two counts of zero.
        for (std::uint64_t left = count(2 * sizeof(std::uint64_t)); left > 0 && !m_failed; --left) {
            std::string name = text();
            object.parameters.emplace_back(std::move(name), text());
        }
        for (std::uint64_t left = count(2 * sizeof(std::uint64_t)); left > 0 && !m_failed; --left)
            object.meshes.push_back(mesh());
        return object;
    }

private:
    std::string_view m_bytes;
    bool m_failed = false;
};

std::string encode(const ExchangeResult<ExchangeModel>& result, const std::vector<std::string>& comments)
{
    Encoder out;
    // The comments precede the outcome, so a refusal brings them back just as a model does.
    out.put(std::uint64_t(comments.size()));
    for (const std::string& comment : comments)
        out.put(comment);
    out.put(static_cast<char>(result ? Outcome::Model : Outcome::Refused));
    if (!result) {
        out.put(result.error().message);
        return out.take();
    }
    out.put(result->name);
    out.put(std::uint64_t(result->objects.size()));
    for (const ExchangeObject& object : result->objects)
        out.put(object);
    return out.take();
}

std::optional<ExchangeResult<ExchangeModel>> decode(std::string_view bytes)
{
    Decoder in(bytes);
    // Each comment goes to the journal as soon as it is read, so it gets there even when the rest
    // of the answer turns out to be unusable.
    for (std::uint64_t left = in.count(sizeof(std::uint64_t)); left > 0 && !in.failed(); --left)
        FYI::fyiComment(AString(in.text()));
    const auto outcome = static_cast<Outcome>(in.get<char>());
    std::optional<ExchangeResult<ExchangeModel>> result;
    if (outcome == Outcome::Refused) {
        result = Unexpected(ExchangeError{in.text()});
    } else if (outcome == Outcome::Model) {
        ExchangeModel model;
        model.name = in.text();
        for (std::uint64_t left = in.count(5 * sizeof(std::uint64_t)); left > 0 && !in.failed(); --left)
            model.objects.push_back(in.object());
        result = std::move(model);
    }
    // Bytes left over are as wrong as missing ones, since both mean that the two sides disagree
    // about the layout. An outcome that is neither of the two known ones leaves `result` empty and
    // ends as nullopt too.
    if (in.failed() || !in.atEnd())
        return std::nullopt;
    return result;
}

// The detail is quoted for a reader that did not start or that crashed; a plain failure gets the
// general sentence.
std::string whyNoAnswer(const ChildFailure& failure)
{
    switch (failure.kind) {
    case ChildFailure::Kind::NotStarted:
        return "no reader could be started (" + failure.detail + ")";
    case ChildFailure::Kind::Crashed:
        return "its data is damaged, and its reader broke down (" + failure.detail + ")";
    case ChildFailure::Kind::Failed:
        break;
    }
    return "its data is damaged, and its reader broke down";
}

} // namespace

ExchangeResult<ExchangeModel> readInChildProcess(const std::string& path,
                                                 const std::function<ExchangeResult<ExchangeModel>()>& read)
{
    const Expected<std::string, ChildFailure> answer = runInChildProcess([&read] {
        std::vector<std::string> comments;
        // This runs in the child's own copy of the memory, so the parent's pointer stays null and
        // needs no reset. The vector lives until `encode` has copied the comments into the answer.
        g_childComments = &comments;
        const ExchangeResult<ExchangeModel> result = read();
        return encode(result, comments);
    });
    if (!answer)
        return Unexpected(errorAbout(path, whyNoAnswer(answer.error())));
    // Two layers of failure: the outer optional is empty when the answer can't be decoded, while
    // an error inside it is the reader's own refusal, which is handed on unchanged.
    std::optional<ExchangeResult<ExchangeModel>> result = decode(*answer);
    if (!result)
        return Unexpected(errorAbout(path, "its reader answered incomplete data"));
    return std::move(*result);
}

void leaveReaderComment(const std::string& text)
{
    if (g_childComments)
        g_childComments->push_back(text);
    else
        FYI::fyiComment(AString(text));
}

} // namespace tlv::gxp
