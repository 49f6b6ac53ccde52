#pragma once

#include "TalvoDB/ExternalServices/ExternalService.h"

namespace tlv {

class IFCExternalServiceUIData;
class MacroManagerUIData;
class RevisionsOnSheetUIServiceData;
class SiteLinkerUIData;
class ViewSheetSetUIData;

// The servers that add-ins implement for the dialogs that the program does not build itself. The program calls the
// public operations; an add-in overrides those ending in an underscore. What the dialog decides travels back in the
// data object.

class IIFCEntityTreeUIServer : public IExternalServer {
public:
    ~IIFCEntityTreeUIServer() override = default;
    /// Throws `ArgumentNullException` for null data.
    bool showDialog(IFCExternalServiceUIData* data);

protected:
    IIFCEntityTreeUIServer() = default;
    virtual bool showDialog_(IFCExternalServiceUIData* data) = 0;
};

class IMacroManagerUIServer : public IExternalServer {
public:
    ~IMacroManagerUIServer() override = default;
    /// Throws `ArgumentNullException` for null data.
    bool showMacroManagerDialog(MacroManagerUIData* data);

protected:
    IMacroManagerUIServer() = default;
    virtual bool showMacroManagerDialog_(MacroManagerUIData* data) = 0;
};

class IRevisionsOnSheetUIServer : public IExternalServer {
public:
    ~IRevisionsOnSheetUIServer() override = default;
    /// Throws `ArgumentNullException` for null data.
    bool showDialog(RevisionsOnSheetUIServiceData* data);

protected:
    IRevisionsOnSheetUIServer() = default;
    virtual bool showDialog_(RevisionsOnSheetUIServiceData* data) = 0;
};

class ISiteLinkerUIServer : public IExternalServer {
public:
    ~ISiteLinkerUIServer() override = default;
    /// The model-layer server that links what this dialog chooses.
    GUIDvalue getDBServerId() const;
    /// Throws `ArgumentNullException` for a null document or data.
    bool showLinkDlg(ADocument* document, bool reload, SiteLinkerUIData* data);

protected:
    ISiteLinkerUIServer() = default;
    virtual GUIDvalue getDBServerId_() const = 0;
    virtual bool showLinkDlg_(ADocument* document, bool reload, SiteLinkerUIData* data) = 0;
};

class IViewSheetSetUIServer : public IExternalServer {
public:
    ~IViewSheetSetUIServer() override = default;
    /// Throws `ArgumentNullException` for a null document or data.
    bool showDialog(ADocument* document, ViewSheetSetUIData* data);

protected:
    IViewSheetSetUIServer() = default;
    virtual bool showDialog_(ADocument* document, ViewSheetSetUIData* data) = 0;
};

} // namespace tlv
