#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Objects/DetachedVirtualSlot.h"

#include <functional>

namespace tlv {

/// Base of a family of helpers: short-lived objects that add behaviour to a `Subject` from a layer above it.
///
/// `createHelper` makes the helper that a `HelperFactory` has registered for the subject's class, or for the nearest of
/// its bases. `Family` derives from this class, inherits its constructor and names itself in `familyName`.
template <class Family, class Subject>
class HelperFamily : NonCopyable {
public:
    using SubjectType = Subject;
    using FamilyType = Family;
    /// Finds the subject of a helper that was made without it.
    using SubjectLookup = std::function<Subject*()>;

    class FactorySlot : public DetachedVirtualSlot {
    public:
        static const FactorySlot* getSlot(const ARuntimeClass* subjectClass)
        {
            return static_cast<const FactorySlot*>(get(subjectClass, s_registrar()));
        }
        virtual Owner<Family> create(Subject* subject, const SubjectLookup& lookup) const = 0;

    protected:
        explicit FactorySlot(const ARuntimeClass* subjectClass) : DetachedVirtualSlot(s_registrar(), subjectClass) {}

    private:
        static StaticRegistrar& s_registrar()
        {
            static StaticRegistrar registrar(Family::familyName, Lookup::Inherited);
            return registrar;
        }
    };

    HelperFamily(Subject* subject, SubjectLookup lookup) : m_subject(subject), m_lookup(std::move(lookup)) {}
    virtual ~HelperFamily() = default;

    /// Empty for no subject, and when no factory serves its class.
    static Owner<Family> createHelper(Subject* subject)
    {
        const FactorySlot* slot = subject ? FactorySlot::getSlot(subject->getRuntimeClass()) : nullptr;
        return slot ? slot->create(subject, {}) : nullptr;
    }
    static Owner<const Family> createHelper(const Subject* subject)
    {
        return createHelper(const_cast<Subject*>(subject));
    }

protected:
    /// Null when the lookup does not find it; the next call asks again.
    Subject* subject() const
    {
        if (!m_subject && m_lookup)
            m_subject = m_lookup();
        return m_subject;
    }

private:
    mutable Subject* m_subject;
    SubjectLookup m_lookup;
};

/// Registers `Helper` for the subjects of class `Served`, for as long as it lives:
///
///     const HelperFactory<ViewportDMHelper, Viewport> viewportDMHelperFactory;
template <class Helper, class Served>
class HelperFactory final : public Helper::FactorySlot {
public:
    HelperFactory() : Helper::FactorySlot(Served::s_GetARunTimeClass()) {}

    Owner<typename Helper::FamilyType> create(typename Helper::SubjectType* subject,
                                              const typename Helper::SubjectLookup& lookup) const override
    {
        return std::make_unique<Helper>(subject, lookup);
    }
};

} // namespace tlv
