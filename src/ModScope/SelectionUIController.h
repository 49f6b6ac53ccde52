#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Objects/AObject.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Resources/CoreId.h"
#include "TalvoUI/ModScope/GetDialogBars.h"

namespace tlv {

struct WantedDialogBar;

/// Keeps what surrounds the canvas in step with the selection of one document: the option bars, the contextual toolbar
/// and the palette's providers.
///
/// Updates are requested, and served once when the application is idle. Under the switch `ContextualUISyncUpdate` they
/// are made at once instead.
class SelectionUIController final : public ReferenceableClass, NonCopyable {
public:
    static const ARuntimeClass* s_GetARunTimeClass();
    const ARuntimeClass* getRuntimeClass() const { return s_GetARunTimeClass(); }

    ~SelectionUIController() override;

    ADocument* getADocument() const { return m_document; }

    void requestUpdate();
    bool hasPendingUpdate() const;
    /// Serves the pending requests, and answers whether there were any.
    bool consumeUpdate();
    bool onIdle() { return consumeUpdate(); }

    /// Acts only when updates are made at once.
    void updateDialogBars();
    void updateCTRibbon();
    static void updateFamilySymbolUI();

    void showElementDialogBars() { setShowBars(true); }
    void hideElementDialogBars() { setShowBars(false); }
    /// The selection gets option bars only while the value pushed last is true. The selection tool pushes it.
    void pushUpdateDialogBars(bool offerBars);
    void popUpdateDialogBars();
    bool getUpdateDialogBars() const { return !m_updateDialogBars.empty() && m_updateDialogBars.back(); }

private:
    friend class DisableUpdateUIWhileChangingTheObject;
    friend class ModScope;
    friend class ModScopeObservers;
    friend class ParametersProviderWithTransaction;
    friend class SelectionUIObservers;

    struct Bar {
        DialogBarFactory factory;
        Owner<ADialogBar> bar;
    };

    explicit SelectionUIController(ADocument* document);

    void setShowBars(bool show);
    void activeCommandChanged(CoreId command);
    void updateDialogBars_();
    void keepBarsOfAlwaysSelected(Arr<WantedDialogBar>& wanted);
    void destroyDialogBars();
    void clearUIOnException();

    ADocument* const m_document;
    Arr<Bar> m_bars;
    Arr<bool> m_updateDialogBars;
    bool m_showBars = true;
    bool m_updatingBars = false;
    bool m_updatesDisabled = false;
    bool m_updateRequested = false;
    CoreId m_activeCommand;
};

class SelectionUIUtil {
public:
    static SelectionUIController* getController(ADocument* document);
    static const SelectionUIController* getController(const ADocument* document);
    /// Makes no scope.
    static SelectionUIController* getControllerOrNull(ADocument* document);
};

/// While it lives, requests to update the option bars are ignored, so that a bar outlasts the change that it makes.
class [[nodiscard]] DisableUpdateUIWhileChangingTheObject : NonCopyable {
public:
    explicit DisableUpdateUIWhileChangingTheObject(ADocument* document);
    virtual ~DisableUpdateUIWhileChangingTheObject();

private:
    ProxyLink<SelectionUIController> m_controller;
    bool m_wereDisabled = false;
};

} // namespace tlv
