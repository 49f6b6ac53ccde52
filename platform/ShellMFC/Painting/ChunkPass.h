#pragma once

#include "ShellMFC/Painting/BatchPainter.h"
#include "ShellMFC/Painting/SceneBatches.h"

namespace tlv {

/// Some of the elements of one stratum that a view sees, ready to be drawn layer by layer. Where they have more lines
/// than can be told apart, lines become hairlines and edges too small to see are left out.
class ChunkPass {
public:
    /// The elements that have all marks of `with` and none of `without`.
    struct Filter {
        std::initializer_list<Mark> with;
        std::initializer_list<Mark> without;
    };

    /// Chunks of `hidden` are left out.
    ChunkPass(BatchPainter& painter, const GView& view, SceneBatches& batches, Stratum stratum, const Filter& filter,
              const HashSet<const SceneChunk*>* hidden = nullptr);

    bool isCrowded() const { return m_crowded; }
    bool isEmpty() const { return m_visible.empty(); }
    void draw(std::initializer_list<Layer> layers, Look look) const;

private:
    /// Members that follow each other in a chunk.
    struct Stretch {
        std::size_t begin, end;
    };
    struct Visible {
        SceneChunk* chunk;
        Arr<Stretch> stretches;
    };

    static GpuBatch::Run runOf(const SceneChunk& chunk, Stretch stretch, Layer layer);
    std::size_t membersWithEdges(const SceneChunk& chunk) const;
    /// Those no smaller than a pixel, unless the developers' switch draws very small objects too.
    std::size_t membersLargeEnough(const SceneChunk& chunk) const;
    double pixelSizeNear(const SceneChunk& chunk) const;

    BatchPainter& m_painter;
    const GView& m_view;
    SceneBatches& m_batches;
    Stratum m_stratum;
    Arr<Visible> m_visible;
    bool m_crowded = false;
};

} // namespace tlv
