#pragma once

#include "ShellMFC/Animation/ViewerAnimator.h"
#include "ShellMFC/Dialogs/ADialogBar.h"

namespace tlv {

/// The bar that plays a viewer's animation: first, previous, play or pause, next and last, the frame shown "of" how
/// many, and the frames per second.
class ViewerAnimatorDlg final : public ADialogBar, private ViewerAnimator::Observer {
public:
    ViewerAnimatorDlg(ADocument* document, ElementId viewer);
    ~ViewerAnimatorDlg() override;

    /// Null when the viewer animates nothing; the bar then offers nothing.
    ViewerAnimator* getAnimator() const { return m_animator.get(); }

    Err commitEditBoxes(bool showError) override;

private:
    void onInitDialog() override;
    bool onControl(ControlId id) override;
    void onUpdateControls() override;
    void onFrameShown() override;
    void onPlaybackStopped() override;

    void showFrame(double frame);
    void showState();

    Owner<ViewerAnimator> m_animator;
};

} // namespace tlv
