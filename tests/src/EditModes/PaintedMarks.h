#pragma once

#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Painting/SceneRenderer.h"

namespace tlv {

/// The marks of an edit mode as the painter keeps them from one appearance to the next: each named element has its
/// own, every other one that of the others.
class PaintedMarks {
public:
    using Others = EditModeAppearance::Others;

    void take(const EditModeAppearance& news)
    {
        if (news.isComplete) {
            m_others = news.others;
            m_own.clear();
        }
        for (const auto& [ids, look] : {std::pair{&news.faint, Others::Faint},
                                        {&news.overridden, Others::Overridden},
                                        {&news.ordinary, Others::Ordinary}}) {
            for (const ElementId id : *ids)
                m_own[id] = look;
        }
    }

    Others of(ElementId id) const
    {
        const Others* own = findValue(m_own, id);
        return own ? *own : m_others;
    }

    /// The elements of the scene drawn faint.
    Set<ElementId> faintIn(const GScene& scene) const
    {
        Set<ElementId> faint;
        for (const auto& [id, entry] : scene.entries()) {
            if (of(id) == Others::Faint)
                faint.insert(id);
        }
        return faint;
    }

private:
    Others m_others = Others::Ordinary;
    HashMap<ElementId, Others> m_own;
};

/// How many elements appearance names one by one.
inline std::size_t namedCount(const EditModeAppearance& news)
{
    return news.faint.size() + news.overridden.size() + news.ordinary.size();
}

} // namespace tlv
