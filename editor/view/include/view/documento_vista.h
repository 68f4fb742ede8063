#pragma once
// The document as the view and the layers above it (the template engine, the commands) see it.
// The editor's document class implements it; the view reaches it through GetDocumento(), so
// neither the view nor the engine depends on the document's file formats, dialogs or automation.

#include "base/windows_types.h"
#include "framework/document.h"
#include "oleaut/variant.h"

#include <QString>

// Signature states of a document: worked out again each time it is shown, never stored.
enum : int {
    kFirmaNinguna = 0,
    kFirmaValida = 1,
    kFirmaInvalida = 2,
};

class CDocumentoVista : public framework::CDocument {
public:
    // One tick of the periodic backup copy, run by the view's one-minute timer.
    virtual void AutoGuardar() = 0;

    // The signature text kept with the document; empty when it is not signed.
    virtual QString GetFirma() const = 0;
    // Checks the signature against the current text. The cause of a failure goes into
    // `strDetalle` (empty on success) and nothing is shown.
    virtual BOOL ValidarFirmaDigital(QString& strDetalle) = 0;
    virtual int GetEstadoFirma() const = 0;
    virtual void SetEstadoFirma(int nEstado) = 0;

    // The read-only flag; setting it also sets the control's read-only mode.
    virtual BOOL EsSoloLectura() const = 0;
    virtual void SetSoloLectura(BOOL bSoloLectura) = 0;
    // The template flag: the document is a template ("Plantilla") rather than a document.
    virtual BOOL EsPlantilla() const = 0;
    virtual void SetPlantilla(BOOL bPlantilla) = 0;
    // The metadata title, not the framework's window title.
    virtual QString GetTitulo() const = 0;

    // The paper code whose size matches a page of that width and height in twips (the first
    // match within 15 twips; 1, letter, when none matches).
    virtual int DetectarTamanoPapel(int nAncho, int nAlto) const = 0;

    // The connection text an automation client set; empty when none was set.
    virtual QString GetConexion() const = 0;
    // The automation object that scripts and clients see; null while there is none.
    virtual oleaut::DispatchPtr GetObjetoAutomatizacion() = 0;
};
