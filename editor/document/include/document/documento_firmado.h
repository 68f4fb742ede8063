#pragma once
// Digital signatures of a document: signing and co-signing its text, checking the signature,
// listing the signers and removing the signatures. The signature is detached: a Base64 text kept
// beside the document (`Firma`), never in the text itself. A signed document stays read-only
// until its signatures are removed.

#include "base/windows_types.h"
#include "view/documento_vista.h"

#include <QString>

class CQNEditorDoc;

// Commands of the "Firma Digital" menu.
enum : UINT {
    ID_FIRMAR = 32835,
    ID_VALIDAR_FIRMAS = 32836,
    ID_REMOVER_FIRMAS = 32837,
};

// Where the signature component's objects are created. A creation may fail as a COM creation
// does; tests install a creator that fails for the class they name.
class CCreadorCapicom {
public:
    virtual ~CCreadorCapicom() = default;
    // "Settings", "Attribute", "Signer" or "SignedData"; raises to make that creation fail.
    virtual void Crear(const char* szClase) = 0;
};

class CDocumentoFirmado : public CDocumentoVista {
public:
    CDocumentoFirmado();

    // Signs the document, or co-signs it when it is signed already. 0 signed (also when the
    // check after signing failed and the signature was undone), 1 no text, 2 the present
    // signature does not verify, 3 the component is missing, 4 an automation error (no
    // certificate, the choice cancelled, any other), 5 a bare number, 6 anything else.
    // `mostrarLista` shows the signers after a successful signature; the messages show always.
    short InsertarFirmaDigital(short mostrarLista);
    // 0 removed, 1 declined. `preguntar` asks first.
    short RemoverFirmaDigital(short preguntar);
    // Checks `Firma` against the current text. A null `pCausa` shows a failure in a message box;
    // otherwise the cause goes there (empty on success) and nothing is shown. The signature state
    // is not changed.
    BOOL ValidarFirmaDigital(QString* pCausa);
    BOOL ValidarFirmaDigital(QString& strDetalle) override {
        return ValidarFirmaDigital(&strDetalle);
    }
    // The document's plain text as the signature covers it: the control's whole text as 8-bit
    // characters, the selection left as it was.
    QString ObtenerTextoDocumento();
    // "&Validar...": the signers' list; the state becomes valid when every signer was.
    void OnValidarFirmas();

    // Null puts back the plain creation.
    static void SetCreadorCapicom(CCreadorCapicom* pCreador);

private:
    CQNEditorDoc& Documento();
    QString Firmar(const QString& strAnterior);
};
