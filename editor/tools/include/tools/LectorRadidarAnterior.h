#pragma once
// The reader of the predecessor's documents: the old header (signature, password, page values)
// and the three text areas (page header, page footer, body), each read into a rich-text control
// of its own; then their conversion into the editor's view: the old angle-bracket tags become
// template fields, the page-number token the control's page-number field, and the margins and
// first page number are applied. The layout is read, never written.

#include "base/windows_types.h"
#include "framework/archive.h"
#include "legacyctl/richtext.h"

#include <QString>
#include <QStringList>

#include <memory>

class CQNEditorView;
class QMimeData;

// Field numbers in the body control that mark converted tags.
inline constexpr int kCampoInicioSeccion = 100000;
inline constexpr int kCampoPrimeraOpcion = 100001;  // to 100099
inline constexpr int kCampoFinSeccion = 100100;

// Versions of the old layout.
inline constexpr WORD kVersionConValores = 257;
inline constexpr WORD kVersionConClave = 258;
inline constexpr WORD kVersionCadenasCodificadas = 259;
inline constexpr WORD kVersionConFlujos = 260;
inline constexpr WORD kVersionConFirma = 261;
inline constexpr WORD kVersionIlegible = 262;

// The legacy format's one-byte keys: streams and pulled strings, and the stored password.
inline constexpr BYTE kClaveAnterior = 0x5C;
inline constexpr BYTE kClaveContrasenaAnterior = 0x3E;

class CLectorRadidarAnterior {
public:
    CLectorRadidarAnterior();
    virtual ~CLectorRadidarAnterior();
    CLectorRadidarAnterior(const CLectorRadidarAnterior&) = delete;
    CLectorRadidarAnterior& operator=(const CLectorRadidarAnterior&) = delete;

    // Makes the three controls, their add-ons registered; the main window keeps the focus.
    BOOL Crear();
    // Reads the rest of the archive after its version. TRUE: the signature, the password and the
    // areas are ready for PegarTextoConvertido. FALSE: nothing is usable; m_nCausa then says
    // why (none: a version this reader cannot read).
    BOOL Leer(framework::CArchive& ar, WORD nVersion);
    // Moves the areas into the view's control, converting the tags; TRUE.
    BOOL PegarTextoConvertido(CQNEditorView& vista);

    // Splits "<CONDICIONAL:question@option@option>": the question, and each option appended.
    static void SepararCondicional(const QString& strEtiqueta, QString& strPregunta,
                                   QStringList& opciones);

    // ---- Read from the file.
    QString m_strFirma;
    QString m_strClave;  // in the document's scrambled form
    BOOL m_bCadenasCodificadas = FALSE;
    int m_nCuartoValor = 0;  // read, not used
    int m_nOrientacion = 1;  // 1 portrait, 2 landscape
    int m_nCodigoPapel = 1;  // 256: a size of the user's own
    int m_nAnchoPapel = 12240;
    int m_nAltoPapel = 15840;
    int m_nAnchoNoImprimible = 0;
    int m_nAltoNoImprimible = 0;
    int m_nPrimeraPagina = 1;
    int m_nDistanciaPie = 720;
    int m_nDistanciaEncabezado = 720;
    int m_nMargenIzquierdo = 1800;
    int m_nMargenDerecho = 1800;
    int m_nMargenSuperior = 1440;
    int m_nMargenInferior = 1440;
    int m_nAltoTexto = 15840 - 2 * 1440;
    int m_nAnchoTexto = 12240 - 2 * 1800;
    framework::CArchiveException::Cause m_nCausa = framework::CArchiveException::none;

    // The three areas.
    std::shared_ptr<legacyctl::RichTextControl> m_cuerpo;
    std::shared_ptr<legacyctl::RichTextControl> m_encabezado;
    std::shared_ptr<legacyctl::RichTextControl> m_pie;

protected:
    // The clipboard's contents saved by Leer, put back by the paste.
    void GuardarPortapapeles();
    void RestaurarPortapapeles();

private:
    BOOL LeerDocumento();
    void LeerEncabezado();
    void NormalizarValores();
    void LeerArchivo(legacyctl::RichTextControl& control);
    void CargarEnControl(legacyctl::RichTextControl& control, const QString& strArchivo);
    void PedirContenido(legacyctl::RichTextControl& control);
    void PedirCadena(std::int16_t& nBandera, QString& strCadena);
    void AjustarPagina();
    void ReajustarControl(legacyctl::RichTextControl& control);
    void RecorrerCampos();

    // The paste and the conversion.
    BOOL CopiarAClipboard(legacyctl::RichTextControl& control);
    static void ColapsarSeleccion(legacyctl::RichTextControl& control);
    void CopiarRadidarParrafos(CQNEditorView& vista);
    void ConvertirEtiquetas(CQNEditorView& vista);
    // Turns the marked fields of the body into template fields; TRUE when one was converted.
    BOOL ConvertirCampos(CQNEditorView& vista);
    BOOL PegarArea(CQNEditorView& vista, legacyctl::RichTextControl& control, BOOL bEncabezado);
    void ReemplazarNumerosPagina(CQNEditorView& vista);
    // The number of the variable named `strNombre`, 0 when there is none; false on a database
    // failure (logged).
    bool BuscarVariable(const QString& strConexion, const QString& strUsuario,
                        const QString& strClave, const QString& strNombre, int& nVariable);

    framework::CArchive* m_pArchivo = nullptr;
    WORD m_nVersion = 0;
    std::unique_ptr<QMimeData> m_portapapeles;
    QStringList m_opciones;  // of the current section, while the tags are marked
};
