// STEP files, read through the geometry kernel: its reader makes solids of the file, its mesher their triangles.
// ".stpz" files are the same text, gzipped. The kernel's own messages go to the journal.

#include "StepFormat.h"
#include "ExchangeFiles.h"
#include "IsolatedRead.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_PrinterOStream.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <filesystem>
#include <fmt/format.h>
#include <mutex>
#include <sstream>

namespace tlv::gxp {
namespace {

/// The mesher's deflection, relative to the size of each edge, and its angle in radians.
constexpr double relativeDeflection = 0.01;
constexpr double angularDeflection = 0.5;
constexpr unsigned char gzipMagic[] = {0x1f, 0x8b};

/// Hands the kernel's warnings and failures to the journal as comments.
class JournalPrinter final : public Message_Printer {
public:
    JournalPrinter() { SetTraceLevel(Message_Warning); }

protected:
    void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override
    {
        if (gravity >= GetTraceLevel())
            leaveReaderComment(fmt::format("STEP reader: {}", text.ToCString()));
    }
};

/// The kernel's reader keeps settings and messengers for the whole process: one read at a time.
std::mutex& kernelLock()
{
    static std::mutex lock;
    return lock;
}

void routeKernelMessages()
{
    static std::once_flag routed;
    std::call_once(routed, [] {
        const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
        messenger->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
        messenger->AddPrinter(new JournalPrinter());
    });
}

bool isGzipped(std::string_view bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == gzipMagic[0] &&
           static_cast<unsigned char>(bytes[1]) == gzipMagic[1];
}

void addFace(Mesh& mesh, const TopoDS_Face& face)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
    if (triangulation.IsNull())
        return;
    const gp_Trsf placement = location.Transformation();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Standard_Integer n = 1; n <= triangulation->NbNodes(); ++n) {
        const gp_Pnt point = triangulation->Node(n).Transformed(placement);
        mesh.vertices.push_back({point.X(), point.Y(), point.Z()});
    }
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (Standard_Integer t = 1; t <= triangulation->NbTriangles(); ++t) {
        Standard_Integer a = 0, b = 0, c = 0;
        triangulation->Triangle(t).Get(a, b, c);
        if (reversed)
            std::swap(b, c);
        mesh.triangles.push_back(
            {first + std::uint32_t(a - 1), first + std::uint32_t(b - 1), first + std::uint32_t(c - 1)});
    }
}

Mesh meshOf(const TopoDS_Shape& shape)
{
    Mesh mesh;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
        addFace(mesh, TopoDS::Face(faces.Current()));
    return mesh;
}

/// One object for each solid, or one for the whole shape when it has none.
ExchangeModel modelOf(const TopoDS_Shape& shape, const std::string& name)
{
    ExchangeModel model{name, {}};
    std::vector<TopoDS_Shape> parts;
    for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next())
        parts.push_back(solids.Current());
    if (parts.empty())
        parts.push_back(shape);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Mesh mesh = meshOf(parts[i]);
        if (mesh.triangles.empty() || !isSoundMesh(mesh))
            continue;
        ExchangeObject& object = model.objects.emplace_back();
        object.id = fmt::format("solid-{}", i + 1);
        object.name = parts.size() == 1 ? name : fmt::format("{} {}", name, i + 1);
        object.className = "Solid";
        object.meshes.push_back(std::move(mesh));
    }
    return model;
}

ExchangeResult<ExchangeModel> readStepText(const std::string& path, const std::string& text)
{
    const std::string name = std::filesystem::path(path).stem().string();
    routeKernelMessages();
    try {
        STEPControl_Reader reader;
        // Lengths come out in metres, whatever unit the file is written in.
        Interface_Static::SetCVal("xstep.cascade.unit", "M");
        std::istringstream stream(text);
        if (reader.ReadStream(name.c_str(), stream) != IFSelect_RetDone)
            return Unexpected(errorAbout(path, "its STEP data is damaged"));
        if (reader.TransferRoots() == 0)
            return Unexpected(errorAbout(path, "it holds no shapes that can be read"));
        const TopoDS_Shape shape = reader.OneShape();
        if (shape.IsNull())
            return Unexpected(errorAbout(path, "it holds no shapes that can be read"));
        const BRepMesh_IncrementalMesh mesher(shape, relativeDeflection, Standard_True, angularDeflection);
        ExchangeModel model = modelOf(shape, name);
        if (model.objects.empty())
            return Unexpected(errorAbout(path, "its shapes have no surfaces"));
        return model;
    } catch (const Standard_Failure& failure) {
        return Unexpected(
            errorAbout(path, fmt::format("its geometry cannot be made ({})", failure.GetMessageString())));
    }
}

} // namespace

ExchangeResult<ExchangeModel> readStep(const std::string& path)
{
    auto bytes = readFileBytes(path);
    if (!bytes)
        return Unexpected(bytes.error());
    if (isGzipped(*bytes)) {
        std::optional<std::string> text = gunzip(*bytes);
        if (!text)
            return Unexpected(errorAbout(path, "its compressed data is damaged or too large"));
        bytes = std::move(*text);
    }
    if (const std::optional<std::string> problem = isoTextProblem(*bytes))
        return Unexpected(errorAbout(path, *problem));
    // Held across the copy of the process, so that no other thread is inside the kernel when it is made.
    const std::lock_guard held(kernelLock());
    return readInChildProcess(path, [&] { return readStepText(path, *bytes); });
}

} // namespace tlv::gxp
