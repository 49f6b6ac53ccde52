#pragma once

namespace tlv {

class Viewer;

/// Breaks a view's crop into regions. A region cannot be given a shape other than its rectangle here.
class ViewCropRegionShapeManager {
public:
    explicit ViewCropRegionShapeManager(Viewer* viewer) : m_viewer(viewer) {}

    /// A parallel view with a crop of its own can be broken.
    bool canBeSplit() const;
    bool isShapeSet() const { return false; }
    /// Cut `region` at the fractions `first` and `second` of its height, or of its width, keeping the piece below
    /// (or left of) the first and the piece above (or right of) the second. Needs a transaction. False, changing
    /// nothing, for a crop that cannot be split, a region it does not have, or fractions that leave no two pieces.
    bool splitRegionHorizontally(int region, double first, double second);
    bool splitRegionVertically(int region, double first, double second);

private:
    bool split(int region, bool acrossHeight, double first, double second);

    Viewer* m_viewer;
};

} // namespace tlv
